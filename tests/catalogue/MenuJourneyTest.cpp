// Whole journeys through the menus of the packaged game, headless, each
// driven through the screens' own buttons with their texts checked on the way.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/list/ListSongController.h"
#include "catalogue/list/SongUI.h"
#include "catalogue/select/WeekUnlock.h"
#include "core/GameConstants.h"
#include "core/StringUtils.h"
#include "core/sceneflow/SceneControllerBase.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneQueries.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "rhythm/GameController.h"
#include "rhythm/GameUI.h"
#include "rhythm/LevelController.h"
#include "services/GameStatic.h"
#include "support/AutoPlayer.h"
#include "support/MenuFixture.h"
#include "support/PlayFixture.h"
#include "support/ScratchFolder.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

// The two journeys share one engine between a play fixture and a menu fixture, so the same run can
// press menu buttons and then play the songs they start. Each press is followed by a wait for the
// scene it should bring, and the next lookups depend on that scene being there. What the screens
// hand on to each other is read from LevelController and GameStatic, which makes the order of
// steps part of the test.
constexpr const char* kModes = "Canvas/SafeArea/Content/";
constexpr const char* kPanel = "Canvas/SafeArea/Content/WeekSelect/Panel/";
// Equal to kModes, because both screens hang their widgets under the same content object. A path
// therefore doesn't tell which screen is up; the wait for the scene does.
constexpr const char* kList = "Canvas/SafeArea/Content/";

std::string in(const char* base, const std::string& path) { return base + path; }

// The result is dereferenced at once, so call this only after the wait for LevelSelect has
// succeeded. It looks the controller up on every call, as the list scene is left and entered again
// during the journey.
ListSongController& songList() { return *engine::findFirstActive<ListSongController>(); }
LevelController& level() { return *LevelController::Instance(); }

// Copies the names in list order, so a snapshot taken before a search can still be compared once
// the list has been filtered.
std::vector<std::string> shownTitles() {
    std::vector<std::string> titles;
    for (const Song* song : songList().listSongs()) titles.push_back(song->songName);
    return titles;
}

// Jumps to the row before asking for its view. The cast gives null when there is no view or it is
// not a SongUI, so callers check the result first. The jump also leaves the list scrolled to that
// index.
SongUI* rowAt(int index) {
    songList().scroller->jumpToDataIndex(index);
    return dynamic_cast<SongUI*>(songList().scroller->cellViewAtDataIndex(index));
}

// A failed ASSERT_TRUE here returns from this helper only; the calling test goes on and then fails
// at its next wait.
void pressObject(const engine::Ref<engine::SceneObject>& object) {
    ASSERT_TRUE(object && object->activeInHierarchy());
    object->getComponent<engine::Button>()->press();
}

}  // namespace

