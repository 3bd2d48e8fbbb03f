/*
 * Puts scripted ad and analytics services into PlatformServices, then drives the AdsManager by
 * raising events on the primary SDK and stepping frames. Construction registers the services,
 * start() brings the manager up, and the raise and load calls follow. Results come back through
 * the analytics events and through AdOutcomes, whose callbacks a test hands to its requests.
 */
#include "support/ScriptedAds.h"

#include "engine/scene/Instantiate.h"
#include "platform/PlatformServices.h"

namespace tunefall::test {

ScriptedAds::ScriptedAds(TestEngine& engineUnderTest) : test(engineUnderTest) {
    DesktopPrimaryAdsConfig primaryConfig;
    primaryConfig.scripted = true;
    primary = DesktopPrimaryAds::create(primaryConfig);
    DesktopSecondaryAdsConfig secondaryConfig;
    secondaryConfig.scripted = true;
    secondary = DesktopSecondaryAds::create(secondaryConfig);
    analytics = std::make_shared<DesktopAnalytics>();
    PlatformServices::usePrimaryAds(primary);
    PlatformServices::useSecondaryAds(secondary);
    PlatformServices::useAnalytics(analytics);
}

// The registrations are made through static calls and would outlast this object, so each is
// replaced with null.
ScriptedAds::~ScriptedAds() {
    PlatformServices::usePrimaryAds(nullptr);
    PlatformServices::useSecondaryAds(nullptr);
    PlatformServices::useAnalytics(nullptr);
}

AdsManager& ScriptedAds::start() {
    AdsManager* manager = engine::instantiateAs<AdsManager>("AdsManager");
    // Gives the new manager a frame before either SDK reports ready; the second settle runs what
    // their completion handed over.
    settle();
    primary->completeInitialisation();
    secondary->completeInitialisation();
    settle();
    return *manager;
}

// Looks the serial up at the time of the call, so an ad requested since the last event becomes the
// target.
void ScriptedAds::raise(FullScreenFormat format, Event event) { raise(serial(format), event); }

void ScriptedAds::raise(int adSerial, Event event) {
    primary->raise(adSerial, event);
    settle();
}

void ScriptedAds::loadBanner() {
    if (auto banner = primary->latestBanner()) raise(banner->serial, Event::Loaded);
}

void ScriptedAds::loadAll() {
    for (FullScreenFormat format :
         {FullScreenFormat::Interstitial, FullScreenFormat::Rewarded, FullScreenFormat::RewardedInterstitial}) {
        // Raises on the SDK directly, not through raise(), so the loaded events share the single
        // frame below instead of taking one each. Formats with no ad yet are passed over.
        if (primary->latestAd(format)) primary->raise(serial(format), Event::Loaded);
    }
    settle();
}

int ScriptedAds::serial(FullScreenFormat format) const {
    auto latest = primary->latestAd(format);
    // 0 stands for no ad of this format yet.
    return latest ? latest->serial : 0;
}

void ScriptedAds::settle() { test.step(); }

std::vector<AnalyticsEvent> ScriptedAds::adEvents() const {
    std::vector<AnalyticsEvent> found;
    for (const AnalyticsEvent& event : analytics->events()) {
        if (event.category == AnalyticsCategory::Ad) found.push_back(event);
    }
    return found;
}

std::vector<AnalyticsEvent> ScriptedAds::designEvents() const {
    std::vector<AnalyticsEvent> found;
    for (const AnalyticsEvent& event : analytics->events()) {
        if (event.category == AnalyticsCategory::Design) found.push_back(event);
    }
    return found;
}

std::function<void()> AdOutcomes::callback(std::string name) {
    // Captures `this`, so the AdOutcomes must outlive every callback it gave out. The name is
    // copied on each call, which lets a repeated callback show up as repeated entries.
    return [this, name = std::move(name)] {
        heard_.push_back(name);
        threads_.push_back(std::this_thread::get_id());
    };
}

std::function<void(bool)> AdOutcomes::shown() {
    return [this](bool shown) {
        heard_.push_back(shown ? "shown" : "not shown");
        threads_.push_back(std::this_thread::get_id());
    };
}

// Also true when nothing was heard, so check heard() as well.
bool AdOutcomes::allOnThread(std::thread::id thread) const {
    for (std::thread::id heardOn : threads_) {
        if (heardOn != thread) return false;
    }
    return true;
}

}  // namespace tunefall::test
