#pragma once
// The desktop banner: a strip across the top (or bottom) of the screen, in
// screen pixels, above the game and its loading overlay and below a
// full-screen ad.
#include <string>

#include "engine/object/Component.h"
#include "platform/PrimaryAds.h"

namespace tunefall {

class DesktopBannerStrip : public engine::Component {
public:
    static constexpr int kSortingOrder = 1500;

    static DesktopBannerStrip* make(BannerPosition position, float heightPixels);
    void setVisible(bool visible);
    bool visible() const;
    // Destroys its object.
    void remove();
};

}  // namespace tunefall
