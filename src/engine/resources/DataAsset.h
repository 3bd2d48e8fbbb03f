#pragma once
// Records stored as JSON files (".asset.json" for data assets such as the
// song list) are read through their schema: unknown or mistyped fields are
// errors naming the file and the JSON path, and the asset is then none.
#include <array>
#include <filesystem>
#include <memory>

#include "engine/log/Log.h"
#include "engine/object/Schema.h"
#include "engine/resources/Resources.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/PrefetchedDocuments.h"

namespace engine {

// A record from a parsed JSON document, or from a JSON text; `origin` names
// it in errors (a file name).
template <Described T>
std::shared_ptr<const T> readRecordDocument(const Result<Json>& document, const std::string& origin) {
    if (!document) {
        Log::error(document.error());
        return nullptr;
    }
    ReadContext context(origin);
    auto record = std::make_shared<T>();
    readRecord(document.value(), *record, context, Schema<T>::of());
    context.resolveDeferred();
    if (context.failed()) {
        for (const auto& error : context.errors()) Log::error(error);
        return nullptr;
    }
    return record;
}

template <Described T>
std::shared_ptr<const T> readRecordText(std::string_view text, const std::string& origin) {
    return readRecordDocument<T>(parseJson(text, origin), origin);
}

template <Described T>
std::shared_ptr<const T> readRecordFile(const std::filesystem::path& file) {
    return readRecordDocument<T>(readAssetDocument(file), file.filename().string());
}

// A described record used as a packaged data asset.
template <Described T>
struct DataAssetTraits {
    static std::span<const std::string_view> extensions() {
        static constexpr std::array<std::string_view, 1> kExtensions{".asset.json"};
        return kExtensions;
    }
    static std::shared_ptr<const T> load(const std::filesystem::path& file, std::string_view) {
        return readRecordFile<T>(file);
    }
};

}  // namespace engine
