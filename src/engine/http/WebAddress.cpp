#include "engine/http/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool isWebAddress(std::string_view url) {
    const auto separator = url.find("://");
    if (separator == std::string_view::npos) return false;
    std::string scheme(url.substr(0, separator));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https";
}

std::string webOrigin(std::string_view url) {
    const auto separator = url.find("://");
    const std::size_t authorityStart = separator == std::string_view::npos ? 0 : separator + 3;
    const std::size_t authorityEnd = std::min(url.find_first_of("/?#", authorityStart), url.size());
    const auto userEnd = url.rfind('@', authorityEnd);
    const std::size_t hostStart =
        userEnd == std::string_view::npos || userEnd < authorityStart ? authorityStart : userEnd + 1;
    return std::string(url.substr(0, authorityStart)) + std::string(url.substr(hostStart, authorityEnd - hostStart));
}

}  // namespace engine
