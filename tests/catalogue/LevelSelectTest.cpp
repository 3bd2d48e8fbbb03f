// The song list as shipped ("LevelSelect"): rows opened by rewarded
// advertisements, favourites and the singer swap, driven through the rows'
// own buttons and checked again after a restart on the same data folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalogue/list/ListSongController.h"
#include "catalogue/list/SongUI.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneQueries.h"
#include "engine/ui/Button.h"
#include "rhythm/GameController.h"
#include "rhythm/LevelController.h"
#include "rhythm/MapData.h"
#include "services/GameStatic.h"
#include "support/MenuFixture.h"
#include "support/ScratchFolder.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

const std::string kSecond = "linh-lan_mua-thu-ha-noi";  // row 2, behind the notice row
const std::string kThird = "bao-khang_pho-dem";

// One run of the song list on a data folder. Building a second object on the same folder after the
// first is destroyed plays the part of a restart, so tests put the first one in an inner block.
// row() finds a song's view, press() uses its buttons, and menu() ends advertisements and waits
// for scenes.
class SongListScreen {
public:
    // EXPECT is used because gtest's ASSERT macros return from the function and cannot be used in
    // a constructor. With no path given, the fixture gets an empty one.
    explicit SongListScreen(const std::filesystem::path& data = {})
        : menu_(std::make_unique<MenuFixture>(MenuFixture::Options{data})) {
        EXPECT_TRUE(menu_->open("LevelSelect"));
        // Lets the opening glide to the first locked song finish, so that the list does not scroll
        // away while a test works on a row.
        menu_->test().stepSeconds(ListSongController::kFirstLockScrollSeconds + 0.2);
    }

    MenuFixture& menu() { return *menu_; }
    // Searches for the active controller on every call and dereferences it, so it may be used only
    // while the song list is open, not after a song has started.
    ListSongController& list() { return *engine::findFirstActive<ListSongController>(); }

    // The row showing `id`, scrolled into view.
    SongUI* row(const std::string& id) {
        // The index counts every row, the notice row included, and is the same index that the
        // scroller uses. The jump comes first because a recycling list keeps views only for rows
        // near the visible part. The result is null for an unknown id, and a view may show another
        // song after a reload or a scroll.
        const auto& rows = list().listSongs();
        for (std::size_t index = 0; index < rows.size(); ++index) {
            if (rows[index]->id != id) continue;
            list().scroller->jumpToDataIndex(static_cast<int>(index));
            return dynamic_cast<SongUI*>(list().scroller->cellViewAtDataIndex(static_cast<int>(index)));
        }
        return nullptr;
    }
    // A failed ASSERT here returns from press() only; the calling test carries on with its failure
    // recorded.
    static void press(const engine::Ref<engine::SceneObject>& object) {
        ASSERT_TRUE(object);
        ASSERT_TRUE(object->activeInHierarchy()) << object->name() << " is hidden";
        object->getComponent<engine::Button>()->press();
    }
    static std::string remaining(SongUI& shown) { return shown.numAdsRemainText->text(); }
    // Both halves matter: a row showing both buttons, or neither, does not count as locked.
    static bool locked(SongUI& shown) { return shown.unlockButton->activeSelf() && !shown.playButton->activeSelf(); }

private:
    std::unique_ptr<MenuFixture> menu_;
};

}  // namespace

