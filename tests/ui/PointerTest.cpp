// Pointer routing: clicks, refusals, touch areas, several pointers at once,
// drags taken over by a scroll view, sliders, and what a press captures; keys to their listeners.

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "ui/UiFixture.h"

namespace gb {
namespace {

using test::UiWorld;

// Counts the messages its object receives.
class Recorder : public Component {
    GB_COMPONENT(Recorder)
public:
    std::vector<std::string> heard;
    Recorder() {
        for (const char* m : {"Play", "Stop", "Volume"})
            onMessage(m, [this, m](const MessageArg& a) {
                std::string s = m;
                if (auto* i = std::get_if<int>(&a)) s.append(" ").append(std::to_string(*i));
                if (auto* f = std::get_if<float>(&a)) s.append(" ").append(std::to_string(*f).substr(0, 4));
                if (auto* t = std::get_if<std::string>(&a)) s += " " + *t;
                heard.push_back(s);
            });
    }
};

// Notes each key it hears as "object:key".
class KeyLog : public Component, public KeyListener {
    GB_COMPONENT(KeyLog)
public:
    std::vector<std::string>* log = nullptr;
    void onKeyEvent(const InputEvent& e) override {
        if (e.type == InputEventType::KeyDown)
            log->push_back(gameObject().name() + ":" + std::string(e.name()));
    }
};

TEST(Keys, ReachTheShownListenersInTheOrderASearchFromTheTopMeetsThem) {
    UiWorld u;
    std::vector<std::string> log;
    const auto listen = [&](GameObject* o) {
        auto* k = o->addComponent<KeyLog>();
        k->log = &log;
        return k;
    };
    GameObject* deep = u.world.createObject("deep", u.world.createObject("holder"));
    listen(deep);
    GameObject* top = u.world.createObject("top");
    listen(top);
    listen(top); // a second one on the same object hears after the first
    GameObject* hidden = u.world.createObject("hidden");
    listen(hidden);
    hidden->setActive(false);
    GameObject* off = u.world.createObject("off");
    listen(off)->setEnabled(false);
    GameObject* leaving = u.world.createObject("leaving");
    listen(leaving);
    u.world.destroy(leaving); // removed at the end of the frame, deaf already
    u.key("space", true);
    EXPECT_EQ(log, (std::vector<std::string>{"top:space", "top:space", "deep:space"}));
}

struct Scene {
    UiWorld u;
    GameObject* target = u.world.createObject("Target");
    Recorder* rec = target->addComponent<Recorder>();

    Button* button(const std::string& name, Vec2 centre, Vec2 size = {100, 60}) {
        GameObject* o = u.box(nullptr, name, centre, size);
        auto* b = o->addComponent<Button>();
        b->addAction({target, "Play", name});
        return b;
    }
};

TEST(Pointer, ClicksRunTheActionsInOrderAndRefusalsDoNot) {
    Scene s;
    Button* play = s.button("play", {200, 200});
    play->addAction({s.target, "Stop", 3});
    int callbacks = 0;
    play->onClick([&] { ++callbacks; });
    s.u.tap({200, 200});
    EXPECT_EQ(s.rec->heard, (std::vector<std::string>{"Play play", "Stop 3"}));
    EXPECT_EQ(callbacks, 1);

    s.rec->heard.clear();
    // Released away from the button: no click.
    s.u.press(0, {200, 200});
    EXPECT_TRUE(play->pressed());
    s.u.release(0, {600, 600});
    EXPECT_FALSE(play->pressed());
    // Not interactable, directly or through a group: no click from a tap or from code.
    play->setInteractable(false);
    s.u.tap({200, 200});
    EXPECT_FALSE(play->click());
    play->setInteractable(true);
    auto* group = play->gameObject().addComponent<CanvasGroup>();
    group->interactable = false;
    s.u.tap({200, 200});
    EXPECT_TRUE(s.rec->heard.empty());
    EXPECT_EQ(callbacks, 1);
    // A group that lets pointers through hands the press to what lies below.
    s.button("below", {200, 200}, {300, 200});
    play->gameObject().setParent(nullptr);
    play->gameObject().setParent(s.u.canvasObject); // drawn last: on top
    group->blocksRaycasts = false;
    s.u.tap({200, 200});
    EXPECT_EQ(s.rec->heard, (std::vector<std::string>{"Play below"}));
}

TEST(Pointer, SmallButtonsAnswerAFingerSizedArea) {
    Scene s;
    s.button("tiny", {400, 400}, {30, 30});
    for (const auto& [offset, clicks] :
         std::vector<std::pair<float, bool>>{{0, true}, {25, true}, {31, true}, {40, false}}) {
        s.rec->heard.clear();
        s.u.tap({400 + offset, 400});
        EXPECT_EQ(s.rec->heard.size(), clicks ? 1u : 0u) << "offset " << offset;
    }
}

TEST(Pointer, EachPointerKeepsWhatItPressed) {
    Scene s;
    Button* a = s.button("a", {200, 200});
    Button* b = s.button("b", {600, 200});
    s.u.press(1, {200, 200});
    s.u.press(2, {600, 200});
    EXPECT_TRUE(a->pressed());
    EXPECT_TRUE(b->pressed());
    EXPECT_EQ(s.u.ui->pointersDown(), 2);
    // Finger 1 wanders onto b and lifts there: neither clicks; b is still held by finger 2.
    s.u.move(1, {600, 210});
    s.u.release(1, {600, 210});
    EXPECT_FALSE(a->pressed());
    EXPECT_TRUE(b->pressed());
    EXPECT_TRUE(s.rec->heard.empty());
    s.u.release(2, {600, 200});
    EXPECT_EQ(s.rec->heard, (std::vector<std::string>{"Play b"}));
    // Losing the window's focus calls every press off without a click.
    s.u.press(1, {200, 200});
    s.u.ui->feed(InputEvent::of(InputEventType::FocusLost));
    s.u.world.tick();
    EXPECT_FALSE(a->pressed());
    EXPECT_EQ(s.u.ui->pointersDown(), 0);
    EXPECT_EQ(s.rec->heard.size(), 1u);
}

TEST(Pointer, ScrollViewTakesTheDragCoastsAndSpringsBack) {
    Scene s;
    // A 400-wide view over 1200 px of content, anchored at its left edge.
    GameObject* view = s.u.box(nullptr, "view", {640, 360}, {400, 200});
    GameObject* content = s.u.widget(view, "content", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {1200, 200}, {}});
    auto* sv = view->addComponent<ScrollView>();
    sv->content = content;
    Button* item = s.button("item", {500, 360});
    item->gameObject().setParent(content);
    auto* cw = content->getComponent<RectWidget>();
    s.u.world.tick();

