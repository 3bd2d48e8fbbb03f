#pragma once
// A switch shows its target (a bridge, a door) when the player presses
// confirm next to it, or as soon as the player steps on it with `onEnter`.
// It never hides the target. With `eventToMark` the switching is an event
// marker too, saved with the game, so an activator on the target can show it
// again when the map loads anew.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/physics/ContactHandler2D.h"

namespace tunefall {

class Switch : public engine::Component, public engine::ContactHandler2D {
public:
    engine::Ref<engine::SceneObject> targetObject;
    bool onPressButton = true;
    bool onEnter = false;
    std::string eventToMark;
    bool playerInRange = false;

    static void describe(engine::Schema<Switch>& s) {
        s.field("targetObject", &Switch::targetObject)
            .field("onPressButton", &Switch::onPressButton)
            .field("onEnter", &Switch::onEnter)
            .field("eventToMark", &Switch::eventToMark);
    }

protected:
    void onUpdate() override;
    void onTriggerEnter2D(const engine::Contact2D& contact) override;
    void onTriggerExit2D(const engine::Contact2D& contact) override;

private:
    void showTarget();
};

}  // namespace tunefall
