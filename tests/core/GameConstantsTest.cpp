/*
 * Checks the game's shared constants and colours: the values they hold once an engine has started,
 * how a number picks an entry of the box colour ramp, and how ColorConfig paints the components
 * beside it. Tests that read GameConstants keep a TestEngine alive, because starting one puts
 * those writable statics back to their defaults. The painting tests go through paintedObject,
 * which adds the components, sets the flags and steps the engine, so that a test reads finished
 * colours.
 */
#include <gtest/gtest.h>

#include "catalogue/BuiltInSongIds.h"
#include "core/ColorConfig.h"
#include "core/GameColors.h"
#include "core/GameConstants.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

// The expected channels are written as rounded decimals, so they are compared within 1e-6. Alpha
// has to be 1 for each colour passed in, which also shows that deriving a colour leaves alpha
// alone.
void expectColor(Color actual, float r, float g, float b) {
    EXPECT_NEAR(actual.r, r, 1e-6f);
    EXPECT_NEAR(actual.g, g, 1e-6f);
    EXPECT_NEAR(actual.b, b, 1e-6f);
    EXPECT_FLOAT_EQ(actual.a, 1);
}

}  // namespace

TEST(GameConstants, DerivedValuesAtStartUp) {
    TestEngine test;
    EXPECT_EQ(GameConstants::DEFAULT_SONG_ID, kBuiltInSongIds.front());
    expectColor(GameConstants::MAIN_COLOR, 160 / 255.0f, 221 / 255.0f, 1.0f);
    // Brighter and darker lie equally far from the main colour. Red is 160 / 255 = 0.6274510;
    // adding 0.5490196 gives 1.1764706 and subtracting it gives 0.0784314. Brighter channels pass
    // 1, so clamping them would break this check.
    expectColor(GameConstants::BRIGHTER_COLOR, 1.1764706f, 1.1411765f, 1.4313725f);
    expectColor(GameConstants::DARKER_COLOR, 0.0784314f, 0.5921569f, 0.5686275f);
    EXPECT_EQ(GameConstants::SHARE_TEXT, "Come play this piano game : Perfect");
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(GameConstants::STORE_LINK.rfind("https://", 0), 0u);
    EXPECT_NE(GameConstants::STORE_LINK.find("vn.tunefall.game"), std::string::npos);
    EXPECT_EQ(GameConstants::OFFLINE_WAIT_MS, 15000);
}

TEST(GameConstants, LaterMainColourLeavesDerivedColoursAlone) {
    TestEngine test;
    // The copy is taken before MAIN_COLOR changes, so the comparison shows that the derived colour
    // is worked out once and not on each read.
    Color brighter = GameConstants::BRIGHTER_COLOR;
    GameConstants::MAIN_COLOR = Color::black();
    EXPECT_EQ(GameConstants::BRIGHTER_COLOR, brighter);
}

TEST(GameConstants, EveryEngineRunStartsFromDefaults) {
    {
        // The inner scope ends the first engine before the second starts. The 5 would still be
        // there if starting an engine did not restore 30.
        TestEngine first;
        GameConstants::MAX_HEALTH = 5;
    }
    TestEngine second;
    EXPECT_EQ(GameConstants::MAX_HEALTH, 30);
}

TEST(GameColors, BandsPickTheRightEntry) {
    struct Case {
        int n;
        std::size_t entry;
    };
    // The cases sit on both sides of the band edges. Zero, negatives and 6 to 9 share entry 5;
    // after that 14 gives entry 6 and 15 gives entry 7. From 100 upwards the answer stays at 13,
    // so 5000 does not run off the ramp.
    for (Case c : {Case{1, 0}, Case{5, 4}, Case{0, 5}, Case{-3, 5}, Case{6, 5}, Case{9, 5}, Case{10, 6}, Case{14, 6},
                   Case{15, 7}, Case{19, 7}, Case{20, 8}, Case{29, 8}, Case{30, 9}, Case{39, 9}, Case{40, 10},
                   Case{49, 10}, Case{50, 11}, Case{69, 11}, Case{70, 12}, Case{99, 12}, Case{100, 13},
                   Case{5000, 13}}) {
        EXPECT_EQ(GameColors::boxColorIndex(c.n), c.entry) << "n = " << c.n;
    }
}

