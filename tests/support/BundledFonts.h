#pragma once
// The game's packaged fonts, opened straight from the assets folder, for
// tests of text layout that need no running engine. Each call opens a fresh
// font, so glyph atlas counts start from zero.
#include <memory>
#include <string>

#include "engine/files/Files.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace tunefall::test {

inline std::shared_ptr<const engine::Font> bundledFont(const std::string& name) {
    auto bytes = engine::Files::readBytes(std::string(TUNEFALL_ASSETS_DIR) + "/" + name + ".ttf");
    if (!bytes) return nullptr;
    auto font = engine::Font::fromBytes(std::move(bytes.value()), name);
    return font ? font.value() : nullptr;
}

inline engine::TextFonts bundledFonts() {
    return {bundledFont("fonts/DejaVuSans"), bundledFont("fonts/DejaVuSans-Bold")};
}

}  // namespace tunefall::test