TEST(MenuJourney, FreePlayFromTheModesThroughTheListToASongAndBackToTheSamePlace) {
    PlayFixture play;
    MenuFixture menu(play.test());
    // The history is shared static state, and the Back steps at the end walk through it, so
    // entries from an earlier test must not be in it.
    SceneControllerBase::history->clear();
    ASSERT_TRUE(menu.open("Boot"));
    ASSERT_TRUE(menu.waitForScene("Main", 10));
    EXPECT_EQ(menu.textAt("Canvas/SafeArea/Content/Menu/PlaySongs"), "Chơi nhạc");
    for (int i = 0; i < 8; ++i) GameStatic::setSongStatus(ListSongController::listSongsFromData()[i].id, 1);
    menu.press("Canvas/SafeArea/Content/Menu/PlaySongs");
    ASSERT_TRUE(menu.waitForScene("ModeSelect", 3));
    EXPECT_EQ(menu.textAt(in(kModes, "Title")), "Chọn chế độ");

    // The difficulty wraps, and every change is an interstitial opportunity.
    GameConstants::TIME_BETWEEN_ADS_2 = 0;
    menu.ads()->loadAll();
    menu.press(in(kModes, "Difficulty/Next"));
    // Two steps end on easy: the first goes from normal to hard, the second wraps past the end.
    menu.press(in(kModes, "Difficulty/Next"));
    EXPECT_EQ(level().gameDifficultMode, DifficultMode::easy);
    EXPECT_EQ(menu.textAt(in(kModes, "Difficulty/Pills/Difficulty easy")), "DỄ");
    EXPECT_EQ(menu.interstitialShows(), 1) << "the second change comes too soon after the first one shown";
    EXPECT_TRUE(menu.closeShownInterstitials());
    GameConstants::TIME_BETWEEN_ADS_2 = 3600;

    menu.press(in(kModes, "FreePlay"));
    ASSERT_TRUE(menu.waitForScene("LevelSelect", 3));
    // Lets the list's opening scroll finish, with 0.2 s to spare, before rowAt moves the list
    // itself.
    menu.test().stepSeconds(ListSongController::kFirstLockScrollSeconds + 0.2);
    EXPECT_EQ(menu.textAt(in(kList, "Title")), "Bài hát");
    EXPECT_EQ(menu.textAt(in(kList, "Tabs/All/Label")), "Tất cả");

    // A favourite on and off.
    SongUI* tutorial = rowAt(0);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->songNameTxt->text(), "Nhịp Đầu Tiên");
    tutorial->favoriteStar->sceneObject().getComponent<engine::Button>()->press();
    tutorial->favoriteStar->sceneObject().getComponent<engine::Button>()->press();
    // The whole toast record is compared, so this also proves that nothing before the star raised
    // a toast.
    EXPECT_EQ(menu.toasts(), (std::vector<std::string>{"Thêm bài hát vào yêu thích thành công !", "Xoá khỏi yêu thích!"}));

    // Search without accents, then clear it.
    const std::vector<std::string> tab = shownTitles();
    auto* field = menu.find(in(kList, "SearchBar/Field"))->getComponent<engine::InputField>();
    field->setText("pho");
    menu.press(in(kList, "SearchBar/Search"));
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"Phố Đêm", "Nắng Trên Phố", "Nhịp Tim Thành Phố"}));
    // Emptying the field is enough to bring the full tab back; Search is not pressed again.
    field->setText("");
    EXPECT_EQ(shownTitles(), tab);

    // A row's song at the row's own difficulty.
    SongUI* row = rowAt(5);
    ASSERT_NE(row, nullptr);
    // Kept as a copy, since the row belongs to the list scene and the id is needed after Game has
    // loaded.
    const std::string chosen = row->songID;
    EXPECT_EQ(row->songNameTxt->text(), songList().listSongs()[5]->songName);
    engine::SceneObject* rowNext = row->gSelectMode->findChild("Next");
    ASSERT_NE(rowNext, nullptr);
    rowNext->getComponent<engine::Button>()->press();
    // The mode screen was left on easy, so finding normal in the game later shows that the row's
    // own choice was taken.
    EXPECT_EQ(row->selectMode->currentDifficultMode, DifficultMode::normal);
    pressObject(row->playButton);
    ASSERT_TRUE(menu.waitForScene("Game", 3));
    EXPECT_EQ(level().GetCurrentSong()->id, chosen);
    EXPECT_EQ(level().gameMode, GameMode::FreePlay);
    EXPECT_EQ(level().gameDifficultMode, DifficultMode::normal);

    // Pause, exit: back at the same place of the same list.
    ASSERT_TRUE(menu.test().stepUntil(
        [&] {
            // Polled while the scene loads, so there may be no controller yet. An open dialog is
            // tapped away on each pass, as it could hold up the start.
            GameController* game = GameController::THIS->get();
            if (game && game->isPlaying()) return true;
            play.tapOpenDialog();
            return false;
        },
        20));
    menu.test().engine().input().pressKey(engine::KeyCode::P);
    menu.test().step(2);
    ASSERT_EQ(GameController::THIS->get()->gameState, GameState::PAUSE);
    GameController::THIS->get()->gameUI->OnPauseScreenExitButtonClick();
    // An advertisement may stand between the exit and the list, so any that shows is closed on
    // each pass.
    ASSERT_TRUE(play.test().stepUntil([&] {
        menu.closeShownInterstitials();
        return menu.inScene("LevelSelect");
    }));
    menu.test().step(3);
    // Index 5 is where rowAt left the list before the song. No jump may still be running, so the
    // place is already settled.
    EXPECT_EQ(songList().scroller->startDataIndex(), 5);
    EXPECT_FALSE(songList().scroller->isJumping());

    menu.press(in(kList, "Back"));
    ASSERT_TRUE(menu.waitForScene("ModeSelect", 2));
    menu.press(in(kModes, "Back"));
    EXPECT_TRUE(menu.waitForScene("Main", 3)) << "back through the history to the hub";
}

