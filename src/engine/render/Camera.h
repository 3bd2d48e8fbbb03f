#pragma once
// An orthographic 2D camera. It looks down the depth axis at its object's
// world position; `orthographicSize` is half the height of what it sees, in
// world units, and the width follows the aspect (the screen's unless one is
// set). Screen points are in pixels with the origin at the bottom-left.
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/object/Transform.h"
#include "engine/object/Schema.h"

namespace engine {

class Camera : public Component {
public:
    // The first active camera tagged "MainCamera", else the first active camera.
    static Camera* main();

    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
    float aspect() const;
    void setAspect(float aspect) { aspect_ = aspect; }
    void resetAspect() { aspect_.reset(); }
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color color) { backgroundColor_ = color; }
    // Cameras draw in increasing depth; a later one draws over an earlier one.
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    bool clearsBackground() const { return clearsBackground_; }
    // A lit background stands for more of the world (the ground beyond a
    // map's edge): the frame's light tints it as it tints the sprites, so a
    // night does not end in a bright strip where the pictures stop.
    bool backgroundLit() const { return backgroundLit_; }
    void setBackgroundLit(bool lit) { backgroundLit_ = lit; }

    // The screen pixels it draws to (the whole screen).
    Rect pixelRect() const;
    // The world rectangle it sees.
    Rect viewRect() const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    // Depth of the result is the camera's.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const;
    // World x, y to screen pixels (depth dropped), as worldToScreenPoint.
    Affine2D worldToScreen() const;

    static void describe(Schema<Camera>& s) {
        s.field("orthographicSize", &Camera::orthographicSize_)
            .field("backgroundColor", &Camera::backgroundColor_)
            .field("depth", &Camera::depth_)
            .field("clearsBackground", &Camera::clearsBackground_)
            .field("backgroundLit", &Camera::backgroundLit_);
    }

private:
    float orthographicSize_ = 5;
    std::optional<float> aspect_;
    Color backgroundColor_ = Color::fromBytes(18, 20, 32);
    float depth_ = 0;
    bool clearsBackground_ = true;
    bool backgroundLit_ = false;
};

}  // namespace engine
