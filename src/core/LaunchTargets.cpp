/*
 * Checks the song, week and scene of a launch against what the game holds. launchCatalogueFor
 * gathers the names and launchRefusal compares them, touching the engine no more, so it can run on
 * a hand-made catalogue.
 */
#include "core/LaunchTargets.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "rhythm/LevelController.h"

namespace tunefall {
namespace {

template <class T, class Show>
std::string listed(const std::vector<T>& items, Show show) {
    if (items.empty()) return "none";
    std::string text;
    // The separator is empty before the first item: weeks 1, 2, 3 give "1, 2, 3". show must return
    // a std::string for the + to join text.
    for (const T& item : items) text += (text.empty() ? "" : ", ") + show(item);
    return text;
}

template <class T>
bool contains(const std::vector<T>& items, const T& wanted) {
    return std::find(items.begin(), items.end(), wanted) != items.end();
}

std::string itself(const std::string& text) { return text; }

}  // namespace

LaunchCatalogue launchCatalogueFor(const LaunchOptions& options, engine::Engine& engine) {
    LaunchCatalogue there;
    there.scenes = engine.scenes().sceneNames();
    if (options.song.empty() && !options.week) return there;
    // Without a level controller both lists stay empty, so launchRefusal refuses the song or week
    // and lists "none".
    if (const LevelController* level = LevelController::Instance()) {
        for (const Song& song : level->catalogue()) {
            there.songIds.push_back(song.id);
            there.weeks.push_back(song.week);
        }
    }
    std::sort(there.weeks.begin(), there.weeks.end());
    // unique drops only neighbouring repeats, hence the sort first: 2, 1, 2 becomes 1, 2, 2, then
    // 1, 2.
    there.weeks.erase(std::unique(there.weeks.begin(), there.weeks.end()), there.weeks.end());
    return there;
}

std::optional<std::string> launchRefusal(const LaunchOptions& options, const LaunchCatalogue& there) {
    if (!options.song.empty() && !contains(there.songIds, options.song)) {
        return "no song '" + options.song + "'; the songs are: " + listed(there.songIds, itself);
    }
    if (options.week && !contains(there.weeks, *options.week)) {
        return "no story week " + std::to_string(*options.week) +
               "; the weeks are: " + listed(there.weeks, [](int week) { return std::to_string(week); });
    }
    if (!options.scene.empty() && !contains(there.scenes, options.scene)) {
        return "no scene '" + options.scene + "'; the scenes are: " + listed(there.scenes, itself);
    }
    return std::nullopt;
}

}  // namespace tunefall
