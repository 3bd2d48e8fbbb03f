#pragma once
#include <filesystem>

#include "engine/object/Schema.h"
#include "engine/util/Result.h"

namespace engine {

// Reads and parses a JSON file; the error names the file and, for a syntax
// error, the byte where parsing stopped. Every JSON text the game reads goes
// through here: texts nesting deeper than kMaxJsonNesting are refused before
// parsing (engine/util/JsonNesting.h).
Result<Json> readJsonFile(const std::filesystem::path& file);
Result<Json> parseJson(std::string_view text, const std::string& origin);

}  // namespace engine
