/*
 * Turns a contact of whatever tag into a full save through the live Save, and can then remove the
 * zone's whole scene object.
 */
#include "overworld/saving/AutoSave.h"

#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "overworld/saving/Save.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<AutoSave>();

}  // namespace

void AutoSave::onTriggerEnter2D(const engine::Contact2D&) {
    if (Save* save = Save::instance->get()) save->SaveGame();
    if (deactivateAfterSave) engine::SceneObject::destroy(&sceneObject());
}

}  // namespace tunefall
