/*
 * Checks how the platform layer picks the analytics and haptics services that game code reaches
 * through static accessors. Without a replacement it hands out desktop services, which last for
 * one engine run and are fresh in the next. A test can swap in a mock, call through the same
 * accessors as the game, and get the mock back by passing null. Each test therefore builds its
 * engine before it touches an accessor.
 */
#include "platform/PlatformServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/DesktopAnalytics.h"
#include "platform/DesktopHaptics.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;
using ::testing::Eq;
using ::testing::Optional;

namespace {

class ScriptedAnalytics : public Analytics {
public:
    MOCK_METHOD(void, initialise, (), (override));
    MOCK_METHOD(bool, isInitialised, (), (const, override));
    MOCK_METHOD(void, progressionEvent, (ProgressionStatus, const ProgressionLevels&, std::optional<int>),
                (override));
    MOCK_METHOD(void, designEvent, (std::string_view, std::optional<double>), (override));
    MOCK_METHOD(void, adEvent, (AdAction, AdType, std::string_view, std::string_view), (override));
    MOCK_METHOD(bool, remoteConfigReady, (), (const, override));
    MOCK_METHOD(std::string, remoteConfigValue, (std::string_view, std::string_view), (const, override));
};

class ScriptedHaptics : public Haptics {
public:
    MOCK_METHOD(void, playImpact, (HapticImpact), (override));
    MOCK_METHOD(void, playContinuous, (float, float, float), (override));
    MOCK_METHOD(void, stopContinuous, (), (override));
    MOCK_METHOD(void, setHapticsActive, (bool), (override));
    MOCK_METHOD(bool, hapticsActive, (), (const, override));
};

}  // namespace

TEST(PlatformServices, DefaultAnalyticsWritesToThePersistentDataFolder) {
    TestEngine test;
    Analytics& analytics = PlatformServices::analytics();
    ASSERT_NE(dynamic_cast<DesktopAnalytics*>(&analytics), nullptr);
    // The same address on a second call means that state such as logged events is kept between
    // calls.
    EXPECT_EQ(&PlatformServices::analytics(), &analytics) << "one service for the whole run";

    analytics.initialise();
    analytics.progressionEvent(ProgressionStatus::Start, {"tutorial0"});

    // The service is still alive while the file is read, so an event has to reach the disk when it
    // is logged and not at shutdown.
    std::ifstream in(test.dataDir() / DesktopAnalytics::kFileName);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    // Each line read stands as a JSON document of its own. The event being on the first line also
    // means that initialise wrote none before it.
    EXPECT_EQ(nlohmann::json::parse(line)["levels"], nlohmann::json::array({"tutorial0"}));
}

TEST(PlatformServices, EachEngineRunStartsWithFreshDesktopServices) {
    {
        // The inner scope ends this engine before the second one is built. Both changes made here,
        // a logged event and switched-off haptics, must be gone afterwards.
        TestEngine first;
        PlatformServices::analytics().designEvent("FirstRun");
        PlatformServices::haptics().setHapticsActive(false);
    }
    TestEngine second;
    auto* analytics = dynamic_cast<DesktopAnalytics*>(&PlatformServices::analytics());
    // An assertion rather than an expectation, because the pointer is dereferenced next.
    ASSERT_NE(analytics, nullptr);
    EXPECT_TRUE(analytics->events().empty());
    EXPECT_TRUE(PlatformServices::haptics().hapticsActive());
    EXPECT_NE(dynamic_cast<DesktopHaptics*>(&PlatformServices::haptics()), nullptr);
}

TEST(PlatformServices, GameCodeReachesAScriptedServiceSwappedIn) {
    TestEngine test;
    auto analytics = std::make_shared<ScriptedAnalytics>();
    auto haptics = std::make_shared<ScriptedHaptics>();
    // Expectations must be in place before the calls. Optional(Eq(700)) matches a score that is
    // present and equal to 700, so a call that leaves the score out fails. With no count given,
    // gmock expects exactly one call.
    EXPECT_CALL(*analytics, progressionEvent(ProgressionStatus::Fail, ProgressionLevels{"pho-dem2"}, Optional(Eq(700))));
    EXPECT_CALL(*haptics, playImpact(HapticImpact::Heavy));

    PlatformServices::useAnalytics(analytics);
    PlatformServices::useHaptics(haptics);
    PlatformServices::analytics().progressionEvent(ProgressionStatus::Fail, {"pho-dem2"}, 700);
    PlatformServices::haptics().playImpact(HapticImpact::Heavy);

    // Passing null returns the service that was in use and puts the desktop one back, as the two
    // casts below confirm.
    EXPECT_EQ(PlatformServices::useAnalytics(nullptr), analytics);
    EXPECT_EQ(PlatformServices::useHaptics(nullptr), haptics);
    EXPECT_NE(dynamic_cast<DesktopAnalytics*>(&PlatformServices::analytics()), nullptr);
    EXPECT_NE(dynamic_cast<DesktopHaptics*>(&PlatformServices::haptics()), nullptr);
}
