// Input translation: synthetic SDL events in, the game's plain events out.

#include "platform/input/Input.h"

#include "platform/input/VirtualPad.h"

#include <SDL.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace gb {
namespace {

using T = InputEventType;

// Feeds made-up SDL events through the real SDL queue and checks which plain events Input hands
// out. The static helpers fill in and push one SDL event each, pumped() moves the queue through
// Input and collects the result, and expectPointer() compares a pointer event field by field.
// GoogleTest builds a new fixture, and so a new Input, for every test, but SDL's queue belongs to
// the whole process. Tests that attach a pad or raise a signal let SDL or the system produce the
// events instead of pushing them.
class InputTest : public ::testing::Test {
protected:
    // A known window size is needed because finger positions are scaled by it. The flush drops
    // whatever an earlier test or the setup left in SDL's queue, which would otherwise upset the
    // exact event counts.
    void SetUp() override {
        input_.setWindowSize(1280, 720);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // Pumps once, then polls until Input has nothing left, so each call returns only what came
    // since the previous one. Events already waiting inside Input, pumped or injected earlier, are
    // included too.
    std::vector<InputEvent> pumped() {
        input_.pump();
        std::vector<InputEvent> out;
        InputEvent e;
        while (input_.poll(e))
            out.push_back(e);
        return out;
    }

    // SDL copies the event, so callers may change and push the same variable again. It returns 1
    // only when the event was queued; 0 means a filter dropped it. A failed ASSERT leaves this
    // helper only, and the calling test carries on.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void mouseButton(bool down, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    static void mouseMove(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        push(e);
    }
    // Unlike the mouse helpers, x and y are fractions of the window from 0 to 1, as SDL reports
    // touches.
    static void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }

    Input input_;
};

void expectPointer(const InputEvent& e, T type, int id, Vec2 at) {
    EXPECT_EQ(e.type, type);
    EXPECT_EQ(e.id, id);
    EXPECT_FLOAT_EQ(e.position.x, at.x);
    EXPECT_FLOAT_EQ(e.position.y, at.y);
}

// Seven SDL events go in and three come out. Hovering before the press and after the release gives
// nothing, and the last left-button release is dropped because no left press came before it.
TEST_F(InputTest, MouseIsPointerZeroAndMovesOnlyWhileHeld) {
    mouseMove(10, 10); // hovering: nothing
    mouseButton(true, 100, 200);
    mouseMove(110, 205);
    mouseButton(false, 120, 210);
    mouseMove(300, 300);
    mouseButton(true, 5, 5, 0, SDL_BUTTON_RIGHT); // only the left button presses
    mouseButton(false, 5, 5);                     // an up with no down
    const auto events = pumped();
    // ASSERT and not EXPECT, since the lines below index into the vector and must not run when it
    // is shorter.
    ASSERT_EQ(events.size(), 3u);
    expectPointer(events[0], T::PointerDown, 0, {100, 200});
    expectPointer(events[1], T::PointerMove, 0, {110, 205});
    expectPointer(events[2], T::PointerUp, 0, {120, 210});
}

TEST_F(InputTest, TouchIsNeverAlsoAMouseClick) {
    // An unset hint comes back as null, which EXPECT_STREQ counts as a failure, so both hints must
    // have been set explicitly before this point.
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_TOUCH_MOUSE_EVENTS), "0");
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_MOUSE_TOUCH_EVENTS), "0");
    finger(SDL_FINGERDOWN, 42, 0.5f, 0.25f);
    // What SDL would make of the same touch for the mouse, were it allowed to.
    mouseButton(true, 640, 180, SDL_TOUCH_MOUSEID);
    mouseMove(650, 180, SDL_TOUCH_MOUSEID);
    mouseButton(false, 650, 180, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERUP, 42, 0.5f, 0.25f);
    const auto events = pumped();
    ASSERT_EQ(events.size(), 2u);
    // The finger at (0.5, 0.25) lands on 640 = 0.5 * 1280 and 180 = 0.25 * 720. The pushed mouse
    // press is at that same spot, so the id tells them apart: a leaked click would show up as
    // pointer 0.
    expectPointer(events[0], T::PointerDown, 1, {640, 180});
    expectPointer(events[1], T::PointerUp, 1, {640, 180});
}

