/*
 * Fills the song list with the rows of the chosen tab and serves them to a recycling list view.
 * loadListSong rebuilds listSongs_, a list of pointers to songs owned elsewhere; the view then
 * asks numberOfCells, cellViewSize and cellView for rows by index, and jumpAfterLoad picks the
 * scroll position. onCreate must run first, as it fills allSongs_ and the search and reads back
 * the position that onDisable kept. currentTab names the last real tab, not a search, so emptying
 * the search field returns there.
 */
#include "catalogue/list/ListSongController.h"

#include <algorithm>

#include "catalogue/MenuToast.h"
#include "catalogue/list/SongLock.h"
#include "catalogue/list/SongUI.h"
#include "core/GameConstants.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Ease.h"
#include "engine/ui/ScrollRect.h"
#include "services/GameStatic.h"

namespace tunefall {
namespace {

using engine::Prefs;

const bool registered = engine::ComponentType::registerType<ListSongController>();

constexpr const char* kRecentNewSongsKey = "recent_add_new_songs";
constexpr float kListDepth = 220;

const std::vector<Song>& packagedCatalogue() {
    // Loaded on first use and held for the life of the program, so references into the list stay
    // valid. A failed load is remembered too, and callers then get the empty list.
    static const std::vector<Song> kNoSongs;
    static const std::shared_ptr<const SongData> packaged = SongData::LoadPackaged();
    return packaged ? packaged->listSong : kNoSongs;
}

void setShown(engine::Component* component, bool shown) {
    if (component) component->sceneObject().setActive(shown);
}

}  // namespace

void ListSongController::describe(engine::Schema<ListSongController>& s) {
    s.field("scroller", &ListSongController::scroller)
        .field("songPrefab", &ListSongController::songPrefab)
        .field("songPrefabLock", &ListSongController::songPrefabLock)
        .field("textNoticeSongPrefab", &ListSongController::textNoticeSongPrefab)
        .field("verticalSlider", &ListSongController::verticalSlider)
        .field("searchInputField", &ListSongController::searchInputField)
        .field("toggleSearchSong", &ListSongController::toggleSearchSong)
        .field("toggleSearchSinger", &ListSongController::toggleSearchSinger)
        .field("informText", &ListSongController::informText)
        .field("buttonOrderSong", &ListSongController::buttonOrderSong)
        .field("buttonOrderSong2", &ListSongController::buttonOrderSong2)
        .field("songData", &ListSongController::songData)
        .method("searchSong", &ListSongController::searchSong)
        .method("searchSongValueChange", &ListSongController::searchSongValueChange)
        .method("clearSearch", &ListSongController::clearSearch)
        .method("onToggleSearchBySongName", &ListSongController::onToggleSearchBySongName)
        .method("onToggleSearchBySinger", &ListSongController::onToggleSearchBySinger)
        .method("unlockAllSong", &ListSongController::unlockAllSong)
        .method("reloadData", &ListSongController::reloadData);
}

const std::vector<Song>& ListSongController::listSongsFromData() {
    GameStatic* hub = GameStatic::ins->get();
    if (hub && hub->songData) return hub->songData->listSong;
    return packagedCatalogue();
}

int ListSongController::GetSongIndex(std::string_view id) {
    const std::vector<Song>& songs = listSongsFromData();
    const auto it = std::find_if(songs.begin(), songs.end(), [id](const Song& song) { return song.id == id; });
    return it == songs.end() ? -1 : static_cast<int>(it - songs.begin());
}

// Packaged songs win over online ones with the same id. The result points into the list itself, so
// it must not be kept across a change to that list.
const Song* ListSongController::getSongByID(std::string_view id) {
    const int index = GetSongIndex(id);
    if (index >= 0) return &listSongsFromData()[static_cast<std::size_t>(index)];
    const std::vector<Song>& online = *onlineSongs;
    const auto it = std::find_if(online.begin(), online.end(), [id](const Song& song) { return song.id == id; });
    return it == online.end() ? nullptr : &*it;
}

// The rows are ready before any screen component starts, so the frame may
// select its tab in whichever order the starts run.
void ListSongController::onCreate() {
    // The list set on the component is used first, then the hub's, then the packaged asset; if
    // none is found the catalogue is empty.
    if (!songData) {
        if (GameStatic* hub = GameStatic::ins->get()) songData = hub->songData;
    }
    if (!songData) songData = SongData::LoadPackaged();
    std::vector<const Song*> catalogue;
    if (songData) {
        for (const Song& song : songData->listSong) {
            // The search gets songs of every week, while the tabs built from allSongs_ stop at
            // MAX_WEEK_IN_GAME.
            catalogue.push_back(&song);
            if (song.week <= GameConstants::MAX_WEEK_IN_GAME) allSongs_.push_back(&song);
        }
    }
    search_ = SongSearch(catalogue);
    // restoreTab_ makes the first load of the kept tab jump back to this row.
    savedStartIndex = keptPosition->firstRow;
    restoreTab_ = keptPosition->tab;
}

void ListSongController::onStart() {
    if (engine::RecyclingListView* list = scroller.get()) {
        scrollListener_ = list->scrolled().add(
            [this](engine::RecyclingListView&, engine::Vec2 normalized, float) { OnScrollRect(normalized.y); });
    }
    if (engine::Slider* slider = verticalSlider.get()) {
        sliderListener_ = slider->onValueChanged().addListener([this](float value) { OnVerticalSlide(value); });
    }
    reloadData();
}

void ListSongController::onDisable() {
    engine::RecyclingListView* list = scroller.get();
    // Nothing is kept while currentTab is 0, because jumpAfterLoad takes a kept tab of 0 as
    // nothing to restore.
    if (!list || currentTab == 0) return;
    savedStartIndex = std::max(list->startDataIndex(), 0);
    keptPosition = ListPosition{currentTab, savedStartIndex};
}

void ListSongController::loadListSong(int tab, bool scrollToFirstLock) {
    // An empty search shows the last tab again. Past this line SEARCH_SONGS also means that
    // searchInputField exists, which the search case relies on.
    if (tab == SEARCH_SONGS && (!searchInputField || searchInputField->text().empty())) tab = currentTab;
    showSearchMiss(false);
    listSongs_.clear();
    noticeIndex = kNoNotice;
    int firstLock = 0;
    switch (tab) {
        case ALL_SONGS:
            currentTab = ALL_SONGS;
            buildAllSongsRows();
            if (GameStatic* hub = GameStatic::ins->get()) firstLock = hub->getFirstSongLock();
            break;
        case FAVOURITE_SONGS:
            currentTab = FAVOURITE_SONGS;
            buildFavouriteRows();
            break;
        case SEARCH_SONGS:
            listSongs_ = SearchSongs(searchInputField->text());
            if (listSongs_.empty()) showSearchMiss(true);
            break;
        case YOUTUBE_SONGS:
            showMenuToast("Cần mạng để chơi bài hát trong khu vực này !!!");
            currentTab = YOUTUBE_SONGS;
            for (const Song& song : *onlineSongs) listSongs_.push_back(&song);
            break;
        case NEWS_SONGS:
            currentTab = NEWS_SONGS;
            buildNewsRows();
            break;
        default: break;
    }
    engine::RecyclingListView* list = scroller.get();
    if (!list) return;
    // The view must reload before jumpAfterLoad, whose row numbers refer to the new listSongs_.
    list->setDataSource(this);
    list->reloadData();
    if (engine::ScrollRect* scroll = list->getComponent<engine::ScrollRect>(); scroll && scroll->content()) {
        engine::Transform& content = scroll->content()->transform();
        engine::Vec3 position = content.localPosition();
        position.z = kListDepth;
        content.setLocalPosition(position);
    }
    jumpAfterLoad(tab, scrollToFirstLock, firstLock);
}

// One target is chosen, in this order: the top after new songs arrived, the restored row, the
// first locked song, the top.
void ListSongController::jumpAfterLoad(int tab, bool scrollToFirstLock, int firstLock) {
    // Kept until the tab of all songs can show it.
    if (currentTab == ALL_SONGS && Prefs::getInt(kRecentNewSongsKey, 0) == 1) {
        // Deleted and saved before the message, so one update is announced once, not at each
        // start.
        Prefs::deleteKey(kRecentNewSongsKey);
        Prefs::save();
        jumpTo(0);
        showMenuToast("New songs update!!!");
        return;
    }
    if (restoreTab_ != 0 && tab == restoreTab_) {
        // Cleared so that the row is restored once; a later load of the tab starts from the top or
        // the first lock.
        restoreTab_ = 0;
        jumpTo(savedStartIndex);
        return;
    }
    if (firstLock > 0 && scrollToFirstLock) {
        const engine::EaseCurve inOutQuad{engine::Ease::InOutQuad};
        // Two rows of context stay above the target: a firstLock of 10 scrolls to row 8, and 1 is
        // held at row 0. scroller is set here, as loadListSong returns early without it.
        scroller->jumpToDataIndex(std::max(firstLock - 2, 0), 0, 0, kFirstLockScrollSeconds,
                                  [inOutQuad](float t) { return inOutQuad.evaluate(t); });
        return;
    }
    jumpTo(0);
}

void ListSongController::jumpTo(int row) {
    engine::RecyclingListView* list = scroller.get();
    // The empty check must come before the clamp, whose upper bound would otherwise be -1. With 12
    // rows a saved row of 40 becomes 11.
    if (!list || listSongs_.empty()) return;
    list->jumpToDataIndex(std::clamp(row, 0, static_cast<int>(listSongs_.size()) - 1));
}

void ListSongController::buildAllSongsRows() {
    for (std::size_t i = 0; i < allSongs_.size(); ++i) {
        if (noticeIndex == kNoNotice && needsNoticeBefore(i)) {
            // The size before the push is the notice's own row: if the song at i = 4 is the first
            // to need it, the notice takes row 4 and that song row 5.
            noticeIndex = static_cast<int>(listSongs_.size());
            listSongs_.push_back(&noticeSong_);
        }
        listSongs_.push_back(allSongs_[i]);
    }
}

// The notice goes before the first song that its neighbour's stars cannot
// open and that still needs advertisements; never before the first song.
bool ListSongController::needsNoticeBefore(std::size_t index) const {
    // This also keeps the index - 1 below within the vector.
    if (index == 0) return false;
    const Song& song = *allSongs_[index];
    const int starsToUnlock = GameConstants::NUMBER_STARS_TO_UNLOCK_SONG;
    const bool needsAds = GameConstants::NUMBER_ADS_TO_UNLOCK_SONG - GameStatic::getNumberAdsOfSong(song.id) > 0;
    if (GameStatic::isSongUnlock(song.id) || !needsAds || GameStatic::getHighScoreStar(song.id) >= starsToUnlock) {
        return false;
    }
    return GameStatic::getHighScoreStar(allSongs_[index - 1]->id) < starsToUnlock;
}

void ListSongController::buildFavouriteRows() {
    for (const Song* song : allSongs_) {
        if (GameStatic::isFavoriteSong(song->id) && std::find(listSongs_.begin(), listSongs_.end(), song) == listSongs_.end()) {
            listSongs_.push_back(song);
        }
    }
}

void ListSongController::buildNewsRows() {
    // Rows follow the order of newSongIds, and an id that is not in the catalogue is passed over.
    for (const std::string& id : *newSongIds) {
        const int index = GetSongIndex(id);
        if (index >= 0) listSongs_.push_back(&listSongsFromData()[static_cast<std::size_t>(index)]);
    }
}

void ListSongController::showSearchMiss(bool shown) {
    setShown(informText.get(), shown);
    setShown(buttonOrderSong2.get(), shown);
}

// Redraws the rows from the current listSongs_; reloadData below builds that list again first.
void ListSongController::reload() {
    if (engine::RecyclingListView* list = scroller.get()) list->reloadData();
}

void ListSongController::reloadData() {
    // Read before loading, because the load may delete the key. When it was set, the list keeps
    // the position the load chose, so the jump below does not pull it away from the new songs at
    // the top.
    const bool recent = Prefs::getInt(kRecentNewSongsKey, 0) == 1;
    loadListSong(currentTab, false);
    if (!recent) jumpTo(savedStartIndex);
}

void ListSongController::searchSong() { loadListSong(SEARCH_SONGS, false); }

// Typing alone starts no search; only an emptied field acts here, by bringing back the last tab.
void ListSongController::searchSongValueChange() {
    if (searchInputField && searchInputField->text().empty()) loadListSong(SEARCH_SONGS, false);
}

void ListSongController::clearSearch() {
    if (!searchInputField) return;
    searchInputField->setText("");
    searchSongValueChange();
}

// Either toggle resets the search but leaves the rows on show until the next load.
void ListSongController::onToggleSearchBySongName() { search_.reset(); }
void ListSongController::onToggleSearchBySinger() { search_.reset(); }

void ListSongController::unlockAllSong() {
    if (!GameConstants::IS_TEST_MODE) {
        engine::Log::warning("unlockAllSong is for test mode only; nothing unlocked");
        return;
    }
    if (!songData) {
        engine::Log::error("Song Data is null");
        return;
    }
    for (const Song& song : songData->listSong) GameStatic::setSongStatus(song.id, 1);
    loadListSong(ALL_SONGS, true);
}

const std::vector<const Song*>& ListSongController::SearchSongs(std::string_view text) { return search_.search(text); }

// Row numbers start at 1 and skip the notice. With the notice at row 4, rows 0 to 3 read 1 to 4,
// and row 5, the next song, reads 5.
int ListSongController::rowNumber(int dataIndex) const { return dataIndex < noticeIndex ? dataIndex + 1 : dataIndex; }

int ListSongController::numberOfCells(engine::RecyclingListView&) { return static_cast<int>(listSongs_.size()); }

float ListSongController::cellViewSize(engine::RecyclingListView&, int dataIndex) {
    return dataIndex == noticeIndex ? kNoticeRowSize : kSongRowSize;
}

engine::RecyclingListCell* ListSongController::cellView(engine::RecyclingListView& list, int dataIndex, int) {
    const Song& song = *listSongs_[static_cast<std::size_t>(dataIndex)];
    // The notice row is told apart by its id and uses a template of its own, without song details.
    if (song.id == kNoticeId) return list.getCellView(textNoticeSongPrefab);
    engine::RecyclingListCell* cell = list.getCellView(songPrefab);
    auto* row = dynamic_cast<SongUI*>(cell);
    if (!row) {
        engine::Log::error("Song row template " + songPrefab + " has no SongUI");
        return cell;
    }
    // The lock state is taken once, so the advertisement counts and the unlocked flag in one row
    // agree.
    const SongLockState lock = SongLock::settle(song);
    row->SetInfo(std::to_string(rowNumber(dataIndex)), song, GameStatic::getHighScoreStar(song.id), lock.adsRemaining,
                 GameStatic::isFavoriteSong(song.id), lock.unlocked, lock.adsTotal);
    return cell;
}

void ListSongController::OnScrollRect(float normalizedVertical) {
    engine::RecyclingListView* list = scroller.get();
    engine::ScrollRect* scroll = list ? list->getComponent<engine::ScrollRect>() : nullptr;
    // The silent setter keeps the slider from calling OnVerticalSlide, which would write the
    // position back to the list being scrolled.
    if (verticalSlider && scroll && scroll->vertical()) verticalSlider->setValueWithoutNotify(normalizedVertical);
}

void ListSongController::OnVerticalSlide(float value) {
    engine::RecyclingListView* list = scroller.get();
    engine::ScrollRect* scroll = list ? list->getComponent<engine::ScrollRect>() : nullptr;
    if (scroll) scroll->setVerticalNormalizedPosition(value);
}

}  // namespace tunefall
