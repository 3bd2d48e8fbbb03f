/*
 * Turns the flags into one theme colour, applied once at start to whichever drawing components the
 * object has. Later changes to the flags have no effect, and with no flag set the object keeps its
 * own colours.
 */
#include "core/ColorConfig.h"

#include "core/GameConstants.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tunefall {
namespace {

const bool registered = ComponentType::registerType<ColorConfig>();

}  // namespace

void ColorConfig::describe(Schema<ColorConfig>& s) {
    s.field("isMain", &ColorConfig::isMain)
        .field("isButton", &ColorConfig::isButton)
        .field("isButtonUI", &ColorConfig::isButtonUI)
        .field("isBrighter", &ColorConfig::isBrighter)
        .field("isDarker", &ColorConfig::isDarker);
}

// Each component is looked up separately and a missing one is skipped, so one object may have
// several of them painted.
void ColorConfig::paintAll(Color color) {
    if (auto* image = getComponent<Image>()) image->setColor(color);
    if (auto* text = getComponent<Text>()) text->setColor(color);
    if (auto* sprite = getComponent<SpriteRenderer>()) sprite->setColor(color);
    if (auto* particles = getComponent<ParticleSystem>()) {
        particles->setStartColor(ParticleStartColor::between(color, Color::white()));
    }
}

void ColorConfig::onStart() {
    // isMain defaults to true and is tested first, so it has to be cleared before another flag can
    // count.
    if (isMain) {
        paintAll(GameConstants::MAIN_COLOR);
    } else if (isButton) {
        // The two button flags paint a single component kind each: the sprite here, the image for
        // isButtonUI.
        if (auto* sprite = getComponent<SpriteRenderer>()) sprite->setColor(GameConstants::BUTTON_COLOR);
    } else if (isButtonUI) {
        if (auto* image = getComponent<Image>()) image->setColor(GameConstants::BUTTON_UI_COLOR);
    } else if (isBrighter) {
        paintAll(GameConstants::BRIGHTER_COLOR);
    } else if (isDarker) {
        paintAll(GameConstants::DARKER_COLOR);
    }
}

}  // namespace tunefall
