/*
 * Checks the play overlay and the judgement text effect, first on small hand-built object trees
 * and then in a loaded play scene. The small tests set up a BareController or TestEngine first,
 * fill in the references their case needs, trigger the behaviour and read back texts and active
 * flags. Timed effects are driven by stepping the engine and sampling between steps, so the checks
 * depend on how many seconds have been stepped. The last test goes through PlayFixture, which must
 * load a level and reach the playing state before the overlay is taken from the controller.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/scene/SceneQueries.h"
#include "engine/ui/Button.h"
#include "rhythm/GameUI.h"
#include "rhythm/LevelController.h"
#include "rhythm/TextScoreBonusEffect.h"
#include "rhythm/TimeCountDown.h"
#include "support/BareController.h"
#include "support/PlayFixture.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

// The shown score is the sum of two sources, 1200 kept by LevelController and 345 of the current
// run, so 1545 is printed as 1.545 with a dot between thousands. Accuracy comes from 8 passed
// tiles with 2 misses: (8 - 2) / 8 = 75%. The text is searched rather than compared whole, so
// other content around this line is allowed.
TEST(GameUI, ScoreLineAddsTheRunAndTheSongScoreGroupedByThousands) {
    BareController bare;
    GameUI* ui = SceneObject::createUI("Canvas")->addComponent<GameUI>();
    ui->textInfo = SceneObject::createUI("Score", &ui->sceneObject())->addComponent<Text>();
    bare.controller().gameUI = ui;
    LevelController::Instance()->currentScore = 1200;
    bare.controller().score = 345;
    bare.controller().missCount = 2;
    bare.controller().passedBoxCount = 8;
    ui->UpdateScoreInfo();
    const std::string& line = ui->textInfo->text();
    EXPECT_NE(line.find("\n Score:1.545 | Misses:2 | Accuracy:75%"), std::string::npos) << line;
}

TEST(GameUI, CountdownShowsThreeTwoOneGoEveryHalfSecondAndHidesAfterTwoAndAHalf) {
    BareController bare;
    SceneObject* canvas = SceneObject::createUI("Canvas");
    GameUI* ui = canvas->addComponent<GameUI>();
    ui->gStartGameCountDown = SceneObject::createUI("CountDown", canvas);
    ui->gStartGameCountDown->setActive(false);
    // The list is filled in reverse of the display order: index 0 is Go and index 3 is Three. The
    // countdown therefore walks it from the back, and a change of this order would change what the
    // player sees.
    for (const char* name : {"Go", "One", "Two", "Three"}) {
        ui->listCountDown.push_back(SceneObject::createUI(name, ui->gStartGameCountDown.get()));
        ui->listCountDown.back()->setActive(false);
    }
    // Joins the names of all active steps, so two steps visible together would give a string such
    // as "ThreeTwo" and fail the comparison below.
    auto visibleStep = [&] {
        std::string shown;
        for (const Ref<SceneObject>& step : ui->listCountDown) {
            if (step->activeSelf()) shown += step->name();
        }
        return shown;
    };
    ui->StartGameCount();
    EXPECT_TRUE(ui->gStartGameCountDown->activeSelf());
    std::vector<std::string> seen;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        bare.test().step();
        // Records changes only, and only while the parent is up. The empty check lets the first
        // sample in even though it is an empty string, which stands for the wait before Three
        // appears.
        if (ui->gStartGameCountDown->activeSelf() && (seen.empty() || seen.back() != visibleStep())) {
            seen.push_back(visibleStep());
        }
        // Index 148 is the 149th step, about 2.48 s at sixty steps a second, the last moments
        // before the overlay has to disappear.
        if (frame == 2 * 60 + 28) {
            EXPECT_TRUE(ui->gStartGameCountDown->activeSelf()) << "still up just before 2.5 s";
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "Three", "Two", "One", "Go"}));
    EXPECT_FALSE(ui->gStartGameCountDown->activeSelf());
}

TEST(GameUI, OpeningAnimationsSwapThePlayWidgetsForTheSkipButton) {
    BareController bare;
    GameUI* ui = SceneObject::createUI("Canvas")->addComponent<GameUI>();
    ui->gButtonSkip = SceneObject::createUI("Skip", &ui->sceneObject());
    SceneObject* health = SceneObject::createUI("Health", &ui->sceneObject());
    // The null entry is deliberate input: both StartAnimation and EndAnimation have to pass over
    // an unset widget and still switch the others.
    ui->listStartGame = {health, nullptr};
    bare.controller().tTapArea = SceneObject::create("TapArea");
    ui->StartAnimation();
    EXPECT_TRUE(ui->gButtonSkip->activeSelf());
    EXPECT_FALSE(health->activeSelf());
    EXPECT_FALSE(bare.controller().tTapArea->activeSelf());
    ui->EndAnimation();
    EXPECT_FALSE(ui->gButtonSkip->activeSelf());
    EXPECT_TRUE(health->activeSelf());
    EXPECT_TRUE(bare.controller().tTapArea->activeSelf());
}

// An out-of-range state must leave the text empty even though a suffix is passed in, and must not
// switch on a decoration.
TEST(TextScoreBonusEffect, AStateOutsideTheFourShowsNothing) {
    TestEngine test;
    SceneObject* root = SceneObject::createUI("Judgement");
    TextScoreBonusEffect* effect = root->addComponent<TextScoreBonusEffect>();
    effect->mainText = SceneObject::createUI("Combo", root)->addComponent<Text>();
    effect->gTextPerfect = SceneObject::createUI("Perfect", root);
    effect->gTextPerfect->setActive(false);
    effect->PlayEffectByState(static_cast<BonusState>(7), " x3");
    EXPECT_EQ(effect->mainText->text(), "");
    EXPECT_FALSE(effect->gTextPerfect->activeSelf());
}

TEST(TextScoreBonusEffect, PopsHoldsFadesAndHidesItsDecorationUnlessReplaced) {
    TestEngine test;
    SceneObject* root = SceneObject::createUI("Judgement");
    TextScoreBonusEffect* effect = root->addComponent<TextScoreBonusEffect>();
    effect->mainText = SceneObject::createUI("Combo", root)->addComponent<Text>();
    effect->gTextPerfect = SceneObject::createUI("Perfect", root);
    effect->gTextGood = SceneObject::createUI("Good", root);
    effect->colorEffectGood = Color{0, 1, 0, 1};
    effect->PlayEffectByState(BonusState::PERFECT, " x2");
    EXPECT_FLOAT_EQ(effect->mainText->transform().localScale().x, 0.5f);
    EXPECT_FALSE(effect->gTextGood->activeSelf());
    test.stepSeconds(0.5);
    effect->PlayEffectByState(BonusState::GOOD, "");
    EXPECT_FALSE(effect->gTextPerfect->activeSelf());
    EXPECT_TRUE(effect->gTextGood->activeSelf());
    EXPECT_EQ(effect->mainText->color(), (Color{0, 1, 0, 1}));
    // The text starts at half size, as checked after the first call, and has grown to full size
    // 0.12 s after the second one.
    test.stepSeconds(0.12);
    EXPECT_FLOAT_EQ(effect->mainText->transform().localScale().x, 1);
    // After this step the second effect is 0.62 s old, while the first would be 1.12 s old. An
    // effect is over by 1.07 s, as the last step shows, so a first run that was not cancelled
    // would already have hidden the decoration.
    test.stepSeconds(0.5);
    EXPECT_TRUE(effect->gTextGood->activeSelf()) << "held, the earlier effect's end did not hide it";
    test.stepSeconds(0.45);
    EXPECT_FALSE(effect->gTextGood->activeSelf());
    EXPECT_NEAR(effect->mainText->color().a, 0, 1e-4);
}

TEST(GameUI, ThePlaySceneCarriesTheOverlayAndItsPauseButtonsWork) {
    PlayFixture play;
    ASSERT_TRUE(play.load("linh-lan_mua-thu-ha-noi", DifficultMode::normal));
    ASSERT_TRUE(play.waitUntilPlaying());
    GameUI& ui = *play.controller().gameUI;
    ASSERT_TRUE(ui.gButtonSkip && ui.gReplayScreen);
    EXPECT_EQ(ui.listCountDown.size(), 4u);
    SceneObject* canvas = &ui.sceneObject();
    SceneObject* panel = canvas->findChild("PausePanel");
    ASSERT_TRUE(panel);
    canvas->findChild("SafeArea/PauseButton")->getComponent<Button>()->press();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(play.controller().gameState, GameState::PAUSE);
    panel->findChild("Card/ResumeButton")->getComponent<Button>()->press();
    EXPECT_FALSE(panel->activeSelf());
    // Resuming only has to leave the paused state; which state follows is left open here.
    EXPECT_NE(play.controller().gameState, GameState::PAUSE);
    EXPECT_TRUE(canvas->findChild("ReplayScreen/Card/CountdownRing/Seconds")->getComponent<TimeCountDown>());
    // The whole log since the fixture started is scanned, so an error raised while loading also
    // fails the test, not just one from the buttons.
    for (const LogEntry& entry : play.test().logs().entries()) {
        EXPECT_NE(entry.level, LogLevel::Error) << entry.text;
    }
}

}  // namespace
