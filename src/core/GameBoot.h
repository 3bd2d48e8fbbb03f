#pragma once
namespace engine {
class Engine;
}

namespace tunefall {

// Puts the game's statics in their start-up state for a newly started
// engine, points the game's file stores at its data folder and reads the
// deployment settings of the backend.
void bootGame(engine::Engine& engine);

}  // namespace tunefall
