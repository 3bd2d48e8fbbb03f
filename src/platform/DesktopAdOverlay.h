#pragma once
// A full-screen ad of the desktop SDKs: a canvas of its own, sorted above the
// game and its loading overlay, showing "Quảng cáo", the ad's format, the
// seconds left and a close button "Đóng". The backdrop takes every touch, so
// nothing under the ad can be pressed while it is up. The SDK that opened it
// decides what a close means and closes it.
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tunefall {

class DesktopAdOverlay : public engine::Component {
public:
    static constexpr int kSortingOrder = 3000;

    // Opens one with its countdown at `lengthSeconds` (real time).
    static DesktopAdOverlay* open(const std::string& formatLabel, double lengthSeconds,
                                  std::function<void()> onCloseClicked);
    // Destroys its object.
    void close();

    const std::string& formatLabel() const { return formatLabel_; }
    int secondsLeft() const;
    std::string countdownText() const;
    engine::Button* closeButton() const { return closeButton_.get(); }

protected:
    void onUpdate() override;

private:
    void build(double lengthSeconds);

    std::string formatLabel_;
    double endsAt_ = 0;
    std::function<void()> onCloseClicked_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Button> closeButton_;
};

}  // namespace tunefall