// Finger ids start at 1 because 0 is the mouse. SDL's own finger ids can be any number, so Input
// hands out small ones and reuses them: 3000 gets 1 while 2000 still holds 2. Moves and releases
// of an unknown finger yield no event.
TEST_F(InputTest, FingersGetTheLowestFreeIdAndWindowPixels) {
    finger(SDL_FINGERDOWN, 1000, 0.1f, 0.9f);  // id 1
    finger(SDL_FINGERDOWN, 2000, 0.75f, 0.5f); // id 2
    finger(SDL_FINGERMOTION, 2000, 0.8f, 0.5f);
    finger(SDL_FINGERUP, 1000, 0.1f, 0.9f);     // frees 1
    finger(SDL_FINGERDOWN, 3000, 0.25f, 0.25f); // takes 1 again
    finger(SDL_FINGERMOTION, 9999, 0.5f, 0.5f); // a finger we never saw go down
    finger(SDL_FINGERUP, 9999, 0.5f, 0.5f);
    const auto events = pumped();
    ASSERT_EQ(events.size(), 5u);
    // 0.1 * 1280 = 128 and 0.9 * 720 = 648.
    expectPointer(events[0], T::PointerDown, 1, {128, 648});
    expectPointer(events[1], T::PointerDown, 2, {960, 360});
    expectPointer(events[2], T::PointerMove, 2, {1024, 360});
    expectPointer(events[3], T::PointerUp, 1, {128, 648});
    expectPointer(events[4], T::PointerDown, 1, {320, 180});
}

TEST_F(InputTest, ResizeChangesHowFingersMapToPixels) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // For a size change SDL puts the new width in data1 and the new height in data2.
    e.window.data1 = 2000;
    e.window.data2 = 1000;
    push(e);
    finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    const auto events = pumped();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, T::Resized);
    EXPECT_FLOAT_EQ(events[0].size.x, 2000);
    EXPECT_FLOAT_EQ(events[0].size.y, 1000);
    // The resize was queued ahead of the touch, so the new size already applies: 0.5 * 2000 = 1000
    // and 0.5 * 1000 = 500. With the old size this would be (640, 360).
    expectPointer(events[1], T::PointerDown, 1, {1000, 500});
}

TEST_F(InputTest, KeysAreNamedLikeSdlInLowerCaseWithoutRepeats) {
    const struct {
        SDL_Keycode key;
        const char* name;
    } keys[] = {{SDLK_d, "d"},       {SDLK_SPACE, "space"},   {SDLK_ESCAPE, "escape"},
                {SDLK_LEFT, "left"}, {SDLK_RETURN, "return"}, {SDLK_LSHIFT, "left shift"}};
    for (const auto& k : keys) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        // Only the keycode is filled in and the scancode stays zero, so the name has to come from
        // the keycode.
        e.key.keysym.sym = k.key;
        push(e);
        e.key.repeat = 1; // held: no second press
        push(e);
        e.type = SDL_KEYUP;
        e.key.repeat = 0;
        push(e);
    }
    const auto events = pumped();
    ASSERT_EQ(events.size(), 2 * std::size(keys));
    // Three events were pushed per key and two survive, so key i has its press at 2 * i and its
    // release right after; "left shift", the last at i = 5, sits at 10 and 11.
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_EQ(events[2 * i].type, T::KeyDown);
        EXPECT_EQ(events[2 * i].name(), keys[i].name);
        EXPECT_EQ(events[2 * i + 1].type, T::KeyUp);
        EXPECT_EQ(events[2 * i + 1].name(), keys[i].name);
    }
}

