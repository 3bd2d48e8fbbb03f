#pragma once
// The analytics service of the phone: progression, design and advertisement
// events, and the remote configuration it delivers. Game code reaches the
// current implementation through PlatformServices::analytics().
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tunefall {

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Show, FailedShow };
enum class AdType { Interstitial, RewardedVideo };

// Up to three level names, outermost first. The first is required, and a
// name may only follow a name.
struct ProgressionLevels {
    ProgressionLevels() = default;
    ProgressionLevels(std::string first, std::string second = {}, std::string third = {})
        : level1(std::move(first)), level2(std::move(second)), level3(std::move(third)) {}

    std::string level1;
    std::string level2;
    std::string level3;
    bool operator==(const ProgressionLevels&) const = default;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    // Starts the service; events sent before it are held and sent then.
    virtual void initialise() = 0;
    virtual bool isInitialised() const = 0;

    virtual void progressionEvent(ProgressionStatus status, const ProgressionLevels& levels,
                                  std::optional<int> score = std::nullopt) = 0;
    virtual void designEvent(std::string_view eventId, std::optional<double> value = std::nullopt) = 0;
    virtual void adEvent(AdAction action, AdType type, std::string_view network, std::string_view placement) = 0;

    // Whether the service has delivered its remote configuration this run.
    virtual bool remoteConfigReady() const = 0;
    // The delivered text of `key`, or `fallback` when not ready or not delivered.
    virtual std::string remoteConfigValue(std::string_view key, std::string_view fallback) const = 0;
};

const char* progressionStatusName(ProgressionStatus status);
const char* adActionName(AdAction action);
const char* adTypeName(AdType type);

}  // namespace tunefall
