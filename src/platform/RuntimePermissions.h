#pragma once
// The phone's runtime permissions (Android asks the player the first time an
// app needs, for example, to write to shared storage). Game code reaches the
// current implementation through PlatformServices::permissions().
#include <functional>
#include <string_view>

namespace tunefall {

class RuntimePermissions {
public:
    static constexpr const char* kWriteExternalStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

    virtual ~RuntimePermissions() = default;

    virtual bool hasPermission(std::string_view permission) const = 0;
    // Asks the player. Exactly one of the two callbacks runs, on the main
    // thread, possibly in a later frame.
    virtual void requestPermission(std::string_view permission, std::function<void()> onGranted,
                                   std::function<void()> onDenied) = 0;
};

}  // namespace tunefall
