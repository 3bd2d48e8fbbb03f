/*
 * Lets a song row switch between its two singers and opens the second one for a rewarded
 * advertisement. Init binds a song and resets the choice; SelectChar2 either switches at once or
 * starts an advertisement, whose reward comes back through rewardUnlock, stores the unlock and
 * calls SelectChar2 again. The lock display is read from the stored unlock, so refreshLock must
 * follow a change of song or unlock.
 */
#include "catalogue/SwapCharacterSelect.h"

#include "catalogue/MenuToast.h"
#include "catalogue/list/ListSongController.h"
#include "core/AlphaLoading.h"
#include "core/UIObjectUtils.h"
#include "engine/object/ComponentType.h"
#include "engine/prefs/Prefs.h"
#include "platform/Analytics.h"
#include "platform/PlatformServices.h"
#include "services/AdsManager.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<SwapCharacterSelect>();

void setShown(engine::SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void SwapCharacterSelect::Init(const Song& bound) {
    isSwapCharacter = false;
    // Only the address is kept, so the bound song must outlive this row's use of it.
    song = &bound;
    showIcon(char1Image.get(), bound.myCharacterIcon);
    showIcon(char2Image.get(), bound.opCharacterIcon);
    SelectChar1();
    refreshLock();
}

void SwapCharacterSelect::showIcon(engine::Image* image, const std::shared_ptr<const engine::Sprite>& icon) const {
    if (!image) return;
    // With neither an icon nor a placeholder the image object is hidden, rather than left showing
    // the previous sprite.
    const std::shared_ptr<const engine::Sprite>& shown = icon ? icon : unknownSingerIcon;
    image->setSprite(shown);
    image->sceneObject().setActive(shown != nullptr);
    if (shown) UIObjectUtils::FitHeightToSprite(image);
}

void SwapCharacterSelect::SelectChar1() {
    setShown(gSelect1.get(), true);
    setShown(gSelect2.get(), false);
    isSwapCharacter = false;
}

void SwapCharacterSelect::SelectChar2() {
    if (!song) return;
    if (song->IsSwapCharacterUnlocked()) {
        isSwapCharacter = true;
        setShown(gSelect1.get(), false);
        setShown(gSelect2.get(), true);
        return;
    }
    AdsManager* ads = AdsManager::ins->get();
    if (!ads) {
        showMenuToast("No ads! Please try again later!");
        return;
    }
    // The advertisement ends later: the id is copied because the row may be bound to another song
    // by then, and the Ref lets the callback notice that the row is gone.
    const std::string asked = song->id;
    const engine::Ref<SwapCharacterSelect> self(this);
    ads->ShowRewardedAd(
        [self, asked] {
            if (SwapCharacterSelect* selector = self.get()) {
                selector->rewardUnlock(asked);
            } else if (const Song* credited = ListSongController::getSongByID(asked)) {
                credited->UnlockSwapCharacter();
                engine::Prefs::save();
            }
        },
        [] { showMenuToast("No ads! Please try again later!"); },
        [] { showMenuToast("You skip ads! Finish ads to unlock character!"); });
}

void SwapCharacterSelect::rewardUnlock(const std::string& songId) {
    if (AlphaLoading* overlay = AlphaLoading::instance->get()) overlay->EndLoading();
    const Song* credited = song && song->id == songId ? song : ListSongController::getSongByID(songId);
    if (credited) {
        credited->UnlockSwapCharacter();
        engine::Prefs::save();  // an unlock paid for with an advertisement must survive a crash
    }
    if (song == credited) {
        refreshLock();
        // For a bound song the unlock is stored by now, so this call takes the switching branch
        // and asks for no second advertisement.
        SelectChar2();
    }
    PlatformServices::analytics().designEvent("SwapCharacter:Unlock:" + songId);
}

void SwapCharacterSelect::refreshLock() {
    const bool locked = !song || !song->IsSwapCharacterUnlocked();
    setShown(gLockChar2.get(), locked);
    if (engine::Image* image = char2Image.get()) {
        image->setColor(locked ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1});
    }
}

}  // namespace tunefall
