/*
 * Looks up the best score stored under a key, writes it to a text label and shows the object only
 * when that score is above 0.
 */
#include "rhythm/HighScore.h"

#include "core/StringUtils.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"
#include "services/GameStatic.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<HighScore>();

// The first label among the children, else the object's own.
Text* labelOf(SceneObject& object) {
    for (Text* text : object.getComponentsInChildren<Text>(true)) {
        // The object's own text is passed over here so that a child's label wins.
        if (&text->sceneObject() != &object) return text;
    }
    return object.getComponent<Text>();
}

}  // namespace

void HighScore::onStart() { RefreshInfo(id); }

void HighScore::RefreshInfo(const std::string& scoreId) {
    // Stored before the lookup, so an onStart that runs later refreshes the same key.
    id = scoreId;
    const int score = GameStatic::getHighScore(id);
    if (Text* label = labelOf(sceneObject())) label->setText(kLabelPrefix + StringUtils::getNumberDot(score));
    sceneObject().setActive(score > 0);
}

}  // namespace tunefall
