/*
 * Builds analytics events and turns them into JSON text. Each factory fills the fields of its own
 * category and leaves the others at their defaults, so the category decides which fields mean
 * anything. Serialisation switches on that same category and writes only the matching fields,
 * which keeps unused defaults out of the line.
 */
#include "platform/AnalyticsEvent.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace tunefall {

const char* analyticsCategoryName(AnalyticsCategory category) {
    switch (category) {
        case AnalyticsCategory::Progression: return "progression";
        case AnalyticsCategory::Design: return "design";
        case AnalyticsCategory::Ad: return "ad";
    }
    return "design";
}

AnalyticsEvent AnalyticsEvent::progression(ProgressionStatus status, ProgressionLevels levels,
                                           std::optional<int> score) {
    AnalyticsEvent event;
    event.category = AnalyticsCategory::Progression;
    event.status = status;
    event.levels = std::move(levels);
    event.score = score;
    return event;
}

AnalyticsEvent AnalyticsEvent::design(std::string eventId, std::optional<double> value) {
    AnalyticsEvent event;
    event.category = AnalyticsCategory::Design;
    event.eventId = std::move(eventId);
    event.value = value;
    return event;
}

AnalyticsEvent AnalyticsEvent::ad(AdAction action, AdType type, std::string network, std::string placement) {
    AnalyticsEvent event;
    event.category = AnalyticsCategory::Ad;
    event.adAction = action;
    event.adType = type;
    event.network = std::move(network);
    event.placement = std::move(placement);
    return event;
}

namespace {

// Empty names are skipped, so the list length is the depth used: "world", "song" and an empty
// third name give ["world","song"].
nlohmann::json levelList(const ProgressionLevels& levels) {
    // Starts as an explicit array because a default json value is null, and would stay null if all
    // names were empty.
    nlohmann::json list = nlohmann::json::array();
    for (const std::string* name : {&levels.level1, &levels.level2, &levels.level3}) {
        if (!name->empty()) list.push_back(*name);
    }
    return list;
}

}  // namespace

std::string AnalyticsEvent::toJsonLine(long long unixSeconds) const {
    nlohmann::json line = {{"category", analyticsCategoryName(category)}, {"time", unixSeconds}};
    switch (category) {
        case AnalyticsCategory::Progression:
            line["status"] = progressionStatusName(status);
            line["levels"] = levelList(levels);
            // An absent score leaves the key out, so a reader can tell "no score" from a score of
            // 0.
            if (score) line["score"] = *score;
            break;
        case AnalyticsCategory::Design:
            line["event"] = eventId;
            // JSON has no infinities or NaN: such a value is left out rather than written as null.
            if (value && std::isfinite(*value)) line["value"] = *value;
            break;
        case AnalyticsCategory::Ad:
            line["action"] = adActionName(adAction);
            line["ad_type"] = adTypeName(adType);
            line["network"] = network;
            line["placement"] = placement;
            break;
    }
    // Indent -1 keeps the dump on one line, and line breaks inside strings are escaped, so
    // AppendOnlyLineFile accepts the result. The replace handler matters because the default one
    // throws on invalid UTF-8.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tunefall
