#pragma once
// A promotional popup of the game's own: one of an authored list of
// pictures with its link, the next one at every show (the count of shows is
// kept in the preferences, so the pictures rotate across runs too), and a
// close button that appears 2 s after the popup.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/graphics/Sprite.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

namespace tunefall {

class AdsModule : public engine::Component {
public:
    static constexpr const char* kShowCountKey = "AdModule_indexLocalAds";
    static constexpr float kCloseButtonDelaySeconds = 2;
    // The show count of the picture last shown; -1 before the first show.
    static inline engine::RunLocal<int> indexLocalAds{-1};

    engine::Ref<engine::SceneObject> container;
    engine::Ref<engine::SceneObject> gButtonClose;
    engine::Ref<engine::Image> imgAds;
    // The link of the picture shown.
    std::string url;
    std::vector<std::shared_ptr<const engine::Sprite>> listLocalAds;
    // One link per picture, in the same order.
    std::vector<std::string> listLocalUrl;

    void show();
    void hide();
    // Closes the popup and opens the picture's link.
    void onClickDownload();

    static void describe(engine::Schema<AdsModule>& s) {
        s.field("container", &AdsModule::container)
            .field("gButtonClose", &AdsModule::gButtonClose)
            .field("imgAds", &AdsModule::imgAds)
            .field("listLocalAds", &AdsModule::listLocalAds)
            .field("listLocalUrl", &AdsModule::listLocalUrl)
            .method("show", &AdsModule::show)
            .method("hide", &AdsModule::hide)
            .method("onClickDownload", &AdsModule::onClickDownload);
    }

private:
    std::shared_ptr<const engine::Sprite> NextLocalAdImage();
    std::string CurrentLocalAdUrl() const;
    engine::Routine ShowCloseButtonLaterRoutine();
};

}  // namespace tunefall
