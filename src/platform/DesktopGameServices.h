#pragma once
// The game services of desktop builds and tests. A sign-in answers in the next
// frame with the scripted result (success unless a test says otherwise), so
// callers meet the same "later, on the main thread" timing as on a phone.
// Counts the requests so tests can see that a caller asked only once.
#include <functional>

#include "platform/GameServices.h"

namespace tunefall {

class DesktopGameServices : public GameServices {
public:
    void authenticateLocalUser(std::function<void(bool)> onResult) override;
    bool isAuthenticated() const override { return authenticated_; }
    void showLeaderboard() override { ++leaderboardShows_; }

    // Scripting: the result that the following sign-ins report.
    void setSignInResult(bool succeeds) { signInSucceeds_ = succeeds; }
    int signInRequests() const { return signInRequests_; }
    int leaderboardShows() const { return leaderboardShows_; }

private:
    bool signInSucceeds_ = true;
    bool authenticated_ = false;
    int signInRequests_ = 0;
    int leaderboardShows_ = 0;
};

}  // namespace tunefall
