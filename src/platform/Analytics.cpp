/*
 * Turns the analytics enums into fixed lower-case texts, which end up in the written event lines.
 * A value outside an enum falls past its switch and gets the text of that enum's first member, so
 * the result is never null.
 */
#include "platform/Analytics.h"

namespace tunefall {

const char* progressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    return "start";
}

const char* adActionName(AdAction action) {
    switch (action) {
        case AdAction::Show: return "show";
        case AdAction::FailedShow: return "failed_show";
    }
    return "show";
}

const char* adTypeName(AdType type) {
    switch (type) {
        case AdType::Interstitial: return "interstitial";
        case AdType::RewardedVideo: return "rewarded_video";
    }
    return "interstitial";
}

}  // namespace tunefall
