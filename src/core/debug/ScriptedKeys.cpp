#include "core/debug/ScriptedKeys.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/object/ComponentType.h"
#include "engine/time/Time.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<ScriptedKeys>();
}

// Injected input applies at the next frame's start, so a key meant to be
// down from frame n is pressed during frame n - 1 (or the first update).
void ScriptedKeys::onUpdate() {
    const std::uint64_t next = engine::Time::frameCount() + 1;
    engine::InputSystem& input = engine::Engine::require().input();
    pressed_.resize(stretches.size(), Stage::Waiting);
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const KeyStretch& stretch = stretches[i];
        const engine::KeyCode key = engine::keyCodeFromName(stretch.key);
        if (pressed_[i] == Stage::Waiting && next >= stretch.firstFrame) {
            input.pressKey(key);
            pressed_[i] = Stage::Down;
        }
        if (pressed_[i] == Stage::Down && next > stretch.lastFrame) {
            input.releaseKey(key);
            pressed_[i] = Stage::Done;
        }
    }
}

}  // namespace tunefall
