#pragma once
// What sprite sidecars (".sprite.json") and sheet indexes (".sheet.json") have
// in common: the JSON document, the image it names, and one sprite's fields.
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/graphics/Sprite.h"
#include "engine/object/Schema.h"
#include "engine/util/Result.h"

namespace engine {

// The file's JSON object.
Result<Json> readSpriteFile(const std::filesystem::path& file);
// The texture named by the document's "image", or by `defaultImage` when it has none.
Result<std::shared_ptr<const Texture2D>> spriteFileImage(const Json& document, std::string_view defaultImage);
// A sprite of `texture` from "rect" (the whole texture when absent and
// `rectRequired` is false), "pivot" and "pixelsPerUnit".
Result<std::shared_ptr<Sprite>> spriteFromFields(const Json& fields, std::shared_ptr<const Texture2D> texture,
                                                 bool rectRequired);
// Logs "Bad sprite file :: <file>: <reason>".
void logBadSpriteFile(const std::filesystem::path& file, std::string_view reason);

}  // namespace engine
