/*
 * Plays whole songs with scripted advertisements and checks when the scene change after a song may
 * happen: a shown interstitial holds it back until it closes, and without one it goes ahead. SetUp
 * starts the ads on the fixture's engine; a test then loads them or leaves that out, lets
 * AutoPlayer finish a song, and compares the number of shows at the end with the number a few
 * seconds later. closeTheShownAd needs a show to have happened, since it takes the last shown
 * serial.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/SceneManager.h"
#include "rhythm/LevelController.h"
#include "support/AutoPlayer.h"
#include "support/PlayFixture.h"
#include "support/ScriptedAds.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

using Event = DesktopPrimaryAds::Event;

// The first song of story week 1 played to its end, with the packaged
// advertisement service over scripted SDKs.
class SceneChange : public ::testing::Test {
protected:
    void SetUp() override {
        ads = std::make_unique<ScriptedAds>(play.test());
        ads->start();
    }

    // ASSERT macros return only from this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop when the song did not play through.
    void clearTheFirstSong() {
        LevelController& level = *LevelController::Instance();
        level.gameDifficultMode = DifficultMode::easy;
        level.currentWeek = 1;
        level.StartGame(GameMode::StoryMode, "", false);
        play.test().engine().scenes().loadScene("Game");
        play.test().step();
        ASSERT_TRUE(play.waitUntilPlaying());
        first = GameController::THIS->get();
        AutoPlayer player(play);
        ASSERT_TRUE(play.playUntilEnd([&] { player.beforeFrame(); }, 150));
        showsAtTheEnd = ads->primary->showCallCount();
    }
    // The shown interstitial (a newer one is already loading).
    void closeTheShownAd() {
        const int shown = ads->primary->shownSerials().back();
        ads->raise(shown, Event::Opened);
        ads->raise(shown, Event::Closed);
    }
    bool secondSongLoaded() {
        GameController* game = GameController::THIS->get();
        // The address tells the new controller from that of the finished song, and the null check
        // covers steps with none in place.
        return game && game != first && game->songID == "bao-khang_pho-dem";
    }

    // Declared before ads, so it is destroyed after the ScriptedAds built on its engine.
    PlayFixture play;
    std::unique_ptr<ScriptedAds> ads;
    GameController* first = nullptr;
    std::size_t showsAtTheEnd = 0;
};

TEST_F(SceneChange, TheNextSongWaitsForAShownInterstitialToClose) {
    ads->loadAll();
    ASSERT_NO_FATAL_FAILURE(clearTheFirstSong());
    play.test().stepSeconds(5);
    ASSERT_EQ(ads->primary->showCallCount(), showsAtTheEnd + 1) << "the way to the next song offers an interstitial";
    EXPECT_EQ(GameController::THIS->get(), first) << "the next song waits behind the advertisement";
    closeTheShownAd();
    ASSERT_TRUE(play.test().stepUntil([&] { return secondSongLoaded(); }, 10));
}

TEST_F(SceneChange, WithoutAnInterstitialTheNextSongLoadsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(clearTheFirstSong());
    play.test().stepSeconds(2);
    EXPECT_EQ(ads->primary->showCallCount(), showsAtTheEnd);
    ASSERT_TRUE(play.test().stepUntil([&] { return secondSongLoaded(); }, 10));
}

TEST_F(SceneChange, TheLastSongLeavesForTheOverworldOnceTheInterstitialCloses) {
    LevelController& level = *LevelController::Instance();
    level.gameDifficultMode = DifficultMode::easy;
    // A list of one song leaves no next song, so the way on leads to HomePlayer.
    level.StartGame(std::vector<std::string>{"linh-lan_mua-thu-ha-noi"});
    ads->loadAll();
    play.test().engine().scenes().loadScene("Game");
    play.test().step();
    ASSERT_TRUE(play.waitUntilPlaying());
    AutoPlayer player(play);
    ASSERT_TRUE(play.playUntilEnd([&] { player.beforeFrame(); }, 150));
    // Counted here because showsAtTheEnd is filled by clearTheFirstSong, which this test does not
    // run.
    const std::size_t shows = ads->primary->showCallCount();
    play.test().stepSeconds(3);
    ASSERT_EQ(ads->primary->showCallCount(), shows + 1);
    EXPECT_EQ(play.test().engine().scenes().activeSceneName(), "Game");
    EXPECT_TRUE(ads->primary->latestBanner() && AdsManager::ins->get()->isShowBanner) << "the way out shows the banner";
    closeTheShownAd();
    ASSERT_TRUE(play.test().stepUntil(
        [&] { return play.test().engine().scenes().activeSceneName() == "HomePlayer"; }, 10));
}

}  // namespace
