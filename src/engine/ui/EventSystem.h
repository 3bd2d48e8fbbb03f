#pragma once
// Turns touches and navigation input into interface events. Each touch is its
// own pointer (keyed by finger id): a press goes to the topmost graphic's
// down handler, a release sends up and, over the same object that got the
// down, click; moving past the drag threshold starts a drag (and cancels the
// click of a press that is not the dragged object). One object at a time is
// selected; moves, submit and cancel go to it, and typed text while it asks
// for text. A disabled event system handles nothing: disabling releases the
// pointers in progress without clicks.
//
// process() is the whole frame step; the component's frame step reads the
// engine's input and calls it, and tests call it directly.
#include <map>
#include <span>

#include "engine/input/Input.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"
#include "engine/ui/EventData.h"
#include "engine/ui/NavigationInput.h"

namespace engine {

class EventSystem : public Component {
public:
    // The most recently enabled event system that still exists, even while it
    // is disabled (so the code that switched it off can switch it back on).
    static EventSystem* current();

    SceneObject* currentSelectedObject() const { return selected_.get(); }
    // Deselects the old object and selects the new one (either may be none).
    // A change asked for while one is being handled is refused with an error.
    void setSelectedObject(SceneObject* object);
    void clearSelection() { setSelectedObject(nullptr); }
    bool alreadySelecting() const { return selecting_; }
    // Selected by the first move when nothing is selected.
    SceneObject* firstSelectedObject() const { return firstSelected_.get(); }
    void setFirstSelectedObject(SceneObject* object) { firstSelected_ = object; }
    // Pixels a pointer moves from its press before a drag starts.
    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // The object of the topmost raycast-target graphic at this screen point.
    SceneObject* raycast(Vec2 screenPoint) const;
    // A pointer in progress (a finger down), or none.
    const PointerEventData* pointer(int pointerId) const;
    // Whether any pointer in progress is over an interface object.
    bool isPointerOverObject() const;

    void process(std::span<const Touch> touches, const NavigationInput& navigation);

    static void describe(Schema<EventSystem>& s) {
        s.field("firstSelected", &EventSystem::firstSelected_).field("dragThreshold", &EventSystem::dragThreshold_);
    }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onUpdate() override;

private:
    void press(const Touch& touch);
    void moveTo(PointerEventData& pointer, Vec2 position);
    void release(PointerEventData& pointer, bool completed);
    void releaseAll();
    void updateHover(PointerEventData& pointer, SceneObject* hit);
    void processNavigation(const NavigationInput& navigation);
    bool deliverText(const NavigationInput& navigation);
    void scroll(const NavigationInput& navigation);
    MoveDirection repeatedMove();

    std::map<int, PointerEventData> pointers_;
    Ref<SceneObject> selected_;
    Ref<SceneObject> firstSelected_;
    float dragThreshold_ = 10;
    bool selecting_ = false;
    MoveDirection heldMove_ = MoveDirection::None;
    double nextRepeatAt_ = 0;
};

}  // namespace engine
