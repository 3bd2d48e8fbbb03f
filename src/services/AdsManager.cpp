/*
 * Serves interstitials, rewarded ads and a banner from two ad SDKs, with one full-screen request
 * pending at a time. A show method ends the pending request, stores the caller's callbacks, notes
 * source and serial in pending_, then shows the ad. Later reports are matched against pending_
 * through IsServing, and the outcome methods end the overlay and run one callback through
 * FinishRequest. Primary SDK events go through OnMainThread first, so the shared state is changed
 * there. Replacement ads get new serials, which keeps late reports of old ads apart.
 */
#include "services/AdsManager.h"

#include <cmath>

#include "core/AlphaLoading.h"
#include "core/GameConstants.h"
#include "core/PersistentInstance.h"
#include "engine/core/MainThread.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "platform/PlatformServices.h"
#include "services/BannerArea.h"
#include "services/UserLocalData.h"

namespace tunefall {

using namespace engine;

namespace {
const bool registered = ComponentType::registerType<AdsManager>();

constexpr float kAdVolume = 0.5f;

void StartLoadingOverlay() { AlphaLoading::Instance()->StartLoading(); }

// Ends the overlay when one is up; none is made just to be ended.
void EndLoadingOverlay() {
    if (AlphaLoading* overlay = AlphaLoading::instance->get()) overlay->EndLoading();
}

// Rounds to the nearest whole pixel: 149.6 is logged as "150".
std::string pixels(float value) { return std::to_string(std::lround(value)); }
}  // namespace

// ---- lifecycle ----

void AdsManager::onCreate() { duplicate_ = !claimPersistentInstance(ins, *this); }

void AdsManager::onStart() {
    // A duplicate must not start the SDKs, or it would register a second listener and load ads of
    // its own.
    if (!duplicate_) Init();
}

void AdsManager::onDestroy() {
    // Init handed the secondary SDK a plain pointer to this object, so it has to be withdrawn
    // before the object goes.
    if (listening_) PlatformServices::secondaryAds().removeListener(this);
}

// The two SDKs answer differently: the primary one through callbacks wrapped by OnMainThread, the
// secondary one through the listener methods of this class. The primary full-screen ads are first
// requested in OnAdsInitialized.
void AdsManager::Init() {
    // OnPrimaryInitComplete: raised on the SDK's thread.
    PlatformServices::primaryAds().initialise(OnMainThread([](AdsManager& self) { self.OnAdsInitialized(); }));
    PlatformServices::primaryAds().setAdVolume(kAdVolume);
    SecondaryAds& secondary = PlatformServices::secondaryAds();
    secondary.initialise(settings.secondaryGameId, GameConstants::IS_TEST_MODE);
    secondary.addListener(this);
    listening_ = true;
}

// The banner comes up once the SDK is ready, unless a screen already asked
// for it to stay hidden (play hides it while the SDK may still be starting).
void AdsManager::OnAdsInitialized() {
    if (!bannerWishGiven_ || isShowBanner) showBannerView();
    // Full-screen ads are requested ahead of need, because the show methods use only what is
    // already loaded and do not wait.
    RequestInterstitial();
    RequestRewardedVideo();
    RequestRewardedInterstitial();
}

// Wraps work for an SDK callback: calling the result merely posts, and the work runs later on the
// main thread. It holds a Ref instead of a bare pointer because the manager may be gone by then,
// in which case the work is dropped.
std::function<void()> AdsManager::OnMainThread(std::function<void(AdsManager&)> work) {
    return [self = Ref<AdsManager>(this), work = std::move(work)] {
        MainThread::post([self, work] {
            if (AdsManager* manager = self.get()) work(*manager);
        });
    };
}

// ---- requests and outcomes ----

void AdsManager::BeginRequest(bool rewarded, AdSource source, int adSerial) {
    // Call this before the ad's show(), so that a report arriving at once already finds its
    // request.
    pending_ = PendingRequest{rewarded, source, adSerial};
}

// True only for the ad that the pending request is waiting on. If ad 7 was shown and ad 8 is
// already loading, a report from 7 still matches while one from 8 does not.
bool AdsManager::IsServing(AdSource source, int adSerial) const {
    return pending_ && pending_->source == source && pending_->adSerial == adSerial;
}

void AdsManager::EndPendingRequest() {
    // An outcome may itself ask for an ad: that request is ended too, so the
    // new one starts with nothing pending.
    while (pending_) {
        Log::warning("A new advertisement request ends the one still pending");
        if (pending_->rewarded) {
            // Ended as failed, even if the ad is still on screen: once the request is gone, a late
            // report from that ad no longer matches in IsServing.
            RewardError();
        } else {
            OnFullScreenAdClosed();
        }
    }
}

// Takes the outcome by value, so the callers move their callback out of the member before the
// members are cleared here. At most one of the stored callbacks runs for a request.
void AdsManager::FinishRequest(std::function<void()> outcome) {
    pending_.reset();
    adsRewardSuccessCb = nullptr;
    adsRewardFailCb = nullptr;
    adsRewardSkipCb = nullptr;
    adsFullScreenCloseCb = nullptr;
    // Runs last, with nothing pending, so a callback may start a new ad request without this
    // method wiping it afterwards.
    if (outcome) outcome();
}

void AdsManager::StampBothTimes() {
    // One ad restarts both intervals, so an ad in the menu also holds back the next one in the
    // game, and the other way round.
    lastInGameAdTime = lastMenuAdTime = Time::realtimeSinceStartup();
}

// The normal end of an interstitial. For one standing in for a rewarded ad, the close callback is
// the caller's success callback, so closing it pays the reward.
void AdsManager::OnFullScreenAdClosed() {
    EndLoadingOverlay();
    StampBothTimes();
    FinishRequest(std::move(adsFullScreenCloseCb));
}

void AdsManager::Reward() {
    isRewardEarned = true;
    StampBothTimes();
    EndLoadingOverlay();
    FinishRequest(std::move(adsRewardSuccessCb));
}

void AdsManager::RewardSkip() {
    // A skipped ad was still seen, so it restarts the intervals; RewardError leaves them as they
    // are.
    StampBothTimes();
    EndLoadingOverlay();
    FinishRequest(std::move(adsRewardSkipCb));
}

void AdsManager::RewardError() {
    EndLoadingOverlay();
    FinishRequest(std::move(adsRewardFailCb));
}

// ---- interstitials ----

bool AdsManager::CanShowInterstitial(bool isInGame) const {
    const double now = Time::realtimeSinceStartup();
    const double elapsed = now - (isInGame ? lastInGameAdTime : lastMenuAdTime);
    const int limit = isInGame ? GameConstants::TIME_BETWEEN_ADS : GameConstants::TIME_BETWEEN_ADS_2;
    if (elapsed < static_cast<double>(limit)) return false;
    const UserLocalData* data = UserLocalData::Instance();
    const int plays = data ? data->getNumberTimePlaySongs() : 0;
    return plays >= GameConstants::MIN_SONGS_BEFORE_ADS;
}

void AdsManager::ShowAdsAndLoading(bool isInGame, std::function<void(bool)> onShown, std::function<void()> onClosed) {
    // AdsLoadingCallback
    auto wrapped = [onShown = std::move(onShown)](bool shown) {
        // The overlay goes up before the caller hears, and only when an ad is shown. The outcome
        // methods take it down again.
        if (shown) StartLoadingOverlay();
        if (onShown) onShown(shown);
    };
    // The wrapper is never empty, so onShown may be left out here; ShowInterstitial calls its own
    // onShown unchecked and needs a real function.
    ShowInterstitial(isInGame, wrapped, std::move(onClosed));
}

void AdsManager::ShowInterstitial(bool isInGame, const std::function<void(bool)>& onShown,
                                  std::function<void()> onClosed) {
    if (!CanShowInterstitial(isInGame)) {
        // A refused call ends here: onClosed will not run, and a request already pending is left
        // undisturbed.
        onShown(false);
        return;
    }
    EndPendingRequest();
    // Stored after EndPendingRequest, because ending the old request clears all four callbacks.
    adsFullScreenCloseCb = std::move(onClosed);
    ShowPrimaryFirst(onShown);
    if (!isInGame) PlatformServices::analytics().designEvent("Ads:ShowAds:NotMain", 1);
}

// Tries the primary interstitial, then the secondary default placement. The callback hears true or
// false once, and on true the close callback follows when the ad ends.
void AdsManager::ShowPrimaryFirst(const std::function<void(bool)>& cb) {
    SecondaryAds& secondary = PlatformServices::secondaryAds();
    if (interstitialAd && interstitialAd->isLoaded()) {
        BeginRequest(false, AdSource::PrimaryInterstitial, interstitialSerial_);
        interstitialAd->show();
        // Replaces interstitialAd and its serial while the old ad is showing. The pending request
        // keeps the old serial, so the close report still finds it.
        RequestInterstitial();
        cb(true);
        PlatformServices::analytics().adEvent(AdAction::Show, AdType::Interstitial, settings.primaryNetwork,
                                              settings.interstitialUnitId);
    } else if (secondary.isInitialised() && secondary.isReady(secondary.defaultPlacement())) {
        BeginRequest(false, AdSource::SecondaryDefault);
        // Shown first: the secondary SDK may finish the placement inside show().
        cb(true);
        PlatformServices::analytics().adEvent(AdAction::Show, AdType::Interstitial, settings.secondaryNetwork,
                                              settings.secondaryGameId);
        secondary.show(secondary.defaultPlacement());
    } else {
        // Ended (overlay, both intervals) before the caller hears, so a caller
        // that asks for something else at once keeps its new request.
        adsFullScreenCloseCb = nullptr;
        // The close callback was dropped just above, so this ends the overlay and restarts both
        // intervals without telling the caller that something closed. A failed try therefore also
        // has to wait for the next interval.
        OnFullScreenAdClosed();
        PlatformServices::analytics().adEvent(AdAction::FailedShow, AdType::Interstitial, settings.primaryNetwork,
                                              settings.interstitialUnitId);
        // A load still under way is left to finish; asking again would replace that ad and start
        // over.
        if (!interstitialLoading_) RequestInterstitial();
        cb(false);
    }
}

// Gives the new ad the next serial and writes it to the caller's member through the reference. The
// listener is attached before the ad is returned, so it is in place when the caller starts
// loading.
std::shared_ptr<FullScreenAd> AdsManager::CreateAd(FullScreenFormat format, const std::string& unitId, int& serial,
                                                   FullScreenAdListener listener) {
    serial = nextAdSerial_++;
    std::shared_ptr<FullScreenAd> ad = PlatformServices::primaryAds().createFullScreenAd(format, unitId);
    ad->setListener(std::move(listener));
    return ad;
}

void AdsManager::RequestInterstitial() {
    // Read ahead because the listeners need the serial before the ad exists. If it is 7 here,
    // CreateAd stores 7 in interstitialSerial_ and moves on to 8, so no other ad may be created in
    // between.
    const int serial = nextAdSerial_;
    FullScreenAdListener listener;
    listener.onLoaded = OnMainThread([serial](AdsManager& self) {
        // A late load report from a replaced ad must not clear the flag of the newer load.
        if (serial == self.interstitialSerial_) self.interstitialLoading_ = false;
    });
    // Copies onLoaded, so that one has to be set first. Loaded or failed, the load is over and a
    // new request may be made.
    listener.onFailedToLoad = [done = listener.onLoaded](const AdError&) { done(); };
    listener.onClosed = OnMainThread([serial](AdsManager& self) { self.HandleInterstitialClosed(serial); });
    listener.onFailedToPresent = [handOver = OnMainThread([serial](AdsManager& self) {
                                      self.HandleInterstitialFailedToPresent(serial);
                                  })](const AdError&) { handOver(); };
    interstitialAd = CreateAd(FullScreenFormat::Interstitial, settings.interstitialUnitId, interstitialSerial_,
                              std::move(listener));
    interstitialLoading_ = true;
    interstitialAd->load();
}

void AdsManager::HandleInterstitialClosed(int serial) {
    if (IsServing(AdSource::PrimaryInterstitial, serial)) OnFullScreenAdClosed();
}

void AdsManager::HandleInterstitialFailedToPresent(int serial) {
    if (!IsServing(AdSource::PrimaryInterstitial, serial)) return;
    // The same interstitial may be serving a rewarded request, and then the caller must hear
    // failure: running the close callback would grant a reward for an ad that did not appear.
    if (pending_->rewarded) {
        RewardError();
    } else {
        OnFullScreenAdClosed();  // shown(true) was answered: closed is what is left
    }
}

// ---- rewarded ----

// A rewarded show of either kind starts here: the pending request ends
// first, then this one's three outcomes are kept.
void AdsManager::BeginRewardedShow(std::function<void()> onSuccess, std::function<void()> onFail,
                                   std::function<void()> onSkip) {
    // Has to come first, since it clears the callbacks that are set below and may run a callback
    // that starts another request.
    EndPendingRequest();
    adsRewardSuccessCb = std::move(onSuccess);
    adsRewardFailCb = std::move(onFail);
    adsRewardSkipCb = std::move(onSkip);
    isRewardEarned = false;
}

// Falls through four sources in order: primary rewarded, secondary rewarded, primary interstitial,
// secondary default placement. The last two are ordinary ads standing in. In each case the request
// is recorded and the overlay raised before show().
void AdsManager::ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail,
                                std::function<void()> onSkip) {
    BeginRewardedShow(std::move(onSuccess), std::move(onFail), std::move(onSkip));

    SecondaryAds& secondary = PlatformServices::secondaryAds();
    const bool secondaryUp = secondary.isInitialised();
    if (rewardedAd && rewardedAd->isLoaded()) {
        BeginRequest(true, AdSource::PrimaryRewarded, rewardedSerial_);
        StartLoadingOverlay();
        rewardedAd->show();
    } else if (secondaryUp && secondary.isReady(kSecondaryRewardedPlacement)) {
        BeginRequest(true, AdSource::SecondaryRewarded);
        StartLoadingOverlay();
        secondary.show(kSecondaryRewardedPlacement);
    } else if (interstitialAd && interstitialAd->isLoaded()) {
        BeginRequest(true, AdSource::PrimaryInterstitial, interstitialSerial_);
        // Copied, not moved. The fail callback stays stored as well, for an ad that cannot be
        // presented.
        adsFullScreenCloseCb = adsRewardSuccessCb;  // closing it grants the reward
        StartLoadingOverlay();
        interstitialAd->show();
        RequestInterstitial();
        PlatformServices::analytics().adEvent(AdAction::Show, AdType::Interstitial, settings.primaryNetwork,
                                              settings.interstitialUnitId);
    } else if (secondaryUp && secondary.isReady(secondary.defaultPlacement())) {
        BeginRequest(true, AdSource::SecondaryDefault);
        // Set before show(), because the secondary SDK may finish the placement inside that call.
        adsFullScreenCloseCb = adsRewardSuccessCb;
        StartLoadingOverlay();
        PlatformServices::analytics().adEvent(AdAction::Show, AdType::Interstitial, settings.secondaryNetwork,
                                              settings.secondaryGameId);
        secondary.show(secondary.defaultPlacement());
    } else {
        FailRewardedShow(&AdsManager::RequestRewardedVideo, settings.rewardedUnitId);
    }
}

