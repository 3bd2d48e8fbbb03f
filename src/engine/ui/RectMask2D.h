#pragma once
// Clips its object's subtree to the object's rectangle (its screen bounds),
// both when drawing and when hit-testing pointers. Masks nest: the clip is
// the intersection of every mask above.
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace engine {

class RectMask2D : public Component {
public:
    static void describe(Schema<RectMask2D>&) {}
};

}  // namespace engine
