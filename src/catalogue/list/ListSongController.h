#pragma once
// The data source of the free-play song list: the rows of the selected tab
// (all songs with one notice row before the first song that still needs
// advertisements, favourites, search results, online and new songs), the
// list's three questions, the accent-insensitive search, the scroll to the
// first locked song, and the list position kept across visits.
//
// Rows point into the packaged catalogue (shared read-only for the run) or
// at the controller's own notice row, so a row never outlives what it shows.
//
// The position kept across visits: when the list is disabled (its screen
// left or hidden) its tab and first row are remembered for the run, and the
// next list shows that row of that tab again, jumping to the row itself.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "catalogue/list/SongSearch.h"
#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingListDataSource.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace tunefall {

// A tab and the first row shown in it.
struct ListPosition {
    int tab = 0;
    int firstRow = 0;
};

class ListSongController : public engine::Component, public engine::RecyclingListDataSource {
public:
    static constexpr int ALL_SONGS = 1;
    static constexpr int FAVOURITE_SONGS = 2;
    static constexpr int SEARCH_SONGS = 3;
    static constexpr int YOUTUBE_SONGS = 4;
    static constexpr int NEWS_SONGS = 5;
    static constexpr int kNoNotice = 9999;
    static constexpr float kNoticeRowSize = 120;
    static constexpr float kSongRowSize = 400;
    static constexpr const char* kNoticeId = "text_notice";
    static constexpr float kFirstLockScrollSeconds = 2;

    // Tab 4's songs, and the second place getSongByID looks; tab 5's ids.
    // Nothing fills them yet.
    static inline engine::RunLocal<std::vector<Song>> onlineSongs;
    static inline engine::RunLocal<std::vector<std::string>> newSongIds;

    // The catalogue in order: the hub's song list, else the packaged one.
    static const std::vector<Song>& listSongsFromData();
    static int GetSongIndex(std::string_view id);
    // The catalogue's song of that id, else the online one; none without either.
    static const Song* getSongByID(std::string_view id);

    engine::Ref<engine::RecyclingListView> scroller;
    std::string songPrefab;
    std::string songPrefabLock;  // not read
    std::string textNoticeSongPrefab;
    engine::Ref<engine::Slider> verticalSlider;
    engine::Ref<engine::InputField> searchInputField;
    engine::Ref<engine::Toggle> toggleSearchSong;
    engine::Ref<engine::Toggle> toggleSearchSinger;
    engine::Ref<engine::Text> informText;
    engine::Ref<engine::Button> buttonOrderSong;
    engine::Ref<engine::Button> buttonOrderSong2;
    std::shared_ptr<const SongData> songData;

    int currentTab = 0;
    int noticeIndex = kNoNotice;
    int savedStartIndex = 0;

    // The rows of the current tab, the notice row included.
    const std::vector<const Song*>& listSongs() const { return listSongs_; }
    // Free-play songs: the catalogue's up to GameConstants::MAX_WEEK_IN_GAME.
    const std::vector<const Song*>& allSongs() const { return allSongs_; }
    const std::string& lastSearchText() const { return search_.lastSearchText(); }

    void loadListSong(int tab, bool scrollToFirstLock);
    void reload();
    void reloadData();
    void searchSong();
    void searchSongValueChange();
    // Empties the search field, which brings the current tab back.
    void clearSearch();
    void onToggleSearchBySongName();
    void onToggleSearchBySinger();
    // Test mode only: opens every song.
    void unlockAllSong();
    const std::vector<const Song*>& SearchSongs(std::string_view text);
    // The number shown on a row: 1-based, skipping the notice row.
    int rowNumber(int dataIndex) const;

    int numberOfCells(engine::RecyclingListView& list) override;
    float cellViewSize(engine::RecyclingListView& list, int dataIndex) override;
    engine::RecyclingListCell* cellView(engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

    void OnScrollRect(float normalizedVertical);
    void OnVerticalSlide(float value);

    static void describe(engine::Schema<ListSongController>& s);

protected:
    void onCreate() override;
    void onStart() override;
    void onDisable() override;

private:
    // Where the last list of the run was left.
    static inline engine::RunLocal<ListPosition> keptPosition;

    void buildAllSongsRows();
    void buildFavouriteRows();
    void buildNewsRows();
    bool needsNoticeBefore(std::size_t index) const;
    void jumpAfterLoad(int tab, bool scrollToFirstLock, int firstLock);
    void jumpTo(int row);
    void showSearchMiss(bool shown);

    std::vector<const Song*> allSongs_;
    std::vector<const Song*> listSongs_;
    SongSearch search_;
    Song noticeSong_{kNoticeId, "", "", "", false, false, true, true};
    // The kept tab whose first load shows the kept row; 0 once shown.
    int restoreTab_ = 0;
    int sliderListener_ = 0;
    int scrollListener_ = 0;
};

}  // namespace tunefall
