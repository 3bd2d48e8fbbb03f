/*
 * Runs the game on a scratch folder and checks how remote values reach GameConstants. A test
 * writes the values file with deliver, builds a GameRun, adds the RemoteConfig component and steps
 * frames until the service is ready. Accepted values replace the defaults and are cached in Prefs,
 * refused ones leave the field alone and log a warning, and a later run on the same folder begins
 * with the cache. GameConstants is shared static state, so the order of these calls decides what a
 * check sees.
 */
#include "services/RemoteConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "core/GameConstants.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "platform/DesktopAnalytics.h"
#include "platform/PlatformServices.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::ScratchFolder;
using tunefall::test::TestEngine;
using tunefall::test::TestEngineOptions;

namespace {

constexpr std::uint64_t kReadyAfterFrames = 4;

// One run of the game on a data folder kept across runs: its desktop
// analytics service delivers the folder's values file after a few frames.
struct GameRun {
    // The engine is started on the folder first. The analytics service is registered here, before
    // addRemoteConfig, so that the component finds it.
    explicit GameRun(const std::filesystem::path& folder) : test(optionsFor(folder)) {
        analytics = std::make_shared<DesktopAnalytics>(DesktopRemoteConfigSource{{}, kReadyAfterFrames});
        PlatformServices::useAnalytics(analytics);
    }
    static TestEngineOptions optionsFor(const std::filesystem::path& folder) {
        TestEngineOptions options;
        options.dataDir = folder;
        return options;
    }
    // The Ref turns false once the object is destroyed, which lets a test see that a component
    // removed its own object.
    engine::Ref<engine::SceneObject> addRemoteConfig() {
        engine::SceneObject* object = engine::SceneObject::create("RemoteConfig");
        object->addComponent<RemoteConfig>();
        return object;
    }
    // Steps 4 + 1 = 5 frames, one more than the service waits, so the component has a frame in
    // which to read the values.
    void untilReady() { test.step(static_cast<int>(kReadyAfterFrames) + 1); }

    TestEngine test;
    std::shared_ptr<DesktopAnalytics> analytics;
};

struct RemoteConfigRuns : ::testing::Test {
    // Replaces the whole file, so keys left out are no longer delivered. The temporary stream
    // closes at the end of the statement, and the file is complete on return.
    void deliver(std::string_view json) {
        std::ofstream(folder.path() / DesktopRemoteConfigSource::kFileName, std::ios::binary) << json;
    }
    ScratchFolder folder{"remote-config"};
};

constexpr const char* kDelivered = R"({
    "maColor": "#f80", "buColor": "red", "disColor": "bluish",
    "NATUSONG": "7", "TBTAVIDEO": "10", "TBTAVIDEO2": "-1", "MAXHEL": "0", "HINSAM": "2.0",
    "ISUSEBSER": "1", "NUMBCFCHAR": "0", "MAXHLNC": "5000",
    "DBSPEED": "0", "DBSIZE": "abc", "DTPMUSIC": "nan", "DTCDEF": "-0.1", "MINTCF": "1,5",
    "LINEPOSY": " -3.5 ", "MINTSOAMN": "0.75", "MINDCF": "inf", "OBOXT": "0"
})";

}  // namespace

TEST_F(RemoteConfigRuns, OfflineTheFieldsKeepTheirDefaultsAndNoCacheIsWritten) {
    // No deliver call comes first, so the service has no values file to read and the run counts as
    // offline.
    GameRun run(folder.path());
    run.addRemoteConfig();
    run.untilReady();
    EXPECT_FALSE(*RemoteConfig::isRemoteLoaded);
    EXPECT_EQ(GameConstants::TIME_BETWEEN_ADS, 5);
    EXPECT_FLOAT_EQ(GameConstants::DEFAULT_BOX_SIZE, 1.6f);
    // The editor's own answer for "OBOXT" never reaches a build.
    EXPECT_FLOAT_EQ(GameConstants::TOUCH_LINE_OFFSET, 1.0f);
    for (const char* key : {"maColor", "TBTAVIDEO", "DBSIZE", "OBOXT", "MINTSOAMN"}) {
        EXPECT_FALSE(engine::Prefs::hasKey(key)) << key;
    }
}

