#pragma once
// The phone's secondary advertisement SDK: placements by name (a default
// interstitial one and the rewarded "rewardedVideo"), each ready or not,
// shown by name and finishing with a result. It reports to its listeners
// ON THE MAIN THREAD. Game code reaches the current implementation through
// PlatformServices::secondaryAds().
#include <string>
#include <string_view>

namespace tunefall {

enum class SecondaryShowResult { Finished, Skipped, Failed };

class SecondaryAdsListener {
public:
    virtual ~SecondaryAdsListener() = default;
    virtual void onAdsReady(const std::string& placementId) = 0;
    virtual void onAdsStart(const std::string& placementId) = 0;
    virtual void onAdsError(const std::string& message) = 0;
    virtual void onAdsFinish(const std::string& placementId, SecondaryShowResult result) = 0;
};

class SecondaryAds {
public:
    virtual ~SecondaryAds() = default;

    virtual void initialise(const std::string& gameId, bool testMode) = 0;
    virtual bool isInitialised() const = 0;
    // A listener is not owned; remove it before it goes.
    virtual void addListener(SecondaryAdsListener* listener) = 0;
    virtual void removeListener(SecondaryAdsListener* listener) = 0;
    // The placement of the default interstitial.
    virtual std::string defaultPlacement() const = 0;
    virtual bool isReady(std::string_view placementId) const = 0;
    // Shows it; onAdsFinish follows (Failed when it was not ready).
    virtual void show(std::string_view placementId) = 0;
};

const char* secondaryShowResultName(SecondaryShowResult result);

}  // namespace tunefall
