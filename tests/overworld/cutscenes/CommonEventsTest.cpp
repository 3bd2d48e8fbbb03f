/*
 * Plays cut scenes in a running world and checks what they do to the walker, the game menu, the
 * markers, the light, the screen fade and the loaded map. A test hands play a lambda that turns on
 * the switches it wants, steps the engine by frames or seconds, then reads the result through the
 * singletons and the fixture's world. The walker, the light and the managers outlive a single cut
 * scene, so tests that run a table of cases reset the state they share.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/cutscenes/CommonEvents.h"
#include "overworld/markers/EventManager.h"
#include "overworld/markers/QuestManager.h"
#include "overworld/walker/DirectionalLight.h"
#include "overworld/walker/TouchControls.h"
#include "rpg/menu/GameMenu.h"
#include "support/StoryFixture.h"
#include "support/VecExpect.h"

using namespace engine;
using namespace tunefall;

namespace {

struct CommonEventsTest : test::StoryFixture {
    // Waits out the time in which the walker is held, so a test that later finds it unable to walk
    // sees the work of its own scene. EXPECT is used because the ASSERT macros return from the
    // function, which a constructor does not allow; a failure here therefore does not stop the
    // test.
    CommonEventsTest() { EXPECT_TRUE(world.test().stepUntil([&] { return world.walker().canMove; })); }

    // A cut-scene object with the switches `set` chooses, enabled now.
    CommonEvents& play(const std::function<void(CommonEvents&)>& set) {
        // The object is inactive while the component is added and its switches are set, so the
        // scene begins with the chosen values. Activating it before `set` runs would let it begin
        // with the defaults.
        SceneObject* object = SceneObject::create("Cut Scene");
        object->setActive(false);
        CommonEvents* events = object->addComponent<CommonEvents>();
        set(*events);
        object->setActive(true);
        // The reference points at a component owned by the scene object, so it is good for
        // changing switches mid-scene but must not be used once that object is destroyed.
        return *events;
    }
    // Goes through the singleton on every call instead of keeping a reference, so it can be used
    // on both sides of a map change.
    static Light2D& light() { return *DirectionalLight::instance->get()->sceneObject().getComponent<Light2D>(); }
    Animator& animator() { return *world.walker().animator(); }
    SpriteRenderer& sprite() { return *world.walker().sceneObject().getComponentInChildren<SpriteRenderer>(true); }
    static bool questDone() { return QuestManager::instance->get()->CheckIfComplete("forestMaster"); }
};

// The two facing values are separate axes: left and right write lastMoveX, down and up write
// lastMoveY, and an axis without a switch keeps its value. With down and up both set, y becomes -1
// and then 1, so 1 is what remains.
TEST_F(CommonEventsTest, FacingsChangeOnlyTheirOwnAxisInOrder) {
    struct Case {
        const char* name;
        bool down, left, up, right;
        Vec2 facing;  // lastMoveX, lastMoveY after the scene starts from (0, -1)
    };
    const std::vector<Case> cases = {
        {"down and right", true, false, false, true, {1, -1}},
        {"left", false, true, false, false, {-1, -1}},
        {"down then up: up wins", true, false, true, false, {0, 1}},
        {"none", false, false, false, false, {0, -1}},
    };
    for (const Case& c : cases) {
        // The animator is shared by all the cases. Without this reset "none" would read the (0, 1)
        // that "down then up" left behind instead of (0, -1).
        animator().setFloat("lastMoveX", 0);
        animator().setFloat("lastMoveY", -1);
        play([&](CommonEvents& e) {
            e.facePlayerDown = c.down;
            e.facePlayerLeft = c.left;
            e.facePlayerUp = c.up;
            e.facePlayerRight = c.right;
        });
        world.test().step();
        EXPECT_EQ(animator().getFloat("lastMoveX"), c.facing.x) << c.name;
        EXPECT_EQ(animator().getFloat("lastMoveY"), c.facing.y) << c.name;
    }
}

TEST_F(CommonEventsTest, ThePlayerIsPlacedAndHiddenBehindTheSceneryOrShownOnItsOwnLayer) {
    // Two units above where the walker stands. The scene is given x and y alone, so the target
    // keeps the walker's own z for the comparison.
    const Vec3 target = world.walker().transform().position() + Vec3{0, 2, 0};
    play([&](CommonEvents& e) {
        e.transposePlayer = true;
        e.x = target.x;
        e.y = target.y;
        e.hidePlayer = true;
    });
    world.test().step();
    test::expectNear(world.walker().transform().position(), target, 1e-4f);
    EXPECT_EQ(sprite().sortingLayer(), "Default");
    // A scene with no switch set still has an effect: it undoes the hiding that the scene before
    // it left on the sprite.
    play([](CommonEvents&) {});
    world.test().step();
    EXPECT_EQ(sprite().sortingLayer(), "Player") << "every scene puts the player back on its layer unless it hides it";
}

// A block normally keeps the M key from opening the menu, but a scene that also marks a quest or
// an event gives the menu back. In "blocked, quest marked" the menu opens and the quest is
// complete, while the event, whose switch is off, stays unmarked.
TEST_F(CommonEventsTest, TheGameMenuFollowsTheBlockAndAMarkOfTheSameFrameLiftsIt) {
    struct Case {
        const char* name;
        bool block, markQuest, markEvent;
        bool menuOpens, questMarked, eventMarked;
    };
    const std::vector<Case> cases = {
        {"blocked", true, false, false, false, false, false},
        {"blocked, quest marked", true, true, false, true, true, false},
        {"blocked, event marked", true, false, true, true, false, true},
        {"not blocked", false, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        // The managers keep their markers from case to case, so both are cleared first; otherwise
        // the quest marked in the second case would still read as complete in the third.
        QuestManager::instance->get()->MarkQuestIncomplete("forestMaster");
        EventManager::instance->get()->MarkEventIncomplete("nightInField");
        CommonEvents& scene = play([&](CommonEvents& e) {
            e.blockGameMenu = c.block;
            e.markQuestComplete = c.markQuest;
            // Both names are filled in for every case, which shows that the switches decide and
            // that a name alone marks nothing.
            e.questToMark = "forestMaster";
            e.markEventComplete = c.markEvent;
            e.eventToMark = "nightInField";
        });
        world.test().step(2);
        world.tap(KeyCode::M);
        EXPECT_EQ(GameMenu::instance->get()->IsOpen(), c.menuOpens) << c.name;
        EXPECT_EQ(questDone(), c.questMarked) << c.name;
        EXPECT_EQ(EventManager::instance->get()->CheckIfComplete("nightInField"), c.eventMarked) << c.name;
        // Closed even where it never opened, so that IsOpen in the next case answers for that
        // case's key press alone.
        GameMenu::instance->get()->CloseMenu();
        // The scene is removed before the next one plays, so a block set here cannot reach into a
        // later case such as "not blocked", which expects the menu to open.
        SceneObject::destroyImmediate(&scene.sceneObject());
        world.test().step(2);
    }
}

TEST_F(CommonEventsTest, NightAndDayGoOnThePersistentLightAndDayWinsWhenBothAreSet) {
    struct Case {
        const char* name;
        bool night, day;
        float intensity;
        Color colour;
    };
    const std::vector<Case> cases = {
        {"night", true, false, 0.1f, {0, 0.2f, 1, 1}},
        {"day", false, true, 1.4f, {1, 1, 1, 1}},
        {"both", true, true, 1.4f, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        // A starting intensity and colour that neither night nor day uses, so the values read
        // below can only match if the scene wrote them.
        light().setIntensity(1);
        light().setColor({0.5f, 0.5f, 0.5f, 1});
        CommonEvents& scene = play([&](CommonEvents& e) {
            e.nightTime = c.night;
            e.dayTime = c.day;
        });
        world.test().step();
        EXPECT_FLOAT_EQ(light().intensity(), c.intensity) << c.name;
        EXPECT_EQ(light().color(), c.colour) << c.name;
        EXPECT_FALSE(scene.nightTime || scene.dayTime) << c.name << ": one-shot";
        // If the switch were applied on every frame, the next step would put 0.1 or 1.4 back over
        // this 0.7.
        light().setIntensity(0.7f);
        world.test().step();
        EXPECT_FLOAT_EQ(light().intensity(), 0.7f) << c.name << ": applied once";
    }
}

TEST_F(CommonEventsTest, TheGroundBeyondTheMapsEdgeDarkensWithTheNight) {
    // Read before the night begins, as the reference that the cleared colour is compared with.
    const Color authored = Camera::main()->backgroundColor();
    play([](CommonEvents& e) { e.nightTime = true; });
    world.test().step(2);
    const Color cleared = world.test().engine().renderer().lastBackground();
    EXPECT_EQ(cleared, tinted(authored, light().tint())) << "lit as the map is";
    // The equality above would also hold for a tint that changes nothing, since both sides would
    // then be the authored colour. This check fails in that case: green has to drop below half.
    EXPECT_LT(cleared.g, authored.g / 2) << "no bright strip beside a dark map";
}

// 0.1 is the intensity that night sets. It has to remain after the map in which the cut scene was
// played has been replaced by the town.
TEST_F(CommonEventsTest, TheLightSurvivesTheScenesObjectAndTheMapChange) {
    play([](CommonEvents& e) { e.nightTime = true; });
    world.test().step();
    ASSERT_TRUE(world.enter("Town"));
    EXPECT_FLOAT_EQ(light().intensity(), 0.1f);
}

// The checks stand on both sides of the 0.5 s fade time: at 0.45 s nothing is marked and the
// screen is nearly black, at 0.55 s both markers are set. One second later the screen is clear
// again.
TEST_F(CommonEventsTest, TheTimedFadeMarksWhenItTurnsAfterItsTimeThenFadesBackIn) {
    const CommonEvents& scene = play([](CommonEvents& e) {
        e.activateScreenFade = true;
        e.fadeTime = 0.5f;
        e.markQuestCompleteAfterFade = true;
        e.questToMark = "forestMaster";
        e.markEventCompleteAfterFade = true;
        e.eventToMark = "nightInField";
    });
    world.test().stepSeconds(0.45);
    EXPECT_FALSE(questDone()) << "not before its time";
    EXPECT_GT(world.fadeAlpha(), 0.8f) << "fading to black meanwhile";
    world.test().stepSeconds(0.1);
    EXPECT_TRUE(questDone());
    EXPECT_TRUE(EventManager::instance->get()->CheckIfComplete("nightInField"));
    EXPECT_FALSE(scene.activateScreenFade) << "the fade runs once";
    world.test().stepSeconds(1);
    EXPECT_EQ(world.fadeAlpha(), 0) << "faded back in";
}

TEST_F(CommonEventsTest, AHeldPlayerDoesNotWalkAndTheTouchButtonsFollowTheirSwitches) {
    // Touch controls are turned on before the scene plays. With them off the buttons are not shown
    // in any case, and finding them hidden would prove nothing about the scene.
    ControlManager::instance->get()->mobile = true;
    TouchControls& touch = *TouchControls::instance->get();
    CommonEvents& scene = play([](CommonEvents& e) {
        e.lockPlayer = true;
        e.hideTouchButtons = true;
    });
    const Vec3 before = world.walker().transform().position();
    world.walk({1, 0}, 0.5);
    test::expectNear(world.walker().transform().position(), before, 1e-4f);
    EXPECT_FALSE(touch.touchController->activeSelf());
    EXPECT_FALSE(touch.touchConfirmButton->activeSelf());
    // The hide switch is cleared together with setting the show switch, so the running scene gets
    // one clear request.
    scene.hideTouchButtons = false;
    scene.showTouchButtons = true;
    world.test().step();
    EXPECT_TRUE(touch.touchController->activeSelf());
    ControlManager::instance->get()->mobile = false;
    touch.Show(false);
    world.test().step();
    EXPECT_FALSE(touch.touchController->activeSelf()) << "shown only with touch controls on";
}

TEST_F(CommonEventsTest, ABlackScreenIsOpaqueAtOnceAndTheSceneChangeLoadsAfterItsFade) {
    play([](CommonEvents& e) {
        e.blackScreen = true;
        e.changeScene = true;
        e.scene = "Town";
        e.transitionTime = 0.5f;
    });
    world.test().step();
    EXPECT_EQ(world.fadeAlpha(), 1) << "opaque from the first frame, and kept so by the scene change";
    // One frame and 0.4 s have passed, still short of the 0.5 s transition, so the old map must be
    // the active one.
    world.test().stepSeconds(0.4);
    EXPECT_EQ(world.activeScene(), "HomePlayer");
    EXPECT_TRUE(world.waitForScene("Town"));
}

TEST_F(CommonEventsTest, ASceneChangeToAnUnknownSceneIsLoggedOnceAndStaysPut) {
    play([](CommonEvents& e) {
        e.changeScene = true;
        e.scene = "Nowhere";
        e.transitionTime = 0.1f;
    });
    // Five times the transition time, long enough for a scene that kept trying to log more than
    // once; the count must be exactly one.
    world.test().stepSeconds(0.5);
    EXPECT_EQ(world.test().countLogged("Journey :: there is no scene Nowhere"), 1u);
    EXPECT_EQ(world.activeScene(), "HomePlayer");
}

}  // namespace
