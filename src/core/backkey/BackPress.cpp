/*
 * Remembers the frame of the last used press, so pending() can answer true again in later frames.
 */
#include "core/backkey/BackPress.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace tunefall {

bool BackPress::pending() {
    return engine::Input::getKeyUp(engine::KeyCode::Escape) && *consumedFrame != engine::Time::frameCount();
}

void BackPress::consume() { consumedFrame = engine::Time::frameCount(); }

}  // namespace tunefall
