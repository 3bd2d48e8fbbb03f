/*
 * Shows and hides a panel by moving it to one of two markers, with the flag following each jump.
 */
#include "core/popups/Popup.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<Popup>();
}  // namespace

void Popup::onStart() {
    if (!popup) popup = &sceneObject();
    init();
}

void Popup::init() {
    rectTransform = sceneObject().rectTransform();
    // Only the flag is reset; the panel stays where it was authored.
    shown = false;
}

void Popup::showPopup() {
    if (popup && !popup->activeSelf()) popup->setActive(true);
    SnapTo(showPos);
    shown = true;
}

void Popup::hidePopup() {
    SnapTo(hidePos);
    shown = false;
}

void Popup::ReShow() { startRoutine(ReShowRoutine()); }

void Popup::SnapTo(const Ref<RectTransform>& marker) {
    // Fetched here as well, so a jump works before onStart has run. Without a marker the panel
    // stays in place.
    if (!rectTransform) rectTransform = sceneObject().rectTransform();
    if (rectTransform && marker) rectTransform->setAnchoredPosition(marker->anchoredPosition());
}

Routine Popup::ReShowRoutine() {
    hidePopup();
    co_await wait::seconds(kReShowSeconds);
    showPopup();
}

}  // namespace tunefall
