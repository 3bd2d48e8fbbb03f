/*
 * Turns contacts with a zone, or walking inside it, into a battle. onStart checks the settings and
 * starts the countdown of a counting zone; the contact handlers then either start a battle at once
 * or keep playerInZone, without which onUpdate leaves the countdown alone. Both ways lead to
 * StartBattleCo, which fills the shared BattleManager before it calls BattleStart. refused_ shuts
 * the zone from onStart on, while starting_ only holds off a second start during the lead-in.
 */
#include "rpg/battle/BattleStarter.h"

#include "core/sceneflow/ScreenFade.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"
#include "overworld/walker/PlayerController.h"
#include "rpg/GameManager.h"
#include "rpg/battle/BattleDice.h"
#include "rpg/battle/BattleManager.h"
#include "rpg/battle/FieldMusic.h"
#include "rpg/battle/PartyOf.h"
#include "rpg/battle/RewardScreen.h"

namespace tunefall {
namespace {

using namespace engine;

const bool registered = ComponentType::registerType<BattleStarter>();

bool heldAxis(const char* name) { return Input::getAxisRaw(name) != 0; }

}  // namespace

void BattleStarter::onStart() {
    // The rates matter only to a counting zone, so a contact zone is checked for encounters alone.
    // An empty list must be refused because StartBattleCo draws an index below its size.
    const std::optional<std::string> refusal =
        randomBattles.empty() ? std::optional<std::string>("no encounters")
        : counts() ? encounterZoneRefusal({encounterRate, encounterRateEasy, encounterRateNormal, encounterRateHard},
                                          randomBattles.size())
                   : std::nullopt;
    if (refusal) {
        refused_ = true;
        Log::error("BattleStarter refused :: " + sceneObject().name() + " " + *refusal);
        return;
    }
    if (!counts()) return;
    const GameManager* manager = GameManager::instance->get();
    countdown_.start({encounterRate, encounterRateEasy, encounterRateNormal, encounterRateHard},
                     manager ? difficultyOf(*manager) : DifficultyFlags{}, battleDice());
    encounterRate = countdown_.rate();
}

void BattleStarter::onTriggerEnter2D(const Contact2D& contact) {
    if (contact.otherTag != "Player" || refused_) return;
    if (activateOnEnter) {
        if (!starting_) startRoutine(StartBattleCo());
    } else {
        // A zone with only activateOnExit set also gets here, but counts() keeps its countdown
        // from running.
        playerInZone = true;
    }
}

void BattleStarter::onTriggerExit2D(const Contact2D& contact) {
    if (contact.otherTag != "Player" || refused_) return;
    if (activateOnExit) {
        if (!starting_) startRoutine(StartBattleCo());
    } else {
        playerInZone = false;
    }
}

bool BattleStarter::walking() const {
    const PlayerController* walker = PlayerController::instance->get();
    return walker && walker->canMove && (heldAxis("Horizontal") || heldAxis("Vertical"));
}

void BattleStarter::onUpdate() {
    if (!playerInZone || refused_ || starting_ || !counts()) return;
    if (!countdown_.advance(Time::deltaTime(), walking(), battleDice())) return;
    const GameManager* manager = GameManager::instance->get();
    if (manager && manager->noEncounters) return;
    startRoutine(StartBattleCo());
}

Routine BattleStarter::StartBattleCo() {
    BattleManager* battle = BattleManager::instance->get();
    GameManager* manager = GameManager::instance->get();
    // Tested before starting_ is set, so giving up here leaves the zone free to try again later.
    if (!battle || battle->battleRunning || (manager && manager->battleActive)) co_return;
    starting_ = true;
    battle->battleMusicIntro = battleMusicIntro;
    stopFieldMusic();
    playBattleMusic(battleMusicIntro);
    if (ScreenFade* fade = ScreenFade::instance->get()) fade->FadeToBlack();
    battle->battleBG = battleBG;
    battle->battleMusic = battleMusic;
    battle->victoryMusicIntro = victoryMusicIntro;
    battle->victoryMusic = victoryMusic;
    // Set before the wait, so that another zone's StartBattleCo gives up at its own check while
    // this one is still fading.
    if (manager) manager->battleActive = true;
    // The reference is used again after the wait, so randomBattles must not change in between.
    // With three encounters the index is 0, 1 or 2.
    const BattleType& encounter =
        randomBattles[static_cast<std::size_t>(battleDice().below(static_cast<int>(randomBattles.size())))];
    battle->rewards = {encounter.rewardXP, encounter.rewardGold, encounter.rewardItems, encounter.rewardEquipItems};
    co_await wait::seconds(1.5);
    starting_ = false;
    // A refused start skips the quest hand-over and the switch-off, so a single-battle zone stays
    // active.
    if (!battle->BattleStart(encounter.enemies, noRetreat)) co_return;
    if (ScreenFade* fade = ScreenFade::instance->get()) fade->FadeFromBlack();
    // Written for zones without a quest too, which replaces whatever an earlier zone left on the
    // screen.
    if (RewardScreen* screen = RewardScreen::instance->get()) {
        screen->markQuestComplete = completeQuest;
        screen->questToMark = QuestToComplete;
    }
    // Reached as soon as the battle has begun, whatever its outcome: a retreat does not bring the
    // zone back.
    if (singleBattle) sceneObject().setActive(false);
}

}  // namespace tunefall
