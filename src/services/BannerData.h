#pragma once
// The house-banner records the backend serves, and how its reply becomes
// them. A reply is one JSON object whose "list" is an array of banner
// objects; a missing or null field is empty. The reply comes from outside
// the program: anything of another shape (not JSON, not an object, a list
// that is not an array of objects, a field that is not a text) is refused
// whole, with its reason, and never half-read.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Result.h"

namespace tunefall {

struct BannerData {
    std::string gameId;    // the application the banner is meant for
    std::string adsId;     // the banner slot within it
    std::string url;       // opened when the banner is tapped
    std::string imageUrl;  // the banner picture
    std::string bgUrl;     // its background picture; may be empty
    std::string text;      // the caption

    bool operator==(const BannerData&) const = default;
};

struct BannerDataList {
    std::vector<BannerData> list;
};

// The backend's answers that carry no banners.
inline constexpr std::string_view kNoFunctionReply = "No have function";
inline constexpr std::string_view kEmptyObjectReply = "{}";

engine::Result<BannerDataList> parseBannerDataList(std::string_view json);

// The banners of a reply, or none (with a log line when the reply is not of
// the expected shape): an empty reply, one with the backend's "No have
// function" marker and exactly "{}" hold none.
std::optional<BannerDataList> readBannerReply(std::string_view reply);

}  // namespace tunefall
