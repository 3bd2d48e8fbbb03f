// The mode screen as shipped ("ModeSelect"): the difficulty carousel, the
// story-week panel and the three ways to start, driven through its buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/MenuGate.h"
#include "catalogue/SongData.h"
#include "catalogue/select/ModeSelectController.h"
#include "catalogue/select/WeekSelect.h"
#include "catalogue/select/WeekUnlock.h"
#include "core/AlphaLoading.h"
#include "core/AudioManager2.h"
#include "core/GameConstants.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneQueries.h"
#include "rhythm/LevelController.h"
#include "services/GameStatic.h"
#include "support/MenuFixture.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

// The fixture opens the mode screen for each test, which then sets the level state it needs,
// presses buttons by object path and compares what the panel shows with what LevelController
// holds. Pressing Story opens the week panel on the current week, so that week is set before the
// press. Advertisements are scripted: the test itself raises their events or finishes them with an
// outcome. The two gate tests build their own engine, one to vary the recorded plays and one to
// run without scenes.
constexpr const char* kScreen = "Canvas/SafeArea/Content/";
constexpr const char* kPanel = "Canvas/SafeArea/Content/WeekSelect/Panel/";

std::string at(const char* base, const std::string& path) { return base + path; }

class ModeSelect : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the bodies can use the screen
    // without checking that it opened.
    void SetUp() override { ASSERT_TRUE(menu.open("ModeSelect")); }

    LevelController& level() { return *LevelController::Instance(); }
    ModeSelectController& screen() { return *engine::findFirstActive<ModeSelectController>(); }
    void press(const std::string& path) { menu.press(at(kScreen, path)); }
    void pressInPanel(const std::string& path) { menu.press(at(kPanel, path)); }
    std::string panelText(const std::string& path) { return menu.textAt(at(kPanel, path)); }
    bool panelShows(const std::string& path) { return menu.shown(at(kPanel, path)); }
    // Collects only the slots that are shown, so the length is the number of visible tracks and
    // text left in a hidden slot doesn't count. Week 1 gives two names out of four slots.
    std::vector<std::string> tracks() {
        std::vector<std::string> names;
        for (int k = 0; k < 4; ++k) {
            const std::string path = "Tracks/Track" + std::to_string(k);
            if (panelShows(path)) names.push_back(panelText(path));
        }
        return names;
    }
    // Lets interstitials show on the menus (the pacing would hold them back).
    void openInterstitialPacing() {
        GameConstants::TIME_BETWEEN_ADS_2 = 0;
        // Zero pacing alone is not enough: an interstitial also has to be loaded before one can
        // show, so the waiting one is reported as loaded here.
        menu.ads()->primary->raise(menu.ads()->serial(FullScreenFormat::Interstitial), ScriptedAds::Event::Loaded);
        menu.ads()->settle();
    }
    // Adds up the show calls of every interstitial so far, because a new one is loaded after each
    // close and a count of the latest alone would start again. Gives 0 when none exists.
    int interstitialShows() {
        auto latest = menu.ads()->primary->latestAd(FullScreenFormat::Interstitial);
        int shows = 0;
        for (const auto& record : menu.ads()->primary->ads()) {
            if (record.format == FullScreenFormat::Interstitial) shows += record.showCalls;
        }
        return latest ? shows : 0;
    }
    // Opened comes before Closed, as for a real advertisement. Loading again at the end gives the
    // next change one to show; without it the count in the carousel test would stop after the
    // first step.
    void closeInterstitial() {
        menu.ads()->raise(FullScreenFormat::Interstitial, ScriptedAds::Event::Opened);
        menu.ads()->raise(FullScreenFormat::Interstitial, ScriptedAds::Event::Closed);
        menu.ads()->loadAll();
    }

    MenuFixture menu;
};

}  // namespace

