/*
 * Checks when contacts between colliders begin, last and end, and what each side is told. Objects
 * come from PhysicsScene, a ContactLog on an object records what it hears in order, and the tests
 * step the physics world and compare the log with the expected sequence. Several cases change or
 * destroy objects between steps or from inside a handler, where the reports and the world's
 * contact count must still agree.
 */
#include <gtest/gtest.h>

#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/physics/PhysicsTestScene.h"

using namespace engine;
using tunefall::test::ContactLog;
using tunefall::test::PhysicsScene;

namespace {

struct ContactTest : ::testing::Test, PhysicsScene {};

// Right edge of a 1 x 1 box past the left edge of another.
bool boxesOverlap(SceneObject* mover, SceneObject* zone) {
    return mover->transform().position().x + 0.5f > zone->transform().position().x - 0.5f;
}

TEST_F(ContactTest, EnterComesInTheStepAfterTheOverlapBegins) {
    SceneObject* walker = body("Walker", {0, 0});
    SceneObject* door = zone("Door", {2.05f, 0});
    ContactLog& log = listen(walker);
    int overlapStep = -1;
    int enterStep = -1;
    // The walker moves 0.1 per step. Its right edge starts at 0.5 and the door's left edge is at
    // 1.55, so step 10 leaves it at 1.5 and step 11 overlaps at 1.6; the enter is due in step 12.
    // The odd door position keeps the edges from meeting exactly at a step.
    for (int step = 1; step <= 30 && enterStep < 0; ++step) {
        rigidbodyOf(walker).setVelocity({5, 0});
        stepPhysics();
        if (!log.heard.empty()) enterStep = step;
        if (overlapStep < 0 && boxesOverlap(walker, door)) overlapStep = step;
    }
    ASSERT_GT(overlapStep, 0);
    EXPECT_EQ(enterStep, overlapStep + 1);
    EXPECT_EQ(log.heard, std::vector<std::string>{"trigger enter Door"});
}

TEST_F(ContactTest, ABodyMadeInsideATriggerEntersOnItsFirstStep) {
    zone("Door", {0, 0}, {3, 3});
    // With no movement the overlap exists from the start, so here the first step already reports
    // it.
    ContactLog& log = listen(body("Walker", {0, 0}));
    stepPhysics();
    EXPECT_EQ(log.heard, std::vector<std::string>{"trigger enter Door"});
}

TEST_F(ContactTest, BothSidesHearEnterStayAndExitWithTheOtherObjectAndItsTag) {
    SceneObject* walker = body("Walker", {0, 0});
    walker->setTag("Player");
    SceneObject* door = zone("Door", {0, 0}, {2, 2});
    door->setTag("Gate");
    ContactLog& walkerLog = listen(walker);
    ContactLog& doorLog = listen(door);
    // The first step gives the enter and the second one stay. After the jump, two more steps add
    // an exit and nothing else.
    stepPhysics(2);
    walker->transform().setPosition({10, 0});
    stepPhysics(2);
    const std::vector<std::string> expectedWalker{"trigger enter Door", "trigger stay Door", "trigger exit Door"};
    const std::vector<std::string> expectedDoor{"trigger enter Walker", "trigger stay Walker", "trigger exit Walker"};
    EXPECT_EQ(walkerLog.heard, expectedWalker);
    EXPECT_EQ(doorLog.heard, expectedDoor);
    EXPECT_EQ(walkerLog.contacts.front().otherTag, "Gate");
    EXPECT_EQ(doorLog.contacts.front().otherTag, "Player");
    // A contact's collider is the listener's own; the other side is in otherCollider.
    EXPECT_EQ(doorLog.contacts.front().collider, door->getComponent<Collider2D>());
}

// One pairing of body types. zoneBody counts only if zoneHasBody is true; otherwise the zone is a
// bare collider and acts as static.
struct BodyPairCase {
    const char* name;
    RigidbodyType2D mover;
    bool zoneHasBody;
    RigidbodyType2D zoneBody;
    bool contact;
};

class TriggerContactByBodyType : public ::testing::TestWithParam<BodyPairCase>, public PhysicsScene {};

// Mover and door overlap from the start, so the body types alone decide whether a contact is
// heard.
TEST_P(TriggerContactByBodyType, NeedsADynamicBodyOnOneSide) {
    const BodyPairCase& c = GetParam();
    SceneObject* door = c.zoneHasBody ? body("Door", {0, 0}, c.zoneBody, {3, 3}) : zone("Door", {0, 0}, {3, 3});
    // Set in both branches, so that the case built with a body is a trigger as well.
    door->getComponent<BoxCollider2D>()->setTrigger(true);
    ContactLog& log = listen(body("Mover", {0, 0}, c.mover));
    stepPhysics(3);
    EXPECT_EQ(!log.heard.empty(), c.contact);
}

// The names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerContactByBodyType,
    ::testing::Values(
        BodyPairCase{"DynamicInStaticZone", RigidbodyType2D::Dynamic, false, RigidbodyType2D::Static, true},
        BodyPairCase{"KinematicInStaticZone", RigidbodyType2D::Kinematic, false, RigidbodyType2D::Static, false},
        BodyPairCase{"KinematicInStaticBodyZone", RigidbodyType2D::Kinematic, true, RigidbodyType2D::Static, false},
        BodyPairCase{"KinematicInKinematicZone", RigidbodyType2D::Kinematic, true, RigidbodyType2D::Kinematic, false},
        BodyPairCase{"DynamicInKinematicZone", RigidbodyType2D::Dynamic, true, RigidbodyType2D::Kinematic, true},
        BodyPairCase{"KinematicInDynamicZone", RigidbodyType2D::Kinematic, true, RigidbodyType2D::Dynamic, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactTest, APushAgainstAnImmovableBlockIsSampledWhileSolving) {
    SceneObject* walker = body("Walker", {0, 0});
    SceneObject* block = body("Block", {1.2f, 0}, RigidbodyType2D::Kinematic);
    ContactLog& blockLog = listen(block);
    ContactLog& walkerLog = listen(walker);
    // The gap of 0.2 closes at 0.06 per step, so the walker touches the block within the first few
    // steps and then pushes against it for the rest.
    for (int i = 0; i < 20; ++i) {
        rigidbodyOf(walker).setVelocity({3, 0});
        stepPhysics();
    }
    ASSERT_FALSE(blockLog.contacts.empty());
    EXPECT_EQ(blockLog.heard.back(), "collision stay Walker");
    // The velocity is the other side's minus the listener's own: 3 - 0 for the block, 0 - 3 for
    // the walker. It is taken before the solver cancels the push, since afterwards both would read
    // about 0.
    EXPECT_FLOAT_EQ(blockLog.contacts.back().relativeVelocity.x, 3);
    EXPECT_FLOAT_EQ(blockLog.contacts.back().relativeVelocity.y, 0);
    EXPECT_FLOAT_EQ(walkerLog.contacts.back().relativeVelocity.x, -3);
    // Read after the step the push has been cancelled out.
    EXPECT_NEAR(rigidbodyOf(walker).velocity().x, 0, 1e-3);
}

TEST_F(ContactTest, ContactsEndInTheNextStepWhenTheOtherSideIsDisabledOrDestroyed) {
    SceneObject* walker = body("Walker", {0, 0});
    SceneObject* door = zone("Door", {0, 0}, {2, 2});
    door->setTag("Gate");
    SceneObject* gate = zone("Gate", {0, 0}, {2, 2});
    ContactLog& log = listen(walker);
    stepPhysics();
    // Drops the two enters so that only the exits are compared.
    log.clear();
    door->setActive(false);
    Object::destroyImmediate(gate);
    stepPhysics();
    ASSERT_EQ(log.contacts.size(), 2u);
    EXPECT_EQ(log.heard[0], "trigger exit Door");
    // A disabled object can still be named. For a destroyed one the contact has a null collider
    // and the tag "Untagged", so handlers must expect an exit without a collider.
    EXPECT_EQ(log.heard[1], "trigger exit (gone)");
    EXPECT_EQ(log.contacts[1].otherCollider, nullptr);
    EXPECT_EQ(log.contacts[1].otherTag, "Untagged");
    EXPECT_EQ(world().contactCount(), 0u);
}

// Destroys whatever it touches, at once.
struct Crusher : Component, ContactHandler2D {
    // Destroys the other object while the step's contacts are still being handed out, so the
    // reporting cannot rely on that object staying alive.
    void onTriggerEnter2D(const Contact2D& contact) override { Object::destroyImmediate(contact.otherObject); }
};

TEST_F(ContactTest, AHandlerMayDestroyTheOtherSideWhileContactsAreReported) {
    SceneObject* walker = body("Walker", {0, 0});
    ContactLog& walkerLog = listen(walker);
    // The log expects the names of both zones, so it has to hear each enter before this component
    // destroys the zone.
    walker->addComponent<Crusher>();
    ContactLog& doorLog = listen(zone("Door", {0, 0}, {2, 2}));
    zone("Gate", {0, 0}, {2, 2});
    stepPhysics(2);
    // Both enters of the step, then the exits the destroys caused, in the
    // same report; the door never heard its enter.
    EXPECT_EQ(walkerLog.heard, (std::vector<std::string>{"trigger enter Door", "trigger enter Gate",
                                                         "trigger exit (gone)", "trigger exit (gone)"}));
    (void)doorLog;
    EXPECT_EQ(world().contactCount(), 0u);
}

TEST_F(ContactTest, ChildCollidersBelongToTheirParentsBody) {
    // At 3 units wide the walker reaches from -1.5 to 1.5 and covers both parts at -1 and 1.
    SceneObject* walker = body("Walker", {0, 0}, RigidbodyType2D::Dynamic, {3, 1});
    // A body with two child boxes under the walker's ends.
    SceneObject* wall = SceneObject::create("Wall");
    wall->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Static);
    for (float x : {-1.0f, 1.0f}) {
        SceneObject* part = SceneObject::create("Part", wall);
        part->transform().setLocalPosition({x, 0, 0});
        part->addComponent<BoxCollider2D>()->setTrigger(true);
    }
    ContactLog& log = listen(walker);
    stepPhysics();
    // Contacts are kept per pair of colliders, not per pair of bodies, so two children of one body
    // give two enters. The body count of 2 shows that the parts got no bodies of their own.
    EXPECT_EQ(log.heard, (std::vector<std::string>{"trigger enter Part", "trigger enter Part"}));
    EXPECT_EQ(world().contactCount(), 2u);
    EXPECT_EQ(world().bodyCount(), 2u);
}

TEST_F(ContactTest, TheEnginesFixedStepsStepPhysicsAndReportContacts) {
    SceneObject* walker = body("Walker", {0, 0});
    ContactLog& log = listen(walker);
    // The door's left edge is at 2.0 and the walker's right edge starts at 0.5, so they meet after
    // 1.5 units, or 0.75 s. The zone does not block, so the walker still covers its full 2 units.
    zone("Door", {2.5f, 0});
    rigidbodyOf(walker).setVelocity({2, 0});
    test.stepSeconds(1);
    // Fifty fixed steps of 0.02 s at 2 units per second.
    EXPECT_NEAR(walker->transform().position().x, 2, 1e-4);
    ASSERT_FALSE(log.heard.empty());
    EXPECT_EQ(log.heard.front(), "trigger enter Door");
}

}  // namespace
