/*
 * Searches a parsed scene for texts that match asset files and gathers the decoded images and
 * parsed documents. walk hands strings to consider, which tries them as file names and sends
 * followed documents back through walk, so one text can pull in a chain of files. The sets of
 * names already met and the file count keep that chain finite. Results pile up in found_ and are
 * moved out once, at the end. The start templates are separate state, which the walk doesn't read.
 */
#include "engine/scene/ScenePrefetch.h"

#include <array>
#include <set>
#include <string_view>

#include "engine/core/RunLocal.h"
#include "engine/files/Files.h"
#include "engine/graphics/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/JsonFile.h"

namespace engine {
namespace {

// Longer texts are prose, not asset names.
constexpr std::size_t kMaxNameLength = 200;
// Deeper values are not looked into (authored files are far shallower).
constexpr int kMaxDepth = 64;
// In order of preference: decode stops at the first of these that exists.
constexpr std::array<std::string_view, 2> kImageExtensions{".png", ".jpg"};
// Asset files whose texts may name more images.
constexpr std::array<std::string_view, 4> kFollowedExtensions{".template.json", ".controller.json", ".anim.json",
                                                              ".asset.json"};

RunLocal<StartTemplates> startTemplates;

// The length is tested first, so prose is dropped before the name check runs.
bool isSafeName(std::string_view name) { return name.size() <= kMaxNameLength && Resources::isSafeName(name); }

class Prefetcher {
public:
    explicit Prefetcher(const std::filesystem::path& root) : root_(root) {}

    void walk(const Json& value, int depth = 0);
    void consider(const std::string& text);
    PrefetchedAssets take() { return std::move(found_); }

private:
    std::filesystem::path fileOf(std::string_view name, std::string_view extension) const {
        return root_ / (std::string(name) + std::string(extension));
    }
    // The error code overload answers false on a failure where the other would throw on the
    // worker.
    static bool exists(const std::filesystem::path& file) {
        std::error_code ignored;
        return std::filesystem::is_regular_file(file, ignored);
    }
    void followSpriteFile(const std::filesystem::path& file, std::string_view defaultImage);
    void decode(const std::string& name);
    void keep(const std::filesystem::path& file, Json document) {
        found_.documents.push_back({file, std::move(document)});
    }

    std::filesystem::path root_;
    // Whole texts and image names are kept apart: "ui#a" and "ui#b" are two texts, yet the image
    // "ui" is decoded once.
    std::set<std::string, std::less<>> seen_, decoded_;
    // Counts files of kFollowedExtensions; sprite files and images don't add to it.
    int followed_ = 0;
    PrefetchedAssets found_;
};

// Depth counts within one document and starts again at 0 in a followed file. A value at depth 64
// is still looked at, one at 65 is not.
void Prefetcher::walk(const Json& value, int depth) {
    if (depth > kMaxDepth) return;
    if (value.is_string()) {
        consider(value.get_ref<const std::string&>());
    } else if (value.is_structured()) {
        // Iterating an object yields its values, so keys are not tried as names.
        for (const Json& item : value) walk(item, depth + 1);
    }
}

// The order follows the loaders: a sheet's sprite by its "#", a sidecar
// before an image of the same name.
void Prefetcher::consider(const std::string& text) {
    // A repeated text stops here, which also ends cycles such as two templates naming each other.
    if (!isSafeName(text) || !seen_.insert(text).second) return;
    if (const std::size_t separator = text.find('#'); separator != std::string::npos) {
        // "ui/icons#play" gives the sheet "ui/icons" and the file "ui/icons.sheet.json".
        const std::string sheet = text.substr(0, separator);
        if (const auto file = fileOf(sheet, ".sheet.json"); exists(file)) followSpriteFile(file, sheet);
        return;
    }
    // No early exit: one name may belong to a template and a controller, and both are followed.
    for (std::string_view extension : kFollowedExtensions) {
        if (const auto file = fileOf(text, extension); exists(file) && followed_ < kMaxPrefetchedFiles) {
            // Counted before the read, so a file that can't be parsed uses up the limit too.
            ++followed_;
            if (Result<Json> document = readJsonFile(file)) {
                // Walked before it is kept, because keep moves the document away.
                walk(document.value());
                keep(file, std::move(document.value()));
            }
        }
    }
    if (const auto file = fileOf(text, ".sprite.json"); exists(file)) {
        followSpriteFile(file, text);
        return;
    }
    decode(text);
}

void Prefetcher::followSpriteFile(const std::filesystem::path& file, std::string_view defaultImage) {
    Result<Json> document = readJsonFile(file);
    if (!document || !document.value().is_object()) return;
    const Json& fields = document.value();
    const auto image = fields.find("image");
    if (image == fields.end()) {
        // Without an "image" field the picture shares the sprite file's name. A field that is no
        // usable name decodes nothing, but the document is still kept.
        decode(std::string(defaultImage));
    } else if (image->is_string() && isSafeName(image->get_ref<const std::string&>())) {
        decode(image->get<std::string>());
    }
    // Has to come last: `fields` and `image` refer into the document moved here.
    keep(file, std::move(document.value()));
}

void Prefetcher::decode(const std::string& name) {
    if (!decoded_.insert(name).second) return;
    for (std::string_view extension : kImageExtensions) {
        const std::filesystem::path file = fileOf(name, extension);
        if (!exists(file)) continue;
        Result<std::vector<std::uint8_t>> bytes = Files::readBytes(file);
        // The first existing file decides: an unreadable .png doesn't fall back to a .jpg of the
        // same name.
        if (!bytes) return;
        Result<std::shared_ptr<Texture2D>> texture = Texture2D::decode(bytes.value());
        if (texture) found_.images.push_back({name, file, std::move(texture.value())});
        return;
    }
}

}  // namespace

PrefetchedAssets prefetchAssets(const Json& scene, const std::filesystem::path& assetsRoot,
                                std::span<const std::string> alsoNamed) {
    Prefetcher prefetcher(assetsRoot);
    prefetcher.walk(scene);
    // Considered after the scene, so names met there are skipped and the scene's own files get the
    // file limit first.
    for (const std::string& name : alsoNamed) prefetcher.consider(name);
    return prefetcher.take();
}

void setStartTemplates(StartTemplates names) { *startTemplates = std::move(names); }

std::vector<std::string> startTemplatesOf(std::string_view scene) {
    const StartTemplates& names = *startTemplates;
    // An unset function tests false; calling it would throw.
    return names ? names(scene) : std::vector<std::string>();
}

}  // namespace engine
