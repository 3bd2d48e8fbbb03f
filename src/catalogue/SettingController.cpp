/*
 * Keeps no copy of either setting: each getter asks the preference store again, so a value written
 * by a setter is what the next read returns, whichever screen wrote it.
 */
#include "catalogue/SettingController.h"

#include "engine/object/ComponentType.h"
#include "engine/prefs/Prefs.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<SettingController>();
}

float SettingController::timeNoteDelay() { return engine::Prefs::getFloat("timeNoteDelay", 0); }

void SettingController::setTimeNoteDelay(float milliseconds) { engine::Prefs::setFloat("timeNoteDelay", milliseconds); }

bool SettingController::isDisplayOpNote() { return engine::Prefs::getInt("isDisplayOpNote", 1) > 0; }

void SettingController::setIsDisplayOpNote(bool on) { engine::Prefs::setInt("isDisplayOpNote", on ? 1 : 0); }

}  // namespace tunefall
