#pragma once
// A beat clock. On its own it runs free from frame time at `bpm`; the chart
// sequencer derives from it and drives the same beat from the music instead.
// The receivers are the IBeatTick components of `listTick`, subscribed when
// the clock starts and unsubscribed when it is destroyed; a frame that lags by
// several beats raises a single beat.
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "rhythm/IBeatTick.h"

namespace tunefall {

class BPMTick : public engine::Component {
public:
    using TickHandler = engine::Event<int>;

    int bpm = 0;
    std::vector<engine::Ref<engine::SceneObject>> listTick;
    int tickIndex = 0;
    float elapsed = 0;
    TickHandler onTick;

    void RaiseTick(int beatsPerMinute);

    static void describe(engine::Schema<BPMTick>& s) { s.field("bpm", &BPMTick::bpm).field("listTick", &BPMTick::listTick); }

protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    struct Subscription {
        engine::Ref<engine::SceneObject> object;
        TickHandler::Token token;
    };
    std::vector<Subscription> subscriptions_;
};

}  // namespace tunefall
