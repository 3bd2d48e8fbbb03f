/*
 * Simulates an ad SDK: the handles given to callers carry a serial number, and the state behind
 * them lies in slots_ under mutex_. Loading and showing draw a random outcome and leave timed
 * events in timers_, which advance takes out once they are due. Timed, immediate and raised events
 * all go through deliver: applyAndBind changes the state and binds the listener call, updateScreen
 * makes the scene match, and worker_ then gets the calls with the lock released. With a scripted
 * configuration, load and show merely record the request, and raise supplies the events.
 */
#include "platform/DesktopPrimaryAds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

namespace tunefall {

namespace {

// In millionths of the currency unit: 1500 stands for 0.0015 USD per Paid event.
constexpr std::int64_t kImpressionValueMicros = 1500;

const char* formatLabel(FullScreenFormat format) {
    switch (format) {
        case FullScreenFormat::Interstitial: return "Xen kẽ";
        case FullScreenFormat::Rewarded: return "Có thưởng";
        case FullScreenFormat::RewardedInterstitial: return "Xen kẽ có thưởng";
    }
    return "";
}

// raise attaches this to whatever event it is given, but applyAndBind passes an error on for the
// two failure events only.
AdError defaultError(DesktopPrimaryAds::Event event) {
    if (event == DesktopPrimaryAds::Event::FailedToLoad) return {AdErrorCode::NoFill, "No fill"};
    return {AdErrorCode::Internal, "The ad failed to present"};
}

}  // namespace

// What the SDK hands out: a handle on one of its ads by serial number. The
// SDK keeps the state; a handle outliving the SDK answers as unloaded.
template <class Interface>
class DesktopPrimaryAds::Handle : public Interface {
public:
    Handle(std::weak_ptr<DesktopPrimaryAds> sdk, int serial, std::string unitId)
        : sdk_(std::move(sdk)), serial_(serial), unitId_(std::move(unitId)) {}
    ~Handle() override {
        // Releasing only marks the slot. Events still due keep running and an ad on screen stays
        // there, because the slot and its listener outlive the handle.
        if (auto sdk = sdk_.lock()) sdk->release(serial_);
    }

    const std::string& unitId() const override { return unitId_; }
    void load() override {
        if (auto sdk = sdk_.lock()) sdk->load(serial_);
    }
    bool isLoaded() const override {
        auto sdk = sdk_.lock();
        return sdk && sdk->isLoaded(serial_);
    }

protected:
    std::weak_ptr<DesktopPrimaryAds> sdk_;
    int serial_;

private:
    std::string unitId_;
};

class DesktopPrimaryAds::Ad : public Handle<FullScreenAd> {
public:
    Ad(std::weak_ptr<DesktopPrimaryAds> sdk, int serial, FullScreenFormat format, std::string unitId)
        : Handle(std::move(sdk), serial, std::move(unitId)), format_(format) {}

    FullScreenFormat format() const override { return format_; }
    void setListener(FullScreenAdListener listener) override {
        if (auto sdk = sdk_.lock()) sdk->setListener(serial_, std::move(listener));
    }
    void show() override {
        if (auto sdk = sdk_.lock()) sdk->show(serial_);
    }

private:
    FullScreenFormat format_;
};

class DesktopPrimaryAds::Banner : public Handle<BannerView> {
public:
    using Handle::Handle;

