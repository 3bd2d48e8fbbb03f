/*
 * Checks how rigidbodies and colliders follow their scene objects and the other way round. Each
 * test builds objects with the helpers of PhysicsScene, runs fixed physics steps of 0.02 s and
 * reads the transforms, the contact log or the counts of the physics world. Movement can come from
 * a velocity or from code that sets a transform, and the tests pin down how the two combine.
 */
#include <gtest/gtest.h>

#include "engine/object/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/physics/PhysicsTestScene.h"

using namespace engine;
using tunefall::test::ContactLog;
using tunefall::test::PhysicsScene;

namespace {

struct BodyTest : ::testing::Test, PhysicsScene {
    // Sets the velocity before every step, as a walker does every frame.
    void walk(SceneObject* object, Vec2 velocity, int steps) {
        // The velocity is set again each time because a contact takes away the part that pushes
        // into the wall.
        for (int i = 0; i < steps; ++i) {
            rigidbodyOf(object).setVelocity(velocity);
            stepPhysics();
        }
    }
};

TEST_F(BodyTest, ASolidWallStopsADynamicBody) {
    SceneObject* walker = body("Walker", {0, 0});
    zone("Wall", {3, 0}, {1, 4}, true);
    // Unhindered, 100 steps at 5 units per second would cover 10 units. With half a unit from the
    // walker's centre to its edge, it has to stop just short of 2.0.
    walk(walker, {5, 0}, 100);
    // The wall's face is at 2.5; the boxes keep Box2D's skin apart.
    EXPECT_LT(walker->transform().position().x, 2.0f);
    EXPECT_GT(walker->transform().position().x, 1.95f);
}

TEST_F(BodyTest, ABodyKeepsSlidingAlongAWallItPushesInto) {
    SceneObject* walker = body("Walker", {0, 0});
    zone("Wall", {2, 0}, {1, 40}, true);
    // Only the push into the wall is lost. Along the wall the full 50 * 0.02 * 2 = 2 units remain,
    // so the contact must not slow the slide.
    walk(walker, {4, 2}, 50);
    EXPECT_LT(walker->transform().position().x, 1.0f);
    EXPECT_NEAR(walker->transform().position().y, 2.0f, 1e-3);
}

TEST_F(BodyTest, ATransformMovedByCodeIsFollowedKeepingTheVelocity) {
    SceneObject* walker = body("Walker", {0, 0});
    rigidbodyOf(walker).setVelocity({1, 0});
    stepPhysics();
    // The next step starts from the new position and adds 1 * 0.02, giving 10.02. Physics works in
    // two dimensions and must leave z alone.
    walker->transform().setPosition({10, 5, 3});
    stepPhysics();
    EXPECT_NEAR(walker->transform().position().x, 10.02f, 1e-5);
    EXPECT_FLOAT_EQ(walker->transform().position().y, 5);
    EXPECT_FLOAT_EQ(walker->transform().position().z, 3);
}

TEST_F(BodyTest, AStaticZoneMovedOntoABodyIsEntered) {
    ContactLog& log = listen(body("Walker", {0, 0}));
    SceneObject* door = zone("Door", {20, 0});
    stepPhysics(2);
    // The walker stands still, so the contact can only come from the physics world noticing the
    // moved zone.
    door->transform().setPosition({0, 0});
    stepPhysics();
    EXPECT_EQ(log.heard, std::vector<std::string>{"trigger enter Door"});
}

TEST_F(BodyTest, ABodyUnderAMovedParentFollowsIt) {
    SceneObject* parent = SceneObject::create("Parent");
    SceneObject* walker = body("Walker", {0, 0});
    walker->setParent(parent);
    stepPhysics();
    // The move reaches the body through the parent. Writing the result back must not add it a
    // second time, so the local position stays 0.
    parent->transform().setPosition({4, 4});
    stepPhysics();
    EXPECT_FLOAT_EQ(walker->transform().position().x, 4);
    EXPECT_FLOAT_EQ(walker->transform().localPosition().x, 0);
}

TEST_F(BodyTest, AVelocitySetBeforeTheBodyExistsIsKept) {
    SceneObject* walker = SceneObject::create("Walker");
    // While the object is inactive there is nothing to simulate, so the component has to hold the
    // velocity until activation: 10 * 0.02 * 3 = 0.6.
    walker->setActive(false);
    auto* rigidbody = walker->addComponent<Rigidbody2D>();
    rigidbody->setVelocity({0, 3});
    walker->addComponent<CircleCollider2D>();
    walker->setActive(true);
    stepPhysics(10);
    EXPECT_NEAR(walker->transform().position().y, 0.6f, 1e-5);
    EXPECT_FLOAT_EQ(rigidbody->velocity().y, 3);
}

TEST_F(BodyTest, WithoutFixedRotationAHitBodyTurnsAndWritesItsRotation) {
    SceneObject* spinner = body("Spinner", {0, 0});
    rigidbodyOf(spinner).setFixedRotation(false);
    // The corner spans 0.1 to 1.1 in height and the spinner reaches up to 0.5, so the hit lands
    // above its centre and turns it.
    zone("Corner", {1.2f, 0.6f}, {1, 1}, true);
    walk(spinner, {3, 0}, 30);
    EXPECT_NE(spinner->transform().rotation(), 0);
}

TEST_F(BodyTest, ADisabledBodysCollidersBecomeStaticAndComeBackWithIt) {
    SceneObject* walker = body("Walker", {0, 0});
    stepPhysics();
    EXPECT_EQ(world().bodyCount(), 1u);
    walker->getComponent<Rigidbody2D>()->setEnabled(false);
    stepPhysics();
    // The box is now a static body of its own.
    EXPECT_EQ(world().bodyCount(), 1u);
    walker->getComponent<Rigidbody2D>()->setEnabled(true);
    rigidbodyOf(walker).setVelocity({1, 0});
    stepPhysics(5);
    EXPECT_NEAR(walker->transform().position().x, 0.1f, 1e-5);
    EXPECT_EQ(world().shapeCount(), 1u);
}

TEST_F(BodyTest, QueriesSeeCollidersEnabledThisFrame) {
    zone("Door", {0, 0}, {2, 2});
    zone("Wall", {5, 0}, {1, 1}, true);
    // No physics step has run yet, so the query itself has to take in the new colliders. The last
    // point, (3, 0), lies in the gap between the door's edge at 1 and the wall's at 4.5.
    const std::vector<Collider2D*> atDoor = Physics2D::overlapPoint({0.5f, 0.5f});
    ASSERT_EQ(atDoor.size(), 1u);
    EXPECT_EQ(atDoor.front()->sceneObject().name(), "Door");
    EXPECT_EQ(Physics2D::overlapBox({2.5f, 0}, {4, 1}).size(), 2u);
    EXPECT_TRUE(Physics2D::overlapBox({2.5f, 3}, {1, 1}).empty());
    EXPECT_TRUE(Physics2D::overlapPoint({3, 0}).empty());
}

TEST_F(BodyTest, AShapeTooSmallToCollideIsLeftOutWithAWarning) {
    // A height of 0 gives no usable shape, so the collider is skipped with a warning; a later
    // valid size brings it in.
    SceneObject* flat = zone("Flat", {0, 0}, {1, 0});
    stepPhysics();
    EXPECT_EQ(world().shapeCount(), 0u);
    EXPECT_TRUE(test.loggedContaining("too small to collide"));
    flat->getComponent<BoxCollider2D>()->setSize({1, 1});
    stepPhysics();
    EXPECT_EQ(world().shapeCount(), 1u);
}

TEST_F(BodyTest, ScenesAuthorBodiesAndColliders) {
    test.writeAsset("scenes/Field.scene.json", R"({"objects": [
        {"name": "Walker", "position": [0, 0, 0], "components": [
            {"type": "Rigidbody2D", "bodyType": "dynamic", "fixedRotation": true, "mass": 2, "linearDrag": 0},
            {"type": "CircleCollider2D", "radius": 0.4, "offset": [0, -0.2]}]},
        {"name": "Door", "position": [0, 0, 0], "components": [
            {"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true}]}]})");
    test.engine().scenes().loadScene("Field");
    test.step();
    SceneObject* walker = SceneObject::find("Walker");
    ASSERT_NE(walker, nullptr);
    // The log joins after the scene's first frame, so the enter it expects has to come from the
    // step below.
    ContactLog& log = listen(walker);
    stepPhysics();
    EXPECT_EQ(log.heard, std::vector<std::string>{"trigger enter Door"});
    EXPECT_FLOAT_EQ(walker->getComponent<Rigidbody2D>()->mass(), 2);
}

}  // namespace
