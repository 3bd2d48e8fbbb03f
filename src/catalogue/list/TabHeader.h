#pragma once
// A two-state header: the tabs of the song list and a row's favourite star.
// On shows `objActive` (and tints the text in the game's main colour), off
// shows `objInActive` (and a white text).
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/ui/Text.h"

namespace tunefall {

class TabHeader : public engine::Component {
public:
    bool active = false;
    engine::Ref<engine::SceneObject> objActive;
    engine::Ref<engine::SceneObject> objInActive;
    engine::Ref<engine::Text> text;

    void setActive(bool on);

    static void describe(engine::Schema<TabHeader>& s) {
        s.field("active", &TabHeader::active)
            .field("objActive", &TabHeader::objActive)
            .field("objInActive", &TabHeader::objInActive)
            .field("text", &TabHeader::text);
    }

protected:
    void onStart() override { setActive(active); }
};

}  // namespace tunefall
