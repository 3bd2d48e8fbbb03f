/*
 * Fills one banner slot from a list that the slots share. A slot's onStart may send the request,
 * whose reply lands in the static bannerList; onUpdate then polls that list, so a slot works
 * whether the reply comes before or after it starts. A match goes through SetData, which sets link
 * and caption at once and lets the pictures follow when their downloads finish.
 */
#include "services/BannerAds.h"

#include "core/GameConstants.h"
#include "core/ImageDownloader.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "platform/PlatformServices.h"
#include "platform/StoreLinks.h"
#include "services/GSHelper.h"

namespace tunefall {

using namespace engine;

namespace {

const bool registered = ComponentType::registerType<BannerAds>();

// A failed request passes none here and leaves the list unset, so the slots keep their authored
// content.
void StoreBannerList(std::optional<BannerDataList> reply) {
    if (reply) BannerAds::bannerList = std::move(reply->list);
}

// Runs `step` on the slot when it still exists once a download is done.
std::function<void(bool)> OnSlot(BannerAds& slot, void (BannerAds::*step)()) {
    return [self = Ref<BannerAds>(&slot), step](bool downloaded) {
        if (BannerAds* live = self.get(); live && downloaded) (live->*step)();
    };
}

}  // namespace

void BannerAds::onStart() {
    if (!isLoadFromServer || GameConstants::IS_SHOW_HOUSE_BANNER <= 0) return;
    gameId = applicationIdentifier() + ".Android";
    // The mark is set only by a request that went out: without one a later slot may ask again.
    if (*isRequested) return;
    if (GSHelper* helper = GSHelper::Instance()) isRequested = helper->RQGetAdsData(*gameId, id, StoreBannerList);
}

void BannerAds::onUpdate() {
    if (isApplied || !bannerList->has_value()) return;
    // Marked before the search, so a slot with no match does not search again each frame.
    isApplied = true;
    const std::vector<BannerData>& banners = **bannerList;
    for (const BannerData& banner : banners) {
        if (banner.gameId == *gameId && banner.adsId == id) {
            if (SceneObject* shown = gShow.get()) shown->setActive(true);
            SetData(banner);
            return;
        }
    }
    // An empty list leaves gShow as authored; only a list with banners for other slots or games
    // hides it.
    if (!banners.empty() && gShow) gShow->setActive(false);
}

void BannerAds::SetData(const BannerData& banner) {
    url = banner.url;
    if (!banner.imageUrl.empty()) ImageDownloader::download(banner.imageUrl, id, "image", OnSlot(*this, &BannerAds::OnImageDownloaded));
    if (!banner.bgUrl.empty()) {
        // The suffix keeps the background apart from the picture, which goes by the bare id.
        ImageDownloader::download(banner.bgUrl, id + "bg", "image", OnSlot(*this, &BannerAds::OnBackgroundDownloaded));
    }
    if (Text* caption = text.get()) caption->setText(banner.text);
}

// A picture that cannot be read back leaves the authored one.
void BannerAds::OnImageDownloaded() {
    Image* picture = image.get();
    if (!picture) return;
    if (std::shared_ptr<Sprite> sprite = ImageDownloader::loadSprite(id)) picture->setSprite(std::move(sprite));
}

void BannerAds::OnBackgroundDownloaded() {
    Image* background = imageBg.get();
    if (!background) return;
    std::shared_ptr<Sprite> sprite = ImageDownloader::loadSprite(id + "bg");
    if (!sprite) return;
    background->setSprite(std::move(sprite));
    background->sceneObject().setActive(true);
}

void BannerAds::OnClick() {
    // A link that did not open is not reported.
    if (!PlatformServices::linkOpener().openLink(url)) return;
    PlatformServices::analytics().designEvent("BannerAds:Click-" + id);
}

}  // namespace tunefall
