/*
 * Declares WorldRenderable to LiveRegistry during static initialisation and tests rectangles for
 * overlap with inclusive edges.
 */
#include "engine/render/WorldRenderable.h"

#include "engine/object/LiveRegistry.h"

namespace engine {
namespace {
const bool registry = LiveRegistry<WorldRenderable>::declare();
}  // namespace

bool overlaps(Rect a, Rect b) { return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax(); }

}  // namespace engine
