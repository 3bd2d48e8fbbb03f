#pragma once
// The end credits: on confirm they fade to black, load the next scene and
// take the whole role-playing layer down (party, markers, walker, screen and
// sound), so the next start builds it anew from its templates. The credits'
// own canvas outlives that load for the fade back in. A confirm key or a
// tap ends them (on a phone the tap is the only way); a second one during
// the sequence changes nothing.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tunefall {

class Credits : public engine::Component {
public:
    engine::Ref<engine::SceneObject> credits;
    engine::Ref<engine::Text> creditsText;
    std::string nextScene;
    engine::Ref<engine::SceneObject> creditsCanvas;
    engine::Ref<engine::Image> blackScreen;
    int creditsMusic = 0;

    bool ending() const { return ending_; }
    // Starts the end sequence, once.
    void EndCredits();

    static void describe(engine::Schema<Credits>& s) {
        s.field("credits", &Credits::credits)
            .field("creditsText", &Credits::creditsText)
            .field("nextScene", &Credits::nextScene)
            .field("creditsCanvas", &Credits::creditsCanvas)
            .field("blackScreen", &Credits::blackScreen)
            .field("creditsMusic", &Credits::creditsMusic)
            .method("EndCredits", &Credits::EndCredits);
    }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    engine::Routine EndCreditsCo();
    engine::Routine fadeBlack(float from, float to, float seconds);

    bool ending_ = false;
};

}  // namespace tunefall
