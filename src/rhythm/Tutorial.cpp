/*
 * Steps through pages by index, with showPage as the one place that changes the page and fills the
 * picture and the description.
 */
#include "rhythm/Tutorial.h"

#include "engine/object/SceneObject.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<Tutorial>();
}

void Tutorial::onStart() {
    // The pictures alone set the page count: four give a last index of 3, however many
    // descriptions there are.
    maxStep = static_cast<int>(sprites.size()) - 1;
    init();
}

void Tutorial::show() { sceneObject().setActive(true); }

void Tutorial::hide() { sceneObject().setActive(false); }

void Tutorial::nextStep() {
    if (currentStep < maxStep) {
        showPage(currentStep + 1);
        return;
    }
    hide();
    // Back to the first page while hidden, so the next show starts from there.
    init();
}

void Tutorial::init() { showPage(0); }

// A page without its picture or description keeps what the label shows.
void Tutorial::showPage(int page) {
    currentStep = page;
    const auto index = static_cast<std::size_t>(page);
    if (currentImage && index < sprites.size()) currentImage->setSprite(sprites[index]);
    if (currentDescription && index < descriptions.size()) currentDescription->setText(descriptions[index]);
}

}  // namespace tunefall
