#pragma once
namespace engine {
class Engine;
}

namespace tunefall {

// Puts the game's statics in their start-up state for a newly started
// engine and points the game's file stores at its data folder.
void bootGame(engine::Engine& engine);

}  // namespace tunefall
