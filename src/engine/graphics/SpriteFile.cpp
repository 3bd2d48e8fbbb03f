/*
 * Reads the JSON fields that describe a sprite and builds the sprite from them. A caller gets the
 * document, resolves its image to a texture, then passes both on to have the rect, pivot and scale
 * read and checked. A missing optional field takes its default, but a field of the wrong type is
 * an error. Failures come back as reasons, which the caller can log together with the file's path.
 */
#include "engine/graphics/SpriteFile.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/PrefetchedDocuments.h"

namespace engine {
namespace {

// A JSON number that fits a float (converting a larger double is undefined).
std::optional<float> floatOf(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    // The range is tested while the value is still a double: 1e39 is above the float maximum of
    // about 3.4e38 and gives nothing.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(number);
}

template <std::size_t N>
Result<std::array<float, N>> readNumbers(const Json& value, const char* key) {
    // One message covers a value that is no array, a wrong count and a bad element, so for N = 4
    // both [0, 0, 64] and [0, 0, 64, "a"] yield it.
    const Error wrongShape{std::string("\"") + key + "\" must be an array of " + std::to_string(N) + " numbers"};
    if (!value.is_array() || value.size() != N) return wrongShape;
    std::array<float, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) {
        std::optional<float> number = floatOf(value[i]);
        if (!number) return wrongShape;
        numbers[i] = *number;
    }
    return numbers;
}

}  // namespace

Result<Json> readSpriteFile(const std::filesystem::path& file) {
    Result<Json> document = readAssetDocument(file);
    if (!document) return document;
    // The functions below look fields up by key, which needs an object at the top level.
    if (!document.value().is_object()) return Error{"not a JSON object"};
    return document;
}

Result<std::shared_ptr<const Texture2D>> spriteFileImage(const Json& document, std::string_view defaultImage) {
    std::string image(defaultImage);
    if (auto field = document.find("image"); field != document.end()) {
        if (!field->is_string()) return Error{"\"image\" must be a string"};
        image = field->get<std::string>();
    }
    std::shared_ptr<const Texture2D> texture = Resources::load<Texture2D>(image);
    if (!texture) return Error{"image \"" + image + "\" cannot be loaded"};
    return texture;
}

// `texture` must not be null: its size is read at once for the default rect, which covers the
// whole image.
Result<std::shared_ptr<Sprite>> spriteFromFields(const Json& fields, std::shared_ptr<const Texture2D> texture,
                                                 bool rectRequired) {
    Rect rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    if (auto field = fields.find("rect"); field != fields.end()) {
        Result<std::array<float, 4>> numbers = readNumbers<4>(*field, "rect");
        if (!numbers) return Error{numbers.error()};
        const auto [x, y, width, height] = numbers.value();
        rect = {x, y, width, height};
    } else if (rectRequired) {
        // Without this, an entry that forgot its rect would silently show the whole image.
        return Error{"\"rect\" is missing"};
    }
    Vec2 pivot = Sprite::kDefaultPivot;
    if (auto field = fields.find("pivot"); field != fields.end()) {
        Result<std::array<float, 2>> numbers = readNumbers<2>(*field, "pivot");
        if (!numbers) return Error{numbers.error()};
        pivot = {numbers.value()[0], numbers.value()[1]};
    }
    float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
    if (auto field = fields.find("pixelsPerUnit"); field != fields.end()) {
        std::optional<float> number = floatOf(*field);
        if (!number) return Error{"\"pixelsPerUnit\" must be a number"};
        pixelsPerUnit = *number;
    }
    // create() makes the same check but only logs the reason and returns null. Checking here first
    // hands the reason to the caller, who can name the file.
    if (Status status = Sprite::check(texture.get(), rect, pixelsPerUnit); !status) return Error{status.error()};
    return Sprite::create(std::move(texture), rect, pivot, pixelsPerUnit);
}

void logBadSpriteFile(const std::filesystem::path& file, std::string_view reason) {
    Log::error("Bad sprite file :: " + file.string() + ": " + std::string(reason));
}

}  // namespace engine
