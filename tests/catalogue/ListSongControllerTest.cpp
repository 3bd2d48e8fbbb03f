// The song list's data source over a small catalogue of its own: the rows of
// each tab, the notice row, the numbers, the lock shown on a row, the search,
// the scroll to the first locked song and the position kept across visits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/list/ListSongController.h"
#include "catalogue/list/SongUI.h"
#include "core/GameConstants.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "services/GameStatic.h"
#include "support/MenuToasts.h"
#include "support/TestEngine.h"

using namespace tunefall;
using engine::Prefs;
using engine::SceneObject;
using tunefall::test::shownToasts;
using tunefall::test::TestEngine;

namespace {

// The five references in SongUI are resolved by the "id" of the children below, so an id has to be
// changed in both places. Fields of SongUI that are not listed stay unset in these tests.
constexpr const char* kSongRow = R"({"root": {"name": "SongRow",
  "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [600, 400]},
  "components": [{"type": "SongUI", "indexTxt": {"ref": "index"}, "songNameTxt": {"ref": "title"},
                  "numAdsRemainText": {"ref": "ads"}, "playButton": {"ref": "play"}, "unlockButton": {"ref": "unlock"}}],
  "children": [
    {"name": "Index", "id": "index", "rect": {}, "components": [{"type": "Text"}]},
    {"name": "Title", "id": "title", "rect": {}, "components": [{"type": "Text"}]},
    {"name": "Ads", "id": "ads", "rect": {}, "components": [{"type": "Text"}]},
    {"name": "Play", "id": "play", "rect": {}},
    {"name": "Unlock", "id": "unlock", "rect": {}}]}})";
// This row carries a plain RecyclingListCell and no SongUI, so rowView() gives null for it.
constexpr const char* kNoticeRow = R"({"root": {"name": "NoticeRow",
  "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [600, 120]},
  "components": [{"type": "RecyclingListCell"}]}})";

// For index 3 this gives "singer-3_title-3". The same text ends the save keys, such as the
// "high_score_star_" one.
std::string idOf(int index) { return "singer-" + std::to_string(index) + "_title-" + std::to_string(index); }

// A list screen over `count` songs of week 1: "Bài <i>" by "Ca sĩ <i>".
class SongList : public ::testing::Test {
protected:
    TestEngine test;
    std::shared_ptr<SongData> songs = std::make_shared<SongData>();
    engine::RecyclingListView* view = nullptr;
    engine::InputField* searchField = nullptr;
    engine::Text* inform = nullptr;
    ListSongController* list = nullptr;
    SceneObject* canvas = nullptr;

    void SetUp() override {
        // A fixed size keeps the layout, and with it the rows that have views, the same on every
        // machine.
        engine::Screen::setSize(640, 1138);
        // The templates are written before any list is opened; openList() names them without the
        // ".template.json" ending.
        test.writeAsset("rows/Song.template.json", kSongRow);
        test.writeAsset("rows/Notice.template.json", kNoticeRow);
        canvas = SceneObject::createUI("Canvas");
        canvas->addComponent<engine::Canvas>();
    }

    // Call once per test and before openList(), because the list takes its songs from the hub made
    // here. A second call would append the same ids to `songs` again.
    void catalogue(int count) {
        for (int i = 0; i < count; ++i) {
            Song song(idOf(i), "", "Bài " + std::to_string(i), "Ca sĩ " + std::to_string(i), false, false, true, true);
            song.week = 1;
            songs->listSong.push_back(song);
        }
        SceneObject* hubObject = SceneObject::create("Hub");
        // The hub stays inactive until songData is set, so that it starts with its catalogue in
        // place.
        hubObject->setActive(false);
        hubObject->addComponent<GameStatic>()->songData = songs;
        hubObject->setActive(true);
    }

    // A fresh list screen (as when the scene is loaded again).
    void openList() {
        // Everything is made anew on each call and the members then point at the newest list.
        // Objects of an earlier call are not destroyed, so a test that imitates leaving the screen
        // has to deactivate the old list itself.
        SceneObject* viewport = SceneObject::createUI("Viewport", canvas);
        viewport->rectTransform()->setSizeDelta({600, 1000});
        SceneObject* content = SceneObject::createUI("Content", viewport);
        auto* scroll = viewport->addComponent<engine::ScrollRect>();
        scroll->setContent(content->rectTransform());
        scroll->setHorizontal(false);
        view = viewport->addComponent<engine::RecyclingListView>();
        searchField = SceneObject::createUI("Search", canvas)->addComponent<engine::InputField>();
        inform = SceneObject::createUI("Inform", canvas)->addComponent<engine::Text>();
        SceneObject* controller = SceneObject::create("ListSongController");
        // Same order as for the hub: the controller becomes active only after its scroller,
        // templates and texts are set.
        controller->setActive(false);
        list = controller->addComponent<ListSongController>();
        list->scroller = view;
        list->songPrefab = "rows/Song";
        list->textNoticeSongPrefab = "rows/Notice";
        list->searchInputField = searchField;
        list->informText = inform;
        controller->setActive(true);
        test.step();
    }