// Nothing to show for a rewarded request: the caller hears fail at once, a
// new ad of the kind is asked for, and the failed show is reported.
void AdsManager::FailRewardedShow(void (AdsManager::*requestNext)(), const std::string& unitId) {
    // Runs first and leaves nothing pending, so the caller may start another show from its fail
    // callback.
    FinishRequest(std::move(adsRewardFailCb));
    (this->*requestNext)();
    PlatformServices::analytics().adEvent(AdAction::FailedShow, AdType::RewardedVideo, settings.primaryNetwork, unitId);
}

void AdsManager::RequestRewardedVideo() {
    const int serial = nextAdSerial_;
    FullScreenAdListener listener;
    // A load failure ends no request: a rewarded show only starts on a loaded ad.
    listener.onUserEarnedReward = [handOver = OnMainThread([serial](AdsManager& self) {
                                       self.HandleRewardBasedVideoRewarded(serial);
                                   })](const AdReward&) { handOver(); };
    listener.onClosed = OnMainThread([serial](AdsManager& self) { self.HandleRewardBasedVideoClosed(serial); });
    listener.onFailedToPresent = [handOver = OnMainThread([serial](AdsManager& self) {
                                      self.HandleRewardBasedVideoFailedToPresent(serial);
                                  })](const AdError&) { handOver(); };
    rewardedAd = CreateAd(FullScreenFormat::Rewarded, settings.rewardedUnitId, rewardedSerial_, std::move(listener));
    rewardedAd->load();
}

