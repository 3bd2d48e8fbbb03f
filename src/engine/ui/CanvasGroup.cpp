/*
 * Decides whether an object may take input by walking up its parents; the first enabled group that
 * is not interactable settles it.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {
const bool registered = ComponentType::registerType<CanvasGroup>();
}

bool CanvasGroup::allowsInteraction(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->parent()) {
        for (CanvasGroup* group : at->getComponents<CanvasGroup>()) {
            if (group->isActiveAndEnabled() && !group->interactable()) return false;
        }
    }
    return true;
}

}  // namespace engine
