#pragma once
// Opens web pages outside the game: the store page, the rate prompt's link,
// a house banner's target. Only http and https addresses are ever opened;
// anything else (intents, files, scripts) is refused. Game code reaches the
// current implementation through PlatformServices::linkOpener().
#include <string_view>

namespace tunefall {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // False, with a logged warning, for an address that is not http or https.
    virtual bool openLink(std::string_view url) = 0;
};

}  // namespace tunefall
