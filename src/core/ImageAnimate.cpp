/*
 * Play resets the clock and the update steps through the list; Stop freezes on the last sprite and
 * Hold on the first.
 */
#include "core/ImageAnimate.h"

#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<ImageAnimate>();
}

void ImageAnimate::onStart() {
    image = sceneObject().getComponent<Image>();
    spriteRenderer = sceneObject().getComponent<SpriteRenderer>();
    if (autoPlay) Play();
}

void ImageAnimate::Play() {
    // Nothing is drawn yet: the first sprite appears once more than timeChange has passed.
    elapsed = 0;
    frameIndex = 0;
    isPlaying = true;
}

void ImageAnimate::Stop() {
    isPlaying = false;
    frameIndex = count() - 1;
    if (count() > 0) show(frameIndex);
}

void ImageAnimate::Hold() {
    isPlaying = false;
    frameIndex = 0;
    if (count() > 0) show(0);
}

void ImageAnimate::onUpdate() {
    if (spriteList.empty() || (!image && !spriteRenderer) || timeChange <= 0 || !isPlaying) return;
    if (!isLoop && frameIndex >= count()) return;
    elapsed += Time::deltaTime();
    if (elapsed <= timeChange) return;
    // While looping, frameIndex keeps counting and the remainder picks the sprite: with 3 sprites,
    // index 4 shows sprite 1.
    show(frameIndex % count());
    ++frameIndex;
    // Keeping the excess instead of resetting to zero stops the timing from drifting.
    elapsed -= timeChange;
    if (frameIndex >= count() && !isLoop) {
        isPlaying = false;
        show(count() - 1);
    }
}

void ImageAnimate::show(int index) {
    const std::shared_ptr<const Sprite>& sprite = spriteList[index];
    if (image) image->setSprite(sprite);
    if (spriteRenderer) spriteRenderer->setSprite(sprite);
}

}  // namespace tunefall