TEST(SongListUnlock, OneAdvertisementOpensTheFirstSongAndOnlyAWatchedOneCountsAfterARestart) {
    struct Case {
        RewardedOutcome outcome;
        bool opens;
        const char* toast;  // "" for none
    };
    const Case cases[] = {{RewardedOutcome::Watched, true, "Unlock song success!"},
                          {RewardedOutcome::Failed, false, "No ads! Please try again later!"},
                          {RewardedOutcome::Skipped, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // A new folder for each outcome, so the unlock from the watched case cannot open the song
        // in the next two.
        ScratchFolder data("song-unlock");
        {
            SongListScreen screen(data.path());
            SongUI* row = screen.row(kSecond);
            ASSERT_NE(row, nullptr);
            EXPECT_TRUE(SongListScreen::locked(*row));
            EXPECT_EQ(SongListScreen::remaining(*row), "x1") << "nothing opened by advertisements yet";
            // Taken just before the press, so that saves made while the screen opened are not
            // counted.
            const auto commits = engine::Prefs::commitCount();
            SongListScreen::press(row->unlockButton);
            screen.menu().finishRewarded(c.outcome);
            const auto toasts = screen.menu().toasts();
            // Tests the first character: an empty text means that no toast at all may appear.
            if (*c.toast) {
                ASSERT_FALSE(toasts.empty());
                EXPECT_EQ(toasts.back(), c.toast);
            } else {
                EXPECT_TRUE(toasts.empty());
            }
            EXPECT_EQ(GameStatic::isSongUnlock(kSecond), c.opens);
            if (c.outcome == RewardedOutcome::Watched) {
                EXPECT_EQ(engine::Prefs::commitCount(), commits + 1) << "the watch and the unlock are one save";
                // The row is looked at before the wait below, because the change to "Game" takes
                // the list and its views away.
                EXPECT_FALSE(SongListScreen::locked(*row));
                EXPECT_TRUE(screen.menu().waitForScene("Game", 3)) << "a completed watch plays the song";
                EXPECT_EQ(LevelController::Instance()->GetCurrentSong()->id, kSecond);
            }
        }
        SongListScreen restarted(data.path());
        SongUI* row = restarted.row(kSecond);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(SongListScreen::locked(*row), !c.opens);
        // Only the watched case may leave a count behind; a failed or skipped advertisement stays
        // at 0 after the restart as well.
        EXPECT_EQ(GameStatic::getNumberAdsOfSong(kSecond), c.opens ? 1 : 0);
    }
}

TEST(SongListUnlock, LaterSongsCostThreeAndEveryWatchStillPlaysTheSong) {
    ScratchFolder data("song-unlock-three");
    {
        SongListScreen screen(data.path());
        // Written straight to the save, without the screen. Once one song has been bought this
        // way, the next costs three advertisements instead of one.
        GameStatic::recordAdWatch(kSecond, 1, true);  // the first song bought with an advertisement
        // The rows were built before that purchase, so the list is loaded again, and the row is
        // fetched only afterwards.
        screen.list().loadListSong(ListSongController::ALL_SONGS, false);
        SongUI* row = screen.row(kThird);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(SongListScreen::remaining(*row), "x3");
        SongListScreen::press(row->unlockButton);
        screen.menu().finishRewarded(RewardedOutcome::Watched);
        // One watch takes the row from x3 to x2. The song is still locked, yet it plays this once.
        EXPECT_EQ(SongListScreen::remaining(*row), "x2");
        EXPECT_TRUE(SongListScreen::locked(*row));
        EXPECT_TRUE(screen.menu().waitForScene("Game", 3));
        EXPECT_EQ(LevelController::Instance()->GetCurrentSong()->id, kThird);
    }
    SongListScreen restarted(data.path());
    SongUI* row = restarted.row(kThird);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(SongListScreen::remaining(*row), "x2");
}

TEST(SongListUnlock, ARewardCreditsTheSongAskedForEvenWhenItsRowNowShowsAnother) {
    SongListScreen screen;
    SongUI* row = screen.row(kSecond);
    ASSERT_NE(row, nullptr);
    SongListScreen::press(row->unlockButton);
    // While the advertisement runs the list is reloaded; the row's view goes to another song.
    screen.list().loadListSong(ListSongController::ALL_SONGS, false);
    // Row 8 is far from row 2, so the view that was pressed is free to be used for another song
    // before the reward arrives.
    screen.list().scroller->jumpToDataIndex(8);
    screen.menu().finishRewarded(RewardedOutcome::Watched);
    EXPECT_TRUE(GameStatic::isSongUnlock(kSecond));
    EXPECT_EQ(GameStatic::getNumberAdsOfSong(kSecond), 1);
    // Goes through the whole catalogue, not just the visible rows, so a watch credited to any
    // wrong song is found.
    for (const Song& song : ListSongController::listSongsFromData()) {
        if (song.id != kSecond) EXPECT_EQ(GameStatic::getNumberAdsOfSong(song.id), 0) << song.id;
    }
    EXPECT_TRUE(screen.menu().waitForScene("Game", 3));
    EXPECT_EQ(LevelController::Instance()->GetCurrentSong()->id, kSecond);
}

TEST(SongListFavourite, TheHeartTogglesTheFavouriteWithBothToasts) {
    SongListScreen screen;
    SongUI* row = screen.row("tutorial");
    ASSERT_NE(row, nullptr);
    // The heart's Button sits on the same object as the favourite star component.
    engine::SceneObject& heart = row->favoriteStar->sceneObject();
    heart.getComponent<engine::Button>()->press();
    EXPECT_TRUE(GameStatic::isFavoriteSong("tutorial"));
    EXPECT_TRUE(row->favoriteStar->objActive->activeSelf());
    heart.getComponent<engine::Button>()->press();
    EXPECT_FALSE(GameStatic::isFavoriteSong("tutorial"));
    EXPECT_FALSE(row->favoriteStar->objActive->activeSelf());
    // The complete list is compared, so one toast per press is allowed and nothing else, not even
    // one from opening the screen.
    EXPECT_EQ(screen.menu().toasts(),
              (std::vector<std::string>{"Thêm bài hát vào yêu thích thành công !", "Xoá khỏi yêu thích!"}));
}

TEST(SingerSwap, TheTutorialsSecondSingerIsFreeAndAnotherSongsCostsOneAdvertisementForGood) {
    ScratchFolder data("singer-swap");
    {
        SongListScreen screen(data.path());
        SongUI* tutorial = screen.row("tutorial");
        ASSERT_NE(tutorial, nullptr);
        SwapCharacterSelect& freeSwap = *tutorial->swapCharacterSelect;
        EXPECT_FALSE(freeSwap.gLockChar2->activeSelf());
        freeSwap.SelectChar2();
        EXPECT_TRUE(freeSwap.isSwapCharacter);
        EXPECT_TRUE(freeSwap.gSelect2->activeSelf());

        // The song itself is opened directly, so the only advertisement left to watch is the one
        // for its second singer.
        GameStatic::setSongStatus(kSecond, 1);
        // After the reload, `tutorial` and `freeSwap` must not be used any more, since their view
        // may now belong to another row.
        screen.list().loadListSong(ListSongController::ALL_SONGS, false);
        SongUI* second = screen.row(kSecond);
        ASSERT_NE(second, nullptr);
        SwapCharacterSelect& paid = *second->swapCharacterSelect;
        EXPECT_TRUE(paid.gLockChar2->activeSelf());
        paid.SelectChar2();
        // Skipping leaves the first singer chosen and the lock in place, so the same call can be
        // tried again below.
        screen.menu().finishRewarded(RewardedOutcome::Skipped);
        EXPECT_FALSE(paid.isSwapCharacter);
        EXPECT_EQ(screen.menu().toasts().back(), "You skip ads! Finish ads to unlock character!");
        paid.SelectChar2();
        screen.menu().finishRewarded(RewardedOutcome::Watched);
        EXPECT_TRUE(paid.isSwapCharacter);
        EXPECT_FALSE(paid.gLockChar2->activeSelf());
        // The unlock belongs to one song; the singer of the third song stays locked.
        EXPECT_FALSE(ListSongController::getSongByID(kThird)->IsSwapCharacterUnlocked());
    }
    SongListScreen restarted(data.path());
    SongUI* second = restarted.row(kSecond);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->swapCharacterSelect->gLockChar2->activeSelf()) << "the unlock outlives the run";
    EXPECT_FALSE(second->swapCharacterSelect->isSwapCharacter) << "the choice itself does not";
    // No advertisement is finished this time: the saved unlock alone must let the second singer be
    // chosen before the song is played.
    second->swapCharacterSelect->SelectChar2();
    SongListScreen::press(second->playButton);
    ASSERT_TRUE(restarted.menu().waitForScene("Game", 3));
    // The scene gets a few frames to set itself up before its GameController is read.
    restarted.menu().test().step(5);
    GameController* play = GameController::THIS->get();
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->mapData);
    EXPECT_EQ(play->mapData->myPlayer->sceneObject().name(), "Opponent") << "the player sings the opponent's part";
}

TEST(SingerSwap, ASongWithoutIconsShowsTheUnknownSingerNotTheLastSongsSingers) {
    SongListScreen screen;
    SongUI* row = screen.row("tutorial");
    ASSERT_NE(row, nullptr);
    SwapCharacterSelect& swap = *row->swapCharacterSelect;
    // Shows that the row starts with a real picture. Without this, the test would pass even if
    // Init() changed nothing.
    ASSERT_NE(swap.char2Image->sprite(), swap.unknownSingerIcon);
    Song bare("no-icons", "", "Không ảnh", "Ai đó", false, false, true, true);
    swap.Init(bare);
    EXPECT_EQ(swap.char1Image->sprite(), swap.unknownSingerIcon);
    EXPECT_EQ(swap.char2Image->sprite(), swap.unknownSingerIcon);
    // Two missing pictures would also compare equal above, so the unknown-singer picture itself
    // must exist.
    ASSERT_TRUE(swap.unknownSingerIcon);
}
