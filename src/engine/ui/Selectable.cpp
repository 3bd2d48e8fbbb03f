/*
 * Turns pointer and selection events into a state and shows it by tinting a target graphic. The
 * event handlers set flags, currentSelectionState ranks them, and applyTint fades the graphic
 * towards the colour of the winning state. onUpdate repeats this each frame, which advances the
 * fade. Enabled selectables share a live list, which findSelectable searches for the neighbour to
 * move to when navigation is not explicit.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LiveList.h"

namespace engine {
namespace {

const bool registered = ComponentType::registerType<Selectable>();
LiveList<Selectable> liveSelectables;

Vec2 screenCentre(const Selectable& selectable) {
    const RectTransform* rect = selectable.rectTransform();
    // Without a rectangle, the transform's position stands in for the centre.
    if (!rect) return selectable.transform().position().xy();
    return screenBounds(objectToScreen(selectable.sceneObject()), rect->rect()).center();
}

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Alpha is scaled along with the colour channels.
Color scaleColor(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }

}  // namespace

void ColorBlock::describe(Schema<ColorBlock>& s) {
    s.field("normalColor", &ColorBlock::normalColor)
        .field("highlightedColor", &ColorBlock::highlightedColor)
        .field("pressedColor", &ColorBlock::pressedColor)
        .field("selectedColor", &ColorBlock::selectedColor)
        .field("disabledColor", &ColorBlock::disabledColor)
        .field("colorMultiplier", &ColorBlock::colorMultiplier)
        .field("fadeDuration", &ColorBlock::fadeDuration);
}

void Navigation::describe(Schema<Navigation>& s) {
    s.field("mode", &Navigation::mode)
        .field("selectOnUp", &Navigation::selectOnUp)
        .field("selectOnDown", &Navigation::selectOnDown)
        .field("selectOnLeft", &Navigation::selectOnLeft)
        .field("selectOnRight", &Navigation::selectOnRight);
}

void Selectable::describe(Schema<Selectable>& s) {
    s.field("interactable", &Selectable::interactable_)
        .field("targetGraphic", &Selectable::targetGraphic_)
        .field("transition", &Selectable::transition_)
        .field("colors", &Selectable::colors_)
        .field("navigation", &Selectable::navigation_)
        .method("setInteractable", &Selectable::setInteractable)
        .method("select", &Selectable::select);
}

std::span<Selectable* const> Selectable::allSelectables() { return liveSelectables.items(); }

bool Selectable::isInteractable() const { return interactable_ && CanvasGroup::allowsInteraction(sceneObject()); }

void Selectable::setTargetGraphic(Graphic* graphic) {
    // The replaced graphic gets its untinted colour back before tinting moves to the new one.
    if (Graphic* old = tinted_.get(); old && old != graphic) old->setColor(base_);
    tinted_.reset();
    targetGraphic_ = graphic;
    applyTint(true);
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order is the ranking: a selected control under the pointer shows as selected, not
    // highlighted, and a disabled one ignores the other flags.
    if (!isInteractable()) return SelectionState::Disabled;
    if (isPressed()) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::stateColor(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted: return colors_.highlightedColor;
        case SelectionState::Pressed: return colors_.pressedColor;
        case SelectionState::Selected: return colors_.selectedColor;
        case SelectionState::Disabled: return colors_.disabledColor;
        case SelectionState::Normal: break;
    }
    return colors_.normalColor;
}

Color Selectable::baseColor() {
    Graphic* graphic = targetGraphic_.get();
    // A colour other than the last one applied was set by other code and becomes the new base. If
    // a white graphic tinted to half grey is set to red, red is the base from then on and is
    // tinted in turn. The caller must have checked that the target graphic exists.
    if (tinted_.get() != graphic || graphic->color() != applied_) base_ = graphic->color();
    tinted_ = graphic;
    return base_;
}

void Selectable::applyTint(bool instant) {
    Graphic* graphic = targetGraphic_.get();
    if (!graphic || transition_ != Transition::ColorTint || !isActiveAndEnabled()) return;
    const Color base = baseColor();
    const Color target = scaleColor(stateColor(currentSelectionState()), colors_.colorMultiplier);
    // The first tint has no earlier colour to fade from, so it jumps to its target like an instant
    // one. Setting the elapsed time to the full duration marks the fade as finished.
    if (!tinting_ || instant || colors_.fadeDuration <= 0) {
        fadeFrom_ = fadeTo_ = target;
        fadeElapsed_ = colors_.fadeDuration;
        tinting_ = true;
    } else if (target != fadeTo_) {
        // A target that changes in mid-fade starts from the tint now shown, to avoid a jump:
        // halfway from 1 to 0.5, the new fade begins at 0.75.
        fadeFrom_ = fadeElapsed_ >= colors_.fadeDuration ? fadeTo_
                                                         : lerp(fadeFrom_, fadeTo_, fadeElapsed_ / colors_.fadeDuration);
        fadeTo_ = target;
        fadeElapsed_ = 0;
    }
    // A duration of zero would divide by zero, so it counts as a finished fade.
    const float t = colors_.fadeDuration > 0 ? clamp01(fadeElapsed_ / colors_.fadeDuration) : 1;
    // Remembered so that baseColor can tell this tint from a colour set elsewhere.
    applied_ = multiply(base, lerp(fadeFrom_, fadeTo_, t));
    graphic->setColor(applied_);
}

void Selectable::onEnable() {
    liveSelectables.add(this);
    // The object may have been selected while this component was disabled, so the flag is read
    // from the event system before the first tint.
    if (EventSystem* system = EventSystem::current()) hasSelection_ = system->currentSelectedObject() == &sceneObject();
    tinting_ = false;
    applyTint(true);
}

void Selectable::onDisable() {
    liveSelectables.remove(this);
    // The matching up and exit events may not arrive while disabled, which would leave the control
    // looking pressed or highlighted.
    pointerDown_ = pointerInside_ = false;
    // The base comes back only if the graphic still has the applied tint; a colour set by other
    // code since then is kept.
    if (Graphic* graphic = tinted_.get(); graphic && graphic->color() == applied_) graphic->setColor(base_);
    tinted_.reset();
    tinting_ = false;
}

void Selectable::onUpdate() {
    // The state is worked out again each frame, so changes that send no event here, such as a
    // canvas group blocking interaction, also start a fade.
    fadeElapsed_ += Time::unscaledDeltaTime();
    applyTint(false);
}

void Selectable::select() {
    EventSystem* system = EventSystem::current();
    // A selection change already in progress is not interrupted by a nested one.
    if (system && !system->alreadySelecting()) system->setSelectedObject(&sceneObject());
}

void Selectable::onPointerDown(PointerEventData&) {
    if (!isInteractable()) return;
    pointerDown_ = true;
    if (navigation_.mode != Navigation::Mode::None) select();
    applyTint(false);
}

void Selectable::onPointerUp(PointerEventData&) {
    // Cleared without asking isInteractable, so a control disabled while held does not stay
    // pressed.
    pointerDown_ = false;
    applyTint(false);
}

void Selectable::onPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    applyTint(false);
}

void Selectable::onPointerExit(PointerEventData&) {
    pointerInside_ = false;
    applyTint(false);
}

void Selectable::onSelect(BaseEventData&) {
    hasSelection_ = true;
    applyTint(false);
}

void Selectable::onDeselect(BaseEventData&) {
    hasSelection_ = false;
    applyTint(false);
}

void Selectable::onMove(AxisEventData& data) {
    Selectable* next = findSelectable(data.moveVector);
    // With no neighbour the event stays unused and the selection stays where it is.
    if (!next) return;
    if (EventSystem* system = EventSystem::current()) system->setSelectedObject(&next->sceneObject());
    data.use();
}

Selectable* Selectable::findSelectable(Vec2 direction) const {
    if (navigation_.mode == Navigation::Mode::None || direction.sqrMagnitude() == 0) return nullptr;
    if (navigation_.mode == Navigation::Mode::Explicit) {
        // The larger component decides, and a tie counts as horizontal: (-1, 1) goes left.
        if (direction.x < 0 && std::abs(direction.x) >= std::abs(direction.y)) return navigation_.selectOnLeft.get();
        if (direction.x > 0 && std::abs(direction.x) >= std::abs(direction.y)) return navigation_.selectOnRight.get();
        return direction.y > 0 ? navigation_.selectOnUp.get() : navigation_.selectOnDown.get();
    }
    const Vec2 from = screenCentre(*this);
    const Vec2 unit = direction / direction.length();
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* other : liveSelectables.items()) {
        // Disabled controls and those with navigation off are passed over as targets.
        if (other == this || !other->isInteractable() || other->navigation_.mode == Navigation::Mode::None) continue;
        const Vec2 offset = screenCentre(*other) - from;
        const float along = dot(offset, unit);
        // Drops candidates behind or exactly sideways. It also drops one at the same centre, so
        // the squared distance below is never zero.
        if (along <= 0) continue;
        // Closer and better aligned candidates score higher.
        const float score = along / offset.sqrMagnitude();
        // The score is the cosine of the angle divided by the distance. Moving right, a candidate
        // at (100, 0) scores 0.01 and one at (100, 100) 0.005. One at (50, 50) also scores 0.01,
        // and on such a tie the earlier in the list stays.
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

Selectable* Selectable::findSelectableOnLeft() const { return findSelectable({-1, 0}); }
Selectable* Selectable::findSelectableOnRight() const { return findSelectable({1, 0}); }
Selectable* Selectable::findSelectableOnUp() const { return findSelectable({0, 1}); }
Selectable* Selectable::findSelectableOnDown() const { return findSelectable({0, -1}); }

}  // namespace engine
