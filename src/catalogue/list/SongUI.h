#pragma once
// One row of the song list, and the song card of the unlock screen: texts,
// stars, the favourite mark, the lock with the advertisements still to
// watch, the difficulty carousel and the singer choice. Play starts the song;
// the unlock button counts one rewarded advertisement towards the song (and
// plays it), opening it once the count reaches its cost.
//
// Rows are recycled: everything a row shows is written by SetInfo, and an
// advertisement's reward credits the song the player asked for, whatever the
// row shows when it arrives.
#include <string>
#include <vector>

#include "catalogue/Song.h"
#include "catalogue/SwapCharacterSelect.h"
#include "catalogue/list/TabHeader.h"
#include "catalogue/select/SelectMode.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "catalogue/list/SongDiscAvatar.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListCell.h"
#include "engine/ui/Text.h"

namespace tunefall {

class SongUI : public engine::RecyclingListCell {
public:
    engine::Ref<engine::Text> indexTxt;
    engine::Ref<engine::Text> songNameTxt;
    engine::Ref<engine::Text> singerTxt;
    engine::Ref<engine::Text> numVoteTxt;
    engine::Ref<engine::Text> rankText;
    engine::Ref<engine::Text> numAdsRemainText;
    std::vector<engine::Ref<engine::SceneObject>> Stars;
    engine::Ref<engine::SceneObject> playButton;
    engine::Ref<engine::SceneObject> unlockButton;
    engine::Ref<engine::SceneObject> iconLock;
    engine::Ref<engine::SceneObject> gSelectMode;
    engine::Ref<engine::Text> guildText;
    engine::Ref<TabHeader> favoriteStar;
    engine::Ref<engine::Image> mainBackground;
    engine::Ref<engine::Image> tabHeader;
    engine::Ref<engine::Image> avatar;
    // Entry 0 for a locked row, 1 for an open one.
    std::vector<engine::Color> backgroundColor;
    engine::Ref<SelectMode> selectMode;
    engine::Ref<SwapCharacterSelect> swapCharacterSelect;

    const Song* song = nullptr;
    std::string songID;
    int totalNumAdsToUnlock = 0;

    void SetInfo(const std::string& number, const Song& shown, int stars, int adsRemaining, bool favourite,
                 bool unlocked, int adsTotal);
    void updateInfo(const Song& shown);
    void setLockState(bool unlocked, int remaining);
    void Play();
    void viewAdsToUnlock();
    void toggleLikeSong();
    void SetVoteNumber(int votes);
    void DownloadSong() {}
    void ShowLeaderBoard() {}

    static void describe(engine::Schema<SongUI>& s);

protected:
    void onEnable() override;

private:
    struct AskedSong {
        std::string id;
        int total = 0;
        DifficultMode difficulty = DifficultMode::normal;
        bool swapSingers = false;
    };

    void showStars(int stars);
    AskedSong asked() const;
    // Counts the watch towards the song asked for; `row` refreshes when it
    // still shows that song.
    static void creditWatch(const AskedSong& ask, bool inTestMode, engine::Ref<SongUI> row);
};

}  // namespace tunefall
