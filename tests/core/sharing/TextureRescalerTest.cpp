/*
 * Checks the texture scaler against a slow, single-threaded version of the same sampling rules.
 * referenceScale builds the expected picture pixel by pixel, and the main test compares it with
 * the scaler for each pairing of size, filter and worker count, so slicing rows among threads must
 * not change the result. The other tests pin how rows are sliced and which sizes are refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "core/sharing/TextureRescaler.h"
#include "support/TestEngine.h"

using namespace tunefall;
using engine::Color;
using engine::Texture2D;

namespace {

// Every pixel different, so a wrong source pixel shows.
Texture2D patterned(int width, int height) {
    Texture2D texture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Values are whole 255ths: pixel (1, 0) gets 37/255, 7/255 and blue 1. Blue alternates
            // like a chessboard, so reading a direct neighbour by mistake flips it.
            texture.setPixel(x, y, Color{static_cast<float>((x * 37 + y * 11) % 256) / 255.0f,
                                         static_cast<float>((x * 7 + y * 53) % 256) / 255.0f,
                                         static_cast<float>((x + y) % 2), 1});
        }
    }
    return texture;
}

// The rescale as a plain function of one target pixel, written from the
// sampling rules alone: the source pixel under the target one (point), or
// the weighted four around it (bilinear), neighbours kept inside the image.
Color referencePixel(const Texture2D& source, int newWidth, int newHeight, bool bilinear, int x, int y) {
    const float width = static_cast<float>(source.width());
    const float height = static_cast<float>(source.height());
    // Only the upper edge needs a clamp, since the coordinates passed in are not negative.
    const auto clampedPixel = [&](int px, int py) {
        return source.getPixel(std::min(px, source.width() - 1), std::min(py, source.height() - 1));
    };
    if (!bilinear) {
        // Cut towards zero: from 5 pixels to 2 the ratio is 2.5, so targets 0 and 1 read sources 0
        // and 2.
        const float ratioX = width / static_cast<float>(newWidth);
        const float ratioY = height / static_cast<float>(newHeight);
        return clampedPixel(static_cast<int>(ratioX * static_cast<float>(x)),
                            static_cast<int>(ratioY * static_cast<float>(y)));
    }
    // Uses width - 1, so samples stay short of the last pixel: from 101 to 50 the ratio is 2 and
    // the last target, 49, samples at 98. A side of one pixel gives ratio 0, and the clamp makes
    // both neighbours the same pixel.
    const float sx = static_cast<float>(x) * ((width - 1) / static_cast<float>(newWidth));
    const float sy = static_cast<float>(y) * ((height - 1) / static_cast<float>(newHeight));
    const int x0 = static_cast<int>(std::floor(sx));
    const int y0 = static_cast<int>(std::floor(sy));
    const float tx = sx - static_cast<float>(x0);
    const float ty = sy - static_cast<float>(y0);
    const auto mix = [](Color a, Color b, float t) {
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    };
    // Blends along x in the two rows first, then between the rows. The result is compared without
    // tolerance, so regrouping this arithmetic could break the match through rounding alone.
    const Color top = mix(clampedPixel(x0, y0), clampedPixel(x0 + 1, y0), tx);
    const Color bottom = mix(clampedPixel(x0, y0 + 1), clampedPixel(x0 + 1, y0 + 1), tx);
    return mix(top, bottom, ty);
}

Texture2D referenceScale(const Texture2D& source, int newWidth, int newHeight, bool bilinear) {
    Texture2D result(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) result.setPixel(x, y, referencePixel(source, newWidth, newHeight, bilinear, x, y));
    }
    return result;
}

}  // namespace

TEST(TextureRescaler, MatchesTheSingleThreadReferenceOverSizesFiltersAndWorkers) {
    struct Size {
        int width, height, newWidth, newHeight;
    };
    // Covers growing, shrinking, unchanged size and one-pixel sides; several targets have fewer
    // rows than the 8 workers.
    const std::vector<Size> sizes{{1, 1, 3, 2},   {5, 7, 2, 3},   {101, 51, 50, 25}, {64, 64, 128, 96},
                                  {3, 1, 7, 5},   {1, 9, 4, 4},   {16, 10, 16, 10},  {200, 3, 17, 11}};
    for (const Size& size : sizes) {
        const Texture2D source = patterned(size.width, size.height);
        for (bool bilinear : {false, true}) {
            const Texture2D expected = referenceScale(source, size.newWidth, size.newHeight, bilinear);
            for (int workers : {1, 3, 8}) {
                SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " to " +
                             std::to_string(size.newWidth) + "x" + std::to_string(size.newHeight) +
                             (bilinear ? " bilinear, " : " point, ") + std::to_string(workers) + " workers");
                // Scale works in place, so every round needs a fresh copy. The comparison below
                // covers four components per pixel.
                Texture2D scaled = source;
                ASSERT_TRUE(TextureRescaler::Scale(scaled, size.newWidth, size.newHeight, bilinear, workers));
                ASSERT_EQ(scaled.width(), size.newWidth);
                ASSERT_EQ(scaled.height(), size.newHeight);
                EXPECT_TRUE(std::equal(scaled.data(), scaled.data() + size.newWidth * size.newHeight * 4,
                                       expected.data()));
            }
        }
    }
}

TEST(TextureRescaler, RowsAreSlicedEquallyAndTheLastSliceTakesTheRest) {
    using Slice = TextureRescaler::Slice;
    // 10 / 4 gives 2 rows a slice, and the last takes the remaining 4. With more workers than rows
    // there is one slice per row and no empty ones.
    EXPECT_EQ(TextureRescaler::Slices(10, 4), (std::vector<Slice>{{0, 2}, {2, 4}, {4, 6}, {6, 10}}));
    EXPECT_EQ(TextureRescaler::Slices(3, 8), (std::vector<Slice>{{0, 1}, {1, 2}, {2, 3}}));
    EXPECT_EQ(TextureRescaler::Slices(7, 1), (std::vector<Slice>{{0, 7}}));
    // hardware_concurrency may return 0 when the count is unknown, so one is the floor.
    const int processors = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    EXPECT_EQ(TextureRescaler::WorkerCount(1), 1);
    EXPECT_EQ(TextureRescaler::WorkerCount(100000), processors);
}

TEST(TextureRescaler, SizesBelowOnePixelAreRefusedAndTheTextureIsKept) {
    // Captures the logs that the last check reads.
    tunefall::test::TestEngine test;
    Texture2D texture = patterned(8, 8);
    const std::vector<Color> before = texture.getPixels();
    for (auto [width, height] : std::vector<std::pair<int, int>>{{0, 4}, {4, 0}, {-3, 2}}) {
        EXPECT_FALSE(TextureRescaler::Scale(texture, width, height, false));
    }
    Texture2D empty;
    EXPECT_FALSE(TextureRescaler::Scale(empty, 4, 4, true));
    EXPECT_EQ(texture.getPixels(), before);
    EXPECT_TRUE(test.loggedContaining("TextureRescaler: cannot scale a 8x8 texture to 0x4"));
}
