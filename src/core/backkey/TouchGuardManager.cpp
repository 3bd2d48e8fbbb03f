/*
 * Switches the scene's event system off while a guard is up and on again once the last key is
 * cleared or the time runs out. Guard collects keys, Clear removes them, and lifting a guard
 * always goes through Release, which lowers the flag, enables input and empties the list.
 * InitEventSystem has to run first: without an event system the flag and keys still change, but no
 * input is blocked.
 */
#include "core/backkey/TouchGuardManager.h"

#include <algorithm>
#include <cctype>

#include "engine/time/Time.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<TouchGuardManager>();

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}
}  // namespace

void TouchGuardManager::Guard(std::string_view key) {
    // A pause only refuses new guards; one already up can still be cleared or time out.
    if (isPaused) return;
    isGuarded_ = true;
    guardElapsed = 0;
    SetInputEnabled(false);
    // A key is held once however often it is raised, so a single Clear undoes repeated Guards with
    // it.
    if (!key.empty() && std::find(guardKeys.begin(), guardKeys.end(), key) == guardKeys.end()) {
        guardKeys.emplace_back(key);
        Log::warning("TOUCH GUARDING WITH KEY. key = " + lowerCase(key));
    }
    Log::warning("TOUCH GUARDING...");
}

void TouchGuardManager::Clear(std::string_view key) {
    std::string_view cleared = key;
    // With A and B held, clearing A leaves input off and clearing B releases it. An unknown key
    // changes nothing while others are held, but with no keys held any key lifts the guard.
    if (guardKeys.empty()) {
        cleared = {};
    } else {
        const auto found = std::find(guardKeys.begin(), guardKeys.end(), key);
        if (found == guardKeys.end()) {
            cleared = {};
        } else {
            guardKeys.erase(found);
        }
        if (!guardKeys.empty()) return;
    }
    const std::string clearedKey(cleared);
    Release();
    Log::warning(clearedKey.empty() ? "- TOUCH GUARD IS CLEARED" : "- TOUCH GUARD IS CLEARED with Key: " + clearedKey);
}

void TouchGuardManager::InitEventSystem() {
    // Taken before Release, so that input is enabled on the new event system.
    currentEventSystem = EventSystem::current();
    Release();
}

void TouchGuardManager::Release() {
    isGuarded_ = false;
    SetInputEnabled(true);
    guardKeys.clear();
}

void TouchGuardManager::SetInputEnabled(bool enabled) {
    if (!currentEventSystem) {
        Log::warning("_currentEventSystemがnullです!");
        return;
    }
    currentEventSystem->setEnabled(enabled);
}

void TouchGuardManager::onUpdate() {
    // A held key stops the clock: only a guard without keys times out.
    if (!autoClearEnabled || !isGuarded_ || !guardKeys.empty()) return;
    guardElapsed += Time::unscaledDeltaTime();  // a paused game (time scale 0) must not keep the guard up
    if (guardElapsed > kAutoClearSeconds) {
        Log::warning("# AUTO TOUCH GUARD CLEAR!!");
        Clear("");
    }
}

}  // namespace tunefall
