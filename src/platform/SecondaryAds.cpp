/*
 * Gives each show result its lower-case name, and "?" for a value outside the enum.
 */
#include "platform/SecondaryAds.h"

namespace tunefall {

const char* secondaryShowResultName(SecondaryShowResult result) {
    switch (result) {
        case SecondaryShowResult::Finished: return "finished";
        case SecondaryShowResult::Skipped: return "skipped";
        case SecondaryShowResult::Failed: return "failed";
    }
    return "?";
}

}  // namespace tunefall
