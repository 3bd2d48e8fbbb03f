#pragma once
// One event as the analytics service received it: the record kept in memory
// by the desktop service and the text of its line in the event file.
#include <optional>
#include <string>

#include "platform/Analytics.h"

namespace tunefall {

enum class AnalyticsCategory { Progression, Design, Ad };

struct AnalyticsEvent {
    AnalyticsCategory category = AnalyticsCategory::Design;
    // Progression
    ProgressionStatus status = ProgressionStatus::Start;
    ProgressionLevels levels;
    std::optional<int> score;
    // Design
    std::string eventId;
    std::optional<double> value;
    // Ad
    AdAction adAction = AdAction::Show;
    AdType adType = AdType::Interstitial;
    std::string network;
    std::string placement;

    static AnalyticsEvent progression(ProgressionStatus status, ProgressionLevels levels, std::optional<int> score);
    static AnalyticsEvent design(std::string eventId, std::optional<double> value);
    static AnalyticsEvent ad(AdAction action, AdType type, std::string network, std::string placement);

    // One line of JSON without the line break; `unixSeconds` is the send time.
    // Text that is not valid UTF-8 is written with replacement characters.
    std::string toJsonLine(long long unixSeconds) const;

    bool operator==(const AnalyticsEvent&) const = default;
};

const char* analyticsCategoryName(AnalyticsCategory category);

}  // namespace tunefall
