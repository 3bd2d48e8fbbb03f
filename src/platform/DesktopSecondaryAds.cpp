/*
 * Runs an ad life cycle as a queue of timers on one clock: initialising leads to loading, loading
 * to ready or a retry, a show to its finish, and a finish back to loading. Each step sets the
 * placement's state and, in simulated mode, schedules the step after it. Time moves only in
 * advance(), which fires the timers that are due. The scripted calls enter the same state changes
 * directly, and listeners hear of them through notify().
 */
#include "platform/DesktopSecondaryAds.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace tunefall {

namespace {
const char* placementLabel(const std::string& placementId, const std::string& defaultPlacement) {
    return placementId == defaultPlacement ? "Xen kẽ" : "Có thưởng";
}
}  // namespace

std::shared_ptr<DesktopSecondaryAds> DesktopSecondaryAds::create(DesktopSecondaryAdsConfig config) {
    return std::make_shared<DesktopSecondaryAds>(std::move(config));
}

// The seed is read from config_ because the parameter has been moved from by then, so config_ must
// stay declared before random_.
DesktopSecondaryAds::DesktopSecondaryAds(DesktopSecondaryAdsConfig config)
    : config_(std::move(config)), random_(config_.seed) {
    // Looking up a missing key creates its entry, which gives completeInitialisation() a NotReady
    // placement to load for each configured id.
    for (const auto& [placementId, behaviour] : config_.placements) placements_[placementId];
}

void DesktopSecondaryAds::ensureTicking() {
    // Without an engine there is no runner, and timers wait until advance() is called by hand. The
    // next initialise() or show() tries again.
    if (runner_ || !engine::Engine::current()) return;
    std::weak_ptr<DesktopSecondaryAds> weak = weak_from_this();
    if (weak.expired()) {
        engine::Log::error("DesktopSecondaryAds was not made with create(): its timed events will not run");
        return;
    }
    // Set before anything is scheduled, so delays count from the present: at 30 s, a 2 s delay is
    // due at 32, not at 2.
    now_ = engine::Time::realtimeSinceStartup();
    runner_ = DesktopAdsRunner::add([weak](double now) {
        auto sdk = weak.lock();
        if (sdk) sdk->advance(now);
        return sdk != nullptr;
    });
}

// The range is 0 up to but not including 1, so a test of draw() < rate never passes at rate 0 and
// always does at 1.
double DesktopSecondaryAds::draw() { return std::uniform_real_distribution<double>(0, 1)(random_); }

const AdBehaviour* DesktopSecondaryAds::behaviour(const std::string& placementId) const {
    auto found = config_.placements.find(placementId);
    return found == config_.placements.end() ? nullptr : &found->second;
}

// The delay counts from the last advance(), and the rising order number keeps timers due at the
// same time in the order they were made.
void DesktopSecondaryAds::schedule(Action action, double afterSeconds, const std::string& placementId, bool filled) {
    timers_.push_back(Timer{now_ + afterSeconds, nextOrder_++, action, placementId, filled});
}

void DesktopSecondaryAds::cancelShowTimers(const std::string& placementId) {
    std::erase_if(timers_, [&](const Timer& timer) {
        return timer.placementId == placementId && (timer.action == Action::Finished || timer.action == Action::Skipped);
    });
}

template <class F>
void DesktopSecondaryAds::notify(F&& call) {
    // A listener may add or remove listeners: call over a snapshot, skipping removed ones.
    const std::vector<SecondaryAdsListener*> snapshot = listeners_;
    for (SecondaryAdsListener* listener : snapshot) {
        // A removed listener may already be destroyed, so its pointer is only compared, not
        // followed. One added during the loop is first called for the next event.
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) call(*listener);
    }
}

void DesktopSecondaryAds::initialise(const std::string& gameId, bool testMode) {
    ensureTicking();
    ++initialiseCalls_;
    gameId_ = gameId;
    testMode_ = testMode;
    // A repeated call updates the count, id and mode above but does not start a second
    // initialisation.
    if (initialised_ || initialising_) return;
    initialising_ = true;
    if (!config_.scripted) schedule(Action::Initialised, config_.initialiseSeconds);
}

