/*
 * Validates a texture, rect and scale before building a sprite from them, and derives its world
 * size and texture coordinates. The fields stay public and can change later, so the two
 * derivations guard against a zero scale or a missing texture themselves.
 */
#include "engine/graphics/Sprite.h"

#include <cmath>
#include <sstream>

#include "engine/log/Log.h"

namespace engine {
namespace {

std::string rectText(Rect rect) {
    std::ostringstream text;
    text << '[' << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << ']';
    return text.str();
}

bool allFinite(Rect rect) {
    return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) && std::isfinite(rect.height);
}

}  // namespace

Status Sprite::check(const Texture2D* texture, Rect rect, float pixelsPerUnit) {
    if (!texture) return Error{"no texture"};
    // Must come before the comparisons below: NaN makes each of them false and would pass as a
    // valid rect.
    if (!allFinite(rect)) return Error{"rect is not finite"};
    if (rect.width <= 0 || rect.height <= 0) return Error{"rect " + rectText(rect) + " is empty"};
    // Touching the edge is allowed: x 32 with width 32 fits a 64-pixel texture, and width 33 does
    // not.
    if (rect.x < 0 || rect.y < 0 || rect.xMax() > static_cast<float>(texture->width()) ||
        rect.yMax() > static_cast<float>(texture->height())) {
        return Error{"rect " + rectText(rect) + " lies outside the " + std::to_string(texture->width()) + "x" +
                     std::to_string(texture->height()) + " image"};
    }
    if (!std::isfinite(pixelsPerUnit) || pixelsPerUnit <= 0) return Error{"pixelsPerUnit must be positive"};
    return Status::success();
}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<const Texture2D> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit) {
    if (Status status = check(texture.get(), rect, pixelsPerUnit); !status) {
        Log::error("Sprite not created :: " + status.error());
        return nullptr;
    }
    return std::make_shared<Sprite>(Sprite{std::move(texture), rect, pivot, pixelsPerUnit, {}});
}

Vec2 Sprite::worldSize() const { return pixelsPerUnit > 0 ? size() / pixelsPerUnit : Vec2{}; }

Rect Sprite::uv() const {
    if (!texture || texture->width() == 0 || texture->height() == 0) return {};
    const float width = static_cast<float>(texture->width());
    const float height = static_cast<float>(texture->height());
    // For a 128x64 texture, the rect [32, 16, 64, 32] becomes [0.25, 0.25, 0.5, 0.5].
    return {rect.x / width, rect.y / height, rect.width / width, rect.height / height};
}

}  // namespace engine
