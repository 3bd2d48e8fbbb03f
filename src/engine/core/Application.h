#pragma once
// Facts about the running application, for game code.
#include <string>

namespace engine {

struct Application {
    // The per-user folder where the game keeps files, without a trailing "/".
    static std::string persistentDataPath();
    static bool isHeadless();
    static void quit();
};

}  // namespace engine
