/*
 * Steps the difficulty around a ring and keeps the progression and the shown object in line with
 * it; onStart takes the progression's value over the one stored in the component.
 */
#include "catalogue/select/SelectMode.h"

#include "engine/object/ComponentType.h"
#include "rhythm/LevelController.h"
#include "services/AdsManager.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<SelectMode>();

constexpr int kDifficulties = 3;

}  // namespace

void SelectMode::onStart() {
    if (LevelController* level = LevelController::Instance()) currentDifficultMode = level->gameDifficultMode;
    refreshView();
}

void SelectMode::NextMode() { change(1); }
void SelectMode::PreviousMode() { change(-1); }

void SelectMode::change(int step) {
    // From 0, a step of -1 gives (0 - 1 + 3) % 3 = 2; without the added 3 the remainder would be
    // negative.
    const int value = (static_cast<int>(currentDifficultMode) + step + kDifficulties) % kDifficulties;
    currentDifficultMode = static_cast<DifficultMode>(value);
    if (LevelController* level = LevelController::Instance()) level->gameDifficultMode = currentDifficultMode;
    refreshView();
    if (AdsManager* ads = AdsManager::ins->get()) ads->ShowAdsAndLoading(false, nullptr, nullptr);
}

void SelectMode::refreshView() {
    for (std::size_t k = 0; k < listDifficultMode.size(); ++k) {
        if (engine::SceneObject* shown = listDifficultMode[k].get()) {
            // Entries must be in the enum's order.
            shown->setActive(static_cast<int>(k) == static_cast<int>(currentDifficultMode));
        }
    }
}

}  // namespace tunefall
