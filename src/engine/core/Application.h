#pragma once
// Facts about the running application, for game code.
#include <string>

namespace engine {

struct Application {
    // The per-user folder where the game keeps files, without a trailing "/".
    static std::string persistentDataPath();
    static bool isHeadless();
    // A phone (orientation and safe area change at run time) rather than a
    // desktop window (whose size changes). Desktop runs may pretend to be one.
    static bool isMobilePlatform();
    static void quit();
};

}  // namespace engine
