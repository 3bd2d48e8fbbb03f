#pragma once
// The persistent hub of the role-playing part: one instance for the whole
// run, made by the role-playing boot loader and kept across scene loads.
// Other components raise its flags while a menu, dialog, shop, inn, battle or
// area transition is open; every frame it turns them into the walker's one
// movement gate (PlayerController::canMove), which therefore holds for a
// frame whatever anybody else wrote in between. Scripted scenes that must
// keep the walker still for longer (a character's action list) take a hold
// on the gate and give it back.
//
// The role-playing save kept here: the scene, the walker's position and the
// gold, under "Current_Scene", "Player_Position_x|y|z" and "Gold". Party and
// bags join it with the party members.
#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"

namespace tunefall {

class GameManager : public engine::Component {
public:
    static inline engine::RunLocal<engine::Ref<GameManager>> instance;

    static constexpr const char* kSceneKey = "Current_Scene";
    static constexpr int kInfiniteGold = 9999;

    bool cutSceneActive = false;
    bool gameMenuOpen = false;
    bool dialogActive = false;
    bool fadingBetweenAreas = false;
    bool shopActive = false;
    bool battleActive = false;
    bool saveMenuActive = false;
    bool innActive = false;
    bool itemCharChoiceMenu = false;
    bool loadPromt = false;
    bool quitPromt = false;
    bool itemMenu = false;
    bool equipMenu = false;
    bool statsMenu = false;
    bool skillsMenu = false;
    bool confirmCanMove = false;

    int currentGold = 0;
    bool easy = false;
    bool normal = false;
    bool hard = false;
    bool invincible = false;
    bool infiniteGold = false;
    bool noEncounters = false;

    // The twelve flags of the movement gate all clear, and no hold taken.
    bool MayMove() const;
    void HoldWalker() { ++walkerHolds_; }
    // The area-transition flag of the live manager, when there is one.
    static void SetFadingBetweenAreas(bool fading);
    void ReleaseWalker() { walkerHolds_ = walkerHolds_ > 0 ? walkerHolds_ - 1 : 0; }
    // A role-playing save exists in the preference store.
    static bool HasSave();
    void SaveData();
    // Reads the save back and puts the walker at the saved position.
    void LoadData();
    // The same without moving the walker: a start that comes in from the
    // rhythm side keeps the place the map entry gives it.
    void LoadDataKeepingPosition();

    static void describe(engine::Schema<GameManager>& s) {
        s.field("currentGold", &GameManager::currentGold)
            .field("easy", &GameManager::easy)
            .field("normal", &GameManager::normal)
            .field("hard", &GameManager::hard)
            .field("invincible", &GameManager::invincible)
            .field("infiniteGold", &GameManager::infiniteGold)
            .field("noEncounters", &GameManager::noEncounters)
            .method("SaveData", &GameManager::SaveData)
            .method("LoadData", &GameManager::LoadData);
    }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void loadSavedState();

    int walkerHolds_ = 0;
};

}  // namespace tunefall
