/*
 * Builds and runs a full-screen ad from code. Opening creates a persistent canvas with the overlay
 * component on it, hands over the label and close callback, and then builds the widgets and starts
 * the countdown. Each frame the countdown text is recomputed from a fixed end time. A click on the
 * button only calls the callback; the overlay goes away when its owner calls close.
 */
#include "platform/DesktopAdOverlay.h"

#include <cmath>

#include "engine/math/ClampedNumber.h"
#include "engine/ui/EventSystem.h"
#include "engine/time/Time.h"
#include "platform/DesktopAdWidgets.h"

namespace tunefall {

using namespace engine;
using namespace adwidgets;

namespace {
const bool registered = ComponentType::registerType<DesktopAdOverlay>();

const Color kBackdrop{0.09f, 0.11f, 0.2f, 1};
const Color kWhite{1, 1, 1, 1};
const Color kDim{0.75f, 0.8f, 0.9f, 1};
const Color kButton{0.85f, 0.25f, 0.3f, 1};
}  // namespace

DesktopAdOverlay* DesktopAdOverlay::open(const std::string& formatLabel, double lengthSeconds,
                                         std::function<void()> onCloseClicked) {
    SceneObject* root = makeOverlayCanvas("DesktopAdOverlay", kSortingOrder, true);
    // Keeps the ad up, and its callback reachable, across a scene change.
    root->dontDestroyOnLoad();
    // Clicks need an event system; a scene without one gets this overlay's own.
    if (!EventSystem::current()) root->addComponent<EventSystem>();
    DesktopAdOverlay* overlay = root->addComponent<DesktopAdOverlay>();
    overlay->formatLabel_ = formatLabel;
    overlay->onCloseClicked_ = std::move(onCloseClicked);
    // Must come after the fields above are set, because build reads formatLabel_ for the format
    // line.
    overlay->build(lengthSeconds);
    return overlay;
}

void DesktopAdOverlay::build(double lengthSeconds) {
    // Set before any widget is made, as the countdown label below takes its first text from it.
    // Real time is used, so the countdown does not depend on the game's time scale.
    endsAt_ = Time::realtimeSinceStartup() + lengthSeconds;
    SceneObject& root = sceneObject();
    addImage(*makeRect("Backdrop", root, {0, 0}, {1, 1}), kBackdrop, true);
    addLabel(*makeRect("Title", root, {0, 0.7f}, {1, 0.8f}), "Quảng cáo", 56, kWhite, true);
    addLabel(*makeRect("Format", root, {0, 0.62f}, {1, 0.7f}), formatLabel_, 30, kDim, false);
    countdown_ = addLabel(*makeRect("Countdown", root, {0, 0.4f}, {1, 0.6f}), countdownText(), 120, kWhite, true);

    SceneObject* closeObject = makeRect("CloseButton", root, {0.5f, 0.15f}, {0.5f, 0.15f}, {220, 80});
    Image* closeImage = addImage(*closeObject, kButton, true);
    closeButton_ = closeObject->addComponent<Button>();
    closeButton_->setTargetGraphic(closeImage);
    closeButton_->onClick().addListener([this] {
        if (onCloseClicked_) onCloseClicked_();
    });
    addLabel(*makeRect("Label", *closeObject, {0, 0}, {1, 1}), "Đóng", 34, kWhite, true);
}

void DesktopAdOverlay::close() { Object::destroy(&sceneObject()); }

// Rounds up, so 4.2 seconds left shows 5 and 0 appears only at the end. The small subtraction
// absorbs floating-point noise: 3.0000000001 shows 3, not 4. Past the end the result stays 0.
int DesktopAdOverlay::secondsLeft() const {
    const double left = endsAt_ - Time::realtimeSinceStartup();
    return left > 0 ? engine::clampedInt(std::ceil(left - 1e-6), "Ad seconds left") : 0;
}

std::string DesktopAdOverlay::countdownText() const { return std::to_string(secondsLeft()); }

void DesktopAdOverlay::onUpdate() {
    if (countdown_) countdown_->setText(countdownText());
}

}  // namespace tunefall
