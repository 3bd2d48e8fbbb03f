#pragma once
// The secondary ad SDK of desktop builds and tests. Once initialised, every
// configured placement loads (filled with its fill rate after its latency,
// else tried again later) and reloads after each show. Simulated mode
// follows the configured behaviour from a seeded generator; scripted mode
// does nothing by itself and a test drives readiness and results by hand.
// It reports to its listeners on the main thread, and every call is made
// there too. A shown ad is a full-screen DesktopAdOverlay.
// Make it with create(): the frame runner holds it weakly.
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "platform/DesktopAdOverlay.h"
#include "platform/DesktopAdsConfig.h"
#include "platform/DesktopAdsRunner.h"
#include "platform/SecondaryAds.h"

namespace tunefall {

class DesktopSecondaryAds : public SecondaryAds, public std::enable_shared_from_this<DesktopSecondaryAds> {
public:
    enum class PlacementState { NotReady, Loading, Ready, Showing };

    static std::shared_ptr<DesktopSecondaryAds> create(DesktopSecondaryAdsConfig config = {});
    explicit DesktopSecondaryAds(DesktopSecondaryAdsConfig config);  // use create()

    void initialise(const std::string& gameId, bool testMode) override;
    bool isInitialised() const override { return initialised_; }
    void addListener(SecondaryAdsListener* listener) override;
    void removeListener(SecondaryAdsListener* listener) override;
    std::string defaultPlacement() const override { return config_.defaultPlacement; }
    bool isReady(std::string_view placementId) const override;
    void show(std::string_view placementId) override;

    DesktopSecondaryAdsConfig& config() { return config_; }
    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }
    int initialiseCalls() const { return initialiseCalls_; }
    PlacementState state(std::string_view placementId) const;
    int showCalls(std::string_view placementId) const;
    std::size_t listenerCount() const { return listeners_.size(); }
    DesktopAdOverlay* overlay(std::string_view placementId) const;

    // Scripted control (it works in simulated mode too).
    void completeInitialisation();
    // Ready (with the ready notice) or not ready.
    void setReady(const std::string& placementId, bool ready);
    void raiseStart(const std::string& placementId);
    void raiseError(const std::string& message);
    // Ends a show with `result`: the overlay goes and the placement reloads.
    void raiseFinish(const std::string& placementId, SecondaryShowResult result);

    // Advances the simulation to `now`; the runner calls it once per frame.
    void advance(double now);

private:
    enum class Action { Initialised, Loaded, Retry, Finished, Skipped };
    struct Placement {
        PlacementState state = PlacementState::NotReady;
        int showCalls = 0;
        engine::Ref<DesktopAdOverlay> overlay;
    };
    struct Timer {
        double at = 0;
        std::uint64_t order = 0;
        Action action = Action::Loaded;
        std::string placementId;
        bool filled = true;
    };

    void ensureTicking();
    void schedule(Action action, double afterSeconds, const std::string& placementId = {}, bool filled = true);
    void cancelShowTimers(const std::string& placementId);
    void startLoading(const std::string& placementId);
    void loadFinished(const std::string& placementId, bool filled);
    void closeClicked(const std::string& placementId);
    const AdBehaviour* behaviour(const std::string& placementId) const;
    double draw();
    template <class F>
    void notify(F&& call);

    DesktopSecondaryAdsConfig config_;
    std::mt19937_64 random_;
    std::map<std::string, Placement, std::less<>> placements_;
    std::vector<SecondaryAdsListener*> listeners_;
    std::vector<Timer> timers_;
    std::uint64_t nextOrder_ = 0;
    double now_ = 0;
    std::string gameId_;
    bool testMode_ = false;
    bool initialised_ = false;
    bool initialising_ = false;
    int initialiseCalls_ = 0;
    engine::Ref<DesktopAdsRunner> runner_;
};

}  // namespace tunefall
