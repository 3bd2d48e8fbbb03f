#pragma once
// An animated singer of the stage. It turns hits, holds and misses of a lane
// into animator triggers ("Sing", "SingLongStart", "SingLongEnd", "MissNote"
// followed by the lane digit) and bops on every beat ("Idle", with the float
// "IdleSpeed" making one idle cycle last one beat).
//
// Invariants:
// - A parameter the animator lacks is never set, so a singer authored with
//   lanes 0..3 only still works for lanes 4..7: sing and long-sing fall back to
//   lane & 3 (miss has no fallback).
// - Every long-note start or end first resets all pending long-note triggers,
//   so a new long note never inherits the start or end of an earlier one.
// - The sprite's colour is `baseColor` except after a miss; the next sing,
//   long-sing start or beat restores it.
#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "rhythm/IBeatTick.h"
#include "rhythm/ISinger.h"

namespace tunefall {

using namespace engine;

class Character : public Component, public ISinger, public IBeatTick {
public:
    Ref<Animator> animator;
    std::shared_ptr<const AnimationClip> idleClip;
    float idleSpeedScale = 1;
    std::shared_ptr<const Sprite> icon;
    std::shared_ptr<const Sprite> iconDie;
    float offsetShowCam = 1;
    Ref<Transform> footTranform;
    Ref<Transform> focusCameraTranform;
    Color colorChangeWhenMiss = Color::fromBytes(85, 40, 193);

    Ref<SpriteRenderer> spriteRenderer;
    Color baseColor = Color::white();
    float idleSpeed = 1;

    void Sing(int lane) override;
    void SingLongStart(int lane) override;
    void SingLongEnd(int lane) override;
    void MissNote(int lane) override;

    // The beat: restarts the bop at a speed that makes one idle cycle last one beat.
    void Idle(int bpm);
    void Tick(int bpm) override;

    Vec3 GetFootPosition() const;
    // Moves the singer so that its foot lands on `footPosition`.
    void SetPosition(Vec3 footPosition);
    int GetSortingOrder() const;
    void SetSortingOrder(int order);
    // The sprite's centre moved by `offsetShowCam` to the left or right: the
    // camera's focus points on this singer.
    Vec3 GetLeftPosition() const;
    Vec3 GetRightPosition() const;

    // A mirrored (swapped) singer turns the outer lanes round: 0 and 3, 4 and 7
    // trade places; 1, 2, 5 and 6 stay.
    static int MapLaneForSwap(int lane, bool isSwapCharacter);

    static void describe(Schema<Character>& s) {
        s.field("animator", &Character::animator)
            .field("idleClip", &Character::idleClip)
            .field("idleSpeedScale", &Character::idleSpeedScale)
            .field("icon", &Character::icon)
            .field("iconDie", &Character::iconDie)
            .field("offsetShowCam", &Character::offsetShowCam)
            .field("footTranform", &Character::footTranform)
            .field("focusCameraTranform", &Character::focusCameraTranform)
            .field("colorChangeWhenMiss", &Character::colorChangeWhenMiss);
    }

protected:
    void onCreate() override;

private:
    int MapLaneForSwap(int lane) const;
    // Sets `prefix` + mapped lane when the animator has it; true when it did.
    bool SetLaneTrigger(const char* prefix, int lane);
    void ResetLongNoteTriggers();
    void SetTriggerIfPresent(const std::string& name);
    void RestoreBaseColor();
    Vec3 SpriteCentre() const;
};

}  // namespace tunefall
