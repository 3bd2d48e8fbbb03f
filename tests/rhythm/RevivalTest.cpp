/*
 * Loses a story song on purpose and follows the ways out of the defeat: a rewarded revival, an
 * offer that fails or is skipped, and a rewarded retry of the song. Tests load or fail the
 * scripted advertisements first, then call loseAfterAGoodStart, which records score, combo and
 * misses for later comparison. Those that go through the offer's countdown use
 * waitForTheAdvertisement and then raise the advertisement's events by hand. Endings without a
 * revival share expectGameOver, while revived songs are played on with LineArrivals checking that
 * tiles still meet the line on time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/AlphaLoading.h"
#include "core/GameConstants.h"
#include "core/StringUtils.h"
#include "engine/ui/Text.h"
#include "rhythm/GameOverScore.h"
#include "rhythm/LevelController.h"
#include "rhythm/ReplayGame.h"
#include "services/GameStatic.h"
#include "support/AutoPlayer.h"
#include "support/LineArrivals.h"
#include "support/PlayFixture.h"
#include "support/ScriptedAds.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

using Event = DesktopPrimaryAds::Event;
constexpr FullScreenFormat kRevivalAd = FullScreenFormat::RewardedInterstitial;
constexpr int kComboBeforeStopping = 5;

// A story song lost by a player who stops touching after a good start. The
// advertisement service is the packaged one over scripted SDKs, started (and
// its banner shown) before the play scene, as a run from the menus finds it.
class Revival : public ::testing::Test {
protected:
    // The banner must be up before the play scene loads, otherwise the check that play hides it
    // would pass without proving anything.
    void SetUp() override {
        ads = std::make_unique<ScriptedAds>(play.test());
        ads->start();
        ads->loadBanner();
        ASSERT_TRUE(ads->primary->latestBanner()->bannerVisible);
        ASSERT_TRUE(play.load("linh-lan_mua-thu-ha-noi", DifficultMode::easy));
        ASSERT_TRUE(play.waitUntilPlaying());
        EXPECT_FALSE(ads->primary->latestBanner()->bannerVisible) << "play hides the banner";
    }

    GameController& game() { return play.controller(); }
    LevelController& level() { return *LevelController::Instance(); }
    SceneObject& offer() { return *game().gameUI->gReplayScreen; }
    bool offerShown() { return offer().activeSelf(); }

    // Plays well for a while, then touches nothing until the health is gone
    // and the lose sequence has ended in the revival offer.
    void loseAfterAGoodStart() {
        // Sixty seconds of frames bound the loop, so a player that never builds the combo fails
        // the assertion below instead of hanging the test.
        const int frames = static_cast<int>(60 / TestEngine::kFrame);
        for (int frame = 0; frame < frames && game().combo < kComboBeforeStopping; ++frame) {
            player.beforeFrame();
            play.test().step();
        }
        ASSERT_GE(game().combo, kComboBeforeStopping);
        ASSERT_TRUE(play.test().stepUntil([&] { return game().gameState == GameState::GAME_OVER; }, 60))
            << "no input never lost the song";
        EXPECT_TRUE(play.test().logged("PreGameOver"));
        // Recorded as soon as the state turns to GAME_OVER, before the lose sequence runs, so that
        // anything the sequence or a revival changes shows up against these values.
        scoreAtDefeat = game().score;
        comboAtDefeat = game().combo;
        missesAtDefeat = game().missCount;
        // GAME_OVER comes before the lose sequence has finished; isReadyToStart marks its end,
        // when the offer has been decided.
        ASSERT_TRUE(play.test().stepUntil([&] { return game().isReadyToStart; }, 10)) << "the lose sequence never ended";
    }

    // Steps until the offer's countdown asks for the advertisement.
    void waitForTheAdvertisement() {
        // Compares show calls with the count on entry, so earlier ones do not matter. The request
        // has to fall between 3.5 and 5.5 seconds after the call: none in the first stretch, one
        // within the next two seconds.
        ASSERT_TRUE(offerShown());
        const std::size_t before = ads->primary->showCallCount();
        play.test().stepSeconds(3.5);
        EXPECT_EQ(ads->primary->showCallCount(), before) << "the countdown runs about four seconds";
        ASSERT_TRUE(play.test().stepUntil([&] { return ads->primary->showCallCount() > before; }, 2));
        EXPECT_FALSE(offerShown());
    }

    // The game ended without a revival: the game-over panel, the score
    // banked once, the banner back and no overlay left.
    static std::string scoreLabelOf(SceneObject& panel) {
        // The search includes inactive children, and the first score object that has a Text wins.
        // The fallback string matches no formatted score, so a missing label shows up as a
        // readable mismatch.
        for (GameOverScore* score : panel.getComponentsInChildren<GameOverScore>(true)) {
            if (auto* label = score->sceneObject().getComponent<Text>()) return label->text();
        }
        return "(no score label)";
    }

    // Expects loseAfterAGoodStart to have run, since it compares with the recorded score. It steps
    // 1.5 s first to let the panel and banner settle.
    void expectGameOver() {
        play.test().stepSeconds(1.5);
        EXPECT_EQ(game().gameState, GameState::GAME_OVER);
        EXPECT_TRUE(game().gGameOver->activeSelf());
        EXPECT_FALSE(offerShown());
        // A count is used because a second ending would bank the score twice. The "PreGameOver"
        // entry already logged at defeat is not part of it.
        EXPECT_EQ(play.test().countLogged("GameOver"), 1u);
        EXPECT_EQ(level().currentScore, scoreAtDefeat);
        // A score of zero would let the comparisons with the banked score and the label pass even
        // if nothing had been banked.
        ASSERT_GT(scoreAtDefeat, 0);
        EXPECT_EQ(scoreLabelOf(*game().gGameOver), StringUtils::getNumberDot(scoreAtDefeat))
            << "the panel shows the lost song's score";
        EXPECT_TRUE(ads->primary->latestBanner()->bannerVisible) << "the game over shows the banner";
        EXPECT_EQ(AlphaLoading::instance->get(), nullptr) << "no loading overlay is left over the panel";
    }

    // Order matters here: ads and player are built on play, so it is declared first and destroyed
    // last.
    PlayFixture play;
    std::unique_ptr<ScriptedAds> ads;
    AutoPlayer player{play};
    int scoreAtDefeat = 0;
    int comboAtDefeat = 0;
    int missesAtDefeat = 0;
};

// The reward counts only once the advertisement closes, and the state is checked right after that
// event with no frame in between. Health is refilled while score, combo and misses carry on from
// the defeat.
TEST_F(Revival, ARewardedViewingRevivesInStepAndTheSongsScoreIsBankedOnce) {
    ads->loadAll();
    ASSERT_TRUE(AdsManager::ins->get()->IsRewardedInterstitialAdReady());
    // A fatal assertion inside a helper only leaves the helper. This wrapper stops the test as
    // well, so it does not go on from a half-finished defeat.
    ASSERT_NO_FATAL_FAILURE(loseAfterAGoodStart());
    const float movedAtDefeat = game().movingElapsed;
    ASSERT_NO_FATAL_FAILURE(waitForTheAdvertisement());
    ads->raise(kRevivalAd, Event::Opened);
    ads->raise(kRevivalAd, Event::EarnedReward);
    ads->raise(kRevivalAd, Event::Closed);

    EXPECT_EQ(game().healthBar->health, GameConstants::MAX_HEALTH);
    EXPECT_EQ(game().score, scoreAtDefeat);
    EXPECT_EQ(game().combo, comboAtDefeat);
    EXPECT_EQ(game().missCount, missesAtDefeat);
    EXPECT_EQ(level().currentScore, 0) << "a revival banks nothing";
    EXPECT_EQ(GameStatic::ins->get()->numberRevival, 1);
    EXPECT_FALSE(play.test().logged("GameOver"));
    ASSERT_TRUE(play.test().stepUntil([&] { return game().isPlaying(); }, 10)) << "play never resumed";
    // Exact equality is intended: any movement during the lose sequence, advertisement or
    // countdown would put the tiles ahead of the music.
    EXPECT_EQ(game().movingElapsed, movedAtDefeat) << "the tiles wait where they were until play resumes";
    EXPECT_EQ(AlphaLoading::instance->get(), nullptr);

    LineArrivals arrivals(game());
    // Tiles already past the line at the defeat were not seen arriving, so they are set aside
    // before the first look.
    arrivals.skipTilesPast();
    ASSERT_TRUE(play.playUntilEnd(
        [&] {
            arrivals.look();
            player.beforeFrame();
        },
        200))
        << "the revived song never ended";
    arrivals.expectOnTime(20);
    EXPECT_GT(game().score, scoreAtDefeat);
    EXPECT_EQ(level().currentScore, game().score) << "the song's score reaches the run once";
}

TEST_F(Revival, ThePauseButtonHoldsTheRevivalCountdown) {
    ads->loadAll();
    ASSERT_NO_FATAL_FAILURE(loseAfterAGoodStart());
    ASSERT_NO_FATAL_FAILURE(waitForTheAdvertisement());
    ads->raise(kRevivalAd, Event::Opened);
    ads->raise(kRevivalAd, Event::EarnedReward);
    ads->raise(kRevivalAd, Event::Closed);
    // One second in, the revival countdown is still running, so the pause lands in the middle of
    // it. The five seconds that follow are more than it had left.
    play.test().stepSeconds(1);
    SceneObject* panel = game().gameUI->sceneObject().findChild("PausePanel");
    game().gameUI->OnPauseButtonClick(panel);
    EXPECT_EQ(game().gameState, GameState::PAUSE);
    const float moved = game().movingElapsed;
    play.test().stepSeconds(5);
    EXPECT_EQ(game().gameState, GameState::PAUSE) << "the countdown does not start play behind the pause panel";
    EXPECT_EQ(game().movingElapsed, moved);
    game().gameUI->OnPauseScreenPlayButtonClick(panel);
    ASSERT_TRUE(play.test().stepUntil([&] { return game().isPlaying(); }, 10));
    LineArrivals arrivals(game());
    arrivals.skipTilesPast();
    // Six seconds of play are enough to judge timing after the pause, so the song is not played to
    // its end and fewer arrivals are asked for.
    for (int frame = 0; frame < static_cast<int>(6 / TestEngine::kFrame); ++frame) {
        arrivals.look();
        player.beforeFrame();
        play.test().step();
    }
    arrivals.expectOnTime(3);
}

TEST_F(Revival, AnAdvertisementThatFailsToShowEndsTheGame) {
    ads->loadAll();
    ASSERT_NO_FATAL_FAILURE(loseAfterAGoodStart());
    ASSERT_NO_FATAL_FAILURE(waitForTheAdvertisement());
    // No Opened event comes first: the show request itself fails, and the game must end without
    // waiting for a Closed event.
    ads->raise(kRevivalAd, Event::FailedToPresent);
    expectGameOver();
}

TEST_F(Revival, AnAdvertisementClosedBeforeTheRewardEndsTheGame) {
    ads->loadAll();
    ASSERT_NO_FATAL_FAILURE(loseAfterAGoodStart());
    ASSERT_NO_FATAL_FAILURE(waitForTheAdvertisement());
    ads->raise(kRevivalAd, Event::Opened);
    // Closed arrives with no EarnedReward before it, so health must still be zero when the game
    // ends.
    ads->raise(kRevivalAd, Event::Closed);
    EXPECT_EQ(game().healthBar->health, 0);
    expectGameOver();
}

TEST_F(Revival, WithNoAdvertisementReadyTheOfferEndsTheGameAtOnce) {
    // The load fails before the song is lost, so the offer is already gone when the lose sequence
    // ends, and there is no countdown to wait for.
    ads->raise(kRevivalAd, Event::FailedToLoad);
    ASSERT_NO_FATAL_FAILURE(loseAfterAGoodStart());
    EXPECT_FALSE(offerShown());
    const std::size_t shows = ads->primary->showCallCount();
    expectGameOver();
    play.test().stepSeconds(5);
    EXPECT_EQ(ads->primary->showCallCount(), shows) << "the skipped offer never shows an advertisement";
    EXPECT_EQ(play.test().countLogged("GameOver"), 1u);
}

TEST_F(Revival, TheOffersSkipButtonEndsTheGameAndNoAdvertisementFollows) {
    ads->loadAll();
    ASSERT_NO_FATAL_FAILURE(loseAfterAGoodStart());
    ASSERT_TRUE(offerShown());
    const std::size_t shows = ads->primary->showCallCount();
    offer().findChild("Card/SkipButton")->getComponent<Button>()->press();
    expectGameOver();
    // Five seconds is longer than the offer's countdown of about four, so one left running after
    // the skip would ask for its advertisement in this time.
    play.test().stepSeconds(5);
    EXPECT_EQ(ads->primary->showCallCount(), shows);
    EXPECT_EQ(play.test().countLogged("GameOver"), 1u);
}

// The display's rewarded retry, used in place of the offer: it starts the
// song again in a fresh play scene with the lost try's score in the run.
TEST_F(Revival, TheRewardedRetryBanksTheTryAndStartsTheSongAgain) {
    ads->loadAll();
    ASSERT_NO_FATAL_FAILURE(loseAfterAGoodStart());
    // Hidden first so that the offer's own countdown does not ask for an advertisement next to the
    // one requested here.
    offer().setActive(false);
    // Kept only to tell the new controller from the old one. It is compared but not dereferenced,
    // as the scene change replaces the controller.
    GameController* lost = &game();
    game().gameUI->ShowAdsRewardToRevival();
    // The events go to the serial of the latest advertisement shown, so the test does not depend
    // on which format the retry uses.
    const int shown = ads->primary->shownSerials().back();
    ads->raise(shown, Event::Opened);
    ads->raise(shown, Event::EarnedReward);
    ads->raise(shown, Event::Closed);
    // Unlike a revival, which banks nothing, a retry adds the lost try to the run at once. It is
    // not counted in numberRevival either.
    EXPECT_EQ(level().currentScore, scoreAtDefeat);
    ASSERT_TRUE(play.test().stepUntil(
        [&] {
            GameController* now = GameController::THIS->get();
            return now && now != lost && now->songID == "linh-lan_mua-thu-ha-noi";
        },
        10));
    EXPECT_EQ(game().score, 0);
    EXPECT_EQ(GameStatic::ins->get()->numberRevival, 0);
    EXPECT_FALSE(play.test().logged("GameOver"));
}

// A failed retry must end like a refused offer: the score banked once and the game-over panel
// shown.
TEST_F(Revival, TheRewardedRetryEndsTheGameWhenItsAdvertisementFails) {
    ads->loadAll();
    ASSERT_NO_FATAL_FAILURE(loseAfterAGoodStart());
    offer().setActive(false);
    game().gameUI->ShowAdsRewardToRevival();
    ads->raise(ads->primary->shownSerials().back(), Event::FailedToPresent);
    expectGameOver();
}

}  // namespace