void AdsManager::HandleRewardBasedVideoRewarded(int serial) {
    // Only notes the reward. The payout waits for the close report, which has to be handled after
    // this one to count as earned.
    if (IsServing(AdSource::PrimaryRewarded, serial)) isRewardEarned = true;
}

void AdsManager::HandleRewardBasedVideoClosed(int serial) {
    // Asks for the next ad before the outcome, so a load is already started when the callback
    // runs. A report from an ad already replaced asks for none. The check below still works, as
    // pending_ holds the closed ad's serial.
    if (serial == rewardedSerial_) RequestRewardedVideo();
    if (!IsServing(AdSource::PrimaryRewarded, serial)) return;
    // BeginRewardedShow set this to false, so it is true only if the reward was earned during this
    // show.
    if (!isRewardEarned) {
        RewardSkip();
        return;
    }
    Reward();
    PlatformServices::analytics().adEvent(AdAction::Show, AdType::RewardedVideo, settings.primaryNetwork,
                                          settings.rewardedUnitId);
}

void AdsManager::HandleRewardBasedVideoFailedToPresent(int serial) {
    // The ad could not be presented, so it is replaced whether or not a request waits on it; the
    // caller hears fail only if one does.
    if (serial == rewardedSerial_) RequestRewardedVideo();
    if (IsServing(AdSource::PrimaryRewarded, serial)) RewardError();
}

