/*
 * Runs one toast from showToast to its end. showToast stores the message and callback, fits the
 * background and starts the rise, whose completion calls OnComplete; onDestroy covers a toast
 * destroyed while still showing. Both endings clear showing_ and empty onDone.
 */
#include "core/toasts/Toast.h"

#include <algorithm>
#include <utility>

#include "engine/core/MainThread.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<Toast>();
}  // namespace

void Toast::FindParts() {
    if (!label) label = getComponent<Text>() ? getComponent<Text>() : getComponentInChildren<Text>(true);
    if (!rectTransform) rectTransform = sceneObject().rectTransform();
}

void Toast::showToast(IToastRecycler* toastRecycler, const std::string& message, std::function<void()> done) {
    recycler = toastRecycler;
    onDone = std::move(done);
    infoText = message;
    FindParts();
    showing_ = true;
    if (label) label->setText(message);
    sceneObject().setAsLastSibling();
    if (!rectTransform) return;
    rectTransform->setAnchoredPosition({0, startPosition});
    FitBackground();
    Tweens::kill(rectTransform.get());
    Tweens::anchorPosY(*rectTransform, startPosition + kRiseDistance, kRiseSeconds)
        .ease(Ease::OutQuad)
        .onComplete([self = Ref<Toast>(this)] {
            if (self) self->OnComplete();
        });
}

void Toast::FitBackground() {
    if (!label || !rectTransform) return;
    RectTransform* labelRect = label->sceneObject().rectTransform();
    const float width = std::min(label->preferredWidth(), maxTextWidth);
    const bool ownRect = labelRect && labelRect != rectTransform.get();
    if (ownRect) labelRect->setSizeDelta({width, labelRect->sizeDelta().y});  // wraps at this width
    // Height is measured after the width is set, because wrapping changes it. The padding is the
    // total per axis: a 300 by 40 text gets a 310 by 50 background.
    const float height = label->preferredHeight();
    if (ownRect) labelRect->setSizeDelta({width, height});
    rectTransform->setSizeDelta({width + backgroundPadding.x, height + backgroundPadding.y});
}

void Toast::OnComplete() {
    showing_ = false;
    sceneObject().setActive(false);
    if (IToastRecycler* back = recycler.get()) back->backToCache(&sceneObject());
    // onDone is emptied before the call: the callback may show a new toast on this same pooled
    // object, and its fresh onDone must survive.
    if (auto done = std::exchange(onDone, nullptr)) done();
}

// The screen went away while the toast was up: whoever waits for it still
// hears that it ended, once the destroying is over.
void Toast::onDestroy() {
    if (!showing_) return;
    showing_ = false;
    if (auto done = std::exchange(onDone, nullptr)) MainThread::post(std::move(done));
}

}  // namespace tunefall
