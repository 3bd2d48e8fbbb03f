#pragma once
// Base of components drawn in the world through a camera (sprites,
// particles). The renderer draws them by sorting layer, then order in layer,
// then depth (larger z is farther and draws first), then scene order, and
// skips those whose bounds miss the camera's view.
#include <string>

#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace engine {

class Camera;
class DrawList;

class WorldRenderable : public Component {
public:
    const std::string& sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(std::string layer) { sortingLayer_ = std::move(layer); }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // Adds this component's triangles, in screen pixels as `camera` sees them.
    virtual void populate(DrawList& list, const Camera& camera) const = 0;
    // The world rectangle it covers.
    virtual Rect bounds() const = 0;

    static void describe(Schema<WorldRenderable>& s) {
        s.field("sortingLayer", &WorldRenderable::sortingLayer_).field("sortingOrder", &WorldRenderable::sortingOrder_);
    }

private:
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
};

// Whether two rectangles share any point (touching edges count).
bool overlaps(Rect a, Rect b);

}  // namespace engine
