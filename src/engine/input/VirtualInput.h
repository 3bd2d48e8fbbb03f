#pragma once
// What on-screen controls (virtual sticks and buttons) feed into input. A
// virtual button or axis merges into the input map's button or axis of the
// same name, and a name the map does not know is a button or axis of its own.
// Changes are queued and latched at the next frame like every other input,
// so a control set during a frame is read from the next one on. Without a
// running engine the calls do nothing.
#include <string_view>

namespace engine {

struct VirtualInput {
    // Held until set up again.
    static void setButton(std::string_view name, bool down);
    // -1..1, raw (no smoothing, no dead zone); kept until set again, so a
    // released stick sets 0.
    static void setAxis(std::string_view name, float value);
};

}  // namespace engine
