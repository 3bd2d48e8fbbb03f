/*
 * Runs the song-list screen: it switches tabs, announces newly unlocked songs one at a time, and
 * moves between the menu and a song played in the same scene. Choosing a tab lights its header and
 * has ListSongController load the rows. Announcements are driven by unlockSongID, the song now
 * showing, and unlockSongList, the ids still waiting; hiding the screen moves on to the next.
 * References are tested before use, so a scene without a play controller keeps working. Callbacks
 * that finish later hold a Ref to this component and check it again before touching it.
 */
#include "catalogue/list/MainUI.h"

#include "catalogue/MenuGate.h"
#include "catalogue/MenuToast.h"
#include "catalogue/list/SongStart.h"
#include "core/AlphaLoading.h"
#include "core/AudioManager2.h"
#include "core/GameConstants.h"
#include "core/GameSounds.h"
#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "platform/GameServices.h"
#include "platform/PlatformServices.h"
#include "rhythm/GameController.h"
#include "rhythm/LevelController.h"
#include "rhythm/Tutorial.h"
#include "services/GameStatic.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<MainUI>();

void setShown(engine::SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void setHeader(TabHeader* header, bool on) {
    if (header) header->setActive(on);
}

GameSounds* sounds() { return GameSounds::ins->get(); }
GameStatic* hub() { return GameStatic::ins->get(); }
// Null both when there is no hub and when the hub has no controller; callers treat the two cases
// alike.
GameController* playController() {
    GameStatic* scene = hub();
    return scene ? scene->gameController.get() : nullptr;
}

}  // namespace

// unlockSongID, currentTab and isLeaving_ are left out: they are run-time state and start from the
// values in the header.
void MainUI::describe(engine::Schema<MainUI>& s) {
    s.field("mainMenu", &MainUI::mainMenu)
        .field("starMenu", &MainUI::starMenu)
        .field("mainMenuBack", &MainUI::mainMenuBack)
        .field("bottomInfo", &MainUI::bottomInfo)
        .field("unlockSongScreen", &MainUI::unlockSongScreen)
        .field("gameUIContainer", &MainUI::gameUIContainer)
        .field("scoreText", &MainUI::scoreText)
        .field("scoreAnim", &MainUI::scoreAnim)
        .field("nameSongBottom", &MainUI::nameSongBottom)
        .field("highScoreBottom", &MainUI::highScoreBottom)
        .field("musicSettingText", &MainUI::musicSettingText)
        .field("soundSettingText", &MainUI::soundSettingText)
        .field("tabAllSongs", &MainUI::tabAllSongs)
        .field("tabFavouriteSongs", &MainUI::tabFavouriteSongs)
        .field("tabYoutubeSongs", &MainUI::tabYoutubeSongs)
        .field("tabNewsSongs", &MainUI::tabNewsSongs)
        .field("gameResult", &MainUI::gameResult)
        .field("unlockSongUI", &MainUI::unlockSongUI)
        .field("listSongController", &MainUI::listSongController)
        .field("unlockSongList", &MainUI::unlockSongList)
        .field("headerTabDefault", &MainUI::headerTabDefault)
        .method("selectListSong", &MainUI::selectListSong)
        .method("OnBackButtonClick", &MainUI::OnBackButtonClick)
        .method("hideUnlockSongScreen", &MainUI::hideUnlockSongScreen)
        .method("playUnlockSong", &MainUI::playUnlockSong)
        .method("showMainMenu", &MainUI::showMainMenu)
        .method("hideMainMenu", &MainUI::hideMainMenu)
        .method("updateMainSong", &MainUI::updateMainSong)
        .method("loadOldGame", &MainUI::loadOldGame)
        .method("toggleSoundSetting", &MainUI::toggleSoundSetting)
        .method("toggleMusicSetting", &MainUI::toggleMusicSetting)
        .method("showTutorial", &MainUI::showTutorial)
        .method("increaseSpeed", &MainUI::increaseSpeed)
        .method("showLeaderBoard", &MainUI::showLeaderBoard)
        .method("OpenDevSite", &MainUI::OpenDevSite)
        .method("contactSupport", &MainUI::contactSupport)
        .method("quitGame", &MainUI::quitGame);
}

// currentTab starts at -1, so the default tab passes the same-tab test in selectListSong and its
// rows are loaded. The loading overlay ends last, once the list has been asked for.
void MainUI::onStart() {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlayBGMusic("lumoraTheme");
    if (soundSettingText) soundSettingText->setText(switchLabel(GameStatic::isSoundEnale()));
    if (musicSettingText) musicSettingText->setText(switchLabel(GameStatic::isMusicEnale()));
    selectListSong(headerTabDefault);
    if (AlphaLoading* overlay = AlphaLoading::instance->get()) overlay->EndLoading();
}

