#pragma once
// Device quirks that layouts could ask about. No device of this game needs
// the notch workaround, so the check is always false.
namespace tunefall {

struct DeviceCheck {
    static bool IsIphoneX() { return false; }
};

}  // namespace tunefall
