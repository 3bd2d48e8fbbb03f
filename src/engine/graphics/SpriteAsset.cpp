// Sprite assets: AssetTraits<Sprite>, declared in Sprite.h. A name either
// addresses a sheet's sprite ("ui/sheet#a") or a sidecar or image file.
#include <array>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFile.h"
#include "engine/graphics/SpriteSheet.h"

namespace engine {
namespace {

constexpr char kSheetSeparator = '#';
constexpr std::string_view kSidecarExtension = ".sprite.json";

// Compares the end of the whole file name, because path::extension() would give just ".json".
bool isSidecar(const std::filesystem::path& file) { return file.filename().string().ends_with(kSidecarExtension); }

// `file` serves only the log message; the sheet is loaded by its name. For "ui/sheet#a" the
// separator is at 8, giving the sheet "ui/sheet" and the sprite "a". The caller must have made
// sure there is a separator.
std::shared_ptr<const Sprite> loadSheetSprite(const std::filesystem::path& file, std::string_view name) {
    const std::size_t separator = name.find(kSheetSeparator);
    std::shared_ptr<const SpriteSheet> sheet = Resources::load<SpriteSheet>(name.substr(0, separator));
    if (!sheet) return nullptr;
    const std::string_view spriteName = name.substr(separator + 1);
    std::shared_ptr<const Sprite> sprite = sheet->find(spriteName);
    if (!sprite) logBadSpriteFile(file, "no sprite \"" + std::string(spriteName) + "\"");
    return sprite;
}

// The texture is loaded before the fields are read, because a sidecar without a rect takes the
// texture's size. `name` doubles as the default image name.
std::shared_ptr<const Sprite> loadSidecarSprite(const std::filesystem::path& file, std::string_view name) {
    Result<Json> document = readSpriteFile(file);
    if (!document) {
        logBadSpriteFile(file, document.error());
        return nullptr;
    }
    Result<std::shared_ptr<const Texture2D>> texture = spriteFileImage(document.value(), name);
    if (!texture) {
        logBadSpriteFile(file, texture.error());
        return nullptr;
    }
    Result<std::shared_ptr<Sprite>> sprite = spriteFromFields(document.value(), texture.value(), false);
    if (!sprite) {
        logBadSpriteFile(file, sprite.error());
        return nullptr;
    }
    // spriteFromFields leaves the name empty, so it is filled in while the sprite can still be
    // changed.
    sprite.value()->name = std::string(name);
    return sprite.value();
}

// The texture loader logs why an image cannot be used.
std::shared_ptr<const Sprite> loadWholeImageSprite(std::string_view name) {
    std::shared_ptr<const Texture2D> texture = Resources::load<Texture2D>(name);
    if (!texture) return nullptr;
    const Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // create() still runs its checks, so a texture with a zero side gives no sprite.
    std::shared_ptr<Sprite> sprite = Sprite::create(texture, whole);
    if (sprite) sprite->name = std::string(name);
    return sprite;
}

}  // namespace

std::span<const std::string_view> AssetTraits<Sprite>::extensions() {
    // Static, because the returned span only points at the array. The sidecar stands first, as it
    // takes precedence over a plain image of the same name.
    static constexpr std::array<std::string_view, 3> kExtensions{kSidecarExtension, ".png", ".jpg"};
    return kExtensions;
}

std::optional<std::filesystem::path> AssetTraits<Sprite>::locate(std::string_view name) {
    const std::size_t separator = name.find(kSheetSeparator);
    if (separator == std::string_view::npos) return Resources::locate(name, extensions());
    // Only the part before the separator names a file. Whether the sheet holds the sprite is not
    // known until load().
    return Resources::locate(name.substr(0, separator), AssetTraits<SpriteSheet>::extensions());
}

// The separator is tested first, as in locate(): with one in the name, `file` is the sheet's index
// and neither a sidecar nor an image.
std::shared_ptr<const Sprite> AssetTraits<Sprite>::load(const std::filesystem::path& file, std::string_view name) {
    if (name.find(kSheetSeparator) != std::string_view::npos) return loadSheetSprite(file, name);
    if (isSidecar(file)) return loadSidecarSprite(file, name);
    return loadWholeImageSprite(name);
}

}  // namespace engine
