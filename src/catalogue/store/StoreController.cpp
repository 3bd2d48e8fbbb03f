/*
 * Builds the grid of ball cells when the panel starts and answers lookups about each ball's
 * picture, tint, price and cell. buildCells works out each ball's state and hands it to
 * BallInfo::setInfo, which calls back here for the tint. Later a tapped cell uses selectedBall and
 * cell to find the one it replaces. The cells are found by name, so the name given here must match
 * BallInfo::cellName.
 */
#include "catalogue/store/StoreController.h"

#include <algorithm>

#include "catalogue/store/BallInfo.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/object/ComponentType.h"
#include "engine/scene/Instantiate.h"
#include "services/GameStatic.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<StoreController>();

// Wraps by ten first and by the list's length second, so ball 17 with 4 entries takes 17 % 10 = 7,
// then 7 % 4 = 3. An empty list or a negative ball gives null. The pointer leads into the caller's
// vector and must not outlive a change to it.
template <class T>
const T* cycled(const std::vector<T>& entries, int ball) {
    if (entries.empty() || ball < 0) return nullptr;
    return &entries[static_cast<std::size_t>(ball % StoreController::kPictureCycle) % entries.size()];
}

}  // namespace

void StoreController::onStart() { buildCells(); }

void StoreController::buildCells() {
    engine::SceneObject* container = ballContainer.get();
    const int selected = selectedBall();
    for (int ball = 0; ball < ballCount; ++ball) {
        engine::SceneObject* made = engine::instantiate(ballStorePrefab, container);
        BallInfo* info = made ? made->getComponent<BallInfo>() : nullptr;
        if (!info) {
            // All cells share one template, so the first failure ends the build instead of logging
            // the same error for each ball.
            engine::Log::error("Ball store cell template " + ballStorePrefab + " has no BallInfo");
            return;
        }
        made->setName(BallInfo::cellName(ball));
        placeCell(*made, ball);
        // Selection is tested before ownership, so the fallback ball 0 shows as selected even if
        // it was never bought.
        const BallState state = ball == selected               ? BallState::SELECTED
                                : GameStatic::isUnlockBall(ball) ? BallState::UNSELECTED
                                                                 : BallState::LOCKED;
        info->setInfo(ball, priceOf(ball), spriteOf(ball), state);
    }
}

// Fills rows from the left. With 3 columns and steps of 170 by 206, ball 4 is in column 1, row 1,
// at (170, -206); y is negative because the anchor is the container's top edge. A column count
// below 1 is read as 1, which avoids dividing by zero.
void StoreController::placeCell(engine::SceneObject& cell, int ball) const {
    engine::RectTransform* rect = cell.rectTransform();
    if (!rect) return;
    const int columns = std::max(gridColumns, 1);
    const engine::Vec2 step{cellSize.x + cellSpacing.x, cellSize.y + cellSpacing.y};
    rect->setAnchorMin({0, 1});
    rect->setAnchorMax({0, 1});
    rect->setPivot({0, 1});
    rect->setSizeDelta(cellSize);
    rect->setAnchoredPosition({static_cast<float>(ball % columns) * step.x, -static_cast<float>(ball / columns) * step.y});
}

std::shared_ptr<const engine::Sprite> StoreController::spriteOf(int ball) const {
    const auto* sprite = cycled(ballsSprite, ball);
    return sprite ? *sprite : nullptr;
}

engine::Color StoreController::colorOf(int ball) const {
    const engine::Color* color = cycled(ballsColor, ball);
    return color ? *color : engine::Color{1, 1, 1, 1};
}

// With three prices, ball 5 takes the entry at index 2. An empty list makes the balls free, and
// setInfo then shows no price.
int StoreController::priceOf(int ball) const {
    if (ballsPrice.empty() || ball < 0) return 0;
    return ballsPrice[std::min(static_cast<std::size_t>(ball), ballsPrice.size() - 1)];
}

int StoreController::selectedBall() const {
    const int stored = GameStatic::getBallSelected();
    return stored >= 0 && stored < ballCount ? stored : 0;
}

BallInfo* StoreController::cell(int ball) const {
    engine::SceneObject* container = ballContainer.get();
    engine::SceneObject* found = container ? container->findChild(BallInfo::cellName(ball)) : nullptr;
    return found ? found->getComponent<BallInfo>() : nullptr;
}

void StoreController::showSelectedBallMenu() {
    sceneObject().setActive(true);
    updateDiamondNum(GameStatic::getNumDiamond());
}

void StoreController::hideSelectedBallMenu() { sceneObject().setActive(false); }

void StoreController::updateDiamondNum(int diamonds) {
    if (engine::Text* count = diamondText.get()) count->setText(std::to_string(diamonds));
}

}  // namespace tunefall
