#pragma once
// Whether the role-playing part is played by touch (the on-screen joystick,
// confirm and menu buttons are shown) or by keys and pad (they are hidden and
// screens focus their first button). Persistent.
#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"

namespace tunefall {

class ControlManager : public engine::Component {
public:
    static inline engine::RunLocal<engine::Ref<ControlManager>> instance;

    bool mobile = true;

    static void describe(engine::Schema<ControlManager>& s) { s.field("mobile", &ControlManager::mobile); }

protected:
    void onStart() override;
};

}  // namespace tunefall