// The tab is recorded before it is checked. Passing 3, the search tab, changes currentTab but
// leaves headers and rows as they were, so a following 1 counts as a change and loads the list
// again.
void MainUI::selectListSong(int tab) {
    if (tab == currentTab) return;
    currentTab = tab;
    if (tab != ListSongController::ALL_SONGS && tab != ListSongController::FAVOURITE_SONGS &&
        tab != ListSongController::YOUTUBE_SONGS && tab != ListSongController::NEWS_SONGS) {
        return;
    }
    setTabHeaders(tab);
    if (ListSongController* list = listSongController.get()) list->loadListSong(tab, true);
}

// Each header is compared with the same number, so lighting one also turns the other three off.
void MainUI::setTabHeaders(int tab) {
    setHeader(tabAllSongs.get(), tab == ListSongController::ALL_SONGS);
    setHeader(tabFavouriteSongs.get(), tab == ListSongController::FAVOURITE_SONGS);
    setHeader(tabYoutubeSongs.get(), tab == ListSongController::YOUTUBE_SONGS);
    setHeader(tabNewsSongs.get(), tab == ListSongController::NEWS_SONGS);
}

// The flag drops repeated presses while a load is under way. It stays set until MenuGate runs the
// callback, which clears it if this component still exists.
void MainUI::OnBackButtonClick() {
    if (isLeaving_) return;
    isLeaving_ = true;
    AlphaLoading::Instance()->StartLoading();
    const engine::Ref<MainUI> self(this);
    startRoutine(MenuGate::load("ModeSelect", [self] {
        if (MainUI* frame = self.get()) frame->isLeaving_ = false;
    }));
}

// A set unlockSongID takes priority over the waiting list. With no id set and "a", "b" waiting,
// this call shows "a" and leaves "b"; hideUnlockSongScreen then clears "a" and calls again, which
// shows "b".
void MainUI::checkAndShowUnlockSong() {
    engine::Log::info("unlockSongID :: " + unlockSongID);
    if (unlockSongID.empty()) {
        if (unlockSongList.empty()) return;
        // Copied, because erasing the first element would leave a reference to it dangling.
        const std::string next = unlockSongList.front();
        unlockSongList.erase(unlockSongList.begin());
        const GameStatic* scene = hub();
        if (const Song* song = scene ? scene->getSongByID(next) : nullptr) {
            unlockSongID = next;
            showUnlockScreen(*song);
        }
        return;
    }
    if (const Song* song = ListSongController::getSongByID(unlockSongID)) showUnlockScreen(*song);
}

// The card is filled before the screen becomes visible, so the previous song is not seen on it.
void MainUI::showUnlockScreen(const Song& song) {
    if (SongUI* card = unlockSongUI.get()) card->updateInfo(song);
    engine::SceneObject* screen = unlockSongScreen.get();
    if (!screen) return;
    screen->setActive(true);
    // The tween leaves the scale at 1, so without this reset a second announcement would appear at
    // full size instead of growing over half a second.
    screen->transform().setLocalScale({0, 0, 0});
    engine::Tweens::scale(screen->transform(), {1, 1, 1}, kUnlockScreenSeconds);
    if (GameSounds* set = sounds()) set->playNewSong();
}

void MainUI::hideUnlockSongScreen() {
    setShown(unlockSongScreen.get(), false);
    // Must be cleared before the check below, which would otherwise show the same song again.
    unlockSongID.clear();
    checkAndShowUnlockSong();
}

// An id that cannot be found leaves the screen and the waiting list untouched. Otherwise playing
// ends the announcements: the ids still waiting are dropped too.
void MainUI::playUnlockSong() {
    const Song* song = ListSongController::getSongByID(unlockSongID);
    if (!song) {
        engine::Log::error("Song :: " + unlockSongID + " undefined!!!");
        return;
    }
    setShown(unlockSongScreen.get(), false);
    unlockSongID.clear();
    unlockSongList.clear();
    GameStatic* scene = hub();
    if (!scene) return;
    // The callback may run later, so it keeps a copy of the id and looks the song up again rather
    // than holding the pointer. It starts nothing if this component, the song or the level
    // controller is gone by then.
    const std::string id = song->id;
    const engine::Ref<MainUI> self(this);
    scene->PlaySong(*song, [self, id] {
        MainUI* frame = self.get();
        const Song* chosen = ListSongController::getSongByID(id);
        LevelController* level = LevelController::Instance();
        if (!frame || !chosen || !level) return;
        SongStart::begin(*chosen, level->gameDifficultMode, false, *frame);
    });
}

// Undoes what loadNewGame set up, except for bottomInfo, which keeps its state; a caller that
// wants it gone hides it itself.
void MainUI::showMainMenu() {
    if (GameSounds* set = sounds()) set->playMenuMusic();
    setShown(mainMenu.get(), true);
    setShown(starMenu.get(), true);
    setShown(mainMenuBack.get(), true);
    if (GameController* play = playController()) play->gameState = GameState::PREPARING;
    if (GameStatic* scene = hub()) scene->currentScreen = ScreenType::MAIN_MENU_SCREEN;
    setShown(gameUIContainer.get(), false);
    if (ListSongController* list = listSongController.get()) list->reloadData();
}

