#pragma once
// The role-playing part's black screen fade: every frame the black image's
// alpha moves towards opaque or transparent by at most fadeSpeed × the frame
// time, so a fade asked for half-way turns back from wherever it is. `fading`
// is true from FadeToBlack until the next FadeFromBlack (the field menu opens
// only while it is false).
#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/ui/Image.h"

namespace tunefall {

using namespace engine;

class ScreenFade : public Component {
public:
    // The last fade to start.
    static inline RunLocal<Ref<ScreenFade>> instance;

    Ref<SceneObject> fadeScreenObject;
    Ref<Image> fadeScreenImage;
    // Alpha units a second.
    float fadeSpeed = 2;
    bool fadeToBlack = false;
    bool fadeFromBlack = false;
    bool fading = false;

    void FadeToBlack();
    void FadeFromBlack();

    static void describe(Schema<ScreenFade>& s) {
        s.field("fadeScreenObject", &ScreenFade::fadeScreenObject)
            .field("fadeScreenImage", &ScreenFade::fadeScreenImage)
            .field("fadeSpeed", &ScreenFade::fadeSpeed)
            .method("FadeToBlack", &ScreenFade::FadeToBlack)
            .method("FadeFromBlack", &ScreenFade::FadeFromBlack);
    }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    // True once the alpha has reached `target`.
    bool moveAlphaTowards(float target);
};

}  // namespace tunefall
