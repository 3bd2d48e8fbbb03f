#include "engine/scene/JsonFile.h"

#include <fstream>
#include <sstream>

namespace engine {

Result<Json> parseJson(std::string_view text, const std::string& origin) {
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        // Parse again with exceptions only to learn where it failed.
        try {
            (void)Json::parse(text);
        } catch (const Json::parse_error& error) {
            return Error{origin + ": not valid JSON: " + error.what()};
        }
        return Error{origin + ": not valid JSON"};
    }
    return document;
}

Result<Json> readJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Error{file.string() + ": cannot be read"};
    std::ostringstream content;
    content << in.rdbuf();
    return parseJson(content.str(), file.filename().string());
}

}  // namespace engine
