#pragma once
// The song-list screen's frame ("LevelSelect"): the tab headers, the back
// button, the screen that announces a newly unlocked song, the two sound
// toggles of the list, and a few links. It also keeps the operations that
// play a song inside its own scene through a play controller there; on a
// screen without one (the list as shipped) they leave what is missing alone.
//
// A song played from the unlock screen starts the way a row's Play does.
#include <string>
#include <vector>

#include "catalogue/Song.h"
#include "catalogue/list/ListSongController.h"
#include "catalogue/list/SongUI.h"
#include "catalogue/list/TabHeader.h"
#include "engine/animation/Animator.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/ui/Text.h"
#include "rhythm/GameResult.h"

namespace tunefall {

class MainUI : public engine::Component {
public:
    static constexpr float kUnlockScreenSeconds = 0.5f;

    engine::Ref<engine::SceneObject> mainMenu;
    engine::Ref<engine::SceneObject> starMenu;
    engine::Ref<engine::SceneObject> mainMenuBack;
    engine::Ref<engine::SceneObject> bottomInfo;
    engine::Ref<engine::SceneObject> unlockSongScreen;
    engine::Ref<engine::SceneObject> gameUIContainer;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Animator> scoreAnim;
    engine::Ref<engine::Text> nameSongBottom;
    engine::Ref<engine::Text> highScoreBottom;
    engine::Ref<engine::Text> musicSettingText;
    engine::Ref<engine::Text> soundSettingText;
    engine::Ref<TabHeader> tabAllSongs;
    engine::Ref<TabHeader> tabFavouriteSongs;
    engine::Ref<TabHeader> tabYoutubeSongs;
    engine::Ref<TabHeader> tabNewsSongs;
    engine::Ref<GameResult> gameResult;
    engine::Ref<SongUI> unlockSongUI;
    engine::Ref<ListSongController> listSongController;

    std::string unlockSongID;
    std::vector<std::string> unlockSongList;
    int headerTabDefault = 1;
    int currentTab = -1;

    void selectListSong(int tab);
    void OnBackButtonClick();
    void checkAndShowUnlockSong();
    void hideUnlockSongScreen();
    void playUnlockSong();
    void showMainMenu();
    void hideMainMenu();
    void updateMainSong() {}
    void loadNewGame(const Song& song);
    void loadOldGame();
    void updateScore(int score, bool animate);
    void updateBottomInfo(const std::string& songName, const std::string& id);
    void toggleSoundSetting();
    void toggleMusicSetting();
    void showTutorial();
    void increaseSpeed();
    void showLeaderBoard();
    void HandleGameErrorHappened();
    void OpenDevSite();
    void contactSupport();
    void quitGame();

    // "Music: Off" after a switch turned off, "Music: On" after one turned on
    // (the label of both toggles).
    static const char* switchLabel(bool on) { return on ? "Music: On" : "Music: Off"; }

    static void describe(engine::Schema<MainUI>& s);

protected:
    void onStart() override;

private:
    void showUnlockScreen(const Song& song);
    void setTabHeaders(int tab);
    bool isLeaving_ = false;
};

}  // namespace tunefall
