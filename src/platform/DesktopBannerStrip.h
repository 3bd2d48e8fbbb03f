#pragma once
// The desktop banner: a strip across the top (or bottom) of the screen's
// safe area, clear of notches as a phone's banner is, in screen pixels,
// above the game and its loading overlay and below a full-screen ad. It
// follows the safe area when the screen changes, and takes the height its
// SDK gives it for a new screen shape.
#include <string>

#include "engine/object/Component.h"
#include "platform/PrimaryAds.h"

namespace tunefall {

class DesktopBannerStrip : public engine::Component {
public:
    static constexpr int kSortingOrder = 1500;

    static DesktopBannerStrip* make(BannerPosition position, float heightPixels);
    // Its height in pixels, and its caption's size with it.
    void setHeight(float heightPixels);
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
