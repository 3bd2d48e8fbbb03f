/*
 * Keeps a font file's bytes in memory and opens a face from them for each pixel size asked for.
 * Loading reads the file, moves its bytes into a Font and opens one size as a test, so bytes that
 * are no font fail there and not in a later layout. Sizes opened afterwards join the same cache,
 * where a null entry stands for a size that failed.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <array>

#include "engine/files/Files.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// The size a font is test-opened at when it is loaded.
constexpr int kProbeSize = 16;

}  // namespace

Font::Font(std::vector<std::uint8_t> bytes, std::string name)
    : bytes_(std::move(bytes)), name_(std::move(name)), atlas_(std::make_unique<GlyphAtlas>()) {}

Result<std::shared_ptr<Font>> Font::fromBytes(std::vector<std::uint8_t> bytes, std::string name) {
    if (bytes.empty()) return Error{"the file is empty"};
    // The bytes move into the Font before the probe, because the probed face is kept and goes on
    // reading from them.
    std::shared_ptr<Font> font(new Font(std::move(bytes), std::move(name)));
    Result<std::unique_ptr<FontFace>> probe = FontFace::open(font->bytes_, kProbeSize);
    if (!probe) return Error{"not a font: " + probe.error()};
    font->faces_.emplace(kProbeSize, std::move(probe.value()));
    return font;
}

FontFace* Font::face(int pixelSize) const {
    // Clamping before the lookup lets requests of 300 and 500 share one entry.
    const int size = std::clamp(pixelSize, kMinSize, kMaxSize);
    if (auto found = faces_.find(size); found != faces_.end()) return found->second.get();
    Result<std::unique_ptr<FontFace>> opened = FontFace::open(bytes_, size);
    if (!opened) {
        Log::error("Cannot open font '" + name_ + "' at size " + std::to_string(size) + " :: " + opened.error());
        faces_.emplace(size, nullptr);  // logged once, not on every layout
        return nullptr;
    }
    return faces_.emplace(size, std::move(opened.value())).first->second.get();
}

std::span<const std::string_view> AssetTraits<Font>::extensions() {
    static constexpr std::array<std::string_view, 1> kExtensions{".ttf"};
    return kExtensions;
}

std::shared_ptr<const Font> AssetTraits<Font>::load(const std::filesystem::path& file, std::string_view name) {
    Result<std::vector<std::uint8_t>> bytes = Files::readBytes(file);
    if (!bytes) {
        Log::error("Cannot read asset :: " + bytes.error());
        return nullptr;
    }
    Result<std::shared_ptr<Font>> font = Font::fromBytes(std::move(bytes.value()), std::string(name));
    if (!font) {
        Log::error("Cannot load font :: " + file.string() + ": " + font.error());
        return nullptr;
    }
    return font.value();
}

}  // namespace engine
