#pragma once
// Remote tuning of the game's global defaults (GameConstants) through the
// analytics service's remote configuration. Every remote key is kept in the
// preferences as the last text received, so a run starts on the values of
// the previous one and takes the service's values once it reports them
// ready: a load when the component is created (the cache, unless the
// service is ready already) and one more on the first frame the service is
// ready. The values loaded then stay for the rest of the run.
//
// A value only reaches its field when its text reads whole, locale-free,
// as a finite number or a colour, and lies in the range the field's readers
// survive (no speed of zero, no negative interval); anything else is logged
// with its key and the field keeps its value. One instance survives scene
// loads; a second destroys its object without loading.
#include <string>
#include <string_view>

#include "engine/core/RunLocal.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace tunefall {

class RemoteConfig : public engine::Component {
public:
    static inline engine::RunLocal<engine::Ref<RemoteConfig>> instance;
    // The second load, after the service became ready, has run.
    static inline engine::RunLocal<bool> isRemoteLoaded{false};

    // Keys of the service are at most this long.
    static constexpr std::size_t kLongestKey = 12;

    // The key's text: the service's once ready (the cache is refreshed with
    // it, unsaved), the cached one before; "" when there is none.
    static std::string GetRemoteString(std::string_view key);
    // The key's value, or `fallback` when its text is empty or does not read.
    static int GetRemoteInt(std::string_view key, int fallback);
    static float GetRemoteFloat(std::string_view key, float fallback);
    static engine::Color GetRemoteColor(std::string_view key, engine::Color fallback);

    // Reads every remote key, in the order of the game's table, into its field.
    static void LoadNewConfig();

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    bool duplicate_ = false;
};

}  // namespace tunefall
