/*
 * Turns each curve and sprite track of a controller into an index into a flat slot list, so that
 * playing needs no lookup by path. build walks the controller once and fills a table by layer and
 * state; curveSlot and spriteSlot search their list by a text key before adding to it. Problems go
 * to the log and leave the rest of the binding working.
 */
#include "engine/animation/AnimatorBinding.h"

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

SceneObject* objectAt(SceneObject& owner, const std::string& path) {
    return path.empty() ? &owner : owner.findChild(path);
}

void reportOnce(const AnimationClip& clip, const SceneObject& owner, const std::string& key,
                const std::string& problem) {
    if (clip.firstReport(key)) {
        Log::warning("Animator on " + owner.name() + ": clip '" + clip.name + "' " + problem);
    }
}

}  // namespace

void AnimatorBinding::clear() {
    layers_.clear();
    curves_.clear();
    sprites_.clear();
    built_ = false;
}

void AnimatorBinding::build(SceneObject& owner, const AnimatorController& controller) {
    clear();
    built_ = true;
    for (const auto& layer : controller.layers) {
        auto& states = layers_.emplace_back();
        for (const auto& state : layer.states) {
            auto& slots = states.emplace_back();
            // The empty entry is added before this test, so that slotsOf finds a state under its
            // index in the controller even when states without a clip come before it.
            if (!state.clip) continue;
            // A -1 is stored too, which keeps entry i of the slots paired with curve i of the
            // clip.
            for (const auto& curve : state.clip->curves) slots.curves.push_back(curveSlot(owner, *state.clip, curve));
            for (const auto& track : state.clip->spriteFrames) {
                slots.sprites.push_back(spriteSlot(owner, *state.clip, track));
            }
        }
    }
}

int AnimatorBinding::curveSlot(SceneObject& owner, const AnimationClip& clip, const AnimationCurve& curve) {
    // The line break keeps the two parts apart: without it, path "ab" with property "c" would
    // share a slot with path "a" and property "bc".
    std::string key = curve.path + "\n" + curve.property;
    for (std::size_t i = 0; i < curves_.size(); ++i) {
        if (curves_[i].key == key) return static_cast<int>(i);
    }
    SceneObject* object = objectAt(owner, curve.path);
    if (!object) {
        // This key leaves out the property, and spriteSlot uses the same one, so several tracks on
        // one missing object make a single report per clip.
        reportOnce(clip, owner, "path:" + curve.path, "animates '" + curve.path + "', which does not exist");
        return -1;
    }
    auto target = PropertyTarget::bind(*object, curve.target);
    if (!target) {
        reportOnce(clip, owner, key, "animates " + curve.property + " of '" + curve.path + "': " + target.error());
        return -1;
    }
    // Slots are only appended until clear, so indexes already handed out stay valid while the list
    // grows.
    curves_.push_back(CurveSlot{std::move(key), target.value()});
    return static_cast<int>(curves_.size() - 1);
}

int AnimatorBinding::spriteSlot(SceneObject& owner, const AnimationClip& clip, const SpriteTrack& track) {
    const bool image = track.component == SpriteTarget::Image;
    std::string key = track.path + (image ? "\nImage" : "\nSpriteRenderer");
    for (std::size_t i = 0; i < sprites_.size(); ++i) {
        if (sprites_[i].key == key) return static_cast<int>(i);
    }
    SceneObject* object = objectAt(owner, track.path);
    if (!object) {
        reportOnce(clip, owner, "path:" + track.path, "animates '" + track.path + "', which does not exist");
        return -1;
    }
    SpriteSlot slot{std::move(key), nullptr, nullptr};
    if (image) {
        slot.image = object->getComponent<Image>();
    } else {
        slot.renderer = object->getComponent<SpriteRenderer>();
    }
    if (!slot.image && !slot.renderer) {
        // The key was moved into the slot above, so it has to be read from there.
        reportOnce(clip, owner, slot.key,
                   "shows sprites on '" + track.path + "', which has no " + (image ? "Image" : "SpriteRenderer"));
        return -1;
    }
    sprites_.push_back(std::move(slot));
    return static_cast<int>(sprites_.size() - 1);
}

void AnimatorBinding::showSprite(int slot, const std::shared_ptr<const Sprite>& sprite) const {
    // The caller must skip slots of -1, which the cast would turn into a huge index.
    const SpriteSlot& target = sprites_[static_cast<std::size_t>(slot)];
    if (SpriteRenderer* renderer = target.renderer.get()) {
        // Setting only a different sprite makes repeated calls within one frame of the clip cost
        // just a comparison.
        if (renderer->sprite() != sprite) renderer->setSprite(sprite);
    } else if (Image* image = target.image.get()) {
        if (image->sprite() != sprite) image->setSprite(sprite);
    }
}

}  // namespace engine
