#include "services/GameStatic.h"

#include "engine/object/ComponentType.h"
#include "engine/prefs/Prefs.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<GameStatic>();

std::string highScoreKey(std::string_view key) { return "high_score_" + std::string(key); }

}  // namespace

void GameStatic::onCreate() { ins = this; }

int GameStatic::getHighScore(std::string_view key) { return engine::Prefs::getInt(highScoreKey(key), 0); }

bool GameStatic::saveHighScore(std::string_view key, int score) {
    if (getHighScore(key) >= score) return false;
    engine::Prefs::setInt(highScoreKey(key), score);
    engine::Prefs::save();
    return true;
}

}  // namespace tunefall
