#pragma once
// The game's single entry to advertising, mediating between the primary and
// the secondary SDK: paced interstitials, rewarded ads with a chain of
// fallbacks, the rewarded interstitial of the revival offer and the top
// banner. One instance survives scene loads; a second destroys its object.
//
// Invariant: every request ends in exactly one outcome for its caller: an
// interstitial in onShown(true) and later exactly one onClosed, or in
// onShown(false) and never onClosed; a rewarded show in exactly one of
// onSuccess, onFail and onSkip. At most one full-screen request is pending;
// any outcome clears all of its callbacks before the caller's callback runs
// (so a callback may start the next request). A new request while one is
// pending ends the pending one first (an interstitial as closed, a rewarded
// show as failed). An SDK event that does not belong to the pending request
// (late, repeated, or from another ad) ends nothing. The loading overlay is
// ended with every outcome.
//
// Threads: the primary SDK raises its events on its own thread; each handler
// here only posts its work to the main thread, where all state lives and
// every caller's callback runs. The secondary SDK reports on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "platform/PrimaryAds.h"
#include "platform/SecondaryAds.h"
#include "services/AdsSettings.h"

namespace tunefall {

class AdsManager : public engine::Component, private SecondaryAdsListener {
public:
    static inline engine::RunLocal<engine::Ref<AdsManager>> ins;
    static constexpr const char* kSecondaryRewardedPlacement = "rewardedVideo";

    AdsSettings settings;

    // An interstitial, paced. isInGame: the main flow (between songs, leaving
    // the play scene); false: starts from the menus.
    void ShowAdsAndLoading(bool isInGame, std::function<void(bool)> onShown, std::function<void()> onClosed);
    // A rewarded ad, falling back to the secondary rewarded placement, then
    // to an interstitial standing in for the reward.
    void ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail, std::function<void()> onSkip);
    // The primary rewarded interstitial, without fallback.
    void ShowRewardedInterstitialAd(std::function<void()> onSuccess, std::function<void()> onFail,
                                    std::function<void()> onSkip);
    bool IsRewardedInterstitialAdReady() const { return rewardedInterstitialAd != nullptr; }
    void showBannerView();
    void hideBannerView();

    // Whether a full-screen request is waiting for its outcome.
    bool hasPendingRequest() const { return pending_.has_value(); }

    std::shared_ptr<BannerView> bannerView;
    bool isShowBanner = false;
    std::shared_ptr<FullScreenAd> interstitialAd;
    std::shared_ptr<FullScreenAd> rewardedAd;
    std::shared_ptr<FullScreenAd> rewardedInterstitialAd;
    bool isRewardEarned = false;
    // Real time since start of the last stamp of each interval.
    double lastInGameAdTime = -1000000;
    double lastMenuAdTime = 0;

    static void describe(engine::Schema<AdsManager>& s) { s.field("settings", &AdsManager::settings); }

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void onUpdate() override;

private:
    // What serves the pending request.
    enum class AdSource { PrimaryInterstitial, PrimaryRewarded, PrimaryRewardedInterstitial, SecondaryDefault, SecondaryRewarded };
    struct PendingRequest {
        bool rewarded = false;  // success / fail / skip; otherwise closed
        AdSource source = AdSource::PrimaryInterstitial;
        int adSerial = 0;       // the primary ad serving it
    };

    void Init();
    void OnAdsInitialized();
    bool CanShowInterstitial(bool isInGame) const;
    void ShowInterstitial(bool isInGame, const std::function<void(bool)>& onShown, std::function<void()> onClosed);
    void ShowPrimaryFirst(const std::function<void(bool)>& cb);
    void OnFullScreenAdClosed();
    void Reward();
    void RewardSkip();
    void RewardError();
    void StampBothTimes();

    void RequestInterstitial();
    void BeginRewardedShow(std::function<void()> onSuccess, std::function<void()> onFail,
                           std::function<void()> onSkip);
    void FailRewardedShow(void (AdsManager::*requestNext)(), const std::string& unitId);
    void RequestRewardedVideo();
    void RequestRewardedInterstitial();
    void RequestBanner();
    void OnBannerLoaded();
    // BannerArea's height over width from the banner's size on screen.
    void publishBannerShape();

    void HandleInterstitialClosed(int serial);
    void HandleInterstitialFailedToPresent(int serial);
    void HandleRewardBasedVideoRewarded(int serial);
    void HandleRewardBasedVideoClosed(int serial);
    void HandleRewardBasedVideoFailedToPresent(int serial);
    void OnRewardedInterstitialLoaded(int serial);
    void OnRewardedInterstitialFailedToLoad(int serial);
    void OnRewardedInterstitialFailedToPresent(int serial);
    void OnRewardedInterstitialPresented(int serial);
    void OnRewardedInterstitialDismissed(int serial);
    void OnRewardedInterstitialEarned(int serial);
    void HandleSecondaryRewardedResult(SecondaryShowResult result);

    void onAdsReady(const std::string& placementId) override;
    void onAdsStart(const std::string& placementId) override;
    void onAdsError(const std::string& message) override;
    void onAdsFinish(const std::string& placementId, SecondaryShowResult result) override;

    void BeginRequest(bool rewarded, AdSource source, int adSerial = 0);
    // True when the pending request is served by `source` (and that primary ad).
    bool IsServing(AdSource source, int adSerial = 0) const;
    // Ends the pending request before a new one starts.
    void EndPendingRequest();
    // Clears the request and every stored callback, then runs `outcome`.
    void FinishRequest(std::function<void()> outcome);
    std::shared_ptr<FullScreenAd> CreateAd(FullScreenFormat format, const std::string& unitId, int& serial,
                                           FullScreenAdListener listener);
    // Runs `work` with this manager on the main thread, if it still lives then.
    std::function<void()> OnMainThread(std::function<void(AdsManager&)> work);

    std::function<void()> adsRewardSuccessCb;
    std::function<void()> adsRewardFailCb;
    std::function<void()> adsRewardSkipCb;
    std::function<void()> adsFullScreenCloseCb;

    // The rewarded interstitial being loaded; held in rewardedInterstitialAd once loaded.
    std::shared_ptr<FullScreenAd> loadingRewardedInterstitial_;
    std::optional<PendingRequest> pending_;
    int nextAdSerial_ = 1;
    int interstitialSerial_ = 0;
    int rewardedSerial_ = 0;
    int rewardedInterstitialSerial_ = 0;  // of the latest one asked for
    bool interstitialLoading_ = false;
    bool duplicate_ = false;
    bool listening_ = false;
    // A screen has asked for the banner to show or hide.
    bool bannerWishGiven_ = false;
};

}  // namespace tunefall
