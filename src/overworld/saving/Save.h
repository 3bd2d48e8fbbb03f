#pragma once
// The save menu of the role-playing screen: opened at a save point, it asks
// for confirmation and then writes the whole role-playing save, while a short
// "Saving" indicator plays. The save is complete and committed when SaveGame
// returns; the indicator ("Saving", "Saving .", "Saving ..", "Saving ..." at
// 0, 0.5, 1 and 1.5 s, gone at 2 s) only shows it.
#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace tunefall {

class Save : public engine::Component {
public:
    static inline engine::RunLocal<engine::Ref<Save>> instance;

    static constexpr const char* kSavingText = "Saving";
    static constexpr float kDotInterval = 0.5f;

    engine::Ref<engine::SceneObject> saveMenu;
    engine::Ref<engine::SceneObject> statesMenu;
    engine::Ref<engine::SceneObject> savePrompt;
    engine::Ref<engine::SceneObject> saving;
    engine::Ref<engine::Text> savingText;
    engine::Ref<engine::Button> noButton;
    // Where keys and pad land when the menu opens and when cancel is pressed in it.
    engine::Ref<engine::Selectable> saveButton;
    engine::Ref<engine::Selectable> closeButtonSave;

    bool MenuShowing() const;
    // The save menu of the live screen is showing.
    static bool MenuOpen();

    void OpenSaveMenu();
    void CloseSaveMenu();
    void OpenSavePromt();
    void CloseSavePromt();
    void OpenStatesMenu();
    void SaveGame();

    static void describe(engine::Schema<Save>& s) {
        s.field("saveMenu", &Save::saveMenu)
            .field("statesMenu", &Save::statesMenu)
            .field("savePrompt", &Save::savePrompt)
            .field("saving", &Save::saving)
            .field("savingText", &Save::savingText)
            .field("noButton", &Save::noButton)
            .field("saveButton", &Save::saveButton)
            .field("closeButtonSave", &Save::closeButtonSave)
            .method("OpenSaveMenu", &Save::OpenSaveMenu)
            .method("CloseSaveMenu", &Save::CloseSaveMenu)
            .method("OpenSavePromt", &Save::OpenSavePromt)
            .method("CloseSavePromt", &Save::CloseSavePromt)
            .method("OpenStatesMenu", &Save::OpenStatesMenu)
            .method("SaveGame", &Save::SaveGame);
    }

protected:
    void onCreate() override { instance = this; }
    void onUpdate() override;

private:
    engine::Routine SavingCo();

    engine::RoutineHandle indicator_;
};

}  // namespace tunefall
