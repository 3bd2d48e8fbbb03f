/*
 * Fills a song row and turns its taps into starts, advertisement watches and favourite changes.
 * SetInfo binds the row to a song and its cost; the handlers then work from those stored values. A
 * start or watch first copies the player's choices through asked(), because the row may show
 * another song by the time a reward arrives. creditWatch saves the watch, refreshes the row if it
 * still matches, and passes the song on to SongStart or, for a test-mode unlock, to the unlock
 * screen.
 */
#include "catalogue/list/SongUI.h"

#include <algorithm>

#include "catalogue/MenuToast.h"
#include "catalogue/list/ListSongController.h"
#include "catalogue/list/MainUI.h"
#include "catalogue/list/SongStart.h"
#include "core/GameConstants.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "platform/Analytics.h"
#include "platform/PlatformServices.h"
#include "rhythm/HighScore.h"
#include "rhythm/LevelController.h"
#include "services/AdsManager.h"
#include "services/GameStatic.h"

namespace tunefall {
namespace {

// The value itself is not used here; initialising it is what registers the component type at
// start-up.
const bool registered = engine::ComponentType::registerType<SongUI>();

void setShown(engine::SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void setText(engine::Text* text, const std::string& value) {
    if (text) text->setText(value);
}

// The screen's hub runs a start, so a row scrolled out of view cannot cut it short.
engine::Component& startOwner(engine::Component& fallback) {
    GameStatic* hub = GameStatic::ins->get();
    return hub ? static_cast<engine::Component&>(*hub) : fallback;
}

void logUndefined(const std::string& id) { engine::Log::error("Song :: " + id + " undefined!!!"); }

}  // namespace

void SongUI::describe(engine::Schema<SongUI>& s) {
    s.base<engine::RecyclingListCell>()
        .field("indexTxt", &SongUI::indexTxt)
        .field("songNameTxt", &SongUI::songNameTxt)
        .field("singerTxt", &SongUI::singerTxt)
        .field("numVoteTxt", &SongUI::numVoteTxt)
        .field("rankText", &SongUI::rankText)
        .field("numAdsRemainText", &SongUI::numAdsRemainText)
        .field("Stars", &SongUI::Stars)
        .field("playButton", &SongUI::playButton)
        .field("unlockButton", &SongUI::unlockButton)
        .field("iconLock", &SongUI::iconLock)
        .field("gSelectMode", &SongUI::gSelectMode)
        .field("guildText", &SongUI::guildText)
        .field("favoriteStar", &SongUI::favoriteStar)
        .field("mainBackground", &SongUI::mainBackground)
        .field("tabHeader", &SongUI::tabHeader)
        .field("avatar", &SongUI::avatar)
        .field("backgroundColor", &SongUI::backgroundColor)
        .field("selectMode", &SongUI::selectMode)
        .field("swapCharacterSelect", &SongUI::swapCharacterSelect)
        .method("Play", &SongUI::Play)
        .method("viewAdsToUnlock", &SongUI::viewAdsToUnlock)
        .method("toggleLikeSong", &SongUI::toggleLikeSong)
        .method("DownloadSong", &SongUI::DownloadSong)
        .method("ShowLeaderBoard", &SongUI::ShowLeaderBoard);
}

// Keeps a pointer to `shown`, not a copy, so the song must outlive the row's use of it. Widgets
// that are not bound are skipped.
void SongUI::SetInfo(const std::string& number, const Song& shown, int stars, int adsRemaining, bool favourite,
                     bool unlocked, int adsTotal) {
    song = &shown;
    songID = shown.id;
    setText(indexTxt.get(), number);
    setText(songNameTxt.get(), shown.songName);
    setText(singerTxt.get(), shown.singer);
    showStars(stars);
    if (TabHeader* star = favoriteStar.get()) star->setActive(favourite);
    setLockState(unlocked, adsRemaining);
    totalNumAdsToUnlock = adsTotal;
    if (engine::SceneObject* highscore = sceneObject().findChild("Highscore")) {
        if (auto* widget = highscore->getComponent<HighScore>()) widget->RefreshInfo(songID);
    }
    if (SwapCharacterSelect* swap = swapCharacterSelect.get()) swap->Init(shown);
}

// Rewrites only the names and the disc picture; stars, lock and cost stay as they were last set.
void SongUI::updateInfo(const Song& shown) {
    song = &shown;
    songID = shown.id;
    setText(songNameTxt.get(), shown.songName);
    setText(singerTxt.get(), shown.singer);
    if (engine::Image* picture = avatar.get()) {
        if (SongDiscAvatar* discs = SongDiscAvatar::ins->get()) picture->setSprite(discs->getAvatar(songID));
    }
}

void SongUI::onEnable() {
    // The score may have changed while the row was disabled, so the stars are read again; an empty
    // id means no song has been bound yet.
    if (!songID.empty()) showStars(GameStatic::getHighScoreStar(songID));
}

void SongUI::showStars(int stars) {
    // With three stars, a value of 2 shows entries 0 and 1 and hides entry 2; zero hides all of
    // them.
    for (std::size_t k = 0; k < Stars.size(); ++k) setShown(Stars[k].get(), static_cast<int>(k) < stars);
}

void SongUI::setLockState(bool unlocked, int remaining) {
    setShown(playButton.get(), unlocked);
    setShown(unlockButton.get(), !unlocked);
    setShown(iconLock.get(), !unlocked);
    const std::size_t colour = unlocked ? 1 : 0;
    if (engine::Image* background = mainBackground.get(); background && colour < backgroundColor.size()) {
        background->setColor(backgroundColor[colour]);
    }
    if (engine::Image* header = tabHeader.get()) header->sceneObject().setActive(unlocked);
    setText(guildText.get(), unlocked ? "Difficult" : "Watch ads to unlock song");
    setShown(gSelectMode.get(), unlocked);
    // A locked row always has at least one advertisement to go.
    if (!unlocked) setText(numAdsRemainText.get(), "x" + std::to_string(std::max(remaining, 1)));
}

SongUI::AskedSong SongUI::asked() const {
    AskedSong ask{songID, totalNumAdsToUnlock, DifficultMode::normal, false};
    // Later sources win: normal, then the progression's difficulty, then the one this row's
    // carousel shows.
    if (LevelController* level = LevelController::Instance()) ask.difficulty = level->gameDifficultMode;
    if (const SelectMode* mode = selectMode.get()) ask.difficulty = mode->currentDifficultMode;
    if (const SwapCharacterSelect* swap = swapCharacterSelect.get()) ask.swapSingers = swap->isSwapCharacter;
    return ask;
}

void SongUI::Play() {
    if (!song) {
        logUndefined(songID);
        return;
    }
    const AskedSong ask = asked();
    SongStart::begin(*song, ask.difficulty, ask.swapSingers, startOwner(*this));
}

void SongUI::viewAdsToUnlock() {
    // Checked before the advertisement, so that none is watched while a song is already starting.
    if (SongStart::inProgress()) return;
    const AskedSong ask = asked();
    // A Ref rather than `this`: the row can be gone when the callback runs, and then reads as
    // none.
    const engine::Ref<SongUI> row(this);
    if (GameConstants::IS_TEST_MODE) {
        creditWatch(ask, true, row);
        return;
    }
    AdsManager* ads = AdsManager::ins->get();
    const auto noAds = [] {
        engine::Log::info("No ads avaiable now");
        showMenuToast("No ads! Please try again later!");
    };
    if (!ads) {
        noAds();
        return;
    }
    ads->ShowRewardedAd([ask, row] { creditWatch(ask, false, row); }, noAds, [] {});
}

void SongUI::creditWatch(const AskedSong& ask, bool inTestMode, engine::Ref<SongUI> row) {
    const int watched = GameStatic::getNumberAdsOfSong(ask.id);
    // With a total of 3 and 1 watched, remaining is 3 - 1 - 1 = 1 and the row stays locked; the
    // next watch gives 0 and unlocks. A count already past the total goes negative and unlocks
    // too.
    const int remaining = ask.total - watched - 1;
    const bool unlocks = remaining <= 0;
    // Saved before the lookup and the start below, so the watch counts even if either of them
    // fails.
    GameStatic::recordAdWatch(ask.id, watched + 1, unlocks);
    // A recycled row may now show another song, whose lock must not change.
    if (SongUI* shown = row.get(); shown && shown->songID == ask.id) shown->setLockState(unlocks, remaining);
    const Song* credited = ListSongController::getSongByID(ask.id);
    if (!credited) {
        logUndefined(ask.id);
        return;
    }
    GameStatic* hub = GameStatic::ins->get();
    // In test mode an unlocking watch opens the unlock screen and reloads the list instead of
    // starting the song.
    if (inTestMode && unlocks) {
        if (MainUI* frame = hub ? hub->mainUI.get() : nullptr) {
            frame->unlockSongID = ask.id;
            frame->checkAndShowUnlockSong();
            if (ListSongController* list = frame->listSongController.get()) list->loadListSong(list->currentTab, true);
        }
        return;
    }
    if (unlocks && !inTestMode) showMenuToast("Unlock song success!");
    engine::Component* owner = hub ? static_cast<engine::Component*>(hub) : row.get();
    // Reached after watches that do not unlock as well, so such a watch also plays the song.
    if (owner) SongStart::begin(*credited, ask.difficulty, ask.swapSingers, *owner);
    if (!inTestMode) PlatformServices::analytics().designEvent("FreePlay:WatchAds:" + ask.id);
}

void SongUI::toggleLikeSong() {
    // Read once before writing, so the star, the saved value and the message all follow from the
    // same old state.
    const bool favourite = GameStatic::isFavoriteSong(songID);
    if (TabHeader* star = favoriteStar.get()) star->setActive(!favourite);
    GameStatic::setFavoriteSong(songID, favourite ? 0 : 1);
    showMenuToast(favourite ? "Xoá khỏi yêu thích!" : "Thêm bài hát vào yêu thích thành công !");
}

// The vote count takes over from the rank text, which is hidden.
void SongUI::SetVoteNumber(int votes) {
    if (engine::Text* votesText = numVoteTxt.get()) {
        votesText->sceneObject().setActive(true);
        votesText->setText(std::to_string(votes) + " Yêu cầu");
    }
    if (engine::Text* rank = rankText.get()) rank->sceneObject().setActive(false);
}

}  // namespace tunefall