void DesktopSecondaryAds::completeInitialisation() {
    initialised_ = true;
    initialising_ = false;
    if (config_.scripted) return;
    for (auto& [placementId, placement] : placements_) {
        // Only idle placements start, so one that is Loading, Ready or Showing keeps its state if
        // this runs again.
        if (placement.state == PlacementState::NotReady) startLoading(placementId);
    }
}

void DesktopSecondaryAds::startLoading(const std::string& placementId) {
    const AdBehaviour* found = behaviour(placementId);
    if (!found) return;
    placements_[placementId].state = PlacementState::Loading;
    // The outcome is drawn now and carried by the timer. Both draws must pass: an error rate of
    // 0.1 and a fill rate of 0.8 fill 0.9 * 0.8 = 72% of loads.
    const bool filled = draw() >= found->loadErrorRate && draw() < found->fillRate;
    schedule(Action::Loaded, found->loadLatencySeconds, placementId, filled);
}

void DesktopSecondaryAds::loadFinished(const std::string& placementId, bool filled) {
    Placement& placement = placements_[placementId];
    // The state may have been set by hand while the load ran; its late result is then dropped.
    if (placement.state != PlacementState::Loading) return;
    if (filled) {
        setReady(placementId, true);
        return;
    }
    placement.state = PlacementState::NotReady;
    schedule(Action::Retry, config_.retrySeconds, placementId);
}

void DesktopSecondaryAds::addListener(SecondaryAdsListener* listener) {
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) {
        listeners_.push_back(listener);
    }
}

void DesktopSecondaryAds::removeListener(SecondaryAdsListener* listener) { std::erase(listeners_, listener); }

bool DesktopSecondaryAds::isReady(std::string_view placementId) const {
    // A placement set Ready by hand still counts as not ready here until initialisation completes,
    // though state() reports it.
    if (!initialised_) return false;
    auto found = placements_.find(placementId);
    return found != placements_.end() && found->second.state == PlacementState::Ready;
}

DesktopSecondaryAds::PlacementState DesktopSecondaryAds::state(std::string_view placementId) const {
    auto found = placements_.find(placementId);
    return found == placements_.end() ? PlacementState::NotReady : found->second.state;
}

int DesktopSecondaryAds::showCalls(std::string_view placementId) const {
    auto found = placements_.find(placementId);
    return found == placements_.end() ? 0 : found->second.showCalls;
}

DesktopAdOverlay* DesktopSecondaryAds::overlay(std::string_view placementId) const {
    auto found = placements_.find(placementId);
    return found == placements_.end() ? nullptr : found->second.overlay.get();
}

void DesktopSecondaryAds::show(std::string_view placementView) {
    ensureTicking();
    const std::string placementId(placementView);
    const AdBehaviour* found = behaviour(placementId);
    if (found) ++placements_[placementId].showCalls;
    if (config_.scripted) return;
    if (!found || !isReady(placementId)) {
        raiseError("Placement " + placementId + " is not ready");
        // Notifies directly because raiseFinish() would reset the placement: a second show during
        // a running ad would close that ad.
        notify([&](SecondaryAdsListener& listener) { listener.onAdsFinish(placementId, SecondaryShowResult::Failed); });
        return;
    }
    if (draw() < found->presentErrorRate) {
        raiseError("Placement " + placementId + " failed to show");
        raiseFinish(placementId, SecondaryShowResult::Failed);
        return;
    }
    raiseStart(placementId);
    // Any other viewer gets no timer, and the show lasts until the overlay is closed or
    // raiseFinish() is called.
    if (found->viewer == AdViewer::WatchesToEnd) {
        schedule(Action::Finished, found->lengthSeconds + kCloseAfterEndSeconds, placementId);
    } else if (found->viewer == AdViewer::ClosesEarly) {
        // With a 15 s ad, closing after 5 s is Skipped, while closing after 15 s or more is
        // Finished.
        const bool watchedAll = found->closesEarlyAfterSeconds >= found->lengthSeconds;
        schedule(watchedAll ? Action::Finished : Action::Skipped, found->closesEarlyAfterSeconds, placementId);
    }
}

