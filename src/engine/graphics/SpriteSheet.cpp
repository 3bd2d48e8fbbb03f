/*
 * Turns a sheet's JSON file into one texture and a map of the sprites cut from it. Loading goes
 * from the document to its "sprites" object, then the image, then each entry; a failure in the
 * first three gives up the whole sheet, while a bad entry costs just that sprite. The sprites
 * share the sheet's one texture, and find() looks them up by their short name.
 */
#include "engine/graphics/SpriteSheet.h"

#include <array>

#include "engine/graphics/SpriteFile.h"

namespace engine {

std::shared_ptr<const Sprite> SpriteSheet::find(std::string_view spriteName) const {
    // The map's std::less<> comparator lets a string_view be looked up without building a
    // std::string.
    auto it = sprites.find(spriteName);
    return it == sprites.end() ? nullptr : it->second;
}

std::span<const std::string_view> AssetTraits<SpriteSheet>::extensions() {
    static constexpr std::array<std::string_view, 1> kExtensions{".sheet.json"};
    return kExtensions;
}

std::shared_ptr<const SpriteSheet> AssetTraits<SpriteSheet>::load(const std::filesystem::path& file,
                                                                  std::string_view name) {
    Result<Json> document = readSpriteFile(file);
    if (!document) {
        logBadSpriteFile(file, document.error());
        return nullptr;
    }
    auto entries = document.value().find("sprites");
    if (entries == document.value().end() || !entries->is_object()) {
        logBadSpriteFile(file, "\"sprites\" must be a JSON object");
        return nullptr;
    }
    Result<std::shared_ptr<const Texture2D>> texture = spriteFileImage(document.value(), name);
    if (!texture) {
        logBadSpriteFile(file, texture.error());
        return nullptr;
    }
    auto sheet = std::make_shared<SpriteSheet>(SpriteSheet{std::string(name), texture.value(), {}});
    // A sheet whose entries all fail is still returned, with an empty map.
    for (const auto& [spriteName, fields] : entries->items()) {
        Result<std::shared_ptr<Sprite>> sprite =
            fields.is_object() ? spriteFromFields(fields, sheet->texture, true)
                               : Result<std::shared_ptr<Sprite>>(Error{"must be a JSON object"});
        if (!sprite) {
            logBadSpriteFile(file, "sprite \"" + spriteName + "\": " + sprite.error());
            continue;
        }
        sprite.value()->name = sheet->name + "#" + spriteName;
        sheet->sprites.emplace(spriteName, sprite.value());
    }
    return sheet;
}

}  // namespace engine
