#pragma once
// One toast: a short message that rises 50 units from anchored Y -400 over
// 2.5 s and then gives its object back to the pool. A toast always ends
// exactly once: its onDone runs after its object is back in the pool, or,
// when its screen goes away under it (a scene change), in the next frame.
#include <functional>
#include <string>

#include "core/toasts/IToastRecycler.h"
#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Text.h"

namespace tunefall {

using namespace engine;

class Toast : public Component {
public:
    static constexpr float kRiseDistance = 50;
    static constexpr float kRiseSeconds = 2.5f;

    // The text component of the toast itself, or else the first among its children.
    Ref<Text> label;
    Ref<RectTransform> rectTransform;
    std::string infoText;
    float startPosition = -400;
    // The longest line before the text wraps, and the room around it.
    float maxTextWidth = 560;
    Vec2 backgroundPadding{10, 10};
    Ref<IToastRecycler> recycler;
    std::function<void()> onDone;

    void showToast(IToastRecycler* toastRecycler, const std::string& message, std::function<void()> done);
    void OnComplete();
    bool isShowing() const { return showing_; }

    static void describe(Schema<Toast>& s) {
        s.field("startPosition", &Toast::startPosition)
            .field("maxTextWidth", &Toast::maxTextWidth)
            .field("backgroundPadding", &Toast::backgroundPadding);
    }

protected:
    void onDestroy() override;

private:
    void FindParts();
    // The background takes the size of its laid-out message.
    void FitBackground();

    bool showing_ = false;
};

}  // namespace tunefall
