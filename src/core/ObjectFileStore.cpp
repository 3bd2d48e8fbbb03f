/*
 * Holds the type-independent half of saving and loading, so the header's templates only convert
 * between T and JSON. Both directions get their path from fileFor. Saving wraps the JSON with its
 * type name and writes it as CBOR; loading runs the checks in reverse order, from raw bytes to
 * structure to type name, and hands over only the inner data. Failures to save go back to the
 * caller as errors, while failures to load are logged and give nothing.
 */
#include "core/ObjectFileStore.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/util/CborNesting.h"

namespace tunefall {
namespace {

constexpr const char* kDefaultFileName = "gamedata.dat";
constexpr const char* kExtension = ".dat";

// Searches from the start after each erase, so a match formed by the joined ends goes too. The
// part must not be empty, as an empty one is found forever.
void removeAll(std::string& text, std::string_view part) {
    for (std::size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
}

std::string quoted(const std::filesystem::path& file) { return "'" + file.string() + "'"; }

}  // namespace

ObjectFileStore::ObjectFileStore() : folder_(".") {}

ObjectFileStore::ObjectFileStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

ObjectFileStore& ObjectFileStore::instance() {
    static ObjectFileStore shared;
    return shared;
}

void ObjectFileStore::setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

engine::Result<std::filesystem::path> ObjectFileStore::fileFor(std::optional<std::string_view> name) const {
    // Only a missing name selects the default file; an empty but present name asks for ".dat".
    return engine::Files::within(folder_, name ? std::string(*name) + kExtension : std::string(kDefaultFileName));
}

std::string ObjectFileStore::readableTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer that the caller owns, hence free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Both std::__cxx11::basic_string and std::__1::basic_string become std::basic_string, so this
    // part of the name does not depend on the standard library in use.
    removeAll(name, "__cxx11::");  // libstdc++
    removeAll(name, "__1::");      // libc++
    return name;
}

engine::Status ObjectFileStore::saveEnvelope(const std::string& typeName, nlohmann::json data,
                                             std::optional<std::string_view> name) const {
    engine::Result<std::filesystem::path> file = fileFor(name);
    if (!file) return engine::Error{file.error()};
    if (!writable_) return engine::Error{"the data folder cannot be written, not saved: " + file.value().string()};
    nlohmann::json envelope = {{"type", typeName}, {"data", std::move(data)}};
    return engine::Files::writeAtomic(file.value(), nlohmann::json::to_cbor(envelope));
}

std::optional<nlohmann::json> ObjectFileStore::loadEnvelope(const std::string& typeName,
                                                            const std::string& legacyName,
                                                            std::optional<std::string_view> name) const {
    const engine::Result<std::filesystem::path> named = fileFor(name);
    if (!named) {
        engine::Log::warning("ObjectFileStore: " + named.error());
        return std::nullopt;
    }
    const std::filesystem::path& file = named.value();
    // A file that does not exist is an ordinary case and gives nothing without a warning.
    if (!engine::Files::exists(file)) return std::nullopt;
    const auto reject = [&](std::string_view reason) -> std::optional<nlohmann::json> {
        engine::Log::warning("ObjectFileStore: cannot load " + quoted(file) + ": " + std::string(reason));
        return std::nullopt;
    };

    auto bytes = engine::Files::readBytes(file);
    if (!bytes) return reject(bytes.error());
    if (engine::Status guarded = engine::checkCborNesting(bytes.value(), kMaxNesting); !guarded) {
        return reject(guarded.error());
    }
    // With exceptions off, malformed input comes back as a discarded value. Strict mode also
    // refuses bytes left over after the first complete value.
    nlohmann::json envelope = nlohmann::json::from_cbor(bytes.value(), /*strict=*/true, /*allow_exceptions=*/false);
    if (envelope.is_discarded()) return reject("not valid CBOR");

    const auto type = envelope.find("type");
    const auto data = envelope.find("data");
    // nlohmann's find gives end() on a value that is not an object, so the lookups can come before
    // this test. The string check must precede get_ref, which throws on another type.
    if (!envelope.is_object() || type == envelope.end() || !type->is_string() || data == envelope.end()) {
        return reject("not a saved object");
    }
    if (const std::string& stored = type->get_ref<const std::string&>(); stored != typeName && stored != legacyName) {
        return reject("it holds a " + type->get<std::string>() + ", not a " + typeName);
    }
    // data points into the local envelope, so the payload is moved out instead of copied.
    return std::move(*data);
}

void ObjectFileStore::reportUndecodable(std::optional<std::string_view> name, const std::string& typeName,
                                        std::string_view reason) const {
    // Load gets here only after the same name was resolved, so the empty path is just a fallback.
    engine::Log::warning("ObjectFileStore: cannot load " + quoted(fileFor(name).valueOr({})) + " as " + typeName +
                         ": " + std::string(reason));
}

}  // namespace tunefall