    static void lock(int index) { GameStatic::setSongStatus(idOf(index), 0); }
    // Opens songs 0 to count - 1; unlockUpTo(20) makes song 20 the first locked one.
    static void unlockUpTo(int count) {
        for (int i = 0; i < count; ++i) GameStatic::setSongStatus(idOf(i), 1);
    }

    std::vector<int> rowNumbers() const {
        std::vector<int> numbers;
        for (int row = 0; row < static_cast<int>(list->listSongs().size()); ++row) {
            // The notice row has no number of its own. When there is no notice, noticeIndex
            // matches no row and all of them are kept.
            if (row != list->noticeIndex) numbers.push_back(list->rowNumber(row));
        }
        return numbers;
    }

    SongUI* rowView(int row) const { return dynamic_cast<SongUI*>(view->cellViewAtDataIndex(row)); }
    static std::string textOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }
};

}  // namespace

TEST_F(SongList, NoticeRowGoesBeforeTheFirstSongThatStillNeedsAdvertisements) {
    struct Case {
        const char* what;
        int unlocked;           // songs 0..unlocked-1 open, the rest locked
        int starredSong;        // a song with three stars (-1: none)
        int noticeIndex;
    };
    // The notice goes to the index of the first locked song, with two exceptions. With no song
    // open it stays at 1, below the first song. With songs 0 and 1 open and three stars on song 1,
    // song 2 can be opened by those stars, so the notice moves on to 3.
    const Case cases[] = {
        {"every song open", 6, -1, ListSongController::kNoNotice},
        {"songs 0 and 1 open", 2, -1, 2},
        {"only the first song open", 1, -1, 1},
        {"none open: never before the first song", 0, -1, 1},
        {"the neighbour's stars may open song 2", 2, 1, 3},
    };
    catalogue(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one save, so both loops write a value for every song, including the 0
        // that clears the stars of the case before.
        for (int i = 0; i < 6; ++i) GameStatic::setSongStatus(idOf(i), i < c.unlocked ? 1 : 0);
        for (int i = 0; i < 6; ++i) Prefs::setInt("high_score_star_" + idOf(i), i == c.starredSong ? 3 : 0);
        openList();
        list->loadListSong(ListSongController::ALL_SONGS, false);
        EXPECT_EQ(list->noticeIndex, c.noticeIndex);
        const bool hasNotice = c.noticeIndex != ListSongController::kNoNotice;
        // Six songs, plus one row when the notice is shown.
        ASSERT_EQ(list->listSongs().size(), hasNotice ? 7u : 6u);
        if (hasNotice) {
            EXPECT_EQ(list->listSongs()[c.noticeIndex]->id, ListSongController::kNoticeId);
            EXPECT_FLOAT_EQ(list->cellViewSize(*view, c.noticeIndex), ListSongController::kNoticeRowSize);
        }
        EXPECT_FLOAT_EQ(list->cellViewSize(*view, 0), ListSongController::kSongRowSize);
        // The notice must not use up a number: with it at index 2, rows 0, 1 and 3 are numbered 1,
        // 2 and 3.
        EXPECT_EQ(rowNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    }
}

TEST_F(SongList, ALockedRowShowsWhatIsLeftToWatchAndOneThatNeedsNoMoreOpens) {
    catalogue(4);
    unlockUpTo(1);
    GameStatic::setTotalNumberSongUnlock(1);  // three advertisements a song from now on
    // One of three is watched, so the row must show x2. The next song has all three watched but no
    // unlock saved, and must be opened by the list itself.
    GameStatic::setNumberAdsOfSong(idOf(1), 1);
    GameStatic::setNumberAdsOfSong(idOf(2), 3);  // watched in full, the unlock never written
    openList();
    list->loadListSong(ListSongController::ALL_SONGS, false);
    ASSERT_EQ(list->noticeIndex, 1);
    // With the notice at index 1, every later song sits one row lower: song 1 is on row 2 and song
    // 2 on row 3.
    SongUI* second = rowView(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->songID, idOf(1));
    EXPECT_EQ(textOf(second->numAdsRemainText), "x2");
    EXPECT_TRUE(second->unlockButton->activeSelf());
    SongUI* third = rowView(3);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(GameStatic::isSongUnlock(idOf(2)));
    EXPECT_TRUE(third->playButton->activeSelf());
    EXPECT_FALSE(third->unlockButton->activeSelf());
}

TEST_F(SongList, SearchShowsMatchesAndClearingItBringsTheTabBack) {
    catalogue(12);
    openList();
    list->loadListSong(ListSongController::ALL_SONGS, false);
    const std::size_t allRows = list->listSongs().size();
    // Typed without accent or capital, it must still find "Bài". Of the songs 0 to 11, the names
    // with "Bài 1" in them are 1, 10 and 11; the exact comparison also proves that no notice row
    // is mixed in.
    searchField->setText("bai 1");
    list->searchSong();
    std::vector<std::string> found;
    for (const Song* song : list->listSongs()) found.push_back(song->songName);
    EXPECT_EQ(found, (std::vector<std::string>{"Bài 1", "Bài 10", "Bài 11"}));
    EXPECT_EQ(list->currentTab, ListSongController::ALL_SONGS);
    EXPECT_FALSE(inform->sceneObject().activeSelf());
    // No name matches, so the rows are gone and the information text takes their place.
    searchField->setText("không có");
    list->searchSong();
    EXPECT_TRUE(list->listSongs().empty());
    EXPECT_TRUE(inform->sceneObject().activeSelf());
    searchField->setText("");
    // Emptying the field is handled by the value-change call, with no searchSong() needed. The row
    // count must return to that of the tab, notice row included.
    list->searchSongValueChange();
    EXPECT_EQ(list->listSongs().size(), allRows);
    EXPECT_FALSE(inform->sceneObject().activeSelf());
}

TEST_F(SongList, OnlineAndNewTabsShowNoRowsAndAnUnknownTabKeepsTheCurrentOne) {
    catalogue(3);
    openList();
    list->loadListSong(ListSongController::ALL_SONGS, false);
    list->loadListSong(ListSongController::YOUTUBE_SONGS, true);
    EXPECT_TRUE(list->listSongs().empty());
    EXPECT_EQ(shownToasts(test), (std::vector<std::string>{"Cần mạng để chơi bài hát trong khu vực này !!!"}));
    list->loadListSong(ListSongController::NEWS_SONGS, true);
    EXPECT_TRUE(list->listSongs().empty());
    EXPECT_EQ(list->currentTab, ListSongController::NEWS_SONGS);
    // No tab has the number 9, so the call must leave currentTab at the tab loaded before it.
    list->loadListSong(9, true);
    EXPECT_TRUE(list->listSongs().empty());
    EXPECT_EQ(list->currentTab, ListSongController::NEWS_SONGS);
}

TEST_F(SongList, NewSongsGoToTheTopOnceWithTheirToast) {
    catalogue(30);
    // Song 20 is the first locked one, so without the new-songs flag the list would glide down to
    // it. The flag wins: the list stands at the top and no jump is running.
    unlockUpTo(20);
    Prefs::setInt("recent_add_new_songs", 1);
    openList();
    list->loadListSong(ListSongController::ALL_SONGS, true);
    EXPECT_EQ(view->startDataIndex(), 0);
    EXPECT_FALSE(view->isJumping());
    EXPECT_EQ(shownToasts(test), (std::vector<std::string>{"New songs update!!!"}));
    // The flag is removed once it has been used, which is why the second load below adds no toast.
    EXPECT_FALSE(Prefs::hasKey("recent_add_new_songs"));
    list->loadListSong(ListSongController::ALL_SONGS, false);
    EXPECT_EQ(shownToasts(test).size(), 1u);
}

TEST_F(SongList, TheAllSongsTabGlidesToJustAboveTheFirstLockedSong) {
    catalogue(30);
    unlockUpTo(20);
    openList();
    list->loadListSong(ListSongController::ALL_SONGS, true);
    // Straight after loading the glide has only begun; the position is compared after its full
    // time has passed.
    EXPECT_TRUE(view->isJumping());
    test.stepSeconds(ListSongController::kFirstLockScrollSeconds + 0.1);
    // The first locked song is 20, so the list glides to row 19 - 2.
    EXPECT_NEAR(view->scrollPosition(), view->cellPosition(17), 0.5f);
}

TEST_F(SongList, AListOpenedAgainShowsTheRowItWasLeftAt) {
    catalogue(30);
    // With every song open there is no notice row and no locked song to glide to, so row 7 is song
    // 7 and only the kept position can move the list.
    unlockUpTo(30);
    openList();
    list->loadListSong(ListSongController::ALL_SONGS, false);
    view->jumpToDataIndex(7);
    EXPECT_EQ(view->startDataIndex(), 7);
    // The position has to be kept by the time the old list is switched off, because openList()
    // builds a controller that knows nothing of the old one.
    list->sceneObject().setActive(false);  // leaving the screen
    openList();
    // Scrolling is asked for here, yet the kept row must win, and at once instead of by a glide.
    list->loadListSong(ListSongController::ALL_SONGS, true);
    EXPECT_EQ(view->startDataIndex(), 7);
    EXPECT_FALSE(view->isJumping());
    list->reloadData();
    EXPECT_EQ(view->startDataIndex(), 7);
}

TEST_F(SongList, UnlockingEverySongIsForTestModeOnly) {
    catalogue(3);
    openList();
    // Outside test mode the call must change nothing, so the last song is still locked.
    list->unlockAllSong();
    EXPECT_FALSE(GameStatic::isSongUnlock(idOf(2)));
    GameConstants::IS_TEST_MODE = true;
    list->unlockAllSong();
    // The flag is global, so it is put back right after the call; left on, it would put every
    // later test in this program into test mode.
    GameConstants::IS_TEST_MODE = false;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(GameStatic::isSongUnlock(idOf(i)));
    EXPECT_EQ(list->currentTab, ListSongController::ALL_SONGS);
}
