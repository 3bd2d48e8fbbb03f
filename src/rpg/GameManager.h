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
// It holds the party (the CharacterStatus of every member, in party order; a
// member is in the party while its object is active), the item catalogue,
// the two bags of item names and the gold. The story markers live on its
// object too, so whatever takes the party down takes them with it.
//
// SaveData writes the whole role-playing save (see RolePlayingSave.h) and
// commits it as one transaction before it returns: a save is either all there
// or not at all.
#include <string>
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "rpg/items/Item.h"
#include "rpg/items/PartyBags.h"
#include "rpg/party/CharacterStatus.h"

namespace tunefall {

class GameManager : public engine::Component {
public:
    static inline engine::RunLocal<engine::Ref<GameManager>> instance;

    static constexpr const char* kSceneKey = "Current_Scene";
    static constexpr int kInfiniteGold = 9999;

    engine::Ref<engine::SceneObject> character0;
    engine::Ref<engine::SceneObject> character1;
    engine::Ref<engine::SceneObject> character2;
    std::vector<engine::Ref<CharacterStatus>> characterStatus;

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

    std::vector<engine::Ref<Item>> existingItems;
    std::vector<std::string> itemsHeld;
    std::vector<std::string> equipItemsHeld;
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
    void ReleaseWalker() { walkerHolds_ = walkerHolds_ > 0 ? walkerHolds_ - 1 : 0; }
    // The area-transition flag of the live manager, when there is one.
    static void SetFadingBetweenAreas(bool fading);

    // The party member at `index` (none past the end), and whether it has joined.
    CharacterStatus* Member(int index) const;
    bool IsInParty(int index) const;
    int PartySize() const { return static_cast<int>(characterStatus.size()); }

    // The catalogue's entry of that exact name, or none.
    Item* GetItemDetails(const std::string& name) const;
    PartyBags Bags();
    // Into the bag (or both bags) the item's own kind belongs to; a name the
    // catalogue lacks is logged (name + " Does Not Exist!!"), a full bag takes
    // nothing: callers check for room first.
    void AddItem(const std::string& name);
    void AddRewardItem(const std::string& name);
    void AddRewardEquipItem(const std::string& name);
    // A piece a member takes off goes back into the equipment bag.
    void EquipItem(const std::string& name);
    // One copy out of the bag of the item's kind ("Couldn't find " + name when
    // none is held); the menus' lists are refreshed and compacted.
    void RemoveItem(const std::string& name);
    void RemoveSoldItem(const std::string& name) { RemoveItem(name); }
    void SortItems();
    void SortEquipItems();
    bool HasItem(const std::string& name) const;
    // The item fits into every bag its kind belongs to.
    bool HasRoomFor(const Item& item) const;

    // 0 easy, 1 normal, 2 hard; other values change nothing.
    void SetDifficulty(int difficulty);
    int Difficulty() const;

    static constexpr int kNoNewGame = -1;
    // Set by a new game: the next party manager starts from its template at
    // this difficulty instead of taking up the save that exists.
    static inline engine::RunLocal<int> newGameDifficulty{kNoNewGame};
    // What a fresh party manager takes up: a new game's difficulty, else the
    // save (keeping the place the map entry gives the walker).
    void TakeUpStart();

    // A role-playing save exists in the preference store.
    static bool HasSave();
    // Writes the whole save and commits it before returning.
    void SaveData();
    // Reads the save back and puts the walker at the saved position; the map
    // entry that follows leaves it there.
    void LoadData();
    // The same without moving the walker: a start that comes in from the
    // rhythm side keeps the place the map entry gives it.
    void LoadDataKeepingPosition();

    static void describe(engine::Schema<GameManager>& s) {
        s.field("character0", &GameManager::character0)
            .field("character1", &GameManager::character1)
            .field("character2", &GameManager::character2)
            .field("characterStatus", &GameManager::characterStatus)
            .field("existingItems", &GameManager::existingItems)
            .field("itemsHeld", &GameManager::itemsHeld)
            .field("equipItemsHeld", &GameManager::equipItemsHeld)
            .field("currentGold", &GameManager::currentGold)
            .field("easy", &GameManager::easy)
            .field("normal", &GameManager::normal)
            .field("hard", &GameManager::hard)
            .field("invincible", &GameManager::invincible)
            .field("infiniteGold", &GameManager::infiniteGold)
            .field("noEncounters", &GameManager::noEncounters)
            .method("SaveData", &GameManager::SaveData)
            .method("LoadData", &GameManager::LoadData)
            .method("SortItems", &GameManager::SortItems)
            .method("SortEquipItems", &GameManager::SortEquipItems);
    }

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void compactBags();

    int walkerHolds_ = 0;
};

}  // namespace tunefall