// A fresh player tries the locked week 1 through an advertisement, clears it
// and finds week 2 open, with week 1's score on its panel.
TEST(MenuJourney, ALockedWeekTriedThroughAnAdvertisementAndClearedOpensTheNextWeek) {
    // Declared before the engine that uses it, so it is destroyed after it. A data folder of its
    // own is what makes the player a fresh one.
    ScratchFolder data("menu-story");
    TestEngineOptions options;
    options.dataDir = data.path();
    PlayFixture play(options);
    MenuFixture menu(play.test());
    ASSERT_TRUE(menu.open("ModeSelect"));

    menu.press(in(kModes, "Story"));
    EXPECT_EQ(menu.textAt(in(kPanel, "Title")), "MINH ANH");
    EXPECT_EQ(menu.textAt(in(kPanel, "Tracks/Track0")), "Nhịp Đầu Tiên");
    EXPECT_TRUE(menu.shown(in(kPanel, "Start")));
    menu.press(in(kPanel, "Next"));
    EXPECT_EQ(menu.textAt(in(kPanel, "Title")), "LINH LAN");
    EXPECT_EQ(menu.textAt(in(kPanel, "Tracks/Track0")), "Mùa Thu Hà Nội");
    EXPECT_EQ(menu.textAt(in(kPanel, "Tracks/Track1")), "Phố Đêm");
    EXPECT_FALSE(menu.shown(in(kPanel, "Best")));
    ASSERT_TRUE(menu.shown(in(kPanel, "Locked")));
    EXPECT_FALSE(menu.shown(in(kPanel, "Start")));

    menu.press(in(kPanel, "Locked/Try"));
    menu.finishRewarded(RewardedOutcome::Watched);
    ASSERT_TRUE(menu.waitForScene("Game", 3));
    EXPECT_TRUE(level().isTryWeek);
    ASSERT_EQ(level().playlist, (std::vector<std::string>{"linh-lan_mua-thu-ha-noi", "bao-khang_pho-dem"}));

    // The songs follow each other without a press in between. Waiting for the id as well as for
    // play keeps the song that just ended from counting as the next one.
    for (const std::string& id : level().playlist) {
        ASSERT_TRUE(play.test().stepUntil(
            [&] {
                GameController* game = GameController::THIS->get();
                if (game && game->songID == id && game->isPlaying()) return true;
                menu.closeShownInterstitials();
                play.tapOpenDialog();
                return false;
            },
            60))
            << id << " never started";
        AutoPlayer player(play);
        ASSERT_TRUE(play.playUntilEnd([&] { player.beforeFrame(); }, 150)) << id << " never ended";
    }
    ASSERT_TRUE(play.test().stepUntil([&] {
        menu.closeShownInterstitials();
        return menu.inScene("HomePlayer");
    }));
    // Week 1 was only tried, yet finishing it moves the stored progress to 2.
    EXPECT_EQ(WeekUnlock::unlockedWeek(), 2);
    const int weekScore = GameStatic::getHighScore("week-1");
    EXPECT_GT(weekScore, 0);

    ASSERT_TRUE(menu.open("ModeSelect"));
    menu.press(in(kModes, "Story"));
    EXPECT_EQ(menu.textAt(in(kPanel, "Title")), "LINH LAN");
    EXPECT_EQ(menu.textAt(in(kPanel, "Best")), "Highscore: " + StringUtils::getNumberDot(weekScore));
    EXPECT_TRUE(menu.shown(in(kPanel, "Start")));
    menu.press(in(kPanel, "Next"));
    EXPECT_EQ(menu.textAt(in(kPanel, "Title")), "THU TRANG");
    EXPECT_TRUE(menu.shown(in(kPanel, "Start"))) << "the next week is open";
    menu.press(in(kPanel, "Next"));
    // Next goes from week 2 to week 4 because week 3 has no songs. With 2 as the highest open
    // week, week 4 is still locked.
    EXPECT_EQ(menu.textAt(in(kPanel, "Week")), "Tuần 4");
    EXPECT_TRUE(menu.shown(in(kPanel, "Locked")));
}
