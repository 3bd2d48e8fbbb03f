/*
 * Checks how a singer turns lane calls into animator triggers, tint and idle speed. The fixture
 * builds a sprite, an animator with a chosen set of parameters and then the character, and reads
 * back which triggers are pending. No engine step runs in these tests, so a trigger that was set
 * is still there to be read. Lane calls go through the swap mapping first and, for singing, fall
 * back to the lower four lanes when the animator lacks the upper ones.
 */
#include "rhythm/Character.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "engine/animation/AnimatorController.h"
#include "rhythm/LevelController.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

// Not white, so going back to the authored colour can be told from a reset to plain white.
constexpr Color kAuthoredColor{0.9f, 0.8f, 0.7f, 1};

// Names are grouped by prefix and then by lane, so 4 lanes give 16 names and 8 give 32. The lists
// read back from the animator keep this order.
std::vector<std::string> laneTriggers(int lanes) {
    std::vector<std::string> names;
    for (const char* prefix : {"Sing", "SingLongStart", "SingLongEnd", "MissNote"}) {
        for (int lane = 0; lane < lanes; ++lane) names.push_back(prefix + std::to_string(lane));
    }
    return names;
}

// Four lanes leave out the triggers for lanes 4 to 7, which is what brings the fallback into play.
struct ControllerShape {
    int lanes = 8;
    bool idleSpeed = true;
};

std::shared_ptr<const AnimatorController> controllerWith(ControllerShape shape) {
    auto controller = std::make_shared<AnimatorController>();
    for (const std::string& name : laneTriggers(shape.lanes)) {
        controller->parameters.push_back({name, AnimatorParameterType::Trigger, 0});
    }
    controller->parameters.push_back({"Idle", AnimatorParameterType::Trigger, 0});
    if (shape.idleSpeed) controller->parameters.push_back({"IdleSpeed", AnimatorParameterType::Float, 1});
    return controller;
}

struct CharacterTest : ::testing::Test {
    // The tests can change global constants, so they are restored here, which also happens after a
    // failed assertion.
    ~CharacterTest() override { GameConstants::restoreDefaults(); }

    // The renderer, its colour and the animator are set up before the character is added, because
    // it picks them up at that moment. Each call points the animator member at the newest singer,
    // so earlier singers can no longer be read through setTriggers.
    Character* makeSinger(ControllerShape shape = {}) {
        SceneObject* object = SceneObject::create("Singer");
        object->addComponent<SpriteRenderer>()->setColor(kAuthoredColor);
        animator = object->addComponent<Animator>();
        animator->setController(controllerWith(shape));
        return object->addComponent<Character>();
    }
    std::vector<std::string> setTriggers() const {
        std::vector<std::string> set;
        for (const AnimatorParameter& parameter : animator->parameters()) {
            // Floats such as IdleSpeed are passed over, since they have no pending state.
            if (parameter.type == AnimatorParameterType::Trigger && animator->isTriggerSet(parameter.name)) {
                set.push_back(parameter.name);
            }
        }
        return set;
    }
    // The flag lives in the shared level controller, so it applies to singers that already exist
    // as well.
    void setSwap(bool swap) { LevelController::Instance()->isSwapCharacter = swap; }

    TestEngine engineUnderTest{test::withGameAssets()};
    Animator* animator = nullptr;
};

}  // namespace

TEST(CharacterLaneMapping, SwapTurnsTheOuterLanesRound) {
    // Lanes 0 and 3 change places, as do 4 and 7, while 1, 2, 5 and 6 stay. Mapping twice
    // therefore gives the first lane back.
    const int swapped[8] = {3, 1, 2, 0, 7, 5, 6, 4};
    for (int lane = 0; lane < 8; ++lane) {
        EXPECT_EQ(Character::MapLaneForSwap(lane, false), lane) << lane;
        EXPECT_EQ(Character::MapLaneForSwap(lane, true), swapped[lane]) << lane;
    }
}

TEST_F(CharacterTest, EachCallSetsTheTriggerOfItsMappedLaneWithFallbackForUpperLanes) {
    enum class Call { Sing, LongStart, LongEnd, Miss };
    struct Case {
        bool swap;
        int animatorLanes;
        Call call;
        int lane;
        std::vector<std::string> expected;
    };
    // For swap with four animator lanes and lane 4: 4 maps to 7, which is missing, then 4 & 3 = 0
    // maps to 3, giving Sing3. The mask is applied to the lane passed in, not to the mapped one.
    const std::vector<Case> cases = {
        {false, 8, Call::Sing, 0, {"Sing0"}},
        {true, 8, Call::Sing, 0, {"Sing3"}},
        {true, 8, Call::Sing, 5, {"Sing5"}},
        {true, 8, Call::Miss, 7, {"MissNote4"}},
        {false, 8, Call::LongStart, 4, {"SingLongStart4"}},
        {true, 8, Call::LongEnd, 3, {"SingLongEnd0"}},
        // Lanes 4..7 missing: sing and long-sing fall back to lane & 3, mapped again.
        {false, 4, Call::Sing, 6, {"Sing2"}},
        {true, 4, Call::Sing, 6, {"Sing2"}},
        {true, 4, Call::Sing, 4, {"Sing3"}},
        {false, 4, Call::LongStart, 5, {"SingLongStart1"}},
        {true, 4, Call::LongEnd, 7, {"SingLongEnd0"}},  // 7 -> 4 missing, 7 & 3 = 3 -> 0
        // A miss has no fallback.
        {false, 4, Call::Miss, 5, {}},
        {false, 4, Call::Miss, 1, {"MissNote1"}},
    };
    for (const Case& c : cases) {
        setSwap(c.swap);
        // A new singer for each case, so triggers left pending by the previous case do not show up
        // in this one.
        Character* singer = makeSinger({.lanes = c.animatorLanes});
        switch (c.call) {
            case Call::Sing: singer->Sing(c.lane); break;
            case Call::LongStart: singer->SingLongStart(c.lane); break;
            case Call::LongEnd: singer->SingLongEnd(c.lane); break;
            case Call::Miss: singer->MissNote(c.lane); break;
        }
        EXPECT_EQ(setTriggers(), c.expected)
            << "swap " << c.swap << ", lanes " << c.animatorLanes << ", call " << int(c.call) << ", lane " << c.lane;
    }
}