void DesktopSecondaryAds::setReady(const std::string& placementId, bool ready) {
    Placement& placement = placements_[placementId];
    placement.state = ready ? PlacementState::Ready : PlacementState::NotReady;
    if (ready) notify([&](SecondaryAdsListener& listener) { listener.onAdsReady(placementId); });
}

void DesktopSecondaryAds::raiseStart(const std::string& placementId) {
    Placement& placement = placements_[placementId];
    placement.state = PlacementState::Showing;
    // A repeated start keeps the overlay already open. Its callback holds the SDK weakly, so an
    // open overlay does not keep the SDK alive.
    if (!placement.overlay && engine::Engine::current()) {
        const AdBehaviour* found = behaviour(placementId);
        placement.overlay = DesktopAdOverlay::open(placementLabel(placementId, config_.defaultPlacement),
                                                   found ? found->lengthSeconds : 5,
                                                   [weak = weak_from_this(), placementId] {
                                                       if (auto sdk = weak.lock()) sdk->closeClicked(placementId);
                                                   });
    }
    notify([&](SecondaryAdsListener& listener) { listener.onAdsStart(placementId); });
}

void DesktopSecondaryAds::raiseError(const std::string& message) {
    notify([&](SecondaryAdsListener& listener) { listener.onAdsError(message); });
}

void DesktopSecondaryAds::raiseFinish(const std::string& placementId, SecondaryShowResult result) {
    Placement& placement = placements_[placementId];
    // An ad closed by hand still has its end timer pending, which would otherwise finish the
    // placement a second time during its reload.
    cancelShowTimers(placementId);
    if (placement.overlay) placement.overlay->close();
    placement.overlay.reset();
    placement.state = PlacementState::NotReady;
    // Reloading starts before the listeners run, so in simulated mode they find a configured
    // placement Loading.
    if (!config_.scripted && initialised_) startLoading(placementId);
    notify([&](SecondaryAdsListener& listener) { listener.onAdsFinish(placementId, result); });
}

void DesktopSecondaryAds::closeClicked(const std::string& placementId) {
    Placement& placement = placements_[placementId];
    // A click that arrives after the show has ended is ignored.
    if (placement.state != PlacementState::Showing) return;
    const bool watchedAll = !placement.overlay || placement.overlay->secondsLeft() == 0;
    raiseFinish(placementId, watchedAll ? SecondaryShowResult::Finished : SecondaryShowResult::Skipped);
}

void DesktopSecondaryAds::advance(double now) {
    // Steps scheduled by the timers below count from this frame, not from the due time: a timer
    // due at 10.0 but fired at 10.3 puts a 1 s step at 11.3.
    now_ = now;
    while (true) {
        // Searched afresh on each pass because a handler may add or cancel timers, including ones
        // already due in this call.
        auto next = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
            return a.at != b.at ? a.at < b.at : a.order < b.order;
        });
        if (next == timers_.end() || next->at > now) return;
        // Copied out before the erase, since the handlers take its placementId by reference and
        // may change timers_.
        const Timer timer = *next;
        timers_.erase(next);
        switch (timer.action) {
            case Action::Initialised: completeInitialisation(); break;
            case Action::Retry:
                // The placement may have started loading or become ready since the retry was set,
                // and then needs no new load.
                if (state(timer.placementId) == PlacementState::NotReady) startLoading(timer.placementId);
                break;
            case Action::Loaded: loadFinished(timer.placementId, timer.filled); break;
            case Action::Finished: raiseFinish(timer.placementId, SecondaryShowResult::Finished); break;
            case Action::Skipped: raiseFinish(timer.placementId, SecondaryShowResult::Skipped); break;
        }
    }
}

}  // namespace tunefall