void MainUI::hideMainMenu() {
    setShown(starMenu.get(), false);
    setShown(mainMenu.get(), false);
    setShown(mainMenuBack.get(), false);
}

// Both the controller and the hub are checked before anything changes, so a refused song leaves
// the menu, the music and the score as they were.
void MainUI::loadNewGame(const Song& song) {
    GameController* play = playController();
    GameStatic* scene = hub();
    if (!play || !scene) {
        engine::Log::warning("This screen has no play controller; " + song.id + " is not played here");
        return;
    }
    if (GameSounds* set = sounds()) set->playGameMusic();
    scene->numberRevival = 0;
    hideMainMenu();
    updateScore(0, false);
    if (GameResult* result = gameResult.get()) result->hideGameResult();
    play->initGame(song, "", 0);
    scene->currentScreen = ScreenType::GAME_SCREEN;
    // Read after initGame, because the name and id shown come from the music controller's level
    // data and not from the song passed in.
    if (MusicController* music = play->musicController.get()) {
        updateBottomInfo(music->levelData.songName, music->levelData.id);
    }
    setShown(bottomInfo.get(), true);
    GameStatic::setLastSongID(song.id);
    setShown(gameUIContainer.get(), true);
    engine::Log::info("TryToLogLevelStart index " + std::to_string(ListSongController::GetSongIndex(song.id)));
}

// Continues a game rather than starting one, so unlike loadNewGame it does not itself reset the
// score text or the revival count.
void MainUI::loadOldGame() {
    GameController* play = playController();
    if (!play) return;
    if (GameSounds* set = sounds()) set->playGameMusic();
    hideMainMenu();
    play->loadOldGame();
    if (GameStatic* scene = hub()) scene->currentScreen = ScreenType::GAME_SCREEN;
}

// The text is written on every call, the animation only for a positive score: (0, true) and (5,
// false) just set the text, while (5, true) also plays it.
void MainUI::updateScore(int score, bool animate) {
    if (scoreText) scoreText->setText(std::to_string(score));
    if (score > 0 && animate && scoreAnim) scoreAnim->play("ScoreAnimation");
}

// The high score is looked up by id, so the id must belong to the song whose name is passed.
void MainUI::updateBottomInfo(const std::string& songName, const std::string& id) {
    if (nameSongBottom) nameSongBottom->setText("Bài hát: " + songName);
    if (highScoreBottom) highScoreBottom->setText("Điểm cao: " + std::to_string(GameStatic::getHighScore(id)));
}

// "on" is the state before the press. If it was true, false is saved, the label reads "Music: Off"
// and setSound receives false. The setting is saved even when the label or the sounds are absent.
void MainUI::toggleSoundSetting() {
    const bool on = GameStatic::isSoundEnale();
    GameStatic::saveSoundSetting(!on);
    if (soundSettingText) soundSettingText->setText(switchLabel(!on));
    if (GameSounds* set = sounds()) set->setSound(!on);
}

// Works like toggleSoundSetting, but on the separately stored music setting.
void MainUI::toggleMusicSetting() {
    const bool on = GameStatic::isMusicEnale();
    GameStatic::saveMusicSetting(!on);
    if (musicSettingText) musicSettingText->setText(switchLabel(!on));
    if (GameSounds* set = sounds()) set->setMusic(!on);
}

// The tutorial setting is written even when the scene has no overlay to show.
void MainUI::showTutorial() {
    GameStatic::setTutorial(1);
    GameStatic* scene = hub();
    if (Tutorial* overlay = scene ? scene->tutorial.get() : nullptr) overlay->show();
}

// Sets a fixed scale rather than multiplying, so pressing twice still gives 2, not 4.
void MainUI::increaseSpeed() { engine::Time::setTimeScale(2); }

// Without a connection the press only asks for one; this method does not open the board
// afterwards.
void MainUI::showLeaderBoard() {
    if (*GameStatic::IsConnectedGooglePlayService) {
        engine::Log::info("Show LeaderBoard");
        PlatformServices::gameServices().showLeaderboard();
        return;
    }
    engine::Log::info("Unable connect to google play service, will connect again");
    GameStatic::ConnectToGooglePlayService();
}

// The menu comes back only when the toast runs its callback. bottomInfo is hidden here because
// showMainMenu leaves it alone.
void MainUI::HandleGameErrorHappened() {
    const engine::Ref<MainUI> self(this);
    showMenuToast("Mạng làm sao thế nhể, vui lòng thử lại sau!", [self] {
        MainUI* frame = self.get();
        if (!frame) return;
        setShown(frame->bottomInfo.get(), false);
        frame->showMainMenu();
    });
}

void MainUI::OpenDevSite() { PlatformServices::linkOpener().openLink(GameConstants::DEVELOPER_PAGE_LINK); }

void MainUI::contactSupport() { PlatformServices::linkOpener().openLink(GameConstants::SUPPORT_PAGE_LINK); }

void MainUI::quitGame() { engine::Application::quit(); }

}  // namespace tunefall
