/*
 * Parses JSON from a file or a string and turns read, nesting and syntax failures into Error
 * values instead of exceptions.
 */
#include "engine/scene/JsonFile.h"

#include "engine/files/Files.h"
#include "engine/util/JsonNesting.h"

namespace engine {

Result<Json> parseJson(std::string_view text, const std::string& origin) {
    if (Status nesting = checkJsonNesting(text); !nesting) return Error{origin + ": " + nesting.error()};
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        return Error{origin + ": not valid JSON: " + error.what()};
    }
}

Result<Json> readJsonFile(const std::filesystem::path& file) {
    Result<std::string> text = Files::readText(file);
    if (!text) return Error{text.error()};
    // Only the file name, without its folder, goes in front of parse errors.
    return parseJson(text.value(), file.filename().string());
}

}  // namespace engine
