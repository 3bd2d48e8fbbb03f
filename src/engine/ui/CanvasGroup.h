#pragma once
// Settings shared by a whole subtree of interface objects: an alpha that
// multiplies every graphic below, whether the selectables below accept input,
// and whether the graphics below take pointer hits. Nested groups combine:
// alphas multiply, and a false flag anywhere above wins.
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = clamp01(alpha); }
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // False when an enabled group on this object or above is not interactable.
    static bool allowsInteraction(const SceneObject& object);

    static void describe(Schema<CanvasGroup>& s) {
        s.field("alpha", &CanvasGroup::alpha_)
            .field("interactable", &CanvasGroup::interactable_)
            .field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
    }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
