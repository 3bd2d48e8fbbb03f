/*
 * Moves the alpha of a black image a little each frame towards the end chosen by the last fade
 * request.
 */
#include "core/sceneflow/ScreenFade.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<ScreenFade>();
}  // namespace

void ScreenFade::onStart() {
    instance = this;
    if (!fadeScreenImage) Log::warning("ScreenFade " + sceneObject().name() + " has no fade image: its fades show nothing");
}

void ScreenFade::FadeToBlack() {
    fading = true;
    fadeToBlack = true;
    // With both directions set, onUpdate would pull the alpha both ways in one frame.
    fadeFromBlack = false;
}

void ScreenFade::FadeFromBlack() {
    fading = false;
    fadeToBlack = false;
    fadeFromBlack = true;
}

void ScreenFade::onUpdate() {
    if (fadeToBlack && moveAlphaTowards(1)) fadeToBlack = false;
    if (fadeFromBlack && moveAlphaTowards(0)) fadeFromBlack = false;
}

bool ScreenFade::moveAlphaTowards(float target) {
    // Without an image the fade counts as arrived, so its flag clears.
    if (!fadeScreenImage) return true;
    const float alpha = fadeScreenImage->alpha();
    const float step = fadeSpeed * Time::deltaTime();
    // At speed 2 a 0.05 s frame moves 0.1: from 0.95 that is 1.05, cut to exactly 1, so the
    // comparison below can succeed.
    const float moved = alpha < target ? std::min(alpha + step, target) : std::max(alpha - step, target);
    fadeScreenImage->setAlpha(moved);
    return moved == target;
}

}  // namespace tunefall
