#pragma once
// Saves one object per file in the game's data folder and loads it back.
//
// File: folder / (name + ".dat"), or "gamedata.dat" without a name; a name that
// would leave the folder is refused (Files::within). Content: CBOR of
// {"type": <the type's stored name>, "data": <the object's JSON form>}, so a file
// is never read back as a type it was not written from. Stored names are our
// own (StoredTypeName.h); files written before them, which carry the
// compiler's name of the type, still load.
//
// Invariants and why:
// - Save replaces the file through Files::writeAtomic: a crash mid-save leaves
//   the previous save whole, never a half-written one.
// - Load never creates, changes or removes a file, and turns any bad file into
//   "nothing" with a log line. Bytes from disk pass checkCborNesting before the
//   decoder sees them: the decoder recurses per nesting level and a small file of
//   deeply nested arrays would overflow the stack.
//
// T needs nlohmann to_json/from_json (and must be default-constructible to load)
// and a stored name. The folder must exist; it is set once at start-up, before
// other threads save. While the data folder cannot be written (another game
// process owns it, or it is read-only) saves are refused.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "core/StoredTypeName.h"
#include "engine/util/Result.h"

namespace tunefall {

class ObjectFileStore {
public:
    static constexpr int kMaxNesting = 64;

    ObjectFileStore();  // the current directory
    explicit ObjectFileStore(std::filesystem::path folder);

    // The game's shared store; the current directory until setFolder.
    static ObjectFileStore& instance();

    void setFolder(std::filesystem::path folder);
    const std::filesystem::path& folder() const { return folder_; }
    void setWritable(bool writable) { writable_ = writable; }
    // The file of a name, or why the name is refused.
    engine::Result<std::filesystem::path> fileFor(std::optional<std::string_view> name) const;

    template <class T>
    engine::Status Save(const T& data, std::optional<std::string_view> name = std::nullopt) const;
    template <class T>
    std::optional<T> Load(std::optional<std::string_view> name = std::nullopt) const;

    // "No name" is std::nullopt; a null pointer is refused at compile time.
    template <class T>
    engine::Status Save(const T& data, std::nullptr_t) const = delete;
    template <class T>
    std::optional<T> Load(std::nullptr_t) const = delete;

    // The name recorded for T.
    template <class T>
    static std::string storedTypeName() {
        return StoredTypeName<T>::value();
    }
    // The name files written before stored names carry: the demangled C++
    // name, without the standard library's inline namespaces.
    template <class T>
    static const std::string& legacyTypeName() {
        static const std::string name = readableTypeName(typeid(T));
        return name;
    }

private:
    static std::string readableTypeName(const std::type_info& type);
    engine::Status saveEnvelope(const std::string& typeName, nlohmann::json data,
                                std::optional<std::string_view> name) const;
    std::optional<nlohmann::json> loadEnvelope(const std::string& typeName, const std::string& legacyName,
                                               std::optional<std::string_view> name) const;
    void reportUndecodable(std::optional<std::string_view> name, const std::string& typeName,
                           std::string_view reason) const;

    std::filesystem::path folder_;
    bool writable_ = true;
};

template <class T>
engine::Status ObjectFileStore::Save(const T& data, std::optional<std::string_view> name) const {
    nlohmann::json payload;
    try {
        payload = data;
    } catch (const nlohmann::json::exception& error) {  // a to_json that refuses its object
        return engine::Error{"cannot encode " + storedTypeName<T>() + ": " + error.what()};
    }
    return saveEnvelope(storedTypeName<T>(), std::move(payload), name);
}

template <class T>
std::optional<T> ObjectFileStore::Load(std::optional<std::string_view> name) const {
    std::optional<nlohmann::json> payload = loadEnvelope(storedTypeName<T>(), legacyTypeName<T>(), name);
    if (!payload) return std::nullopt;
    try {
        return payload->template get<T>();
    } catch (const nlohmann::json::exception& error) {  // right type name, wrong shape
        reportUndecodable(name, storedTypeName<T>(), error.what());
        return std::nullopt;
    }
}

}  // namespace tunefall
