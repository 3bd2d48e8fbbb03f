/*
 * Draws one rectangle, using uvRect_ when a texture is set and the full range otherwise; without a
 * RectTransform nothing is drawn.
 */
#include "engine/ui/RawImage.h"

#include "engine/object/RectTransform.h"

namespace engine {

void RawImage::populate(DrawList& list, const Affine2D& toScreen, float alpha) const {
    const RectTransform* rect = rectTransform();
    if (!rect) return;
    addTransformedRect(list, texture_.get(), toScreen, rect->rect(), texture_ ? uvRect_ : Rect{0, 0, 1, 1},
                       drawColor(alpha));
}

}  // namespace engine
