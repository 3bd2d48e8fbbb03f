#pragma once
// The overworld's pause menu on the persistent role-playing screen, and the
// found-item message of chests and gifts shown over the map: after half a
// second (with the finder's sound) for two and a half seconds.
//
// The menu key ("RPGMenuPC", "RPGMenuJoy") and the on-screen menu button open
// it under one rule: never during a battle, a dialog, the shop, the inn, the
// save menu, a scripted scene or a fade. It shows the party that has joined
// (name, level, HP, SP, EXP, "MAX" at the top level) and the gold; cancel
// closes it, load goes to the last save (only when there is one) and quit
// forgets the story in memory and goes to the title.
#include <vector>

#include <string>

#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rpg/menu/MenuRows.h"

namespace tunefall {

class GameMenu : public engine::Component {
public:
    static inline engine::RunLocal<engine::Ref<GameMenu>> instance;
    static constexpr int kNoSound = -1;
    static constexpr float kFoundItemDelay = 0.5f;
    static constexpr float kFoundItemShown = 2.5f;

    engine::Ref<engine::SceneObject> menu;
    engine::Ref<engine::Button> load;
    engine::Ref<engine::Button> close;
    engine::Ref<engine::Text> goldText;
    std::vector<MemberRow> menuCharacterSlots;
    std::string mainMenuScene;
    std::string loadGameScene;
    int openMenuButtonSound = kNoSound;
    int cancelButtonSound = kNoSound;
    engine::Ref<engine::SceneObject> gotItemMessage;
    engine::Ref<engine::Text> gotItemMessageText;

    bool IsOpen() const;
    // The menu of the live screen is showing.
    static bool MenuShowing();

    // Whether the menu may open now (the key and the on-screen button alike).
    static bool MayOpen();
    void OpenGameMenu();
    void CloseMenu();
    void UpdateMainStats();
    void Load();
    void QuitGame();
    void PlayButtonSound(int index);
    void ShowFoundItem(const std::string& text, int collectSound = kNoSound);

    static void describe(engine::Schema<GameMenu>& s) {
        s.field("menu", &GameMenu::menu)
            .field("load", &GameMenu::load)
            .field("close", &GameMenu::close)
            .field("goldText", &GameMenu::goldText)
            .field("menuCharacterSlots", &GameMenu::menuCharacterSlots)
            .field("mainMenuScene", &GameMenu::mainMenuScene)
            .field("loadGameScene", &GameMenu::loadGameScene)
            .field("openMenuButtonSound", &GameMenu::openMenuButtonSound)
            .field("cancelButtonSound", &GameMenu::cancelButtonSound)
            .field("gotItemMessage", &GameMenu::gotItemMessage)
            .field("gotItemMessageText", &GameMenu::gotItemMessageText)
            .method("OpenGameMenu", &GameMenu::OpenGameMenu)
            .method("CloseMenu", &GameMenu::CloseMenu)
            .method("Load", &GameMenu::Load)
            .method("QuitGame", &GameMenu::QuitGame)
            .method("PlayButtonSound", &GameMenu::PlayButtonSound);
    }

protected:
    void onCreate() override { instance = this; }
    void onUpdate() override;

private:
    void open();
    engine::Routine foundItemRoutine(int collectSound);

    engine::RoutineHandle foundItem_;
};

}  // namespace tunefall
