/*
 * Feeds DesktopAnalytics remote values from a JSON file and checks when they become ready and
 * which source wins. The source takes a file path, where an empty one means the file in the data
 * folder, and a number of frames to wait. The last two tests call the parser directly, to pin down
 * which kinds of value it keeps and which texts it refuses.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/DesktopAnalytics.h"
#include "platform/RemoteValuesFile.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

// The stream is a temporary, so the file is closed and complete when this returns.
void writeFile(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary) << text;
}

struct DesktopRemoteConfig : ::testing::Test {
    // Has to come before file, whose initialiser asks it for the data folder.
    TestEngine test;
    std::filesystem::path file = test.dataDir() / DesktopRemoteConfigSource::kFileName;
};

}  // namespace

TEST_F(DesktopRemoteConfig, TheDataFolderFileIsReadyAfterItsFramesAndNotBefore) {
    writeFile(file, R"({"TBTAVIDEO": "10", "DBSPEED": 9.5, "MAXHEL": 40})");
    DesktopAnalytics analytics(DesktopRemoteConfigSource{{}, 3});

    // With a wait of three frames the answer is still no before the third step, and callers get
    // their fallback meanwhile.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(analytics.remoteConfigReady()) << "frame " << frame;
        EXPECT_EQ(analytics.remoteConfigValue("TBTAVIDEO", "5"), "5");
        test.step();
    }
    EXPECT_TRUE(analytics.remoteConfigReady());
    EXPECT_EQ(analytics.remoteConfigValue("TBTAVIDEO", "5"), "10");
    // Numbers in the file are handed out as text, 9.5 as "9.5" and 40 as "40".
    EXPECT_EQ(analytics.remoteConfigValue("DBSPEED", "8"), "9.5");
    EXPECT_EQ(analytics.remoteConfigValue("MAXHEL", "30"), "40");
    EXPECT_EQ(analytics.remoteConfigValue("NATUSONG", "3"), "3");
    EXPECT_TRUE(test.logged("Analytics: remote configuration delivered, 3 values from " + file.string()));
}

TEST_F(DesktopRemoteConfig, AFileNamedOnTheCommandLineWinsOverTheDataFolder) {
    writeFile(file, R"({"TBTAVIDEO": "10"})");
    const std::filesystem::path named = test.dataDir() / "elsewhere.json";
    writeFile(named, R"({"TBTAVIDEO": "20"})");
    // Both files exist and differ, so 20 can only come from the named one. A wait of 0 makes it
    // ready without a step.
    DesktopAnalytics analytics(DesktopRemoteConfigSource{named, 0});
    EXPECT_EQ(analytics.remoteConfigValue("TBTAVIDEO", "5"), "20");
}

TEST_F(DesktopRemoteConfig, WithoutTheFileOrWithABrokenOneTheServiceIsNeverReady) {
    DesktopAnalytics missing(DesktopRemoteConfigSource{{}, 0});
    test.step(5);
    EXPECT_FALSE(missing.remoteConfigReady());
    EXPECT_TRUE(test.loggedContaining("Analytics: no remote configuration"));

    // The closing brace is left out, which makes the text invalid JSON.
    writeFile(file, R"({"TBTAVIDEO": "10")");
    DesktopAnalytics broken(DesktopRemoteConfigSource{{}, 0});
    EXPECT_FALSE(broken.remoteConfigReady());
    EXPECT_TRUE(test.loggedContaining("Analytics: remote configuration not delivered :: remote values are not JSON"));
}

TEST_F(DesktopRemoteConfig, ScriptedValuesMakeItReadyAtOnceAndTheFileIsNeverRead) {
    writeFile(file, R"({"TBTAVIDEO": "10"})");
    DesktopAnalytics analytics(DesktopRemoteConfigSource{{}, 0});
    // Comes before the first query, and the file's 10 does not replace it although the wait is 0.
    analytics.deliverRemoteConfig({{"TBTAVIDEO", "30"}});
    EXPECT_EQ(analytics.remoteConfigValue("TBTAVIDEO", "5"), "30");
}

TEST(RemoteValuesFile, KeepsTextsAndNumbersAndLeavesOutOtherKindsByName) {
    tunefall::test::LogCapture logs;
    const auto values = parseRemoteValues(
        R"({"a": "x", "b": 12, "c": -2.5, "d": true, "e": null, "f": [1], "g": {"h": "i"}, "j": ""})");
    ASSERT_TRUE(values) << values.error();
    // The empty text of j is kept, since it is a text like any other; d to g are dropped one by
    // one without spoiling the rest.
    EXPECT_EQ(values.value(), (RemoteValues{{"a", "x"}, {"b", "12"}, {"c", "-2.5"}, {"j", ""}}));
    for (const char* left : {"d is a true or false", "e is null", "f is a list", "g is an object"}) {
        EXPECT_EQ(logs.count(engine::LogLevel::Warning, {"Remote value left out :: ", left}), 1) << left;
    }
}

TEST(RemoteValuesFile, AnythingButOneObjectIsRefusedWhole) {
    // Some of these are valid JSON but no object; others are cut short, hold a byte that is not
    // UTF-8, or carry a second object after the first.
    for (const char* text : {"", "[]", "\"TBTAVIDEO\"", "12", "{\"a\": ", "{\"a\": \"\xff\"}", "{} {}"}) {
        EXPECT_FALSE(parseRemoteValues(text)) << '"' << text << '"';
    }
}
