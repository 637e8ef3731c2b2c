// The keys' focus: where the first key puts it, moving to the nearest widget
// that way, pressing, the back action, dialogs on top, which canvas takes the
// keys, and lists scrolled to the focused cell.

#include "platform/ui/Focus.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "ui/UiFixture.h"

namespace gb {
namespace {

using D = FocusNavigator::Direction;

// Counts the clicks and back actions it hears.
class Clicks : public Component {
    GB_COMPONENT(Clicks)
public:
    std::vector<std::string> heard;
    Clicks() {
        // The argument has to hold a string; std::get throws for any other alternative.
        onMessage("Hit", [this](const MessageArg& a) { heard.push_back(std::get<std::string>(a)); });
    }
};

struct Screen {
    // Declared first because the initialisers of the members below use its world.
    test::UiWorld u;
    FocusNavigator* nav = u.world.addSystem(std::make_unique<FocusNavigator>(u.world));
    Clicks* log = u.world.createObject("Log")->addComponent<Clicks>();
    FocusScope* root = u.canvasObject->addComponent<FocusScope>();

    GameObject* button(GameObject* parent, const std::string& name, Vec2 centre) {
        GameObject* o = u.box(parent, name, centre, {100, 60});
        // The button sends its own name, so the log tells which button was pressed and in what
        // order.
        o->addComponent<Button>()->addAction({&log->gameObject(), "Hit", name});
        return o;
    }
    // An empty string stands for no focus, so a comparison with a name fails instead of reading a
    // null pointer.
    std::string focused() const { return nav->focused() ? nav->focused()->name() : ""; }
    void tick() { u.world.tick(); }
};

TEST(Focus, TheFirstKeyShowsTheFocusThenKeysMoveToTheNearestWidgetThatWay) {
    Screen s;
    // A cross of buttons around the centre, and one far to the right of the top one.
    s.button(nullptr, "centre", {640, 360});
    s.button(nullptr, "left", {440, 360});
    s.button(nullptr, "right", {840, 380});
    s.button(nullptr, "up", {650, 200});
    s.button(nullptr, "far", {1100, 200});
    s.root->firstFocus = s.u.world.find("centre");
    s.tick();
    EXPECT_FALSE(s.nav->frameShown());
    s.nav->move(D::Right);
    EXPECT_EQ(s.focused(), "centre"); // shown, not moved
    EXPECT_TRUE(s.nav->frameShown());
    // The second Up finds nothing above and stays. Right from up, at 650, 200, goes to far, 450
    // away on the same row, although right is nearer in a straight line, about 262 away but 180
    // lower: being in line counts for more than plain distance.
    struct Step {
        D d;
        const char* to;
    } steps[] = {{D::Right, "right"}, {D::Left, "centre"}, {D::Up, "up"},       {D::Up, "up"},
                 {D::Right, "far"},   {D::Down, "right"},  {D::Left, "centre"}, {D::Left, "left"}};
    for (const Step& st : steps) {
        s.nav->move(st.d);
        EXPECT_EQ(s.focused(), st.to);
    }
    s.nav->press();
    // A single entry also shows that moving the focus clicked nothing on the way.
    EXPECT_EQ(s.log->heard, std::vector<std::string>{"left"});
    // The frame follows the widget; a touch puts it away.
    s.tick();
    GameObject* frame = s.u.world.find("FocusFrame");
    ASSERT_NE(frame, nullptr);
    // This point lies on none of the buttons; a touch anywhere, even on empty canvas, is expected
    // to hide the frame.
    s.u.tap({10, 10});
    EXPECT_FALSE(s.nav->frameShown());
    EXPECT_FALSE(frame->activeSelf());
}

TEST(Focus, ADialogOnTopTakesTheKeysAndGivesThemBackWhereTheyWere) {
    Screen s;
    s.root->onBack.push_back({&s.log->gameObject(), "Hit", std::string("exit")});
    // Both buttons lie lower than the dialog's ok button, so the Down pressed later would have
    // somewhere to go if the dialog did not hold the keys.
    s.button(nullptr, "open", {300, 600});
    s.button(nullptr, "other", {900, 600});
    GameObject* dialog = s.u.box(nullptr, "dialog", {640, 300}, {500, 300});
    auto* scope = dialog->addComponent<FocusScope>();
    scope->onBack.push_back({&s.log->gameObject(), "Hit", std::string("close")});
    s.button(dialog, "ok", {640, 300});
    // While the dialog is inactive its scope takes no part, and the keys belong to the root scope.
    dialog->setActive(false);
    s.tick();

    // The first key only shows the focus; the second moves it to the right.
    s.nav->move(D::Left);
    s.nav->move(D::Right);
    EXPECT_EQ(s.focused(), "other");
    // The back actions here just write to the log, so the test opens and closes the dialog itself.
    s.nav->back();
    dialog->setActive(true);
    s.tick();
    EXPECT_EQ(s.focused(), "ok");
    s.nav->move(D::Down); // nothing of the screen below is reachable
    EXPECT_EQ(s.focused(), "ok");
    s.nav->back();
    dialog->setActive(false);
    s.tick();
    // The root scope gets back the widget it had focused before, not its starting one.
    EXPECT_EQ(s.focused(), "other");
    // One entry for each back() call: the scope on top hears it and the one beneath does not.
    EXPECT_EQ(s.log->heard, (std::vector<std::string>{"exit", "close"}));
}

TEST(Focus, TheKeysGoToTheScopeOfTheCanvasDrawnLast) {
    // The canvas drawn last: the higher sort order, or for equal orders the one a search of the
    // world meets last (shallower first), whatever order the canvases were made in.
    const struct {
        // With equal orders Nested wins because it lies one level deeper, under Holder, and is met
        // later than Root. Root is made last, so going by creation order would give the wrong
        // answer in that case.
        int nestedOrder, rootOrder;
        const char* top;
    } cases[] = {{0, 0, "Nested"}, {0, 1, "Root"}, {2, 1, "Nested"}};
    for (const auto& c : cases) {
        Screen s;
        GameObject* holder = s.u.world.createObject("Holder");
        GameObject* nested = s.u.world.createObject("Nested", holder);
        nested->addComponent<Canvas>()->sortOrder = c.nestedOrder;
        nested->addComponent<FocusScope>();
        GameObject* root = s.u.world.createObject("Root");
        root->addComponent<Canvas>()->sortOrder = c.rootOrder;
        root->addComponent<FocusScope>();
        // The Screen's own canvas carries a scope too; -1 keeps it below both canvases under test.
        s.u.canvas->sortOrder = -1;
        s.tick();
        ASSERT_NE(s.nav->topScope(), nullptr);
        EXPECT_EQ(s.nav->topScope()->gameObject().name(), c.top) << c.nestedOrder << " " << c.rootOrder;
        root->setActive(false);
        // Asked without a tick in between, so topScope() has to take the change into account at
        // once.
        EXPECT_EQ(s.nav->topScope()->gameObject().name(), "Nested") << "the other one hidden";
    }
}

TEST(Focus, WithinACanvasTheScopeLaterInTheTreeTakesTheKeys) {
    Screen s;
    GameObject* first = s.u.box(nullptr, "first", {300, 300}, {400, 400});
    first->addComponent<FocusScope>();
    GameObject* inner = s.u.box(first, "inner", {300, 300}, {200, 200});
    inner->addComponent<FocusScope>();
    GameObject* second = s.u.box(nullptr, "second", {900, 300}, {400, 400});
    second->addComponent<FocusScope>();
    s.tick();
    EXPECT_EQ(s.nav->topScope()->gameObject().name(), "second")
        << "a later sibling over an earlier one's child";
    second->setActive(false);
    EXPECT_EQ(s.nav->topScope()->gameObject().name(), "inner") << "a child after its parent";
    // Disabling the scope alone is enough to pass the keys on; its object stays active.
    inner->getComponent<FocusScope>()->setEnabled(false);
    EXPECT_EQ(s.nav->topScope()->gameObject().name(), "first");
}

TEST(Focus, DisabledButtonsAreSkippedAndASliderTakesLeftAndRight) {
    Screen s;
    GameObject* a = s.button(nullptr, "a", {200, 360});
    // Sits between a and the slider on the same row, so a move to the right has to pass over it.
    s.button(nullptr, "b", {400, 360})->getComponent<Button>()->setInteractable(false);
    GameObject* sl = s.u.box(nullptr, "slider", {600, 360}, {200, 30});
    auto* slider = sl->addComponent<Slider>();
    slider->setValue(0.5f);
    s.root->firstFocus = a;
    s.tick();
    s.nav->move(D::Right);
    // The first Right showed the focus on a; this one skips b and lands on the slider.
    s.nav->move(D::Right);
    EXPECT_EQ(s.focused(), "slider");
    // On a slider, Left and Right change the value by 0.1 and keep the focus: 0.5 goes to 0.6,
    // then two steps back give 0.4.
    s.nav->move(D::Right);
    EXPECT_NEAR(slider->value(), 0.6f, 1e-4);
    s.nav->move(D::Left);
    s.nav->move(D::Left);
    EXPECT_NEAR(slider->value(), 0.4f, 1e-4);
    EXPECT_EQ(s.focused(), "slider");
}

TEST(Focus, FocusingACellOutOfSightScrollsItsListToIt) {
    Screen s;
    GameObject* view = s.u.box(nullptr, "view", {640, 360}, {400, 120});
    view->addComponent<RectMask>();
    auto* sv = view->addComponent<ScrollView>();
    test::WidgetSpec cs;
    cs.anchorMin = {0, 0};
    // Anchored to the view's left edge and stretched over its height, so a height of 0 means as
    // tall as the view; only the width, three times the view's, is its own.
    cs.anchorMax = {0, 1};
    cs.pivot = {0, 0.5f};
    cs.size = {1200, 0};
    GameObject* content = s.u.widget(view, "content", cs, false);
    sv->content = content;
    for (int i = 0; i < 6; ++i) {
        test::WidgetSpec b;
        b.anchorMin = b.anchorMax = {0, 0.5f};
        b.size = {180, 100};
        // Cells stand 200 apart, so cell4 is placed at 900, while the view shows just 400 of the
        // content at a time.
        b.pos = {100 + 200.f * i, 0};
        GameObject* cell = s.u.widget(content, "cell" + std::to_string(i), b);
        cell->addComponent<Button>();
    }
    s.root->firstFocus = s.u.world.find("cell0");
    s.tick();
    // This key only shows the focus on cell0; the four moves after it lead to cell4.
    s.nav->move(D::Right);
    for (int i = 1; i <= 4; ++i)
        s.nav->move(D::Right);
    EXPECT_EQ(s.focused(), "cell4");
    // Both rectangles are in canvas coordinates and can be compared directly. No tick follows the
    // last move, so the list has to be scrolled by the time move() returns.
    const Rect cell = rectOnCanvas(*s.nav->focused());
    const Rect v = rectOnCanvas(*view);
    // Half a pixel of slack on either side allows for rounding when the cell lies flush with the
    // view's edge.
    EXPECT_GE(cell.x, v.x - 0.5f);
    EXPECT_LE(cell.x + cell.w, v.x + v.w + 0.5f);
}

} // namespace
} // namespace gb
