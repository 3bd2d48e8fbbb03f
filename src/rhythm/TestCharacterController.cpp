/*
 * Polls the keyboard each frame and passes lane presses and releases on to the first active
 * Character found at start. Mode keys are read before the arrows, so a mode key and an arrow
 * pressed in the same frame already act in the new mode.
 */
#include "rhythm/TestCharacterController.h"

#include <array>

#include "engine/input/Input.h"
#include "engine/scene/SceneQueries.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<TestCharacterController>();

// The position in this array is the lane number: UpArrow at index 2 plays lane 2.
constexpr std::array<KeyCode, 4> kLaneKeys = {KeyCode::LeftArrow, KeyCode::DownArrow, KeyCode::UpArrow,
                                              KeyCode::RightArrow};
}  // namespace

void TestCharacterController::onStart() { character = findFirstActive<Character>(); }

void TestCharacterController::onUpdate() {
    ReadModeKeys();
    for (int lane = 0; lane < static_cast<int>(kLaneKeys.size()); ++lane) {
        if (Input::getKeyDown(kLaneKeys[lane])) OnLaneKeyDown(lane);
        if (Input::getKeyUp(kLaneKeys[lane])) OnLaneKeyUp(lane);
    }
}

// Each key writes both flags, so a press leaves at most one mode on. With 1 and 2 pressed in the
// same frame, the later test wins and miss mode stays.
void TestCharacterController::ReadModeKeys() {
    if (Input::getKeyDown(KeyCode::Alpha0)) {
        singMode = false;
        missMode = false;
    }
    if (Input::getKeyDown(KeyCode::Alpha1)) {
        singMode = true;
        missMode = false;
    }
    if (Input::getKeyDown(KeyCode::Alpha2)) {
        missMode = true;
        singMode = false;
    }
}

void TestCharacterController::OnLaneKeyDown(int lane) {
    if (!character) return;
    if (singMode) {
        character->Sing(lane);
    } else if (missMode) {
        character->MissNote(lane);
    } else {
        character->SingLongStart(lane);
    }
}

void TestCharacterController::OnLaneKeyUp(int lane) {
    if (character && !singMode && !missMode) character->SingLongEnd(lane);
}

}  // namespace tunefall
