#pragma once
// One row of a ranking: the rank, the player's name and their trophies.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Text.h"

namespace tunefall {

using namespace engine;

class PlayerRankBoard : public Component {
public:
    Ref<Text> rankNumber;
    Ref<Text> rankName;
    Ref<Text> trophyNumber;

    void setVisible(bool visible);

    static void describe(Schema<PlayerRankBoard>& s) {
        s.field("rankNumber", &PlayerRankBoard::rankNumber)
            .field("rankName", &PlayerRankBoard::rankName)
            .field("trophyNumber", &PlayerRankBoard::trophyNumber)
            .method("setVisible", &PlayerRankBoard::setVisible);
    }
};

}  // namespace tunefall
