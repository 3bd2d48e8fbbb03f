#pragma once
// The ball store: one cell per ball (named "BallSelected" + its number), the
// diamond count, and the panel's show and hide. A cell shows what the player
// owns: the selected ball, the other bought balls, and the price of the rest.
//
// Pictures and tints cycle every ten balls; arrays shorter than that are
// read within their length, and prices past the end of ballsPrice take its
// last entry.
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/ui/Text.h"

namespace tunefall {

class BallInfo;

class StoreController : public engine::Component {
public:
    static constexpr int kPictureCycle = 10;

    std::vector<std::shared_ptr<const engine::Sprite>> ballsSprite;
    std::vector<engine::Color> ballsColor;
    std::vector<int> ballsPrice;
    engine::Ref<engine::SceneObject> ballContainer;
    std::string ballStorePrefab;
    engine::Ref<engine::Text> diamondText;
    int ballCount = 7;
    // The cells' grid under ballContainer, from its top-left corner.
    int gridColumns = 3;
    engine::Vec2 cellSize{150, 190};
    engine::Vec2 cellSpacing{20, 16};

    void showSelectedBallMenu();
    void hideSelectedBallMenu();
    void updateDiamondNum(int diamonds);

    std::shared_ptr<const engine::Sprite> spriteOf(int ball) const;
    engine::Color colorOf(int ball) const;
    int priceOf(int ball) const;
    // The stored selection, or ball 0 when it names no ball of the store.
    int selectedBall() const;
    BallInfo* cell(int ball) const;

    static void describe(engine::Schema<StoreController>& s) {
        s.field("ballsSprite", &StoreController::ballsSprite)
            .field("ballsColor", &StoreController::ballsColor)
            .field("ballsPrice", &StoreController::ballsPrice)
            .field("ballContainer", &StoreController::ballContainer)
            .field("ballStorePrefab", &StoreController::ballStorePrefab)
            .field("diamondText", &StoreController::diamondText)
            .field("ballCount", &StoreController::ballCount)
            .field("gridColumns", &StoreController::gridColumns)
            .field("cellSize", &StoreController::cellSize)
            .field("cellSpacing", &StoreController::cellSpacing)
            .method("showSelectedBallMenu", &StoreController::showSelectedBallMenu)
            .method("hideSelectedBallMenu", &StoreController::hideSelectedBallMenu);
    }

protected:
    void onStart() override;

private:
    void buildCells();
    void placeCell(engine::SceneObject& cell, int ball) const;
};

}  // namespace tunefall
