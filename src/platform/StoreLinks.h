#pragma once
// Where the game's store pages live. On a phone the application identifier is
// the one the platform reports; the desktop build reports the packaged one.
#include <string>

namespace tunefall {

std::string applicationIdentifier();
std::string storeApplicationDetailsAddress();
std::string storeDeveloperPageAddress();
// The players' help page, opened from the song list.
std::string supportPageAddress();

}  // namespace tunefall
