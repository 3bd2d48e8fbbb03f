#pragma once
// The sample owner of a state machine: it defines no handlers, so every
// dispatch reaches a no-op and only the state and its time change.
#include <array>
#include <string_view>
#include <utility>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "overworld/fsm/CustomFSMManager.h"

namespace tunefall {

enum class SampleState { Start = 0, Playing = 1, Pause = 2, Result = 3 };

}  // namespace tunefall

template <>
struct engine::EnumNames<tunefall::SampleState> {
    static constexpr std::array<std::pair<std::string_view, tunefall::SampleState>, 4> values{
        {{"Start", tunefall::SampleState::Start},
         {"Playing", tunefall::SampleState::Playing},
         {"Pause", tunefall::SampleState::Pause},
         {"Result", tunefall::SampleState::Result}}};
};

namespace tunefall {

class FSMMSampleController : public engine::Component {
public:
    engine::Ref<CustomFSMManager> fsm;

    static void describe(engine::Schema<FSMMSampleController>&) {}

protected:
    void onStart() override;
};

}  // namespace tunefall
