/*
 * Tracks each finger as an entry in pointers_, turns its press, moves and release into calls on
 * handler interfaces, then applies scrolling, typed text and navigation. onUpdate gathers one
 * frame of input for process, which runs press, moveTo or release per touch, releases the fingers
 * absent from the frame, and handles navigation last. Handlers run in the middle of these steps
 * and may change the selection or disable the system, so process checks isActiveAndEnabled again
 * between steps and processNavigation reads selected_ afresh before submit and cancel.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>
#include <set>
#include <vector>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycast.h"
#include "engine/ui/LiveList.h"

namespace engine {
namespace {

// The initializer is run for its side effect: it registers the component type during static
// initialization.
const bool registered = ComponentType::registerType<EventSystem>();
LiveList<EventSystem> existingSystems;
RunLocal<Ref<EventSystem>> lastEnabled;

constexpr float kMoveDeadZone = 0.5f;
constexpr double kRepeatDelay = 0.5;
constexpr double kRepeatInterval = 0.1;

Vec2 moveVectorOf(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left: return {-1, 0};
        case MoveDirection::Right: return {1, 0};
        case MoveDirection::Up: return {0, 1};
        case MoveDirection::Down: return {0, -1};
        case MoveDirection::None: break;
    }
    return {};
}

MoveDirection directionOf(Vec2 v) {
    // An axis exactly at the dead zone counts as held: (0.5, 0) gives Right. Equal axes fall
    // through to the vertical test, so (0.7, 0.7) gives Up.
    if (std::abs(v.x) < kMoveDeadZone && std::abs(v.y) < kMoveDeadZone) return MoveDirection::None;
    if (std::abs(v.x) > std::abs(v.y)) return v.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return v.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

Vec2 heldNavigation() {
    // Arrow keys add to the axes, so opposite arrows cancel out and an axis plus its arrow can
    // exceed 1. That is harmless to directionOf, which compares magnitudes and signs only.
    Vec2 v{Input::getAxisRaw("Horizontal"), Input::getAxisRaw("Vertical")};
    if (Input::getKey(KeyCode::LeftArrow)) v.x -= 1;
    if (Input::getKey(KeyCode::RightArrow)) v.x += 1;
    if (Input::getKey(KeyCode::DownArrow)) v.y -= 1;
    if (Input::getKey(KeyCode::UpArrow)) v.y += 1;
    return v;
}

}  // namespace

EventSystem* EventSystem::current() {
    if (EventSystem* system = lastEnabled->get()) return system;
    // Reached when no system was enabled yet or the last enabled one is gone; the last entry of
    // the live list then stands in, whether enabled or not.
    const auto all = existingSystems.items();
    return all.empty() ? nullptr : all.back();
}

void EventSystem::onCreate() { existingSystems.add(this); }
void EventSystem::onDestroy() { existingSystems.remove(this); }
void EventSystem::onEnable() { *lastEnabled = this; }

void EventSystem::onDisable() {
    releaseAll();
    // Forgetting the held direction makes one that is still held on re-enabling count as a new
    // press, which moves at once instead of waiting for a repeat.
    heldMove_ = MoveDirection::None;
}

void EventSystem::onUpdate() {
    NavigationInput navigation;
    // Called on each update, even when a text handler later swallows the move, so the repeat timer
    // keeps following the keys.
    navigation.move = repeatedMove();
    navigation.submit = Input::getButtonDown("Submit") || Input::getKeyDown(KeyCode::Return);
    navigation.cancel = Input::getButtonDown("Cancel") || Input::getKeyDown(KeyCode::Escape);
    navigation.scrollDelta = Input::mouseScrollDelta();
    navigation.scrollPosition = Input::mousePosition();
    navigation.text = Input::inputString();
    navigation.backspace = Input::getKeyDown(KeyCode::Backspace);
    process(Input::touches(), navigation);
}

MoveDirection EventSystem::repeatedMove() {
    const MoveDirection held = directionOf(heldNavigation());
    const double now = Time::unscaledTime();
    // A change of direction is reported at once and starts the longer delay. Right pressed at 10.0
    // moves then, again from 10.5, and then every 0.1 while held. Letting go also lands here and
    // returns None.
    if (held != heldMove_) {
        heldMove_ = held;
        nextRepeatAt_ = now + kRepeatDelay;
        return held;
    }
    if (held == MoveDirection::None || now < nextRepeatAt_) return MoveDirection::None;
    // Counted from now rather than from the missed deadline, so a long frame yields one repeat and
    // not a burst.
    nextRepeatAt_ = now + kRepeatInterval;
    return held;
}

SceneObject* EventSystem::raycast(Vec2 point) const {
    const auto hit = raycastTopmost(point);
    return hit ? &hit->graphic->sceneObject() : nullptr;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    // Points into the map entry, so it is valid only until release erases that finger; adding
    // other fingers does not move it.
    return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::isPointerOverObject() const {
    for (const auto& [id, pointer] : pointers_) {
        if (pointer.pointerCurrentRaycast) return true;
    }
    return false;
}

void EventSystem::setSelectedObject(SceneObject* object) {
    // Also refuses calls made from inside onDeselect or onSelect below, which would otherwise nest
    // and deliver events out of order.
    if (selecting_) {
        Log::error("EventSystem: selection changed while a selection change was being handled; ignored");
        return;
    }
    if (selected_.get() == object) return;
    selecting_ = true;
    BaseEventData data;
    SceneObject* previous = selected_.get();
    // Stored before the handlers run, so onDeselect already sees the new object as the current
    // selection.
    selected_ = object;
    events::execute<IDeselectHandler>(previous, [&](IDeselectHandler& h) { h.onDeselect(data); });
    events::execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.onSelect(data); });
    selecting_ = false;
}

void EventSystem::process(std::span<const Touch> touches, const NavigationInput& navigation) {
    if (!isActiveAndEnabled()) return;
    std::set<int> seen;
    for (const Touch& touch : touches) {
        if (!isActiveAndEnabled()) return;  // a handler switched the event system off
        seen.insert(touch.fingerId);
        auto it = pointers_.find(touch.fingerId);
        if (touch.phase == TouchPhase::Began || it == pointers_.end()) {
            // A second Began for a finger still held means its end was missed; the old press is
            // closed without a click before the new one starts.
            if (it != pointers_.end()) release(it->second, false);
            if (touch.phase == TouchPhase::Canceled) continue;
            // A finger first seen in a later phase still gets a press at its current position. If
            // that phase is Ended, the press and the release happen in the same frame and can
            // click.
            press(touch);
            it = pointers_.find(touch.fingerId);
            if (touch.phase == TouchPhase::Began) continue;
        }
        moveTo(it->second, touch.position);
        // Disabling from a handler in moveTo runs releaseAll, which erases the entry `it` refers
        // to, so it must not be used after that.
        if (!isActiveAndEnabled()) return;
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            release(it->second, touch.phase == TouchPhase::Ended);
        }
    }
    // A finger that vanished without an end never clicks.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        auto next = std::next(it);
        if (!seen.contains(it->first)) release(it->second, false);
        it = next;
    }
    if (isActiveAndEnabled()) processNavigation(navigation);
}

void EventSystem::press(const Touch& touch) {
    PointerEventData& pointer = pointers_[touch.fingerId];
    pointer = PointerEventData{};
    pointer.pointerId = touch.fingerId;
    pointer.position = touch.position;
    pointer.pressPosition = touch.position;
    pointer.eligibleForClick = true;
    SceneObject* hit = raycast(touch.position);
    pointer.pointerCurrentRaycast = hit;
    updateHover(pointer, hit);

    // Pressing anything but the selected object clears the selection. This comes before the down
    // handlers, so that one of them can select its own object and keep it selected.
    if (events::handlerObject<ISelectHandler>(hit) != selected_.get()) setSelectedObject(nullptr);
    SceneObject* pressed =
        events::executeHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.onPointerDown(pointer); });
    // An object that handles clicks but not presses is still recorded as pressed; release needs
    // that to send the click.
    if (!pressed) pressed = events::handlerObject<IPointerClickHandler>(hit);
    pointer.pointerPress = pressed;
    SceneObject* dragged = events::handlerObject<IDragHandler>(hit);
    pointer.pointerDrag = dragged;
    events::execute<IInitializePotentialDragHandler>(
        dragged, [&](IInitializePotentialDragHandler& h) { h.onInitializePotentialDrag(pointer); });
}

void EventSystem::moveTo(PointerEventData& pointer, Vec2 position) {
    pointer.delta = position - pointer.position;
    pointer.position = position;
    SceneObject* hit = raycast(position);
    pointer.pointerCurrentRaycast = hit;
    updateHover(pointer, hit);
    SceneObject* dragged = pointer.pointerDrag.get();
    if (!dragged) return;
    // With a threshold of 10, a press at (100, 100) moved to (106, 108) has gone exactly 10 and
    // starts the drag. With the threshold off, the first moveTo starts it, even without movement.
    const float threshold = pointer.useDragThreshold ? dragThreshold_ : 0;
    if (!pointer.dragging && (position - pointer.pressPosition).length() >= threshold) {
        events::execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.onBeginDrag(pointer); });
        pointer.dragging = true;
        // The pressed object gets its up now, and clearing pointerPress keeps release from sending
        // a second one. When the pressed object is also the dragged one, it stays pressed and can
        // still be clicked at the end.
        if (SceneObject* pressed = pointer.pointerPress.get(); pressed && pressed != dragged) {
            events::execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.onPointerUp(pointer); });
            pointer.pointerPress.reset();
            pointer.eligibleForClick = false;
        }
    }
    // Runs in the same call that began the drag, so the movement that crossed the threshold is
    // delivered too.
    if (pointer.dragging && pointer.delta.sqrMagnitude() > 0) {
        events::execute<IDragHandler>(pointer.pointerDrag.get(), [&](IDragHandler& h) { h.onDrag(pointer); });
    }
}

void EventSystem::release(PointerEventData& pointer, bool completed) {
    const int id = pointer.pointerId;
    SceneObject* pressed = pointer.pointerPress.get();
    events::execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.onPointerUp(pointer); });
    // Looked up from the latest hit, so sliding off the pressed object loses the click and sliding
    // back before lifting regains it.
    SceneObject* clickTarget = events::handlerObject<IPointerClickHandler>(pointer.pointerCurrentRaycast.get());
    if (completed && pointer.eligibleForClick && pressed && clickTarget == pressed) {
        events::execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.onPointerClick(pointer); });
    }
    if (pointer.dragging) {
        events::execute<IEndDragHandler>(pointer.pointerDrag.get(), [&](IEndDragHandler& h) { h.onEndDrag(pointer); });
    }
    // Sends the exit for whatever was hovered; this must come before the entry, which holds
    // pointerEnter, is erased.
    updateHover(pointer, nullptr);
    pointers_.erase(id);
}

void EventSystem::releaseAll() {
    // The ids are copied first because release erases from the map being walked, and each is
    // looked up again because a handler may already have ended that pointer.
    std::vector<int> ids;
    for (const auto& [id, pointer] : pointers_) ids.push_back(id);
    for (int id : ids) {
        if (auto it = pointers_.find(id); it != pointers_.end()) release(it->second, false);
    }
}

void EventSystem::updateHover(PointerEventData& pointer, SceneObject* hit) {
    SceneObject* entered = events::handlerObject<IPointerEnterHandler>(hit);
    SceneObject* previous = pointer.pointerEnter.get();
    // Compares the objects that handle entering, not the raw hits, so moving between graphics with
    // the same handler object sends nothing.
    if (entered == previous) return;
    pointer.pointerEnter = entered;
    events::execute<IPointerExitHandler>(previous, [&](IPointerExitHandler& h) { h.onPointerExit(pointer); });
    events::execute<IPointerEnterHandler>(entered, [&](IPointerEnterHandler& h) { h.onPointerEnter(pointer); });
}

void EventSystem::processNavigation(const NavigationInput& navigation) {
    scroll(navigation);
    // Text input swallows move, submit and cancel for the frame; scrolling has already been
    // handled and is unaffected.
    if (deliverText(navigation)) return;
    SceneObject* selected = selected_.get();
    if (navigation.move != MoveDirection::None) {
        if (!selected) {
            // The first move only picks a starting object and is not passed on to it, but a submit
            // in the same frame does reach it.
            setSelectedObject(firstSelected_.get());
        } else {
            AxisEventData data;
            data.moveDir = navigation.move;
            data.moveVector = moveVectorOf(navigation.move);
            events::execute<IMoveHandler>(selected, [&](IMoveHandler& h) { h.onMove(data); });
        }
    }
    BaseEventData data;
    if (navigation.submit) events::execute<ISubmitHandler>(selected_.get(), [&](ISubmitHandler& h) { h.onSubmit(data); });
    if (navigation.cancel) events::execute<ICancelHandler>(selected_.get(), [&](ICancelHandler& h) { h.onCancel(data); });
}

bool EventSystem::deliverText(const NavigationInput& navigation) {
    const auto handlers = events::handlersOn<ITextInputHandler>(selected_.get());
    if (handlers.empty() || !handlers.front()->wantsTextInput()) return false;
    TextInputEventData data;
    data.text = std::string(navigation.text);
    data.backspace = navigation.backspace;
    data.submit = navigation.submit;
    data.cancel = navigation.cancel;
    // Idle frames do not call the handler, yet the function still returns true, so arrow keys
    // cannot move the selection while text is wanted.
    if (!data.text.empty() || data.backspace || data.submit || data.cancel) handlers.front()->onTextInput(data);
    return true;
}

void EventSystem::scroll(const NavigationInput& navigation) {
    if (navigation.scrollDelta.sqrMagnitude() == 0) return;
    // A temporary pointer that is not stored in pointers_, so scrolling causes no hover, press or
    // selection change by itself.
    PointerEventData data;
    data.pointerId = -1;
    data.position = navigation.scrollPosition;
    data.scrollDelta = navigation.scrollDelta;
    SceneObject* hit = raycast(navigation.scrollPosition);
    data.pointerCurrentRaycast = hit;
    events::executeHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.onScroll(data); });
}

}  // namespace engine