TEST(GameColors, ShortAuthoredRampLogsInsteadOfReadingPastIt) {
    TestEngine test;
    auto* colors = SceneObject::create("Colors")->addComponent<GameColors>();
    // Only entries 0 and 1 exist here. Asking for 2 reads entry 1, while 100 maps to entry 13,
    // which must give a colour and a log line and not read beyond the vector.
    colors->boxColors = {Color::black(), Color::white()};
    EXPECT_EQ(colors->getBoxColor(2), Color::white());
    EXPECT_EQ(colors->getBoxColor(100), Color::white());
    EXPECT_TRUE(test.loggedContaining("entry 13 is missing"));
    // The shared pointer is checked after a step, which gives the new component a frame to start
    // in.
    test.step();
    EXPECT_EQ(GameColors::ins->get(), colors);
}

namespace {

struct Painted {
    Image* image;
    Text* text;
    SpriteRenderer* sprite;
    ParticleSystem* particles;
};

// The flags have to be set before the step, since that is when ColorConfig acts on them. The
// returned pointers belong to the scene object, so callers must not delete them.
Painted paintedObject(TestEngine& test, bool isMain, bool isButton, bool isButtonUI, bool isBrighter, bool isDarker) {
    SceneObject* object = SceneObject::createUI("Painted");
    Painted p{object->addComponent<Image>(), object->addComponent<Text>(), object->addComponent<SpriteRenderer>(),
              object->addComponent<ParticleSystem>()};
    auto* config = object->addComponent<ColorConfig>();
    config->isMain = isMain;
    config->isButton = isButton;
    config->isButtonUI = isButtonUI;
    config->isBrighter = isBrighter;
    config->isDarker = isDarker;
    test.step();
    return p;
}

}  // namespace

TEST(ColorConfig, FirstSetFlagDecides) {
    TestEngine test;
    // Main and darker are both set and main wins, so the order in which the flags are tested
    // matters.
    Painted mainAndDarker = paintedObject(test, true, false, false, false, true);
    EXPECT_EQ(mainAndDarker.image->color(), GameConstants::MAIN_COLOR);
    EXPECT_EQ(mainAndDarker.text->color(), GameConstants::MAIN_COLOR);
    EXPECT_EQ(mainAndDarker.sprite->color(), GameConstants::MAIN_COLOR);
    // Particles get a range instead of one colour: the chosen colour is the lower end and white
    // the upper.
    EXPECT_TRUE(mainAndDarker.particles->startColor().randomBetweenTwo);
    EXPECT_EQ(mainAndDarker.particles->startColor().min, GameConstants::MAIN_COLOR);
    EXPECT_EQ(mainAndDarker.particles->startColor().max, Color::white());

    Painted button = paintedObject(test, false, true, false, false, false);
    // The two button flags split the work: isButton colours the sprite and leaves the image white,
    // and isButtonUI does the reverse.
    EXPECT_EQ(button.sprite->color(), GameConstants::BUTTON_COLOR);
    EXPECT_EQ(button.image->color(), Color::white());

    Painted buttonUI = paintedObject(test, false, false, true, false, false);
    EXPECT_EQ(buttonUI.image->color(), GameConstants::BUTTON_UI_COLOR);
    EXPECT_EQ(buttonUI.sprite->color(), Color::white());

    Painted darker = paintedObject(test, false, false, false, false, true);
    EXPECT_EQ(darker.text->color(), GameConstants::DARKER_COLOR);
    EXPECT_EQ(darker.particles->startColor().min, GameConstants::DARKER_COLOR);
}

TEST(ColorConfig, NoFlagChangesNothing) {
    TestEngine test;
    Painted none = paintedObject(test, false, false, false, false, false);
    EXPECT_EQ(none.image->color(), Color::white());
    EXPECT_EQ(none.text->color(), Color::white());
    EXPECT_EQ(none.sprite->color(), Color::white());
    EXPECT_FALSE(none.particles->startColor().randomBetweenTwo);
}