// ---- rewarded interstitial ----

void AdsManager::ShowRewardedInterstitialAd(std::function<void()> onSuccess, std::function<void()> onFail,
                                            std::function<void()> onSkip) {
    BeginRewardedShow(std::move(onSuccess), std::move(onFail), std::move(onSkip));
    // Holding an ad means it has loaded, because OnRewardedInterstitialLoaded is what fills this
    // member. No isLoaded check is needed as long as that stays true.
    if (rewardedInterstitialAd) {
        BeginRequest(true, AdSource::PrimaryRewardedInterstitial, rewardedInterstitialSerial_);
        StartLoadingOverlay();
        rewardedInterstitialAd->show();
        return;
    }
    FailRewardedShow(&AdsManager::RequestRewardedInterstitial, settings.rewardedInterstitialUnitId);
}

void AdsManager::RequestRewardedInterstitial() {
    const int serial = nextAdSerial_;
    FullScreenAdListener listener;
    // Captures this only for the length of this method; the callbacks it returns hold the Ref made
    // by OnMainThread.
    auto handOver = [this](auto work) { return OnMainThread(std::move(work)); };
    listener.onLoaded = handOver([serial](AdsManager& self) { self.OnRewardedInterstitialLoaded(serial); });
    listener.onFailedToLoad = [call = handOver([serial](AdsManager& self) {
                                   self.OnRewardedInterstitialFailedToLoad(serial);
                               })](const AdError&) { call(); };
    listener.onFailedToPresent = [call = handOver([serial](AdsManager& self) {
                                      self.OnRewardedInterstitialFailedToPresent(serial);
                                  })](const AdError&) { call(); };
    listener.onOpened = handOver([serial](AdsManager& self) { self.OnRewardedInterstitialPresented(serial); });
    listener.onClosed = handOver([serial](AdsManager& self) { self.OnRewardedInterstitialDismissed(serial); });
    listener.onUserEarnedReward = [call = handOver([serial](AdsManager& self) {
                                       self.OnRewardedInterstitialEarned(serial);
                                   })](const AdReward&) { call(); };
    listener.onPaid = [call = handOver([](AdsManager&) {
                           Log::info("Rewarded interstitial ad has received a paid event.");
                       })](const AdValue&) { call(); };
    // Kept apart from rewardedInterstitialAd until loaded, so an ad still loading is not offered
    // to a show.
    loadingRewardedInterstitial_ = CreateAd(FullScreenFormat::RewardedInterstitial, settings.rewardedInterstitialUnitId,
                                            rewardedInterstitialSerial_, std::move(listener));
    loadingRewardedInterstitial_->load();
}

