/*
 * Collects the role-playing state from the live objects into the preference store, and restores or
 * deletes it again. Party and bags go through party_save, the story markers through the lists of
 * their managers, and the rest is handled here. Objects that do not exist at the time are skipped,
 * so their keys are left as they are. Loading can also update UserLocalData, so that the next map
 * entry agrees with the saved place.
 */
#include "rpg/save/RolePlayingSave.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "overworld/markers/ChestManager.h"
#include "overworld/markers/EventManager.h"
#include "overworld/markers/QuestManager.h"
#include "overworld/walker/PlayerController.h"
#include "rpg/GameManager.h"
#include "rpg/save/PartySave.h"
#include "services/UserLocalData.h"

namespace tunefall::role_playing_save {
namespace {

using engine::Prefs;

// Every marker list of the live managers.
template <class Visit>
void forEachMarkerList(const Visit& visit) {
    if (EventManager* events = EventManager::instance->get()) visit(events->markers());
    if (QuestManager* quests = QuestManager::instance->get()) visit(quests->markers());
    if (ChestManager* chests = ChestManager::instance->get()) visit(chests->markers());
}

void writePosition() {
    PlayerController* walker = PlayerController::instance->get();
    if (!walker) return;
    const engine::Vec3 position = walker->transform().position();
    Prefs::setFloat(kPositionX, position.x);
    Prefs::setFloat(kPositionY, position.y);
    Prefs::setFloat(kPositionZ, position.z);
}

void readPosition() {
    PlayerController* walker = PlayerController::instance->get();
    if (!walker) return;
    // Starts from the walker's present position, so an axis that is missing or not finite in the
    // save keeps its present coordinate.
    engine::Vec3 position = walker->transform().position();
    party_save::readFloat(kPositionX, position.x);
    party_save::readFloat(kPositionY, position.y);
    party_save::readFloat(kPositionZ, position.z);
    walker->PlaceAt(position);
    placeForMapEntry();
}

// Names the catalogue no longer knows are no items: their slots come back free.
void dropUnknownNames(const GameManager& manager, bag::Slots& slots) {
    // Clears the text instead of erasing the element, so the bag keeps its length and the other
    // items keep their slot numbers.
    for (std::string& slot : slots) {
        if (slot.empty() || manager.GetItemDetails(slot)) continue;
        engine::Log::warning("RolePlayingSave :: the saved item " + slot + " is not in the catalogue; dropped");
        slot.clear();
    }
}

}  // namespace

void write(const GameManager& manager) {
    Prefs::setString(GameManager::kSceneKey, engine::Engine::require().scenes().activeSceneName());
    writePosition();
    for (int i = 0; i < manager.PartySize(); ++i) {
        if (const CharacterStatus* member = manager.Member(i)) party_save::writeMember(*member, manager.IsInParty(i));
    }
    party_save::writeBags(manager.itemsHeld, manager.equipItemsHeld);
    Prefs::setInt(kGold, manager.currentGold);
    forEachMarkerList([](const MarkerList& markers) { markers.save(); });
    Prefs::setInt(kDifficulty, manager.Difficulty());
    // The commit comes last, after the markers and the difficulty; a key set below it would miss
    // this save.
    Prefs::save();
}

void read(GameManager& manager, bool moveWalker) {
    if (moveWalker) readPosition();
    for (int i = 0; i < manager.PartySize(); ++i) {
        CharacterStatus* member = manager.Member(i);
        if (!member) continue;
        const std::optional<bool> joined = party_save::readMember(*member);
        // Without a saved flag the member's object stays active or inactive as it was, instead of
        // being taken for absent.
        if (joined) member->sceneObject().setActive(*joined);
    }
    party_save::readBags(manager.itemsHeld, manager.equipItemsHeld);
    // Must follow readBags, which fills the slots with whatever names the save holds.
    dropUnknownNames(manager, manager.itemsHeld);
    dropUnknownNames(manager, manager.equipItemsHeld);
    party_save::readInt(kGold, manager.currentGold);
    forEachMarkerList([](MarkerList& markers) { markers.load(); });
    // Goes through the manager's setter and only when the key exists, so a save without a
    // difficulty leaves the chosen one alone.
    if (Prefs::hasKey(kDifficulty)) manager.SetDifficulty(Prefs::getInt(kDifficulty));
}

// The map entry of the saved scene puts the walker at the position stored for
// it: make that the saved one, not a later pause spot or an entrance.
void placeForMapEntry() {
    UserLocalData* progress = UserLocalData::Instance();
    // Without a save there is no scene or position to hand over, so the progress, including its
    // teleport, stays untouched.
    if (!progress || !GameManager::HasSave()) return;
    progress->currentTeleportId.clear();
    progress->setCurrentPlayerScene(Prefs::getString(GameManager::kSceneKey));
    // Both coordinates start at the "none" value, so one the save lacks is passed on as none and
    // not as 0, which could be a real place.
    float x = static_cast<float>(UserLocalData::CurrentPlayerPositionNone);
    float y = x;
    party_save::readFloat(kPositionX, x);
    party_save::readFloat(kPositionY, y);
    progress->setCurrentPlayerPositionX(x);
    progress->setCurrentPlayerPositionY(y);
}

void erase(const GameManager& manager) {
    for (const char* key : {GameManager::kSceneKey, kPositionX, kPositionY, kPositionZ, kGold, kDifficulty}) {
        Prefs::deleteKey(key);
    }
    // The keys are rebuilt from the members' names and the bags' sizes, so the manager must still
    // hold the party and bags when this runs.
    for (int i = 0; i < manager.PartySize(); ++i) {
        if (const CharacterStatus* member = manager.Member(i)) party_save::deleteMember(*member);
    }
    party_save::deleteBags(manager.itemsHeld, manager.equipItemsHeld);
    forEachMarkerList([](const MarkerList& markers) { markers.deleteSaved(); });
    Prefs::save();
}

}  // namespace tunefall::role_playing_save
