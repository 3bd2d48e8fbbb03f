/*
 * Builds trigger names from a prefix and a lane and sets them on the animator if it has them. The
 * sing and long-note calls go through SetLaneTrigger(), which swaps the lane and reports a missing
 * trigger so that the caller can retry with the base lane. onCreate() captures the sprite renderer
 * and its colour, which the tinting calls then rely on.
 */
#include "rhythm/Character.h"

#include <string>

#include "core/GameConstants.h"
#include "core/GameUtils.h"
#include "rhythm/LevelController.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<Character>();

constexpr int kLaneCount = 8;
// Keeps the two low bits, so lanes 4 to 7 fold onto 0 to 3: 6 & 3 = 2.
constexpr int kBaseLaneMask = 3;

// Read at every call: the run may swap singers between songs.
bool IsSwapCharacter() {
    const LevelController* level = LevelController::Instance();
    return level && level->isSwapCharacter;
}
}  // namespace

void Character::onCreate() {
    if (!animator) animator = getComponent<Animator>();
    spriteRenderer = getComponentInChildren<SpriteRenderer>(true);
    if (!spriteRenderer) return;
    // Read before any miss can tint the sprite; a later read could take the tint for the base
    // colour.
    baseColor = spriteRenderer->color();
    spriteRenderer->setEnabled(GameConstants::IS_SHOW_CHARACTER > 0);
}

int Character::MapLaneForSwap(int lane, bool isSwapCharacter) {
    if (!isSwapCharacter) return lane;
    switch (lane) {
        case 0: return 3;
        case 3: return 0;
        case 4: return 7;
        case 7: return 4;
        default: return lane;
    }
}

int Character::MapLaneForSwap(int lane) const { return MapLaneForSwap(lane, IsSwapCharacter()); }

void Character::Sing(int lane) {
    if (!SetLaneTrigger("Sing", lane) && lane > kBaseLaneMask) {
        // Recurses once at most, since the folded lane is 3 or less. Swapping still applies: lane
        // 4 tries "Sing7", then lane 0 tries "Sing3".
        Sing(lane & kBaseLaneMask);
        return;
    }
    RestoreBaseColor();
}

void Character::SingLongStart(int lane) {
    ResetLongNoteTriggers();
    if (!SetLaneTrigger("SingLongStart", lane) && lane > kBaseLaneMask) {
        SingLongStart(lane & kBaseLaneMask);
        return;
    }
    RestoreBaseColor();
}

void Character::SingLongEnd(int lane) {
    ResetLongNoteTriggers();
    if (!SetLaneTrigger("SingLongEnd", lane) && lane > kBaseLaneMask) SingLongEnd(lane & kBaseLaneMask);
}

// The tint is applied even when the animator has no trigger for the lane.
void Character::MissNote(int lane) {
    SetLaneTrigger("MissNote", lane);
    if (spriteRenderer) spriteRenderer->setColor(colorChangeWhenMiss);
}

void Character::Idle(int bpm) {
    SetTriggerIfPresent("Idle");
    // Without a clip or a tempo there is no beat length to match: keep the last speed.
    if (idleClip && bpm > 0) idleSpeed = idleClip->length * idleSpeedScale / (60.0f / static_cast<float>(bpm));
    if (GameUtils::HasParameter("IdleSpeed", animator.get())) animator->setFloat("IdleSpeed", idleSpeed);
    RestoreBaseColor();
}

void Character::Tick(int bpm) { Idle(bpm); }

bool Character::SetLaneTrigger(const char* prefix, int lane) {
    const std::string name = prefix + std::to_string(MapLaneForSwap(lane));
    if (!GameUtils::HasParameter(name, animator.get())) return false;
    animator->setTrigger(name);
    return true;
}

void Character::ResetLongNoteTriggers() {
    if (!animator) return;
    // Goes through all the lane digits, so the swap needs no attention here.
    for (int n = 0; n < kLaneCount; ++n) {
        for (const char* prefix : {"SingLongStart", "SingLongEnd"}) {
            const std::string name = prefix + std::to_string(n);
            if (GameUtils::HasParameter(name, animator.get())) animator->resetTrigger(name);
        }
    }
}

void Character::SetTriggerIfPresent(const std::string& name) {
    if (GameUtils::HasParameter(name, animator.get())) animator->setTrigger(name);
}

void Character::RestoreBaseColor() {
    if (spriteRenderer) spriteRenderer->setColor(baseColor);
}

Vec3 Character::GetFootPosition() const {
    return footTranform ? footTranform->position() : transform().position();
}

void Character::SetPosition(Vec3 footPosition) {
    // The foot has to move along with the singer: with the root at height 5 and the foot at 3, a
    // target of 0 puts the root at 2.
    const Vec3 offset = transform().position() - GetFootPosition();
    transform().setPosition(footPosition + offset);
}

int Character::GetSortingOrder() const { return spriteRenderer ? spriteRenderer->sortingOrder() : 0; }

void Character::SetSortingOrder(int order) {
    if (spriteRenderer) spriteRenderer->setSortingOrder(order);
}

Vec3 Character::SpriteCentre() const {
    if (!spriteRenderer) return transform().position();
    const Vec2 centre = spriteRenderer->bounds().center();
    return {centre.x, centre.y, transform().position().z};
}

Vec3 Character::GetLeftPosition() const { return SpriteCentre() - Vec3{offsetShowCam, 0, 0}; }

Vec3 Character::GetRightPosition() const { return SpriteCentre() + Vec3{offsetShowCam, 0, 0}; }

}  // namespace tunefall
