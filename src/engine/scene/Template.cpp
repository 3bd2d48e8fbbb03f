/*
 * Turns a template file into a shared prototype: the document comes from readAssetDocument,
 * ObjectTreeReader builds the tree and Template takes ownership of it. A failure at any of these
 * steps is logged and gives null.
 */
#include "engine/scene/Template.h"

#include <set>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/ObjectTreeReader.h"
#include "engine/scene/PrefetchedDocuments.h"

namespace engine {

Template::Template(std::string name, std::unique_ptr<SceneObject> prototype)
    : name_(std::move(name)), prototype_(std::move(prototype)) {}

Template::~Template() = default;

std::span<const std::string_view> AssetTraits<Template>::extensions() {
    static constexpr std::array<std::string_view, 1> kExtensions{".template.json"};
    return kExtensions;
}

std::shared_ptr<const Template> AssetTraits<Template>::load(const std::filesystem::path& file,
                                                            std::string_view name) {
    // A template that includes itself, directly or not, would recurse forever.
    static std::set<std::string, std::less<>> loading;
    // If A includes B and B includes A, both names are in the set when A is asked for again, and
    // that inner load gives null.
    if (loading.count(name)) {
        Log::error("Template includes itself :: " + std::string(name));
        return nullptr;
    }
    auto document = readAssetDocument(file);
    if (!document) {
        Log::error(document.error());
        return nullptr;
    }
    // Entered only after the document is read, so the early returns above leave no name behind.
    loading.emplace(name);
    auto tree = ObjectTreeReader::readTemplate(document.value(), file.filename().string());
    // Removed before the tree is checked, or a failed template would count as including itself on
    // the next try. The search goes through find because it accepts a string_view.
    loading.erase(loading.find(name));
    if (!tree) {
        Log::error(tree.error());
        return nullptr;
    }
    return std::make_shared<Template>(std::string(name), std::move(tree.value()));
}

}  // namespace engine