void AdsManager::OnRewardedInterstitialLoaded(int serial) {
    // Ignores a load report from an ad that a newer request has replaced.
    if (serial != rewardedInterstitialSerial_ || !loadingRewardedInterstitial_) return;
    rewardedInterstitialAd = std::move(loadingRewardedInterstitial_);
}

// Ignored but for the bookkeeping: no retry, none is held until the next request.
void AdsManager::OnRewardedInterstitialFailedToLoad(int serial) {
    if (serial == rewardedInterstitialSerial_) loadingRewardedInterstitial_.reset();
}

void AdsManager::OnRewardedInterstitialFailedToPresent(int serial) {
    if (serial == rewardedInterstitialSerial_) rewardedInterstitialAd.reset();
    if (IsServing(AdSource::PrimaryRewardedInterstitial, serial)) RewardError();
}

void AdsManager::OnRewardedInterstitialPresented(int serial) {
    // Let go once opened, so the same ad is not shown twice. The request itself lives on in
    // pending_ until an outcome arrives.
    if (serial == rewardedInterstitialSerial_) rewardedInterstitialAd.reset();
}

void AdsManager::OnRewardedInterstitialDismissed(int serial) {
    // Asks for the next ad only when none is held or loading, so a replacement requested earlier
    // is not thrown away.
    if (serial == rewardedInterstitialSerial_ && !rewardedInterstitialAd && !loadingRewardedInterstitial_) {
        RequestRewardedInterstitial();
    }
    // An earned reward has already ended the request, so this reports a skip only for an ad closed
    // without one.
    if (IsServing(AdSource::PrimaryRewardedInterstitial, serial) && !isRewardEarned) RewardSkip();
}