    void setListener(BannerListener listener) override {
        if (auto sdk = sdk_.lock()) sdk->setBannerListener(serial_, std::move(listener));
    }
    void show() override {
        if (auto sdk = sdk_.lock()) sdk->setBannerHidden(serial_, false);
    }
    void hide() override {
        if (auto sdk = sdk_.lock()) sdk->setBannerHidden(serial_, true);
    }
    bool isVisible() const override {
        auto sdk = sdk_.lock();
        return sdk && sdk->bannerVisible(serial_);
    }
    float widthInPixels() const override {
        auto sdk = sdk_.lock();
        return sdk ? sdk->bannerSize(serial_).first : 0;
    }
    float heightInPixels() const override {
        auto sdk = sdk_.lock();
        return sdk ? sdk->bannerSize(serial_).second : 0;
    }
};

// Shared ownership is required, not a convenience: the handles, the ticking and the posted calls
// all reach the service through weak_from_this, which is empty for an object made any other way.
std::shared_ptr<DesktopPrimaryAds> DesktopPrimaryAds::create(DesktopPrimaryAdsConfig config) {
    return std::make_shared<DesktopPrimaryAds>(std::move(config));
}

// The constructing thread's id is kept as the main thread's, so construct the service there. With
// one seed, the same order of draws gives the same outcomes.
DesktopPrimaryAds::DesktopPrimaryAds(DesktopPrimaryAdsConfig config)
    : config_(std::move(config)), mainThread_(std::this_thread::get_id()), random_(config_.seed) {}

DesktopPrimaryAds::~DesktopPrimaryAds() = default;

float DesktopPrimaryAds::adaptiveBannerHeight(int widthPixels, int screenHeightPixels) {
    // The height keeps a 320 to 50 shape but takes at most 15% of the screen, and at least 32
    // pixels. On 1080 x 2400 the shape gives 169 and the limit is 360, so the result is 169. On
    // 2400 x 1080 the shape gives 375 and the limit of 162 wins.
    const float shaped = std::round(static_cast<float>(widthPixels) * 50.f / 320.f);
    const float tallest = std::round(static_cast<float>(screenHeightPixels) * 0.15f);
    return std::max(32.f, std::min(shaped, tallest));
}

void DesktopPrimaryAds::ensureTicking() {
    // The entry points call this again and again, as the constructor has no weak_from_this yet and
    // the engine may start later. Call it before locking mutex_, which it takes itself.
    if (!onMainThread() || runner_ || !engine::Engine::current()) return;
    std::weak_ptr<DesktopPrimaryAds> weak = weak_from_this();
    if (weak.expired()) {
        engine::Log::error("DesktopPrimaryAds was not made with create(): its timed events will not run");
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // Sets the clock before the first tick; otherwise an event scheduled in this same call
        // would be timed from an old now_ and come due too early.
        now_ = engine::Time::realtimeSinceStartup();
    }
    // The callback holds a weak reference, so ticking does not keep the service alive, and it
    // returns false once the service is gone.
    runner_ = DesktopAdsRunner::add([weak](double now) {
        auto sdk = weak.lock();
        if (sdk) sdk->advance(now);
        return sdk != nullptr;
    });
}

// The value lies in [0, 1), so a comparison with a rate of 0 never succeeds and one with a rate of
// 1 always does. It advances random_, so mutex_ must be held.
double DesktopPrimaryAds::draw() { return std::uniform_real_distribution<double>(0, 1)(random_); }

void DesktopPrimaryAds::schedule(int serial, Event event, double afterSeconds, AdError error) {
    // The delay counts from now_, the time of the latest tick. The order number keeps events due
    // at the same moment in the order they were scheduled. The caller holds mutex_.
    timers_.push_back(Timer{now_ + afterSeconds, nextOrder_++, serial, event, std::move(error)});
}

void DesktopPrimaryAds::release(int serial) {
    std::lock_guard lock(mutex_);
    if (auto found = slots_.find(serial); found != slots_.end()) found->second.released = true;
    forgetReleasedSlots();
}

// The oldest released slots that nothing refers to any more (no event due,
// nothing on screen) go once more than kKeptReleasedSlots have piled up.
void DesktopPrimaryAds::forgetReleasedSlots() {
    std::size_t released = 0;
    for (const auto& [serial, slot] : slots_) released += slot.released ? 1 : 0;
    // Walks from the lowest serial up and stops as soon as the count is down to the limit. With
    // two released slots too many, the first two idle ones go; busy ones are passed over and
    // looked at again at the next release. The caller holds mutex_.
    for (auto slot = slots_.begin(); slot != slots_.end() && released > kKeptReleasedSlots;) {
        const int serial = slot->first;
        const bool idle = slot->second.released && slot->second.record.state != AdState::Showing &&
                          !slot->second.overlay && !slot->second.strip &&
                          std::none_of(timers_.begin(), timers_.end(), [serial](const Timer& t) { return t.serial == serial; });
        if (idle) {
            slot = slots_.erase(slot);
            --released;
        } else {
            ++slot;
        }
    }
}

void DesktopPrimaryAds::cancelTimers(int serial) {
    std::erase_if(timers_, [serial](const Timer& timer) { return timer.serial == serial; });
}

void DesktopPrimaryAds::initialise(std::function<void()> completion) {
    ensureTicking();
    bool already = false;
    {
        std::lock_guard lock(mutex_);
        already = initialised_;
        // Calls made before completion queue up, and only the first sets the time, so repeated
        // calls do not push it back. A scripted service sets none and waits for
        // completeInitialisation.
        if (!already) {
            completions_.push_back(std::move(completion));
            if (!config_.scripted && !initialiseAt_) initialiseAt_ = now_ + config_.initialiseSeconds;
        }
    }
    // The completion was moved away only in the branch for a service not yet initialised, so here
    // it is still intact.
    if (already && completion) worker_.runAll({std::move(completion)});
}

bool DesktopPrimaryAds::isInitialised() const {
    std::lock_guard lock(mutex_);
    return initialised_;
}

void DesktopPrimaryAds::completeInitialisation() {
    std::vector<std::function<void()>> completions;
    {
        std::lock_guard lock(mutex_);
        initialised_ = true;
        initialiseAt_.reset();
        // The flag and the queue change under one lock: a concurrent initialise either gets into
        // this batch or sees the flag and runs its completion itself. The callbacks run after the
        // lock is released.
        completions.swap(completions_);
    }
    // initialise queues completions without looking at them, so empty ones are dropped here before
    // they could be called.
    std::erase_if(completions, [](const std::function<void()>& completion) { return !completion; });
    worker_.runAll(std::move(completions));
}

void DesktopPrimaryAds::setAdVolume(float volume) {
    std::lock_guard lock(mutex_);
    volume_ = std::clamp(volume, 0.f, 1.f);
}

float DesktopPrimaryAds::adVolume() const {
    std::lock_guard lock(mutex_);
    return volume_;
}

std::shared_ptr<FullScreenAd> DesktopPrimaryAds::createFullScreenAd(FullScreenFormat format, std::string unitId) {
    ensureTicking();
    std::lock_guard lock(mutex_);
    const int serial = nextSerial_++;
    Slot& slot = slots_[serial];
    slot.record.serial = serial;
    slot.record.format = format;
    // Copied, because the handle below takes unitId by move. The slot exists before the handle
    // does, so the handle's first call already finds it.
    slot.record.unitId = unitId;
    return std::make_shared<Ad>(weak_from_this(), serial, format, std::move(unitId));
}

std::shared_ptr<BannerView> DesktopPrimaryAds::createAdaptiveBanner(std::string unitId, BannerPosition position,
                                                                    int widthPixels) {
    ensureTicking();
    std::lock_guard lock(mutex_);
    const int serial = nextSerial_++;
    Slot& slot = slots_[serial];
    slot.record.serial = serial;
    slot.record.isBanner = true;
    slot.record.unitId = unitId;
    slot.position = position;
    slot.width = static_cast<float>(widthPixels);
    // The first height comes from the width the caller asked for. Remembering the present screen
    // size makes followTheScreen leave it alone until the screen really changes; from then on the
    // full screen width is used.
    slot.height = adaptiveBannerHeight(widthPixels, engine::Screen::height());
    slot.screenWidth = engine::Screen::width();
    slot.screenHeight = engine::Screen::height();
    return std::make_shared<Banner>(weak_from_this(), serial, std::move(unitId));
}

void DesktopPrimaryAds::setListener(int serial, FullScreenAdListener listener) {
    std::lock_guard lock(mutex_);
    if (auto found = slots_.find(serial); found != slots_.end()) found->second.listener = std::move(listener);
}

void DesktopPrimaryAds::setBannerListener(int serial, BannerListener listener) {
    std::lock_guard lock(mutex_);
    if (auto found = slots_.find(serial); found != slots_.end()) found->second.bannerListener = std::move(listener);
}

void DesktopPrimaryAds::load(int serial) {
    ensureTicking();
    std::lock_guard lock(mutex_);
    auto found = slots_.find(serial);
    if (found == slots_.end()) return;
    AdRecord& record = found->second.record;
    // Counted before the state check, so ignored calls show up in the record too.
    ++record.loadCalls;
    // Only an idle ad starts loading. A failed load returns the ad to Idle and may be tried again,
    // while a used ad needs a new one created in its place.
    if (record.state != AdState::Idle) return;
    record.state = AdState::Loading;
    if (config_.scripted) return;
    const AdBehaviour& behaviour = record.isBanner ? config_.banner : config_.behaviour(record.format);
    // The second draw happens only when the first finds no error, so the fill rate applies to the
    // remainder. With an error rate of 0.1 and a fill rate of 0.8, 10% end in a network error, 72%
    // load and 18% get no fill.
    if (draw() < behaviour.loadErrorRate) {
        schedule(serial, Event::FailedToLoad, behaviour.loadLatencySeconds, {AdErrorCode::Network, "Network error"});
    } else if (draw() < behaviour.fillRate) {
        schedule(serial, Event::Loaded, behaviour.loadLatencySeconds);
    } else {
        schedule(serial, Event::FailedToLoad, behaviour.loadLatencySeconds, {AdErrorCode::NoFill, "No fill"});
    }
}

bool DesktopPrimaryAds::isLoaded(int serial) const {
    std::lock_guard lock(mutex_);
    auto found = slots_.find(serial);
    return found != slots_.end() && found->second.record.state == AdState::Loaded;
}

void DesktopPrimaryAds::show(int serial) {
    if (!onMainThread()) {
        // Presenting touches scene objects, so a call from another thread is repeated on the main
        // thread; the weak reference lets the service go away in between.
        engine::MainThread::post([weak = weak_from_this(), serial] {
            if (auto sdk = weak.lock()) sdk->show(serial);
        });
        return;
    }
    ensureTicking();
    // Events are collected under the lock and delivered after it, because applyAndBind locks
    // mutex_ for itself.
    std::vector<Delivery> out;
    {
        std::lock_guard lock(mutex_);
        auto found = slots_.find(serial);
        if (found == slots_.end() || found->second.record.isBanner) return;
        AdRecord& record = found->second.record;
        ++record.showCalls;
        // Logged before the outcome is known, so shows that fail are part of the log as well.
        showLog_.push(serial);
        if (config_.scripted) return;
        const AdBehaviour& behaviour = config_.behaviour(record.format);
        if (record.state != AdState::Loaded) {
            // An ad that is showing or spent reports AlreadyUsed; one that is idle or still
            // loading reports NotReady.
            const bool used = record.state == AdState::Used || record.state == AdState::Showing;
            out.push_back({serial, Event::FailedToPresent,
                           used ? AdError{AdErrorCode::AlreadyUsed, "The ad has already been shown"}
                                : AdError{AdErrorCode::NotReady, "The ad is not ready to be shown"}});
        } else if (draw() < behaviour.presentErrorRate) {
            out.push_back({serial, Event::FailedToPresent, {AdErrorCode::Internal, "The ad failed to present"}});
        } else {
            out.push_back({serial, Event::Opened, {}});
            out.push_back({serial, Event::Paid, {}});
            // The reward is scheduled ahead of the close, so it would come first even if both were
            // due at the same time.
            if (isRewardedFormat(record.format)) schedule(serial, Event::EarnedReward, behaviour.lengthSeconds);
            // For other viewers no close is scheduled: the ad stays open until its close button is
            // clicked or a Closed event is raised.
            if (behaviour.viewer == AdViewer::WatchesToEnd) {
                schedule(serial, Event::Closed, behaviour.lengthSeconds + kCloseAfterEndSeconds);
            } else if (behaviour.viewer == AdViewer::ClosesEarly) {
                schedule(serial, Event::Closed, behaviour.closesEarlyAfterSeconds);
            }
        }
    }
    deliver(out);
}

void DesktopPrimaryAds::setBannerHidden(int serial, bool hidden) {
    if (!onMainThread()) {
        engine::MainThread::post([weak = weak_from_this(), serial, hidden] {
            if (auto sdk = weak.lock()) sdk->setBannerHidden(serial, hidden);
        });
        return;
    }
    {
        std::lock_guard lock(mutex_);
        auto found = slots_.find(serial);
        if (found == slots_.end()) return;
        // Kept even while the banner is not loaded; updateScreen applies it when the strip first
        // appears.
        found->second.hidden = hidden;
    }
    updateScreen(serial);
}

bool DesktopPrimaryAds::bannerVisible(int serial) const {
    std::lock_guard lock(mutex_);
    auto found = slots_.find(serial);
    // Judged from the state and not from the strip, so the answer also holds when no engine runs
    // and no strip exists.
    return found != slots_.end() && found->second.record.state == AdState::Loaded && !found->second.hidden;
}

std::pair<float, float> DesktopPrimaryAds::bannerSize(int serial) const {
    std::lock_guard lock(mutex_);
    auto found = slots_.find(serial);
    if (found == slots_.end() || found->second.record.state != AdState::Loaded) return {0.f, 0.f};
    return {found->second.width, found->second.height};
}

void DesktopPrimaryAds::advance(double now) {
    std::vector<Delivery> due;
    bool initialiseNow = false;
    {
        std::lock_guard lock(mutex_);
        now_ = now;
        initialiseNow = initialiseAt_ && *initialiseAt_ <= now;
        // Due events run by time, then by scheduling order. At time 10, timers for 9.5 (order 4),
        // 9.5 (order 2) and 12 give order 2, then order 4, and the one for 12 stays.
        std::sort(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
            return a.at != b.at ? a.at < b.at : a.order < b.order;
        });
        auto firstLater = std::find_if(timers_.begin(), timers_.end(), [now](const Timer& t) { return t.at > now; });
        for (auto timer = timers_.begin(); timer != firstLater; ++timer) {
            due.push_back({timer->serial, timer->event, timer->error});
        }
        // Due timers leave the list before any of them is delivered, so none fires twice, and
        // whatever a listener schedules waits for a later tick.
        timers_.erase(timers_.begin(), firstLater);
    }
    if (initialiseNow) completeInitialisation();
    deliver(due);
    followTheScreen();
}

