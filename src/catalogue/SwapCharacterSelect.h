#pragma once
// The singer swap of a song. For now only the songs whose second singer is
// open from the first start.
#include <array>
#include <string_view>

namespace tunefall {

struct SwapCharacterSelect {
    static constexpr std::array<std::string_view, 2> defaultUnlockSongIds{"tutorial", "dorrimba"};
};

}  // namespace tunefall
