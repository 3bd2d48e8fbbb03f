#pragma once
// A house banner: a picture with a caption and a link, in one slot of a
// screen. The banner list is fetched from the backend once per run, by the
// first slot that starts (with the remote switch "ISSHADSPU" on), and kept
// for the run, so slots of scenes loaded later use it too. Each slot takes
// one look at the list, on the first frame it is active once the list is
// there: the first banner of this game for its slot id fills it and shows
// `gShow`; none hides `gShow`. Without a list nothing changes and the
// authored content stays.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/BannerData.h"

namespace tunefall {

class BannerAds : public engine::Component {
public:
    // The list received this run; none until it arrives.
    static inline engine::RunLocal<std::optional<std::vector<BannerData>>> bannerList;
    // The request has gone out this run.
    static inline engine::RunLocal<bool> isRequested{false};
    // This game as the backend names it: the application identifier + ".Android".
    static inline engine::RunLocal<std::string> gameId;

    engine::Ref<engine::SceneObject> gShow;
    // The slot id; the banner's adsId must equal it. Authored as "slotId":
    // "id" names the component itself in scene files.
    std::string id;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> imageBg;
    engine::Ref<engine::Text> text;
    // Only such slots send the request.
    bool isLoadFromServer = false;
    // The matched banner's link.
    std::string url;
    // This slot has taken its one look at the list.
    bool isApplied = false;

    // Opens the link (http and https only) and reports the tap.
    void OnClick();

    static void describe(engine::Schema<BannerAds>& s) {
        s.field("gShow", &BannerAds::gShow)
            .field("slotId", &BannerAds::id)
            .field("image", &BannerAds::image)
            .field("imageBg", &BannerAds::imageBg)
            .field("text", &BannerAds::text)
            .field("isLoadFromServer", &BannerAds::isLoadFromServer)
            .field("url", &BannerAds::url)
            .method("OnClick", &BannerAds::OnClick);
    }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void SetData(const BannerData& banner);
    void OnImageDownloaded();
    void OnBackgroundDownloaded();
};

}  // namespace tunefall