TEST_F(RemoteConfigRuns, DeliveredValuesLandWhenReadyAndRefusedOnesAreNamed) {
    deliver(kDelivered);
    GameRun run(folder.path());
    run.addRemoteConfig();
    EXPECT_EQ(GameConstants::TIME_BETWEEN_ADS, 5) << "not ready yet: nothing cached";
    run.untilReady();
    ASSERT_TRUE(*RemoteConfig::isRemoteLoaded);

    // The short form doubles each digit: #f80 is ff, 88, 00, which is 255, 136, 0.
    EXPECT_EQ(GameConstants::MAIN_COLOR, engine::Color::fromBytes(255, 136, 0));
    EXPECT_EQ(GameConstants::BUTTON_COLOR, engine::Color::fromBytes(255, 0, 0));
    EXPECT_EQ(GameConstants::NUMBER_ADS_TO_UNLOCK_SONG, 7);
    EXPECT_EQ(GameConstants::TIME_BETWEEN_ADS, 10);
    EXPECT_EQ(GameConstants::IS_USE_BACKUP_SERVER, 1);
    EXPECT_FLOAT_EQ(GameConstants::LINE_POSITION_Y, -3.5f);
    EXPECT_FLOAT_EQ(GameConstants::MIN_TIME_SHOW_OPPONENT_NOTE, 0.75f);

    struct Kept {
        const char* key;
        std::function<bool()> unchanged;
        const char* why;
    };
    // Each row pairs a refused key with the default it must keep and the reason logged. For
    // example, "-1" for TBTAVIDEO2 is below 0, so the field stays 60, while "0" for OBOXT fails
    // because its lower bound is itself excluded.
    const Kept kept[] = {
        {"disColor", [] { return GameConstants::DISABLE_COLOR == engine::Color::fromBytes(107, 107, 107); },
         "not a colour"},
        {"TBTAVIDEO2", [] { return GameConstants::TIME_BETWEEN_ADS_2 == 60; }, "it must be from 0 to 10000000"},
        {"MAXHEL", [] { return GameConstants::MAX_HEALTH == 30; }, "it must be from 1 to 1000000"},
        {"HINSAM", [] { return GameConstants::HEALTH_INCREASE == 1; }, "not a whole number"},
        {"NUMBCFCHAR", [] { return GameConstants::BEATS_PER_FOCUS_CHANGE == 4; }, "it must be from 1 to 1000000"},
        {"MAXHLNC", [] { return GameConstants::MAX_HOLD_LENGTH == 3; }, "it must be from 1 to 1000"},
        {"DBSPEED", [] { return GameConstants::DEFAULT_BOX_SPEED == 8.0f; }, "it must be from 0.1 to 1000"},
        {"DBSIZE", [] { return GameConstants::DEFAULT_BOX_SIZE == 1.6f; }, "not a finite number"},
        {"DTPMUSIC", [] { return GameConstants::DELAY_TIME_PLAY_MUSIC == 0.05f; }, "not a finite number"},
        {"DTCDEF", [] { return GameConstants::DELAY_TIME_DEFAULT == 0.175f; }, "it must be from 0 to 10"},
        {"MINTCF", [] { return GameConstants::MIN_TIME_CHANGE_FOCUS == 1.0f; }, "not a finite number"},
        {"MINDCF", [] { return GameConstants::MIN_DISTANCE_CHANGE_FOCUS == 1.0f; }, "not a finite number"},
        {"OBOXT", [] { return GameConstants::TOUCH_LINE_OFFSET == 1.0f; }, "it must be above 0 and at most 100"},
    };
    for (const Kept& k : kept) {
        EXPECT_TRUE(k.unchanged()) << k.key;
        // Both texts must be in the same warning, and it must come once. The " = " after the key
        // keeps one key from matching a longer one, such as TBTAVIDEO and TBTAVIDEO2.
        EXPECT_EQ(run.test.logs().count(engine::LogLevel::Warning,
                                        {std::string("Remote value refused :: ") + k.key + " = ", k.why}),
                  1)
            << k.key;
    }
    EXPECT_TRUE(run.test.logged("DBSPEED = 0"));
    // Delivered as " -3.5 ", the value is logged without its surrounding spaces.
    EXPECT_TRUE(run.test.logged("LINEPOSY = -3.5"));
}

