/*
 * Switches a rectangle between two placements as the screen's shape changes. onCreate must record
 * the authored values before the first apply, which overwrites them on the same rectangle. Each
 * update compares the current shape with the last one handled and writes only on a change.
 */
#include "core/OrientationLayout.h"

#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Screen.h"

namespace tunefall {

using namespace engine;

namespace {
const bool registered = ComponentType::registerType<OrientationLayout>();
}

void OrientationLayout::onCreate() {
    const RectTransform* rect = sceneObject().rectTransform();
    if (!rect) return;
    tall_ = {rect->anchorMin(), rect->anchorMax(), rect->pivot(), rect->sizeDelta(), rect->anchoredPosition()};
}

void OrientationLayout::onUpdate() {
    // A square screen counts as tall. shape_ starts as Unknown, so the first update always applies
    // a placement.
    const Shape shape = Screen::width() > Screen::height() ? Shape::Wide : Shape::Tall;
    if (shape == shape_) return;
    shape_ = shape;
    apply(shape == Shape::Wide ? wide : tall_);
}

void OrientationLayout::apply(const RectPlacement& placement) {
    RectTransform* rect = sceneObject().rectTransform();
    if (!rect) return;
    rect->setAnchorMin(placement.anchorMin);
    rect->setAnchorMax(placement.anchorMax);
    rect->setPivot(placement.pivot);
    rect->setSizeDelta(placement.sizeDelta);
    rect->setAnchoredPosition(placement.anchoredPosition);
}

}  // namespace tunefall
