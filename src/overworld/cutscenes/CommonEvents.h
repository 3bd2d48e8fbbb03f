#pragma once
// The script of a cut scene: a scene object carries one with its switches
// set, and enabling the object (or loading its scene) plays them. Some act
// once when the component first runs (a black screen, music, placing,
// facing and hiding the player), the others on every frame while it runs
// (holding the walker, a timed fade that turns with marker changes, marks, a
// timed scene change, day and night, the touch buttons, keeping the game
// menu closed). Authors sequence scenes by enabling and disabling these
// objects, usually through marker activators.
//
// Day and night change the persistent light, so they outlast the scene.
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

struct LightSetting {
    float intensity;
    engine::Color color;
};

class CommonEvents : public engine::Component {
public:
    static constexpr LightSetting kNight{0.1f, {0, 0.2f, 1, 1}};
    static constexpr LightSetting kDay{1.4f, {1, 1, 1, 1}};
    static constexpr const char* kPlayerLayer = "Player";
    static constexpr const char* kHiddenPlayerLayer = "Default";

    bool blackScreen = false;
    bool fadeFromBlack = false;
    bool activateScreenFade = false;
    float fadeTime = 1;
    bool blockGameMenu = false;
    bool hideTouchButtons = false;
    bool showTouchButtons = false;
    bool markEventCompleteAfterFade = false;
    bool markQuestCompleteAfterFade = false;
    bool markEventComplete = false;
    bool markQuestComplete = false;
    std::string eventToMark;
    std::string questToMark;
    bool lockPlayer = false;
    bool hidePlayer = false;
    bool facePlayerDown = false;
    bool facePlayerLeft = false;
    bool facePlayerUp = false;
    bool facePlayerRight = false;
    bool transposePlayer = false;
    float x = 0;
    float y = 0;
    float z = 0;
    bool changeBGM = false;
    int BGM = 0;
    bool dayTime = false;
    bool nightTime = false;
    bool changeScene = false;
    std::string scene;
    float transitionTime = 1;

    // Puts the setting on the persistent light, when there is one.
    static void ApplyLight(const LightSetting& setting);

    static void describe(engine::Schema<CommonEvents>& s) {
        s.field("blackScreen", &CommonEvents::blackScreen)
            .field("fadeFromBlack", &CommonEvents::fadeFromBlack)
            .field("activateScreenFade", &CommonEvents::activateScreenFade)
            .field("fadeTime", &CommonEvents::fadeTime)
            .field("blockGameMenu", &CommonEvents::blockGameMenu)
            .field("hideTouchButtons", &CommonEvents::hideTouchButtons)
            .field("showTouchButtons", &CommonEvents::showTouchButtons)
            .field("markEventCompleteAfterFade", &CommonEvents::markEventCompleteAfterFade)
            .field("markQuestCompleteAfterFade", &CommonEvents::markQuestCompleteAfterFade)
            .field("markEventComplete", &CommonEvents::markEventComplete)
            .field("markQuestComplete", &CommonEvents::markQuestComplete)
            .field("eventToMark", &CommonEvents::eventToMark)
            .field("questToMark", &CommonEvents::questToMark)
            .field("lockPlayer", &CommonEvents::lockPlayer)
            .field("hidePlayer", &CommonEvents::hidePlayer)
            .field("facePlayerDown", &CommonEvents::facePlayerDown)
            .field("facePlayerLeft", &CommonEvents::facePlayerLeft)
            .field("facePlayerUp", &CommonEvents::facePlayerUp)
            .field("facePlayerRight", &CommonEvents::facePlayerRight)
            .field("transposePlayer", &CommonEvents::transposePlayer)
            .field("x", &CommonEvents::x)
            .field("y", &CommonEvents::y)
            .field("z", &CommonEvents::z)
            .field("changeBGM", &CommonEvents::changeBGM)
            .field("BGM", &CommonEvents::BGM)
            .field("dayTime", &CommonEvents::dayTime)
            .field("nightTime", &CommonEvents::nightTime)
            .field("changeScene", &CommonEvents::changeScene)
            .field("scene", &CommonEvents::scene)
            .field("transitionTime", &CommonEvents::transitionTime);
    }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void placeAndFacePlayer() const;
    void runTimedFade(float delta);
    void runSceneChange(float delta);

    bool sceneRequested_ = false;
};

}  // namespace tunefall
