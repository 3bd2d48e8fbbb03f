/*
 * Registers the component and hides its result screen, doing nothing when none is set.
 */
#include "rhythm/GameResult.h"

#include "engine/object/ComponentType.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<GameResult>();
}

void GameResult::hideGameResult() {
    if (resultScreen) resultScreen->setActive(false);
}

}  // namespace tunefall
