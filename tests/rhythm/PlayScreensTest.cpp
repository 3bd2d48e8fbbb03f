// Plays into a story song offscreen and captures the screens a player meets
// on the way: the speaker dialog, the countdown, judgement texts mid-song,
// the pause panel and the revival offer, each checked for the state it shows
// and written as a PNG into $TUNEFALL_SCREENSHOT_DIR. The software renderer
// takes a minute and more for the song, so this runs only when that variable
// is set: tools/screenshots.sh refreshes docs/screenshots with it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/SceneQueries.h"
#include "engine/ui/Button.h"
#include "rhythm/Dialog.h"
#include "rhythm/LevelController.h"
#include "rhythm/MapData.h"
#include "rhythm/TextScoreBonusEffect.h"
#include "support/AutoPlayer.h"
#include "support/PlayFixture.h"
#include "support/ScreenshotFile.h"
#include "support/ScriptedAds.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

constexpr int kComboForTheJudgementShot = 12;

TestEngineOptions phoneScreen() {
    TestEngineOptions options;
    options.offscreen = true;
    options.screenWidth = 720;
    options.screenHeight = 1280;
    return options;
}

class PlayScreens : public ::testing::Test {
protected:
    void SetUp() override {
        const char* wanted = std::getenv("TUNEFALL_SCREENSHOT_DIR");
        if (!wanted || !*wanted) GTEST_SKIP() << "set TUNEFALL_SCREENSHOT_DIR to draw the play screens";
        folder = wanted;
        play = std::make_unique<PlayFixture>(phoneScreen());
        player = std::make_unique<AutoPlayer>(*play);
        ads = std::make_unique<ScriptedAds>(play->test());
        ads->start();
        ads->loadAll();
        LevelController& level = *LevelController::Instance();
        level.gameDifficultMode = DifficultMode::easy;
        level.currentWeek = 1;
        level.StartGame(GameMode::StoryMode, "", false);
        play->test().engine().scenes().loadScene("Game");
        play->test().step();
        ASSERT_NE(GameController::THIS->get(), nullptr);
    }

    GameController& game() { return play->controller(); }
    GameUI& ui() { return *game().gameUI; }

    bool stepUntil(const std::function<bool()>& done, double seconds = 30) {
        return play->test().stepUntil(done, seconds);
    }

    void shoot(const std::string& name) { writeScreenshot(play->test().engine(), folder / name); }

    bool countdownShows(int entry) {
        const auto& steps = ui().listCountDown;
        return entry < static_cast<int>(steps.size()) && steps[entry] && steps[entry]->activeInHierarchy();
    }

    std::filesystem::path folder;
    std::unique_ptr<PlayFixture> play;
    std::unique_ptr<AutoPlayer> player;
    std::unique_ptr<ScriptedAds> ads;
};

TEST_F(PlayScreens, AStorySongFromItsDialogToTheRevivalOffer) {
    ASSERT_TRUE(stepUntil([&] { return play->openDialog() && !play->openDialog()->isTyping(); }))
        << "the story stage opens with a dialog";
    shoot("dialog.png");

    ASSERT_TRUE(stepUntil([&] {
        play->tapOpenDialog();
        play->test().step(10);
        return countdownShows(1);
    })) << "the dialog never led to the countdown";
    shoot("countdown.png");

    ASSERT_TRUE(stepUntil([&] {
        player->beforeFrame();
        return game().isPlaying() && game().combo >= kComboForTheJudgementShot;
    }, 120));
    shoot("judgement.png");

    engine::SceneObject* pauseButton = engine::SceneObject::find("Canvas/SafeArea/PauseButton");
    ASSERT_NE(pauseButton, nullptr);
    pauseButton->getComponent<engine::Button>()->press();
    play->test().step(30);
    ASSERT_EQ(game().gameState, GameState::PAUSE);
    shoot("pause.png");

    engine::SceneObject* panel = engine::SceneObject::find("Canvas/SafeArea/PausePanel");
    ASSERT_NE(panel, nullptr);
    ui().OnPauseScreenPlayButtonClick(panel);
    ASSERT_TRUE(stepUntil([&] { return game().isPlaying(); })) << "resume never came back to play";

    ASSERT_TRUE(stepUntil([&] { return ui().gReplayScreen->activeInHierarchy(); }, 120))
        << "untouched tiles never ended in the revival offer";
    play->test().stepSeconds(1.2);
    shoot("revival-offer.png");
}

}  // namespace