TEST_F(ModeSelect, DifficultyArrowsWrapAndEachChangeIsAnInterstitialOpportunity) {
    openInterstitialPacing();
    struct Step {
        const char* arrow;
        DifficultMode shown;
    };
    // Starts from normal: Next gives hard, Next wraps to easy, Previous wraps back to hard, and
    // Previous gives normal. Both ends are crossed once.
    const Step steps[] = {{"Next", DifficultMode::hard}, {"Next", DifficultMode::easy},
                          {"Previous", DifficultMode::hard}, {"Previous", DifficultMode::normal}};
    const char* const pills[] = {"Difficulty easy", "Difficulty normal", "Difficulty hard"};
    int shows = interstitialShows();
    for (const Step& step : steps) {
        press(std::string("Difficulty/") + step.arrow);
        EXPECT_EQ(level().gameDifficultMode, step.shown) << step.arrow;
        for (int k = 0; k < 3; ++k) {
            // The pills are listed in the order of the enum values, so exactly one may be shown.
            // For hard, only k = 2 is expected to be true.
            EXPECT_EQ(menu.shown(at(kScreen, std::string("Difficulty/Pills/") + pills[k])),
                      k == static_cast<int>(step.shown));
        }
        EXPECT_EQ(interstitialShows(), ++shows);
        closeInterstitial();
    }
}

TEST_F(ModeSelect, TheWeekPanelShowsTracksTitleScoreAndWhetherTheWeekIsOpen) {
    // Stored before the panel opens, under the week's own key. The panel groups the digits with
    // dots, so 12345 reads 12.345.
    GameStatic::saveHighScore("week-1", 12345);
    level().currentWeek = 1;
    press("Story");
    EXPECT_TRUE(menu.shown("Canvas/SafeArea/Content/WeekSelect"));
    EXPECT_EQ(panelText("Title"), "LINH LAN");
    EXPECT_EQ(panelText("Week"), "Tuần 1");
    EXPECT_EQ(tracks(), (std::vector<std::string>{"Mùa Thu Hà Nội", "Phố Đêm"}));
    EXPECT_EQ(panelText("Best"), "Highscore: 12.345");
    EXPECT_TRUE(panelShows("Locked"));  // nothing stored: only week 0 is open
    EXPECT_FALSE(panelShows("Start"));
    pressInPanel("Previous");
    EXPECT_EQ(level().currentWeek, 0);
    EXPECT_EQ(panelText("Title"), "MINH ANH");
    EXPECT_EQ(panelText("Week"), "Hướng dẫn");
    EXPECT_FALSE(panelShows("Best")) << "no score in week 0 yet";
    EXPECT_TRUE(panelShows("Start"));
    EXPECT_FALSE(panelShows("Previous"));
}

TEST_F(ModeSelect, WeekArrowsSkipEmptyWeeksAndStopAtTheEnds) {
    struct Case {
        int from;
        const char* arrow;
        int to;
    };
    // Weeks 0, 1, 2, 4 and 5 have songs.
    const Case cases[] = {{2, "Next", 4}, {4, "Previous", 2}, {5, "Next", 5}, {0, "Previous", 0}, {1, "Next", 2}};
    press("Story");
    for (const Case& c : cases) {
        level().currentWeek = c.from;
        // The week was changed without the panel knowing, so it has to refresh, or its arrows
        // would still belong to the case before.
        screen().weekSelect->RefreshWeek();
        // A hidden arrow can't be pressed. That is right only for the cases that stay put, such as
        // Next from 5; a hidden arrow from 2 to 4 fails here.
        if (!panelShows(c.arrow)) {
            EXPECT_EQ(c.from, c.to) << "an arrow is hidden only at an end";
            continue;
        }
        pressInPanel(c.arrow);
        EXPECT_EQ(level().currentWeek, c.to) << c.from << " " << c.arrow;
        EXPECT_EQ(panelText("Week"), c.to == 0 ? "Hướng dẫn" : "Tuần " + std::to_string(c.to));
    }
}

