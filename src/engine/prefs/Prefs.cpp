/*
 * Forwards static calls to the Preferences object of the engine that Engine::require() returns, so
 * game code needs no reference of its own. It holds no state: values, pending changes and the
 * commit count live in that store.
 */
#include "engine/prefs/Prefs.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Asked for anew on each call, so no reference to a store is kept here between calls.
Preferences& store() { return Engine::require().preferences(); }

}  // namespace

void Prefs::setInt(std::string_view key, int value) { store().setInt(key, value); }
int Prefs::getInt(std::string_view key, int fallback) { return store().getInt(key, fallback); }
void Prefs::setFloat(std::string_view key, float value) { store().setFloat(key, value); }
float Prefs::getFloat(std::string_view key, float fallback) { return store().getFloat(key, fallback); }
void Prefs::setString(std::string_view key, std::string_view value) { store().setString(key, value); }
std::string Prefs::getString(std::string_view key, std::string_view fallback) {
    return store().getString(key, fallback);
}
bool Prefs::hasKey(std::string_view key) { return store().hasKey(key); }
void Prefs::deleteKey(std::string_view key) { store().deleteKey(key); }
void Prefs::deleteAll() { store().deleteAll(); }
void Prefs::save() { store().save(); }
std::uint64_t Prefs::commitCount() { return store().commits(); }

}  // namespace engine