TEST_F(InputTest, GamepadButtonsByNameAndLeftStickWithDeadZone) {
    for (auto b :
         {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y,
          SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        // No pad is attached in this test, so button events pass through with SDL's id even
        // without a connection seen first.
        e.cbutton.which = 3;
        e.cbutton.button = static_cast<Uint8>(b);
        push(e);
    }
    auto events = pumped();
    std::vector<std::string> names;
    for (const auto& e : events) {
        EXPECT_EQ(e.type, T::GamepadButtonDown);
        EXPECT_EQ(e.id, 3);
        names.emplace_back(e.name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "x", "y", "start", "dpleft", "dpright"}));

    // Set here so that the numbers in the table do not hang on Input's default.
    input_.setDeadZone(0.25f);
    const struct {
        Uint8 axis;
        Sint16 value;
        bool reported;
        float expected; // the reported value
        float stickX;   // the left stick's x after it
    } moves[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 5000, false, 0, 0}, // inside the dead zone: still 0
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, true, 1, 1},
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, false, 1, 1},       // unchanged
        {SDL_CONTROLLER_AXIS_LEFTY, -32768, true, -1, 1},      // other axes under their own names
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 4000, false, 0, 1}, // a trigger has the dead zone too
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, true, -1, -1},
        {SDL_CONTROLLER_AXIS_LEFTX, -20480, true, -0.5f, -0.5f}, // -0.625 rescaled past the zone
        {SDL_CONTROLLER_AXIS_LEFTX, -100, true, 0, 0},           // back to rest
    };
    // The rows form one sequence, as an axis is reported only when its value after the dead zone
    // changes. 5000 / 32767 is about 0.15, under 0.25, and stays 0. -20480 / 32768 is -0.625,
    // which becomes -(0.625 - 0.25) / (1 - 0.25) = -0.5. Reordering the rows changes which ones
    // are reported.
    for (const auto& m : moves) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = m.axis;
        e.caxis.value = m.value;
        push(e);
        events = pumped();
        SCOPED_TRACE("axis " + std::to_string(m.axis) + " value " + std::to_string(m.value));
        ASSERT_EQ(events.size(), m.reported ? 1u : 0u);
        if (m.reported) {
            EXPECT_EQ(events[0].type, T::GamepadAxis);
            EXPECT_EQ(events[0].name(),
                      SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(m.axis)));
            EXPECT_NEAR(events[0].value, m.expected, 1e-3);
        }
        // Checked for silent rows as well: moving another axis or repeating a value must leave the
        // left stick's x as it was.
        EXPECT_NEAR(input_.stickX(), m.stickX, 1e-3);
    }
}

TEST_F(InputTest, APadPluggedInAndPulledOutIsReportedAndLetsGo) {
    std::string error;
    auto pad = VirtualPad::attach("Input Test Pad", error);
    ASSERT_TRUE(pad) << error;
    auto events = pumped();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, T::GamepadConnected);
    EXPECT_EQ(events[0].id, pad->id());
    EXPECT_EQ(events[0].value, 1);
    EXPECT_EQ(input_.connectedGamepads(), 1);

    pad->setButton("leftshoulder", true);
    pad->setAxis("triggerright", 1);
    events = pumped();
    ASSERT_EQ(events.size(), 2u);
    for (const InputEvent& e : events)
        EXPECT_EQ(e.id, pad->id());
    // The button was set first, yet the axis event arrives first, so the order of the setter calls
    // is not the order of the events. The names differ as well: the pad takes "triggerright" where
    // the event says "righttrigger".
    EXPECT_EQ(events[0].type, T::GamepadAxis);
    EXPECT_EQ(events[0].name(), "righttrigger");
    EXPECT_NEAR(events[0].value, 1, 1e-3);
    EXPECT_EQ(events[1].type, T::GamepadButtonDown);
    EXPECT_EQ(events[1].name(), "leftshoulder");

    // Copied because the pad object is gone after the reset, while the disconnect event still has
    // to be matched to it.
    const int id = pad->id();
    pad.reset();
    events = pumped();
    ASSERT_FALSE(events.empty());
    // The button and the trigger were still held, so other events may come before the disconnect;
    // only the last one is pinned down.
    EXPECT_EQ(events.back().type, T::GamepadDisconnected);
    EXPECT_EQ(events.back().id, id);
    EXPECT_EQ(events.back().value, 0);
    EXPECT_EQ(input_.connectedGamepads(), 0);
}