void DesktopPrimaryAds::followTheScreen() {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    std::lock_guard lock(mutex_);
    for (auto& [serial, slot] : slots_) {
        // Slots without a strip are updated too, so a banner that loads after a rotation gets a
        // strip of the right height. From 1080 x 2400 to 2400 x 1080 the height goes from 169 to
        // 162.
        if (!slot.record.isBanner || (slot.screenWidth == width && slot.screenHeight == height)) continue;
        slot.screenWidth = width;
        slot.screenHeight = height;
        slot.width = static_cast<float>(width);
        slot.height = adaptiveBannerHeight(width, height);
        if (DesktopBannerStrip* strip = slot.strip.get()) strip->setHeight(slot.height);
    }
}

// Takes the same path as timed events and does not check that the event fits the ad's present
// state.
void DesktopPrimaryAds::raise(int serial, Event event) { deliver({{serial, event, defaultError(event)}}); }

void DesktopPrimaryAds::deliver(const std::vector<Delivery>& deliveries) {
    std::vector<std::function<void()>> calls;
    for (const Delivery& delivery : deliveries) {
        // State and scene are brought up to date for the whole batch before a listener call is
        // handed over, so on Opened the overlay is already there. An unknown serial yields an
        // empty function and is skipped.
        if (std::function<void()> call = applyAndBind(delivery)) calls.push_back(std::move(call));
        updateScreen(delivery.serial);
    }
    worker_.runAll(std::move(calls));
}

