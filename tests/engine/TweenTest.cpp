/*
 * Drives tweens frame by frame through a test engine and checks the values they write, the
 * callbacks they fire and what their handles report. The Tweening fixture holds the engine, a
 * float for tweens to move and a list of events; its helpers build a linear tween on that float
 * and callbacks that append to the list. A test sets up its tweens, advances time with test.step()
 * and then compares. Without a delta a step is a frame of 1/60 s, so 60 steps make one second;
 * step(n, 0.25) takes n frames of a quarter second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "support/TestEngine.h"

using namespace engine;
using tunefall::test::TestEngine;

namespace {

// Runs a function in its frame step (before the tween update of the frame).
struct FrameHook : Component {
    std::function<void()> each;
    void onUpdate() override {
        // Calling an empty std::function throws, and the hook is empty before a test sets it and
        // after it clears itself.
        if (each) each();
    }
};

struct Tweening : ::testing::Test {
    TestEngine test;
    float value = 0;
    std::vector<std::string> events;

    // Linear easing keeps the expected numbers simple: a tween from 0 to 10 over 1 s stands at 2.5
    // after 0.25 s. The lambdas capture the fixture, so each tween made here moves the same value.
    Tween tweenValue(float end, float duration) {
        return Tweens::to([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .ease(Ease::Linear);
    }
    // The name is captured by copy because the callback runs long after the parameter is gone.
    std::function<void()> record(std::string what) {
        return [this, what] { events.push_back(what); };
    }
};

TEST_F(Tweening, ReachesItsEndInTheFrameWhereTheDeltasSumToItsDuration) {
    // The later ease() replaces the linear one set by the helper. At 59/60 of the time InOutSine
    // gives about 9.993, still below 10.
    Tween tween = tweenValue(10, 1).ease(Ease::InOutSine);
    test.step(59);
    EXPECT_LT(value, 10);
    EXPECT_TRUE(tween.isActive());
    test.step(1);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.isActive()) << "killed when complete";
}

TEST_F(Tweening, CreatedInAFrameStepFirstMovesInTheNextFrame) {
    auto* hook = SceneObject::create("Hook")->addComponent<FrameHook>();
    Tween tween;
    // The hook runs ahead of the tween update of the same frame, so a tween made here would move
    // at once if new tweens were not held back for a frame.
    hook->each = [&] {
        tween = tweenValue(1, 1);
        hook->each = nullptr;
    };
    test.step(1, 0.25);
    EXPECT_TRUE(tween.isActive());
    EXPECT_EQ(value, 0.0f) << "not advanced in its creation frame";
    test.step(1, 0.25);
    EXPECT_FLOAT_EQ(value, 0.25f) << "one frame's delta, not two";
    test.step(3, 0.25);
    EXPECT_EQ(value, 1.0f);
}

// OutBack overshoots the end before settling, and 0.1f + (0.7f - 0.1f) may round to a neighbour of
// 0.7f. The exact comparison therefore needs the end itself to be written on completion, here
// after 18 frames of 1/60 s.
TEST_F(Tweening, CompletingWritesTheExactEndValue) {
    value = 0.1f;
    tweenValue(0.7f, 0.3f).ease(Ease::OutBack);
    test.step(18);
    EXPECT_EQ(value, 0.7f);
}

// Expected values of a 0 to 10 tween with 1 s loops: after 1.25 s, and after all three loops.
struct LoopCase {
    LoopType type;
    float atOneAndAQuarter;
    float atEnd;
};

class Loops : public Tweening, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, ThreeLoopsOfZeroToTen) {
    const LoopCase c = GetParam();
    int steps = 0;
    Tween tween = tweenValue(10, 1).loops(3, c.type).onStepComplete([&] { ++steps; });
    // Five quarters are one whole loop plus 0.25 s of the second. There Restart is at 2.5 again,
    // Yoyo is on its way back at 7.5, and Incremental has started from 10 and reached 12.5.
    // elapsed(false) gives the time within the current loop.
    test.step(5, 0.25);
    EXPECT_FLOAT_EQ(value, c.atOneAndAQuarter);
    EXPECT_EQ(tween.completedLoops(), 1);
    EXPECT_FLOAT_EQ(tween.elapsed(false), 0.25f);
    test.step(7, 0.25);
    EXPECT_EQ(value, c.atEnd);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(tween.isActive());
}

INSTANTIATE_TEST_SUITE_P(Types, Loops,
                         ::testing::Values(LoopCase{LoopType::Restart, 2.5f, 10}, LoopCase{LoopType::Yoyo, 7.5f, 10},
                                           LoopCase{LoopType::Incremental, 12.5f, 30}));

// The second loop runs backwards, so an even count finishes at 0, while the three loops above
// finish at 10.
TEST_F(Tweening, YoyoWithAnEvenCountEndsAtTheStart) {
    tweenValue(10, 1).loops(2, LoopType::Yoyo);
    test.step(8, 0.25);
    EXPECT_EQ(value, 0.0f);
}

TEST_F(Tweening, EndlessLoopsKeepGoingAndCountLoops) {
    // A count of -1 means no end, so the duration is infinite; 2.5 s of 0.5 s loops are five
    // completed ones. complete() still works: it puts the value at 10 and ends the tween.
    Tween tween = tweenValue(10, 0.5f).loops(-1);
    test.step(10, 0.25);
    EXPECT_TRUE(tween.isActive());
    EXPECT_EQ(tween.completedLoops(), 5);
    EXPECT_TRUE(std::isinf(tween.duration()));
    tween.complete();
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.isActive());
}

TEST_F(Tweening, ManyLoopsInOneLongFrameEachComplete) {
    int steps = 0;
    tweenValue(10, 0.1f).loops(5).onStepComplete([&] { ++steps; });
    // One frame of 2 s covers all five loops of 0.1 s, and each must still report its own step
    // instead of being merged into one.
    test.step(1, 2.0);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(Tweening, DelayWaitsBeforeStartAndThenCarriesTheRest) {
    Tween tween = tweenValue(10, 1).delay(0.5f).onStart(record("start"));
    test.step(1, 0.25);
    // The frames add up to 0.45 s, just short of the delay. The next one reaches 0.55 s, so 0.05 s
    // is left for the tween itself: value 0.5, with elapsed() not counting the delay.
    test.step(1, 0.2);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(events.empty());
    test.step(1, 0.1);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_NEAR(value, 0.5f, 1e-5) << "the part of the frame after the delay counts";
    EXPECT_NEAR(tween.elapsed(), 0.05f, 1e-6);
}

TEST_F(Tweening, RelativeEndIsAnOffsetFromTheStart) {
    value = 5;
    tweenValue(10, 1).relative();
    test.step(60);
    EXPECT_EQ(value, 15.0f);
}

TEST_F(Tweening, FromJumpsToTheGivenValueAndGoesToTheCurrentOne) {
    value = 5;
    // from() swaps the roles: the given 0 becomes the start and is written without waiting for a
    // frame, and the current 5 becomes the end.
    tweenValue(0, 1).from();
    EXPECT_EQ(value, 0.0f) << "shown at once";
    test.step(30);
    EXPECT_NEAR(value, 2.5f, 1e-4);
    test.step(30);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(Tweening, RelativeFromStartsAtAnOffsetFromTheCurrentValue) {
    value = 5;
    // relative() follows from(), yet the offset is counted from the original 5, giving 5 + 10 = 15
    // as the start and 5 as the end.
    tweenValue(10, 1).from().relative();
    EXPECT_EQ(value, 15.0f);
    test.step(60);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(Tweening, UnscaledTweensIgnoreTheTimeScale) {
    float unscaledValue = 0;
    tweenValue(1, 1);
    Tweens::to([&] { return unscaledValue; }, [&](float v) { unscaledValue = v; }, 1.0f, 1.0f)
        .ease(Ease::Linear)
        .unscaled();
    Time::setTimeScale(0.5f);
    // At half scale the frame of 0.5 s counts as 0.25 s for the scaled tween and in full for the
    // unscaled one. At scale 0 only the unscaled one moves on.
    test.step(1, 0.5);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FLOAT_EQ(unscaledValue, 0.5f);
    Time::setTimeScale(0);
    test.step(1, 0.25);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FLOAT_EQ(unscaledValue, 0.75f);
}

TEST_F(Tweening, CallbacksFireOnceEachInOrder) {
    tweenValue(1, 0.5f)
        .onStart(record("start"))
        .onStepComplete(record("step"))
        .onComplete(record("complete"))
        .onKill(record("kill"));
    test.step(1, 0.25);
    test.step(1, 0.25);
    // The tween has ended by now; these extra frames show that no callback fires again.
    test.step(3, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "step", "complete", "kill"}));
}

TEST_F(Tweening, OnUpdateFiresForEveryMove) {
    int updates = 0;
    tweenValue(1, 1).onUpdate([&] { ++updates; });
    test.step(4, 0.25);
    // The completing frame counts as a move too.
    EXPECT_EQ(updates, 4);
}

TEST_F(Tweening, PausePlayAndTogglePause) {
    Tween tween = tweenValue(1, 1);
    test.step(1, 0.25);
    tween.pause();
    EXPECT_FALSE(tween.isPlaying());
    // Time spent paused is not made up later: after resuming, one frame takes the value from 0.25
    // to 0.5.
    test.step(2, 0.25);
    EXPECT_FLOAT_EQ(value, 0.25f);
    tween.togglePause();
    EXPECT_TRUE(tween.isPlaying());
    test.step(1, 0.25);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(Tweening, RewindRestartGoToAndCompleteWhenKeptAlive) {
    // With autoKill off the tween outlives its completion, so the handle can rewind, seek and run
    // it again. rewind() also pauses; complete() works from that paused state and fires the
    // callback, and restart() plays a full second run that fires it once more.
    Tween tween = tweenValue(10, 1).autoKill(false).onComplete(record("complete"));
    test.step(2, 0.25);
    tween.rewind();
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween.isPlaying());
    tween.goTo(0.75f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_FLOAT_EQ(tween.elapsed(), 0.75f);
    tween.complete();
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(tween.isComplete());
    EXPECT_TRUE(tween.isActive()) << "autoKill off";
    EXPECT_EQ(events, std::vector<std::string>{"complete"});
    tween.restart();
    EXPECT_EQ(value, 0.0f);
    test.step(4, 0.25);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "complete"}));
}

TEST_F(Tweening, KillCanCompleteFirst) {
    Tween kept = tweenValue(10, 1);
    test.step(1, 0.25);
    // Passing true jumps to the end value before the kill, so the value is 10 and not the 2.5
    // reached so far.
    kept.kill(true);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(kept.isActive());
}

TEST_F(Tweening, HandlesToEndedTweensAreHarmless) {
    Tween tween = tweenValue(10, 1);
    tween.kill();
    Tween never;
    // Covers a handle whose tween was killed and one that never had a tween. Calls on either do
    // nothing, chained setters included, and queries answer false or 0.
    for (const Tween& handle : {tween, never}) {
        handle.play();
        handle.restart();
        handle.complete();
        handle.goTo(0.5f);
        handle.ease(Ease::InQuad).loops(3).onComplete(record("never"));
        handle.kill(true);
        EXPECT_FALSE(handle.isActive());
        EXPECT_FALSE(handle.isPlaying());
        EXPECT_EQ(handle.elapsed(), 0.0f);
    }
    test.step(60);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(events.empty());
}

TEST_F(Tweening, DelayedCallRunsOnceAfterItsTime) {
    int calls = 0;
    Tweens::delayedCall(0.5f, [&] { ++calls; });
    // 29 frames of 1/60 s are just under 0.5 s; the 30th makes the call due.
    test.step(29);
    EXPECT_EQ(calls, 0);
    test.step(1);
    EXPECT_EQ(calls, 1);
    test.step(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(Tweening, KillByTargetAndById) {
    int a = 0, b = 0;
    float other = 0;
    tweenValue(1, 1).target(&a).id(7);
    tweenValue(1, 1).target(&a).id("pulse");
    Tweens::to([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).target(&b).id(7);
    EXPECT_EQ(Tweens::activeCount(), 3);
    EXPECT_TRUE(Tweens::isTweening(&a));
    EXPECT_EQ(Tweens::tweensOf(&a).size(), 2u);

    // Each kill returns how many tweens it hit. "pulse" takes one of the two on a, kill(&a) the
    // other, which also had id 7, so killById(7, true) finds just the one on b.
    EXPECT_EQ(Tweens::killById("pulse"), 1);
    EXPECT_EQ(Tweens::kill(&a), 1);
    EXPECT_FALSE(Tweens::isTweening(&a));
    EXPECT_TRUE(Tweens::isTweening(&b));
    EXPECT_EQ(Tweens::killById(7, true), 1);
    EXPECT_EQ(other, 1.0f) << "completed before the kill";
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(Tweening, PauseAndPlayByTargetAndId) {
    int owner = 0;
    Tween tween = tweenValue(1, 1).target(&owner).id(3);
    // Target and id are two ways to reach the same tween, so a pause through one can be undone
    // through the other.
    EXPECT_EQ(Tweens::pause(&owner), 1);
    test.step(1, 0.25);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(Tweens::playById(3), 1);
    test.step(1, 0.25);
    EXPECT_FLOAT_EQ(value, 0.25f);
    Tweens::pauseById(3);
    EXPECT_FALSE(tween.isPlaying());
    Tweens::play(&owner);
    EXPECT_TRUE(tween.isPlaying());
}

TEST_F(Tweening, KillAllAndCompleteAll) {
    float other = 0;
    tweenValue(10, 1);
    Tweens::to([&] { return other; }, [&](float v) { other = v; }, 5.0f, 2.0f);
    // Completing also ends tweens that are not kept alive, whatever time they had left, so the
    // count drops to 0.
    EXPECT_EQ(Tweens::completeAll(), 2);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(other, 5.0f);
    EXPECT_EQ(Tweens::activeCount(), 0);
    tweenValue(20, 1).onKill(record("killed"));
    EXPECT_EQ(Tweens::killAll(), 1);
    EXPECT_EQ(events, std::vector<std::string>{"killed"});
}

TEST_F(Tweening, ACallbackMayKillItsOwnTween) {
    int updates = 0, kills = 0;
    Tween tween;
    // The lambda holds the variable by reference, and it is assigned before the first frame, so
    // the callback finds its own tween there. The value is already written when onUpdate runs,
    // hence 0.25 stays.
    tween = tweenValue(1, 1).onUpdate([&] {
        ++updates;
        tween.kill();
    });
    tween.onKill([&] { ++kills; });
    test.step(5, 0.25);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(Tweening, ACallbackMayKillATweenLaterInTheSameUpdate) {
    float later = 0;
    Tween second;
    // The killer is created first so that its turn comes first; second is filled in afterwards and
    // read through the reference.
    tweenValue(1, 1).onUpdate([&] { second.kill(); });
    second = Tweens::to([&] { return later; }, [&](float v) { later = v; }, 1.0f, 1.0f);
    test.step(1, 0.25);
    EXPECT_FALSE(second.isActive());
    EXPECT_EQ(later, 0.0f) << "killed before its turn in the update";
}

TEST_F(Tweening, ATweenCreatedByACallbackWaitsForTheNextFrame) {
    float chained = 0;
    Tween next;
    tweenValue(1, 0.25f).onComplete([&] {
        next = Tweens::to([&] { return chained; }, [&](float v) { chained = v; }, 1.0f, 0.5f).ease(Ease::Linear);
    });
    // The first tween completes in this frame and creates the next one during the update. The new
    // one moves a frame later, by 0.25 s of its 0.5 s.
    test.step(1, 0.25);
    EXPECT_TRUE(next.isActive());
    EXPECT_EQ(chained, 0.0f);
    test.step(1, 0.25);
    EXPECT_FLOAT_EQ(chained, 0.5f);
}

TEST_F(Tweening, ACompleteCallbackMayRestartItsTween) {
    int completions = 0;
    Tween tween;
    tween = tweenValue(1, 0.5f).onComplete([&] {
        // A restart from inside the callback keeps the tween from being killed for completing. The
        // third completion does not restart, so the tween ends there.
        if (++completions < 3) tween.restart();
    });
    test.step(20, 0.25);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(tween.isActive());
}

// Uses no fixture, since each engine has to live in its own scope. Both tweens are the first of
// their engine, so a handle that only stored a number starting over with each engine would make
// old match current and kill it.
TEST(TweenHandles, AHandleFromAnEarlierEngineNamesNothingInALaterOne) {
    float value = 0;
    auto makeTween = [&] { return Tweens::to([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f); };
    Tween old;
    {
        TestEngine first;
        old = makeTween();
    }
    TestEngine second;
    Tween current = makeTween();
    EXPECT_TRUE(current.isActive());
    EXPECT_FALSE(old.isActive());
    old.kill();
    EXPECT_TRUE(current.isActive());
}

}  // namespace
