/*
 * Checks scene changes, the static history behind the back button, and the loading overlay that
 * covers a change. The fixture writes tiny scenes holding just a controller; tests call
 * ChangeScene or OnClickBack on the active one and then step frames until the change has landed
 * and the overlay is gone. Tests that depend on the history clear or assign it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sceneflow/SceneControllerBase.h"
#include "core/sceneflow/SceneLoading.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneQueries.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

constexpr const char* kControlledScene = R"({"objects": [
    {"name": "SceneController", "components": [{"type": "SceneControllerBase"}]}]})";

// Scenes A, B and C with a controller each, and the hub "Main" unless left out.
struct SceneHistory : ::testing::Test {
    explicit SceneHistory(bool withHub = true) {
        test.copyGameAssets({"SceneLoadingCanvas.template.json"});
        for (const char* name : {"A", "B", "C"}) test.writeAsset(std::string("scenes/") + name + ".scene.json", kControlledScene);
        if (withHub) test.writeAsset("scenes/Main.scene.json", kControlledScene);
        SceneControllerBase::history->clear();
        open("A");
    }
    void open(const char* name) {
        // Loads through the scene manager rather than a controller, so opening A adds no history
        // entry; the first change to B is what records A.
        test.engine().scenes().loadScene(name);
        test.step();
    }
    // Looked up anew for each use, because a scene change brings a new controller and a kept
    // reference would go stale. The scene must have an active one, since the result is
    // dereferenced.
    SceneControllerBase& controller() { return *findFirstActive<SceneControllerBase>(); }
    std::string active() { return test.engine().scenes().activeSceneName(); }
    const std::vector<std::string>& history() { return *SceneControllerBase::history; }
    bool overlayShown() { return SceneLoading::instance->get() && SceneLoading::instance->get()->isShown(); }
    // The change, then its frame and the overlay's time to hide.
    void settle() { test.stepSeconds(0.3); }

    TestEngine test;
};

struct SceneHistoryWithoutHub : SceneHistory {
    SceneHistoryWithoutHub() : SceneHistory(false) {}
};

using History = std::vector<std::string>;

}  // namespace

TEST_F(SceneHistory, ChangesAndBacksFollowTheHistoryTable) {
    struct Step {
        enum Kind { Change, ChangeWithoutHistory, Back } kind;
        std::string scene;  // for changes
        std::string landsIn;
        History history;
        bool backResult = true;
    };
    // A change with history pushes the scene being left, and Back pops the last entry and goes
    // there. The change without history shows the difference: from B to C the history stays {A},
    // so the next Back lands in A, not B. On an empty history Back returns false and still goes to
    // Main. SceneMyPage and SceneTitle have no scene file here; both names land in Main and empty
    // the history.
    const std::vector<Step> steps{
        {Step::Change, "B", "B", {"A"}},
        {Step::Change, "C", "C", {"A", "B"}},
        {Step::Back, "", "B", {"A"}},
        {Step::ChangeWithoutHistory, "C", "C", {"A"}},
        {Step::Back, "", "A", {}},
        {Step::Back, "", "Main", {}, false},  // the emptied history's marker lands on the hub
        {Step::Change, "B", "B", {"Main"}},
        {Step::Change, "SceneMyPage", "Main", {}},
        {Step::Change, "C", "C", {"Main"}},
        {Step::Change, "SceneTitle", "Main", {}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE("step " + std::to_string(i) + " in " + active());
        bool backResult = true;
        switch (step.kind) {
            case Step::Change: controller().ChangeScene(step.scene, true); break;
            case Step::ChangeWithoutHistory: controller().ChangeScene(step.scene, false); break;
            case Step::Back: backResult = controller().OnClickBack(); break;
        }
        // OnClickBack answers at once, while the scene itself changes in the frames that settle()
        // runs.
        EXPECT_EQ(backResult, step.backResult);
        settle();
        EXPECT_EQ(active(), step.landsIn);
        EXPECT_EQ(history(), step.history);
        EXPECT_FALSE(overlayShown());
    }
}

TEST_F(SceneHistory, ChangeCoversTheScreenUntilTheNextControllerFinishesTheLoad) {
    controller().ChangeScene("B", true);
    ASSERT_TRUE(overlayShown());
    EXPECT_EQ(SceneLoading::instance->get()->loadingText->text(), "0%");
    test.step();
    EXPECT_EQ(active(), "B");
    // One frame after B became active the percentage reads 100, yet the overlay stays up a little
    // longer and is gone within 0.25 s.
    test.step();
    EXPECT_EQ(SceneLoading::instance->get()->percent, 100);
    EXPECT_TRUE(overlayShown());
    test.stepSeconds(0.25);
    EXPECT_FALSE(overlayShown());
}

TEST_F(SceneHistory, AnUnknownSceneIsLoggedAndNothingChanges) {
    controller().ChangeScene("B", true);
    settle();
    test.clearLogs();
    controller().ChangeScene("Nowhere", true);
    EXPECT_FALSE(overlayShown());
    settle();
    EXPECT_EQ(active(), "B");
    // The refused change pushed nothing; a push would have made it {A, B}.
    EXPECT_EQ(history(), History{"A"});
    EXPECT_TRUE(test.logged("ChangeScene: there is no scene Nowhere; staying in B"));
}

TEST_F(SceneHistoryWithoutHub, BackOnAnEmptyHistoryWithoutTheHubStaysAndLeavesNoOverlay) {
    // An empty history falls back to Main, which this fixture leaves out, so the change is refused
    // like one to any unknown scene.
    EXPECT_FALSE(controller().OnClickBack());
    settle();
    EXPECT_EQ(active(), "A");
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(test.logged("ChangeScene: there is no scene Main; staying in A"));
}

TEST(SceneHistoryMarkers, BackToHistoryPopsUpToTheSceneOrLeavesTheMyPageMarker) {
    TestEngine test;
    struct Case {
        History before;
        std::string scene;
        History after;
    };
    // A scene found in the history is removed together with what follows it: back to A in {Main,
    // A, B} leaves {Main}. A name that is not there, like X, leaves the single marker SceneMyPage,
    // while SceneTitle empties the history.
    const std::vector<Case> cases{
        {{"Main", "A", "B"}, "A", {"Main"}},
        {{"Main", "A", "B"}, "B", {"Main", "A"}},
        {{"Main", "A"}, "X", {"SceneMyPage"}},
        {{"Main", "A"}, "SceneTitle", {}},
        {{}, "SceneMyPage", {}},
    };
    for (const Case& c : cases) {
        *SceneControllerBase::history = c.before;
        SceneControllerBase::BackToHistory(c.scene);
        EXPECT_EQ(*SceneControllerBase::history, c.after) << "back to " << c.scene;
    }
}

TEST(SceneLoadingOverlay, PercentCreepsToNinetyNineAndOnlyTheFinishShowsAHundred) {
    TestEngine test{tunefall::test::withGameAssets()};
    SceneLoading* overlay = SceneLoading::Instance();
    EXPECT_FALSE(overlay->isShown());  // made hidden
    overlay->StartLoading();
    EXPECT_TRUE(overlay->isShown());
    int previous = 0;
    // Without EndLoading the percentage may stand still but not fall, and by the end of these 600
    // frames it has reached 99.
    for (int frame = 0; frame < 600; ++frame) {
        test.step();
        ASSERT_GE(overlay->percent, previous);
        ASSERT_LE(overlay->percent, 99);
        previous = overlay->percent;
    }
    EXPECT_EQ(overlay->loadingText->text(), "99%");
    overlay->EndLoading();
    EXPECT_EQ(overlay->loadingText->text(), "100%");
    test.stepSeconds(0.25);
    EXPECT_FALSE(overlay->isShown());
    EXPECT_EQ(SceneLoading::Instance(), overlay);  // one overlay for the run
}