TEST_F(CharacterTest, ALongNoteNeverInheritsAPendingStartOrEnd) {
    Character* singer = makeSinger();
    // Two leftovers on other lanes, one start and one end. A new start has to clear both kinds on
    // all lanes, or the animator could enter the wrong pose or leave the hold at once.
    animator->setTrigger("SingLongEnd2");
    animator->setTrigger("SingLongStart6");
    singer->SingLongStart(0);
    EXPECT_EQ(setTriggers(), std::vector<std::string>{"SingLongStart0"});
    // The start from the call above is still pending and must be cleared here in turn.
    singer->SingLongEnd(1);
    EXPECT_EQ(setTriggers(), std::vector<std::string>{"SingLongEnd1"});
}

TEST_F(CharacterTest, IdleSpeedMakesOneIdleCycleLastOneBeat) {
    struct Case {
        float clipLength;
        float scale;
        int bpm;
        float expected;
    };
    // The speed is clip length times scale divided by the length of a beat, which is 60 / bpm
    // seconds. At 120 bpm a beat lasts 0.5 s, so a clip of 0.6 s needs 0.6 / 0.5 = 1.2.
    const std::vector<Case> cases = {
        {0.5f, 1, 100, 0.5f / 0.6f},
        {0.6f, 1, 120, 1.2f},
        {0.5f, 2, 60, 1.0f},
    };
    for (const Case& c : cases) {
        Character* singer = makeSinger();
        auto clip = std::make_shared<AnimationClip>();
        clip->length = c.clipLength;
        singer->idleClip = clip;
        singer->idleSpeedScale = c.scale;
        // One tick has three effects to check: the speed field, the animator parameter and the
        // Idle trigger.
        singer->Tick(c.bpm);
        EXPECT_NEAR(singer->idleSpeed, c.expected, 1e-5f) << c.bpm;
        EXPECT_NEAR(animator->getFloat("IdleSpeed"), c.expected, 1e-5f) << c.bpm;
        EXPECT_EQ(setTriggers(), std::vector<std::string>{"Idle"});
    }
}

TEST_F(CharacterTest, AnAnimatorWithoutIdleSpeedStillBopsOnEveryBeat) {
    Character* singer = makeSinger({.idleSpeed = false});
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 0.5f;
    singer->idleClip = clip;
    // Cleared after the setup, so a warning counted below can come from the beat alone. The absent
    // parameter has to be passed over quietly.
    engineUnderTest.clearLogs();
    singer->Idle(100);
    EXPECT_EQ(setTriggers(), std::vector<std::string>{"Idle"});
    EXPECT_EQ(engineUnderTest.logs().count(LogLevel::Warning), 0);
}

TEST_F(CharacterTest, AMissTintsTheSingerUntilTheNextSingLongStartOrBeat) {
    Character* singer = makeSinger();
    auto* sprite = singer->getComponent<SpriteRenderer>();
    EXPECT_EQ(singer->baseColor, kAuthoredColor);

    singer->MissNote(2);
    // The tint must differ from the authored colour for the checks that follow to tell the two
    // states apart.
    EXPECT_EQ(sprite->color(), Color::fromBytes(85, 40, 193));
    singer->SingLongEnd(2);
    EXPECT_EQ(sprite->color(), Color::fromBytes(85, 40, 193)) << "the end of a hold keeps the tint";
    singer->Sing(2);
    EXPECT_EQ(sprite->color(), kAuthoredColor);

    singer->MissNote(6);  // no such trigger: tinted all the same
    EXPECT_EQ(sprite->color(), Color::fromBytes(85, 40, 193));
    singer->SingLongStart(1);
    EXPECT_EQ(sprite->color(), kAuthoredColor);

    singer->MissNote(0);
    singer->Idle(120);
    EXPECT_EQ(sprite->color(), kAuthoredColor);
}

TEST_F(CharacterTest, TheSpriteIsShownOnlyWhenCharactersAreOn) {
    EXPECT_TRUE(makeSinger()->spriteRenderer->enabled());
    // Changed between two singers, because the flag is read when a character is added.
    GameConstants::IS_SHOW_CHARACTER = 0;
    EXPECT_FALSE(makeSinger()->spriteRenderer->enabled());
}

TEST_F(CharacterTest, TheRendererOfAChildIsUsedWhenTheSingerHasNone) {
    // The parent gets neither a renderer nor an animator, so the search has to go down to the
    // child and the miss must cope without triggers.
    SceneObject* object = SceneObject::create("Singer");
    SceneObject* body = SceneObject::create("Body", object);
    body->addComponent<SpriteRenderer>()->setColor(kAuthoredColor);
    auto* singer = object->addComponent<Character>();
    EXPECT_EQ(singer->spriteRenderer.get(), body->getComponent<SpriteRenderer>());
    singer->MissNote(0);  // no animator at all: only the tint
    EXPECT_EQ(body->getComponent<SpriteRenderer>()->color(), singer->colorChangeWhenMiss);
}
