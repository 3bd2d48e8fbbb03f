/*
 * Backs the settings panel: a click handler writes the changed value to the preferences, passes it
 * on to the sound service or the haptics where one is concerned, and then redraws the labels. The
 * preferences are the only state, so labels and services are set from values read back after the
 * write. applyToServices makes the same services match without a click, for example after the
 * stored values were reset.
 */
#include "catalogue/home/SettingController.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/AudioManager2.h"
#include "engine/object/ComponentType.h"
#include "engine/prefs/Prefs.h"
#include "platform/Haptics.h"
#include "platform/PlatformServices.h"

namespace tunefall {
namespace {

using engine::Prefs;

const bool registered = engine::ComponentType::registerType<SettingController>();

bool readSwitch(const char* key) { return Prefs::getInt(key, 1) > 0; }

void storeSwitch(const char* key, bool on) {
    Prefs::setInt(key, on ? 1 : 0);
    Prefs::save();
}

void setText(engine::Text* text, const std::string& value) {
    if (text) text->setText(value);
}

}  // namespace

bool SettingController::isBgMusicOn() { return readSwitch("isBgMusicOn"); }
void SettingController::setIsBgMusicOn(bool on) { storeSwitch("isBgMusicOn", on); }
bool SettingController::isSfxOn() { return readSwitch("isSfxOn"); }
void SettingController::setIsSfxOn(bool on) { storeSwitch("isSfxOn", on); }
bool SettingController::isVibration() { return readSwitch("isVibration"); }
void SettingController::setIsVibration(bool on) { storeSwitch("isVibration", on); }
bool SettingController::isDisplayOpNote() { return readSwitch("isDisplayOpNote"); }
void SettingController::setIsDisplayOpNote(bool on) { storeSwitch("isDisplayOpNote", on); }

float SettingController::timeNoteDelay() {
    return std::clamp(Prefs::getFloat("timeNoteDelay", 0), -kMaxDelayMs, kMaxDelayMs);
}

void SettingController::setTimeNoteDelay(float milliseconds) {
    // A step past the end is cut, not refused: 500 + 50 stays 500, and 480 + 50 gives 500, after
    // which a step down gives 450.
    Prefs::setFloat("timeNoteDelay", std::clamp(milliseconds, -kMaxDelayMs, kMaxDelayMs));
    Prefs::save();
}

// Only a volume that disagrees with its switch is touched, so a volume the
// player set stays as it is.
void SettingController::applyToServices() {
    // Done before the audio check, so vibration follows its switch even when there is no
    // AudioManager2.
    PlatformServices::haptics().setHapticsActive(isVibration());
    AudioManager2* audio = AudioManager2::Instance();
    if (!audio) return;
    // With the switch on and a volume of 0.4 both sides are true and nothing is called; with the
    // switch off they differ, so MusicOn(false) is.
    if (isBgMusicOn() != (audio->musicVolume() > 0)) audio->MusicOn(isBgMusicOn());
    if (isSfxOn() != (audio->sfxVolume() > 0)) audio->EffectOn(isSfxOn());
}

void SettingController::OnBgMusicClick() {
    setIsBgMusicOn(!isBgMusicOn());
    if (AudioManager2* audio = AudioManager2::Instance()) audio->MusicOn(isBgMusicOn());
    refreshTexts();
}

void SettingController::OnSfxClick() {
    setIsSfxOn(!isSfxOn());
    if (AudioManager2* audio = AudioManager2::Instance()) audio->EffectOn(isSfxOn());
    refreshTexts();
}

void SettingController::OnVibrationClick() {
    setIsVibration(!isVibration());
    PlatformServices::haptics().setHapticsActive(isVibration());
    refreshTexts();
}

void SettingController::OnDisPlayOpNoteClick() {
    // No service is told here; readers of isDisplayOpNote see the change at their next read.
    setIsDisplayOpNote(!isDisplayOpNote());
    refreshTexts();
}

void SettingController::OnAddDelayTime() {
    setTimeNoteDelay(timeNoteDelay() + kDelayStepMs);
    refreshTexts();
}

void SettingController::OnMinusDelayTime() {
    setTimeNoteDelay(timeNoteDelay() - kDelayStepMs);
    refreshTexts();
}

// Redraws all five labels, whichever setting changed; a label missing from the panel is skipped by
// setText.
void SettingController::refreshTexts() {
    setText(txtOpponentNote.get(), switchLabel("OPPONENT NOTE", isDisplayOpNote()));
    setText(txtVibration.get(), switchLabel("VIBRATION", isVibration()));
    setText(txtSfx.get(), switchLabel("SOUND EFFECT", isSfxOn()));
    setText(txtBGMusic.get(), switchLabel("BG MUSIC", isBgMusicOn()));
    setText(txtDelayTime.get(), delayLabel(timeNoteDelay()));
}

void SettingController::Open() {
    sceneObject().setActive(true);
    refreshTexts();
}

void SettingController::Close() { sceneObject().setActive(false); }

std::string SettingController::switchLabel(const std::string& name, bool on) {
    return name + " : <color=#FBAF5E>" + (on ? "ON" : "OFF") + "</color>";
}

std::string SettingController::delayLabel(float milliseconds) {
    std::ostringstream text;
    // Stream formatting drops trailing zeros, so 50 becomes "50ms" where std::to_string would give
    // "50.000000".
    text << milliseconds << "ms";
    return text.str();
}

}  // namespace tunefall
