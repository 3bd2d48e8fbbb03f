#pragma once
// The on-screen controls of the role-playing part, on its persistent
// screen: the joystick, the confirm button and, where present, the menu and
// back buttons. ControlManager shows or hides the first three together.
#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"

namespace tunefall {

class TouchControls : public engine::Component {
public:
    static inline engine::RunLocal<engine::Ref<TouchControls>> instance;

    engine::Ref<engine::SceneObject> touchMenuButton;
    engine::Ref<engine::SceneObject> touchController;
    engine::Ref<engine::SceneObject> touchConfirmButton;
    engine::Ref<engine::SceneObject> touchBackButton;

    void Show(bool shown);

    static void describe(engine::Schema<TouchControls>& s) {
        s.field("touchMenuButton", &TouchControls::touchMenuButton)
            .field("touchController", &TouchControls::touchController)
            .field("touchConfirmButton", &TouchControls::touchConfirmButton)
            .field("touchBackButton", &TouchControls::touchBackButton);
    }

protected:
    void onCreate() override { instance = this; }
};

}  // namespace tunefall
