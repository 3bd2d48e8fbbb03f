#pragma once
// The objects and components one animator's clips drive, resolved from the
// clips' paths below the animator's object. Curves (and sprite tracks) of
// different states that name the same path and property share one slot, so
// a transition can blend them. A path or component that cannot be found is
// reported once per clip and its slot is -1; the slots hold weak references,
// so an object destroyed later is simply no longer driven.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/Ref.h"

namespace engine {

class SceneObject;
class SpriteRenderer;
class Image;
struct Sprite;

class AnimatorBinding {
public:
    // Slots of one state's clip, one per curve and one per sprite track.
    struct StateSlots {
        std::vector<int> curves;
        std::vector<int> sprites;
    };

    void build(SceneObject& owner, const AnimatorController& controller);
    void clear();
    bool built() const { return built_; }

    const StateSlots& slotsOf(std::size_t layer, std::size_t state) const { return layers_[layer][state]; }
    std::size_t curveSlotCount() const { return curves_.size(); }
    const PropertyTarget& curve(int slot) const { return curves_[static_cast<std::size_t>(slot)].target; }
    void showSprite(int slot, const std::shared_ptr<const Sprite>& sprite) const;

private:
    struct CurveSlot {
        std::string key;
        PropertyTarget target;
    };
    struct SpriteSlot {
        std::string key;
        Ref<SpriteRenderer> renderer;
        Ref<Image> image;
    };

    int curveSlot(SceneObject& owner, const AnimationClip& clip, const AnimationCurve& curve);
    int spriteSlot(SceneObject& owner, const AnimationClip& clip, const SpriteTrack& track);

    std::vector<std::vector<StateSlots>> layers_;
    std::vector<CurveSlot> curves_;
    std::vector<SpriteSlot> sprites_;
    bool built_ = false;
};

}  // namespace engine
