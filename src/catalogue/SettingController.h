#pragma once
// The settings panel. For now the two settings that play reads: the note
// delay in milliseconds and whether the opponent's tiles are shown. Both live
// in the preferences; the setters leave saving to the store's next save.
#include "engine/object/Component.h"

namespace tunefall {

class SettingController : public engine::Component {
public:
    // "timeNoteDelay": float milliseconds, default 0, no bounds.
    static float timeNoteDelay();
    static void setTimeNoteDelay(float milliseconds);
    // "isDisplayOpNote": int, default 1, on when above 0.
    static bool isDisplayOpNote();
    static void setIsDisplayOpNote(bool on);
};

}  // namespace tunefall
