/*
 * Checks objects that are shown or hidden by stored flags. An action on the object holds
 * conditions, a condition reads the integer preference named "flag_" plus its flagName, and the
 * SceneObjectUpdateManager collects the actions at map entry and applies them. When the conditions
 * hold, the object takes the state in activeWhenEnoughCondition; when they fail, it keeps the
 * state it had.
 */
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "overworld/flags/Condition.h"
#include "overworld/flags/SceneObjectUpdateAction.h"
#include "overworld/flags/SceneObjectUpdateManager.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

struct FlagObjectsTest : ::testing::Test {
    TestEngine test;

    // An object with an active action testing the flag (when `flag` is given).
    SceneObject* flagged(const char* name, bool startsActive, bool showWhenHeld, const char* flag = nullptr,
                         bool negate = false) {
        SceneObject* object = SceneObject::create(name);
        object->setActive(startsActive);
        auto* action = object->addComponent<SceneObjectActiveAction>();
        action->activeWhenEnoughCondition = showWhenHeld;
        // With a null flag neither branch runs and the action has no conditions, which counts as
        // held.
        if (flag && !negate) {
            auto* condition = object->addComponent<ConditionClearFlag>();
            condition->flagName = flag;
            action->conditions.emplace_back(condition);
        } else if (flag) {
            auto* condition = object->addComponent<ConditionNotClearFlag>();
            condition->flagName = flag;
            action->conditions.emplace_back(condition);
        }
        return object;
    }

    static void mapEntry() {
        SceneObjectUpdateManager::Instance()->AutoRegisterSceneObjectUpdateStateWhenLoadedScene();
    }
};

TEST_F(FlagObjectsTest, AtMapEntryHeldConditionsSetTheObjectAndFailingOnesLeaveIt) {
    // Only "tutorial" is cleared; "other" is never stored, so conditions on it fail.
    Prefs::setInt("flag_tutorial", 1);
    SceneObject* noConditions = flagged("NoConditions", true, false);
    SceneObject* bridge = flagged("Bridge", false, true, "tutorial");
    SceneObject* barrier = flagged("Barrier", true, false, "tutorial");
    // This object and the next start in the state their action would give, so a failed condition
    // that applied the opposite would show.
    SceneObject* unmet = flagged("Unmet", true, true, "other");
    SceneObject* unmetHidden = flagged("UnmetHidden", false, false, "other");
    // The negated condition fails because "tutorial" is cleared, so the object stays active
    // although its action would hide it.
    SceneObject* notCleared = flagged("NotCleared", true, false, "tutorial", true);
    mapEntry();
    EXPECT_FALSE(noConditions->activeSelf());
    EXPECT_TRUE(bridge->activeSelf()) << "inactive objects are found and shown";
    EXPECT_FALSE(barrier->activeSelf());
    EXPECT_TRUE(unmet->activeSelf()) << "a failing condition keeps the state, never the opposite";
    EXPECT_FALSE(unmetHidden->activeSelf());
    EXPECT_TRUE(notCleared->activeSelf());
}

TEST_F(FlagObjectsTest, OnlyAStoredOneClearsAFlag) {
    struct Case {
        bool stored;
        int value;
        bool cleared;
    };
    for (const Case& c : {Case{false, 0, false}, Case{true, 1, true}, Case{true, 2, false}, Case{true, 0, false}}) {
        // The preference outlives a loop pass, so a value stored by one case would otherwise reach
        // the next.
        Prefs::deleteKey("flag_finish_tutorial");
        if (c.stored) Prefs::setInt("flag_finish_tutorial", c.value);
        // No flagName is given: both conditions use their default, which the
        // "flag_finish_tutorial" key above matches.
        ConditionClearFlag cleared;
        ConditionNotClearFlag notCleared;
        EXPECT_EQ(cleared.IsEnoughCondition(), c.cleared) << "stored " << c.value;
        EXPECT_EQ(notCleared.IsEnoughCondition(), !c.cleared);
    }
}

TEST_F(FlagObjectsTest, AnActionIsRegisteredOnceAndTheTriggersSkipActionsOfScenesThatWent) {
    SceneObject* shown = flagged("Shown", true, true);
    SceneObject* gone = flagged("Gone", true, true);
    SceneObjectUpdateManager* registry = SceneObjectUpdateManager::Instance();
    mapEntry();
    // Entering the map again finds the same two actions, and the count of 2 shows they were not
    // added twice.
    mapEntry();
    EXPECT_EQ(registry->GetActions(UpdateType::SET_ACTIVE).size(), 2u);
    // Destroyed while its action is still registered, so the trigger below meets an entry whose
    // object is gone.
    Object::destroyImmediate(gone);
    // Hidden after map entry, so that only the trigger can make it active again.
    shown->setActive(false);
    registry->TriggerUpdateAllSceneObject();
    EXPECT_TRUE(shown->activeSelf());
    registry->AutoUnregisterSceneObjectUpdateStateWhenDestroyScene();
    EXPECT_TRUE(registry->GetActions(UpdateType::SET_ACTIVE).empty());
}

}  // namespace
