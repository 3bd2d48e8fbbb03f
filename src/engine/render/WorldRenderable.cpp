#include "engine/render/WorldRenderable.h"

namespace engine {

bool overlaps(Rect a, Rect b) { return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax(); }

}  // namespace engine
