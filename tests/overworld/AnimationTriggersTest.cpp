/*
 * Checks the components that tie animations to game code: AnimatorHandler sets triggers, answers
 * clip events and switches its animator off after a one-shot state, AnimationTick turns beats into
 * triggers, and AnimationEndTrigger records an end. The fixture writes one small controller, and
 * popper() puts an animator and its handler on the same object. Tests then advance time and read
 * the animator's state and enabled flag. A request to switch off is kept as a pending job until
 * the state ends, and setting a trigger through the handler cancels that job and enables the
 * animator again.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "overworld/animation/AnimationTrigger.h"
#include "overworld/animation/AnimatorHandler.h"
#include "rhythm/BPMTick.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

// "Idle" loops for 1 s; the trigger "Pop" plays "Pop" once (0.5 s), whose
// last event asks the handler to switch the animator off.
struct AnimationTriggersTest : ::testing::Test {
    TestEngine test;

    AnimationTriggersTest() {
        test.writeAsset("idle.anim.json", R"({"length": 1, "loop": true})");
        test.writeAsset("pop.anim.json", R"({"length": 0.5, "loop": false,
            "events": [{"time": 0.5, "function": "OnAnimationEnd", "argument": 0}]})");
        // "Pop" has no transition leading out, so it stays the current state after its clip has
        // ended, and tests can still read its name then.
        test.writeAsset("Popper.controller.json", R"({"parameters": [{"name": "Pop", "type": "trigger"}],
            "layers": [{"name": "Base", "defaultState": "Idle", "states": [
                {"name": "Idle", "clip": "idle",
                 "transitions": [{"to": "Pop", "conditions": [{"parameter": "Pop", "mode": "if"}]}]},
                {"name": "Pop", "clip": "pop"}]}]})");
    }

    // The name only tells objects apart; each call uses the same "Popper" controller.
    std::pair<Animator*, AnimatorHandler*> popper(const char* name = "Popper") {
        SceneObject* object = SceneObject::create(name);
        auto* animator = object->addComponent<Animator>();
        animator->setController(Resources::load<AnimatorController>("Popper"));
        return {animator, object->addComponent<AnimatorHandler>()};
    }
};

TEST_F(AnimationTriggersTest, ALoopingStateIsNeverSwitchedOff) {
    auto [animator, handler] = popper();
    test.step();
    // The animator is in "Idle" here, which loops and so has no end to wait for: the request
    // leaves no job behind.
    handler->OnAnimationEnd(0);
    EXPECT_FALSE(handler->hasDisableJob());
    // Two full loops of the 1 s clip pass, enough for a wrongly kept job to show.
    test.stepSeconds(2);
    EXPECT_TRUE(animator->enabled());
}

// The request comes at about 0.25 s, halfway through the 0.5 s clip, and stays pending. At 0.45 s
// the animator is still on, and at 0.55 s the end has passed and it is off.
TEST_F(AnimationTriggersTest, AOneShotStateSwitchesItsAnimatorOffInTheFrameItSeesTheEnd) {
    auto [animator, handler] = popper();
    test.step();
    handler->SetTrigger("Pop");
    test.stepSeconds(0.25);
    handler->OnAnimationEnd(0);
    EXPECT_TRUE(handler->hasDisableJob());
    test.stepSeconds(0.2);
    EXPECT_TRUE(animator->enabled());
    test.stepSeconds(0.1);
    EXPECT_FALSE(animator->enabled());
    EXPECT_EQ(animator->getCurrentStateInfo().name, "Pop");
}

TEST_F(AnimationTriggersTest, TheClipsOwnEndEventSwitchesItOffAndATriggerBringsItBack) {
    auto [animator, handler] = popper();
    test.step();
    handler->SetTrigger("Pop");
    // Nothing here calls OnAnimationEnd: the clip's own event at 0.5 s does, and 0.6 s leaves time
    // for it to take effect.
    test.stepSeconds(0.6);
    EXPECT_FALSE(animator->enabled());
    handler->SetTrigger("Pop");
    // Checked without a step, so SetTrigger itself has to enable the animator; a disabled one
    // could not be relied on to take the trigger up in a later frame.
    EXPECT_TRUE(animator->enabled());
}

TEST_F(AnimationTriggersTest, ANewTriggerBeforeTheEndCancelsTheJob) {
    auto [animator, handler] = popper();
    test.step();
    handler->SetTrigger("Pop");
    // Lets the animator leave "Idle" for "Pop". In the looping state the next request would make
    // no job, and there would be nothing to cancel.
    test.step();
    handler->OnAnimationEnd(0);
    handler->SetTrigger("Pop");
    EXPECT_FALSE(handler->hasDisableJob());
    // Argument 1 makes no job, unlike the 0 passed above.
    handler->OnAnimationEnd(1);
    EXPECT_FALSE(handler->hasDisableJob());
}

TEST_F(AnimationTriggersTest, MoveToLastFrameJumpsToAStatesEndOnlyFromAOneShotState) {
    auto [animator, handler] = popper();
    test.step();
    // "Pop" is a state of the controller, but the animator is in the looping "Idle", so the
    // request must be ignored.
    handler->MoveToLastFrame("Pop");
    test.step();
    EXPECT_EQ(animator->getCurrentStateInfo().name, "Idle");
    handler->SetTrigger("Pop");
    test.step();
    handler->MoveToLastFrame("Pop");
    test.step();
    // normalizedTime counts in clip lengths, so 1 or more means the end of "Pop" has been reached.
    EXPECT_GE(animator->getCurrentStateInfo().normalizedTime, 1);
}

TEST_F(AnimationTriggersTest, SetActiveReadsKeyValuePairs) {
    struct Case {
        const char* text;
        bool startsActive;
        bool endsActive;
        // Null means the log is not checked for this case.
        const char* logged;
    };
    // Pairs are split at commas and then at the colon, spaces around key and value are dropped,
    // and the last "Active" wins. Values are case-sensitive, so "false" is refused and the state
    // kept. "Active:True," leaves an empty last piece, which is logged as malformed while the
    // first pair still applies.
    const Case cases[] = {
        {"Active:False,Other:1", true, false, nullptr},
        {"Active:True,", false, true, "Invalid format error: . Correct format is 'Key:Value,Key:Value,...'"},
        {" Active : True ", false, true, nullptr},
        {"Active:false", true, true, "SetActive string parameter must be Active:True or Active:False"},
        {"Other:1", true, true, "Key:Active is not found"},
        {"Active:True,Active:False", true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case expects exactly one line, so lines of earlier cases must not be counted.
        test.clearLogs();
        auto [animator, handler] = popper();
        handler->sceneObject().setActive(c.startsActive);
        handler->SetActive(c.text);
        EXPECT_EQ(handler->sceneObject().activeSelf(), c.endsActive);
        if (c.logged) {
            EXPECT_EQ(test.countLogged(c.logged), 1u);
        }
    }
}

TEST_F(AnimationTriggersTest, BeatsAndTriggersSetTheTriggerOnEveryAnimator) {
    auto [first, firstHandler] = popper("First");
    auto [second, secondHandler] = popper("Second");
    SceneObject* ticker = SceneObject::create("Ticker");
    auto* tick = ticker->addComponent<AnimationTick>();
    tick->animators = {first, second};
    tick->triggerName = "Pop";
    auto* clock = SceneObject::create("Clock")->addComponent<BPMTick>();
    // The clock holds scene objects rather than components; the tick reaches the AnimationTick on
    // the ticker, which passes it on to the animators in its own list.
    clock->listTick = {ticker};
    test.step();
    clock->RaiseTick(133);
    // The trigger still reads as set because no frame has run since the tick; the step below uses
    // it up in the change to "Pop".
    EXPECT_TRUE(first->isTriggerSet("Pop"));
    EXPECT_TRUE(second->isTriggerSet("Pop"));
    test.step();
    EXPECT_EQ(first->getCurrentStateInfo().name, "Pop");
    EXPECT_EQ(second->getCurrentStateInfo().name, "Pop");
}

TEST_F(AnimationTriggersTest, AnEndTriggerIsRaisedByItsEvent) {
    auto* end = SceneObject::create("End")->addComponent<AnimationEndTrigger>();
    EXPECT_FALSE(end->isEnded);
    // Looked up by name, as a clip event names its function, so this also proves the method is
    // registered. The assertion stops the test before a null method could be invoked.
    const auto* method = ComponentType::of<AnimationEndTrigger>().method("EndAnimation");
    ASSERT_NE(method, nullptr);
    method->invoke(*end, {});
    EXPECT_TRUE(end->isEnded);
}

TEST_F(AnimationTriggersTest, ClipsMayNameEveryReceiverAndTheLastOneDestroysTheObject) {
    test.writeAsset("show.anim.json", R"({"length": 0.5, "loop": false, "events": [
        {"time": 0.1, "function": "PlayJingle", "argument": "fanfare"},
        {"time": 0.1, "function": "OnAnimationUpdate", "argument": "step"},
        {"time": 0.1, "function": "PlaySE", "argument": "se_bt"},
        {"time": 0.1, "function": "PlayBundledSE", "argument": "se_bt_ok"},
        {"time": 0.1, "function": "MoveToLastFrameOfPrevAnimation"},
        {"time": 0.4, "function": "Destroy"}]})");
    test.writeAsset("Show.controller.json", R"({"parameters": [], "layers": [{"name": "Base", "states": [
        {"name": "Show", "clip": "show"}]}]})");
    SceneObject* object = SceneObject::create("Show");
    object->addComponent<Animator>()->setController(Resources::load<AnimatorController>("Show"));
    object->addComponent<AnimatorHandler>();
    // The Ref turns false once the object is destroyed, whereas the plain pointer would be left
    // dangling.
    const Ref<SceneObject> shown = object;
    // By 0.2 s the five events at 0.1 s have fired and Destroy at 0.4 s has not. The further 0.3 s
    // takes the clip past it.
    test.stepSeconds(0.2);
    EXPECT_EQ(test.countLogged("[PlayJingle] jingleName = fanfare"), 1u);
    // These two phrases are what an event with no receiver, or with an argument its receiver
    // cannot take, would leave in the log.
    EXPECT_FALSE(test.loggedContaining("which no component of the object has"));
    EXPECT_FALSE(test.loggedContaining("which its receivers do not take"));
    EXPECT_TRUE(shown);
    test.stepSeconds(0.3);
    EXPECT_FALSE(shown) << "the clip's Destroy event takes the object away";
}

}  // namespace
