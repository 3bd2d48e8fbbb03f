/*
 * Feeds a timed message to the screen. Show stores the text and shows the line at once, and
 * onUpdate counts the time down and applies the result, so the line is hidden in the update that
 * uses it up.
 */
#include "rpg/shop/MessageLine.h"

#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<MessageLine>();

}  // namespace

void MessageLine::Show(const std::string& text) {
    message_.show(text);
    if (engine::Text* label = promptText.get()) label->setText(text);
    apply();
}

void MessageLine::onUpdate() {
    if (!message_.visible()) return;
    message_.advance(engine::Time::deltaTime());
    apply();
}

void MessageLine::apply() {
    if (engine::SceneObject* shownLine = line.get()) shownLine->setActive(message_.visible());
}

}  // namespace tunefall
