/*
 * Plays the effect's sound as the component starts and schedules its whole scene object, not just
 * the component, for destruction after effectLength seconds.
 */
#include "rpg/battle/widgets/AttackEffect.h"

#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "rpg/battle/FieldMusic.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<AttackEffect>();

}  // namespace

void AttackEffect::onStart() {
    playSoundEffect(soundEffect);
    engine::Object::destroy(&sceneObject(), effectLength);
}

}  // namespace tunefall
