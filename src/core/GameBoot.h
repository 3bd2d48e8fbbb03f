#pragma once
namespace engine {
class Engine;
struct EngineConfig;
}  // namespace engine

namespace tunefall {

// The sorting layers of the game's world (the walker draws on "Player",
// above the maps) and its built-in input map.
void configureEngine(engine::EngineConfig& config);

// Puts the game's statics in their start-up state for a newly started
// engine, points the game's file stores at its data folder, reads the
// deployment settings of the backend and names the play scene's stage to
// the engine's asynchronous loads.
void bootGame(engine::Engine& engine);

}  // namespace tunefall
