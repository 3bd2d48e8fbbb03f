#pragma once
// The score line of the game-over panel: whenever the panel opens, the label
// on this object shows the lost song's score, grouped by thousands.
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

class GameOverScore : public engine::Component {
public:
    static void describe(engine::Schema<GameOverScore>&) {}

protected:
    void onEnable() override;
};

}  // namespace tunefall
