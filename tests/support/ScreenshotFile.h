#pragma once
// Captures the frame just drawn by an offscreen engine, checks that it is a
// picture rather than a blank (at least `minColours` colours on a 16-pixel
// grid) and writes it as a PNG, for the screens in docs/screenshots; and
// resizes the offscreen window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

namespace tunefall::test {

inline void writeScreenshot(engine::Engine& engine, const std::filesystem::path& file, std::size_t minColours = 50) {
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
    auto shot = engine.renderer().capture(screen);
    ASSERT_TRUE(shot.ok()) << shot.error();
    const engine::Texture2D& image = *shot.value();
    std::set<std::tuple<float, float, float>> colours;
    for (int y = 0; y < image.height(); y += 16) {
        for (int x = 0; x < image.width(); x += 16) {
            const engine::Color pixel = image.getPixel(x, y);
            colours.insert({pixel.r, pixel.g, pixel.b});
        }
    }
    EXPECT_GE(colours.size(), minColours) << file << " looks blank";
    auto png = image.encodeToPNG();
    ASSERT_TRUE(png.ok()) << png.error();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.value().data()), static_cast<std::streamsize>(png.value().size()));
    EXPECT_TRUE(std::filesystem::file_size(file) > 0);
}

// Resizes the offscreen window as a dragged window edge or a turned phone
// would; the next frame's window events carry the new size to the screen.
inline void resizeWindow(engine::Engine& engine, int width, int height) {
    SDL_SetWindowSize(SDL_RenderGetWindow(engine.window()->renderer()), width, height);
}

}  // namespace tunefall::test
