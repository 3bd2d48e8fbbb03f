/*
 * Checks that a sequence places tweens, gaps and callbacks on one timeline and plays them in time
 * order. Most tests build a sequence from tweens that write the fixture's x and y, step the engine
 * by a fixed number of frames of fixed length, and compare the values with the point reached on
 * the timeline. Callbacks append to a shared event list, so their order and count can be compared
 * as a whole. Parts have to be added before the sequence first plays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "support/TestEngine.h"

using namespace engine;
using tunefall::test::TestEngine;

namespace {

struct Sequences : ::testing::Test {
    TestEngine test;
    float x = 0;
    float y = 0;
    std::vector<std::string> events;

    // Linear easing makes the value a plain fraction of the elapsed time, so expectations can be
    // worked out by hand. The lambdas write the fixture's own field, which outlives the test body.
    Tween tweenX(float end, float duration) {
        return Tweens::to([this] { return x; }, [this](float v) { x = v; }, end, duration).ease(Ease::Linear);
    }
    Tween tweenY(float end, float duration) {
        return Tweens::to([this] { return y; }, [this](float v) { y = v; }, end, duration).ease(Ease::Linear);
    }
    std::function<void()> record(std::string what) {
        // The text is captured by value because the parameter is gone by the time the callback
        // fires.
        return [this, what] { events.push_back(what); };
    }
};

TEST_F(Sequences, AppendedTweensPlayOneAfterTheOtherFromWhereTheLastLeftOff) {
    // The second tween reads its start when its turn comes: it runs from 10 to 20, so x is 15 at
    // 1.5 s.
    Sequence s = Tweens::sequence().append(tweenX(10, 1)).append(tweenX(20, 1));
    EXPECT_FLOAT_EQ(s.duration(), 2);
    test.step(2, 0.25);
    EXPECT_FLOAT_EQ(x, 5);
    test.step(4, 0.25);
    EXPECT_FLOAT_EQ(x, 15);
    test.step(2, 0.25);
    EXPECT_EQ(x, 20.0f);
    EXPECT_FALSE(s.isActive());
}

TEST_F(Sequences, JoinedTweensPlayTogether) {
    Tweens::sequence().append(tweenX(10, 1)).join(tweenY(4, 0.5f));
    test.step(1, 0.25);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_FLOAT_EQ(y, 2);
    test.step(1, 0.25);
    EXPECT_FLOAT_EQ(y, 4);
}

TEST_F(Sequences, InsertPlacesATweenAtATime) {
    // The duration is the latest end of any part, 0.5 + 1 = 1.5 s. The overlap is allowed, and y
    // starts moving only after 0.5 s.
    Sequence s = Tweens::sequence().append(tweenX(10, 1)).insert(0.5f, tweenY(4, 1));
    EXPECT_FLOAT_EQ(s.duration(), 1.5f);
    test.step(2, 0.25);
    EXPECT_EQ(y, 0.0f);
    test.step(1, 0.25);
    EXPECT_FLOAT_EQ(y, 1);
}

TEST_F(Sequences, IntervalsAndPrependShiftTheTimeline) {
    // Prepending shifts everything already placed. The result is y to -4 until 0.25 s, a gap until
    // 0.5, x until 1.5, a gap until 2.0, then y to 4 until 2.5.
    Sequence s = Tweens::sequence()
                     .append(tweenX(10, 1))
                     .appendInterval(0.5f)
                     .append(tweenY(4, 0.5f))
                     .prependInterval(0.25f)
                     .prepend(tweenY(-4, 0.25f));
    EXPECT_FLOAT_EQ(s.duration(), 2.5f);
    test.step(1, 0.25);
    EXPECT_FLOAT_EQ(y, -4);
    EXPECT_EQ(x, 0.0f) << "the interval after the prepended tween";
    test.step(2, 0.25);
    EXPECT_FLOAT_EQ(x, 2.5f);
    test.step(5, 0.25);
    EXPECT_EQ(x, 10.0f);
    EXPECT_FLOAT_EQ(y, -4) << "in the interval";
    test.step(2, 0.25);
    EXPECT_EQ(y, 4.0f);
}

TEST_F(Sequences, CallbacksFireOnceInTimelineOrder) {
    Tweens::sequence()
        .appendCallback(record("at 0"))
        .append(tweenX(1, 0.5f).onComplete(record("x done")))
        .insertCallback(0.25f, record("at 0.25"))
        .appendCallback(record("at end"))
        .onComplete(record("sequence done"));
    test.step(1, 0.1);
    EXPECT_EQ(events, std::vector<std::string>{"at 0"});
    test.step(10, 0.1);
    // The tween's end, the appended callback and the sequence's end all fall at 0.5 s; the part
    // finishes first and the sequence last.
    EXPECT_EQ(events, (std::vector<std::string>{"at 0", "at 0.25", "x done", "at end", "sequence done"}));
}

TEST_F(Sequences, CallbacksFireInOrderEvenWhenOneFrameCrossesThemAll) {
    // The callbacks are added out of time order on purpose: position on the timeline decides, not
    // the order of the calls.
    Tweens::sequence()
        .insertCallback(0.3f, record("b"))
        .insertCallback(0.1f, record("a"))
        .appendInterval(1)
        .appendCallback(record("c"));
    test.step(1, 5.0);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Sequences, NestedSequencesPlayInsideTheirParent) {
    Sequence inner = Tweens::sequence().append(tweenY(2, 0.5f)).append(tweenY(4, 0.5f));
    Tweens::sequence().append(tweenX(1, 0.5f)).append(inner).append(tweenX(0, 0.5f));
    test.step(2, 0.25);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 0.0f);
    test.step(3, 0.25);
    // At 1.25 s the inner sequence is 0.75 s in, halfway through its second part from 2 to 4.
    EXPECT_FLOAT_EQ(y, 3);
    test.step(1, 0.25);
    EXPECT_EQ(y, 4.0f);
    EXPECT_EQ(x, 1.0f);
    test.step(1, 0.25);
    EXPECT_FLOAT_EQ(x, 0.5f);
    test.step(1, 0.25);
    EXPECT_EQ(x, 0.0f);
}

TEST_F(Sequences, RestartLoopsReplayPartsAndCallbacks) {
    int loops = 0;
    Tweens::sequence()
        .appendCallback(record("begin"))
        .append(tweenX(10, 0.5f))
        .loops(2)
        .onStepComplete([&] { ++loops; });
    test.step(3, 0.25);
    EXPECT_FLOAT_EQ(x, 5) << "second loop starts from the part's start";
    test.step(1, 0.25);
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "begin"}));
}

TEST_F(Sequences, YoyoLoopsPlayThePartsBackwards) {
    Tweens::sequence().append(tweenX(10, 0.5f)).append(tweenY(10, 0.5f)).loops(2, LoopType::Yoyo);
    test.step(4, 0.25);
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(y, 10.0f);
    test.step(1, 0.25);
    // The way back replays the last part first, so at 1.25 s y has fallen to 5 while x still holds
    // 10.
    EXPECT_FLOAT_EQ(y, 5);
    EXPECT_EQ(x, 10.0f);
    test.step(3, 0.25);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
}

TEST_F(Sequences, AnEaseShapesTheWholeTimeline) {
    // The sequence's ease bends time before the parts see it: halfway gives 0.5 × 0.5 = 0.25, and
    // the linear part then yields 2.5.
    Tweens::sequence().append(tweenX(10, 1)).ease(Ease::InQuad);
    test.step(1, 0.5);
    EXPECT_FLOAT_EQ(x, 2.5f);
}

TEST_F(Sequences, PartsAreControlledByTheirSequenceOnly) {
    Tween part = tweenX(10, 1);
    Sequence s = Tweens::sequence().append(part);
    // Calls on a part's own handle are logged and ignored; only killing the sequence ends the
    // part.
    part.kill();
    part.pause();
    EXPECT_TRUE(part.isActive());
    EXPECT_TRUE(test.loggedContaining("inside a sequence"));
    test.step(1, 0.5);
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_EQ(Tweens::activeCount(), 1) << "the sequence counts once";
    s.kill();
    EXPECT_FALSE(part.isActive());
}

TEST_F(Sequences, RefusesTweensThatCannotJoin) {
    Tween playing = tweenX(1, 1);
    // This step starts the tween, and a tween that has already started is refused, which leaves
    // the duration at 0.
    test.step(1);
    Sequence s = Tweens::sequence().append(playing);
    EXPECT_FLOAT_EQ(s.duration(), 0);
    Sequence self = Tweens::sequence();
    self.append(self);
    EXPECT_FLOAT_EQ(self.duration(), 0);
    // An infinite loop would give the timeline no end, so the part counts as a single 0.5 s pass.
    Tween endless = tweenY(1, 0.5f).loops(-1);
    s.append(endless);
    EXPECT_FLOAT_EQ(s.duration(), 0.5f) << "plays once";
    test.step(1);
    s.append(tweenY(2, 1));
    EXPECT_FLOAT_EQ(s.duration(), 0.5f) << "started sequences take no more parts";
}

TEST_F(Sequences, GoToAndRewindMoveEveryPart) {
    Sequence s = Tweens::sequence().append(tweenX(10, 1)).append(tweenY(10, 1)).autoKill(false);
    // Jumping writes the values at once, without a frame: 1.5 s is past the first part and halfway
    // through the second.
    s.goTo(1.5f);
    EXPECT_EQ(x, 10.0f);
    EXPECT_FLOAT_EQ(y, 5);
    s.rewind();
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    s.complete();
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(y, 10.0f);
}

TEST_F(Sequences, ACallbackMayKillItsSequence) {
    // Declared before it is assigned so that the callback can capture the handle by reference; the
    // callback runs only during a later step.
    Sequence s;
    s = Tweens::sequence()
            .append(tweenX(10, 1))
            .insertCallback(0.5f, [&] { s.kill(); })
            .append(tweenY(10, 1));
    test.step(3, 0.25);
    EXPECT_FALSE(s.isActive());
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_EQ(y, 0.0f);
}

}  // namespace