// With no lower week that has songs, the week shown stays the current one
// (the panel would otherwise start a week it does not show).
TEST_F(ModeSelect, AnArrowThatFindsNoWeekLeavesTheWeekShownCurrent) {
    // Replaces the catalogue with one song in week 2 and one in week 4, so that weeks 0 and 1 are
    // empty and there is nothing to go down to.
    auto catalogue = std::make_shared<SongData>();
    for (int week : {2, 4}) {
        Song song("singer_song-" + std::to_string(week), "", "Bài " + std::to_string(week), "Ca sĩ", false, false, true,
                  true);
        song.week = week;
        catalogue->listSong.push_back(song);
    }
    level().songData = catalogue;
    level().currentWeek = 2;
    press("Story");
    EXPECT_EQ(panelText("Title"), "CA SĨ");
    // Called directly, so the check holds whether or not the arrow is shown. The search finds
    // weeks 1 and 0 empty and must leave 2 in place.
    screen().weekSelect->PrevWeek();
    EXPECT_EQ(level().currentWeek, 2);
    pressInPanel("Next");
    EXPECT_EQ(level().currentWeek, 4);
    EXPECT_EQ(panelText("Tracks/Track0"), "Bài 4");
}

TEST_F(ModeSelect, FreePlayStartsOnceHoweverFastItIsTappedAndKeepsTheDifficulty) {
    press("Difficulty/Next");
    menu.ads()->settle();
    press("FreePlay");
    // The second press comes while the first start is still under way, and must neither start
    // again nor raise a toast.
    press("FreePlay");
    EXPECT_TRUE(screen().isStarting);
    EXPECT_TRUE(menu.waitForScene("LevelSelect", 3));
    EXPECT_EQ(level().gameDifficultMode, DifficultMode::hard);
    EXPECT_TRUE(menu.toasts().empty());
}

TEST_F(ModeSelect, AnOpenWeekStartsTheStoryOfThatWeek) {
    // Stored progress of 2 opens week 2, so Start is offered and the playlist is a regular one,
    // not a try.
    engine::Prefs::setInt(WeekUnlock::kKey, 2);
    level().currentWeek = 2;
    press("Story");
    pressInPanel("Start");
    pressInPanel("Start");
    ASSERT_TRUE(menu.waitForScene("Game", 3));
    EXPECT_EQ(level().gameMode, GameMode::StoryMode);
    EXPECT_FALSE(level().isTryWeek);
    EXPECT_EQ(level().playlist, (std::vector<std::string>{"thu-trang_giot-mua-ben-them", "minh-quan_con-duong-xua",
                                                          "ha-my_nang-tren-pho"}));
}

TEST_F(ModeSelect, ATryThatBringsNoRewardShowsWhyAndBringsTheMusicBack) {
    struct Case {
        RewardedOutcome outcome;
        const char* toast;
    };
    const Case cases[] = {{RewardedOutcome::Failed, "No ads! Please try again later!"},
                          {RewardedOutcome::Skipped, "You skip ads! Finish ads to unlock character!"}};
    level().currentWeek = 1;
    press("Story");
    // Both outcomes run on the same screen, so the second case also proves that the first one left
    // the try button usable.
    for (const Case& c : cases) {
        pressInPanel("Locked/Try");
        EXPECT_FALSE(AudioManager2::Instance()->bgmSource->isPlaying()) << "the try stops the menu music";
        menu.finishRewarded(c.outcome);
        // Waits for twice the fade time, so the music has had time to come back before it is
        // checked.
        menu.test().stepSeconds(AudioManager2::kFadeSeconds * 2);
        EXPECT_EQ(menu.toasts().back(), c.toast);
        EXPECT_FALSE(screen().isStarting);
        EXPECT_TRUE(menu.inScene("ModeSelect"));
        ASSERT_NE(AudioManager2::Instance(), nullptr);
        EXPECT_TRUE(AudioManager2::Instance()->bgmSource->isPlaying()) << "the menu music is back";
    }
}

