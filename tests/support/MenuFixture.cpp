/*
 * Drives the menus the way a player would: scenes are loaded and stepped until active, objects are
 * looked up by path, and buttons are pressed through their component. The engine is either owned
 * or borrowed, and the rest of the code reaches it through `test_` alone. Scripted ads are
 * optional; with them, a test ends each ad itself by raising its events.
 */
#include "support/MenuFixture.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/UserLocalData.h"
#include "support/MenuToasts.h"

namespace tunefall::test {
namespace {

TestEngineOptions engineOptions(const MenuFixture::Options& options) {
    TestEngineOptions engine = withGameAssets();
    engine.dataDir = options.dataDir;
    return engine;
}

}  // namespace

MenuFixture::MenuFixture() : MenuFixture(Options{}) {}

// `test_` takes its pointer from `owned_`, so `owned_` has to be declared, and thus built, first.
MenuFixture::MenuFixture(Options options)
    : owned_(std::make_unique<TestEngine>(engineOptions(options))), test_(owned_.get()) {
    // Zero writes nothing, so a restart on an existing data folder keeps the count stored there.
    if (options.playsBefore > 0) UserLocalData::setNumberTimePlayGame(options.playsBefore);
    if (options.scriptedAds) startAds();
}

// `owned_` stays empty here, so the shared engine must outlive this fixture.
MenuFixture::MenuFixture(TestEngine& shared, bool scriptedAds) : test_(&shared) {
    if (scriptedAds) startAds();
}

void MenuFixture::startAds() {
    ads_ = std::make_unique<ScriptedAds>(*test_);
    ads_->start();
    ads_->loadAll();
}

bool MenuFixture::open(const std::string& scene) {
    test_->engine().scenes().loadScene(scene);
    return waitForScene(scene, 1);
}

bool MenuFixture::inScene(const std::string& scene) const {
    return test_->engine().scenes().activeSceneName() == scene;
}

bool MenuFixture::waitForScene(const std::string& scene, double seconds) {
    // The added frame means at least one step is taken, even for zero seconds. The two steps after
    // a match come on top of this budget.
    const int frames = static_cast<int>(seconds / TestEngine::kFrame) + 1;
    for (int i = 0; i < frames; ++i) {
        test_->step();
        if (inScene(scene)) {
            test_->step(2);  // its starts have run
            return true;
        }
    }
    return false;
}

// The part before the first slash names a root and the rest is looked up below it:
// "Canvas/SafeArea/Content" searches root "Canvas" for "SafeArea/Content". A path without a slash
// gives the root itself. If a root of that name lacks the child, the next root with the same name
// is tried.
engine::SceneObject* MenuFixture::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    engine::SceneObject* found = nullptr;
    test_->engine().scenes().forEachRoot([&](engine::SceneObject& root) {
        if (found || root.name() != rootName) return;
        found = slash == std::string_view::npos ? &root : root.findChild(path.substr(slash + 1));
    });
    return found;
}

// A failed ASSERT leaves only this method; the calling test runs on unless it checks for fatal
// failures.
void MenuFixture::press(std::string_view path) {
    engine::SceneObject* object = find(path);
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(object->activeInHierarchy()) << path << " is hidden";
    auto* button = object->getComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path << " is not a button";
    ASSERT_TRUE(button->interactable()) << path;
    button->press();
}

std::string MenuFixture::textAt(std::string_view path) const {
    engine::SceneObject* object = find(path);
    // Problems come back as marker texts, so a failed comparison in a test prints the path that
    // was missing.
    if (!object) return "<missing " + std::string(path) + ">";
    auto* text = object->getComponentInChildren<engine::Text>(true);
    return text ? text->text() : "<no text>";
}

bool MenuFixture::shown(std::string_view path) const {
    engine::SceneObject* object = find(path);
    return object && object->activeInHierarchy();
}

void MenuFixture::finishRewarded(RewardedOutcome outcome) {
    ASSERT_TRUE(ads_) << "the fixture runs without scripted advertisements";
    using Event = ScriptedAds::Event;
    // The reward event is the one difference between watched and skipped, and it comes before the
    // close. A failed ad never opens, so it gets no close either.
    switch (outcome) {
        case RewardedOutcome::Watched:
            ads_->raise(FullScreenFormat::Rewarded, Event::Opened);
            ads_->raise(FullScreenFormat::Rewarded, Event::EarnedReward);
            ads_->raise(FullScreenFormat::Rewarded, Event::Closed);
            break;
        case RewardedOutcome::Skipped:
            ads_->raise(FullScreenFormat::Rewarded, Event::Opened);
            ads_->raise(FullScreenFormat::Rewarded, Event::Closed);
            break;
        case RewardedOutcome::Failed: ads_->raise(FullScreenFormat::Rewarded, Event::FailedToPresent); break;
    }
    ads_->loadAll();
}

bool MenuFixture::closeShownInterstitials() {
    if (!ads_) return false;
    // Serials are gathered first because raising an event may run handlers that change the ad list
    // being walked.
    std::vector<int> showing;
    for (const auto& record : ads_->primary->ads()) {
        // Shown and not closed yet (a scripted ad opens only when told to).
        if (record.format == FullScreenFormat::Interstitial && record.showCalls > 0 &&
            record.state != DesktopPrimaryAds::AdState::Used) {
            showing.push_back(record.serial);
        }
    }
    for (int serial : showing) {
        ads_->primary->raise(serial, ScriptedAds::Event::Opened);
        ads_->primary->raise(serial, ScriptedAds::Event::Closed);
    }
    return !showing.empty();
}

// Adds up show calls, so ads closed since then still count. Without scripted ads the result is 0.
int MenuFixture::interstitialShows() const {
    int shows = 0;
    if (!ads_) return shows;
    for (const auto& record : ads_->primary->ads()) {
        if (record.format == FullScreenFormat::Interstitial) shows += record.showCalls;
    }
    return shows;
}

std::vector<std::string> MenuFixture::toasts() const { return shownToasts(*test_); }

}  // namespace tunefall::test
