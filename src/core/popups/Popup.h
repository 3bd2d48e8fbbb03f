#pragma once
// A panel that jumps between two authored positions, shown and hidden (the
// object stays active while hidden), with a re-show that hides it for 0.2 s.
// The rate-the-app prompt derives from it.
#include "engine/object/Component.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/routine/Routine.h"

namespace tunefall {

using namespace engine;

class Popup : public Component {
public:
    static constexpr float kReShowSeconds = 0.2f;

    Ref<RectTransform> hidePos;
    Ref<RectTransform> showPos;
    // The object to activate; the panel's own object when none is authored.
    Ref<SceneObject> popup;
    Ref<RectTransform> rectTransform;
    bool shown = false;

    void init();
    void showPopup();
    void hidePopup();
    void ReShow();
    bool isShow() const { return shown; }

    static void describe(Schema<Popup>& s) {
        s.field("hidePos", &Popup::hidePos)
            .field("showPos", &Popup::showPos)
            .field("popup", &Popup::popup)
            .method("showPopup", &Popup::showPopup)
            .method("hidePopup", &Popup::hidePopup)
            .method("ReShow", &Popup::ReShow);
    }

protected:
    void onStart() override;

private:
    void SnapTo(const Ref<RectTransform>& marker);
    Routine ReShowRoutine();
};

}  // namespace tunefall