std::function<void()> DesktopPrimaryAds::applyAndBind(const Delivery& delivery) {
    std::lock_guard lock(mutex_);
    auto found = slots_.find(delivery.serial);
    if (found == slots_.end()) return {};
    Slot& slot = found->second;
    AdState& state = slot.record.state;
    const AdError error = delivery.error;
    switch (delivery.event) {
        case Event::Loaded:
            state = AdState::Loaded;
            if (slot.record.isBanner) {
                // The listener is copied into the call, as the slot may be erased or get another
                // listener before the call runs. The other events do the same.
                return [call = slot.bannerListener.onLoaded] {
                    if (call) call();
                };
            }
            return [call = slot.listener.onLoaded] {
                if (call) call();
            };
        case Event::FailedToLoad:
            // Back to Idle, which is what allows another load.
            state = AdState::Idle;
            if (slot.record.isBanner) {
                return [call = slot.bannerListener.onFailedToLoad, error] {
                    if (call) call(error);
                };
            }
            return [call = slot.listener.onFailedToLoad, error] {
                if (call) call(error);
            };
        case Event::Opened:
            state = AdState::Showing;
            return [call = slot.listener.onOpened] {
                if (call) call();
            };
        case Event::FailedToPresent:
            // Whatever the reason for the failure, the ad counts as spent and load will not start
            // it again.
            state = AdState::Used;
            cancelTimers(delivery.serial);
            return [call = slot.listener.onFailedToPresent, error] {
                if (call) call(error);
            };
        // The state stays Showing: the reward comes while the ad is still open, and Closed ends
        // it.
        case Event::EarnedReward:
            return [call = slot.listener.onUserEarnedReward] {
                if (call) call(AdReward{});
            };
        case Event::Paid:
            return [call = slot.listener.onPaid] {
                if (call) call(AdValue{kImpressionValueMicros, "USD"});
            };
        case Event::Closed:
            state = AdState::Used;
            // Drops what still waits for this ad. A 30 second rewarded ad closed after 10 seconds
            // loses its pending reward this way.
            cancelTimers(delivery.serial);
            return [call = slot.listener.onClosed] {
                if (call) call();
            };
    }
    return {};
}

