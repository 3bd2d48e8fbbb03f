#include "support/PlayFixture.h"

#include "engine/render/Camera.h"
#include "rhythm/LevelController.h"

namespace tunefall::test {

PlayFixture::PlayFixture() : test_(withGameAssets()) {}

PlayFixture::PlayFixture(TestEngineOptions options) : test_([&options] {
    options.gameAssets = true;
    return options;
}()) {}

bool PlayFixture::load(const std::string& songId, DifficultMode difficulty) {
    LevelController* level = LevelController::Instance();
    if (!level) return false;
    level->gameDifficultMode = difficulty;
    level->StartGame(GameMode::FreePlay, songId, false);
    test_.engine().scenes().loadScene("Game");
    test_.step();
    return GameController::THIS->get() != nullptr;
}

bool PlayFixture::waitUntilPlaying() {
    return test_.stepUntil([this] { return controller().isPlaying(); }, 60);
}

engine::Vec2 PlayFixture::screenPoint(float worldX, float worldY) const {
    const GameController* game = GameController::THIS->get();
    const engine::Vec3 screen = game->mainCamera->worldToScreenPoint({worldX, worldY, 0});
    return {screen.x, screen.y};
}

engine::Vec2 PlayFixture::laneScreenPoint(int lane) const {
    const GameController* game = GameController::THIS->get();
    return screenPoint(game->defaulBoxPos[lane]->position().x, game->tapLineWorldY());
}

}  // namespace tunefall::test
