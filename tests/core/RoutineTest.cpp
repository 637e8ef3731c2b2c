/*
 * Checks how a component's routines and delayed calls advance with the world's frames. A Recorder
 * component offers small coroutines that write to one log or raise a counter, and the fixture puts
 * a fresh Recorder into a new World for each test. A test starts routines or asks for delayed
 * messages, ticks the world a known number of frames and compares the log. Starting a routine runs
 * it at once up to its first wait, so entries can appear before the next tick.
 */
#include "platform/core/World.h"

#include <gtest/gtest.h>

namespace gb {
namespace {

class Recorder : public Component {
    GB_COMPONENT(Recorder)
public:
    std::vector<std::string> log;
    int counter = 0;

    Routine gameWait(float s) {
        co_await wait(s);
        // The frame number goes into the entry, so a test can tell on which frame the wait ended.
        log.push_back("game " + std::to_string(gameTime().frameCount));
    }
    Routine realWait(float s) {
        co_await waitRealtime(s);
        log.push_back("real " + std::to_string(gameTime().frameCount));
    }
    Routine child() {
        log.push_back("child start");
        co_await wait(0.1f);
        log.push_back("child end");
    }
    Routine parent() {
        co_await child();
        log.push_back("parent after child");
    }
    Routine note(std::string what) {
        log.push_back(what); // ends without waiting
        co_return;
    }
    // The text is taken by value, so the routine's own frame holds it across the wait.
    Routine waitThenNote(std::string what) {
        co_await nextFrame();
        log.push_back(what);
    }
    Routine middle() {
        co_await note("c");
        co_await waitThenNote("d");
        co_await note("e");
    }
    // A chain three deep: children that end at once and children that wait, one after another.
    Routine chain() {
        co_await note("a");
        co_await waitThenNote("b");
        co_await middle();
        log.push_back("f " + std::to_string(gameTime().frameCount));
    }
    Routine forever() {
        for (;;) {
            // Counts once at the start and once per frame after that: started and then ticked 3
            // times, it reads 4.
            ++counter;
            co_await nextFrame();
        }
    }
    // Takes the handle's address because the handle is assigned only when startRoutine returns,
    // which is after this body has run to its wait.
    Routine stopsItself(RoutineHandle* self) {
        ++counter;
        stopRoutine(*self);
        co_await nextFrame();
        ++counter; // never reached
    }
};

struct Fixture : ::testing::Test {
    World world;
    Recorder* rec = nullptr;
    void SetUp() override {
        GameObject* o = world.createObject("o");
        rec = o->addComponent<Recorder>();
        // Calls made with invoke("Ping", s) arrive here, so the log shows the frame each one
        // landed on.
        rec->onMessage("Ping",
                       [this] { rec->log.push_back("ping " + std::to_string(gameTime().frameCount)); });
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.tick();
    }
};

TEST_F(Fixture, GameWaitsFreezeAtScaleZeroWhileRealTimeWaitsRun) {
    // Moves to frame 1 first, so the expected frame numbers below are offset by one.
    world.tick();
    rec->startRoutine(rec->gameWait(0.5f));
    rec->startRoutine(rec->realWait(0.5f));
    rec->invoke("Ping", 0.5f);
    world.setTimeScale(0);
    frames(120);
    // Stops the test here if the log is empty, since log[0] would then be out of range.
    ASSERT_EQ(rec->log.size(), 1u);
    EXPECT_EQ(rec->log[0], "real 31"); // 30 frames of real time after frame 1
    world.setTimeScale(1);
    frames(30);
    // Half a second of game time is 30 frames at scale 1, which adds the routine's entry and the
    // ping to the real-time one.
    EXPECT_EQ(rec->log.size(), 3u);
}

TEST_F(Fixture, DelayedCallsLandOnWholeSecondsWithoutDrift) {
    // A call due at 3 s comes on frame 180, not a frame late from summing 1/60.
    rec->invoke("Ping", 3.0f);
    frames(179);
    EXPECT_TRUE(rec->log.empty());
    world.tick();
    ASSERT_EQ(rec->log.size(), 1u);
    EXPECT_EQ(rec->log[0], "ping 180");
}

TEST_F(Fixture, DelayedCallsDueTogetherRunByDueTimeThenInTheOrderMade) {
    // Each name is a string literal, so the captured pointer stays valid after the loop.
    for (const char* m : {"A", "B", "C", "D", "E"})
        rec->onMessage(m, [this, m] { rec->log.push_back(m); });
    // All but E fall due within the first frame (1/60 s).
    rec->invoke("C", 0.012f);
    // Due time decides first: A and B at 0.004 s come before C and D at 0.012 s, though C was
    // asked for first. Equal times keep the order of asking.
    rec->invoke("A", 0.004f);
    rec->invoke("D", 0.012f);
    rec->invoke("E", 1.0f);
    rec->invoke("B", 0.004f);
    rec->invoke("Ping", 0.008f);
    rec->cancelInvoke("Ping");
    world.tick();
    EXPECT_EQ(rec->log, (std::vector<std::string>{"A", "B", "C", "D"}));
    // 61 frames in all, enough for E, which needs 60.
    frames(60);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
}

TEST_F(Fixture, ChildRoutineRunsBeforeParentContinues) {
    rec->startRoutine(rec->parent());
    EXPECT_EQ(rec->log, (std::vector<std::string>{"child start"}));
    // The child's 0.1 s is 6 frames, so 10 leave room for both last entries.
    frames(10);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"child start", "child end", "parent after child"}));
}

