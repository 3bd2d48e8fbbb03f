#pragma once
// A TrueType font asset ("fonts/DejaVuSans" is "fonts/DejaVuSans.ttf"). The
// file's bytes are kept; each pixel size is opened from them on first use
// and kept, and the font's glyph atlas holds every glyph rendered from it.
//
// Faces and atlas are caches filled on demand behind a const Font (assets
// are shared as const): filling them changes no answer the font gives.
// Used from the main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/util/Result.h"

namespace engine {

class Font {
public:
    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 300;

    // Fails for bytes SDL_ttf cannot open as a font.
    static Result<std::shared_ptr<Font>> fromBytes(std::vector<std::uint8_t> bytes, std::string name);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return name_; }
    // The face at `pixelSize` (clamped to kMinSize..kMaxSize); none, with a
    // error logged the first time, if the font cannot be opened at that size.
    FontFace* face(int pixelSize) const;
    GlyphAtlas& atlas() const { return *atlas_; }

private:
    Font(std::vector<std::uint8_t> bytes, std::string name);

    // Declared first so it is freed last: open faces read from it.
    std::vector<std::uint8_t> bytes_;
    std::string name_;
    mutable std::map<int, std::unique_ptr<FontFace>> faces_;
    std::unique_ptr<GlyphAtlas> atlas_;
};

// A packaged ".ttf" file under the assets folder.
template <>
struct AssetTraits<Font> {
    static std::span<const std::string_view> extensions();
    static std::shared_ptr<const Font> load(const std::filesystem::path& file, std::string_view name);
};

}  // namespace engine
