#pragma once
// What a launch names must be there: a song of the catalogue (its id exactly
// as stored, case and all), a story week that has songs, a packaged scene.
// A launch naming anything else is refused with the list of what there is,
// instead of quietly playing something else.
#include <optional>
#include <string>
#include <vector>

#include "core/LaunchOptions.h"

namespace engine {
class Engine;
}

namespace tunefall {

struct LaunchCatalogue {
    std::vector<std::string> songIds;  // in catalogue order
    std::vector<int> weeks;            // ascending, each once
    std::vector<std::string> scenes;   // sorted
};

// The packaged scenes and, when the options play a song or a week, the
// songs and weeks of the catalogue (the song list is not read otherwise).
LaunchCatalogue launchCatalogueFor(const LaunchOptions& options, engine::Engine& engine);

// None when every target of the options is there; else why not, for the
// player to read.
std::optional<std::string> launchRefusal(const LaunchOptions& options, const LaunchCatalogue& there);

}  // namespace tunefall
