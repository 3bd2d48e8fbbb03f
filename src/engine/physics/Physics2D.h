#pragma once
// Queries of the running engine's physics for game code.
#include <vector>

#include "engine/math/Vec.h"

namespace engine {

class Collider2D;

struct Physics2D {
    static std::vector<Collider2D*> overlapBox(Vec2 center, Vec2 size, float degrees = 0);
    static std::vector<Collider2D*> overlapPoint(Vec2 point);
};

}  // namespace engine
