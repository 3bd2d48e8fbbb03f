#pragma once
// Shows or hides a scene object once a story marker is set: on its first
// frame, and again each time its manager marks a marker of its kind. A marker
// that is not set changes nothing, so an activator never undoes what it did
// until its scene loads anew. With waitBeforeActivate the change comes
// waitTime seconds later (each mark starts its own wait). Without the
// marker's manager (a scene outside the role-playing part) nothing is set.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Routine.h"

namespace tunefall {

class MarkerObjectActivator : public engine::Component {
public:
    engine::Ref<engine::SceneObject> objectToActivate;
    bool activeIfComplete = true;

    void CheckCompletion();

    static void describe(engine::Schema<MarkerObjectActivator>& s) {
        s.field("objectToActivate", &MarkerObjectActivator::objectToActivate)
            .field("activeIfComplete", &MarkerObjectActivator::activeIfComplete)
            .method("CheckCompletion", &MarkerObjectActivator::CheckCompletion);
    }

protected:
    virtual bool markerIsSet() const = 0;
    virtual bool delayed() const { return false; }
    virtual float delaySeconds() const { return 0; }
    void onStart() override { CheckCompletion(); }

private:
    void applyState();
    engine::Routine ActivateAfterWaitCo(float seconds);
};

// An activator whose change may wait a while after the mark.
class DelayedMarkerObjectActivator : public MarkerObjectActivator {
public:
    bool waitBeforeActivate = false;
    float waitTime = 0;

    static void describe(engine::Schema<DelayedMarkerObjectActivator>& s) {
        s.base<MarkerObjectActivator>()
            .field("waitBeforeActivate", &DelayedMarkerObjectActivator::waitBeforeActivate)
            .field("waitTime", &DelayedMarkerObjectActivator::waitTime);
    }

protected:
    bool delayed() const override { return waitBeforeActivate; }
    float delaySeconds() const override { return waitTime; }
};

class EventObjectActivator : public DelayedMarkerObjectActivator {
public:
    std::string eventToCheck;

    static void describe(engine::Schema<EventObjectActivator>& s) {
        s.base<DelayedMarkerObjectActivator>().field("eventToCheck", &EventObjectActivator::eventToCheck);
    }

protected:
    bool markerIsSet() const override;
};

class QuestObjectActivator : public DelayedMarkerObjectActivator {
public:
    std::string questToCheck;

    static void describe(engine::Schema<QuestObjectActivator>& s) {
        s.base<DelayedMarkerObjectActivator>().field("questToCheck", &QuestObjectActivator::questToCheck);
    }

protected:
    bool markerIsSet() const override;
};

class ChestObjectActivator : public MarkerObjectActivator {
public:
    std::string chestToCheck;

    static void describe(engine::Schema<ChestObjectActivator>& s) {
        s.base<MarkerObjectActivator>().field("chestToCheck", &ChestObjectActivator::chestToCheck);
    }

protected:
    bool markerIsSet() const override;
};

}  // namespace tunefall
