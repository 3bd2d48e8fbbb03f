#pragma once
// A picture cut out of a texture. `rect` is in texture pixels with the origin
// at the bottom-left, like Texture2D's pixel coordinates; `pivot` is a
// fraction of the rect ((0, 0) bottom-left, (1, 1) top-right) and may lie
// outside it; `pixelsPerUnit` is how many texture pixels make one world unit.
// A sprite made by create() or loaded as an asset always has a texture, a
// non-empty rect inside it and a positive pixelsPerUnit.
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"
#include "engine/resources/Resources.h"
#include "engine/util/Result.h"

namespace engine {

struct Sprite {
    static constexpr Vec2 kDefaultPivot{0.5f, 0.5f};
    static constexpr float kDefaultPixelsPerUnit = 100;

    std::shared_ptr<const Texture2D> texture;
    Rect rect;
    Vec2 pivot = kDefaultPivot;
    float pixelsPerUnit = kDefaultPixelsPerUnit;
    std::string name;

    // Why `rect` and `pixelsPerUnit` do not make a sprite of `texture`
    // (no texture, empty rect, rect not inside the texture, pixelsPerUnit not
    // positive, a value that is not finite), or success.
    static Status check(const Texture2D* texture, Rect rect, float pixelsPerUnit);
    // None, with a logged error, when check() fails. The name is left empty.
    static std::shared_ptr<Sprite> create(std::shared_ptr<const Texture2D> texture, Rect rect,
                                          Vec2 pivot = kDefaultPivot,
                                          float pixelsPerUnit = kDefaultPixelsPerUnit);

    // The rect's size in pixels.
    Vec2 size() const { return rect.size(); }
    // size() / pixelsPerUnit; zero when pixelsPerUnit is not positive.
    Vec2 worldSize() const;
    // The rect in normalised texture coordinates (0..1), bottom-left origin
    // like the rect. A renderer whose texture row 0 is the top one samples
    // v from 1 - uv().yMax() to 1 - uv().y. Zero without a texture.
    Rect uv() const;
};

// Sprite assets, by name:
//   "ui/button"   the whole of "ui/button.png" (or ".jpg"), pivot (0.5, 0.5),
//                 100 pixels per unit, unless a sidecar "ui/button.sprite.json"
//                 { "image": "ui/sheet", "rect": [x, y, w, h], "pivot": [px, py],
//                   "pixelsPerUnit": 100 } exists (every key optional: the image
//                 defaults to the sprite's own name, the rect to the whole image);
//   "ui/sheet#a"  sprite "a" of the sheet index "ui/sheet.sheet.json" (SpriteSheet.h).
// Images are shared through Resources::load<Texture2D>.
template <>
struct AssetTraits<Sprite> {
    static std::span<const std::string_view> extensions();
    static std::optional<std::filesystem::path> locate(std::string_view name);
    static std::shared_ptr<const Sprite> load(const std::filesystem::path& file, std::string_view name);
};

}  // namespace engine
