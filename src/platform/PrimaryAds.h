#pragma once
// The phone's primary advertisement SDK: three full-screen formats
// (interstitial, rewarded, rewarded interstitial) and an adaptive banner.
// Like the real SDK it raises every event and the initialisation completion
// ON ITS OWN THREAD: a listener hands its work to the main thread
// (engine::MainThread::post) before it touches any game state. The SDK's
// methods may be called from any thread. Game code reaches the current
// implementation through PlatformServices::primaryAds().
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tunefall {

enum class FullScreenFormat { Interstitial, Rewarded, RewardedInterstitial };

// The SDK's error codes.
enum class AdErrorCode { Internal = 0, InvalidRequest = 1, Network = 2, NoFill = 3, NotReady = 4, AlreadyUsed = 5 };

struct AdError {
    AdErrorCode code = AdErrorCode::Internal;
    std::string message;
};

struct AdReward {
    std::string type = "reward";
    double amount = 1;
};

// The revenue of one impression ("paid" event).
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode = "USD";
};

// Handlers of one full-screen ad, raised on the SDK's thread; any may be empty.
struct FullScreenAdListener {
    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onFailedToLoad;
    std::function<void()> onOpened;
    std::function<void(const AdError&)> onFailedToPresent;
    std::function<void(const AdReward&)> onUserEarnedReward;
    std::function<void(const AdValue&)> onPaid;
    std::function<void()> onClosed;
};

// One ad of a full-screen format. It is shown at most once: after a show
// (or a failed one) it is used up and a new ad is created for the next.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual FullScreenFormat format() const = 0;
    virtual const std::string& unitId() const = 0;
    // Set it before load; it stays for the ad's life.
    virtual void setListener(FullScreenAdListener listener) = 0;
    // Asks for an ad: onLoaded or onFailedToLoad follows. Ignored while a
    // load runs, once loaded and once used.
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    // Presents it full screen: onOpened (with onPaid for the impression),
    // onUserEarnedReward for a rewarded format watched to the end, then
    // onClosed; or onFailedToPresent (also when it is not loaded).
    virtual void show() = 0;
};

struct BannerListener {
    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onFailedToLoad;
};

enum class BannerPosition { Top, Bottom };

// A banner view. Like the real one it appears by itself when it has loaded
// unless it was hidden; show and hide only change whether it is on screen.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual const std::string& unitId() const = 0;
    virtual void setListener(BannerListener listener) = 0;
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool isVisible() const = 0;
    // Its size on screen in pixels (the height is the SDK's choice for the width).
    virtual float widthInPixels() const = 0;
    virtual float heightInPixels() const = 0;
};

class PrimaryAds {
public:
    virtual ~PrimaryAds() = default;

    // Starts the SDK; `completion` runs once, on the SDK's thread.
    virtual void initialise(std::function<void()> completion) = 0;
    virtual bool isInitialised() const = 0;
    // The volume of ads' sound, 0..1.
    virtual void setAdVolume(float volume) = 0;
    virtual float adVolume() const = 0;

    virtual std::shared_ptr<FullScreenAd> createFullScreenAd(FullScreenFormat format, std::string unitId) = 0;
    // An anchored adaptive banner `widthPixels` wide.
    virtual std::shared_ptr<BannerView> createAdaptiveBanner(std::string unitId, BannerPosition position,
                                                             int widthPixels) = 0;
};

const char* fullScreenFormatName(FullScreenFormat format);
bool isRewardedFormat(FullScreenFormat format);

}  // namespace tunefall
