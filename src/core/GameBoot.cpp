#include "core/GameBoot.h"

#include "core/GameConstants.h"
#include "engine/core/Engine.h"

namespace tunefall {

void bootGame(engine::Engine& /*engine*/) { GameConstants::restoreDefaults(); }

}  // namespace tunefall
