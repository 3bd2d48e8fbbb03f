#pragma once
// Blocks all interface input for a moment (a guard without a key, cleared by
// itself after more than 0.2 s) or until the code that raised it clears its
// key. It switches the scene's event system off while guarded; the scene
// hands it that event system with InitEventSystem.
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/ui/EventSystem.h"

namespace tunefall {

class TouchGuardManager : public Singleton<TouchGuardManager> {
public:
    static constexpr float kAutoClearSeconds = 0.2f;

    bool IsGuarded() const { return isGuarded_; }
    Ref<EventSystem> currentEventSystem;
    bool autoClearEnabled = true;
    float guardElapsed = 0;
    std::vector<std::string> guardKeys;
    bool isPaused = false;

    void Guard(std::string_view key);
    void Clear(std::string_view key);
    // Takes the current event system, then lifts every guard.
    void InitEventSystem();
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }

protected:
    void onUpdate() override;

private:
    void Release();
    void SetInputEnabled(bool enabled);

    bool isGuarded_ = false;
};

}  // namespace tunefall
