#pragma once
// The interfaces a component implements to receive interface events, and the
// dispatch the event system uses. A pointer event goes to the first object,
// from the one hit up the parent chain, that has a live component handling
// it; selection, submit and move events go to the selected object itself.
// Dispatch takes the handlers of an object before calling any of them, so a
// handler that destroys or disables things never invalidates the walk.
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/ui/EventData.h"

namespace engine {

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& data) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& data) = 0;
};
// Up over the same object that got the down.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& data) = 0;
};
// At the press, to the object that would be dragged (scroll views stop gliding).
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& data) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void onDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& data) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void onScroll(PointerEventData& data) = 0;
};
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void onSelect(BaseEventData& data) = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void onDeselect(BaseEventData& data) = 0;
};
struct ISubmitHandler {
    virtual ~ISubmitHandler() = default;
    virtual void onSubmit(BaseEventData& data) = 0;
};
struct ICancelHandler {
    virtual ~ICancelHandler() = default;
    virtual void onCancel(BaseEventData& data) = 0;
};
struct IMoveHandler {
    virtual ~IMoveHandler() = default;
    virtual void onMove(AxisEventData& data) = 0;
};
// The selected object takes typed text instead of navigation while this says so.
struct ITextInputHandler {
    virtual ~ITextInputHandler() = default;
    virtual bool wantsTextInput() const = 0;
    virtual void onTextInput(TextInputEventData& data) = 0;
};

namespace events {

// The live handlers of `object` (none for a null object).
template <class Handler>
std::vector<Handler*> handlersOn(const SceneObject* object) {
    std::vector<Handler*> found;
    if (!object || object->isDestroyed()) return found;
    for (const auto& component : object->components()) {
        if (!component->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component.get())) found.push_back(handler);
    }
    return found;
}

// Calls `call(handler)` on each live handler of `object`; false when it has none.
template <class Handler, class Call>
bool execute(SceneObject* object, Call&& call) {
    const std::vector<Handler*> handlers = handlersOn<Handler>(object);
    const Ref<SceneObject> target = object;
    for (Handler* handler : handlers) {
        if (!target) break;
        if (auto* component = dynamic_cast<Component*>(handler); component && !component->isActiveAndEnabled()) continue;
        call(*handler);
    }
    return !handlers.empty();
}

// The first object from `start` up the parent chain with a live handler.
template <class Handler>
SceneObject* handlerObject(SceneObject* start) {
    for (SceneObject* at = start; at; at = at->parent()) {
        if (!handlersOn<Handler>(at).empty()) return at;
    }
    return nullptr;
}

// Executes on handlerObject(start); returns that object or none.
template <class Handler, class Call>
SceneObject* executeHierarchy(SceneObject* start, Call&& call) {
    SceneObject* target = handlerObject<Handler>(start);
    if (target) execute<Handler>(target, call);
    return target;
}

}  // namespace events
}  // namespace engine
