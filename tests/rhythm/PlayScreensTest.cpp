// Plays into a story song offscreen and captures the screens a player meets
// on the way: the speaker dialog, the countdown, judgement texts mid-song,
// the pause panel and the revival offer, each checked for the state it shows
// and written as a PNG into $TUNEFALL_SCREENSHOT_DIR; then the dialog, play
// and pause screens again on each phone shape (tall, notched, 16:9, tablet,
// landscape), and the play screen of a window turned to landscape mid-song.
// The software renderer takes minutes for all of it, so this runs only when
// that variable is set: tools/screenshots.sh refreshes docs/screenshots
// with it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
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

struct PhoneShape {
    int width, height;
    std::optional<engine::Rect> safeArea;  // pixels from the bottom-left corner

    std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

TestEngineOptions offscreenOf(const PhoneShape& shape) {
    TestEngineOptions options;
    options.offscreen = true;
    options.screenWidth = shape.width;
    options.screenHeight = shape.height;
    return options;
}

class StoryScreens {
protected:
    void start(const PhoneShape& shape) {
        const char* wanted = std::getenv("TUNEFALL_SCREENSHOT_DIR");
        if (!wanted || !*wanted) GTEST_SKIP() << "set TUNEFALL_SCREENSHOT_DIR to draw the play screens";
        folder = wanted;
        play = std::make_unique<PlayFixture>(offscreenOf(shape));
        if (shape.safeArea) engine::Screen::setSafeArea(*shape.safeArea);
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

    // Taps through the dialog, then plays until the combo reaches `combo`.
    bool playPastTheDialog(int combo) {
        return stepUntil([&] {
            if (play->openDialog()) {
                play->tapOpenDialog();
                play->test().step(10);
                return false;
            }
            player->beforeFrame();
            return game().isPlaying() && game().combo >= combo;
        }, 120);
    }

    void shoot(const std::string& name) { writeScreenshot(play->test().engine(), folder / name); }

    bool countdownShows(int entry) {
        const auto& steps = ui().listCountDown;
        return entry < static_cast<int>(steps.size()) && steps[entry] && steps[entry]->activeInHierarchy();
    }

    void pressPause() {
        engine::SceneObject* pauseButton = engine::SceneObject::find("Canvas/SafeArea/PauseButton");
        ASSERT_NE(pauseButton, nullptr);
        pauseButton->getComponent<engine::Button>()->press();
        play->test().step(30);
        ASSERT_EQ(game().gameState, GameState::PAUSE);
    }

    std::filesystem::path folder;
    std::unique_ptr<PlayFixture> play;
    std::unique_ptr<AutoPlayer> player;
    std::unique_ptr<ScriptedAds> ads;
};

class PlayScreens : public StoryScreens, public ::testing::Test {
protected:
    void SetUp() override { start({720, 1280, std::nullopt}); }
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

    ASSERT_NO_FATAL_FAILURE(pressPause());
    shoot("pause.png");

    engine::SceneObject* panel = engine::SceneObject::find("Canvas/PausePanel");
    ASSERT_NE(panel, nullptr);
    ui().OnPauseScreenPlayButtonClick(panel);
    ASSERT_TRUE(stepUntil([&] { return game().isPlaying(); })) << "resume never came back to play";

    ASSERT_TRUE(stepUntil([&] { return ui().gReplayScreen->activeInHierarchy(); }, 120))
        << "untouched tiles never ended in the revival offer";
    play->test().stepSeconds(1.2);
    shoot("revival-offer.png");
}

// The shapes most phones have: 20:9, 19.5:9 with a notch and a home bar,
// 16:9, a 3:4 tablet, and a 16:9 phone turned to landscape.
const PhoneShape kPhoneShapes[] = {
    {1080, 2400, std::nullopt},
    {1170, 2532, engine::Rect{0, 102, 1170, 2289}},
    {1080, 1920, std::nullopt},
    {1536, 2048, std::nullopt},
    {960, 540, std::nullopt},
};

class PlayScreensOnEveryShape : public StoryScreens, public ::testing::TestWithParam<PhoneShape> {
protected:
    void SetUp() override { start(GetParam()); }
};

TEST_P(PlayScreensOnEveryShape, TheDialogPlayAndPauseScreens) {
    const std::string shape = GetParam().name();
    ASSERT_TRUE(stepUntil([&] { return play->openDialog() && !play->openDialog()->isTyping(); }));
    shoot("dialog-" + shape + ".png");

    ASSERT_TRUE(playPastTheDialog(4)) << "the dialog never led into play";
    shoot("play-" + shape + ".png");

    ASSERT_NO_FATAL_FAILURE(pressPause());
    shoot("pause-" + shape + ".png");
}

INSTANTIATE_TEST_SUITE_P(Phones, PlayScreensOnEveryShape, ::testing::ValuesIn(kPhoneShapes),
                         [](const auto& info) { return info.param.name(); });

class PlayScreensTurned : public StoryScreens, public ::testing::Test {
protected:
    void SetUp() override { start({1080, 1920, std::nullopt}); }
};

TEST_F(PlayScreensTurned, AWindowTurnedToLandscapeMidSong) {
    ASSERT_TRUE(playPastTheDialog(4)) << "the dialog never led into play";
    resizeWindow(play->test().engine(), 1920, 1080);
    ASSERT_TRUE(stepUntil([&] {
        player->beforeFrame();
        return engine::Screen::width() == 1920 && game().combo >= 8;
    }, 60));
    shoot("play-turned-1080x1920-to-1920x1080.png");
}

}  // namespace