void DesktopPrimaryAds::updateScreen(int serial) {
    // Without an engine, or on another thread, only the recorded state changes. The rest compares
    // scene and state, so repeated calls do no harm.
    if (!onMainThread() || !engine::Engine::current()) return;
    std::lock_guard lock(mutex_);
    auto found = slots_.find(serial);
    if (found == slots_.end()) return;
    Slot& slot = found->second;
    if (slot.record.isBanner) {
        const bool loaded = slot.record.state == AdState::Loaded;
        // The strip is made once, at the first load, and afterwards only switched on and off.
        if (loaded && !slot.strip) slot.strip = DesktopBannerStrip::make(slot.position, slot.height);
        if (slot.strip) slot.strip->setVisible(loaded && !slot.hidden);
        return;
    }
    const bool showing = slot.record.state == AdState::Showing;
    if (showing && !slot.overlay) {
        const double length = config_.behaviour(slot.record.format).lengthSeconds;
        slot.overlay = DesktopAdOverlay::open(formatLabel(slot.record.format), length,
                                              [weak = weak_from_this(), serial] {
                                                  // The overlay may outlast the service, so its button
                                                  // reaches back through a weak reference and the
                                                  // serial, not through the slot.
                                                  if (auto sdk = weak.lock()) sdk->closeClicked(serial);
                                              });
    } else if (!showing && slot.overlay) {
        slot.overlay->close();
        slot.overlay.reset();
    }
}

