#pragma once
// Marks the interface parent under which toasts appear: one per screen that
// shows toasts. The newest holder is the one toasts go to; a destroyed one
// counts as absent.
#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace tunefall {

class ToastHolder : public engine::Component {
public:
    static inline engine::RunLocal<engine::Ref<ToastHolder>> Instance;

protected:
    void onCreate() override { Instance = this; }
};

}  // namespace tunefall
