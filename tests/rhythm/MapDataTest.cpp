/*
 * Checks the trade a stage makes between its two singers: each takes the other's foot position and
 * sorting order and is mirrored in x, and the two player pointers change places. The fixture gives
 * every test a running engine and an empty stage, and its helper adds singers with a foot child.
 * Results are compared at the feet, since the singers' centres depend on their foot offsets and
 * scales.
 */
#include "rhythm/MapData.h"

#include <gtest/gtest.h>

#include "support/TestEngine.h"
#include "support/VecExpect.h"

using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

struct MapDataTest : ::testing::Test {
    // A singer standing with its foot at `foot`; the foot child sits `footOffset` from its centre.
    Character* singer(const char* name, Vec3 foot, Vec3 footOffset, int order, Vec3 scale = {1, 1, 1}) {
        SceneObject* object = SceneObject::create(name, &stage->sceneObject());
        object->transform().setLocalScale(scale);
        object->addComponent<SpriteRenderer>()->setSortingOrder(order);
        auto* character = object->addComponent<Character>();
        SceneObject* footObject = SceneObject::create("Foot", object);
        footObject->transform().setLocalPosition(footOffset);
        character->footTranform = &footObject->transform();
        // Placing comes last because it depends on the scale, the foot offset and the foot pointer
        // set above. With scale 1.5 and foot offset -1.1 the foot hangs 1.65 below the centre, so
        // a foot at y 1.0 puts the centre at 2.65.
        character->SetPosition(foot);
        return character;
    }

    // Must stay declared before the stage: members are initialised in declaration order, and the
    // stage's initialiser already creates a scene object.
    TestEngine engineUnderTest;
    MapData* stage = SceneObject::create("Stage")->addComponent<MapData>();
};

void expectNear(Vec3 actual, Vec3 expected) { tunefall::test::expectNear(actual, expected, 1e-5f); }

}  // namespace

TEST_F(MapDataTest, SwappedSingersTradePlacesFacingsAndSortingOrders) {
    Character* player = singer("Player", {1.35f, 1.2f, 0}, {0.2f, -1.2f, 0}, 2);
    Character* opponent = singer("Opponent", {-1.35f, 1.0f, 0}, {0, -1.1f, 0}, 1, {1.5f, 1.5f, 1});
    stage->myPlayer = player;
    stage->opPlayer = opponent;

    stage->SwapCharacter();

    EXPECT_EQ(stage->myPlayer.get(), opponent);
    EXPECT_EQ(stage->opPlayer.get(), player);
    expectNear(opponent->GetFootPosition(), {1.35f, 1.2f, 0});
    // The mirrored scale turns the foot offset of 0.2 into -0.2, so the centre has to land at x
    // -1.15 for the foot to stand at -1.35.
    expectNear(player->GetFootPosition(), {-1.35f, 1.0f, 0});
    EXPECT_EQ(opponent->GetSortingOrder(), 2);
    EXPECT_EQ(player->GetSortingOrder(), 1);
    // Only the sign of x changes, so the larger singer keeps its size of 1.5.
    expectNear(opponent->transform().localScale(), {-1.5f, 1.5f, 0});
    expectNear(player->transform().localScale(), {-1, 1, 0});
}

TEST_F(MapDataTest, SwappingTwiceRestoresTheStage) {
    Character* player = singer("Player", {1.35f, 1.2f, 0}, {0.2f, -1.2f, 0}, 2);
    Character* opponent = singer("Opponent", {-1.35f, 1.0f, 0}, {0, -1.1f, 0}, 1);
    stage->myPlayer = player;
    stage->opPlayer = opponent;
    stage->SwapCharacter();
    stage->SwapCharacter();
    EXPECT_EQ(stage->myPlayer.get(), player);
    expectNear(player->GetFootPosition(), {1.35f, 1.2f, 0});
    expectNear(opponent->GetFootPosition(), {-1.35f, 1.0f, 0});
    EXPECT_EQ(player->transform().localScale().x, 1);
}

TEST_F(MapDataTest, ASingerWithoutAFootIsPlacedByItsOwnPosition) {
    SceneObject* object = SceneObject::create("Singer");
    object->addComponent<SpriteRenderer>();
    auto* character = object->addComponent<Character>();
    character->SetPosition({0.5f, 2, 0});
    expectNear(character->GetFootPosition(), {0.5f, 2, 0});
    expectNear(object->transform().position(), {0.5f, 2, 0});
}

TEST_F(MapDataTest, SwapWithAMissingSingerChangesNothing) {
    Character* player = singer("Player", {1.35f, 1.2f, 0}, {0, -1.2f, 0}, 2);
    // The opponent is left unset, so the swap must stop before it moves or mirrors the one singer
    // present.
    stage->myPlayer = player;
    stage->SwapCharacter();
    EXPECT_EQ(stage->myPlayer.get(), player);
    expectNear(player->GetFootPosition(), {1.35f, 1.2f, 0});
    EXPECT_TRUE(engineUnderTest.loggedContaining("SwapCharacter needs both singers"));
}
