// The joystick, its knob, the press-feedback button and the keys, driven
// through the interface's pointer and key events.

#include "controls/ControlsFixture.h"
#include "heroes/controls/KeyBindings.h"
#include "platform/core/SceneDump.h"

#include <nlohmann/json.hpp>
#include <set>

namespace gb {
namespace {

using test::Controls;

// One row of the table: the pointer event to send, then the output and knob place expected
// straight after it. Rows are not independent, since a Move or Release continues the press of an
// earlier row.
struct JoyStep {
    const char* what;
    enum { Press, Move, Release } kind;
    float x;
    float horizontal;
    // Controls::worldX turns this into world units before the comparison, because the knob reports
    // its position in the world.
    float knobCanvasX; // where the knob's centre is, in canvas pixels
};

TEST(JoyStick, KnobPlacementAndOutput) {
    const float c = Controls::kCentreX;
    // The output depends only on the side of the centre, not on the distance: half a pixel to the
    // right already gives 1, while the knob sits at that half pixel. Further than 100 pixels out
    // the knob stops, so a drag to x = 0 leaves it at c - 100. After a release the pointer's x no
    // longer matters and the knob is back at c.
    const std::vector<JoyStep> steps = {
        {"press left of xMin", JoyStep::Press, 60, -1, c - 100},
        {"release", JoyStep::Release, 60, 0, c},
        {"press right of xMax", JoyStep::Press, 340, 1, c + 100},
        {"release", JoyStep::Release, 340, 0, c},
        {"press inside the travel", JoyStep::Press, 120, -1, 120},
        {"drag to exactly the centre", JoyStep::Move, c, 0, c},
        {"drag a hair right", JoyStep::Move, c + 0.5f, 1, c + 0.5f},
        {"drag far left", JoyStep::Move, 0, -1, c - 100},
        {"release: 0 in the same event", JoyStep::Release, 0, 0, c},
    };
    Controls t;
    for (const JoyStep& s : steps) {
        if (s.kind == JoyStep::Press) t.press(1, s.x);
        if (s.kind == JoyStep::Move) t.move(1, s.x);
        if (s.kind == JoyStep::Release) t.release(1, s.x);
        EXPECT_EQ(t.joy->horizotal, s.horizontal) << s.what;
        EXPECT_FLOAT_EQ(t.knobX(), Controls::worldX(s.knobCanvasX)) << s.what;
        EXPECT_FLOAT_EQ(t.knob->position().y, Controls::worldX(640) - 2.f)
            << s.what; // always the centre's height
        // The touch flag is up from the press through every move, even at the exact centre where
        // the output is 0, and drops in the release itself.
        EXPECT_EQ(t.joy->checkTouch, s.kind != JoyStep::Release) << s.what;
    }
    // The last row released the joystick, so the dumped value is 0. The dump finds the field by
    // this exact spelling.
    EXPECT_EQ(dumpObject(*t.area)["fields"]["horizotal"], 0);
}

// A press on the knob goes to the stick's own component, not to the joystick area. The two keep
// separate touch flags, yet the output still has to arrive in joy->horizotal, the one value read
// throughout these tests.
TEST(JoyStick, TheKnobCanBeDraggedDirectly) {
    Controls t;
    const float c = Controls::kCentreX;
    t.press(1, c); // on the knob itself
    EXPECT_TRUE(t.stick->checkTouch);
    EXPECT_FALSE(t.joy->checkTouch);
    // The stick writes through this reference, so it has to name the same component whose output
    // is checked below.
    EXPECT_EQ(t.stick->joy.get(), t.joy);
    t.move(1, c + 60);
    EXPECT_EQ(t.joy->horizotal, 1);
    EXPECT_FLOAT_EQ(t.knobX(), Controls::worldX(c + 60));
    t.move(1, c + 400); // clamped to the end of the travel
    EXPECT_FLOAT_EQ(t.knobX(), Controls::worldX(c + 100));
    // The knob now stands at c + 100, so the second press really lands on it and not on the empty
    // area.
    t.press(2, c + 100); // a second finger on the knob is ignored
    EXPECT_EQ(t.stick->numberTouch, 1);
    // Finger 1 was last at c + 400, well past the end of the travel. Coming back to c - 30 turns
    // the output at once, so the overshoot is not something the finger has to undo first.
    t.move(1, c - 30);
    EXPECT_EQ(t.joy->horizotal, -1);
    t.release(1, c - 30);
    EXPECT_EQ(t.joy->horizotal, 0);
    EXPECT_FLOAT_EQ(t.knobX(), Controls::worldX(c));
    EXPECT_FALSE(t.stick->checkTouch);
}

// Each finger has its own id, and a move belongs to whatever that finger pressed. Fingers 2 and 3
// move at x near 900, which would throw the knob to the right end if the joystick listened to
// them.
TEST(JoyStick, AnotherFingerOnTheButtonsLeavesTheKnobAlone) {
    Controls t;
    t.press(1, 320);
    ASSERT_EQ(t.joy->horizotal, 1);
    // Kept to compare with after the other fingers have pressed, moved and let go.
    const float knob = t.knobX();
    t.press(2, 900, 600); // Skill0
    t.move(2, 910, 605);
    t.move(2, 905, 590);
    t.press(3, 880, 300); // and a third on the press-feedback button
    t.move(3, 885, 300);
    EXPECT_FLOAT_EQ(t.knobX(), knob);
    EXPECT_EQ(t.joy->horizotal, 1);
    t.release(2, 905, 590);
    t.release(3, 885, 300);
    // Both clicks survive the small moves. Finger 3 slid 5 pixels, which is 0.05 units and below
    // the 0.2 at which the press-feedback button cancels.
    EXPECT_EQ(t.clicks->heard, (std::vector<std::string>{"Skill0", "btnScale"}));
    EXPECT_FLOAT_EQ(t.knobX(), knob);
    EXPECT_TRUE(t.joy->checkTouch);
    t.release(1, 320);
    EXPECT_EQ(t.joy->horizotal, 0);
}

// Slides are in world units, 100 pixels to the unit, so 0.15 is a move from x = 880 to 895. The
// limit itself cancels: 0.2 gives no click, 0.15 does.
TEST(UIButtonScalse, ShrinksWhilePressedAndASlideCancelsTheClick) {
    // In order: a cancelled press must not spoil the next one. At x = 880 a
    // 20-pixel slide measures a hair under 0.2 units in floats.
    const std::vector<std::pair<float, bool>> slides = {
        {0.1f, true}, {0.2f, false}, {0, true}, {0.25f, false}, {0.15f, true}, {0.2f, false}, {0.1f, true}};
    Controls t;
    for (const auto& [slide, clicks] : slides) {
        // Emptied for each slide, so the size checked below counts this press alone.
        t.clicks->heard.clear();
        t.press(1, 880, 300);
        EXPECT_FLOAT_EQ(t.scaler->gameObject().localScale().x, 0.8f);
        EXPECT_FLOAT_EQ(t.scaler->gameObject().localScale().z, 0.8f);
        // A slide of 0 sends no move event at all, which covers the plain press and release.
        if (slide > 0) t.move(1, 880 + slide * 100, 300);
        t.release(1, 880 + slide * 100, 300);
        EXPECT_EQ(t.clicks->heard.size(), clicks ? 1u : 0u) << "slide " << slide;
        // The full scale returns after a cancelled press as well as after a click. The comparison
        // is exact, so a scale that drifted from press to press would show.
        EXPECT_EQ(t.scaler->gameObject().localScale(), (Vec3{1, 1, 1})) << "slide " << slide;
        // The same button serves the next slide, so the drag flag must be down again by now.
        EXPECT_FALSE(t.scaler->b_drag);
    }
}

TEST(BattleKeys, KeysMoveTheJoystickAndClickTheButtons) {
    Controls t;
    const float c = Controls::kCentreX;
    t.key("d", true);
    EXPECT_EQ(t.joy->horizotal, 1);
    EXPECT_FLOAT_EQ(t.knobX(), Controls::worldX(c + 100));
    t.key("left", true); // both ways at once: standing
    EXPECT_EQ(t.joy->horizotal, 0);
    // Releasing one side leaves the other in force: left is still held, so the output goes from 0
    // to -1 without a new key press.
    t.key("d", false);
    EXPECT_EQ(t.joy->horizotal, -1);
    t.key("left", false);
    EXPECT_EQ(t.joy->horizotal, 0);
    EXPECT_FLOAT_EQ(t.knobX(), Controls::worldX(c));

    t.skill[2]->setInteractable(false); // a locked skill refuses its key
    for (const char* k : {"j", "k", "l", "i", "space", "escape"}) {
        t.key(k, true);
        t.key(k, false);
    }
    // The pad buttons follow the order of the keys above, so each device should produce the same
    // list of clicks.
    for (const char* b : {"x", "b", "y", "rightshoulder", "a", "start"}) {
        t.pad(b, true);
        t.pad(b, false);
    }
    // Skill2 is absent because l and y both belong to the locked skill. Six controls therefore
    // give five clicks per device, ten in all, and the order is checked too.
    const std::vector<std::string> once = {"Skill0", "Skill1", "Skill3", "Skill4", "btnPause"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(t.clicks->heard, twice);

    t.pad("dpright", true);
    EXPECT_EQ(t.joy->horizotal, 1);
    t.pad("dpright", false);
    // A stick pushed only part of the way still gives the full -1.
    t.stickAxis(-0.4f);
    EXPECT_EQ(t.joy->horizotal, -1);
    t.stickAxis(0);
    EXPECT_EQ(t.joy->horizotal, 0);
}

TEST(BattleKeys, AFingerOnTheJoystickWinsUntilItLetsGo) {
    Controls t;
    t.key("d", true);
    t.press(1, 60); // the finger says left
    EXPECT_EQ(t.joy->horizotal, -1);
    t.key("right", true);
    EXPECT_EQ(t.joy->horizotal, -1);
    t.release(1, 60); // the held keys take over again
    EXPECT_EQ(t.joy->horizotal, 1);
    // No key-up was sent for d or right, so without this event both would go on counting as held.
    t.ui->feed(InputEvent::of(InputEventType::FocusLost)); // keys let go while away never report it
    // The event went straight to the interface, so the test ticks the world itself before it looks
    // at the joystick.
    t.world.tick();
    EXPECT_EQ(t.joy->horizotal, 0);
    EXPECT_FLOAT_EQ(t.knobX(), Controls::worldX(Controls::kCentreX));
}

// What is held is remembered per pad and apart from the keyboard. Pad 7 holds the direction and
// pad 8 the attack, so each unplugging must free one and leave the other alone.
TEST(BattleKeys, APadPulledOutLetsGoOfWhatItHeldOnly) {
    Controls t;
    auto padButton = [&](int pad, const char* name, bool down) {
        t.ui->feed(InputEvent::padButton(down, pad, name));
        t.world.tick();
    };
    // The event carries the id of the pad that went and, in value, how many remain: 1 after pad 7,
    // 0 after pad 8.
    auto unplug = [&](int pad, int left) {
        InputEvent e = InputEvent::of(InputEventType::GamepadDisconnected);
        e.id = pad;
        e.value = static_cast<float>(left);
        t.ui->feed(e);
        t.world.tick();
    };
    padButton(7, "dpright", true);
    padButton(8, "x", true);
    EXPECT_EQ(t.joy->horizotal, 1);
    unplug(7, 1);
    EXPECT_EQ(t.joy->horizotal, 0);
    EXPECT_TRUE(t.skill[0]->pressed()) << "the other pad still holds the attack";
    t.key("right", true);
    unplug(8, 0);
    EXPECT_FALSE(t.skill[0]->pressed());
    EXPECT_EQ(t.joy->horizotal, 1) << "the key still holds";
    padButton(8, "x", false); // a late release of a pad that is gone: nothing
    // One Skill0 in all: the press of x and its forced letting go make a single click, and the
    // late release adds no second one.
    EXPECT_EQ(t.clicks->heard, std::vector<std::string>{"Skill0"});
}

// Within the battle's actions, and within the menus', a key, a pad button or
// a side of an axis does one thing only; the battle's buttons name their
// key and pad button.
TEST(KeyBindings, NoControlDoesTwoThingsInOneSetAndEveryBattleButtonHasItsLabels) {
    const std::span<const Action> sets[] = {kBattleActions, kMenuActions};
    for (const auto& set : sets) {
        // Started afresh for each set, so a control may serve one battle action and also one menu
        // action.
        std::set<std::string> seen;
        for (Action a : set) {
            const KeyBinding& b = bindingOf(a);
            // The binding found for an action must carry that action, and its name must lead back
            // to it.
            EXPECT_EQ(b.action, a);
            EXPECT_EQ(actionNamed(b.name), a);
            // The first key and the first pad button are required. Further slots may be empty,
            // which is why the loops below skip empty names.
            EXPECT_FALSE(b.keys[0].empty()) << b.name;
            EXPECT_FALSE(b.padButtons[0].empty()) << b.name;
            EXPECT_FALSE(b.keyLabel.empty()) << b.name;
            EXPECT_FALSE(b.padLabel.empty()) << b.name;
            // The prefixes keep a key and a pad button of the same name apart: key x and pad x are
            // two controls.
            std::vector<std::string> controls;
            for (std::string_view k : b.keys)
                if (!k.empty()) controls.push_back("key " + std::string(k));
            for (std::string_view p : b.padButtons)
                if (!p.empty()) controls.push_back("pad " + std::string(p));
            // The side is part of the text, so the two halves of one axis can belong to different
            // actions.
            if (!b.padAxis.axis.empty())
                controls.push_back("axis " + std::string(b.padAxis.axis) + std::to_string(b.padAxis.side));
            for (const std::string& c : controls) {
                // insert reports false for a text already in the set, which also catches one
                // action listing the same control twice.
                EXPECT_TRUE(seen.insert(c).second) << b.name << ": " << c;
            }
        }
    }
    EXPECT_EQ(keyBindings().size(), kActionCount);
    EXPECT_FALSE(actionNamed("Fly"));
    // Labels are the texts for display and differ from the names used in events: the key "escape"
    // is labelled Esc, the button "rightshoulder" RB.
    const std::pair<Action, std::pair<const char*, const char*>> battle[] = {
        {Action::Attack, {"J", "X"}},  {Action::Skill1, {"K", "B"}},   {Action::Skill2, {"L", "Y"}},
        {Action::Skill3, {"I", "RB"}}, {Action::Jump, {"Space", "A"}}, {Action::Pause, {"Esc", "Start"}}};
    for (const auto& [a, labels] : battle) {
        EXPECT_EQ(bindingOf(a).keyLabel, labels.first);
        EXPECT_EQ(bindingOf(a).padLabel, labels.second);
    }
}

} // namespace
} // namespace gb
