#pragma once
#include <string>

namespace tunefall {

enum class GameMode { FreePlay = 0, StoryMode = 1 };

// "FreePlay" or "StoryMode"; the number itself for any other value.
std::string GameModeName(GameMode mode);

}  // namespace tunefall
