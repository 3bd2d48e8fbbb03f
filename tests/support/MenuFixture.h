#pragma once
// Boots the packaged game headless for the menus: optionally on a data folder
// that outlives the engine (a restart is a new MenuFixture on the same
// folder) and with scripted advertisements. Screens are driven through their
// own buttons, found by their object path from the scene's canvas.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/SceneObject.h"
#include "support/ScriptedAds.h"
#include "support/TestEngine.h"

namespace tunefall::test {

enum class RewardedOutcome { Watched, Failed, Skipped };

class MenuFixture {
public:
    struct Options {
        std::filesystem::path dataDir;  // empty: a temporary folder
        bool scriptedAds = true;
        // Recorded game starts (the interstitial gate of the menus opens at 2).
        int playsBefore = 0;
    };

    MenuFixture();
    explicit MenuFixture(Options options);
    // Over an engine booted elsewhere (a PlayFixture's, to play songs too).
    explicit MenuFixture(TestEngine& shared, bool scriptedAds = true);

    // Loads the scene and steps until it is active and has started.
    bool open(const std::string& scene);
    // Steps until the scene is the active one; false after `seconds` of game time.
    bool waitForScene(const std::string& scene, double seconds = 5);
    bool inScene(const std::string& scene) const;

    // The object at `path` below a root of the active scene ("Canvas/SafeArea/Content/FreePlay").
    engine::SceneObject* find(std::string_view path) const;
    // Presses the button at `path`; fails the test when it is missing, hidden or not interactable.
    void press(std::string_view path);
    // The text shown by the Text at `path` (or its first child text).
    std::string textAt(std::string_view path) const;
    bool shown(std::string_view path) const;

    // Ends the rewarded advertisement that a button asked for.
    void finishRewarded(RewardedOutcome outcome);
    // Closes every interstitial on show (the scripted ones never close by
    // themselves); true when there was one. Steps nothing, so it may run
    // between the frames of TestEngine::stepUntil.
    bool closeShownInterstitials();
    // Interstitials shown so far.
    int interstitialShows() const;
    std::vector<std::string> toasts() const;

    TestEngine& test() { return *test_; }
    ScriptedAds* ads() { return ads_.get(); }

private:
    void startAds();

    std::unique_ptr<TestEngine> owned_;
    TestEngine* test_ = nullptr;
    std::unique_ptr<ScriptedAds> ads_;
};

}  // namespace tunefall::test
