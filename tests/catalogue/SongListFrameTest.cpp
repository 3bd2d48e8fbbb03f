// The song list's frame as shipped ("LevelSelect"): its two sound toggles,
// the unlock screen and its queue, the operations that would play a song in
// place on a screen that has no play controller, and a singer-swap reward
// that arrives after the row moved on to another song.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/list/ListSongController.h"
#include "catalogue/list/MainUI.h"
#include "catalogue/list/SongUI.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "platform/DesktopAnalytics.h"
#include "platform/PlatformServices.h"
#include "rhythm/LevelController.h"
#include "services/GameStatic.h"
#include "support/MenuFixture.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

const std::string kContent = "Canvas/SafeArea/Content/";
const std::string kUnlockCard = kContent + "UnlockScreen/Card/";

// Looked up afresh on each call rather than kept, so it follows whatever frame GameStatic
// currently holds.
MainUI& frame() { return *GameStatic::ins->get()->mainUI; }

// Counts recorded events whose id matches exactly. The reference cast throws std::bad_cast if the
// analytics service is of another type, instead of yielding a misleading zero.
int eventsNamed(const std::string& id) {
    int count = 0;
    for (const AnalyticsEvent& event : dynamic_cast<DesktopAnalytics&>(PlatformServices::analytics()).events()) {
        if (event.eventId == id) ++count;
    }
    return count;
}

class SongListFrame : public ::testing::Test {
protected:
    SongListFrame() {
        EXPECT_TRUE(menu.open("LevelSelect"));
        // Runs past the list's opening scroll, with 0.2 s to spare, so the tests do not press or
        // scroll while it is still moving.
        menu.test().stepSeconds(ListSongController::kFirstLockScrollSeconds + 0.2);
    }
    MenuFixture menu;
};

}  // namespace

TEST_F(SongListFrame, BothSoundTogglesSayMusicOffThenMusicOnAndKeepTheirSwitch) {
    struct Case {
        const char* toggle;
        const char* key;
    };
    for (const Case& c : {Case{"MusicToggle", "music"}, Case{"SoundToggle", "sound"}}) {
        SCOPED_TRACE(c.toggle);
        const std::string button = kContent + c.toggle + "/Switch";
        // Both toggles show the same wording, so the stored key is what tells the two switches
        // apart here.
        EXPECT_EQ(menu.textAt(button), "Music: On");
        menu.press(button);
        EXPECT_EQ(menu.textAt(button), "Music: Off");
        EXPECT_EQ(engine::Prefs::getInt(c.key, 1), 0);
        menu.press(button);
        EXPECT_EQ(menu.textAt(button), "Music: On");
        EXPECT_EQ(engine::Prefs::getInt(c.key, 0), 1);
    }
}

TEST_F(SongListFrame, TheUnlockScreenPresentsItsQueueOneSongAtATime) {
    // The middle id belongs to no song. The first id is shown, closing uses up the unknown one
    // without showing anything, and one id is left waiting for the next hide.
    frame().unlockSongList = {"bao-khang_pho-dem", "no-such-song", "ha-my_nang-tren-pho"};
    frame().checkAndShowUnlockSong();
    menu.test().stepSeconds(MainUI::kUnlockScreenSeconds + 0.1);
    ASSERT_TRUE(menu.shown(kContent + "UnlockScreen"));
    EXPECT_EQ(menu.textAt(kUnlockCard + "Song/Name"), "Phố Đêm");
    EXPECT_EQ(menu.textAt(kUnlockCard + "Song/Singer"), "Bảo Khang");
    EXPECT_TRUE(menu.test().logged("unlockSongID :: "));

    menu.press(kUnlockCard + "Close");
    EXPECT_FALSE(menu.shown(kContent + "UnlockScreen")) << "an id no song has shows nothing";
    EXPECT_EQ(frame().unlockSongList, std::vector<std::string>{"ha-my_nang-tren-pho"});
    // Called while the screen is already hidden: it still moves on to the next queued id and
    // brings the screen back.
    frame().hideUnlockSongScreen();
    ASSERT_TRUE(menu.shown(kContent + "UnlockScreen"));
    EXPECT_EQ(menu.textAt(kUnlockCard + "Song/Name"), "Nắng Trên Phố");
}

