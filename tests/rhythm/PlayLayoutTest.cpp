// What a player sees on every phone shape, checked headless from the laid-out
// rectangles: the speaker dialog and the play overlay inside the screen's
// safe area from 4:3 to 21:9, portrait and landscape (panel backdrops dim the
// whole screen); the overlay after a
// resize exactly as after a start at that size; the health bar's faces inside
// the bar and clear of the pause button at every health; the stage picture
// covering the whole view wherever the camera focus has moved it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneQueries.h"
#include "engine/ui/Text.h"
#include "rhythm/Dialog.h"
#include "rhythm/HealthBar.h"
#include "rhythm/LevelController.h"
#include "rhythm/MapData.h"
#include "support/PlayFixture.h"
#include "support/ScreenLayout.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

// Runs each layout test once for every shape. The screen size goes into the engine's construction
// and the safe area is set right after it, both before any scene is loaded.
class PlayLayout : public ::testing::TestWithParam<Shape> {
protected:
    PlayLayout() : play(screenSized(GetParam().width, GetParam().height)) { fitSafeArea(GetParam()); }

    // A fatal assertion leaves only this helper, so the calling test wraps it in a check that
    // stops the test as well.
    void startStory() {
        LevelController& level = *LevelController::Instance();
        level.currentWeek = 1;
        level.StartGame(GameMode::StoryMode, "", false);
        play.test().engine().scenes().loadScene("Game");
        play.test().step();
        ASSERT_NE(GameController::THIS->get(), nullptr);
    }
    GameController& game() { return play.controller(); }
    engine::SceneObject& find(const std::string& path) {
        engine::SceneObject* found = engine::SceneObject::find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    PlayFixture play;
};

TEST_P(PlayLayout, TheStoryDialogAndThePlayOverlayStayInsideTheSafeArea) {
    ASSERT_NO_FATAL_FAILURE(startStory());
    // Waits until the text is fully typed, so the dialog is measured with all of its text in
    // place.
    ASSERT_TRUE(play.test().stepUntil([&] { return play.openDialog() && !play.openDialog()->isTyping(); }));
    play.test().step();
    const std::map<std::string, engine::Rect> dialog = drawnByFittedCanvases();
    EXPECT_TRUE(dialog.contains("Dialog/SafeArea/Box")) << "the dialog's box is drawn";
    expectBackdropsOrInsideTheSafeArea(dialog);

    ASSERT_TRUE(play.waitUntilPlaying());
    play.test().step();
    const std::map<std::string, engine::Rect> overlay = drawnByFittedCanvases();
    EXPECT_TRUE(overlay.contains("Canvas/SafeArea/PauseButton")) << "the pause button is drawn";
    EXPECT_TRUE(overlay.contains("Canvas/SafeArea/ScoreInfo"));
    expectBackdropsOrInsideTheSafeArea(overlay);

    const std::map<std::string, engine::Rect> panels = drawnByFittedCanvases(true);
    for (const char* panel : {"Canvas/PausePanel", "Canvas/ReplayScreen", "Canvas/GameOver"}) {
        ASSERT_TRUE(panels.contains(panel)) << panel;
        // The screen is the inner rectangle here and the panel the outer one: a backdrop may be
        // larger than the screen but must not leave a strip uncovered.
        EXPECT_TRUE(inside({0, 0, float(engine::Screen::width()), float(engine::Screen::height())}, panels.at(panel)))
            << panel << " dims the whole screen";
    }
    expectBackdropsOrInsideTheSafeArea(panels);
}

TEST_P(PlayLayout, TheHealthBarsFacesStayInsideTheBarAndClearOfThePauseButton) {
    ASSERT_TRUE(play.load("tutorial", DifficultMode::normal));
    play.test().step();
    HealthBar& bar = *game().healthBar;
    const engine::Rect barRect = screenRectOf(bar.sceneObject());
    const engine::Rect pause = screenRectOf(find("Canvas/SafeArea/PauseButton"));
    // Covers both ends of the range and several values between them, because the faces move along
    // the bar with the health.
    for (int health : {0, 1, 7, 8, 15, 22, 23, 29, GameConstants::MAX_HEALTH}) {
        SCOPED_TRACE("health " + std::to_string(health));
        bar.health = health;
        bar.UpdateBar();
        // The bar takes kRedrawSeconds to reach a new value, so the faces are measured only after
        // it has settled.
        play.test().stepSeconds(HealthBar::kRedrawSeconds + 0.1);
        for (Image* face : {bar.myIcon.get(), bar.opIcon.get()}) {
            const engine::Rect rect = screenRectOf(face->sceneObject());
            // Half a unit of tolerance on either side absorbs rounding in the layout.
            EXPECT_GE(rect.x, barRect.x - 0.5f) << face->sceneObject().name();
            EXPECT_LE(rect.xMax(), barRect.xMax() + 0.5f) << face->sceneObject().name();
            EXPECT_FALSE(overlap(rect, pause)) << face->sceneObject().name() << " under the pause button";
            EXPECT_TRUE(inside(rect, engine::Screen::safeArea())) << face->sceneObject().name();
        }
    }
}

// The camera's view in the stage's own units, at both ends of the focus.
TEST_P(PlayLayout, TheStagePictureCoversTheWholeViewWhereverTheFocusMovesIt) {
    ASSERT_TRUE(play.load("linh-lan_mua-thu-ha-noi", DifficultMode::normal));
    play.test().step();
    ASSERT_TRUE(game().mapData);
    MapData& stage = *game().mapData;
    engine::SceneObject* picture = stage.sceneObject().findChild("Picture");
    engine::SceneObject* floor = stage.sceneObject().findChild("Floor");
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(floor, nullptr);
    // Goes to one singer, to the other and back, so the view is also checked after the focus
    // returns.
    for (Character* focused : {stage.myPlayer.get(), stage.opPlayer.get(), stage.myPlayer.get()}) {
        game().FocusCharacter(focused);
        // Gives the camera a second to move before its view is read.
        play.test().stepSeconds(1);
        const engine::Rect view = game().mainCamera->viewRect();
        const engine::Rect pictureBounds = picture->getComponent<engine::SpriteRenderer>()->bounds();
        const engine::Rect floorBounds = floor->getComponent<engine::SpriteRenderer>()->bounds();
        EXPECT_LE(pictureBounds.x, view.x) << "a strip on the left";
        EXPECT_GE(pictureBounds.xMax(), view.xMax()) << "a strip on the right";
        EXPECT_GE(pictureBounds.yMax(), view.yMax()) << "a strip at the top";
        EXPECT_LE(floorBounds.x, view.x);
        EXPECT_GE(floorBounds.xMax(), view.xMax());
        // The bottom edge is checked against the floor, which takes over where the picture ends.
        // The other three edges are checked against the picture.
        EXPECT_LE(floorBounds.y, view.y) << "a strip at the bottom";
        EXPECT_LE(floorBounds.y, pictureBounds.y) << "the floor carries the picture on down";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlayLayout, ::testing::ValuesIn(kLayoutShapes), shapeName);

// The play overlay's lasting parts (no countdown or judgement text caught
// mid-animation), their rectangles by path, and the text scales.
struct Overlay {
    std::map<std::string, engine::Rect> rects;
    std::map<std::string, float> textScales;
};

// Takes a snapshot of plain values, so two overlays can be compared after the game that drew the
// first one is gone.
Overlay overlayNow() {
    Overlay overlay;
    for (const auto& [path, rect] : drawnByFittedCanvases()) {
        for (const char* lasting : {"Canvas/SafeArea/PauseButton", "Canvas/SafeArea/ScoreInfo", "Canvas/SafeArea/HealthBar"}) {
            // Matching by prefix takes in everything below the three parts, such as labels and
            // icons, and leaves out text that comes and goes.
            if (path.starts_with(lasting)) overlay.rects[path] = rect;
        }
    }
    for (engine::Text* text : engine::findAll<engine::Text>()) {
        if (text->isActiveAndEnabled()) overlay.textScales[text->sceneObject().name()] = text->pixelsPerUnit();
    }
    return overlay;
}

// The game lives only inside this function, so it is torn down before the caller starts its own.
// Its checks are not fatal because a function that returns a value cannot use fatal assertions.
Overlay overlayOfAStartAt(int width, int height) {
    PlayFixture play(screenSized(width, height));
    EXPECT_TRUE(play.load("tutorial", DifficultMode::normal));
    EXPECT_TRUE(play.waitUntilPlaying());
    // Lets the health bar finish its first redraw, so its parts are measured at rest.
    play.test().stepSeconds(HealthBar::kRedrawSeconds);
    return overlayNow();
}

struct Resize {
    int fromWidth, fromHeight, toWidth, toHeight;
};

class OverlayAfterResize : public ::testing::TestWithParam<Resize> {};

TEST_P(OverlayAfterResize, IsTheOverlayOfAStartAtThatSize) {
    const Resize resize = GetParam();
    // The reference is taken first, as its game must be gone before the resized one is created.
    const Overlay started = overlayOfAStartAt(resize.toWidth, resize.toHeight);

    PlayFixture play(screenSized(resize.fromWidth, resize.fromHeight));
    ASSERT_TRUE(play.load("tutorial", DifficultMode::normal));
    ASSERT_TRUE(play.waitUntilPlaying());
    turnScreen(resize.toWidth, resize.toHeight);
    // The same wait as for the reference, now after the turn, so both overlays are measured with a
    // settled health bar.
    play.test().stepSeconds(HealthBar::kRedrawSeconds);
    const Overlay resized = overlayNow();

    // Guards against two empty overlays, which would otherwise agree without anything being
    // compared. With equal counts and every path found, both hold the same set of parts.
    ASSERT_GE(started.rects.size(), 5u);
    EXPECT_EQ(resized.rects.size(), started.rects.size());
    for (const auto& [path, rect] : started.rects) {
        ASSERT_TRUE(resized.rects.contains(path)) << path;
        expectSameRect(resized.rects.at(path), rect, path);
    }
    for (const auto& [name, scale] : started.textScales) {
        // Short-lived text may be on screen in only one of the two games, so names missing from
        // the resized one are passed over.
        if (resized.textScales.contains(name)) {
            EXPECT_FLOAT_EQ(resized.textScales.at(name), scale) << name;
        }
    }
}

// Covers a turn from portrait to landscape and one back, a change of height alone (1080x1920 to
// 1080x2400), and a change of both sides that stays portrait.
INSTANTIATE_TEST_SUITE_P(WindowsAndTurns, OverlayAfterResize,
                         ::testing::Values(Resize{1080, 1920, 1920, 1080}, Resize{960, 540, 540, 960},
                                           Resize{1080, 1920, 1080, 2400}, Resize{1536, 2048, 1080, 2400}),
                         [](const auto& info) {
                             const Resize& r = info.param;
                             // Gives names such as 1080x1920To1920x1080, made of letters and
                             // digits only, which the test framework accepts in a test name.
                             return std::to_string(r.fromWidth) + "x" + std::to_string(r.fromHeight) + "To" +
                                    std::to_string(r.toWidth) + "x" + std::to_string(r.toHeight);
                         });

}  // namespace
