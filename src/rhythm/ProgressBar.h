#pragma once
// A bar that shows a fraction by its width, growing to the right from its
// left edge. The width never falls below minWidth (so an empty bar still
// shows its rounded ends) nor rises above progressWidth. It can keep its
// last value in the preferences and show it again when it starts.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"

namespace tunefall {

using namespace engine;

class ProgressBar : public Component {
public:
    Ref<RectTransform> progressBar;
    float progressWidth = 1080;
    float minWidth = 60;
    float animateTime = 2;
    bool isSaveLastValue = false;
    std::string saveName;
    float value = 0;

    void UpdateProgressStar(float value, bool animate);
    void SaveProgress();

    static void describe(Schema<ProgressBar>& s) {
        s.field("progressBar", &ProgressBar::progressBar)
            .field("progressWidth", &ProgressBar::progressWidth)
            .field("minWidth", &ProgressBar::minWidth)
            .field("animateTime", &ProgressBar::animateTime)
            .field("isSaveLastValue", &ProgressBar::isSaveLastValue)
            .field("saveName", &ProgressBar::saveName)
            .method("SaveProgress", &ProgressBar::SaveProgress);
    }

protected:
    void onStart() override;
};

}  // namespace tunefall
