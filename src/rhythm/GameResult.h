#pragma once
// The result panel of the song-list screen. A song's own flow never shows it;
// the screen hides it whenever a game is loaded.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"

namespace tunefall {

class GameResult : public engine::Component {
public:
    engine::Ref<engine::SceneObject> resultScreen;

    void hideGameResult();

    static void describe(engine::Schema<GameResult>& s) {
        s.field("resultScreen", &GameResult::resultScreen).method("hideGameResult", &GameResult::hideGameResult);
    }
};

}  // namespace tunefall
