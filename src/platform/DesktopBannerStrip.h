#pragma once
// The desktop banner: a strip across the top (or bottom) of the screen's
// safe area, clear of notches as a phone's banner is, in screen pixels,
// above the game and its loading overlay and below a full-screen ad. It
// follows the safe area when the screen changes.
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

protected:
    void onUpdate() override;

private:
    void fitToTheSafeArea();
    bool top_ = true;
};

}  // namespace tunefall
