#pragma once
// The phone's game services (sign-in of the local player, leaderboards). Game
// code reaches the current implementation through PlatformServices::gameServices().
#include <functional>

namespace tunefall {

class GameServices {
public:
    virtual ~GameServices() = default;

    // Asks the local player to sign in; `onResult` receives whether it worked.
    // It runs on the main thread, once per call, possibly in a later frame.
    virtual void authenticateLocalUser(std::function<void(bool)> onResult) = 0;
    virtual bool isAuthenticated() const = 0;
    // Opens the platform's leaderboard screen.
    virtual void showLeaderboard() = 0;
};

}  // namespace tunefall
