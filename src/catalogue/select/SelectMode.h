#pragma once
// The difficulty carousel: one object per difficulty, only the current one
// shown; the arrows step through easy, normal and hard with wrap-around. The
// difficulty itself lives in the progression (it survives scene changes);
// each change is also an interstitial opportunity, paced by the
// advertisement service. Sits on the mode screen and on every song row.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "rhythm/DifficultMode.h"

namespace tunefall {

class SelectMode : public engine::Component {
public:
    DifficultMode currentDifficultMode = DifficultMode::normal;
    std::vector<engine::Ref<engine::SceneObject>> listDifficultMode;

    void NextMode();
    void PreviousMode();
    void refreshView();

    static void describe(engine::Schema<SelectMode>& s) {
        s.field("currentDifficultMode", &SelectMode::currentDifficultMode)
            .field("listDifficultMode", &SelectMode::listDifficultMode)
            .method("NextMode", &SelectMode::NextMode)
            .method("PreviousMode", &SelectMode::PreviousMode);
    }

protected:
    void onStart() override;

private:
    void change(int step);
};

}  // namespace tunefall
