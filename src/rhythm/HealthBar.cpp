/*
 * Keeps one health number and draws it as a bar split between the two singers, whose icons ride on
 * a slider. Increase, Decrease and RefillFull clamp through setHealth, then UpdateBar starts the
 * tweens and picks the faces. Reset supplies the stage the faces come from; without it only the
 * bar moves.
 */
#include "rhythm/HealthBar.h"

#include <algorithm>

#include "core/GameConstants.h"
#include "core/UIObjectUtils.h"
#include "engine/tween/Tweens.h"
#include "rhythm/Character.h"
#include "rhythm/MapData.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<HealthBar>();

void showSprite(Image* image, const std::shared_ptr<const Sprite>& sprite) {
    if (!image) return;
    image->setSprite(sprite);
    UIObjectUtils::FitHeightToSprite(image);
}
}  // namespace

void HealthBar::Reset(MapData* stage) {
    mapData = stage;
    health = GameConstants::MAX_HEALTH / 2;
    UpdateBar();
}

void HealthBar::Increase(int units) {
    setHealth(health + units * GameConstants::HEALTH_INCREASE);
    UpdateBar();
}

void HealthBar::Decrease(int units) {
    setHealth(health - units * GameConstants::HEALTH_DECREASE);
    // Raised before the redraw, so a health value set by a listener during the raise is the one
    // UpdateBar draws.
    if (health <= 0) onDie.raise();
    UpdateBar();
}

void HealthBar::RefillFull() {
    setHealth(GameConstants::MAX_HEALTH);
    UpdateBar();
}

// The upper bound is held at 0 or more because std::clamp is undefined when its bounds are
// reversed.
void HealthBar::setHealth(int value) { health = std::clamp(value, 0, std::max(0, GameConstants::MAX_HEALTH)); }

void HealthBar::UpdateBar() {
    const int max = GameConstants::MAX_HEALTH;
    const float opponentShare = max > 0 ? float(max - health) / float(max) : 0.0f;
    if (Image* fill = fillImage.get()) Tweens::fillAmount(*fill, opponentShare, kRedrawSeconds);
    if (Slider* slider = iconSlider.get()) {
        Ref<Slider> target = slider;
        // The tween runs on after this call, so both lambdas test the slider before each use.
        Tweens::to([target] { return target ? target->value() : 0.0f; },
                   [target](float value) {
                       if (target) target->setValue(value);
                   },
                   1.0f - opponentShare, kRedrawSeconds)
            .target(slider)
            .link(slider);
    }
    showFaces();
}

void HealthBar::showFaces() {
    MapData* stage = mapData.get();
    if (!stage) return;
    Character* player = stage->myPlayer.get();
    Character* opponent = stage->opPlayer.get();
    const int max = GameConstants::MAX_HEALTH;
    const int losingClearly = max / 4;
    const int winningClearly = max * 3 / 4;
    // Losing is tested first, so at most one face shows defeat. A max of 60 gives the limits 15
    // and 45.
    const bool playerLosing = health <= losingClearly;
    const bool opponentLosing = !playerLosing && health >= winningClearly;
    if (player) showSprite(myIcon.get(), playerLosing ? player->iconDie : player->icon);
    if (opponent) showSprite(opIcon.get(), opponentLosing ? opponent->iconDie : opponent->icon);
}

}  // namespace tunefall
