/*
 * Input, real or simulated, is pushed into an engine's input system, and the tests check what the
 * named buttons and axes then read. Calls such as pressKey, padAxis or handleEvent take effect
 * only at the next engine step, so a test queues input, steps one frame, and then asks the static
 * Input functions. Another group of tests covers where the map of names comes from: an asset file,
 * or the built-in map in the engine's config when that file is absent or malformed. Expected
 * numbers and key bindings rest on the built-in map unless a test supplies its own.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"
#include "support/TestEngine.h"

using namespace engine;
using tunefall::test::TestEngine;

namespace {

// Long enough for smoothing to be visible: an axis moving at 3 per second shifts by 0.3 in one
// such frame.
constexpr double kTenth = 0.1;
constexpr const char* kFallbackLine = "Input map settings/input.json is malformed; using the built-in map";

// Gives each test a fresh engine, so held keys, pad state and logs do not carry over from one test
// to the next.
class InputMapTest : public ::testing::Test {
protected:
    TestEngine test;
    // Members initialise in declaration order, so this reference has to stay below test, which
    // owns the engine it points into.
    InputSystem& input = test.engine().input();

    // Latches the queued input and advances time by delta, so the Input functions can be read
    // right after it. A delta of 0 still latches but lets no time pass.
    void frame(double delta = TestEngine::kFrame) { test.step(1, delta); }
};

// For a removed controller SDL puts the instance id in which, but for an added one it puts the
// device index there, so pad means different things depending on type.
SDL_Event controllerEvent(Uint32 type, SDL_JoystickID pad) {
    SDL_Event event{};
    event.type = type;
    event.cdevice.which = pad;
    return event;
}

// The event starts zeroed, and down selects the event type only; the state field stays 0 in both
// cases.
SDL_Event controllerButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.which = pad;
    event.cbutton.button = Uint8(button);
    return event;
}

// The value is SDL's raw signed 16-bit range, -32768 to 32767, unlike InputSystem::padAxis, which
// these tests feed with -1 to 1.
SDL_Event controllerAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = pad;
    event.caxis.axis = Uint8(axis);
    event.caxis.value = value;
    return event;
}

}  // namespace

// A malformed asset would also leave the built-in map in place, but with a logged error naming the
// file. The second check rules that case out.
TEST(InputMapAsset, PackagedMapIsTheGamesBuiltInOne) {
    TestEngine test(tunefall::test::withGameAssets());
    EXPECT_EQ(test.engine().input().map(), test.engine().config().builtInInput);
    EXPECT_FALSE(test.loggedContaining("settings/input.json"));
}

// Builds the engine directly on scratch folders because the file has to exist before the
// constructor runs. The loaded map replaces the built-in one instead of merging with it: one
// button is listed, and one button is all the map holds.
TEST(InputMapAsset, AMapInTheAssetsIsLoadedAtEngineStart) {
    tunefall::test::ScratchFolder assets("assets");
    tunefall::test::ScratchFolder data("data");
    std::filesystem::create_directories(assets / "settings");
    std::ofstream(assets / "settings" / "input.json")
        << R"({"buttons": [{"name": "Dash", "keys": ["left shift"], "padButtons": ["rightshoulder"]}]})";
    EngineConfig config;
    config.assetsDir = assets.path();
    config.dataDir = data.path();
    config.randomSeed = 1;
    Engine engine(config);
    ASSERT_EQ(engine.input().map().buttons.size(), 1u);
    EXPECT_EQ(engine.input().map().buttons[0].keys, std::vector<KeyCode>{KeyCode::LeftShift});

    // The press goes through the loaded binding, which shows that the map is in use and not merely
    // stored.
    engine.input().pressKey(KeyCode::LeftShift);
    engine.step(TestEngine::kFrame);
    EXPECT_TRUE(Input::getButtonDown("Dash"));
    EXPECT_FALSE(Input::getButton("Submit"));
}

// Each document breaks one rule of the format. The expected error gives the file, then a
// slash-separated path to the offending value with zero-based indices, so /buttons/0/keys/1 is the
// second key of the first button.
TEST_F(InputMapTest, MalformedMapsFallBackToTheBuiltInMapNamingFileAndPath) {
    struct Case {
        const char* document;
        const char* expectedError;
    };
    // The entries run from unparsable text through wrong types, unknown names, range, duplicates
    // and missing or unknown fields to a wrong root. For a duplicate the later entry is blamed,
    // hence /buttons/1/name. The dead zone range excludes 1, since that would leave no travel
    // outside it.
    const Case cases[] = {
        {R"({"buttons": [)", "settings/input.json: not valid JSON"},
        {R"({"axes": [{"name": "Horizontal", "deadZone": "big"}]})",
         "settings/input.json: /axes/0/deadZone: expected a number, got a string"},
        {R"({"buttons": [{"name": "Submit", "keys": ["return", "hyperspace"]}]})",
         "settings/input.json: /buttons/0/keys/1: unknown value 'hyperspace'"},
        {R"({"buttons": [{"name": "Submit", "padButtons": ["z"]}]})",
         "settings/input.json: /buttons/0/padButtons/0: unknown pad button 'z'"},
        {R"({"axes": [{"name": "Horizontal", "padAxis": "sideways"}]})",
         "settings/input.json: /axes/0/padAxis: unknown pad axis 'sideways'"},
        {R"({"axes": [{"name": "Horizontal", "deadZone": 1.5}]})",
         "settings/input.json: /axes/0/deadZone: expected a dead zone from 0 up to (not including) 1"},
        {R"({"buttons": [{"name": "Jump"}, {"name": "Jump"}]})",
         "settings/input.json: /buttons/1/name: duplicate name 'Jump'"},
        {R"({"buttons": [{"keys": ["a"]}]})", "settings/input.json: /buttons/0/name: a name is required"},
        {R"({"button": []})", "settings/input.json: /button: unknown field 'button'"},
        {R"([1, 2])", "settings/input.json: /: expected an object, got an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        // Without this, the fallback line from earlier cases would still be counted and the
        // expected count of one would fail from the second case on.
        test.clearLogs();
        // Emptying the map first means the comparison below can only succeed if loadMap really
        // puts the built-in map back.
        input.setMap({});
        test.writeAsset("settings/input.json", c.document);
        input.loadMap();
        EXPECT_EQ(input.map(), test.engine().config().builtInInput);
        EXPECT_TRUE(test.loggedContaining(c.expectedError));
        EXPECT_EQ(test.countLogged(kFallbackLine), 1u);
    }
}

// A missing file is a normal setup, not an error: the built-in map is restored and the log stays
// completely empty, unlike the malformed case.
TEST_F(InputMapTest, AbsentMapIsTheBuiltInOneWithoutComplaint) {
    input.setMap({});
    input.loadMap();
    EXPECT_EQ(input.map(), test.engine().config().builtInInput);
    EXPECT_TRUE(test.logs().entries().empty());
}

// Submit is bound to both Return and pad button a, while Space drives Jump. The button acts as the
// union of its sources: down fires when the first one is pressed, up when the last one is
// released.
TEST_F(InputMapTest, ButtonIsPressedByItsFirstSourceAndReleasedByItsLast) {
    input.pressKey(KeyCode::Return);
    frame();
    EXPECT_TRUE(Input::getButtonDown("Submit"));
    EXPECT_FALSE(Input::getButtonDown("Jump"));

    // Pad a joins while Return already holds Submit, so there is no second down edge, only a
    // continued hold.
    input.pressKey(KeyCode::Space);
    input.padButton("a", true);
    frame();
    EXPECT_FALSE(Input::getButtonDown("Submit"));
    EXPECT_TRUE(Input::getButton("Submit"));
    EXPECT_TRUE(Input::getButtonDown("Jump"));

    // Return goes up but pad a still holds Submit, so no up edge is reported. Jump loses its only
    // source and does report one.
    input.releaseKey(KeyCode::Return);
    input.releaseKey(KeyCode::Space);
    frame();
    EXPECT_TRUE(Input::getButton("Submit"));
    EXPECT_FALSE(Input::getButtonUp("Submit"));
    EXPECT_TRUE(Input::getButtonUp("Jump"));

    input.padButton("a", false);
    frame();
    EXPECT_TRUE(Input::getButtonUp("Submit"));
    EXPECT_FALSE(Input::getButton("Submit"));
    // The up edge lasts a single frame.
    frame();
    EXPECT_FALSE(Input::getButtonUp("Submit"));
}

// A real key is held so that there is live input to confuse with; an unmapped name still reads
// false or 0 instead of failing.
TEST_F(InputMapTest, UnknownNamesReadAsNothing) {
    input.pressKey(KeyCode::Return);
    frame();
    EXPECT_FALSE(Input::getButton("Nope"));
    EXPECT_EQ(Input::getAxis("Nope"), 0.0f);
    EXPECT_EQ(Input::getAxisRaw("Nope"), 0.0f);
}

// The smoothed value moves towards the raw target at 3 per second. Over 0.1 s frames it goes 0 to
// 0.3, is clamped at 1 after five more, falls to 0.7 on release, then to 0.4 when the opposite key
// is pressed, without snapping to zero first.
TEST_F(InputMapTest, KeyAxisIsSmoothedBySensitivityAndGravityWhileRawJumps) {
    input.pressKey(KeyCode::RightArrow);
    frame(kTenth);
    EXPECT_NEAR(Input::getAxis("Horizontal"), 0.3f, 1e-5f);
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), 1.0f);
    test.step(5, kTenth);
    EXPECT_EQ(Input::getAxis("Horizontal"), 1.0f);

    input.releaseKey(KeyCode::RightArrow);
    frame(kTenth);
    EXPECT_NEAR(Input::getAxis("Horizontal"), 0.7f, 1e-5f);
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), 0.0f);

    input.pressKey(KeyCode::A);
    frame(kTenth);
    EXPECT_NEAR(Input::getAxis("Horizontal"), 0.4f, 1e-5f);
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), -1.0f);

    // A is still held, so the two directions cancel and the raw value is 0.
    input.pressKey(KeyCode::D);
    frame(kTenth);
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), 0.0f);
}

// Smoothing scales with the frame's delta, so a zero delta leaves the smoothed value where it was,
// while the raw value follows the key at once.
TEST_F(InputMapTest, KeyAxisDoesNotMoveWhileTimeStandsStill) {
    input.pressKey(KeyCode::UpArrow);
    frame(0);
    EXPECT_EQ(Input::getAxis("Vertical"), 0.0f);
    EXPECT_EQ(Input::getAxisRaw("Vertical"), 1.0f);
}

// Travel outside the dead zone is rescaled to start from 0: with a dead zone of 0.2, 0.6 becomes
// (0.6 - 0.2) / (1 - 0.2) = 0.5, and full tilt still gives 1. The step from -1 to 1 in one frame
// shows that pad input skips smoothing. Vertical reads negated because the map inverts it.
TEST_F(InputMapTest, PadAxisIsRawAfterTheDeadZoneAndInvertedWhereTheMapSays) {
    struct Case {
        float value;
        float horizontal;
    };
    const Case cases[] = {{0.1f, 0}, {-0.2f, 0}, {0.6f, 0.5f}, {-1.0f, -1.0f}, {1.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        input.padAxis("leftx", c.value);
        input.padAxis("lefty", c.value);
        frame();
        EXPECT_NEAR(Input::getAxis("Horizontal"), c.horizontal, 1e-5f);
        EXPECT_NEAR(Input::getAxisRaw("Horizontal"), c.horizontal, 1e-5f);
        EXPECT_NEAR(Input::getAxis("Vertical"), -c.horizontal, 1e-5f);
    }
}

// Removal must let go of whatever that controller held, as no button-up or axis event follows it.
// Otherwise Submit would stay pressed and Horizontal would stay at 1.
TEST_F(InputMapTest, ControllerEventsDriveButtonsAndAxesUntilTheControllerGoes) {
    input.handleEvent(controllerButton(7, SDL_CONTROLLER_BUTTON_A, true));
    input.handleEvent(controllerAxis(7, SDL_CONTROLLER_AXIS_LEFTX, 32767));
    frame();
    EXPECT_TRUE(Input::getButtonDown("Submit"));
    EXPECT_EQ(Input::getAxis("Horizontal"), 1.0f);

    input.handleEvent(controllerEvent(SDL_CONTROLLERDEVICEREMOVED, 7));
    frame();
    EXPECT_TRUE(Input::getButtonUp("Submit"));
    EXPECT_EQ(Input::getAxis("Horizontal"), 0.0f);
}

// A device that fails to open is logged and not counted, and rumble returns false when no
// controller can take it.
TEST_F(InputMapTest, ControllersThatCannotOpenAreSkippedAndRumbleReportsNoTaker) {
    input.handleEvent(controllerEvent(SDL_CONTROLLERDEVICEADDED, 0));
    EXPECT_EQ(input.controllerCount(), 0u);
    EXPECT_TRUE(test.loggedContaining("Game controller"));
    EXPECT_FALSE(input.rumble(0.5f, 1.0f, 200));
}

// Virtual input is queued like the rest, so Jump still reads false before the frame. Axis values
// are clamped, turning 2.0 into 1.0, and are not smoothed, so -0.4 is reached in one frame.
TEST_F(InputMapTest, VirtualButtonsAndAxesMergeIntoTheNamedOnes) {
    VirtualInput::setButton("Jump", true);
    VirtualInput::setButton("Pause", true);
    VirtualInput::setAxis("Horizontal", -0.4f);
    VirtualInput::setAxis("Steer", 2.0f);
    EXPECT_FALSE(Input::getButton("Jump"));
    frame();
    EXPECT_TRUE(Input::getButtonDown("Jump"));
    EXPECT_TRUE(Input::getButtonDown("Pause"));
    EXPECT_NEAR(Input::getAxis("Horizontal"), -0.4f, 1e-6f);
    EXPECT_NEAR(Input::getAxisRaw("Horizontal"), -0.4f, 1e-6f);
    EXPECT_EQ(Input::getAxis("Steer"), 1.0f);

    // Space takes over Jump in the same frame in which the virtual source lets go, so the button
    // stays held with no up edge.
    input.pressKey(KeyCode::Space);
    VirtualInput::setButton("Jump", false);
    frame();
    EXPECT_TRUE(Input::getButton("Jump"));
    EXPECT_FALSE(Input::getButtonUp("Jump"));

    VirtualInput::setButton("Pause", false);
    VirtualInput::setAxis("Horizontal", 0);
    frame();
    EXPECT_TRUE(Input::getButtonUp("Pause"));
    EXPECT_EQ(Input::getAxis("Horizontal"), 0.0f);
}

// The release is held back for one frame; if both were applied together, the tap would never be
// seen as pressed.
TEST_F(InputMapTest, VirtualTapBetweenFramesIsPressedThenReleased) {
    VirtualInput::setButton("Submit", true);
    VirtualInput::setButton("Submit", false);
    frame();
    EXPECT_TRUE(Input::getButtonDown("Submit"));
    frame();
    EXPECT_TRUE(Input::getButtonUp("Submit"));
}

// The assets folder is left empty, so the map comes from the config. The default bindings are
// replaced before the engine is constructed, because that is when the map is chosen.
TEST(InputMapAsset, TheConfiguredBuiltInMapStandsInForAMissingAsset) {
    tunefall::test::ScratchFolder assets("assets");
    tunefall::test::ScratchFolder data("data");
    EngineConfig config;
    config.assetsDir = assets.path();
    config.dataDir = data.path();
    config.builtInInput.buttons = {{"Dash", {KeyCode::LeftShift}, {}}};
    Engine engine(config);
    EXPECT_EQ(engine.input().map(), config.builtInInput);
    engine.input().pressKey(KeyCode::LeftShift);
    engine.step(TestEngine::kFrame);
    EXPECT_TRUE(Input::getButtonDown("Dash"));
}