void AdsManager::OnRewardedInterstitialEarned(int serial) {
    // Pays as soon as the reward is earned, unlike the rewarded video, which waits for the close.
    // The request is over from here on.
    if (IsServing(AdSource::PrimaryRewardedInterstitial, serial)) Reward();
}

// ---- secondary SDK ----

void AdsManager::onAdsReady(const std::string&) {}
void AdsManager::onAdsStart(const std::string&) {}
void AdsManager::onAdsError(const std::string&) {}

// The secondary SDK names placements, not ads, so the placement picks the source to match. A
// finish without a matching pending request is ignored.
void AdsManager::onAdsFinish(const std::string& placementId, SecondaryShowResult result) {
    if (placementId == kSecondaryRewardedPlacement) {
        if (IsServing(AdSource::SecondaryRewarded)) HandleSecondaryRewardedResult(result);
        return;
    }
    if (!IsServing(AdSource::SecondaryDefault)) return;
    if (pending_->rewarded && result == SecondaryShowResult::Failed) {
        RewardError();  // nothing was shown: no reward stands in
    } else {
        OnFullScreenAdClosed();
    }
}

void AdsManager::HandleSecondaryRewardedResult(SecondaryShowResult result) {
    switch (result) {
        case SecondaryShowResult::Failed: RewardError(); break;
        case SecondaryShowResult::Skipped: RewardSkip(); break;
        case SecondaryShowResult::Finished:
            // The outcome comes before the analytics event, so the caller's callback has already
            // run when the show is reported.
            Reward();
            PlatformServices::analytics().adEvent(AdAction::Show, AdType::RewardedVideo, settings.secondaryNetwork,
                                                  settings.secondaryRewardedLabel);
            break;
    }
}

// ---- banner ----

void AdsManager::RequestBanner() {
    // The banner is made once and kept; later calls to showBannerView reuse it.
    if (bannerView) return;
    bannerView = PlatformServices::primaryAds().createAdaptiveBanner(settings.bannerUnitId, BannerPosition::Top,
                                                                     Screen::width());
    BannerListener listener;
    listener.onLoaded = OnMainThread([](AdsManager& self) { self.OnBannerLoaded(); });
    listener.onFailedToLoad = [](const AdError& error) {
        // The message is copied out because the posted work runs after the SDK's error reference
        // may have ended.
        MainThread::post([message = error.message] { Log::info("Fail to load banner " + message); });
    };
    bannerView->setListener(std::move(listener));
    bannerView->load();
}

void AdsManager::showBannerView() {
    // The wish is recorded even while there is no banner yet; OnBannerLoaded reads it when the
    // load completes.
    isShowBanner = true;
    bannerWishGiven_ = true;
    if (!bannerView) {
        RequestBanner();
        return;
    }
    bannerView->show();
    Log::info("Banner size " + pixels(bannerView->widthInPixels()) + "x" + pixels(bannerView->heightInPixels()));
    publishBannerShape();
}

void AdsManager::publishBannerShape() {
    const float width = bannerView->widthInPixels();
    // Publishes height over width: a banner 1080 wide and 162 high gives 0.15. A width of 0 would
    // divide by zero, so the last shape stays until a real width is known.
    if (width > 0) BannerArea::heightDevideWidth = bannerView->heightInPixels() / width;
}

// A banner shown is laid out again when the screen turns; the interface
// below it follows its new shape.
void AdsManager::onUpdate() {
    if (isShowBanner && bannerView) publishBannerShape();
}

void AdsManager::hideBannerView() {
    if (bannerView) {
        Log::info("Hide banner view");
        bannerView->hide();
        // A shape of 0 means no banner takes up room. onUpdate does not overwrite it, because
        // isShowBanner is false by the time it next runs.
        BannerArea::heightDevideWidth = 0;
    }
    isShowBanner = false;
    bannerWishGiven_ = true;
}

// Applies the latest wish, since a screen may have hidden the banner while it was loading. The
// hide call also takes down a banner that the load brought up.
void AdsManager::OnBannerLoaded() {
    if (isShowBanner) {
        showBannerView();
    } else {
        hideBannerView();
    }
}

}  // namespace tunefall
