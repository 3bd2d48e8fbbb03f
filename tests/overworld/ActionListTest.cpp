/*
 * Runs ActionManager lists made of scene objects that carry an Animator, a walk controller or
 * neither, and checks how long a list waits for them. A list is started by StartAction or by its
 * own play flags, and the tests then advance simulated time to see when IsFinishAnimation turns
 * true. The fixture keeps a player in the scene because a running list takes away its canMove, and
 * the tests watch when that comes back. Walks are also started directly through StartMoving to
 * check how they end.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "overworld/characters/ActionManager.h"
#include "overworld/characters/NPCAutoMoveController.h"
#include "overworld/walker/PlayerController.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

// Two states, "Slow" (a 2 s clip at speed 2) and "Still" (speed 0); "Empty"
// has no clip at all.
struct ActionListTest : ::testing::Test {
    // Must stay declared before walker: members are initialised in declaration order, and walker's
    // initialiser already creates a scene object.
    TestEngine test;
    PlayerController* walker = SceneObject::create("Player")->addComponent<PlayerController>();

    ActionListTest() {
        test.writeAsset("wave.anim.json", R"({"length": 2, "loop": false})");
        test.writeAsset("Slow.controller.json", R"({"parameters": [], "layers": [{"name": "Base", "states": [
            {"name": "Slow", "clip": "wave", "speed": 2}]}]})");
        test.writeAsset("Still.controller.json", R"({"parameters": [], "layers": [{"name": "Base", "states": [
            {"name": "Still", "clip": "wave", "speed": 0}]}]})");
        test.writeAsset("Empty.controller.json", R"({"parameters": [], "layers": [{"name": "Base", "states": [
            {"name": "Nothing"}]}]})");
    }

    // The controller's asset name also names the object, and it has to be one of those the
    // constructor wrote: "Slow", "Still" or "Empty".
    SceneObject* animation(const std::string& controller) {
        SceneObject* object = SceneObject::create(controller);
        object->addComponent<Animator>()->setController(Resources::load<AnimatorController>(controller));
        return object;
    }

    // A character at `from` walking through `points`.
    NPCAutoMoveController* walkerThrough(Vec3 from, std::vector<Vec3> points, float speed) {
        SceneObject* character = SceneObject::create("Character");
        character->transform().setPosition(from);
        auto* walk = character->addComponent<NPCAutoMoveController>();
        auto* facing = character->addComponent<Animator>();
        // The animator has parameters but no layers, so it plays nothing and serves as a record of
        // the direction the walk writes. A second call in the same test writes the same content
        // again.
        test.writeAsset("Walker.controller.json", R"({"parameters": [
            {"name": "moveX", "type": "float"}, {"name": "moveY", "type": "float"},
            {"name": "lastMoveX", "type": "float"}, {"name": "lastMoveY", "type": "float"}], "layers": []})");
        facing->setController(Resources::load<AnimatorController>("Walker"));
        walk->animator = facing;
        for (Vec3 point : points) {
            SceneObject* waypoint = SceneObject::create("Waypoint");
            waypoint->transform().setPosition(point);
            // The walk is given the waypoint's transform, not a copy of the point.
            walk->tPositions.emplace_back(&waypoint->transform());
        }
        walk->speed = speed;
        return walk;
    }

    ActionManager* listOf(std::vector<SceneObject*> actions) {
        auto* list = SceneObject::create("List")->addComponent<ActionManager>();
        for (SceneObject* action : actions) list->actions.emplace_back(action);
        return list;
    }
};

// The 2 s clip at speed 2 lasts 2 / 2 = 1 s. The checks sit at 0.95 s and 1.05 s, so a small
// frame-sized error on either side does not upset them.
TEST_F(ActionListTest, AnAnimationActionWaitsItsFirstClipAtTheStatesSpeed) {
    ActionManager* list = listOf({animation("Slow")});
    test.step();
    list->StartAction();
    test.stepSeconds(0.95);
    EXPECT_FALSE(list->IsFinishAnimation());
    EXPECT_FALSE(walker->canMove);
    test.stepSeconds(0.1);
    EXPECT_TRUE(list->IsFinishAnimation());
    EXPECT_TRUE(walker->canMove);
    // The logged length is the wait after dividing by the speed, not the clip's own 2 s.
    EXPECT_TRUE(test.logged("speed 2 length 1"));
}

// At speed 0 the clip's length divided by the speed gives no usable time, and without a clip there
// is no length, so the wait has to come out as 0 in both cases.
TEST_F(ActionListTest, AnAnimationAtSpeedZeroOrWithoutAClipIsNotWaitedFor) {
    for (const char* controller : {"Still", "Empty"}) {
        SCOPED_TRACE(controller);
        SceneObject* object = animation(controller);
        test.step();
        EXPECT_EQ(ActionManager::animationWait(*object->getComponent<Animator>()), 0);
        ActionManager* list = listOf({object});
        list->StartAction();
        // No step lies between the start and this check: with nothing to wait for, the list has to
        // be finished when StartAction returns.
        EXPECT_TRUE(list->IsFinishAnimation());
    }
}

TEST_F(ActionListTest, TheWalkerIsHeldOnlyUntilTheFirstActionEnds) {
    SceneObject* plain = SceneObject::create("Plain");
    // Hidden first, so that finding it active later proves the list showed it.
    plain->setActive(false);
    ActionManager* list = listOf({animation("Slow"), animation("Slow")});
    test.step();
    list->StartAction();
    // At 1.1 s the first action is over and the second still has about 0.9 s to run, yet the
    // player may already move.
    test.stepSeconds(1.1);
    EXPECT_TRUE(walker->canMove) << "after the first of two one-second actions";
    ActionManager* shown = listOf({plain});
    shown->StartAction();
    EXPECT_TRUE(plain->activeSelf()) << "an object with nothing to do is only shown";
}

TEST_F(ActionListTest, AWalkTakesItsWaypointsInTurnFacingEachWay) {
    // At speed 2 the first leg of 2 units takes 1 s and the second of 3 units takes 1.5 s, 2.5 s
    // in all. The checks at 0.5 s, 1.5 s and 2.6 s fall in the first leg, in the second leg and
    // after the end.
    NPCAutoMoveController* walk = walkerThrough({0, 0, 0}, {{2, 0, 0}, {2, 3, 0}}, 2);
    ActionManager* list = listOf({&walk->sceneObject()});
    test.step();
    list->StartAction();
    test.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(walk->animator->getFloat("moveX"), 1);
    EXPECT_FLOAT_EQ(walk->animator->getFloat("moveY"), 0);
    test.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(walk->animator->getFloat("moveX"), 0) << "the second step keeps x";
    EXPECT_FLOAT_EQ(walk->animator->getFloat("moveY"), 1);
    EXPECT_FALSE(list->IsFinishAnimation());
    test.stepSeconds(1.1);
    EXPECT_TRUE(walk->isFinish);
    EXPECT_TRUE(list->IsFinishAnimation());
    // An exact comparison: the walk has to land on its last waypoint, not merely stop near it.
    EXPECT_EQ(walk->transform().position(), (Vec3{2, 3, 0}));
    // At the end the move values drop to zero while lastMoveY keeps the last direction, so the
    // character can stand facing the way it walked.
    EXPECT_FLOAT_EQ(walk->animator->getFloat("moveY"), 0);
    EXPECT_FLOAT_EQ(walk->animator->getFloat("lastMoveY"), 1);
}

TEST_F(ActionListTest, AWalkAtSpeedZeroOrWithoutWaypointsEndsAtOnce) {
    // Speed 0 would never cover the 4 units, so the character is expected on the waypoint itself
    // once the walk ends.
    NPCAutoMoveController* stopped = walkerThrough({0, 0, 0}, {{4, 0, 0}}, 0);
    NPCAutoMoveController* empty = walkerThrough({1, 1, 0}, {}, 3);
    test.step();
    stopped->StartMoving();
    empty->StartMoving();
    test.step(2);
    EXPECT_TRUE(stopped->isFinish);
    EXPECT_EQ(stopped->transform().position(), (Vec3{4, 0, 0}));
    EXPECT_TRUE(empty->isFinish);
    // A second walk only reports the end.
    stopped->tPositions.clear();
    stopped->StartMoving();
    EXPECT_TRUE(stopped->isFinish);
}

TEST_F(ActionListTest, AListToPlayOnStartAndOnEnableRunsTwiceWhenItsSceneStarts) {
    SceneObject* holder = SceneObject::create("Holder");
    // Inactive while the flags are set, so that the later activation finds both of them on.
    holder->setActive(false);
    auto* list = holder->addComponent<ActionManager>();
    list->actions.emplace_back(animation("Slow"));
    list->playOnStart = true;
    list->playOnActive = true;
    holder->setActive(true);
    test.step();
    // A run of this list writes one such line for its single animation, so the count is the number
    // of runs: one for each flag.
    EXPECT_EQ(test.countLogged("speed 2 length 1"), 2u);
}

}  // namespace
