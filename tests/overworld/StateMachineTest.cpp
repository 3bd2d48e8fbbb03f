/*
 * Checks CustomFSMManager, which finds a state's handlers by name on its owner's type or a base of
 * it. DoorOwner and DoorBase write their calls into a list, so the tests can compare which
 * handlers ran, in what order and with what values. Initialize has to come before changes and
 * ticks; a change runs the old state's exit and then the new state's enter, and ticks add to the
 * state's time. The last test runs the sample controller's machine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "overworld/fsm/CustomFSMManager.h"
#include "overworld/fsm/FSMMSampleController.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

// The numbers matter: the tests compare them with fsm->state and find them in the recorded calls.
enum class Door { Closed = 0, Open = 1, Locked = 2 };

}  // namespace

// A specialisation has to stand in a namespace enclosing the template, so the unnamed namespace is
// closed around it. These names form the second half of handler names such as
// "StateMachineEnter_Open".
template <>
struct engine::EnumNames<Door> {
    static constexpr std::array<std::pair<std::string_view, Door>, 3> values{
        {{"Closed", Door::Closed}, {"Open", Door::Open}, {"Locked", Door::Locked}}};
};

namespace {

// Handlers of the base type are found from the derived one.
struct DoorBase : Component {
    std::vector<std::string> calls;
    void enterOpen(Door previous, const FsmArguments& arguments) {
        calls.push_back("enter Open from " + std::to_string(int(previous)) + " with " +
                        std::to_string(arguments.size()) + " arguments");
    }
};

struct DoorOwner : DoorBase {
    // Returned by whileOpen; true keeps the state's time from advancing in that tick.
    bool holdTime = false;
    void exitClosed(Door next, const FsmArguments&) { calls.push_back("exit Closed to " + std::to_string(int(next))); }
    bool whileOpen(float elapsed) {
        // std::to_string writes six decimals, so 0.25 is recorded as "0.250000".
        calls.push_back("update Open " + std::to_string(elapsed));
        return holdTime;
    }
    // Declared with the wrong signature: found, refused, replaced by a no-op.
    void enterLocked(float) { calls.push_back("never"); }
};

// The initialiser runs once, before the tests, so the handlers are registered when Initialize
// looks for them. Declaring DoorBase as the parent of DoorOwner is what lets the search reach
// enterOpen.
const bool declared = [] {
    HandlerRegistry::declareType<DoorBase, void>();
    HandlerRegistry::declareType<DoorOwner, DoorBase>();
    HandlerRegistry::add("StateMachineEnter_Open", &DoorBase::enterOpen);
    HandlerRegistry::add("StateMachineExit_Closed", &DoorOwner::exitClosed);
    HandlerRegistry::add("StateMachineUpdate_Open", &DoorOwner::whileOpen);
    HandlerRegistry::add("StateMachineEnter_Locked", &DoorOwner::enterLocked);
    return true;
}();

struct StateMachineTest : ::testing::Test {
    TestEngine test;
    DoorOwner* owner = nullptr;
    CustomFSMManager* fsm = nullptr;

    // Initialize is given only the owner's type, so the owner and the machine sit on the same
    // object.
    StateMachineTest() {
        SceneObject* object = SceneObject::create("Door");
        owner = object->addComponent<DoorOwner>();
        fsm = object->addComponent<CustomFSMManager>();
    }
};

TEST_F(StateMachineTest, InitializeRecordsTheFirstStateWithoutEnteringIt) {
    fsm->Initialize<Door, DoorOwner>(false);
    EXPECT_EQ(fsm->currentState, "Closed");
    EXPECT_EQ(fsm->state, 0);
    EXPECT_EQ(fsm->fsmName, "DoorOwnerFSM");
    EXPECT_TRUE(owner->calls.empty());
}

TEST_F(StateMachineTest, AChangeCallsTheOldStatesExitThenTheNewStatesEnterFoundOnTheBaseType) {
    fsm->Initialize<Door, DoorOwner>(false);
    // The exit handler receives the number of the state to come (1) and the enter handler that of
    // the state left (0), along with the one argument passed here.
    fsm->StateMachineChange(Door::Open, FsmArguments{{"key", 1}});
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"exit Closed to 1", "enter Open from 0 with 1 arguments"}));
    EXPECT_EQ(fsm->state, 1);
    EXPECT_EQ(fsm->currentState, "Open");
}

TEST_F(StateMachineTest, AHandlerOfTheWrongSignatureIsANoOpWithTheErrorLine) {
    fsm->Initialize<Door, DoorOwner>(false);
    // Logged before any change is made, so handlers are looked up and checked in Initialize.
    EXPECT_TRUE(
        test.loggedContaining("CustomFSMManager::CreateDelegate method not compatible StateMachineEnter_Locked"));
    fsm->StateMachineChange(Door::Locked);
    // Only the exit of "Closed" is recorded; the refused handler does not run, yet the change to
    // state 2 still completes.
    EXPECT_EQ(owner->calls, std::vector<std::string>{"exit Closed to 2"});
    EXPECT_EQ(fsm->state, 2);
}

TEST_F(StateMachineTest, TicksCountTheStateTimeUnlessItsUpdateHoldsIt) {
    fsm->Initialize<Door, DoorOwner>(false);
    fsm->StateMachineUpdate(0.5f);
    EXPECT_FLOAT_EQ(fsm->currentStateTime, 0.5f);  // no update handler for Closed: time runs
    fsm->StateMachineChange(Door::Open);
    // A change starts the new state's time from zero, dropping the 0.5 s gathered in "Closed".
    EXPECT_FLOAT_EQ(fsm->currentStateTime, 0);
    fsm->StateMachineUpdate(0.25f);
    EXPECT_FLOAT_EQ(fsm->currentStateTime, 0.25f);
    owner->holdTime = true;
    fsm->StateMachineUpdate(0.25f);
    EXPECT_FLOAT_EQ(fsm->currentStateTime, 0.25f);
    // The update handler still runs in the tick it holds; only the time stands still at 0.25.
    EXPECT_EQ(owner->calls.back(), "update Open 0.250000");
}

TEST_F(StateMachineTest, WithAutoUpdateFramesTickItAndManualTicksDoNothingUntilStopped) {
    fsm->Initialize<Door, DoorOwner>(true);
    // Ignored because frames drive this machine; otherwise the time would jump to 5.
    fsm->StateMachineUpdate(5);
    EXPECT_FLOAT_EQ(fsm->currentStateTime, 0);
    test.step(6);
    // Six frame times added up in float carry rounding, hence the tolerance.
    EXPECT_NEAR(fsm->currentStateTime, 6 * TestEngine::kFrame, 1e-5);
    fsm->SetStopUpdate(true);
    // Six more frames after the stop leave the time at the earlier value.
    test.step(6);
    EXPECT_NEAR(fsm->currentStateTime, 6 * TestEngine::kFrame, 1e-5);
}

TEST_F(StateMachineTest, BeforeInitializeThereIsNothingToChangeOrTick) {
    // Without Initialize there are no states to move between: the change only logs, and the tick
    // below does nothing.
    fsm->StateMachineChange(Door::Open);
    fsm->StateMachineUpdate(1);
    EXPECT_EQ(fsm->state, 0);
    EXPECT_TRUE(owner->calls.empty());
    EXPECT_TRUE(test.loggedContaining("CustomFSMManager :: change before Initialize"));
}

TEST(SampleStateMachine, StartsInStartAndOnlyItsStateTimeMoves) {
    TestEngine test;
    auto* sample = SceneObject::create("Sample")->addComponent<FSMMSampleController>();
    // The sample sets up its machine during this frame; the assertion below stops the test before
    // a missing one is used.
    test.step();
    ASSERT_TRUE(sample->fsm);
    EXPECT_EQ(sample->fsm->currentState, "Start");
    sample->fsm->StateMachineChange(SampleState::Playing);
    // This manual tick counts, so the sample's machine is not driven by frames.
    sample->fsm->StateMachineUpdate(0.5f);
    EXPECT_EQ(sample->fsm->state, 1);
    EXPECT_FLOAT_EQ(sample->fsm->currentStateTime, 0.5f);
}

}  // namespace
