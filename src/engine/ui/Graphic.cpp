/*
 * Base behaviour for graphics: no geometry of its own, a tint that combines two alphas, and a
 * helper that emits a rectangle as one transformed quad.
 */
#include "engine/ui/Graphic.h"

#include "engine/object/LiveRegistry.h"
#include "engine/object/RectTransform.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {
const bool registry = LiveRegistry<Graphic>::declare();
}  // namespace

// A bare Graphic draws nothing but can still take pointer hits.
void Graphic::populate(DrawList&, const Affine2D&, float) const {}

Color Graphic::drawColor(float alpha) const { return color_.withAlpha(color_.a * alpha); }

void addTransformedRect(DrawList& list, const Texture2D* texture, const Affine2D& toScreen, Rect area, Rect uv,
                        Color color) {
    // Corners are transformed one by one, so rotation is kept.
    list.addQuad(texture,
                 {{toScreen.apply({area.x, area.y}), toScreen.apply({area.xMax(), area.y}),
                   toScreen.apply({area.xMax(), area.yMax()}), toScreen.apply({area.x, area.yMax()})}},
                 uv, color);
}

}  // namespace engine