    // Press on the item, drag left 100 px: the view moves the content, the item does not click.
    s.u.press(0, {500, 360});
    for (int i = 1; i <= 5; ++i)
        s.u.move(0, {500.f - 20 * i, 360});
    EXPECT_NEAR(cw->anchoredPosition().x, -100, 0.01f);
    EXPECT_FALSE(item->pressed());
    s.u.release(0, {400, 360});
    EXPECT_TRUE(s.rec->heard.empty());
    const float left = sv->velocity().x;
    EXPECT_LT(left, -100) << "a flick leaves the content moving";
    for (int i = 0; i < 30; ++i)
        s.u.world.tick();
    EXPECT_LT(cw->anchoredPosition().x, -110) << "it coasts on";
    for (int i = 0; i < 600; ++i)
        s.u.world.tick();
    EXPECT_EQ(sv->velocity(), (Vec2{0, 0})) << "and comes to rest";

    // Pulled past the start, the content shows less than the pull and springs back.
    sv->setVelocity({});
    cw->setAnchoredPosition({0, 0});
    s.u.world.tick();
    s.u.press(0, {700, 360});
    s.u.move(0, {900, 360});
    const float stretched = cw->anchoredPosition().x;
    EXPECT_GT(stretched, 0);
    EXPECT_LT(stretched, 200);
    s.u.release(0, {900, 360});
    for (int i = 0; i < 120; ++i)
        s.u.world.tick();
    EXPECT_NEAR(cw->anchoredPosition().x, 0, 0.5f);
}

TEST(Pointer, SliderFollowsThePointerAndReportsItsValue) {
    Scene s;
    GameObject* o = s.u.box(nullptr, "slider", {640, 360}, {400, 40});
    GameObject* fill = s.u.widget(o, "fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {}});
    GameObject* handle = s.u.widget(o, "handle", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {20, 0}, {}});
    auto* sl = o->addComponent<Slider>();
    sl->fillRect = fill;
    sl->handleRect = handle;
    sl->onValueChangedActions.push_back({s.target, "Volume", {}});
    std::vector<float> seen;
    sl->onValueChanged([&](float v) { seen.push_back(v); });
    s.u.world.tick();

    s.u.press(0, {540, 360}); // a quarter along
    EXPECT_FLOAT_EQ(sl->value(), 0.25f);
    s.u.move(0, {743, 360}); // past the threshold-free drag: follows at once
    EXPECT_NEAR(sl->value(), 0.7575f, 1e-4f);
    s.u.move(0, {1000, 360}); // beyond the end
    EXPECT_FLOAT_EQ(sl->value(), 1);
    s.u.release(0, {1000, 360});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(s.rec->heard.front(), "Volume 0.25");
    EXPECT_NEAR(rectOnCanvas(*fill).w, 400, 0.01f);
    EXPECT_NEAR(rectOnCanvas(*handle).x, 840 - 10, 0.01f);
    sl->setValueWithoutNotify(0.5f);
    EXPECT_NEAR(rectOnCanvas(*fill).w, 200, 0.01f);
    EXPECT_EQ(seen.size(), 3u);
}

} // namespace
} // namespace gb
