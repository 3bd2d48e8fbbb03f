#pragma once
// An update of a flag-driven scene object: it registers with the
// SceneObjectUpdateManager when created, and the map entry evaluates it.
// SceneObjectActiveAction shows or hides its own object when every
// condition holds (asked in order, stopping at the first that fails); when
// one fails the object keeps whatever it had, never the opposite.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "overworld/flags/Condition.h"
#include "overworld/flags/UpdateType.h"

namespace tunefall {

class SceneObjectUpdateAction : public engine::Component {
public:
    bool autoUnregisterWhenDestroyScene = true;
    std::vector<engine::Ref<Condition>> conditions;
    UpdateType type = UpdateType::SET_ACTIVE;

    virtual void DoUpdate() {}
    // Every condition holds (none set counts as holding).
    bool conditionsHold() const;

    static void describe(engine::Schema<SceneObjectUpdateAction>& s) {
        s.field("autoUnregisterWhenDestroyScene", &SceneObjectUpdateAction::autoUnregisterWhenDestroyScene)
            .field("conditions", &SceneObjectUpdateAction::conditions)
            .field("type", &SceneObjectUpdateAction::type);
    }

protected:
    void onCreate() override;
};

class SceneObjectActiveAction : public SceneObjectUpdateAction {
public:
    bool activeWhenEnoughCondition = true;

    void DoUpdate() override;

    static void describe(engine::Schema<SceneObjectActiveAction>& s) {
        s.base<SceneObjectUpdateAction>().field("activeWhenEnoughCondition",
                                                &SceneObjectActiveAction::activeWhenEnoughCondition);
    }
};

}  // namespace tunefall
