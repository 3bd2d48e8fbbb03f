/*
 * Fills one store cell and carries out a tap on it, which may buy the ball and then makes it the
 * selected one. StoreController calls setInfo once per cell; after that the labels change through
 * updateState. Ownership, diamonds and the saved selection live in GameStatic, while the store
 * panel supplies the tint, the previous cell and the diamond display. Without a store panel a tap
 * still buys and saves, but the old cell and the count are not redrawn.
 */
#include "catalogue/store/BallInfo.h"

#include "catalogue/MenuToast.h"
#include "catalogue/store/StoreController.h"
#include "core/GameSounds.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "services/GameStatic.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<BallInfo>();

StoreController* store() {
    GameStatic* hub = GameStatic::ins->get();
    return hub ? hub->storeController.get() : nullptr;
}

}  // namespace

const char* BallInfo::stateLabel(BallState state) {
    switch (state) {
        case BallState::LOCKED: return "Locked";
        case BallState::SELECTED: return "Selected";
        case BallState::UNSELECTED: break;
    }
    return "";
}

void BallInfo::setInfo(int ballId, int ballPrice, std::shared_ptr<const engine::Sprite> sprite, BallState state) {
    price = ballPrice;
    id = ballId;
    if (engine::Image* picture = img.get()) {
        picture->setSprite(std::move(sprite));
        if (StoreController* panel = store()) picture->setColor(panel->colorOf(id));
    }
    if (priceText) priceText->setText(std::to_string(price));
    // A free ball never shows a price.
    updateState(price == 0 && state == BallState::LOCKED ? BallState::UNSELECTED : state);
}

void BallInfo::updateState(BallState state) {
    if (selectedText) selectedText->setText(stateLabel(state));
    if (engine::SceneObject* panel = priceObj.get()) panel->setActive(state == BallState::LOCKED);
}

void BallInfo::selectBall() {
    StoreController* panel = store();
    // Read before saveBallSelected overwrites it; afterwards the cell that loses its label could
    // no longer be found.
    const int current = panel ? panel->selectedBall() : GameStatic::getBallSelected();
    if (GameSounds* sounds = GameSounds::ins->get()) sounds->playButtonClick();
    if (id == current) return;
    if (!GameStatic::isUnlockBall(id)) {
        // Having exactly the price is enough: 50 diamonds buy a ball that costs 50. A ball priced
        // 0 also passes through buyBall, at no cost.
        if (GameStatic::getNumDiamond() < price) {
            engine::Log::info("Not enough diamond!");
            showMenuToast("Không đủ kim cương!");
            return;
        }
        GameStatic::buyBall(id, price);
        if (panel) panel->updateDiamondNum(GameStatic::getNumDiamond());
    }
    if (BallInfo* previous = panel ? panel->cell(current) : nullptr) previous->updateState(BallState::UNSELECTED);
    GameStatic::saveBallSelected(id);
    updateState(BallState::SELECTED);
}

}  // namespace tunefall
