/*
 * Turns the backend's reply text into banner records in two layers. parseBannerDataList is strict
 * and returns an error naming the first thing it cannot accept. readBannerReply first filters out
 * the known answers without banners, then turns an error into a warning and no list.
 */
#include "services/BannerData.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/util/JsonNesting.h"

namespace tunefall {

using nlohmann::json;

namespace {

constexpr const char* kFieldNames[] = {"gameId", "adsId", "url", "imageUrl", "bgUrl", "text"};
// Runs parallel to kFieldNames: entry i of one belongs to entry i of the other, so a new field
// goes into both at the same position.
std::string BannerData::*const kFields[] = {&BannerData::gameId,   &BannerData::adsId, &BannerData::url,
                                            &BannerData::imageUrl, &BannerData::bgUrl, &BannerData::text};

engine::Result<BannerData> readBanner(const json& entry, std::size_t index) {
    const std::string where = "list[" + std::to_string(index) + "]";
    if (!entry.is_object()) return engine::Error{where + " is not an object"};
    BannerData banner;
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        const auto found = entry.find(kFieldNames[i]);
        if (found == entry.end() || found->is_null()) continue;
        if (!found->is_string()) return engine::Error{where + "." + kFieldNames[i] + " is not a text"};
        banner.*kFields[i] = found->get<std::string>();
    }
    return banner;
}

}  // namespace

engine::Result<BannerDataList> parseBannerDataList(std::string_view text) {
    if (engine::Status nesting = engine::checkJsonNesting(text); !nesting) {
        return engine::Error{"the reply is refused: " + nesting.error()};
    }
    // The last argument turns exceptions off: bad text gives a discarded value, tested next.
    const json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) return engine::Error{"the reply is not JSON"};
    if (!document.is_object()) return engine::Error{"the reply is not a JSON object"};
    BannerDataList banners;
    const auto list = document.find("list");
    if (list == document.end() || list->is_null()) return banners;
    if (!list->is_array()) return engine::Error{"list is not an array"};
    banners.list.reserve(list->size());
    for (std::size_t index = 0; index < list->size(); ++index) {
        engine::Result<BannerData> banner = readBanner((*list)[index], index);
        // One bad entry refuses them all; a number as the third banner's url gives "list[2].url is
        // not a text".
        if (!banner) return engine::Error{banner.error()};
        banners.list.push_back(std::move(banner.value()));
    }
    return banners;
}

std::optional<BannerDataList> readBannerReply(std::string_view reply) {
    // The marker counts anywhere in the reply, but "{}" must match exactly: "{ }" goes to the
    // parser and gives an empty list instead of none.
    if (reply.empty() || reply.find(kNoFunctionReply) != std::string_view::npos || reply == kEmptyObjectReply) {
        return std::nullopt;
    }
    engine::Result<BannerDataList> banners = parseBannerDataList(reply);
    if (!banners) {
        engine::Log::warning("No banners, the backend's reply is not usable :: " + banners.error());
        return std::nullopt;
    }
    return std::move(banners.value());
}

}  // namespace tunefall
