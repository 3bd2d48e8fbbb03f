/*
 * Supplies the packaged identifier and the web addresses as fixed strings.
 */
#include "platform/StoreLinks.h"

namespace tunefall {

std::string applicationIdentifier() { return "vn.tunefall.game"; }

// Complete only once an application identifier is appended after "id=".
std::string storeApplicationDetailsAddress() { return "https://play.google.com/store/apps/details?id="; }

std::string storeDeveloperPageAddress() {
    return "https://play.google.com/store/apps/developer?id=Tunefall+Studio";
}

std::string supportPageAddress() { return "https://tunefall.vn/ho-tro"; }

}  // namespace tunefall
