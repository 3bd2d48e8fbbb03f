#pragma once
// The primary ad SDK of desktop builds and tests. Simulated mode behaves like
// the real SDK on the configured behaviour (seeded fill, latency, failures,
// viewer); scripted mode does nothing by itself and a test raises every event
// by hand with raise(), in any order, duplicates and late ones included.
// Either way events go to the listeners on the SDK's own thread (see
// SdkThread), and a shown ad is a full-screen DesktopAdOverlay.
//
// Invariants: ad state lives under mutex_, and no lock is held while
// listeners run (they may call back in). Engine objects (overlays, the
// banner strip, the runner) are touched on the main thread only: a show or a
// banner change asked for on another thread is posted to the main thread.
// Make it with create(): the frame runner holds it weakly.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "engine/object/Ref.h"
#include "platform/BoundedHistory.h"
#include "platform/DesktopAdOverlay.h"
#include "platform/DesktopAdsConfig.h"
#include "platform/DesktopAdsRunner.h"
#include "platform/DesktopBannerStrip.h"
#include "platform/PrimaryAds.h"
#include "platform/SdkThread.h"

namespace tunefall {

class DesktopPrimaryAds : public PrimaryAds, public std::enable_shared_from_this<DesktopPrimaryAds> {
public:
    enum class Event { Loaded, FailedToLoad, Opened, FailedToPresent, EarnedReward, Paid, Closed };
    enum class AdState { Idle, Loading, Loaded, Showing, Used };

    // What a test sees of one ad or banner.
    struct AdRecord {
        int serial = 0;
        bool isBanner = false;
        FullScreenFormat format = FullScreenFormat::Interstitial;  // not for a banner
        std::string unitId;
        AdState state = AdState::Idle;
        int loadCalls = 0;
        int showCalls = 0;
        bool bannerVisible = false;  // a banner that is loaded and not hidden
    };

    static std::shared_ptr<DesktopPrimaryAds> create(DesktopPrimaryAdsConfig config = {});
    explicit DesktopPrimaryAds(DesktopPrimaryAdsConfig config);  // use create()
    ~DesktopPrimaryAds() override;

    void initialise(std::function<void()> completion) override;
    bool isInitialised() const override;
    void setAdVolume(float volume) override;
    float adVolume() const override;
    std::shared_ptr<FullScreenAd> createFullScreenAd(FullScreenFormat format, std::string unitId) override;
    std::shared_ptr<BannerView> createAdaptiveBanner(std::string unitId, BannerPosition position,
                                                     int widthPixels) override;

    // The behaviour; changes apply to loads and shows that start later.
    DesktopPrimaryAdsConfig& config() { return config_; }

    // Slots of ads whose handles are gone, kept for looking back.
    static constexpr std::size_t kKeptReleasedSlots = 64;

    // The ads and banners made, oldest first (those whose handles are gone:
    // the latest kKeptReleasedSlots); the newest of one format.
    std::vector<AdRecord> ads() const;
    std::optional<AdRecord> ad(int serial) const;
    std::optional<AdRecord> latestAd(FullScreenFormat format) const;
    std::optional<AdRecord> latestBanner() const;
    // Serials run from 1 to lastSerial(), ads and banners alike.
    int lastSerial() const;
    // The ads asked to show, one entry per show call, from the `from`th call on
    // (the latest BoundedHistory::kDefaultCapacity calls are kept).
    std::vector<int> shownSerials(std::size_t from = 0) const;
    std::size_t showCallCount() const;
    // Raises the initialisation completion now (scripted mode).
    void completeInitialisation();
    // Raises one event of an ad or banner on the SDK's thread and waits
    // until its listener has returned; the state follows as the real SDK's
    // would (an opened ad gets its overlay, a closed one loses it).
    void raise(int serial, Event event);
    // The overlay of a shown ad, or null.
    DesktopAdOverlay* overlay(int serial) const;
    std::thread::id eventThreadId() const { return worker_.id(); }

    // Advances the simulation to `now` (real seconds since start); the
    // runner calls it once per frame.
    void advance(double now);

    // Height of an anchored adaptive banner `widthPixels` wide on a screen
    // `screenHeightPixels` tall: a 320x50 banner's shape, never above 15% of
    // the screen's height (a landscape screen keeps most of itself).
    static float adaptiveBannerHeight(int widthPixels, int screenHeightPixels);

private:
    template <class Interface>
    class Handle;
    class Ad;
    class Banner;
    struct Slot {
        AdRecord record;
        FullScreenAdListener listener;
        BannerListener bannerListener;
        BannerPosition position = BannerPosition::Top;
        float width = 0;
        float height = 0;
        // The screen the banner was laid out for.
        int screenWidth = 0;
        int screenHeight = 0;
        bool hidden = false;
        engine::Ref<DesktopAdOverlay> overlay;
        engine::Ref<DesktopBannerStrip> strip;
        bool released = false;  // its handle is gone
    };
    struct Timer {
        double at = 0;
        std::uint64_t order = 0;
        int serial = 0;
        Event event = Event::Loaded;
        AdError error;
    };
    struct Delivery {
        int serial = 0;
        Event event = Event::Loaded;
        AdError error;
    };

    // Called through the ad and banner handles.
    void release(int serial);
    void setListener(int serial, FullScreenAdListener listener);
    void setBannerListener(int serial, BannerListener listener);
    void load(int serial);
    void show(int serial);
    bool isLoaded(int serial) const;
    void setBannerHidden(int serial, bool hidden);
    bool bannerVisible(int serial) const;
    std::pair<float, float> bannerSize(int serial) const;

    bool onMainThread() const { return std::this_thread::get_id() == mainThread_; }
    void ensureTicking();
    // Both with mutex_ held.
    void schedule(int serial, Event event, double afterSeconds, AdError error = {});
    void cancelTimers(int serial);
    void forgetReleasedSlots();
    double draw();

    // Applies each delivery's state change, updates the screen and raises
    // the listeners on the SDK's thread. Main thread, no lock held.
    void deliver(const std::vector<Delivery>& deliveries);
    std::function<void()> applyAndBind(const Delivery& delivery);
    // With mutex_ held.
    AdRecord recordOf(const Slot& slot) const;
    std::optional<AdRecord> newest(bool banner, FullScreenFormat format) const;
    void updateScreen(int serial);
    // Lays each banner out again, as wide as the screen, when the screen
    // has changed shape (a turn to landscape or back).
    void followTheScreen();
    void closeClicked(int serial);

    DesktopPrimaryAdsConfig config_;
    const std::thread::id mainThread_;
    mutable std::mutex mutex_;
    std::mt19937_64 random_;
    std::map<int, Slot> slots_;
    std::vector<Timer> timers_;
    BoundedHistory<int> showLog_;
    std::uint64_t nextOrder_ = 0;
    int nextSerial_ = 1;
    double now_ = 0;
    float volume_ = 1;
    bool initialised_ = false;
    std::optional<double> initialiseAt_;
    std::vector<std::function<void()>> completions_;
    engine::Ref<DesktopAdsRunner> runner_;
    SdkThread worker_;
};

const char* desktopPrimaryEventName(DesktopPrimaryAds::Event event);

}  // namespace tunefall
