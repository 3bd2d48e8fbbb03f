#pragma once
// An encounter zone of the field. A counting zone starts a battle after a
// drawn stretch of walking inside it (EncounterCountdown); a zone that
// starts on entering or leaving battles at once (a boss). The start fades to
// black, draws one of the zone's encounters, hands its enemies and rewards
// to the battle controller and fades back in on the battle. A single-battle
// zone then switches itself off for as long as its map is loaded; winning
// may complete a quest.
//
// A counting zone with a rate that would invert its random range, or a zone
// with no encounters, is refused when it starts (logged) and never battles.
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/routine/Routine.h"
#include "rpg/battle/EncounterCountdown.h"

namespace tunefall {

// One encounter of a zone: the enemies (one per enemy place, an empty name
// leaves it free) and what winning brings.
struct BattleType {
    std::vector<std::string> enemies;
    int rewardXP = 0;
    int rewardGold = 0;
    std::vector<std::string> rewardItems;
    std::vector<std::string> rewardEquipItems;

    static void describe(engine::Schema<BattleType>& s) {
        s.field("enemies", &BattleType::enemies)
            .field("rewardXP", &BattleType::rewardXP)
            .field("rewardGold", &BattleType::rewardGold)
            .field("rewardItems", &BattleType::rewardItems)
            .field("rewardEquipItems", &BattleType::rewardEquipItems);
    }
};

class BattleStarter : public engine::Component, public engine::ContactHandler2D {
public:
    float encounterRateEasy = 10, encounterRateNormal = 10, encounterRateHard = 10;
    std::vector<BattleType> randomBattles;
    std::shared_ptr<const engine::Sprite> battleBG;
    int battleMusicIntro = -1, battleMusic = -1, victoryMusicIntro = -1, victoryMusic = -1;
    bool activateOnEnter = false;
    bool activateOnExit = false;
    bool singleBattle = false;
    bool noRetreat = false;
    bool completeQuest = false;
    std::string QuestToComplete;
    float encounterRate = 10;
    bool playerInZone = false;

    bool refused() const { return refused_; }
    float countdown() const { return countdown_.remaining(); }

    void onTriggerEnter2D(const engine::Contact2D& contact) override;
    void onTriggerExit2D(const engine::Contact2D& contact) override;

    static void describe(engine::Schema<BattleStarter>& s) {
        s.field("encounterRateEasy", &BattleStarter::encounterRateEasy)
            .field("encounterRateNormal", &BattleStarter::encounterRateNormal)
            .field("encounterRateHard", &BattleStarter::encounterRateHard)
            .field("randomBattles", &BattleStarter::randomBattles)
            .field("battleBG", &BattleStarter::battleBG)
            .field("battleMusicIntro", &BattleStarter::battleMusicIntro)
            .field("battleMusic", &BattleStarter::battleMusic)
            .field("victoryMusicIntro", &BattleStarter::victoryMusicIntro)
            .field("victoryMusic", &BattleStarter::victoryMusic)
            .field("activateOnEnter", &BattleStarter::activateOnEnter)
            .field("activateOnExit", &BattleStarter::activateOnExit)
            .field("singleBattle", &BattleStarter::singleBattle)
            .field("noRetreat", &BattleStarter::noRetreat)
            .field("completeQuest", &BattleStarter::completeQuest)
            .field("QuestToComplete", &BattleStarter::QuestToComplete)
            .field("encounterRate", &BattleStarter::encounterRate);
    }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    bool counts() const { return !activateOnEnter && !activateOnExit; }
    bool walking() const;
    engine::Routine StartBattleCo();

    EncounterCountdown countdown_;
    bool refused_ = false;
    bool starting_ = false;
};

}  // namespace tunefall