TEST_F(SongListFrame, PlayOnTheUnlockScreenStartsTheSongTheWayARowDoes) {
    // Set to hard beforehand to show that Play keeps the chosen difficulty while the mode becomes
    // FreePlay.
    LevelController::Instance()->gameDifficultMode = DifficultMode::hard;
    // This id and the queued one differ on purpose. The song that starts is the one held in
    // unlockSongID, and the queued song is dropped: the list ends up empty and the screen stays
    // closed.
    frame().unlockSongID = "bao-khang_pho-dem";
    frame().unlockSongList = {"ha-my_nang-tren-pho"};
    frame().checkAndShowUnlockSong();
    menu.test().stepSeconds(MainUI::kUnlockScreenSeconds + 0.1);
    menu.press(kUnlockCard + "Play");
    EXPECT_FALSE(menu.shown(kContent + "UnlockScreen"));
    EXPECT_TRUE(frame().unlockSongList.empty());
    ASSERT_TRUE(menu.waitForScene("Game", 3));
    LevelController& level = *LevelController::Instance();
    EXPECT_EQ(level.GetCurrentSong()->id, "bao-khang_pho-dem");
    EXPECT_EQ(level.gameMode, GameMode::FreePlay);
    EXPECT_EQ(level.gameDifficultMode, DifficultMode::hard);
}

TEST_F(SongListFrame, PlayingInPlaceOnAScreenWithoutAPlayControllerLeavesTheListAsItIs) {
    const Song& song = *ListSongController::getSongByID("tutorial");
    // The calls run back to back with no frame between them; the checks that follow look at their
    // combined result.
    frame().loadNewGame(song);
    frame().loadOldGame();
    frame().showMainMenu();
    frame().updateBottomInfo(song.songName, song.id);
    frame().playUnlockSong();  // nothing on the unlock screen
    EXPECT_TRUE(menu.test().logged("This screen has no play controller; tutorial is not played here"));
    EXPECT_TRUE(menu.test().logged("Song ::  undefined!!!"));
    EXPECT_EQ(GameStatic::ins->get()->currentScreen, ScreenType::MAIN_MENU_SCREEN);
    // Gives a delayed scene change three frames to show itself before the scene is checked.
    menu.test().step(3);
    EXPECT_TRUE(menu.inScene("LevelSelect"));
}

TEST_F(SongListFrame, ASingerSwapRewardCreditsTheSongAskedForAfterTheRowMovedOn) {
    const std::string asked = "bao-khang_pho-dem";
    const std::string later = "ha-my_nang-tren-pho";
    auto& list = *frame().listSongController;
    SongUI* row = nullptr;
    // Stops at the first view found. The row is scrolled to before its view is asked for, and a
    // missing view or one of another type leaves the pointer null, which the assertion below turns
    // into a clean stop.
    for (std::size_t i = 0; i < list.listSongs().size() && !row; ++i) {
        if (list.listSongs()[i]->id != asked) continue;
        list.scroller->jumpToDataIndex(static_cast<int>(i));
        row = dynamic_cast<SongUI*>(list.scroller->cellViewAtDataIndex(static_cast<int>(i)));
    }
    ASSERT_NE(row, nullptr);
    SwapCharacterSelect& selector = *row->swapCharacterSelect;
    // The order is the point of the test: the second singer is asked for while the row shows the
    // first song, the row is then given another song, and only then does the reward arrive. With
    // the reward before Init, a credit to the row's current song would look correct.
    selector.SelectChar2();
    selector.Init(*ListSongController::getSongByID(later));  // the view now shows another song
    menu.finishRewarded(RewardedOutcome::Watched);
    // The reward has to go to the song that was showing at the request, not to the one showing
    // when the reward arrives.
    EXPECT_TRUE(ListSongController::getSongByID(asked)->IsSwapCharacterUnlocked());
    EXPECT_FALSE(ListSongController::getSongByID(later)->IsSwapCharacterUnlocked());
    EXPECT_FALSE(selector.isSwapCharacter) << "the row's own song keeps its first singer";
    // The song now in the row is still locked, so its lock must stay visible although a reward has
    // just been granted.
    EXPECT_TRUE(selector.gLockChar2->activeSelf());
}

TEST_F(SongListFrame, ARowsPlayTappedAgainAndAgainStartsItsSongOnce) {
    auto& list = *frame().listSongController;
    list.scroller->jumpToDataIndex(0);
    auto* row = dynamic_cast<SongUI*>(list.scroller->cellViewAtDataIndex(0));
    ASSERT_NE(row, nullptr);
    // Pins the precondition that the first row is the tutorial, as the event id below contains
    // that name.
    ASSERT_EQ(row->songID, "tutorial");
    auto* play = row->playButton->getComponent<engine::Button>();
    // A frame passes after each tap, so ignoring repeated taps within a single frame would not be
    // enough to pass.
    for (int tap = 0; tap < 4; ++tap) {
        play->press();
        menu.test().step();
    }
    // Counted through analytics because the Game scene would look the same after one start or
    // four.
    EXPECT_EQ(eventsNamed("FreePlay:PlaySong:tutorial"), 1);
    ASSERT_TRUE(menu.waitForScene("Game", 3));
    EXPECT_EQ(LevelController::Instance()->GetCurrentSong()->id, "tutorial");
}
