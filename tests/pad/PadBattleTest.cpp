// A battle played with virtual game controllers: SDL's virtual joystick,
// opened by the game as a game controller, through the real device layer.

#include "pad/PadBattle.h"

#include "heroes/controls/KeyBindings.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace gb {
namespace {

using test::PadBattle;

// Skills 2 and 3 bought, so every button answers.
const std::map<std::string, int> kAllSkills = {{"char0skill5", 5}, {"char0skill8", 8}};

struct Control {
    const char* what;
    const char* name;
    bool axis; // else a button
    float value;
    int direction;
};

void set(VirtualPad& pad, const Control& c, bool on) {
    if (c.axis)
        pad.setAxis(c.name, on ? c.value : 0);
    else
        pad.setButton(c.name, on);
}

TEST(PadBattle, StickAndDpadRunTheHeroBothWaysAndStopAtRelease) {
    const Control controls[] = {
        {"stick right", "leftx", true, 1, 1},
        {"stick left", "leftx", true, -1, -1},
        {"d-pad right", "dpright", false, 0, 1},
        {"d-pad left", "dpleft", false, 0, -1},
    };
    PadBattle b;
    VirtualPad& pad = b.plug();
    for (const Control& c : controls) {
        SCOPED_TRACE(c.what);
        const float x0 = b.heroX();
        set(pad, c, true);
        b.frames(15);
        EXPECT_EQ(b.joy->horizotal, static_cast<float>(c.direction));
        EXPECT_GT((b.heroX() - x0) * static_cast<float>(c.direction), 0.5f);
        EXPECT_GT(b.hero()->localScale().x * static_cast<float>(c.direction), 0) << "faces the way it runs";
        set(pad, c, false);
        b.frames(3);
        EXPECT_EQ(b.joy->horizotal, 0);
        const float stopped = b.heroX();
        b.frames(10);
        EXPECT_NEAR(b.heroX(), stopped, 1e-3f) << "still running after the release";
    }
}

// The on-screen joystick gives -1, 0 or +1 and so full speed at any offset;
// the stick gives the same, once it is past its dead zone.
TEST(PadBattle, TheSticksDeadZoneAndThreeValuedOutputMatchTheOnScreenJoystick) {
    const struct {
        float stick;
        int output;
    } cases[] = {{0.2f, 0}, {-0.24f, 0}, {0.3f, 1}, {-0.3f, -1}, {0.6f, 1}, {-1, -1}, {1, 1}};
    PadBattle b;
    VirtualPad& pad = b.plug();
    const float knobRest = b.joy->stick->position().x;
    auto run = [&](int frames) {
        const float x0 = b.heroX();
        b.frames(frames);
        return b.heroX() - x0;
    };
    // The finger's speed: a touch on the joystick beside the knob, the knob
    // well short of the end of its travel.
    const Vec2 centre = b.centreOf("Joystick/CenterReference");
    b.touch(centre + Vec2{60, 0}, true);
    b.frames(2);
    ASSERT_EQ(b.joy->horizotal, 1);
    const float fingerRun = run(10);
    b.touch(centre + Vec2{60, 0}, false);
    b.frames(4);

    for (const auto& c : cases) {
        SCOPED_TRACE("stick " + std::to_string(c.stick));
        pad.setAxis("leftx", c.stick);
        b.frames(2);
        EXPECT_EQ(b.joy->horizotal, static_cast<float>(c.output));
        const float d = run(10);
        if (c.output == 0) {
            EXPECT_NEAR(d, 0, 1e-3f);
            EXPECT_FLOAT_EQ(b.joy->stick->position().x, knobRest);
        } else {
            EXPECT_NEAR(std::fabs(d), fingerRun, 1e-3f) << "full speed, as the finger gives";
            EXPECT_EQ(d > 0, c.output > 0);
            // The knob shows it at the end of its travel.
            const float end = (c.output < 0 ? b.joy->xMin : b.joy->xMax)->position().x;
            EXPECT_FLOAT_EQ(b.joy->stick->position().x, end);
        }
        pad.setAxis("leftx", 0);
        b.frames(4);
    }
}

TEST(PadBattle, EachButtonFiresItsActionOncePerPress) {
    const struct {
        const char* button;
        const char* target;
    } presses[] = {{"x", "Skill0"}, {"b", "Skill1"},      {"y", "Skill2"}, {"rightshoulder", "Skill3"},
                   {"a", "Skill4"}, {"start", "btnPause"}};
    PadBattle b(kAllSkills);
    auto& clicks = b.countClicks();
    VirtualPad& pad = b.plug();
    std::map<std::string, int> expected;
    for (const auto& p : presses) {
        SCOPED_TRACE(p.button);
        pad.setButton(p.button, true);
        b.frames(12); // held: still one click
        pad.setButton(p.button, false);
        b.frames(12);
        ++expected[p.target];
        EXPECT_EQ(clicks, expected);
    }
    // The pause dialog now covers the buttons: the attack waits until B backs out of it.
    b.frames(60);
    clicks.clear();
    pad.setButton("x", true);
    b.frames(2);
    pad.setButton("x", false);
    b.frames(2);
    EXPECT_TRUE(clicks.empty()) << "nothing is struck behind the pause dialog";
    pad.setButton("b", true);
    b.frames(2);
    pad.setButton("b", false);
    b.frames(30);
    EXPECT_TRUE(clicks.empty()) << "the B that resumes fires no skill";
    // Pressed again and again, the attack clicks every time.
    clicks.clear();
    for (int i = 0; i < 3; ++i) {
        pad.setButton("x", true);
        b.frames(2);
        pad.setButton("x", false);
        b.frames(2);
    }
    EXPECT_EQ(clicks["Skill0"], 3);
}

TEST(PadBattle, ASecondPadOrTheKeyboardDoNotDoubleAnAction) {
    PadBattle b;
    auto& clicks = b.countClicks();
    VirtualPad& one = b.plug("Test Pad");
    VirtualPad& two = b.plug("Test Pad");
    ASSERT_NE(one.id(), two.id());
    ASSERT_EQ(b.input.connectedGamepads(), 2);

    // Attack held on one pad: the other pad and the keyboard add no click,
    // and the action lasts until the last of them lets go.
    one.setButton("x", true);
    b.frames(2);
    two.setButton("x", true);
    b.input.inject(InputEvent::key(true, "j"));
    b.frames(2);
    EXPECT_EQ(clicks["Skill0"], 1);
    one.setButton("x", false);
    b.input.inject(InputEvent::key(false, "j"));
    b.frames(2);
    EXPECT_TRUE(b.button("Skill0")->pressed()) << "the second pad still holds it";
    two.setButton("x", false);
    b.frames(2);
    EXPECT_FALSE(b.button("Skill0")->pressed());
    one.setButton("x", true);
    b.frames(2);
    one.setButton("x", false);
    b.frames(2);
    EXPECT_EQ(clicks["Skill0"], 2);

    // One stick pushed, the other resting a little off centre: the push wins.
    one.setAxis("leftx", 1);
    two.setAxis("leftx", 0.1f);
    b.frames(3);
    EXPECT_EQ(b.joy->horizotal, 1);
    two.setAxis("leftx", 0);
    b.frames(3);
    EXPECT_EQ(b.joy->horizotal, 1);
    // A d-pad and a key the same way, released one after the other.
    one.setAxis("leftx", 0);
    two.setButton("dpleft", true);
    b.input.inject(InputEvent::key(true, "a"));
    b.frames(3);
    EXPECT_EQ(b.joy->horizotal, -1);
    two.setButton("dpleft", false);
    b.frames(3);
    EXPECT_EQ(b.joy->horizotal, -1);
    b.input.inject(InputEvent::key(false, "a"));
    b.frames(3);
    EXPECT_EQ(b.joy->horizotal, 0);
}

TEST(PadBattle, APadPluggedInMidBattleIsPickedUpWithoutAPause) {
    PadBattle b;
    auto& clicks = b.countClicks();
    b.frames(30);
    const double before = b.world.time().time;
    VirtualPad& pad = b.plug(); // one frame
    pad.setButton("x", true);
    b.frames(1);
    EXPECT_EQ(clicks["Skill0"], 1) << "answered the first frame after it came in";
    pad.setButton("x", false);
    b.frames(1);
    EXPECT_EQ(b.world.time().timeScale, 1);
    EXPECT_NEAR(b.world.time().time - before, 3 * GameTime::kFrameSeconds, 1e-9) << "play went on";
}

TEST(PadBattle, APadPulledOutWhileHoldingADirectionLetsGo) {
    const Control held[] = {{"stick", "leftx", true, 1, 1}, {"d-pad", "dpleft", false, 0, -1}};
    for (const Control& c : held) {
        SCOPED_TRACE(c.what);
        PadBattle b;
        VirtualPad& pad = b.plug();
        set(pad, c, true);
        b.frames(5);
        ASSERT_EQ(b.joy->horizotal, static_cast<float>(c.direction));
        b.unplug(pad);
        b.frames(2);
        EXPECT_EQ(b.input.connectedGamepads(), 0);
        EXPECT_EQ(b.joy->horizotal, 0);
        const float stopped = b.heroX();
        b.frames(10);
        EXPECT_NEAR(b.heroX(), stopped, 1e-3f);
        EXPECT_EQ(b.world.time().timeScale, 1);
    }
}

// The caps beside the buttons name the keys, or the pad's buttons, and hide
// after a touch.
TEST(PadBattle, KeyHintsFollowTheLastDeviceUsed) {
    const char* hints[] = {"Skill0", "Skill1", "Skill2", "Skill3", "Skill4", "btnPause"};
    const Action actions[] = {Action::Attack, Action::Skill1, Action::Skill2,
                              Action::Skill3, Action::Jump,   Action::Pause};
    PadBattle b;
    auto labels = [&](bool pad) {
        for (std::size_t i = 0; i < std::size(hints); ++i) {
            GameObject* cap = b.world.findPath(std::string(hints[i]) + "/KeyHint/Cap");
            ASSERT_NE(cap, nullptr) << hints[i];
            EXPECT_TRUE(cap->activeInHierarchy()) << hints[i];
            const Text* t = cap->findDescendant("Label")->getComponent<Text>();
            const KeyBinding& k = bindingOf(actions[i]);
            EXPECT_EQ(t->getText(), pad ? k.padLabel : k.keyLabel) << hints[i];
        }
    };
    auto hidden = [&] {
        for (const char* h : hints)
            EXPECT_FALSE(b.world.findPath(std::string(h) + "/KeyHint/Cap")->activeInHierarchy()) << h;
    };
    labels(false); // before any input: the keyboard
    EXPECT_EQ(b.world.findPath("Skill0/KeyHint/Cap/Label")->getComponent<Text>()->getText(), "J");
    VirtualPad& pad = b.plug();
    labels(true); // a pad plugged in
    EXPECT_EQ(b.world.findPath("Skill3/KeyHint/Cap/Label")->getComponent<Text>()->getText(), "RB");
    const Vec2 sky{640, 300};
    b.touch(sky, true);
    b.touch(sky, false);
    b.frames(1);
    hidden();
    pad.setAxis("leftx", 0.1f); // resting in the dead zone: not a use of the pad
    b.frames(1);
    hidden();
    b.input.inject(InputEvent::key(true, "d"));
    b.input.inject(InputEvent::key(false, "d"));
    b.frames(1);
    labels(false);
    pad.setButton("dpup", true); // any button, even one the battle does not use
    b.frames(1);
    labels(true);
    b.unplug(pad); // the last pad gone: back to the keys
    b.frames(1);
    labels(false);
}

// A locked skill button shakes and plays the lock sound when pressed, by
// touch, key or pad; a button only cooling down stays still and quiet.
TEST(PadBattle, ALockedSkillButtonSaysSoWhenPressed) {
    PadBattle b; // a fresh profile: skills 2 and 3 locked
    VirtualPad& pad = b.plug();
    GameObject* skill2 = b.world.findPath("Skill2");
    ASSERT_TRUE(b.world.findPath("Skill2/Lock")->activeInHierarchy());
    const Vec3 rest = skill2->localPosition();
    const Vec2 centre = b.centreOf("Skill2");
    const struct {
        const char* how;
        std::function<void(bool)> press;
    } ways[] = {
        {"touch", [&](bool down) { b.touch(centre, down); }},
        {"key", [&](bool down) { b.input.inject(InputEvent::key(down, "l")); }},
        {"pad", [&](bool down) { pad.setButton("y", down); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        const int sounds = b.soundPlays();
        w.press(true);
        b.frames(3);
        EXPECT_EQ(b.soundPlays(), sounds + 1);
        EXPECT_GT(std::fabs(skill2->localPosition().x - rest.x), 0.01f) << "shaking";
        EXPECT_EQ(skill2->localPosition().y, rest.y);
        w.press(false);
        b.frames(30); // half a second: the shake is over
        EXPECT_EQ(skill2->localPosition(), rest) << "back where it was";
    }
    // Skill 1 used, then pressed while it cools down: nothing.
    GameObject* skill1 = b.world.findPath("Skill1");
    pad.setButton("b", true);
    b.frames(2);
    pad.setButton("b", false);
    b.frames(2);
    ASSERT_FALSE(b.button("Skill1")->isInteractable());
    const Vec3 rest1 = skill1->localPosition();
    const int sounds = b.soundPlays();
    pad.setButton("b", true);
    b.frames(3);
    EXPECT_EQ(b.soundPlays(), sounds);
    EXPECT_EQ(skill1->localPosition(), rest1);
}

} // namespace
} // namespace gb
