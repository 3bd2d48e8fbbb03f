#pragma once
// Facts about the running application, for game code.
#include <string>
#include <string_view>

namespace engine {

struct Application {
    // The per-user folder where the game keeps files, without a trailing "/".
    static std::string persistentDataPath();
    // False when this process may not change the data folder: it is read-only,
    // or another game process uses it (engine/files/DataFolder.h). Nothing is
    // written to it then.
    static bool canWriteDataFolder();
    static bool isHeadless();
    // A phone (orientation and safe area change at run time) rather than a
    // desktop window (whose size changes). Desktop runs may pretend to be one.
    static bool isMobilePlatform();
    static void quit();
    // Hands an http or https address to the system's browser. Only a run in
    // a visible window has one: headless and offscreen runs, and any other
    // kind of address, open nothing and return false.
    static bool openURL(std::string_view url);
};

}  // namespace engine
