#pragma once
// The advertisement settings of a build: the primary SDK's four unit ids,
// the secondary SDK's game id and the labels the analytics events carry.
// None of them is a secret; the packaged "AdsManager" template sets them.
#include <string>

#include "engine/object/Schema.h"

namespace tunefall {

struct AdsSettings {
    std::string interstitialUnitId = "ca-app-pub-6200483215000000/1100000001";
    std::string rewardedUnitId = "ca-app-pub-6200483215000000/1100000002";
    std::string rewardedInterstitialUnitId = "ca-app-pub-6200483215000000/1100000003";
    std::string bannerUnitId = "ca-app-pub-6200483215000000/1100000004";
    std::string secondaryGameId = "4810375";
    std::string primaryNetwork = "primary";
    std::string secondaryNetwork = "secondary";
    // The analytics placement of a finished secondary rewarded ad.
    std::string secondaryRewardedLabel = "rewardedVideo";

    static void describe(engine::Schema<AdsSettings>& s) {
        s.field("interstitialUnitId", &AdsSettings::interstitialUnitId)
            .field("rewardedUnitId", &AdsSettings::rewardedUnitId)
            .field("rewardedInterstitialUnitId", &AdsSettings::rewardedInterstitialUnitId)
            .field("bannerUnitId", &AdsSettings::bannerUnitId)
            .field("secondaryGameId", &AdsSettings::secondaryGameId)
            .field("primaryNetwork", &AdsSettings::primaryNetwork)
            .field("secondaryNetwork", &AdsSettings::secondaryNetwork)
            .field("secondaryRewardedLabel", &AdsSettings::secondaryRewardedLabel);
    }
};

}  // namespace tunefall
