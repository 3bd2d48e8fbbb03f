/*
 * Sends events through a DesktopAnalytics that writes into a scratch folder, then reads the file
 * back and compares it with the events kept in memory and the captured log lines. Events pile up
 * in memory until initialise() is called, which writes the waiting ones; later events are appended
 * as they are sent. When a write fails the events stay counted as unwritten and go out with a
 * later event. The last test leaves the file aside and covers remote configuration values, which
 * fall back to the caller's default until they are delivered.
 */
#include "platform/DesktopAnalytics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

using namespace tunefall;
using nlohmann::json;
using tunefall::test::LogCapture;
using tunefall::test::ScratchFolder;

namespace {

struct DesktopAnalyticsTest : ::testing::Test {
    std::filesystem::path file() const { return folder_ / DesktopAnalytics::kFileName; }
    // Reads in binary so the bytes compare exactly. A file that does not exist gives an empty
    // string, and so no lines and no records.
    std::string content() const {
        std::ifstream in(file(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A last line without a newline still counts as a line here, which the test with the cut-off
    // earlier run relies on.
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::istringstream in(content());
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    }
    // Each line parsed, without its send time (which only must be there).
    std::vector<json> records() const {
        // A line that is not JSON makes parse throw and fails the test. A missing time does not
        // throw: operator[] adds a null, the expectation reports the line, and the remaining lines
        // are still checked.
        std::vector<json> result;
        for (const std::string& line : lines()) {
            json record = json::parse(line);
            EXPECT_TRUE(record["time"].is_number_integer()) << line;
            record.erase("time");
            result.push_back(record);
        }
        return result;
    }

    // The order matters: logs_ listens before analytics_ is built, and folder_ must exist before
    // analytics_ because its path is passed to the constructor.
    LogCapture logs_;
    ScratchFolder folder_{"analytics"};
    DesktopAnalytics analytics_{folder_.path()};
};

// One call to make and the JSON object its line must hold once the time is taken off. The name
// only labels a failure.
struct LineCase {
    const char* name;
    std::function<void(Analytics&)> send;
    json expected;
};

}  // namespace

TEST_F(DesktopAnalyticsTest, EachEventBecomesOneJsonLine) {
    // A score or value that was not sent must leave its key out altogether, while a score of 0
    // must still be written. The levels are an array even when there is one.
    const LineCase cases[] = {
        {"progression start, no score",
         [](Analytics& a) { a.progressionEvent(ProgressionStatus::Start, {"tutorial0"}); },
         {{"category", "progression"}, {"status", "start"}, {"levels", {"tutorial0"}}}},
        {"progression complete with score and three levels",
         [](Analytics& a) { a.progressionEvent(ProgressionStatus::Complete, {"week1", "pho-dem", "hard"}, 98765); },
         {{"category", "progression"}, {"status", "complete"}, {"levels", {"week1", "pho-dem", "hard"}},
          {"score", 98765}}},
        {"progression fail with a zero score",
         [](Analytics& a) { a.progressionEvent(ProgressionStatus::Fail, {"linh-lan_mua-thu-ha-noi1"}, 0); },
         {{"category", "progression"}, {"status", "fail"}, {"levels", {"linh-lan_mua-thu-ha-noi1"}}, {"score", 0}}},
        {"design event with a value",
         [](Analytics& a) { a.designEvent("Ads:ShowAds:NotMain", 1.0); },
         {{"category", "design"}, {"event", "Ads:ShowAds:NotMain"}, {"value", 1.0}}},
        {"design event without a value",
         [](Analytics& a) { a.designEvent("FreePlay:PlaySong:tutorial"); },
         {{"category", "design"}, {"event", "FreePlay:PlaySong:tutorial"}}},
        {"ad shown",
         [](Analytics& a) { a.adEvent(AdAction::Show, AdType::RewardedVideo, "admob", "ca-app-pub-1/2"); },
         {{"category", "ad"}, {"action", "show"}, {"ad_type", "rewarded_video"}, {"network", "admob"},
          {"placement", "ca-app-pub-1/2"}}},
        {"ad failed to show",
         [](Analytics& a) { a.adEvent(AdAction::FailedShow, AdType::Interstitial, "unity", "game-42"); },
         {{"category", "ad"}, {"action", "failed_show"}, {"ad_type", "interstitial"}, {"network", "unity"},
          {"placement", "game-42"}}},
    };
    analytics_.initialise();
    for (const LineCase& c : cases) c.send(analytics_);

    const std::vector<json> written = records();
    // Must stop the test on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(written.size(), std::size(cases));
    // JSON objects compare by content, so the order of keys within a line is free, but an extra or
    // missing key fails.
    for (std::size_t i = 0; i < written.size(); ++i) EXPECT_EQ(written[i], cases[i].expected) << cases[i].name;
    EXPECT_EQ(analytics_.events().size(), std::size(cases));
    EXPECT_EQ(analytics_.unwrittenCount(), 0u);
}

TEST_F(DesktopAnalyticsTest, KeepsEventsInMemoryInTheOrderSent) {
    analytics_.initialise();
    analytics_.progressionEvent(ProgressionStatus::Start, {"bao-khang_pho-dem2"});
    analytics_.designEvent("SwapCharacter:Unlock:tutorial", 3.5);
    analytics_.progressionEvent(ProgressionStatus::Complete, {"bao-khang_pho-dem2"}, 1200);

    // nullopt stands for the score that the Start call above left out.
    const std::vector<AnalyticsEvent> expected = {
        AnalyticsEvent::progression(ProgressionStatus::Start, {"bao-khang_pho-dem2"}, std::nullopt),
        AnalyticsEvent::design("SwapCharacter:Unlock:tutorial", 3.5),
        AnalyticsEvent::progression(ProgressionStatus::Complete, {"bao-khang_pho-dem2"}, 1200),
    };
    EXPECT_EQ(analytics_.events(), expected);
}

// Early events are neither lost nor written out of turn: the file starts with the two that waited,
// followed by the one sent after initialise().
TEST_F(DesktopAnalyticsTest, EventsBeforeInitialiseAreWrittenByIt) {
    analytics_.designEvent("Early:One");
    analytics_.designEvent("Early:Two");
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_EQ(analytics_.unwrittenCount(), 2u);

    analytics_.initialise();
    analytics_.designEvent("Late:Three");

    std::vector<std::string> names;
    for (const json& record : records()) names.push_back(record["event"]);
    EXPECT_EQ(names, (std::vector<std::string>{"Early:One", "Early:Two", "Late:Three"}));
    EXPECT_TRUE(analytics_.isInitialised());
    EXPECT_EQ(analytics_.filePath(), file());
}

TEST_F(DesktopAnalyticsTest, AppendsAfterAnEarlierRunWithoutTouchingItsLines) {
    // One whole line and one cut off in the middle without a newline, as a run that ended during a
    // write would leave it.
    const std::string earlier = "{\"category\":\"design\",\"event\":\"Old\",\"time\":1}\n{\"category\":\"des";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // analytics_ opens the file.
    std::ofstream(file(), std::ios::binary) << earlier;

    analytics_.initialise();
    analytics_.designEvent("New");

    EXPECT_EQ(content().substr(0, earlier.size()), earlier);
    const std::vector<std::string> all = lines();
    // Three lines mean that a newline was put after the cut-off one. Without it the new event
    // would be glued to that tail, giving two lines and losing the event. The test uses lines()
    // because records() would throw on the tail.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(json::parse(all[2])["event"], "New");
}

// The second call must not write the event again, so the file still has one line.
TEST_F(DesktopAnalyticsTest, InitialiseTwiceWarnsAndKeepsTheFile) {
    analytics_.initialise();
    analytics_.designEvent("Once");
    analytics_.initialise();
    EXPECT_EQ(logs_.countExact("Analytics: already initialised"), 1u);
    EXPECT_EQ(lines().size(), 1u);
}

TEST_F(DesktopAnalyticsTest, UnwritableFileKeepsEventsAndWritesThemOnceItCan) {
    // A folder where the file should be: every open fails until it goes.
    std::filesystem::create_directories(file());
    analytics_.initialise();
    analytics_.designEvent("Kept:One");
    analytics_.designEvent("Kept:Two");
    EXPECT_EQ(analytics_.unwrittenCount(), 2u);
    // One error covers the whole outage, although two events failed to be written.
    EXPECT_EQ(logs_.count(engine::LogLevel::Error, {"Analytics: events kept in memory", "analytics.jsonl"}), 1);

    // The folder is empty, so remove() can delete it and the path becomes free for the file.
    std::filesystem::remove(file());
    // No retry is asked for: sending the third event is what gets the two kept ones written, ahead
    // of it.
    analytics_.designEvent("Kept:Three");

    std::vector<std::string> names;
    for (const json& record : records()) names.push_back(record["event"]);
    EXPECT_EQ(names, (std::vector<std::string>{"Kept:One", "Kept:Two", "Kept:Three"}));
    EXPECT_EQ(analytics_.unwrittenCount(), 0u);
    EXPECT_EQ(logs_.count(engine::LogLevel::Info, {"Analytics: events written again to"}), 1);
}

TEST_F(DesktopAnalyticsTest, RefusesEventsTheServiceCouldNotChart) {
    analytics_.initialise();
    analytics_.progressionEvent(ProgressionStatus::Start, {""});
    // One empty level among good ones refuses the whole event, not just that level.
    analytics_.progressionEvent(ProgressionStatus::Start, {"week1", "", "hard"});
    analytics_.designEvent("");

    EXPECT_TRUE(analytics_.events().empty());
    // The file appears with the first written event, so initialise() alone, or with refused
    // events, leaves none behind.
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_EQ(logs_.count(engine::LogLevel::Warning, {"Analytics: progression event refused"}), 2);
    EXPECT_EQ(logs_.countExact("Analytics: design event refused, it has no name"), 1u);
}

TEST_F(DesktopAnalyticsTest, TextThatIsNotUtf8OrNumbersJsonCannotHoldStillMakeAValidLine) {
    analytics_.initialise();
    // Neither byte can occur in UTF-8, and each is replaced by U+FFFD, whose three bytes are EF BF
    // BD. JSON has no infinity or NaN, so the value key is dropped and the event itself is kept.
    analytics_.designEvent("Bad:\xff\xfe", std::numeric_limits<double>::infinity());
    analytics_.designEvent("Bài hát:Phố đêm", std::nan(""));

    const std::vector<json> written = records();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0]["event"], "Bad:\xEF\xBF\xBD\xEF\xBF\xBD");
    // Valid text beyond ASCII must come through unchanged.
    EXPECT_EQ(written[1]["event"], "Bài hát:Phố đêm");
    EXPECT_FALSE(written[0].contains("value"));
    EXPECT_FALSE(written[1].contains("value"));
}

TEST_F(DesktopAnalyticsTest, RemoteConfigIsNotReadyUntilDelivered) {
    EXPECT_FALSE(analytics_.remoteConfigReady());
    EXPECT_EQ(analytics_.remoteConfigValue("TBTAVIDEO", "5"), "5");

    analytics_.deliverRemoteConfig({{"TBTAVIDEO", "10"}, {"DBSIZE", "abc"}});

    EXPECT_TRUE(analytics_.remoteConfigReady());
    EXPECT_EQ(analytics_.remoteConfigValue("TBTAVIDEO", "5"), "10");
    // The text is handed over as delivered, even where the fallback looks like a number; making
    // sense of it is left to the caller.
    EXPECT_EQ(analytics_.remoteConfigValue("DBSIZE", "1.6"), "abc");
    // Being ready does not mean having every key: one that was not delivered still gives the
    // fallback.
    EXPECT_EQ(analytics_.remoteConfigValue("MAXHEL", "30"), "30");
}
