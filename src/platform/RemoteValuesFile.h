#pragma once
// The desktop stand-in for the analytics service's remote configuration: a
// JSON file of one object, each key a remote key and each value its text
// (`{"TBTAVIDEO": "10", "DBSPEED": 9.5}`). Numbers are taken as their JSON
// text; any other kind of value is left out with a warning naming its key.
// The file comes from outside the program, so nothing in it may crash the
// game: anything but one object is refused whole.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/util/Result.h"

namespace tunefall {

using RemoteValues = std::map<std::string, std::string, std::less<>>;

// The values of a file's text, or why the text holds none.
engine::Result<RemoteValues> parseRemoteValues(std::string_view text);

// The same, read from `file`; errors name the file.
engine::Result<RemoteValues> readRemoteValuesFile(const std::filesystem::path& file);

}  // namespace tunefall