void DesktopPrimaryAds::closeClicked(int serial) {
    {
        std::lock_guard lock(mutex_);
        auto found = slots_.find(serial);
        // A click that comes after the ad has ended is ignored, so the listener does not hear
        // Closed twice. The lock ends before raise, which locks again.
        if (found == slots_.end() || found->second.record.state != AdState::Showing) return;
    }
    raise(serial, Event::Closed);
}

DesktopAdOverlay* DesktopPrimaryAds::overlay(int serial) const {
    std::lock_guard lock(mutex_);
    auto found = slots_.find(serial);
    // The overlay is closed and let go when the ad stops showing, so use the pointer at once and
    // do not keep it.
    return found == slots_.end() ? nullptr : found->second.overlay.get();
}

DesktopPrimaryAds::AdRecord DesktopPrimaryAds::recordOf(const Slot& slot) const {
    AdRecord record = slot.record;
    // Worked out on each read from state and hidden flag, so the copy in the slot need not be kept
    // current.
    record.bannerVisible = record.isBanner && record.state == AdState::Loaded && !slot.hidden;
    return record;
}

std::vector<DesktopPrimaryAds::AdRecord> DesktopPrimaryAds::ads() const {
    std::lock_guard lock(mutex_);
    std::vector<AdRecord> records;
    for (const auto& [serial, slot] : slots_) records.push_back(recordOf(slot));
    return records;
}

