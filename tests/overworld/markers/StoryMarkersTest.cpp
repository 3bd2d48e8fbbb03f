/*
 * Checks the event, quest and chest markers on a bare engine without a map: how names resolve to
 * entries, what saving and loading do to the flags, and how activators show or hide an object when
 * a marker is set. The three managers sit on one object and share the same kind of named list,
 * whose first entry is a placeholder. Marking changes memory alone; the stored preferences change
 * on a save, and a load replaces the flags in memory with them.
 */
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "overworld/markers/ChestManager.h"
#include "overworld/markers/EventManager.h"
#include "overworld/markers/MarkerObjectActivator.h"
#include "overworld/markers/QuestManager.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

// Gives every test three managers with short lists of their own. Entry 0 is the placeholder that
// unknown names fall back to, so real markers start at 1.
struct StoryMarkers : ::testing::Test {
    StoryMarkers() {
        SceneObject* holder = SceneObject::create("Game Manager");
        events = holder->addComponent<EventManager>();
        quests = holder->addComponent<QuestManager>();
        chests = holder->addComponent<ChestManager>();
        events->markers().setNames({"(none)", "metElder", "bridgeShown"});
        // "elderGift" stands at both 1 and 3 on purpose, for the test of repeated names.
        quests->markers().setNames({"(none)", "elderGift", "blocks", "elderGift"});
        chests->markers().setNames({"(none)", "villageChest", "fieldChest"});
        test.step();
    }
    // Members are built before the constructor's body runs, so the engine is already there when
    // the body creates the manager object.
    TestEngine test;
    // The three components belong to the holder object; the fixture points at them and does not
    // delete them.
    EventManager* events = nullptr;
    QuestManager* quests = nullptr;
    ChestManager* chests = nullptr;
};

}  // namespace

TEST_F(StoryMarkers, ThePlaceholderNeverReadsAsSetEvenMarkedAndSaved) {
    quests->MarkQuestComplete("(none)");
    quests->SaveQuestData();
    quests->LoadQuestData();
    EXPECT_FALSE(quests->CheckIfComplete("(none)"));
    // The default of -1 tells a missing key from a stored 0, here and in the checks below. The 1
    // proves that the mark did reach the store and that reading the placeholder is what gives
    // false.
    EXPECT_EQ(Prefs::getInt("QuestMarker_(none)", -1), 1) << "the key is written like every other";
}

// Marking and asking each log the unknown name, so the count goes from 1 to 2. The fallback to
// entry 0 is what keeps a misspelt name from touching a real marker.
TEST_F(StoryMarkers, AnUnknownNameIsLoggedAndResolvesToThePlaceholder) {
    struct Case {
        const char* expectedLine;
        std::function<void()> mark;
        std::function<bool()> query;
    };
    const std::vector<Case> cases = {
        {"Event ghost does not exist", [&] { events->MarkEventComplete("ghost"); },
         [&] { return events->CheckIfComplete("ghost"); }},
        {"Quest ghost does not exist", [&] { quests->MarkQuestComplete("ghost"); },
         [&] { return quests->CheckIfComplete("ghost"); }},
        {"Chest ghost does not exist", [&] { chests->MarkChestOpened("ghost"); },
         [&] { return chests->CheckIfOpened("ghost"); }},
    };
    for (const Case& c : cases) {
        // Each case counts from an empty log, so that lines of an earlier case cannot add to the
        // totals.
        test.clearLogs();
        c.mark();
        EXPECT_EQ(test.countLogged(c.expectedLine), 1u);
        EXPECT_FALSE(c.query()) << c.expectedLine;
        EXPECT_EQ(test.countLogged(c.expectedLine), 2u) << "the query logs once more";
    }
    EXPECT_FALSE(quests->CheckIfComplete("elderGift")) << "no real marker changed";
    EXPECT_FALSE(events->CheckIfComplete("metElder"));
    EXPECT_FALSE(chests->CheckIfOpened("villageChest"));
    // 0 is the placeholder's index, the answer for a name that is not in the list; "blocks" itself
    // stands at 2.
    EXPECT_EQ(quests->GetQuestNumber("Blocks"), 0) << "names compare exactly";
}

// Entries 1 and 3 share the name and therefore the key QuestMarker_elderGift. The mark sets entry
// 1 and leaves 3 clear. A save that wrote both in order would store 1 and then 0, and the quest
// would be lost on the next load.
TEST_F(StoryMarkers, ARepeatedNameMeansItsFirstEntryAndSurvivesTheSave) {
    EXPECT_EQ(quests->GetQuestNumber("elderGift"), 1);
    quests->MarkQuestComplete("elderGift");
    quests->SaveQuestData();
    EXPECT_EQ(Prefs::getInt("QuestMarker_elderGift", -1), 1) << "the repeat's clear flag does not overwrite it";
    quests->LoadQuestData();
    EXPECT_TRUE(quests->CheckIfComplete("elderGift"));
}