TEST_F(RemoteConfigRuns, TheNextRunStartsOnTheCachedValuesBeforeTheServiceIsReady) {
    deliver(R"({"TBTAVIDEO": "10", "DBSIZE": "2.5", "maColor": "#000000"})");
    {
        // The inner block ends the first run before the second engine starts. The folder outlives
        // both and carries the cache over.
        GameRun first(folder.path());
        first.addRemoteConfig();
        first.untilReady();
        ASSERT_EQ(GameConstants::TIME_BETWEEN_ADS, 10);
    }
    deliver(R"({"TBTAVIDEO": "20"})");
    GameRun second(folder.path());
    second.addRemoteConfig();
    // The service has delivered nothing to this run yet, so the next checks are about the cached
    // 10 and not the new file's 20.
    ASSERT_FALSE(second.analytics->remoteConfigReady());
    EXPECT_EQ(GameConstants::TIME_BETWEEN_ADS, 10);
    EXPECT_FLOAT_EQ(GameConstants::DEFAULT_BOX_SIZE, 2.5f);
    EXPECT_EQ(GameConstants::MAIN_COLOR, engine::Color::black());

    second.untilReady();
    EXPECT_EQ(GameConstants::TIME_BETWEEN_ADS, 20);
    // A key the service no longer delivers clears its cache; the field keeps what it had.
    EXPECT_FLOAT_EQ(GameConstants::DEFAULT_BOX_SIZE, 2.5f);
    // The fallback "unset" is not returned, so the key is still stored after its value was
    // cleared.
    EXPECT_EQ(engine::Prefs::getString("DBSIZE", "unset"), "");
}

TEST_F(RemoteConfigRuns, ASecondRemoteConfigDestroysItselfWithoutLoading) {
    deliver(R"({"TBTAVIDEO": "10"})");
    GameRun run(folder.path());
    const engine::Ref<engine::SceneObject> first = run.addRemoteConfig();
    run.untilReady();
    // 99 is neither the default 5 nor the delivered 10, so a second load would show in the last
    // check.
    GameConstants::TIME_BETWEEN_ADS = 99;

    const engine::Ref<engine::SceneObject> second = run.addRemoteConfig();
    run.test.step();
    EXPECT_FALSE(second);
    EXPECT_TRUE(first);
    EXPECT_EQ(RemoteConfig::instance->get(), first->getComponent<RemoteConfig>());
    EXPECT_EQ(GameConstants::TIME_BETWEEN_ADS, 99);
}

TEST_F(RemoteConfigRuns, AnOverlongKeyIsLoggedAndStillRead) {
    GameRun run(folder.path());
    // The values are handed over directly, without a file or waiting frames. The key has 15
    // characters, over the limit of 12, yet 3 comes back and not the fallback 0.
    run.analytics->deliverRemoteConfig({{"KEYLONGERTHAN12", "3"}});
    EXPECT_EQ(RemoteConfig::GetRemoteInt("KEYLONGERTHAN12", 0), 3);
    EXPECT_TRUE(run.test.logged("ERROR : KEY IS NOT ALLOW THAN 12"));
}
