#pragma once
// The singer choice of a song row: play the song as its first singer or as
// its second. The second singer is open from the start for a few songs and
// otherwise after one rewarded advertisement, for good (stored per song).
// The choice itself resets to the first singer whenever the row is filled.
//
// A reward credits the song that was asked for, even when the recycled row
// shows another song by the time the advertisement ends.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "catalogue/Song.h"
#include "engine/graphics/Sprite.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/ui/Image.h"

namespace tunefall {

class SwapCharacterSelect : public engine::Component {
public:
    static constexpr std::array<std::string_view, 2> defaultUnlockSongIds{"tutorial", "dorrimba"};

    engine::Ref<engine::Image> char1Image;
    engine::Ref<engine::Image> char2Image;
    engine::Ref<engine::SceneObject> gSelect1;
    engine::Ref<engine::SceneObject> gSelect2;
    engine::Ref<engine::SceneObject> gLockChar2;
    // Shown for a song that has no icon of its own, so a reused row never
    // shows the singers of the song it showed before.
    std::shared_ptr<const engine::Sprite> unknownSingerIcon;

    const Song* song = nullptr;
    bool isSwapCharacter = false;

    void Init(const Song& bound);
    void SelectChar1();
    void SelectChar2();
    void refreshLock();

    static void describe(engine::Schema<SwapCharacterSelect>& s) {
        s.field("char1Image", &SwapCharacterSelect::char1Image)
            .field("char2Image", &SwapCharacterSelect::char2Image)
            .field("gSelect1", &SwapCharacterSelect::gSelect1)
            .field("gSelect2", &SwapCharacterSelect::gSelect2)
            .field("gLockChar2", &SwapCharacterSelect::gLockChar2)
            .field("unknownSingerIcon", &SwapCharacterSelect::unknownSingerIcon)
            .method("SelectChar1", &SwapCharacterSelect::SelectChar1)
            .method("SelectChar2", &SwapCharacterSelect::SelectChar2);
    }

private:
    void showIcon(engine::Image* image, const std::shared_ptr<const engine::Sprite>& icon) const;
    void rewardUnlock(const std::string& songId);
};

}  // namespace tunefall
