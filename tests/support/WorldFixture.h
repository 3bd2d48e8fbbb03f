#pragma once
// Boots the packaged game headless into an overworld map the way a song's
// end does (the loading overlay up, then the map's scene), and drives the
// walker with the on-screen stick's axes or the keys.
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Vec.h"
#include "overworld/walker/PlayerController.h"
#include "support/PlayFixture.h"

namespace tunefall::test {

class WorldFixture {
public:
    WorldFixture();
    explicit WorldFixture(TestEngineOptions options);

    // Loads the scene and steps until its map entry has run; false when the
    // scene never came up.
    bool enter(const std::string& scene, bool withLoadingOverlay = true);
    // Steps until the named scene is the active one and has started.
    bool waitForScene(const std::string& scene, double realSeconds = 10);

    PlayerController& walker();
    // The stick as the on-screen joystick sets it; (0, 0) lets it go.
    void holdStick(engine::Vec2 value);
    // Presses a key for one frame and lets it go in the next.
    void tap(engine::KeyCode key);
    // Holds the stick for `seconds` of frames, then lets it go.
    void walk(engine::Vec2 stick, double seconds);
    // The black fade's alpha (1 when there is no fade).
    float fadeAlpha() const;

    TestEngine& test() { return play_.test(); }
    // The same engine as a song's fixture, for playing the songs doors lead to.
    PlayFixture& play() { return play_; }
    const std::string& activeScene();

private:
    PlayFixture play_;
};

}  // namespace tunefall::test
