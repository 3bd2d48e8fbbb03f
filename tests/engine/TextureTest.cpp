/*
 * Checks Texture2D: pixel access, encoding and decoding of PNG and JPEG, refusal of damaged or
 * oversized images, and the revision number that changes with the content. Images come either from
 * makePng, which builds a PNG from a written-out description, or from the texture's own encoders.
 * Coordinates run from the bottom-left while the bytes in memory start with the top row, so tests
 * that touch both have to convert between them. PNG results are compared byte for byte, JPEG
 * results only by size or approximate colour because the format is lossy. Only the last test needs
 * a TestEngine, for its asset files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <utility>
#include <string>
#include <thread>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "support/PngBuilder.h"
#include "support/TestEngine.h"

namespace {

using engine::Color;
using engine::Texture2D;
using testing_support::ByteVector;
using testing_support::makePng;
using testing_support::PngSpec;

// Channels are kept as int so that they print as numbers, where a byte sent to a stream would come
// out as a character.
struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// googletest finds this operator through the type's namespace and uses it to print both colours
// when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Turns float channels back into bytes, so that expected colours can be written as whole numbers
// and compared exactly.
Rgba bytesOf(Color c) {
    return {engine::channelByte(c.r), engine::channelByte(c.g), engine::channelByte(c.b), engine::channelByte(c.a)};
}

// Returns a copy in memory order, top row first. Tests take it as a snapshot, which later changes
// to the texture do not touch.
ByteVector bytesOfTexture(const Texture2D& texture) {
    // The cast comes first so that the whole product is computed in std::size_t and not in int.
    const std::size_t count = static_cast<std::size_t>(texture.width()) * texture.height() * 4;
    return ByteVector(texture.data(), texture.data() + count);
}

// Every pixel different, so a flipped or shifted image cannot pass for the original.
Texture2D patterned(int width, int height) {
    Texture2D texture(width, height);
    for (int y = 0; y < height; ++y) {
        // 17 and 29 are odd, so neither product repeats modulo 256 until 256 steps have passed.
        // Pixels are therefore distinct up to 256x256; for instance (20, 1) becomes red 340 % 256
        // = 84 and green 29.
        for (int x = 0; x < width; ++x) texture.setPixel(x, y, Color::fromBytes(x * 17 % 256, y * 29 % 256, 7, 255));
    }
    return texture;
}

// If encoding fails, the failure is recorded and the caller goes on with an empty vector.
ByteVector encodedPng(const Texture2D& texture) {
    auto encoded = texture.encodeToPNG();
    EXPECT_TRUE(encoded.ok()) << encoded.error();
    return encoded.ok() ? encoded.value() : ByteVector{};
}

ByteVector encodedJpeg(const Texture2D& texture) {
    auto encoded = texture.encodeToJPG(95);
    EXPECT_TRUE(encoded.ok()) << encoded.error();
    return encoded.ok() ? encoded.value() : ByteVector{};
}

TEST(Texture2D, StartsTransparentBlackAndClampsItsSize) {
    // The round brackets in ByteVector(3 * 2 * 4, 0) below mean 24 zero bytes; with braces it
    // would be a list of two values.
    const Texture2D texture(3, 2);
    EXPECT_EQ(texture.width(), 3);
    EXPECT_EQ(texture.height(), 2);
    EXPECT_EQ(bytesOfTexture(texture), ByteVector(3 * 2 * 4, 0));
    // Sizes out of range are clamped, not refused: -4 becomes 0, and one past the maximum becomes
    // the maximum. A texture without pixels still answers getPixel, with the clear colour.
    EXPECT_EQ(Texture2D(-4, 5).width(), 0);
    EXPECT_EQ(Texture2D(Texture2D::kMaxDimension + 1, 1).width(), Texture2D::kMaxDimension);
    EXPECT_EQ(Texture2D().getPixel(0, 0), Color::clear());
}

TEST(Texture2D, PixelZeroZeroIsTheBottomLeftOfTheImage) {
    // Rows top first, as the file stores them: red green / blue white.
    const ByteVector png = makePng({2, 2, 8, 6, {}, {},
                                    {{255, 0, 0, 255, 0, 255, 0, 255}, {0, 0, 255, 255, 255, 255, 255, 255}}});
    Texture2D texture;
    ASSERT_TRUE(texture.loadImage(png));
    EXPECT_EQ(bytesOf(texture.getPixel(0, 0)), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(bytesOf(texture.getPixel(1, 0)), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(bytesOf(texture.getPixel(0, 1)), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(bytesOf(texture.getPixel(1, 1)), (Rgba{0, 255, 0, 255}));

    // Memory keeps the file's order: the first bytes are the top-left pixel.
    EXPECT_EQ(ByteVector(texture.data(), texture.data() + 4), (ByteVector{255, 0, 0, 255}));
    // getPixels runs from the bottom row up.
    const std::vector<Color> pixels = texture.getPixels();
    // Fatal, because the lines below index the vector. Pixel (x, y) sits at y * width + x, so
    // index 3 is (1, 1), the top-right one.
    ASSERT_EQ(pixels.size(), 4u);
    EXPECT_EQ(bytesOf(pixels[0]), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(bytesOf(pixels[3]), (Rgba{0, 255, 0, 255}));
}

TEST(Texture2D, SetPixelAtOriginLandsBottomLeftAfterPngRoundTrip) {
    Texture2D texture(3, 2);
    texture.setPixel(0, 0, Color::fromBytes(9, 8, 7, 255));
    auto decoded = Texture2D::decode(encodedPng(texture));
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    // The last memory row is the bottom one.
    const std::uint8_t* bottomLeft = decoded.value()->data() + (1 * 3 + 0) * 4;
    // The pointer is 12 bytes in, just past the three pixels of the top row.
    EXPECT_EQ(ByteVector(bottomLeft, bottomLeft + 4), (ByteVector{9, 8, 7, 255}));
    // The top-left pixel must still be untouched; a write that landed in the wrong row would show
    // up here.
    EXPECT_EQ(bytesOf(decoded.value()->getPixel(0, 1)), (Rgba{0, 0, 0, 0}));
}

TEST(Texture2D, PngRoundTripKeepsEveryChannelValueExactly) {
    // 256x2 gives 512 pixels, so red, green and blue take every byte value in each row. Alpha
    // rises along the first row in memory and falls along the second.
    Texture2D texture(256, 2);
    // Writing the bytes directly leaves out the conversion from Color, so the test covers the
    // encoder and decoder alone.
    std::span<std::uint8_t> bytes = texture.bytes();
    for (std::size_t pixel = 0; pixel < 512; ++pixel) {
        const auto value = static_cast<std::uint8_t>(pixel);
        bytes[pixel * 4 + 0] = value;
        bytes[pixel * 4 + 1] = static_cast<std::uint8_t>(255 - value);
        // 7 is odd, so the product wraps through all 256 values. The last pixel is (255, 0, 249)
        // with alpha 0: colour under full transparency has to survive, which it would not if it
        // were multiplied by alpha.
        bytes[pixel * 4 + 2] = static_cast<std::uint8_t>(value * 7);
        bytes[pixel * 4 + 3] = static_cast<std::uint8_t>(pixel < 256 ? value : 255 - value);  // 0 and 255 both
    }
    auto decoded = Texture2D::decode(encodedPng(texture));
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded.value()->width(), 256);
    EXPECT_EQ(decoded.value()->height(), 2);
    EXPECT_EQ(bytesOfTexture(*decoded.value()), bytesOfTexture(texture));
}

// An image one row high, with the pixels it must decode to. The number of expected pixels is also
// the expected width.
struct ColourTypeCase {
    const char* name;
    PngSpec png;
    std::vector<Rgba> expected;  // top row, left to right
};

class PngColourTypes : public testing::TestWithParam<ColourTypeCase> {};

TEST_P(PngColourTypes, DecodeToStraightRgba) {
    const ColourTypeCase& c = GetParam();
    Texture2D texture;
    ASSERT_TRUE(texture.loadImage(makePng(c.png)));
    // Fatal, because the loop below runs to the texture's width and indexes the expected pixels
    // with it.
    ASSERT_EQ(texture.width(), static_cast<int>(c.expected.size()));
    for (int x = 0; x < texture.width(); ++x) EXPECT_EQ(bytesOf(texture.getPixel(x, 0)), c.expected[x]) << "x " << x;
}

// The rows cover the ways PNG stores colour. One-bit grey reads from the highest bit and stretches
// 1 to 255. The colour key holds 16-bit values, so 0, 10, 0, 20, 0, 30 means (10, 20, 30), and
// that pixel turns transparent but keeps its colour. 16-bit samples come out as their high byte,
// 0x1234 as 0x12. Palette pixels are indices, so {1, 0} gives the second entry first, and an entry
// with no transparency byte is opaque.
INSTANTIATE_TEST_SUITE_P(
    Texture2D, PngColourTypes,
    testing::Values(
        ColourTypeCase{"Grey", {2, 1, 8, 0, {}, {}, {{0x40, 0xC0}}},
                       {{0x40, 0x40, 0x40, 255}, {0xC0, 0xC0, 0xC0, 255}}},
        ColourTypeCase{"GreyOneBit", {2, 1, 1, 0, {}, {}, {{0b10000000}}}, {{255, 255, 255, 255}, {0, 0, 0, 255}}},
        ColourTypeCase{"GreyAlpha", {2, 1, 8, 4, {}, {}, {{0x40, 0x80, 0xC0, 0x00}}},
                       {{0x40, 0x40, 0x40, 0x80}, {0xC0, 0xC0, 0xC0, 0}}},
        ColourTypeCase{"Rgb", {2, 1, 8, 2, {}, {}, {{10, 20, 30, 200, 150, 100}}},
                       {{10, 20, 30, 255}, {200, 150, 100, 255}}},
        ColourTypeCase{"RgbWithColourKey", {2, 1, 8, 2, {}, {0, 10, 0, 20, 0, 30}, {{10, 20, 30, 200, 150, 100}}},
                       {{10, 20, 30, 0}, {200, 150, 100, 255}}},
        ColourTypeCase{"Rgba16",
                       {2, 1, 16, 6, {}, {},
                        {{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0x80, 0x00, 0, 0}}},
                       {{0x12, 0x56, 0x9A, 255}, {255, 0, 0x80, 0}}},
        ColourTypeCase{"Palette", {2, 1, 8, 3, {255, 0, 0, 0, 0, 255}, {}, {{1, 0}}},
                       {{0, 0, 255, 255}, {255, 0, 0, 255}}},
        ColourTypeCase{"PaletteTranslucent", {2, 1, 8, 3, {255, 0, 0, 0, 0, 255}, {128, 255}, {{0, 1}}},
                       {{255, 0, 0, 128}, {0, 0, 255, 255}}},
        ColourTypeCase{"PaletteOneTransparentEntry", {2, 1, 8, 3, {255, 0, 0, 0, 0, 255}, {0}, {{0, 1}}},
                       {{255, 0, 0, 0}, {0, 0, 255, 255}}}),
    [](const testing::TestParamInfo<ColourTypeCase>& info) { return std::string(info.param.name); });

TEST(Texture2D, JpegDecodesToItsSizeAndApproximateColours) {
    // Each half fills whole 16-pixel blocks, so chroma subsampling does not blur the edge into them.
    Texture2D source(32, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) source.setPixel(x, y, x < 16 ? Color(0.9f, 0.1f, 0.1f) : Color(0.1f, 0.2f, 0.9f));
    }
    const ByteVector jpeg = encodedJpeg(source);
    ASSERT_GE(jpeg.size(), 3u);
    // A JPEG stream starts with the marker FF D8, and the next marker begins with FF. The size
    // check above keeps the range of three bytes within the vector.
    EXPECT_EQ(ByteVector(jpeg.begin(), jpeg.begin() + 3), (ByteVector{0xFF, 0xD8, 0xFF}));

    Texture2D texture;
    ASSERT_TRUE(texture.loadImage(jpeg));
    EXPECT_EQ(texture.width(), 32);
    EXPECT_EQ(texture.height(), 16);
    // Allows each colour channel to be off by less than 0.08, about 20 steps of 255. Alpha has to
    // be exactly 1, since JPEG stores none.
    auto near = [](Color actual, Color expected) {
        return std::abs(actual.r - expected.r) < 0.08f && std::abs(actual.g - expected.g) < 0.08f &&
               std::abs(actual.b - expected.b) < 0.08f && actual.a == 1.0f;
    };
    // Both samples lie well away from the edge at x = 16, one in each half.
    EXPECT_TRUE(near(texture.getPixel(4, 8), Color(0.9f, 0.1f, 0.1f)));
    EXPECT_TRUE(near(texture.getPixel(27, 3), Color(0.1f, 0.2f, 0.9f)));
}

// Takes its argument by value, so the caller's image stays whole and can be cut again. The length
// to keep must not exceed the size, or resize would add zeros instead of cutting.
ByteVector cut(ByteVector bytes, std::size_t keep) {
    bytes.resize(keep);
    return bytes;
}

// A JPEG whose frame header claims another size.
ByteVector withJpegSize(ByteVector jpeg, int width, int height) {
    // The bound is written as i + 8 < size so that the furthest write stays inside the vector, and
    // so that a short input cannot wrap around as size - 8 would.
    for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
        // FF C0 marks a baseline frame header. Two bytes of length and one of precision follow,
        // then height and width, each with the high byte first. That puts height at offsets 5 and
        // 6 and width at 7 and 8; 60000 is written as EA 60.
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
            jpeg[i + 6] = static_cast<std::uint8_t>(height);
            jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
            jpeg[i + 8] = static_cast<std::uint8_t>(width);
            return jpeg;
        }
    }
    // Reached if the encoder ever writes another kind of frame. Reporting it stops the unchanged
    // JPEG from passing as one with a false size.
    ADD_FAILURE() << "no baseline frame header";
    return jpeg;
}

struct RejectedCase {
    std::string name;
    ByteVector bytes;
};

// Most inputs are valid images cut at a meaningful place: 8 bytes is the PNG signature, 33 adds
// the 25 bytes of the header chunk, and the last 2 bytes of a JPEG are its end marker.
// PngMissingRows declares three rows and supplies one. The huge headers claim 60000x60000, which
// at four bytes a pixel would need 14.4 GB.
std::vector<RejectedCase> rejectedInputs() {
    const ByteVector png = encodedPng(patterned(40, 30));
    const ByteVector jpeg = encodedJpeg(patterned(40, 30));
    const std::string text = "definitely not an image";
    return {
        {"Empty", {}},
        {"Text", ByteVector(text.begin(), text.end())},
        {"PngSignatureOnly", cut(png, 8)},
        {"PngHeaderOnly", cut(png, 33)},
        {"PngHalf", cut(png, png.size() / 2)},
        {"PngWithoutLastByte", cut(png, png.size() - 1)},
        {"PngPixelDataChecksumWrong", [&] {
             // Changes a copy, because the other entries in this list still cut from the intact
             // image.
             ByteVector broken = png;
             // Counting back from the end there are 12 bytes of the closing chunk, 4 of the data
             // chunk's own checksum and 4 of the zlib one, so size - 20 is the first byte of the
             // latter.
             broken[broken.size() - 20] ^= 0x55;  // the zlib checksum ending the last IDAT chunk
             return broken;
         }()},
        {"PngMissingRows", makePng({2, 3, 8, 6, {}, {}, {ByteVector(8, 100)}})},
        {"JpegStartOnly", cut(jpeg, 3)},
        {"JpegHalf", cut(jpeg, jpeg.size() / 2)},
        {"JpegWithoutEndMarker", cut(jpeg, jpeg.size() - 2)},
        {"PngHugeHeader", makePng({60000, 60000, 8, 6, {}, {}, {}})},
        {"PngOnePixelTooWide", makePng({Texture2D::kMaxDimension + 1, 1, 8, 6, {}, {},
                                        {ByteVector((Texture2D::kMaxDimension + 1) * 4, 0)}})},
        {"JpegHugeHeader", withJpegSize(jpeg, 60000, 60000)},
    };
}

TEST(Texture2D, RejectedInputLeavesTheTextureUnchanged) {
    for (const RejectedCase& c : rejectedInputs()) {
        SCOPED_TRACE(c.name);
        // A new texture per input, sized unlike the rejected images, so that a partly applied load
        // would show in its size, bytes or revision.
        Texture2D texture = patterned(5, 4);
        const ByteVector before = bytesOfTexture(texture);
        const std::uint64_t revision = texture.revision();
        EXPECT_FALSE(texture.loadImage(c.bytes));
        EXPECT_EQ(texture.width(), 5);
        EXPECT_EQ(texture.height(), 4);
        EXPECT_EQ(texture.revision(), revision);
        EXPECT_EQ(bytesOfTexture(texture), before);
        // The same bytes go through decode as well, because loadImage reports only success or
        // failure while decode must also give a reason.
        auto decoded = Texture2D::decode(c.bytes);
        EXPECT_FALSE(decoded.ok());
        EXPECT_FALSE(decoded.error().empty());
    }
}

TEST(Texture2D, EveryTruncationIsRejected) {
    for (const ByteVector& whole : {encodedPng(patterned(20, 10)), encodedJpeg(patterned(20, 10))}) {
        // The uncut image has to decode first; otherwise a decoder that refused everything would
        // pass the loop below.
        ASSERT_TRUE(Texture2D::decode(whole).ok());
        for (std::size_t keep = 0; keep < whole.size(); ++keep) {
            // Fatal, so that a decoder that accepts cut images stops at the first length and does
            // not report hundreds. The loop ends one byte short of the whole image.
            ASSERT_FALSE(Texture2D::decode(cut(whole, keep)).ok()) << "kept " << keep << " of " << whole.size();
        }
    }
}

// Flipped bytes may still decode (a changed colour is a valid image), but never
// crash, and whatever decodes keeps the pixel buffer consistent with its size.
TEST(Texture2D, CorruptedImagesNeverBreakTheDecoder) {
    // The seed is fixed and the standard defines this generator's sequence, so each run draws the
    // same numbers and a failure can be repeated.
    std::mt19937 random(2024);
    for (const ByteVector& whole : {encodedPng(patterned(8, 8)), encodedJpeg(patterned(8, 8))}) {
        for (int attempt = 0; attempt < 64; ++attempt) {
            ByteVector corrupted = whole;
            for (int flip = 0; flip < 3; ++flip) {
                // The mask lies between 1 and 255, never 0, so each flip really alters its byte.
                // The right side of ^= is evaluated first, so the mask is drawn before the
                // position; splitting the statement the other way round would change the inputs.
                corrupted[random() % corrupted.size()] ^= static_cast<std::uint8_t>(1 + random() % 255);
            }
            auto decoded = Texture2D::decode(corrupted);
            // Being refused is a valid outcome here. What is checked is that anything accepted has
            // a size within the limits and can be read at its far corner.
            if (!decoded.ok()) continue;
            const Texture2D& texture = *decoded.value();
            EXPECT_GE(texture.width(), 1);
            EXPECT_LE(texture.width(), Texture2D::kMaxDimension);
            EXPECT_GE(texture.height(), 1);
            EXPECT_LE(texture.height(), Texture2D::kMaxDimension);
            (void)texture.getPixel(texture.width() - 1, texture.height() - 1);
        }
    }
}

TEST(Texture2D, DecodesOnSeveralThreadsAtOnce) {
    const Texture2D source = patterned(24, 16);
    const ByteVector png = encodedPng(source);
    const ByteVector jpeg = encodedJpeg(source);
    // One counter per thread, and each thread writes only its own, so no lock is needed. With
    // std::vector<bool> neighbouring elements could share a byte and the writes would race.
    std::vector<int> failures(4, 0);
    std::vector<std::thread> workers;
    for (std::size_t worker = 0; worker < failures.size(); ++worker) {
        // The index is captured by value because the loop changes it while threads are starting.
        // The images are shared by reference and only read.
        workers.emplace_back([&, worker] {
            for (int round = 0; round < 10; ++round) {
                auto fromPng = Texture2D::decode(png);
                auto fromJpeg = Texture2D::decode(jpeg);
                const bool good = fromPng.ok() && fromJpeg.ok() && fromJpeg.value()->width() == 24 &&
                                  bytesOfTexture(*fromPng.value()) == bytesOfTexture(source);
                failures[worker] += good ? 0 : 1;
            }
        });
    }
    // The counters may be read only after every join, and a std::thread destroyed while still
    // joinable ends the program.
    for (std::thread& worker : workers) worker.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

TEST(Texture2D, SizeLimitIsInclusiveAndNamedInTheError) {
    // Exactly the maximum width must still decode; the input one pixel wider is among the rejected
    // ones above.
    const ByteVector widest = makePng({Texture2D::kMaxDimension, 1, 8, 6, {}, {},
                                       {ByteVector(Texture2D::kMaxDimension * 4, 200)}});
    auto decoded = Texture2D::decode(widest);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded.value()->width(), Texture2D::kMaxDimension);

    auto huge = Texture2D::decode(makePng({60000, 60000, 8, 6, {}, {}, {}}));
    ASSERT_FALSE(huge.ok());
    // The error has to state the claimed size, so that the user learns why the image was refused.
    EXPECT_NE(huge.error().find("60000x60000"), std::string::npos) << huge.error();
}

TEST(Texture2D, LoadImageReplacesSizeAndPixels) {
    Texture2D texture = patterned(5, 4);
    // Differs from the target in both width and height, so neither old dimension can survive the
    // load unnoticed.
    const Texture2D source = patterned(2, 3);
    ASSERT_TRUE(texture.loadImage(encodedPng(source)));
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.height(), 3);
    EXPECT_EQ(bytesOfTexture(texture), bytesOfTexture(source));
}

TEST(Texture2D, OutOfRangeReadsClampToTheEdgeAndWritesAreIgnored) {
    Texture2D texture = patterned(4, 3);
    // Each coordinate is clamped by itself: in this 4x3 texture y = 99 becomes 2, and (1000,
    // -1000) becomes (3, 0).
    EXPECT_EQ(texture.getPixel(-5, 1), texture.getPixel(0, 1));
    EXPECT_EQ(texture.getPixel(2, 99), texture.getPixel(2, 2));
    EXPECT_EQ(texture.getPixel(1000, -1000), texture.getPixel(3, 0));

    const ByteVector before = bytesOfTexture(texture);
    const std::uint64_t revision = texture.revision();
    // The first four positions lie one step beyond each edge. The last uses the limits of int,
    // where computing an offset before checking the range could overflow.
    const std::vector<std::pair<int, int>> outside{
        {-1, 0}, {0, -1}, {4, 0}, {0, 3}, {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}};
    for (auto [x, y] : outside) texture.setPixel(x, y, Color::white());
    EXPECT_EQ(bytesOfTexture(texture), before);
    // A write that is ignored must not count as a change either.
    EXPECT_EQ(texture.revision(), revision);
}

TEST(Texture2D, SetPixelsOfTheWrongSizeIsRefusedWithAnError) {
    std::vector<std::string> errors;
    const int sink = engine::Log::addSink([&](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Error) errors.push_back(entry.text);
    });
    Texture2D texture = patterned(2, 2);
    const ByteVector before = bytesOfTexture(texture);
    // Three colours for four pixels: the call must refuse them all and not fill the first three.
    texture.setPixels(std::vector<Color>(3, Color::white()));
    // The sink holds a reference to the local vector, so it is removed before the first ASSERT,
    // which could leave the function early with the sink still registered.
    engine::Log::removeSink(sink);
    EXPECT_EQ(bytesOfTexture(texture), before);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("setPixels"), std::string::npos);
}

TEST(Texture2D, SetPixelsRoundTripsThroughGetPixelsAndClampsChannels) {
    Texture2D texture(3, 2);
    std::vector<Color> colors;
    // All channels stay within a byte, the largest step being 5 * 40 = 200, so the colours come
    // back exactly equal from getPixels.
    for (int i = 0; i < 6; ++i) colors.push_back(Color::fromBytes(i * 40, 255 - i * 40, i, 255 - i));
    texture.setPixels(colors);
    EXPECT_EQ(texture.getPixels(), colors);
    EXPECT_EQ(texture.getPixel(1, 1), colors[1 * 3 + 1]);

    // Channels are clamped to the range 0 to 1 before storage: 2 and 1.5 become 255 and -1 becomes
    // 0. 0.5 * 255 = 127.5 is stored as 128.
    texture.setPixel(0, 0, Color(2.0f, -1.0f, 0.5f, 1.5f));
    EXPECT_EQ(bytesOf(texture.getPixel(0, 0)), (Rgba{255, 0, 128, 255}));
}

TEST(Texture2D, EveryChangeTakesANewRevisionAndReadsDoNot) {
    // Each entry makes one change to a 3x2 texture. Resizing to the same size counts too. A write
    // through the span from bytes() cannot be noticed by the texture, so the new revision has to
    // come from handing the span out.
    const std::vector<std::pair<const char*, std::function<void(Texture2D&)>>> changes{
        {"setPixel", [](Texture2D& t) { t.setPixel(1, 1, Color::white()); }},
        {"setPixels", [](Texture2D& t) { t.setPixels(std::vector<Color>(6, Color::black())); }},
        {"fill", [](Texture2D& t) { t.fill(Color::white()); }},
        {"resize", [](Texture2D& t) { t.resize(3, 2); }},
        {"bytes", [](Texture2D& t) { t.bytes()[0] = 1; }},
        {"loadImage", [](Texture2D& t) { ASSERT_TRUE(t.loadImage(encodedPng(patterned(3, 2)))); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Every change starts from its own texture, so none can lean on the revision taken by the
        // one before.
        Texture2D texture(3, 2);
        const std::uint64_t before = texture.revision();
        change(texture);
        EXPECT_NE(texture.revision(), before);
    }

    Texture2D texture = patterned(3, 2);
    const std::uint64_t revision = texture.revision();
    EXPECT_NE(revision, 0u);
    (void)texture.getPixel(1, 1);
    (void)texture.getPixels();
    (void)texture.encodeToPNG();
    // A load that fails counts as a read: the revision stays as it was.
    EXPECT_FALSE(texture.loadImage(ByteVector{1, 2, 3}));
    EXPECT_EQ(texture.revision(), revision);
    // Two textures of equal size and content still differ in revision, so the number is not a
    // count that starts afresh in each texture.
    EXPECT_NE(Texture2D(3, 2).revision(), Texture2D(3, 2).revision());
}

TEST(Texture2D, FillAndResize) {
    Texture2D texture(2, 2);
    texture.fill(Color::fromBytes(1, 2, 3, 4));
    EXPECT_EQ(bytesOfTexture(texture), (ByteVector{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}));
    // Resizing keeps none of the old pixels, not even the ones that would still fit: 1 * 3 * 4 =
    // 12 bytes, all zero.
    texture.resize(1, 3);
    EXPECT_EQ(texture.width(), 1);
    EXPECT_EQ(texture.height(), 3);
    EXPECT_EQ(bytesOfTexture(texture), ByteVector(12, 0));
}

TEST(Texture2D, EmptyTextureCannotBeEncoded) {
    EXPECT_FALSE(Texture2D().encodeToPNG().ok());
    // One side of zero is enough to leave no pixels, so the height of 5 does not help.
    EXPECT_FALSE(Texture2D(0, 5).encodeToJPG().ok());
}

TEST(TextureAsset, LoadsPngAndJpegFilesAndRefusesBrokenOnes) {
    tunefall::test::TestEngine test;
    const Texture2D source = patterned(6, 4);
    test.writeAsset("art/pic.png", testing_support::asString(encodedPng(source)));
    test.writeAsset("art/photo.jpg", testing_support::asString(encodedJpeg(source)));
    // Begins with the first four bytes of the PNG signature and then goes wrong, so the file has
    // the right extension and a plausible start but cannot be decoded. The escape ends at P, which
    // is not a hexadecimal digit.
    test.writeAsset("art/broken.png", "\x89PNG garbage");

    auto pic = engine::Resources::load<Texture2D>("art/pic");
    ASSERT_TRUE(pic);
    EXPECT_EQ(bytesOfTexture(*pic), bytesOfTexture(source));
    // The second load must return the same object, not a second decode of the file.
    EXPECT_EQ(engine::Resources::load<Texture2D>("art/pic"), pic);

    auto photo = engine::Resources::load<Texture2D>("art/photo");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width(), 6);
    EXPECT_EQ(photo->height(), 4);

    EXPECT_FALSE(engine::Resources::load<Texture2D>("art/broken"));
    // The reason and the file name are looked for separately, which leaves the text between them
    // free.
    EXPECT_TRUE(test.loggedContaining("Cannot decode image :: "));
    EXPECT_TRUE(test.loggedContaining("art/broken.png"));
}

}  // namespace
