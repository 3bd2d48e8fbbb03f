/*
 * Writes an amount into both labels and scatters the number a little, then lets it rise each frame
 * until its lifetime ends and its scene object is destroyed.
 */
#include "rpg/battle/widgets/DamageNumber.h"

#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "rpg/battle/BattleDice.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<DamageNumber>();

}  // namespace

void DamageNumber::SetDamage(int amount) {
    for (const auto* text : {&damageText, &shadowText}) {
        if (engine::Text* label = text->get()) label->setText(std::to_string(amount));
    }
    engine::Transform& place = transform();
    // The two draws add up, so at the default 12 each axis can shift by up to 24 units from where
    // the number was placed.
    for (int jitter = 0; jitter < 2; ++jitter) {
        const float dx = battleDice().between(-placementJitter, placementJitter);
        const float dy = battleDice().between(-placementJitter, placementJitter);
        place.setLocalPosition(place.localPosition() + engine::Vec3{dx, dy, 0});
    }
}

void DamageNumber::onUpdate() {
    age_ += engine::Time::deltaTime();
    if (age_ >= lifetime) {
        engine::SceneObject::destroy(&sceneObject());
        return;
    }
    engine::Transform& place = transform();
    // Scaled by frame time: 60 units a second over 0.02 s is 1.2 units.
    place.setLocalPosition(place.localPosition() + engine::Vec3{0, moveSpeed * engine::Time::deltaTime(), 0});
}

}  // namespace tunefall
