#pragma once
// Builds the backend's request bodies and turns its replies into records.
// The one request in use fetches the house banners.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Singleton.h"
#include "services/BannerData.h"

namespace tunefall {

class GSHelper : public Singleton<GSHelper> {
public:
    // The backup document with the same shape as the banner reply.
    static constexpr const char* kBannerBackupObject = "ads_master.json";

    // A new empty object that every request body starts from.
    static nlohmann::ordered_json GetRequestBaseData();
    // The banner request's body: "get_banner_ads", "gameId", "adsId", in this order.
    static std::string BannerRequestBody(const std::string& gameId, const std::string& adsId);

    // Asks for the house banners; `callback` gets the list, or none when no
    // usable answer came. Makes the backend client when there is none yet
    // and sends through it at once. False when no request could go out.
    bool RQGetAdsData(const std::string& gameId, const std::string& adsId,
                      std::function<void(std::optional<BannerDataList>)> callback);
};

}  // namespace tunefall