TEST_F(StoryMarkers, SaveThenLoadGivesBackExactlyTheFlagsAndANewNameLoadsUnset) {
    events->MarkEventComplete("bridgeShown");
    chests->MarkChestOpened("fieldChest");
    quests->MarkQuestComplete("blocks");
    events->SaveEventData();
    chests->SaveChestData();
    quests->SaveQuestData();
    // A marker that was never set is written as 0, not left out of the store.
    EXPECT_EQ(Prefs::getInt("EventMarker_metElder", -1), 0);
    EXPECT_EQ(Prefs::getInt("EventMarker_bridgeShown", -1), 1);
    EXPECT_EQ(Prefs::getInt("ChestMarker_fieldChest", -1), 1);

    // Stands for a list that has grown since the save: "addedLater" has no key in the store and
    // has to load as unset without disturbing its neighbours.
    events->markers().setNames({"(none)", "metElder", "bridgeShown", "addedLater"});
    chests->MarkChestOpened("villageChest");  // in memory only: the load forgets it
    events->LoadEventData();
    chests->LoadChestData();
    quests->LoadQuestData();
    // The extra parentheses are needed because the preprocessor splits macro arguments at commas
    // inside braces.
    EXPECT_EQ((std::vector<bool>{events->CheckIfComplete("metElder"), events->CheckIfComplete("bridgeShown"),
                                 events->CheckIfComplete("addedLater")}),
              (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(chests->CheckIfOpened("fieldChest"));
    EXPECT_FALSE(chests->CheckIfOpened("villageChest"));
    EXPECT_TRUE(quests->CheckIfComplete("blocks"));
}

TEST_F(StoryMarkers, MarkingWritesNothingToTheStoreUntilSaved) {
    events->MarkEventComplete("metElder");
    EXPECT_FALSE(Prefs::hasKey("EventMarker_metElder"));
}

TEST_F(StoryMarkers, TheChestsSecondMarkClosesItAgain) {
    chests->MarkChestOpened("villageChest");
    // The chest manager's clearing call carries a quest's name but acts on the chest markers.
    chests->MarkQuestIncomplete("villageChest");
    EXPECT_FALSE(chests->CheckIfOpened("villageChest"));
}

namespace {

// Adds a target object and a way to make activators of any of the three kinds. A test sets the
// marker's name after activatorFor returns, which works because an activator does nothing until
// its first frame.
struct Activators : StoryMarkers {
    template <class A>
    A* activatorFor(SceneObject* target, bool activeIfComplete) {
        auto* activator = SceneObject::create("activator")->addComponent<A>();
        activator->objectToActivate = target;
        activator->activeIfComplete = activeIfComplete;
        return activator;
    }
    // Created after the base fixture has been built, so the engine exists by then.
    SceneObject* bridge = SceneObject::create("bridge");
};

}  // namespace

TEST_F(Activators, AnActivatorActsOnItsFirstFrameForAMarkerSetEarlier) {
    // Marked before the activator exists, so no mark can reach it later; it has to find the flag
    // by itself on its first frame.
    chests->MarkChestOpened("villageChest");
    bridge->setActive(false);
    activatorFor<ChestObjectActivator>(bridge, true)->chestToCheck = "villageChest";
    EXPECT_FALSE(bridge->activeSelf()) << "not when created";
    test.step();
    EXPECT_TRUE(bridge->activeSelf());
}

// With activeIfComplete false, completion turns the target off. Clearing the marker does not turn
// it back on, even after another frame.
TEST_F(Activators, HidingOnCompletionIsNotUndoneWhenTheMarkerIsCleared) {
    activatorFor<EventObjectActivator>(bridge, false)->eventToCheck = "metElder";
    test.step();
    EXPECT_TRUE(bridge->activeSelf());
    events->MarkEventComplete("metElder");
    // No step comes between the mark and this check: without a delay, marking acts on the target
    // at once.
    EXPECT_FALSE(bridge->activeSelf());
    events->MarkEventIncomplete("metElder");
    test.step();
    EXPECT_FALSE(bridge->activeSelf());
}

TEST_F(Activators, ADelayedActivatorActsWaitTimeAfterEachMark) {
    bridge->setActive(false);
    auto* activator = activatorFor<QuestObjectActivator>(bridge, true);
    activator->questToCheck = "blocks";
    activator->waitBeforeActivate = true;
    activator->waitTime = 0.5f;
    // Lets the activator's first-frame check pass while the marker is still clear, so what follows
    // comes from the marks.
    test.step();
    quests->MarkQuestComplete("blocks");
    test.stepSeconds(0.25);
    quests->MarkQuestComplete("blocks");  // a second wait, ending 0.25 s after the first
    test.stepSeconds(0.2);
    EXPECT_FALSE(bridge->activeSelf());
    test.stepSeconds(0.1);
    EXPECT_TRUE(bridge->activeSelf());
    bridge->setActive(false);
    test.stepSeconds(0.25);
    EXPECT_TRUE(bridge->activeSelf()) << "the second wait sets the same state";
}

TEST_F(Activators, OnlyActivatorsOfTheMarkedKindAreAsked) {
    bridge->setActive(false);
    activatorFor<EventObjectActivator>(bridge, true)->eventToCheck = "metElder";
    test.step();
    // The event flag is now set but its activator has not been asked. If marking a quest asked
    // event activators too, the bridge would appear at the next check.
    events->markers().set("metElder", true);  // set without the manager's re-check
    quests->MarkQuestComplete("blocks");
    EXPECT_FALSE(bridge->activeSelf());
    events->MarkEventComplete("metElder");
    EXPECT_TRUE(bridge->activeSelf());
}
