/*
 * Raw mouse, finger, keyboard, text and wheel input is queued on the input system, latched by an
 * engine step, and read back through the static Input functions. Changes such as down, up, typed
 * text and scrolling are visible for one frame, while held state persists. When a press and its
 * release arrive between two frames, the release waits for the following frame so that both can be
 * seen. The remaining tests need no engine step: they cover reads without an engine and the
 * conversion of SDL codes and names to keys.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputEvents.h"
#include "engine/render/Screen.h"
#include "support/TestEngine.h"

using namespace engine;
using tunefall::test::TestEngine;

namespace {

// Owns one engine per test, with input declared after test because it refers into that engine.
class InputTest : public ::testing::Test {
protected:
    TestEngine test;
    InputSystem& input = test.engine().input();

    void frame() { test.step(); }
    // The span does not own its elements, so they are copied out; the result stays a snapshot of
    // this frame even after later frames change the list.
    static std::vector<Touch> touches() {
        std::span<const Touch> all = Input::touches();
        return {all.begin(), all.end()};
    }
    // Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value.
    // With no touches, getTouch(0) still returns a touch, whose phase is Canceled.
    static Touch onlyTouch() {
        EXPECT_EQ(Input::touchCount(), 1);
        return Input::getTouch(0);
    }
};

// SDL finger coordinates run from 0 to 1 across the window with y pointing down, not in pixels.
SDL_Event fingerEvent(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// A nonzero repeat marks the key-down events the system sends while a key is held. The scancode
// stays zero, which is SDL_SCANCODE_UNKNOWN, so the key is found by its keycode alone.
SDL_Event keyEvent(Uint32 type, SDL_Keycode keycode, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = keycode;
    event.key.repeat = repeat;
    return event;
}

}  // namespace

// The left mouse button acts as a touch with finger id 0. The delta is measured against the
// previous frame: (15, 28) - (10, 20) = (5, 8), and it returns to zero once movement stops.
TEST_F(InputTest, MouseTouchGoesThroughEveryPhaseAndLeavesAfterItsLastFrame) {
    input.mouseDown(0, {10, 20});
    frame();
    Touch touch = onlyTouch();
    EXPECT_EQ(touch.phase, TouchPhase::Began);
    EXPECT_EQ(touch.fingerId, 0);
    EXPECT_EQ(touch.position, Vec2(10, 20));

    frame();
    EXPECT_EQ(onlyTouch().phase, TouchPhase::Stationary);

    input.mouseMove({15, 28});
    frame();
    touch = onlyTouch();
    EXPECT_EQ(touch.phase, TouchPhase::Moved);
    EXPECT_EQ(touch.deltaPosition, Vec2(5, 8));
    EXPECT_EQ(Input::mousePosition(), Vec2(15, 28));

    frame();
    EXPECT_EQ(onlyTouch().phase, TouchPhase::Stationary);
    EXPECT_EQ(onlyTouch().deltaPosition, Vec2(0, 0));

    input.mouseUp(0, {15, 28});
    frame();
    EXPECT_EQ(onlyTouch().phase, TouchPhase::Ended);

    // An ended touch is listed for one frame and then dropped. Asking for an index past the end
    // gives a touch with phase Canceled.
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);
}

// The touch and the mouse button follow the same rule: the button still counts as held in the
// first frame, and its up edge comes in the second.
TEST_F(InputTest, QuickClickBetweenFramesIsBeganThenEnded) {
    input.mouseDown(0, {4, 4});
    input.mouseUp(0, {4, 4});
    frame();
    EXPECT_EQ(onlyTouch().phase, TouchPhase::Began);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButton(0));
    EXPECT_FALSE(Input::getMouseButtonUp(0));

    frame();
    EXPECT_EQ(onlyTouch().phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButtonUp(0));

    frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::getMouseButtonUp(0));
}

// Button 1 still reports as a mouse button but creates no touch.
TEST_F(InputTest, OnlyTheLeftMouseButtonTouches) {
    input.mouseDown(1, {3, 3});
    frame();
    EXPECT_TRUE(Input::getMouseButtonDown(1));
    EXPECT_EQ(Input::touchCount(), 0);
}

// Device finger ids can be large, so each touch gets the lowest free small id and keeps it until
// it leaves the list. A finger that lifts must not shift the ids of the others.
TEST_F(InputTest, FingerIdsStaySmallStableAndAreReusedOnceATouchIsGone) {
    input.fingerDown(1001, {1, 1});
    frame();
    input.fingerDown(2002, {2, 2});
    frame();
    std::vector<Touch> now = touches();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[0].fingerId, 0);
    EXPECT_EQ(now[1].fingerId, 1);
    EXPECT_EQ(now[1].phase, TouchPhase::Began);

    input.fingerUp(1001, {1, 1});
    input.fingerDown(3003, {3, 3});  // the ended touch still holds id 0 this frame
    frame();
    now = touches();
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(now[0].phase, TouchPhase::Ended);
    EXPECT_EQ(now[1].fingerId, 1);
    EXPECT_EQ(now[2].fingerId, 2);

    // This frame drops the ended touch and frees id 0. Finger 4004 then takes that id but is
    // appended last, so the list follows arrival order, not id order: 1, 2, 0.
    frame();
    input.fingerDown(4004, {4, 4});
    frame();
    now = touches();
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(now[0].fingerId, 1);
    EXPECT_EQ(now[1].fingerId, 2);
    EXPECT_EQ(now[2].fingerId, 0);
    EXPECT_EQ(now[2].position, Vec2(4, 4));
}

// Only finger 8 moves, by (210 - 200, 190 - 200) = (10, -10). The other must not pick up its phase
// or delta.
TEST_F(InputTest, TwoFingersHaveTheirOwnPhasesAndDeltas) {
    input.fingerDown(7, {100, 100});
    input.fingerDown(8, {200, 200});
    frame();
    input.fingerMove(8, {210, 190});
    frame();
    std::vector<Touch> now = touches();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(now[0].deltaPosition, Vec2(0, 0));
    EXPECT_EQ(now[1].phase, TouchPhase::Moved);
    EXPECT_EQ(now[1].deltaPosition, Vec2(10, -10));
}

// The mouse touch has no reserved id. It takes the lowest free one, which is 1 here because the
// finger already holds 0.
TEST_F(InputTest, MouseIsFingerZeroOnlyWhileNoFingerIsDown) {
    input.fingerDown(5, {1, 1});
    input.mouseDown(0, {9, 9});
    frame();
    std::vector<Touch> now = touches();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[0].fingerId, 0);
    EXPECT_EQ(now[1].fingerId, 1);
    EXPECT_EQ(now[1].position, Vec2(9, 9));
}

// The y axis is flipped as well as scaled: 0.25 from the top becomes 0.75 of the height from the
// bottom.
TEST_F(InputTest, SdlFingersAreScaledToScreenPixelsWithYUp) {
    input.handleEvent(fingerEvent(SDL_FINGERDOWN, 3, 55, 0.25f, 0.25f));
    frame();
    Touch touch = onlyTouch();
    EXPECT_FLOAT_EQ(touch.position.x, 0.25f * float(Screen::width()));
    EXPECT_FLOAT_EQ(touch.position.y, 0.75f * float(Screen::height()));

    // A move and a lift can share a frame. The phase is then Ended, yet the delta still carries
    // the last movement, 0.5 - 0.25 = 0.25 of the width.
    input.handleEvent(fingerEvent(SDL_FINGERMOTION, 3, 55, 0.5f, 0.25f));
    input.handleEvent(fingerEvent(SDL_FINGERUP, 3, 55, 0.5f, 0.25f));
    frame();
    EXPECT_EQ(onlyTouch().phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(onlyTouch().deltaPosition.x, 0.25f * float(Screen::width()));
}

// SDL can synthesise mouse events from touches and touches from the mouse, marking them with
// special ids. Accepting them would count one contact twice. The pending count of zero shows they
// are dropped outright and not merely delayed to a later frame.
TEST_F(InputTest, MouseEventsMadeUpFromTouchesAndTouchesMadeUpFromTheMouseAreIgnored) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.which = SDL_TOUCH_MOUSEID;
    down.button.button = SDL_BUTTON_LEFT;
    input.handleEvent(down);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.which = SDL_TOUCH_MOUSEID;
    motion.motion.x = 40;
    input.handleEvent(motion);
    input.handleEvent(fingerEvent(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f));
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(0, 0));
    EXPECT_EQ(input.pendingCount(), 0u);
}

// Mouse events arrive in pixels, so only y changes: 10 from the top becomes height - 10. The
// zeroed which field does not match the touch-made id, so the event is accepted.
TEST_F(InputTest, SdlMouseUsesScreenPixelsWithYUp) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 30;
    down.button.y = 10;
    input.handleEvent(down);
    frame();
    EXPECT_EQ(onlyTouch().position, Vec2(30, float(Screen::height() - 10)));
    EXPECT_TRUE(Input::getMouseButtonDown(0));
}

// Once focus is gone the matching up events may not arrive, so losing it cancels touches and
// releases keys. The touch ends as Canceled, not Ended, so readers can tell it from a real lift.
TEST_F(InputTest, FocusLossCancelsTouchesAndReleasesKeys) {
    input.fingerDown(1, {5, 5});
    input.pressKey(KeyCode::A);
    frame();
    input.setFocus(false);
    frame();
    EXPECT_EQ(onlyTouch().phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::getKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::getKey(KeyCode::A));
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// The cancel is deferred in the same way as a release, so a touch that began in this frame is
// still reported as Began first.
TEST_F(InputTest, FocusLossRightAfterAPressLetsThePressBeSeenFirst) {
    input.fingerDown(1, {5, 5});
    input.setFocus(false);
    frame();
    EXPECT_EQ(onlyTouch().phase, TouchPhase::Began);
    frame();
    EXPECT_EQ(onlyTouch().phase, TouchPhase::Canceled);
}

TEST_F(InputTest, KeyDownIsSeenByEveryReaderOfTheFrameAndOnlyInThatFrame) {
    input.pressKey(KeyCode::Space);
    EXPECT_FALSE(Input::getKeyDown(KeyCode::Space));  // latched at the next frame only
    frame();
    // Reading does not consume the edge, so the order and number of readers in a frame make no
    // difference.
    for (int reader = 0; reader < 5; ++reader) {
        EXPECT_TRUE(Input::getKeyDown(KeyCode::Space));
        EXPECT_TRUE(Input::getKey(KeyCode::Space));
        EXPECT_TRUE(Input::anyKeyDown());
    }
    frame();
    EXPECT_FALSE(Input::getKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::getKey(KeyCode::Space));
    EXPECT_FALSE(Input::anyKeyDown());

    input.releaseKey(KeyCode::Space);
    frame();
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::getKey(KeyCode::Space));
    frame();
    EXPECT_FALSE(Input::getKeyUp(KeyCode::Space));
}

// Repeat events must not create new down edges, nor may they disturb the hold: the key stays down
// until the real key-up arrives.
TEST_F(InputTest, KeyRepeatsDoNotPressAgain) {
    input.handleEvent(keyEvent(SDL_KEYDOWN, SDLK_x));
    frame();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::X));
    input.handleEvent(keyEvent(SDL_KEYDOWN, SDLK_x, 1));
    frame();
    input.handleEvent(keyEvent(SDL_KEYDOWN, SDLK_x, 1));
    frame();
    EXPECT_FALSE(Input::getKeyDown(KeyCode::X));
    EXPECT_TRUE(Input::getKey(KeyCode::X));
    input.handleEvent(keyEvent(SDL_KEYUP, SDLK_x));
    frame();
    EXPECT_TRUE(Input::getKeyUp(KeyCode::X));
}

// Queued events keep their order even across different keys. The release of A has to wait a frame,
// and B waits behind it although B itself could already be pressed. The frames see A down, then A
// up with B down, then B up.
TEST_F(InputTest, TapsWithinOneFrameArePressedThenReleasedInOrder) {
    input.pressKey(KeyCode::A);
    input.releaseKey(KeyCode::A);
    input.pressKey(KeyCode::B);
    input.releaseKey(KeyCode::B);
    frame();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::A));
    EXPECT_FALSE(Input::getKey(KeyCode::B));
    frame();
    EXPECT_TRUE(Input::getKeyUp(KeyCode::A));
    EXPECT_TRUE(Input::getKeyDown(KeyCode::B));
    frame();
    EXPECT_TRUE(Input::getKeyUp(KeyCode::B));
    EXPECT_EQ(input.pendingCount(), 0u);
}

// Text from both routes is appended in arrival order and cleared at the next frame. The second
// part holds a non-ASCII letter, so UTF-8 has to pass through intact.
TEST_F(InputTest, TypedTextLastsOneFrame) {
    input.typeText("xin ");
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "chào", sizeof(text.text.text));
    input.handleEvent(text);
    frame();
    EXPECT_EQ(Input::inputString(), "xin chào");
    frame();
    EXPECT_EQ(Input::inputString(), "");
}

// The direct step of 1 and the event's 2 add up to 3. Only preciseY is filled in, so the precise
// field has to be the one that is read.
TEST_F(InputTest, WheelStepsAddUpWithinAFrameAndLastOneFrame) {
    input.mouseWheel({0, 1});
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2;
    input.handleEvent(wheel);
    wheel.wheel.which = SDL_TOUCH_MOUSEID;  // made up from a touch: ignored
    input.handleEvent(wheel);
    frame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0, 3));
    frame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0, 0));
}

// No engine is created here, so the static functions must return neutral values when there is
// nothing to read from.
TEST(InputWithoutEngine, ReadsAsNothingPressed) {
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::getKey(KeyCode::A));
    EXPECT_FALSE(Input::getButton("Submit"));
    EXPECT_EQ(Input::getAxis("Horizontal"), 0.0f);
}

// The keycode identifies the key where it is known, and the scancode serves when it is
// SDLK_UNKNOWN. The back key maps to Escape by either route, and a key with no counterpart gives
// None. Both 0 and 1 are tested by scancode because SDL places 0 after 9, so digits cannot be
// mapped as one run starting at 0.
TEST(SdlKeys, KeyCodesAndScanCodesMapToKeys) {
    struct Case {
        SDL_Keycode keycode;
        SDL_Scancode scancode;
        KeyCode expected;
    };
    const Case cases[] = {
        {SDLK_a, SDL_SCANCODE_UNKNOWN, KeyCode::A},
        {SDLK_z, SDL_SCANCODE_UNKNOWN, KeyCode::Z},
        {SDLK_0, SDL_SCANCODE_UNKNOWN, KeyCode::Alpha0},
        {SDLK_9, SDL_SCANCODE_UNKNOWN, KeyCode::Alpha9},
        {SDLK_F12, SDL_SCANCODE_UNKNOWN, KeyCode::F12},
        {SDLK_LCTRL, SDL_SCANCODE_UNKNOWN, KeyCode::LeftControl},
        {SDLK_ESCAPE, SDL_SCANCODE_UNKNOWN, KeyCode::Escape},
        {SDLK_AC_BACK, SDL_SCANCODE_UNKNOWN, KeyCode::Escape},
        {SDLK_UNKNOWN, SDL_SCANCODE_AC_BACK, KeyCode::Escape},
        {SDLK_UNKNOWN, SDL_SCANCODE_Q, KeyCode::Q},  // a layout whose letter is not Latin
        {SDLK_UNKNOWN, SDL_SCANCODE_0, KeyCode::Alpha0},
        {SDLK_UNKNOWN, SDL_SCANCODE_1, KeyCode::Alpha1},
        {SDLK_CAPSLOCK, SDL_SCANCODE_UNKNOWN, KeyCode::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyCodeFromSdl(c.keycode, c.scancode), c.expected) << SDL_GetKeyName(c.keycode);
    }
}

// The round trip also requires names to be unique: if two keys shared one, at least one of them
// would read back as the other. The loop relies on the enumerators being contiguous between None
// and Count, so a new key without a name fails here.
TEST(KeyNames, EveryKeyHasANameThatReadsBack) {
    for (int k = int(KeyCode::None) + 1; k < int(KeyCode::Count); ++k) {
        const KeyCode key = KeyCode(k);
        ASSERT_FALSE(keyCodeName(key).empty()) << k;
        EXPECT_EQ(keyCodeFromName(keyCodeName(key)), key) << keyCodeName(key);
    }
}

// Several spellings may lead to one key, such as "enter" for Return. Lookup is case-sensitive, so
// "Space" is not recognised, and unknown or empty names give None.
TEST(KeyNames, AliasesAndUnknownNames) {
    EXPECT_EQ(keyCodeFromName("left"), KeyCode::LeftArrow);
    EXPECT_EQ(keyCodeFromName("enter"), KeyCode::Return);
    EXPECT_EQ(keyCodeFromName("left control"), KeyCode::LeftControl);
    EXPECT_EQ(keyCodeFromName("page down"), KeyCode::PageDown);
    EXPECT_EQ(keyCodeFromName("Space"), KeyCode::None);
    EXPECT_EQ(keyCodeFromName(""), KeyCode::None);
}
