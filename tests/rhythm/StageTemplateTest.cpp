/*
 * Checks the packaged stages as they ship: a stage is instantiated from its song id, then its
 * singers, sprite bounds and camera points are measured. The layout tests compare positions in the
 * stage's own units. The animation tests give a singer a command and step the engine until the
 * animator reaches a named state or a time limit runs out, then check the state. Both kinds need
 * the engine to be loaded with the game's assets, which the fixture sees to.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalogue/SongData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "rhythm/MapData.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

// The ids double as asset names: "tutorial" is loaded from "maps/tutorial".
constexpr const char* kPackagedSongs[] = {"tutorial", "linh-lan_mua-thu-ha-noi", "bao-khang_pho-dem"};
constexpr float kHalfScreenWidth = 2.8f;

struct StageTemplateTest : ::testing::Test {
    // Gives null both when the asset cannot be instantiated and when its root has no MapData, so
    // callers assert on the result before using it.
    MapData* instantiateStage(const std::string& songId) {
        SceneObject* root = instantiate("maps/" + songId);
        return root ? root->getComponent<MapData>() : nullptr;
    }
    // Running out of time is not reported, so the caller has to check the state afterwards. If the
    // state is already current, no frame is stepped.
    void stepUntilState(Animator& animator, const char* state, double seconds) {
        for (double t = 0; t < seconds && !animator.getCurrentStateInfo().isName(state); t += TestEngine::kFrame) {
            engineUnderTest.step();
        }
    }

    TestEngine engineUnderTest{test::withGameAssets()};
};

// A failed ASSERT leaves only this helper, not the test that called it; `song` is in the messages
// because the callers loop over several stages.
void expectSingerIsComplete(const Character& singer, const std::string& song) {
    ASSERT_TRUE(singer.animator) << song;
    ASSERT_TRUE(singer.animator->controller()) << song;
    EXPECT_FALSE(singer.animator->controller()->layers.empty()) << song << ": the controller did not read cleanly";
    // Four commands times four lanes makes 16 parameters, from "Sing0" to "MissNote3". The names
    // must match exactly, since they are looked up as text.
    for (const char* prefix : {"Sing", "SingLongStart", "SingLongEnd", "MissNote"}) {
        for (int lane = 0; lane < 4; ++lane) {
            EXPECT_TRUE(singer.animator->hasParameter(prefix + std::to_string(lane))) << song << " " << prefix << lane;
        }
    }
    EXPECT_TRUE(singer.animator->hasParameter("Idle")) << song;
    EXPECT_TRUE(singer.animator->hasParameter("IdleSpeed")) << song;
    ASSERT_TRUE(singer.idleClip) << song;
    EXPECT_GT(singer.idleClip->length, 0) << song;
    EXPECT_TRUE(singer.icon && singer.iconDie) << song;
    EXPECT_TRUE(singer.spriteRenderer && singer.spriteRenderer->sprite()) << song;
}

}  // namespace

TEST_F(StageTemplateTest, EveryPackagedSongHasAStageWithTwoSingersFacingEachOther) {
    for (const char* song : kPackagedSongs) {
        MapData* stage = instantiateStage(song);
        ASSERT_NE(stage, nullptr) << song;
        ASSERT_TRUE(stage->myPlayer && stage->opPlayer) << song;
        expectSingerIsComplete(*stage->myPlayer, song);
        expectSingerIsComplete(*stage->opPlayer, song);

        const Rect player = stage->myPlayer->spriteRenderer->bounds();
        const Rect opponent = stage->opPlayer->spriteRenderer->bounds();
        // Edges are compared, not centres: the sprites may touch but not overlap sideways.
        EXPECT_LE(opponent.xMax(), player.x) << song << ": the opponent stands left of the player";
        EXPECT_GE(opponent.x, -kHalfScreenWidth) << song;
        EXPECT_LE(player.xMax(), kHalfScreenWidth) << song;
        EXPECT_GT(stage->myPlayer->GetFootPosition().y, 0) << song << ": singers stand in the upper half";
        // The feet share one line to within rounding, while the sorting orders must differ so that
        // it is settled which singer is drawn in front.
        EXPECT_NEAR(stage->myPlayer->GetFootPosition().y, stage->opPlayer->GetFootPosition().y, 1e-4f) << song;
        EXPECT_NE(stage->myPlayer->GetSortingOrder(), stage->opPlayer->GetSortingOrder()) << song;
    }
    // Loading may log an error and still return a usable stage, so the log is checked as well.
    EXPECT_EQ(engineUnderTest.logs().count(LogLevel::Error), 0);
}

// In a stage's own units the camera always shows 11.38 units of height (the
// play controller scales the stage with the camera), so a 21:9 landscape
// screen shows 26.6 units of width; the camera's focus moves the stage up to
// about 0.4 units to either side.
TEST_F(StageTemplateTest, EveryStagesPictureAndFloorSpanTheWidestScreen) {
    // About 13.67: 11.378 * 21 / 9 is 26.55, half of it 13.27, plus 0.4 for the focus. The product
    // is taken from left to right in floating point; a bracketed (21 / 9) would be integer
    // division and give 2.
    constexpr float kHalfWidthToCover = 11.378f * 21 / 9 / 2 + 0.4f;
    const auto catalogue = SongData::LoadPackaged();
    ASSERT_TRUE(catalogue);
    // Goes through the catalogue and not the list of ids above, so a newly added song is covered
    // without touching this test.
    for (const Song& song : catalogue->listSong) {
        MapData* stage = instantiateStage(song.id);
        ASSERT_NE(stage, nullptr) << song.id;
        for (const char* part : {"Picture", "Floor"}) {
            // Looked up by name, so renaming "Picture" or "Floor" in a stage fails here.
            SceneObject* object = stage->sceneObject().findChild(part);
            ASSERT_NE(object, nullptr) << song.id << " " << part;
            const Rect bounds = object->getComponent<SpriteRenderer>()->bounds();
            EXPECT_LE(bounds.x, -kHalfWidthToCover) << song.id << " " << part;
            EXPECT_GE(bounds.xMax(), kHalfWidthToCover) << song.id << " " << part;
        }
    }
}

TEST_F(StageTemplateTest, TheCameraFocusPointsLieEitherSideOfTheSprite) {
    MapData* stage = instantiateStage("tutorial");
    ASSERT_NE(stage, nullptr);
    const Character& player = *stage->myPlayer;
    const Vec2 centre = player.spriteRenderer->bounds().center();
    // With a sprite centred on x = 1 and an offset of 0.5, the two points would be 0.5 and 1.5,
    // both measured from the bounds and not from the object's origin.
    EXPECT_NEAR(player.GetLeftPosition().x, centre.x - player.offsetShowCam, 1e-4f);
    EXPECT_NEAR(player.GetRightPosition().x, centre.x + player.offsetShowCam, 1e-4f);
    EXPECT_NEAR(player.GetLeftPosition().y, centre.y, 1e-4f);
}

TEST_F(StageTemplateTest, SingersPlayTheirLaneAnimationsAndReturnToTheBop) {
    MapData* stage = instantiateStage("linh-lan_mua-thu-ha-noi");
    ASSERT_NE(stage, nullptr);
    Character& singer = *stage->opPlayer;
    Animator& animator = *singer.animator;
    // One frame lets the animator enter its starting state before the first check.
    engineUnderTest.step();
    EXPECT_TRUE(animator.getCurrentStateInfo().isName("Idle"));

    singer.Sing(6);  // no lane 6 in the controller: lane 2 instead
    stepUntilState(animator, "Sing2", 0.5);
    EXPECT_TRUE(animator.getCurrentStateInfo().isName("Sing2"));
    // The limit is longer than for the way in, as the clip has to play out before the singer
    // returns.
    stepUntilState(animator, "Idle", 2);
    EXPECT_TRUE(animator.getCurrentStateInfo().isName("Idle"));

    singer.SingLongStart(1);
    stepUntilState(animator, "SingLongStart1", 0.5);
    // A full second without an end command; the pose has to be held until SingLongEnd releases it.
    engineUnderTest.stepSeconds(1);
    EXPECT_TRUE(animator.getCurrentStateInfo().isName("SingLongStart1")) << "a held note keeps its pose";
    singer.SingLongEnd(1);
    stepUntilState(animator, "Idle", 0.5);
    EXPECT_TRUE(animator.getCurrentStateInfo().isName("Idle"));

    singer.MissNote(3);
    stepUntilState(animator, "MissNote3", 0.5);
    EXPECT_TRUE(animator.getCurrentStateInfo().isName("MissNote3"));
    stepUntilState(animator, "Idle", 2);
    EXPECT_TRUE(animator.getCurrentStateInfo().isName("Idle"));
}

TEST_F(StageTemplateTest, TheBopFollowsTheTempo) {
    MapData* stage = instantiateStage("bao-khang_pho-dem");
    ASSERT_NE(stage, nullptr);
    Character& singer = *stage->myPlayer;
    singer.Idle(140);
    engineUnderTest.step();
    const AnimatorStateInfo idle = singer.animator->getCurrentStateInfo();
    EXPECT_TRUE(idle.isName("Idle"));
    // Clip length over speed is the real time of one cycle. At 140 beats a minute a beat lasts 60
    // / 140 = 0.429 s, so a clip of 1 s would need a multiplier of about 2.33.
    EXPECT_NEAR(idle.length / idle.speedMultiplier, 60.0f / 140, 1e-4f) << "one idle cycle per beat";
}
