#pragma once
// The named buttons and axes of one frame, computed from the devices' state
// and the input map once per frame. Invariant: a logical button is pressed in
// the frame its first source goes down and released in the frame its last
// source comes up, whatever mix of keys, pad buttons and virtual buttons holds
// it meanwhile.
#include <map>
#include <string>
#include <string_view>

#include "engine/input/InputMap.h"
#include "engine/input/RawInput.h"

namespace engine {

struct ButtonState {
    bool held = false;
    bool pressed = false;
    bool released = false;
};

class LogicalInput {
public:
    void update(const RawInput& raw, const InputMap& map, float deltaSeconds);

    ButtonState button(std::string_view name) const;
    float axis(std::string_view name) const;
    float axisRaw(std::string_view name) const;

private:
    struct AxisState {
        float smoothedKeys = 0;
        float value = 0;
        float raw = 0;
    };
    void updateButtons(const RawInput& raw, const InputMap& map);
    void updateAxes(const RawInput& raw, const InputMap& map, float deltaSeconds);

    std::map<std::string, ButtonState, std::less<>> buttons_;
    std::map<std::string, AxisState, std::less<>> axes_;
};

// 0 inside the dead zone; the rest rescaled so that the edge of the zone is 0.
float applyDeadZone(float value, float deadZone);

}  // namespace engine
