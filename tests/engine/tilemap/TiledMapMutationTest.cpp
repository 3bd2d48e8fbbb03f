// A hostile map file must never crash the game: seeded mutations of a good
// map (a value replaced by another type, a huge or negative number, a
// deleted key, a deep nest) are each either read or refused with a log
// line, and a map that is read still holds only cells its tilesets know.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/tilemap/TiledMapFixture.h"

using namespace engine;
using nlohmann::json;
using namespace tunefall::test;

namespace {

// Every value of the document, as JSON pointers.
void collectPointers(const json& value, const json::json_pointer& at, std::vector<json::json_pointer>& out) {
    out.push_back(at);
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) collectPointers(it.value(), at / it.key(), out);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) collectPointers(value[i], at / i, out);
    }
}

json hostileValue(std::mt19937& random) {
    json deep = 1;
    for (int i = 0; i < 200; ++i) deep = json::array({deep});
    const std::vector<json> values{nullptr,
                                   json::array(),
                                   json::object(),
                                   "",
                                   "../../../../etc/passwd",
                                   -1,
                                   0,
                                   4294967295u,
                                   9223372036854775807LL,
                                   18446744073709551615ull,
                                   1e308,
                                   -1e308,
                                   0.5,
                                   true,
                                   deep};
    return values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random)];
}

TEST(TiledMapMutations, NeverCrashAndAReadMapHoldsOnlyKnownTiles) {
    TestEngine test;
    writeTilesetImage(test);
    const json original = tiledMap(3, 2, {kGrass, kWall, 0, kWater | TiledMap::kFlipDiagonal, 0, kGrass});
    std::vector<json::json_pointer> pointers;
    collectPointers(original, json::json_pointer(), pointers);
    std::mt19937 random(20260101);
    int read = 0;
    for (int round = 0; round < 600; ++round) {
        json mutated = original;
        const json::json_pointer at =
            pointers[std::uniform_int_distribution<std::size_t>(0, pointers.size() - 1)(random)];
        if (at.empty()) {
            mutated = hostileValue(random);
        } else if (round % 5 == 0) {
            mutated[at.parent_pointer()].is_object() ? (void)mutated[at.parent_pointer()].erase(at.back())
                                                     : (void)(mutated[at] = nullptr);
        } else {
            mutated[at] = hostileValue(random);
        }
        const std::string name = "mutated" + std::to_string(round);
        std::shared_ptr<const TiledMap> map = loadTiledMap(test, name, mutated);
        if (!map) {
            EXPECT_TRUE(test.loggedContaining("Tile map not loaded :: maps/" + name)) << mutated.dump();
            continue;
        }
        ++read;
        for (const TiledLayer& layer : map->layers) {
            ASSERT_EQ(layer.cells.size(), std::size_t(map->width) * std::size_t(map->height));
            for (std::uint32_t cell : layer.cells) ASSERT_LT(cell, map->frames.size());
        }
    }
    EXPECT_GT(read, 0) << "some mutations (an unknown key's value, a property) leave a readable map";
}

}  // namespace
