#pragma once
// One cell of the ball store: the ball's picture in its tint, and either its
// price (still to buy) or its state ("Selected", or nothing for a ball owned
// and not in use). Tapping it buys the ball when needed and selects it.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tunefall {

enum class BallState { LOCKED = 0, UNSELECTED = 1, SELECTED = 2 };

class BallInfo : public engine::Component {
public:
    static constexpr const char* kCellPrefix = "BallSelected";

    engine::Ref<engine::Text> selectedText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::SceneObject> priceObj;
    int price = 0;
    int id = 0;

    void setInfo(int ballId, int ballPrice, std::shared_ptr<const engine::Sprite> sprite, BallState state);
    void updateState(BallState state);
    void selectBall();

    static std::string cellName(int ball) { return kCellPrefix + std::to_string(ball); }
    static const char* stateLabel(BallState state);

    static void describe(engine::Schema<BallInfo>& s) {
        s.field("selectedText", &BallInfo::selectedText)
            .field("priceText", &BallInfo::priceText)
            .field("img", &BallInfo::img)
            .field("priceObj", &BallInfo::priceObj)
            .method("selectBall", &BallInfo::selectBall);
    }
};

}  // namespace tunefall
