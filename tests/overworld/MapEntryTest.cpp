/*
 * Checks where the player stands after a map starts and what is stored then. Each row sets the
 * stored progress, builds a player and two start positions, and runs one frame. A start whose id
 * equals a non-empty teleport id comes first, then the position stored for this same map, and
 * otherwise the player stays where the scene put it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"
#include "overworld/walker/PlayerController.h"
#include "overworld/walker/PlayerStartPosition.h"
#include "overworld/walker/WorldMapController.h"
#include "services/UserLocalData.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

// The four places all differ, so the final position tells which rule placed the player.
constexpr Vec3 kAuthored{1, 1, 0};
constexpr Vec3 kDoorStart{5, 6, 0};
constexpr Vec3 kUnnamedStart{-4, -4, 0};
constexpr Vec3 kStored{8, 9, 0};

struct EntryCase {
    const char* what;
    const char* teleportId;   // the scene teleport the player came back through
    const char* storedScene;  // the overworld map stored last
    float storedX;
    Vec3 expected;
    // Whether the id is empty afterwards, which is also true for rows that begin with an empty
    // one.
    bool teleportIdCleared;
};

class MapEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(MapEntry, PutsThePlayerAtItsTeleportsStartElseWhereThisMapStoredIt) {
    const EntryCase& c = GetParam();
    TestEngine test;
    const std::string here = test.engine().scenes().activeSceneName();
    UserLocalData* progress = UserLocalData::Instance();
    progress->currentTeleportId = c.teleportId;
    // "here" stands for the active scene's name, which the table cannot know in advance.
    progress->setCurrentPlayerScene(c.storedScene == std::string("here") ? here : c.storedScene);
    progress->setCurrentPlayerPositionX(c.storedX);
    progress->setCurrentPlayerPositionY(kStored.y);

    SceneObject* player = SceneObject::create("Player");
    player->transform().setPosition(kAuthored);
    player->addComponent<PlayerController>();
    auto* entry = SceneObject::create("Map")->addComponent<WorldMapController>();
    // The unnamed start comes first, so a plain comparison of ids would pick it whenever the
    // teleport id is empty.
    for (auto [id, at] : {std::pair{"", kUnnamedStart}, std::pair{"door", kDoorStart}}) {
        SceneObject* start = SceneObject::create("Start");
        start->transform().setPosition(at);
        auto* position = start->addComponent<PlayerStartPosition>();
        position->teleportID = id;
        entry->startPositions.push_back(position);
    }
    test.step();

    EXPECT_EQ(player->transform().position(), c.expected) << c.what;
    EXPECT_EQ(progress->currentTeleportId.empty(), c.teleportIdCleared) << c.what;
    EXPECT_EQ(progress->CurrentPlayerScene(), here) << "the map entered becomes the stored one: " << c.what;
}

constexpr float kNone = UserLocalData::CurrentPlayerPositionNone;

// In the "gate" row the id matches neither "" nor "door", so the place stored for this map, (8, 9,
// 0), is used and the unmatched id is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapEntry,
    ::testing::Values(EntryCase{"back through the door", "door", "here", kStored.x, kDoorStart, true},
                      EntryCase{"an empty id never picks the unnamed start", "", "none stored", kNone, kAuthored, true},
                      EntryCase{"no start of that id: the stored place", "gate", "here", kStored.x, kStored, false},
                      EntryCase{"stored for another map", "", "Town", kStored.x, kAuthored, true},
                      EntryCase{"no position stored", "", "here", kNone, kAuthored, true}));

}  // namespace
