/*
 * Shows one picture and its link from two parallel lists, chosen by a show count kept in the
 * preferences. Each show first advances and stores that count, then derives both list positions
 * from it, so picture and link stay matched while the lists are equally long. A routine brings up
 * the close button after its delay.
 */
#include "services/AdsModule.h"

#include <limits>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "platform/PlatformServices.h"

namespace tunefall {

using namespace engine;

namespace {

const bool registered = ComponentType::registerType<AdsModule>();

// The position of show `count` in a list of `size`, whatever the count
// (a stored count may be negative or anything else a broken store holds).
std::size_t positionOf(int count, std::size_t size) {
    // The signed 64-bit length keeps a negative count negative in the first remainder; adding
    // length then lifts it into range. For count -1 and size 3: -1 + 3 = 2, the last entry. size
    // must not be 0, which show() ensures by returning early on an empty list.
    const long long length = static_cast<long long>(size);
    return static_cast<std::size_t>(((count % length) + length) % length);
}

void setActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* live = object.get()) live->setActive(active);
}

}  // namespace

void AdsModule::show() {
    if (listLocalAds.empty() || listLocalUrl.empty()) return;
    // Unequal lists are only logged. Each position wraps by its own list's size, so indexing stays
    // in range, but picture and link may no longer belong together.
    if (listLocalAds.size() != listLocalUrl.size()) Log::error("ERROR LIST IMAGE AND URL COUNT. SHould be equal");
    setActive(container, true);
    std::shared_ptr<const Sprite> picture = NextLocalAdImage();
    if (Image* shown = imgAds.get()) shown->setSprite(std::move(picture));
    // Must come after NextLocalAdImage(), which moves the count this reads.
    url = CurrentLocalAdUrl();
    if (!sceneObject().activeInHierarchy()) {
        setActive(gButtonClose, true);
        return;
    }
    setActive(gButtonClose, false);
    startRoutine(ShowCloseButtonLaterRoutine());
}

void AdsModule::hide() { setActive(container, false); }

void AdsModule::onClickDownload() {
    hide();
    PlatformServices::linkOpener().openLink(url);
}

std::shared_ptr<const Sprite> AdsModule::NextLocalAdImage() {
    const int stored = Prefs::getInt(kShowCountKey, 0);
    // The count starts over rather than overflow.
    indexLocalAds = stored == std::numeric_limits<int>::max() ? 0 : stored + 1;
    // With nothing stored the first show has count 1, so of three pictures the second comes first.
    Prefs::setInt(kShowCountKey, *indexLocalAds);
    return listLocalAds[positionOf(*indexLocalAds, listLocalAds.size())];
}

std::string AdsModule::CurrentLocalAdUrl() const {
    return listLocalUrl[positionOf(*indexLocalAds, listLocalUrl.size())];
}

Routine AdsModule::ShowCloseButtonLaterRoutine() {
    co_await wait::seconds(kCloseButtonDelaySeconds);
    setActive(gButtonClose, true);
}

}  // namespace tunefall
