#pragma once
// The running engine's preference store, for game code. Writes stay in memory
// until save(); the game's facades save after every write.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct Prefs {
    static void setInt(std::string_view key, int value);
    static int getInt(std::string_view key, int fallback = 0);
    static void setFloat(std::string_view key, float value);
    static float getFloat(std::string_view key, float fallback = 0.0f);
    static void setString(std::string_view key, std::string_view value);
    static std::string getString(std::string_view key, std::string_view fallback = {});
    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();
    static void save();
    // Transactions the store has written (see Preferences::commits).
    static std::uint64_t commitCount();
};

}  // namespace engine
