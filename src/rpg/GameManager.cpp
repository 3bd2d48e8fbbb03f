/*
 * Keeps the state shared by the role-playing part and publishes itself through instance. Menus and
 * scenes set flags or take holds, and onUpdate folds these into the walker's permission to move.
 * Item changes go through a PartyBags view of the two name lists, which are compacted afterwards;
 * saving and loading are handed to role_playing_save.
 */
#include "rpg/GameManager.h"

#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "overworld/walker/PlayerController.h"
#include "rpg/save/RolePlayingSave.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<GameManager>();

}  // namespace

// Published at creation already, so that others can find the manager before its onStart has run.
void GameManager::onCreate() { instance = this; }

void GameManager::onStart() {
    instance = this;
    sceneObject().dontDestroyOnLoad();
    SortItems();
    SortEquipItems();
}

// Holds are counted, so two overlapping ones both have to be released. cutSceneActive,
// saveMenuActive and skillsMenu do not close the gate.
bool GameManager::MayMove() const {
    return walkerHolds_ == 0 &&
           !(gameMenuOpen || dialogActive || fadingBetweenAreas || shopActive || battleActive || innActive ||
             itemCharChoiceMenu || loadPromt || quitPromt || itemMenu || equipMenu || statsMenu);
}

void GameManager::onUpdate() {
    // Refilled each frame, so whatever was spent is back in the next one; done before the walker
    // test, so it also works in scenes without a walker.
    if (infiniteGold) currentGold = kInfiniteGold;
    PlayerController* walker = PlayerController::instance->get();
    if (!walker) return;
    walker->canMove = MayMove();
    confirmCanMove = walker->canMove;
}

void GameManager::SetFadingBetweenAreas(bool fading) {
    if (GameManager* manager = instance->get()) manager->fadingBetweenAreas = fading;
}

CharacterStatus* GameManager::Member(int index) const {
    if (index < 0 || index >= PartySize()) return nullptr;
    return characterStatus[static_cast<std::size_t>(index)].get();
}

bool GameManager::IsInParty(int index) const {
    const CharacterStatus* member = Member(index);
    // An inactive parent object also counts as not in the party.
    return member && member->sceneObject().activeInHierarchy();
}

// With duplicate names the first entry wins.
Item* GameManager::GetItemDetails(const std::string& name) const {
    for (const engine::Ref<Item>& entry : existingItems) {
        if (Item* item = entry.get(); item && item->itemName == name) return item;
    }
    return nullptr;
}

// The lookup captures this, so the result must not outlive the manager.
PartyBags GameManager::Bags() {
    return PartyBags(itemsHeld, equipItemsHeld, [this](std::string_view name) -> const Item* {
        return GetItemDetails(std::string(name));
    });
}

void GameManager::AddItem(const std::string& name) {
    PartyBags bags = Bags();
    if (const Item* item = GetItemDetails(name)) {
        bags.add(*item, name);
    } else {
        bags.addTo(itemsHeld, name);  // logs the unknown name, stores nothing
    }
    compactBags();
}

// Goes into the item bag by name, whatever the item's kind says; AddItem lets the kind decide.
void GameManager::AddRewardItem(const std::string& name) {
    Bags().addTo(itemsHeld, name);
    compactBags();
}

void GameManager::AddRewardEquipItem(const std::string& name) {
    Bags().addTo(equipItemsHeld, name);
    compactBags();
}

void GameManager::EquipItem(const std::string& name) { AddRewardEquipItem(name); }

void GameManager::RemoveItem(const std::string& name) {
    const Item* item = GetItemDetails(name);
    const bool removed = item ? Bags().remove(*item, name) : false;
    if (!item) engine::Log::error("Couldn't find " + name);
    if (removed) compactBags();
}

void GameManager::SortItems() { bag::compact(itemsHeld); }
void GameManager::SortEquipItems() { bag::compact(equipItemsHeld); }

bool GameManager::HasItem(const std::string& name) const {
    return bag::holds(itemsHeld, name) || bag::holds(equipItemsHeld, name);
}

// Each bag is asked only if the item's kind needs it, so an item of neither kind fits even when
// both bags are full.
bool GameManager::HasRoomFor(const Item& item) const {
    return (!item.isConsumable() || bag::hasRoom(itemsHeld)) && (!item.isEquipment() || bag::hasRoom(equipItemsHeld));
}

void GameManager::compactBags() {
    SortItems();
    SortEquipItems();
}

// Sets all three flags together, so exactly one is on afterwards.
void GameManager::SetDifficulty(int difficulty) {
    if (difficulty < 0 || difficulty > 2) return;
    easy = difficulty == 0;
    normal = difficulty == 1;
    hard = difficulty == 2;
}

// Hard is tested first, and no flag at all counts as normal: a fresh manager gives 1.
int GameManager::Difficulty() const { return hard ? 2 : (easy ? 0 : 1); }

void GameManager::TakeUpStart() {
    if (*newGameDifficulty != kNoNewGame) {
        SetDifficulty(*newGameDifficulty);
        // Used up here, so that the next manager takes up the save instead of starting over.
        newGameDifficulty = kNoNewGame;
        return;
    }
    if (HasSave()) LoadDataKeepingPosition();
}

// The scene key alone stands for the whole save.
bool GameManager::HasSave() { return engine::Prefs::hasKey(kSceneKey); }

void GameManager::SaveData() { role_playing_save::write(*this); }

void GameManager::LoadData() { role_playing_save::read(*this, true); }

void GameManager::LoadDataKeepingPosition() { role_playing_save::read(*this, false); }

}  // namespace tunefall
