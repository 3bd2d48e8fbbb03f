#pragma once
// A sheet index "<name>.sheet.json": one image and the named sprites cut from it
//   { "image": "ui/sheet",
//     "sprites": { "a": { "rect": [x, y, w, h], "pivot": [px, py], "pixelsPerUnit": 100 }, ... } }
// "image" defaults to the sheet's own name; in each sprite "rect" is required
// and "pivot" and "pixelsPerUnit" default as for a lone sprite. A broken entry
// is logged and left out; the others still load. Sprite "a" of sheet
// "ui/sheet" is the sprite asset "ui/sheet#a".
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/resources/Resources.h"

namespace engine {

struct SpriteSheet {
    std::string name;
    std::shared_ptr<const Texture2D> texture;
    // By sprite name within the sheet ("a"); each sprite is named "<sheet>#<sprite>".
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;

    std::shared_ptr<const Sprite> find(std::string_view spriteName) const;
};

template <>
struct AssetTraits<SpriteSheet> {
    static std::span<const std::string_view> extensions();
    static std::shared_ptr<const SpriteSheet> load(const std::filesystem::path& file, std::string_view name);
};

}  // namespace engine
