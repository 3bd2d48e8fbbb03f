#pragma once
// The tug-of-war health bar. Invariant: health stays within 0..max, where max
// is read from the constants at every use (remote configuration may change
// it); a decrease that ends at 0 raises onDie every time, so a listener that
// ignores one (the tutorial) hears the next one too.
#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace tunefall {

using namespace engine;

class MapData;

class HealthBar : public Component {
public:
    static constexpr float kRedrawSeconds = 0.5f;

    Ref<Image> fillImage;   // the opponent's share
    Ref<Slider> iconSlider; // carries the faces; its value is the player's share
    Ref<Image> myIcon;
    Ref<Image> opIcon;

    int health = 30;
    Ref<MapData> mapData;
    Event<> onDie;

    void Reset(MapData* stage);
    void Increase(int units);
    void Decrease(int units);
    void RefillFull();
    void UpdateBar();

    static void describe(Schema<HealthBar>& s) {
        s.field("fillImage", &HealthBar::fillImage)
            .field("iconSlider", &HealthBar::iconSlider)
            .field("myIcon", &HealthBar::myIcon)
            .field("opIcon", &HealthBar::opIcon)
            .field("health", &HealthBar::health);
    }

private:
    void setHealth(int value);
    void showFaces();
};

}  // namespace tunefall
