#pragma once
// Advances the desktop ad SDKs once per frame, on the main thread, with the
// real time since start (a headless run's stepped time). One persistent
// object carries it; a new engine run makes a new one.
#include <functional>
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace tunefall {

class DesktopAdsRunner : public engine::Component {
public:
    // Called every frame with the time; returns false once its SDK is gone.
    using Tick = std::function<bool(double now)>;

    // Adds `tick` to the running engine's runner (made when missing) and
    // returns that runner.
    static DesktopAdsRunner* add(Tick tick);

protected:
    void onUpdate() override;

private:
    static inline engine::RunLocal<engine::Ref<DesktopAdsRunner>> instance;
    std::vector<Tick> ticks_;
};

}  // namespace tunefall
