#pragma once
// Fires its triggers, in order, once in the life of the component: in the
// first frame in which the music time is strictly past timeTrigger.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "overworld/DoTrigger.h"

namespace tunefall {

class TimeMusicTrigger : public engine::Component {
public:
    float timeTrigger = 0;
    std::vector<engine::Ref<DoTrigger>> listTrigger;
    bool fired = false;

    static void describe(engine::Schema<TimeMusicTrigger>& s) {
        s.field("timeTrigger", &TimeMusicTrigger::timeTrigger).field("listTrigger", &TimeMusicTrigger::listTrigger);
    }

protected:
    void onUpdate() override;
};

}  // namespace tunefall
