#pragma once
// The hub "Main": ends the loading overlay that led here, plays the menu
// theme and, on the back key, asks before quitting through the scene's
// general message window.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"

namespace tunefall {

class SceneControllerBase;

class MainMenu : public engine::Component {
public:
    static constexpr const char* kMenuMusic = "lumoraTheme";
    static constexpr const char* kQuitTitle = "Thoát trò chơi?";
    static constexpr const char* kQuitMessage = "Bạn muốn nghỉ một lát sao? Tiến trình của bạn đã được lưu.";
    static constexpr const char* kQuitLabel = "Thoát";
    static constexpr const char* kStayLabel = "Chơi tiếp";

    engine::Ref<SceneControllerBase> sceneController;

    void AskToQuit();

    static void describe(engine::Schema<MainMenu>& s);

protected:
    void onStart() override;

private:
    void PlayMenuMusic();
};

}  // namespace tunefall