TEST_F(Fixture, NestedChildrenThatEndAtOnceOrLaterResumeTheirParentsInOrder) {
    world.tick();
    rec->startRoutine(rec->chain());
    EXPECT_EQ(rec->log, (std::vector<std::string>{"a"}));
    frames(1);
    // One frame ends the wait before "b", and the chain goes straight on into middle() and its "c"
    // until the wait before "d".
    EXPECT_EQ(rec->log, (std::vector<std::string>{"a", "b", "c"}));
    frames(1);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"a", "b", "c", "d", "e", "f 3"}));
    EXPECT_EQ(world.scheduler().activeCount(), 0u);

    // Stopped while three frames deep, the whole chain goes and nothing more runs.
    rec->log.clear();
    // The handle stands for the outermost routine, yet stopping it must also end the children it
    // is waiting on.
    const RoutineHandle h = rec->startRoutine(rec->chain());
    frames(1);
    rec->stopRoutine(h);
    frames(3);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(world.scheduler().activeCount(), 0u);
}

TEST_F(Fixture, RoutinesStopWithTheirOwner) {
    rec->startRoutine(rec->forever());
    frames(3);
    EXPECT_EQ(rec->counter, 4);
    rec->setEnabled(false);
    frames(3);
    EXPECT_EQ(rec->counter, 4);
    EXPECT_EQ(world.scheduler().activeCount(), 0u);
    // Enabling again does not bring the stopped routine back, so a new one is started for the
    // removal check.
    rec->setEnabled(true);
    auto h = rec->startRoutine(rec->forever());
    world.destroy(&rec->gameObject());
    frames(2);
    EXPECT_FALSE(world.scheduler().running(h));
    EXPECT_EQ(world.scheduler().activeCount(), 0u);
}

TEST_F(Fixture, StopByHandleAndFromInside) {
    auto h = rec->startRoutine(rec->forever());
    rec->stopRoutine(h);
    rec->stopRoutine(h); // stopping an ended routine does nothing
    frames(2);
    EXPECT_EQ(rec->counter, 1);
    RoutineHandle self{};
    rec->counter = 0;
    self = rec->startRoutine(rec->stopsItself(&self));
    // The handle was not known yet during the first run; stop it now.
    rec->stopRoutine(self);
    frames(2);
    EXPECT_EQ(rec->counter, 1);
    EXPECT_EQ(world.scheduler().activeCount(), 0u);
}

TEST_F(Fixture, DelayedCallsStandStillWhilePausedAndDieWithTheirObject) {
    rec->invoke("Ping", 1.0f);
    world.setTimeScale(0);
    // More than three times the delay passes in real time, but none of it in game time.
    frames(200);
    EXPECT_TRUE(rec->log.empty());
    world.setTimeScale(1);
    frames(60);
    EXPECT_EQ(rec->log.size(), 1u);
    rec->invoke("Ping", 0.5f);
    world.destroy(&rec->gameObject());
    frames(60); // the component is gone: nothing runs, nothing crashes
}

} // namespace
} // namespace gb
