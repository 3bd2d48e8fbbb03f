#pragma once
// The runtime permissions of desktop builds and tests: every permission is
// held unless a test takes it away, and a request answers in the next frame
// with the scripted answer (granted unless a test refuses), which then holds.
// Counts the requests so tests can see who asked.
#include <functional>
#include <set>
#include <string>

#include "platform/RuntimePermissions.h"

namespace tunefall {

class DesktopRuntimePermissions : public RuntimePermissions {
public:
    bool hasPermission(std::string_view permission) const override;
    void requestPermission(std::string_view permission, std::function<void()> onGranted,
                           std::function<void()> onDenied) override;

    // Scripting.
    void revoke(std::string_view permission) { revoked_.insert(std::string(permission)); }
    void setRequestsGranted(bool granted) { requestsGranted_ = granted; }
    int requestCount() const { return requests_; }

private:
    std::set<std::string, std::less<>> revoked_;
    bool requestsGranted_ = true;
    int requests_ = 0;
};

}  // namespace tunefall
