/*
 * Turns a JSON object into a sorted map of texts. The nesting check, the parse and the object
 * check run in that order, and the first to fail refuses the whole text; after them an unsuitable
 * entry costs only itself.
 */
#include "platform/RemoteValuesFile.h"

#include <nlohmann/json.hpp>

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/util/JsonNesting.h"

namespace tunefall {

using nlohmann::json;

namespace {

const char* kindName(const json& value) {
    switch (value.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "a true or false";
        case json::value_t::object: return "an object";
        case json::value_t::array: return "a list";
        // Texts and numbers would land here too, but parseRemoteValues takes those before it asks
        // for a name.
        default: return "a value";
    }
}

}  // namespace

engine::Result<RemoteValues> parseRemoteValues(std::string_view text) {
    // Must come before the parse, so that text nested too deeply is refused before a document is
    // built from it.
    if (engine::Status nesting = engine::checkJsonNesting(text); !nesting) {
        return engine::Error{"remote values refused: " + nesting.error()};
    }
    // The final false turns parse exceptions off: broken text gives a discarded value instead.
    const json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) return engine::Error{"remote values are not JSON"};
    if (!document.is_object()) return engine::Error{"remote values are not one JSON object"};
    RemoteValues values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (value.is_number()) {
            // The number is written out anew, so 1.50 in the file becomes "1.5".
            values.emplace(key, value.dump());
        } else {
            engine::Log::warning("Remote value left out :: " + key + " is " + kindName(value) +
                                 ", not a text or a number");
        }
    }
    return values;
}

engine::Result<RemoteValues> readRemoteValuesFile(const std::filesystem::path& file) {
    const engine::Result<std::string> text = engine::Files::readText(file);
    if (!text) return engine::Error{text.error()};
    engine::Result<RemoteValues> values = parseRemoteValues(text.value());
    if (!values) return engine::Error{values.error() + " :: " + file.string()};
    return values;
}

}  // namespace tunefall
