/*
 * Gives the engine its layers and input map, then resets the game's static state for that engine;
 * bootGame reads the data folder from the engine's configuration.
 */
#include "core/GameBoot.h"

#include "core/GameConstants.h"
#include "core/GameInput.h"
#include "core/ObjectFileStore.h"
#include "engine/core/Engine.h"
#include "engine/scene/ScenePrefetch.h"
#include "rhythm/PlayStage.h"
#include "services/BackendSettings.h"

namespace tunefall {

void configureEngine(engine::EngineConfig& config) {
    config.sortingLayers = {"Default", "Player"};
    config.builtInInput = gameInputMap();
}

void bootGame(engine::Engine& engine) {
    GameConstants::restoreDefaults();
    // The store is one shared instance, so its folder and writable flag are both set again for
    // each engine.
    ObjectFileStore::instance().setFolder(engine.config().dataDir);
    ObjectFileStore::instance().setWritable(engine.dataFolder().writable());
    BackendSettings::use(BackendSettings::load(engine.config().dataDir));
    engine::setStartTemplates(playSceneStartTemplates);
}

}  // namespace tunefall