TEST_F(InputTest, AMappingFileRemapsAPad) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("gb_mappings_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string error;
    // A failure returns -1 with the reason in error; a success returns how many mappings were
    // taken.
    EXPECT_EQ(input_.addControllerMappings(dir, error), -1);
    EXPECT_EQ(error, "is a folder");
    EXPECT_EQ(input_.addControllerMappings(dir / "missing.txt", error), -1);
    EXPECT_FALSE(error.empty());

    // The pad's GUID, as a mapping file names it: the same for every pad of
    // that make (here: of that name).
    auto pad = VirtualPad::attach("Remapped Test Pad", error);
    ASSERT_TRUE(pad) << error;
    const std::string guid = pad->guid();
    pad.reset();
    // Throws away the events of this first attach and detach, so that they are not counted later.
    pumped();
    // The face buttons turned round: the pad's third button is A.
    std::ofstream(dir / "gamecontrollerdb.txt")
        << "# a comment\nnot a mapping\n"
        << guid << ",Remapped Test Pad,a:b2,b:b3,x:b0,y:b1,start:b6,leftx:a0,platform:Linux,\n";
    // Of the file's three lines only the last counts; the comment and the junk line are skipped
    // without failing the whole file. It is loaded while the pad is detached, so the next attach
    // finds the mapping in place.
    EXPECT_EQ(input_.addControllerMappings(dir / "gamecontrollerdb.txt", error), 1) << error;
    pad = VirtualPad::attach("Remapped Test Pad", error);
    ASSERT_TRUE(pad) << error;
    pumped();
    pad->setButton("x", true); // SDL's third button
    const auto events = pumped();
    ASSERT_EQ(events.size(), 1u);
    // Buttons are numbered from zero, so the third one is b2, and the file's a:b2 turns it into
    // "a".
    EXPECT_EQ(events[0].name(), "a");
    pad.reset();
    pumped();
    std::filesystem::remove_all(dir);
}

TEST_F(InputTest, WindowFocusQuitAndInjectedEventsKeepTheirOrder) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(e);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    push(e);
    // Moves the focus events from SDL's queue into Input's before anything is injected. Without
    // this pump the injected events would be queued first and the expected order would break.
    input_.pump();
    input_.inject(InputEvent::pointer(T::PointerDown, 1, {100, 600}));
    input_.inject(InputEvent::key(true, "D"));
    e = SDL_Event{};
    e.type = SDL_QUIT;
    push(e);
    // The quit event is still in SDL's queue; the request becomes visible only once it is pumped.
    EXPECT_FALSE(input_.quitRequested());
    const auto events = pumped();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].type, T::FocusLost);
    EXPECT_EQ(events[1].type, T::FocusGained);
    expectPointer(events[2], T::PointerDown, 1, {100, 600});
    // Injected as "D": key names are put in lower case on this path too.
    EXPECT_EQ(events[3].name(), "d");
    EXPECT_EQ(events[4].type, T::Quit);
    EXPECT_TRUE(input_.quitRequested());
}

TEST_F(InputTest, TerminationSignalArrivesAsQuit) {
    // `timeout` and Ctrl-C must end the game at once rather than kill it mid-write.
    std::raise(SIGTERM);
    // raise() returns only after the signal's handler has run, so a single pump is enough to see
    // the quit.
    const auto events = pumped();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, T::Quit);
    EXPECT_TRUE(input_.quitRequested());
}

TEST(InputEventTest, LongNamesAreCutNotOverrun) {
    const std::string longName(100, 'K');
    const InputEvent e = InputEvent::key(true, longName);
    // The 100 letters are cut to the first 31, and the cut name is in lower case like any other
    // key.
    EXPECT_EQ(e.name(), std::string(31, 'k'));
}

} // namespace
} // namespace gb
