/*
 * Drives coroutine routines frame by frame through a test engine and checks when they start,
 * resume and stop. The tests start a routine on a Host component, advance frames with test.step,
 * then compare the labels the routine left in Host's log. A frame number is kept beside each
 * label, so a test can also check when it was left. Starting a routine already runs it up to its
 * first wait, which is why some labels are expected before any step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "support/TestEngine.h"

using namespace engine;
using tunefall::test::TestEngine;

namespace {

// `steps` and `frames` run in parallel: mark() appends to both, so one index names the same event
// in each. Pushing to only one of them would make frameAt() report the wrong frame.
struct Host : Component {
    std::vector<std::string> steps;
    // at() throws on an index past the last mark, so asking about an event that never happened
    // fails the test instead of reading past the end.
    std::uint64_t frameAt(std::size_t i) const { return frames.at(i); }
    std::vector<std::uint64_t> frames;
    void mark(std::string what) {
        steps.push_back(std::move(what));
        frames.push_back(Time::frameCount());
    }

    Routine waitFrames(int count) {
        mark("begin");
        for (int i = 0; i < count; ++i) co_await wait::nextFrame();
        mark("end");
    }
    Routine waitSeconds(double seconds) {
        co_await wait::seconds(seconds);
        mark("after " + std::to_string(seconds));
    }
    Routine waitRealSeconds(double seconds) {
        co_await wait::realSeconds(seconds);
        mark("real");
    }
    // The recursion comes before the wait, so the waits run one after another, innermost first.
    // child(1) needs two frames: the first ends child 0 and lets child 1 reach its own wait, the
    // second ends child 1.
    Routine child(int depth) {
        mark("child " + std::to_string(depth) + " in");
        if (depth > 0) co_await child(depth - 1);
        co_await wait::nextFrame();
        mark("child " + std::to_string(depth) + " out");
    }
    Routine instantChild() {
        mark("instant");
        co_return;
    }
    Routine parent() {
        mark("parent in");
        co_await instantChild();
        mark("parent after instant");
        co_await child(1);
        mark("parent out");
    }
    Routine manyInstantChildren(int count) {
        for (int i = 0; i < count; ++i) co_await instantChild();
        mark("all children done");
    }
    // Only the pointer is copied into the coroutine and its lambda, so the bool must outlive the
    // routine.
    Routine untilFlag(const bool* flag) {
        co_await wait::until([flag] { return *flag; });
        mark("flag");
    }
    Routine endOfFrameThenFixed() {
        co_await wait::endOfFrame();
        mark("eof");
        co_await wait::fixedStep();
        mark("fixed");
    }
};

struct Routines : ::testing::Test {
    // Members are initialised in declaration order, so the engine exists before `host` is created
    // in it. Keep `test` first.
    TestEngine test;
    Host* host = SceneObject::create("Host")->addComponent<Host>();
};

}  // namespace

TEST_F(Routines, StartRunsToFirstWaitThenResumesOncePerFrame) {
    host->startRoutine(host->waitFrames(2));
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin"}));
    test.step();
    EXPECT_EQ(host->steps.size(), 1u);
    test.step();
    ASSERT_EQ(host->steps.size(), 2u);
    EXPECT_EQ(host->frameAt(1), host->frameAt(0) + 2);
}

TEST_F(Routines, WaitForSecondsIsExactAtSixtyHertz) {
    host->startRoutine(host->waitSeconds(0.25));
    test.step(14);
    EXPECT_TRUE(host->steps.empty());
    test.step();
    ASSERT_EQ(host->steps.size(), 1u);
    // At 60 Hz, 15 frames make 0.25 s, while 14 frames reach only about 0.233 s.
    EXPECT_EQ(host->frameAt(0), 15u);
}

TEST_F(Routines, ScaledWaitFreezesWithTimeScaleButRealWaitDoesNot) {
    Time::setTimeScale(0);
    host->startRoutine(host->waitSeconds(0.1));
    host->startRoutine(host->waitRealSeconds(0.1));
    test.step(30);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"real"}));
    Time::setTimeScale(1);
    // The 30 frozen frames counted for nothing, so the scaled wait still needs its full 0.1 s,
    // which is 6 frames; 7 are given.
    test.step(7);
    EXPECT_EQ(host->steps.back(), "after 0.100000");
}

TEST_F(Routines, NestedRoutinesResumeParentWhenChildEnds) {
    host->startRoutine(host->parent());
    EXPECT_EQ(host->steps, (std::vector<std::string>{"parent in", "instant", "parent after instant", "child 1 in",
                                                     "child 0 in"}));
    test.step();
    test.step();
    // The first step adds "child 0 out" at index 5, and the second adds "child 1 out" at 6 and
    // "parent out" at 7. Resuming a parent costs no extra frame.
    EXPECT_EQ(host->steps.back(), "parent out");
    EXPECT_EQ(host->steps[5], "child 0 out");
    EXPECT_EQ(host->steps[6], "child 1 out");
}

TEST_F(Routines, ThousandsOfInstantChildrenDoNotGrowTheStack) {
    // There is no step here, so all 100000 children must finish inside startRoutine. If each
    // finished child resumed its parent through a nested call, the stack would grow with the
    // count.
    host->startRoutine(host->manyInstantChildren(100000));
    EXPECT_EQ(host->steps.back(), "all children done");
}

TEST_F(Routines, UntilPredicateIsPolledEachFrame) {
    bool flag = false;
    RoutineHandle handle = host->startRoutine(host->untilFlag(&flag));
    test.step(3);
    EXPECT_TRUE(handle.isRunning());
    flag = true;
    test.step();
    EXPECT_FALSE(handle.isRunning());
    EXPECT_EQ(host->steps, (std::vector<std::string>{"flag"}));
}

TEST_F(Routines, EndOfFrameResumesSameFrameAndFixedStepWaitsForOne) {
    host->startRoutine(host->endOfFrameThenFixed());
    test.step();
    ASSERT_EQ(host->steps, (std::vector<std::string>{"eof"}));
    test.step();  // 0.033 s accumulated: one fixed step
    EXPECT_EQ(host->steps.back(), "fixed");
}

TEST_F(Routines, StopByHandleAndStopAll) {
    RoutineHandle first = host->startRoutine(host->waitFrames(5));
    RoutineHandle second = host->startRoutine(host->waitFrames(5));
    host->stopRoutine(first);
    EXPECT_FALSE(first.isRunning());
    EXPECT_TRUE(second.isRunning());
    host->stopAllRoutines();
    EXPECT_FALSE(second.isRunning());
    // Ten frames are more than the five waited for, so a routine that was still alive would have
    // logged "end".
    test.step(10);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin", "begin"}));
}

TEST_F(Routines, RoutineStopsWhenOwnerIsDeactivatedOrDestroyed) {
    RoutineHandle handle = host->startRoutine(host->waitFrames(3));
    host->sceneObject().setActive(false);
    EXPECT_FALSE(handle.isRunning());
    host->sceneObject().setActive(true);
    // Reactivating the object doesn't revive the routine: five frames would have been enough for
    // its three waits.
    test.step(5);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin"}));

    handle = host->startRoutine(host->waitFrames(3));
    // `host` belongs to this object, so from here on only the handle is asked.
    Object::destroy(&host->sceneObject());
    test.step();
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(Routines, CannotStartOnInactiveObject) {
    host->sceneObject().setActive(false);
    RoutineHandle handle = host->startRoutine(host->waitFrames(1));
    EXPECT_FALSE(handle.isRunning());
    // waitFrames(1) was called to make the routine, yet "begin" is absent: the body runs only once
    // the routine is really started.
    EXPECT_TRUE(host->steps.empty());
    EXPECT_TRUE(test.loggedContaining("couldn't be started because the object 'Host' is inactive"));
}

TEST_F(Routines, RoutineThatDeactivatesItsOwnerFinishesItsStep) {
    struct SelfStopper : Component {
        int after = 0;
        Routine run() {
            co_await wait::nextFrame();
            sceneObject().setActive(false);
            ++after;  // the current step still finishes
            co_await wait::nextFrame();
            ++after;
        }
    };
    auto* stopper = SceneObject::create("S")->addComponent<SelfStopper>();
    stopper->startRoutine(stopper->run());
    // The first frame deactivates the owner and raises `after` to 1. Had the routine lived on, the
    // second frame would have made it 2.
    test.step(3);
    EXPECT_EQ(stopper->after, 1);
}
