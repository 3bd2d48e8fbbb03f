#include "engine/ui/Graphic.h"

namespace engine {

void Graphic::populate(DrawList&, const Affine2D&, float) const {}

}  // namespace engine
