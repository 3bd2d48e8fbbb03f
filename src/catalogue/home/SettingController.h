#pragma once
// The settings panel and the five settings it owns: background music, sound
// effects, vibration, the opponent's tiles and the note delay. Each lives in
// the preferences and is saved the moment it changes; the music, effect and
// vibration switches reach the sound service and the haptics at once, and
// again whenever a scene's hub starts (applyToServices), so what the player
// hears and feels always follows them.
//
// The note delay moves in steps of 50 ms and stays within ±500 ms.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Text.h"

namespace tunefall {

class SettingController : public engine::Component {
public:
    static constexpr float kDelayStepMs = 50;
    static constexpr float kMaxDelayMs = 500;

    engine::Ref<engine::Text> txtOpponentNote;
    engine::Ref<engine::Text> txtVibration;
    engine::Ref<engine::Text> txtDelayTime;
    engine::Ref<engine::Text> txtSfx;
    engine::Ref<engine::Text> txtBGMusic;

    // "isBgMusicOn", "isSfxOn", "isVibration", "isDisplayOpNote": int, on when
    // above 0, default on. "timeNoteDelay": float milliseconds, default 0.
    static bool isBgMusicOn();
    static void setIsBgMusicOn(bool on);
    static bool isSfxOn();
    static void setIsSfxOn(bool on);
    static bool isVibration();
    static void setIsVibration(bool on);
    static bool isDisplayOpNote();
    static void setIsDisplayOpNote(bool on);
    // A stored value outside ±500 (from an older version) reads clamped.
    static float timeNoteDelay();
    static void setTimeNoteDelay(float milliseconds);

    // Brings the sound service and the haptics in line with the switches.
    static void applyToServices();

    void OnBgMusicClick();
    void OnSfxClick();
    void OnVibrationClick();
    void OnDisPlayOpNoteClick();
    void OnAddDelayTime();
    void OnMinusDelayTime();
    void refreshTexts();
    // Shows the panel with its labels up to date, or hides it.
    void Open();
    void Close();

    // "ON" / "OFF" in the panel's highlight colour, after the setting's name.
    static std::string switchLabel(const std::string& name, bool on);
    // "0ms", "-50ms", "150ms".
    static std::string delayLabel(float milliseconds);

    static void describe(engine::Schema<SettingController>& s) {
        s.field("txtOpponentNote", &SettingController::txtOpponentNote)
            .field("txtVibration", &SettingController::txtVibration)
            .field("txtDelayTime", &SettingController::txtDelayTime)
            .field("txtSfx", &SettingController::txtSfx)
            .field("txtBGMusic", &SettingController::txtBGMusic)
            .method("OnBgMusicClick", &SettingController::OnBgMusicClick)
            .method("OnSfxClick", &SettingController::OnSfxClick)
            .method("OnVibrationClick", &SettingController::OnVibrationClick)
            .method("OnDisPlayOpNoteClick", &SettingController::OnDisPlayOpNoteClick)
            .method("OnAddDelayTime", &SettingController::OnAddDelayTime)
            .method("OnMinusDelayTime", &SettingController::OnMinusDelayTime)
            .method("Open", &SettingController::Open)
            .method("Close", &SettingController::Close);
    }

protected:
    void onStart() override { refreshTexts(); }
};

}  // namespace tunefall