TEST_F(ModeSelect, AWeekTryTappedTwiceAsksForOneAdvertisementAndStartsOnce) {
    level().currentWeek = 1;
    press("Story");
    pressInPanel("Locked/Try");
    pressInPanel("Locked/Try");
    menu.finishRewarded(RewardedOutcome::Watched);
    EXPECT_TRUE(screen().isStarting);
    pressInPanel("Locked/Try");  // once started, the screen takes no other start
    ASSERT_TRUE(menu.waitForScene("Game", 3));
    EXPECT_TRUE(level().isTryWeek);
    // Counts show calls over all rewarded advertisements, so a second one shown through another
    // record would be noticed too.
    int rewarded = 0;
    for (const auto& record : menu.ads()->primary->ads()) {
        if (record.format == FullScreenFormat::Rewarded) rewarded += record.showCalls;
    }
    EXPECT_EQ(rewarded, 1);
}

TEST(ModeSelectGate, FromTheSecondRecordedPlayAStartPassesAnInterstitialFirst) {
    // Opening the game adds one play, so the stored 0, 1 and 2 are compared with the minimum as 1,
    // 2 and 3.
    for (int plays : {0, 1, 2}) {
        SCOPED_TRACE(plays);
        MenuFixture menu(MenuFixture::Options{{}, true, plays});
        ASSERT_TRUE(menu.open("ModeSelect"));
        GameConstants::TIME_BETWEEN_ADS_2 = 0;
        menu.ads()->loadAll();
        menu.press("Canvas/SafeArea/Content/FreePlay");
        menu.test().stepSeconds(MenuGate::kPauseSeconds + 0.2);
        int shown = 0;
        for (const auto& record : menu.ads()->primary->ads()) {
            // Keeps the serial, as the events below must go to the very advertisement that was
            // shown. It stays 0 when none was.
            if (record.format == FullScreenFormat::Interstitial && record.showCalls > 0) shown = record.serial;
        }
        // The hub counted this launch too.
        if (plays + 1 < GameConstants::MIN_PLAYS_BEFORE_START_ADS) {
            EXPECT_EQ(shown, 0);
            EXPECT_TRUE(menu.waitForScene("LevelSelect", 1));
            continue;
        }
        ASSERT_NE(shown, 0);
        EXPECT_FALSE(menu.waitForScene("LevelSelect", 1)) << "the list waits for the advertisement";
        menu.ads()->raise(shown, ScriptedAds::Event::Opened);
        menu.ads()->raise(shown, ScriptedAds::Event::Closed);
        EXPECT_TRUE(menu.waitForScene("LevelSelect", 1));
    }
}

TEST(ModeSelectGate, AStartWhoseSceneCannotLoadFreesTheScreenAndTakesTheOverlayDown) {
    TestEngine test;  // no scenes at all
    engine::SceneObject* object = engine::SceneObject::create("Modes");
    auto* modes = object->addComponent<ModeSelectController>();
    test.step();
    // The screen is built by hand without buttons, so its handler is called directly.
    modes->OnClickFreePlay();
    EXPECT_TRUE(modes->isStarting);
    // The start first sits out the gate's pause; only then is the scene load tried, and two more
    // frames let its failure reach the screen.
    test.stepSeconds(MenuGate::kPauseSeconds + 0.1);
    test.step(2);
    EXPECT_FALSE(modes->isStarting);
    EXPECT_TRUE(test.logged("Scene LevelSelect could not be loaded; staying on this screen"));
    AlphaLoading* overlay = AlphaLoading::instance->get();
    // The overlay may already be gone or still be fading out; both count as taken down.
    EXPECT_TRUE(!overlay || overlay->isEnding());
    modes->OnClickFreePlay();
    EXPECT_TRUE(modes->isStarting) << "the screen takes a start again";
}
