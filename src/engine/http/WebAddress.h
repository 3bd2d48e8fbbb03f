#pragma once
// What the engine accepts as a web address and how log lines show one. Only
// http and https are ever fetched or opened, and a log line names no more
// than "scheme://host:port": paths, queries and user names can carry
// credentials (the backend puts keys in the path).
#include <string>
#include <string_view>

namespace engine {

// The scheme before "://" is http or https (any case).
bool isWebAddress(std::string_view url);
// "scheme://host:port" of `url`, without any user name.
std::string webOrigin(std::string_view url);

}  // namespace engine
