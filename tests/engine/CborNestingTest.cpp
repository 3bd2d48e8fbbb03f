/*
 * Checks that checkCborNesting accepts well-formed CBOR within a nesting limit and turns down
 * input that is too deep or malformed. Accepted input comes from nlohmann's encoder or from
 * hand-written bytes, while the malformed cases are spelled out byte by byte with the reason the
 * error text must contain. The limits sit at or next to the real depth, so counting one level too
 * many or too few shows up.
 */
#include "engine/util/CborNesting.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using engine::checkCborNesting;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The tail follows the repeated bytes, so repeated(0x9f, 10, repeated(0xff, 10)) opens ten
// indefinite arrays and then closes them with ten breaks.
Bytes repeated(std::uint8_t byte, std::size_t count, Bytes tail = {}) {
    Bytes bytes(count, byte);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

nlohmann::json nestedArrays(int depth) {
    nlohmann::json value = 1;
    for (int i = 0; i < depth; ++i) value = nlohmann::json::array({value});
    return value;
}

}  // namespace

TEST(CborNesting, AcceptsWhatTheEncoderWritesUpToTheLimit) {
    // The last two documents reach the limit of 8 exactly: one is eight arrays deep, the other
    // puts three maps around five arrays.
    const std::vector<nlohmann::json> documents = {
        nlohmann::json(42),
        nlohmann::json("Xin chào"),
        nlohmann::json::array(),
        nlohmann::json::object(),
        nlohmann::json::binary({0, 1, 2, 255}),
        {{"type", "HighScore"}, {"data", {{"player", "Minh"}, {"scores", {1, -2, 3.5, nullptr, true}}}}},
        nestedArrays(8),
        nlohmann::json{{"a", {{"b", {{"c", nestedArrays(5)}}}}}},
    };
    for (const nlohmann::json& document : documents) {
        const Bytes cbor = nlohmann::json::to_cbor(document);
        EXPECT_TRUE(checkCborNesting(cbor, 8)) << document.dump();
    }
}

TEST(CborNesting, CountsArraysMapsTagsAndChunkedStringsAsLevels) {
    struct Case {
        const char* what;
        Bytes bytes;
        int limit;
        bool accepted;
    };
    // In the map case 0xa1 opens a map of one pair and 0x01 is its key, so the three maps go one
    // level past the limit of 2. Chunked text takes one level for 0x7f, and its chunks add none.
    // The last case is an array of three empty containers, which fit within a limit of 1 because
    // nothing is nested in them.
    const std::vector<Case> cases = {
        {"arrays at the limit", nlohmann::json::to_cbor(nestedArrays(64)), 64, true},
        {"arrays one past the limit", nlohmann::json::to_cbor(nestedArrays(65)), 64, false},
        {"indefinite arrays", repeated(0x9f, 10, repeated(0xff, 10)), 9, false},
        {"indefinite arrays at the limit", repeated(0x9f, 10, repeated(0xff, 10)), 10, true},
        {"maps nested as values", {0xa1, 0x01, 0xa1, 0x01, 0xa1, 0x01, 0x00}, 2, false},
        {"tags", repeated(0xc1, 5, {0x00}), 4, false},
        {"chunked text", {0x7f, 0x61, 'a', 0x61, 'b', 0xff}, 1, true},
        {"empty containers close themselves", {0x83, 0x80, 0xa0, 0x80}, 1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkCborNesting(c.bytes, c.limit).ok(), c.accepted) << c.what;
    }
}

TEST(CborNesting, RejectsMalformedInputWithoutReadingPastTheEnd) {
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    };
    // The huge counts have to fail as missing data, without being trusted for a size or a sum. For
    // the map, keys plus values are twice 0x7fffffffffffffff, which no longer fits a signed 64-bit
    // integer. The stray break follows one item of a two-item array, where a definite length
    // leaves no place for 0xff.
    const std::vector<Case> cases = {
        {"nothing", {}, "ends early"},
        {"array missing children", {0x83, 0x01}, "ends early"},
        {"huge claimed array", {0x9b, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x00}, "ends early"},
        {"huge claimed map", {0xbb, 0x7f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x00}, "ends early"},
        {"string longer than the data", {0x65, 'a', 'b'}, "ends early"},
        {"cut inside a length", {0x19, 0x01}, "ends early"},
        {"unclosed indefinite map", {0xbf, 0x01, 0x02}, "ends early"},
        {"stray break", {0x82, 0x01, 0xff}, "stray break"},
        {"reserved additional information", {0x1c}, "reserved"},
        {"indefinite integer", {0x1f}, "reserved"},
    };
    for (const Case& c : cases) {
        const engine::Status result = checkCborNesting(c.bytes, 64);
        ASSERT_FALSE(result) << c.what;
        EXPECT_NE(result.error().find(c.reason), std::string::npos) << c.what << ": " << result.error();
    }
}

// The input that overflowed the decoder's stack: 100 kB of arrays in arrays.
TEST(CborNesting, RejectsAHundredKilobytesOfNestedArrays) {
    // 0x81 opens an array of one element, so each byte adds a level. Bytes 0 to 63 fill the 64
    // allowed levels and byte 64 opens the 65th, which is the position the message must name.
    const engine::Status result = checkCborNesting(repeated(0x81, 100000, {0x00}), 64);
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("nests deeper than 64 levels at byte 64"), std::string::npos) << result.error();
}
