#pragma once
// The game-over screen of the role-playing part: load the last save, or quit
// to the main menu. Without a save there is nothing to load, so the load
// button is disabled and the quit button takes the focus instead.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Button.h"

namespace tunefall {

class GameOver : public engine::Component {
public:
    engine::Ref<engine::Button> loadButton;
    engine::Ref<engine::Button> quitButton;
    int gameOverMusic = 0;
    std::string mainMenuScene;
    std::string loadGameScene;

    void LoadLastSave();
    void QuitToMain();

    static void describe(engine::Schema<GameOver>& s) {
        s.field("loadButton", &GameOver::loadButton)
            .field("quitButton", &GameOver::quitButton)
            .field("gameOverMusic", &GameOver::gameOverMusic)
            .field("mainMenuScene", &GameOver::mainMenuScene)
            .field("loadGameScene", &GameOver::loadGameScene)
            .method("LoadLastSave", &GameOver::LoadLastSave)
            .method("QuitToMain", &GameOver::QuitToMain);
    }

protected:
    void onStart() override;
};

}  // namespace tunefall