std::optional<DesktopPrimaryAds::AdRecord> DesktopPrimaryAds::ad(int serial) const {
    std::lock_guard lock(mutex_);
    auto found = slots_.find(serial);
    if (found == slots_.end()) return std::nullopt;
    return recordOf(found->second);
}

std::optional<DesktopPrimaryAds::AdRecord> DesktopPrimaryAds::newest(bool banner, FullScreenFormat format) const {
    // Serials only grow, so walking backwards meets the newest ad first. The format is ignored for
    // banners. The caller holds mutex_.
    for (auto slot = slots_.rbegin(); slot != slots_.rend(); ++slot) {
        const AdRecord& record = slot->second.record;
        if (record.isBanner == banner && (banner || record.format == format)) return recordOf(slot->second);
    }
    return std::nullopt;
}

std::optional<DesktopPrimaryAds::AdRecord> DesktopPrimaryAds::latestAd(FullScreenFormat format) const {
    std::lock_guard lock(mutex_);
    return newest(false, format);
}

std::optional<DesktopPrimaryAds::AdRecord> DesktopPrimaryAds::latestBanner() const {
    std::lock_guard lock(mutex_);
    // The format is a mere placeholder here, as newest does not look at it for banners.
    return newest(true, FullScreenFormat::Interstitial);
}

int DesktopPrimaryAds::lastSerial() const {
    std::lock_guard lock(mutex_);
    return nextSerial_ - 1;
}

std::vector<int> DesktopPrimaryAds::shownSerials(std::size_t from) const {
    std::lock_guard lock(mutex_);
    return showLog_.since(from);
}

std::size_t DesktopPrimaryAds::showCallCount() const {
    std::lock_guard lock(mutex_);
    return showLog_.total();
}

const char* desktopPrimaryEventName(DesktopPrimaryAds::Event event) {
    switch (event) {
        case DesktopPrimaryAds::Event::Loaded: return "loaded";
        case DesktopPrimaryAds::Event::FailedToLoad: return "failed to load";
        case DesktopPrimaryAds::Event::Opened: return "opened";
        case DesktopPrimaryAds::Event::FailedToPresent: return "failed to present";
        case DesktopPrimaryAds::Event::EarnedReward: return "earned reward";
        case DesktopPrimaryAds::Event::Paid: return "paid";
        case DesktopPrimaryAds::Event::Closed: return "closed";
    }
    // Reached only by a value outside the enum. With no default case above, a compiler can warn
    // when a new event has no name yet.
    return "?";
}

}  // namespace tunefall
