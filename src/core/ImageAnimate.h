#pragma once
// Flip-book animation: shows the sprites of a list one after another on the
// object's interface image and sprite renderer (either may be missing).
#include <memory>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace tunefall {

using namespace engine;

class ImageAnimate : public Component {
public:
    std::vector<std::shared_ptr<const Sprite>> spriteList;
    float timeChange = 0;
    bool isLoop = true;
    bool autoPlay = true;

    Ref<Image> image;
    Ref<SpriteRenderer> spriteRenderer;
    float elapsed = 0;
    int frameIndex = 0;
    bool isPlaying = false;

    void Play();
    void Stop();
    // Shows the first sprite at once and keeps it until the next Play or
    // Stop: a lane key lit for as long as a finger holds its tile.
    void Hold();

    static void describe(Schema<ImageAnimate>& s) {
        s.field("spriteList", &ImageAnimate::spriteList)
            .field("timeChange", &ImageAnimate::timeChange)
            .field("isLoop", &ImageAnimate::isLoop)
            .field("autoPlay", &ImageAnimate::autoPlay)
            .method("Play", &ImageAnimate::Play)
            .method("Stop", &ImageAnimate::Stop)
            .method("Hold", &ImageAnimate::Hold);
    }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void show(int index);
    int count() const { return static_cast<int>(spriteList.size()); }
};

}  // namespace tunefall
