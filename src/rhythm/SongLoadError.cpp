#include "rhythm/SongLoadError.h"

#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "rhythm/GameController.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<SongLoadError>();
}  // namespace

void SongLoadError::Show(SongLoadProblem problem) {
    if (message) message->setText(problem == SongLoadProblem::Audio ? kAudioMessage : kChartMessage);
    if (panel) panel->setActive(true);
}

bool SongLoadError::isShown() const { return panel && panel->activeInHierarchy(); }

void SongLoadError::OnBackButtonClick() {
    if (GameController* controller = GameController::THIS->get()) controller->LeaveAfterLoadError();
}

}  // namespace tunefall
