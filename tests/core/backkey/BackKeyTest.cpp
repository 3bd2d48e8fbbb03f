/*
 * Drives the back key through simulated Escape presses and checks which stacked action runs, while
 * a touch guard started by that action blocks further presses. The actions append numbers to a
 * shared vector, so its contents show both which ran and in what order. Pushing and setting the
 * base return the entry's place counted from 1, which later serves to remove it. The guard tests
 * call the guard directly, with and without a key, and read its state and its log lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/backkey/BackKeyManager.h"
#include "core/backkey/TouchGuardManager.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

struct BackKeys : ::testing::Test {
    // One press of the back key: down in one frame, up in the next.
    void pressBack() {
        // Two frames are needed because the actions run on release: the key has to be seen down in
        // one step before its going up can be seen in the next.
        test.engine().input().pressKey(KeyCode::Escape);
        test.step();
        test.engine().input().releaseKey(KeyCode::Escape);
        test.step();
    }
    BackKeyManager& backKeys() { return *BackKeyManager::Instance(); }
    TouchGuardManager& guard() { return *TouchGuardManager::Instance(); }

    TestEngine test;
    std::vector<int> ran;
};

}  // namespace

TEST_F(BackKeys, ReleaseRunsTheNewestActionAndTheGuardSwallowsAPressWithinItsTime) {
    EXPECT_EQ(backKeys().PushBackKey([this] { ran.push_back(1); }, true), 1u);
    EXPECT_EQ(backKeys().PushBackKey([this] { ran.push_back(2); }, true), 2u);
    pressBack();
    EXPECT_EQ(ran, std::vector<int>{2});
    EXPECT_TRUE(guard().IsGuarded());
    EXPECT_TRUE(test.logged("TOUCH GUARDING..."));

    pressBack();  // still inside the guard's 0.2 s
    EXPECT_EQ(ran, std::vector<int>{2});

    // The swallowed press already used two frames, so a further 0.2 s takes the guard past its
    // time.
    test.stepSeconds(0.2);
    EXPECT_FALSE(guard().IsGuarded());
    EXPECT_TRUE(test.logged("# AUTO TOUCH GUARD CLEAR!!"));
    EXPECT_TRUE(test.logged("- TOUCH GUARD IS CLEARED"));
    pressBack();
    EXPECT_EQ(ran, (std::vector<int>{2, 1}));
    EXPECT_FALSE(backKeys().HasBackKey());
}

TEST_F(BackKeys, AnEntryKeptWhenInvokedRunsOnEveryRelease) {
    backKeys().SetBaseBackKey([this] { ran.push_back(1); }, false);
    for (int press = 0; press < 3; ++press) {
        pressBack();
        // The wait outlasts the 0.2 s guard that the previous action started; without it the next
        // press would be swallowed.
        test.stepSeconds(0.25);
    }
    EXPECT_EQ(ran, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(backKeys().Depth(), 1u);
}

TEST_F(BackKeys, NothingRunsOnKeyDownOrWithASwitchOff) {
    backKeys().PushBackKey([this] { ran.push_back(1); }, false);
    test.engine().input().pressKey(KeyCode::Escape);
    test.step();
    EXPECT_TRUE(ran.empty());
    test.engine().input().releaseKey(KeyCode::Escape);
    // Switched off after the release but before the step, so the frame that would have run the
    // action finds the switch off.
    backKeys().SetBackKeyEnabledByFunction(false);
    test.step();
    EXPECT_TRUE(ran.empty());
}

TEST_F(BackKeys, RemovingAnEntryKeepsTheOthersInOrder) {
    for (int id = 1; id <= 4; ++id) backKeys().PushBackKey([this, id] { ran.push_back(id); }, true);
    // Returns 0 once the entry is removed and gives the id back when it isn't found. With 2 gone
    // from 1, 2, 3, 4, the presses run 4, 3, 1.
    EXPECT_EQ(backKeys().RemoveIfContains(2), 0u);
    EXPECT_EQ(backKeys().RemoveIfContains(2), 2u);  // no longer there
    EXPECT_EQ(backKeys().RemoveIfContains(0), 0u);
    for (int press = 0; press < 3; ++press) {
        pressBack();
        test.stepSeconds(0.25);
    }
    EXPECT_EQ(ran, (std::vector<int>{4, 3, 1}));
    backKeys().PopBackKey();  // on an empty stack: nothing
    EXPECT_EQ(backKeys().SetBaseBackKey(nullptr, true), 1u);
}

TEST_F(BackKeys, KeyedGuardsStayUntilTheirLastKeyIsCleared) {
    auto* events = SceneObject::create("EventSystem")->addComponent<EventSystem>();
    guard().InitEventSystem();
    guard().Guard("Load");
    EXPECT_TRUE(test.logged("TOUCH GUARDING WITH KEY. key = load"));
    EXPECT_FALSE(events->enabled());
    // Clearing a key that isn't held leaves the guard and the disabled event system as they are.
    guard().Clear("x");
    EXPECT_TRUE(guard().IsGuarded());
    test.stepSeconds(1);  // keyed guards never time out
    EXPECT_TRUE(guard().IsGuarded());
    guard().Clear("Load");
    EXPECT_FALSE(guard().IsGuarded());
    EXPECT_TRUE(events->enabled());
    EXPECT_TRUE(test.logged("- TOUCH GUARD IS CLEARED with Key: Load"));
}

TEST_F(BackKeys, AKeylessGuardClearsInTheFirstFramePastItsTimeEvenWhileTheGameIsPaused) {
    guard().Guard("");
    Time::setTimeScale(0);
    // Brackets the 0.2 s limit in frames: still guarded after 11, clear after 13. Time scale 0
    // doesn't stop the count.
    test.step(11);
    EXPECT_TRUE(guard().IsGuarded());
    test.step(2);
    EXPECT_FALSE(guard().IsGuarded());
    Time::setTimeScale(1);
}

TEST_F(BackKeys, APausedGuardIgnoresGuardsAndAMissingEventSystemIsReported) {
    guard().Pause();
    // Drops the earlier lines so that the empty log below speaks for the ignored guard alone.
    test.clearLogs();
    guard().Guard("Load");
    EXPECT_FALSE(guard().IsGuarded());
    EXPECT_TRUE(test.logs().entries().empty());
    guard().Resume();
    guard().Guard("");
    EXPECT_TRUE(test.logged("_currentEventSystemがnullです!"));
    EXPECT_TRUE(guard().IsGuarded());
}
