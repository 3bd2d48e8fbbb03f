/*
 * Sets up a manually ticked machine on its own object when it starts.
 */
#include "overworld/fsm/FSMMSampleController.h"

#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"

namespace tunefall {
namespace {
const bool registered = [] {
    HandlerRegistry::declareType<FSMMSampleController, void>();
    return engine::ComponentType::registerType<FSMMSampleController>();
}();
}  // namespace

void FSMMSampleController::onStart() {
    fsm = sceneObject().addComponent<CustomFSMManager>();
    // Must come before the change, which is otherwise refused with an error. It already records
    // Start, so the next call leaves and re-enters Start.
    fsm->Initialize<SampleState, FSMMSampleController>(false);
    fsm->StateMachineChange(SampleState::Start);
}

}  // namespace tunefall
