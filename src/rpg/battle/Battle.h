#pragma once
// The rules of one turn-based battle, apart from anything drawn: who fights,
// whose turn it is, what a command may do and how the battle ends.
//
// Battlers are the party first (in party order), then the enemies in the
// order of the encounter. The first turn goes to any battler at random; then
// turns follow battler order, wrapping, knocked-out battlers skipped.
//
// Every turn carries a serial. A command commits the turn (nothing else is
// accepted until the next one) and hands back the serial; whatever finishes
// the command later (the attack's blow, the end of the turn) presents that
// serial, and a serial of a turn that has already ended does nothing. So a
// second press, or a routine left over from an earlier turn, can never act on
// a later one.
//
// The battle ends when a check finds one side knocked out (victory wins when
// both are) or when a retreat succeeds; from then on nothing is accepted.
#include <optional>
#include <string>
#include <vector>

#include "rpg/battle/Battler.h"
#include "rpg/battle/DamageRule.h"

namespace tunefall {

class BattleDice;
class CharacterStatus;
class Item;
class PartyBags;

enum class BattleOutcome { Ongoing, Victory, Defeat, Retreated };
enum class SkillChoice { Reserved, NotEnoughSP, Refused };
enum class RetreatResult { Impossible, Escaped, Failed, Refused };

struct PartyMember {
    CharacterStatus* status = nullptr;
    bool active = false;
};

// What a battle is made of: the party, the enemies' names (one per enemy
// position; an empty name leaves the position free), the templates and the
// number of places on each side.
struct BattleSetUp {
    std::vector<PartyMember> party;
    std::vector<std::string> enemies;
    std::vector<Battler> partyTemplates;
    std::vector<EnemyKind> enemyKinds;
    int partyPositions = 3;
    int enemyPositions = 3;
    DifficultyFlags difficulty;
    bool noRetreat = false;
};

// One blow: who struck whom, with what roll.
struct Blow {
    int attacker = -1;
    int target = -1;
    std::string moveName;
    DamageRoll roll;
};

class Battle {
public:
    // A battle of these battlers, or none (and a log line) when the set-up is
    // refused: an active member without a template, more enemies than enemy
    // positions, or no enemy at all.
    static std::optional<Battle> create(const BattleSetUp& setUp);

    // Draws the first battler and settles knocked-out ones.
    void begin(BattleDice& dice);

    const std::vector<Battler>& battlers() const { return battlers_; }
    Battler& battler(int index) { return battlers_.at(static_cast<std::size_t>(index)); }
    int currentTurn() const { return currentTurn_; }
    unsigned turnSerial() const { return turnSerial_; }
    const Battler& current() const { return battlers_.at(static_cast<std::size_t>(currentTurn_)); }
    bool running() const { return outcome_ == BattleOutcome::Ongoing; }
    BattleOutcome outcome() const { return outcome_; }
    bool noRetreat() const { return noRetreat_; }
    int reservedSP() const { return skillCost_; }
    // The current turn has not been acted on yet.
    bool waitingForTurn() const { return running() && !committed_; }

    // A living party member has the turn and nothing is committed for it.
    bool acceptsCommand() const;
    bool isEnemyTurn() const { return running() && !current().character; }
    // Enemy battler indices in battler order, knocked-out ones included.
    std::vector<int> enemyIndices() const;

    // A skill's cost reserved from the member's SP, or "not enough".
    SkillChoice chooseSkill(int cost);
    // Gives a reserved cost back (a cancelled skill).
    void cancelChoice();
    // Commits an attack on a living enemy; the serial for its blow.
    std::optional<unsigned> commitAttack(int target);
    // The committed blow of turn `serial` (nothing for a stale serial).
    std::optional<Blow> strike(unsigned serial, const std::string& moveName, int target, int power, float factor);
    // A battle item on a party battler. The turn is committed only when the
    // item took effect; a refused item leaves the choice open.
    std::optional<unsigned> useItem(const Item& item, int target, PartyBags& bags);
    // The retreat command; a failed retreat uses the turn.
    RetreatResult retreat(int retreatRate, BattleDice& dice);

    // An enemy's turn taken over by its routine; the serial, or none when it
    // is not an enemy's turn waiting to be taken.
    std::optional<unsigned> beginEnemyTurn();
    // The enemy's move: a living member, a drawn skill. Nothing (the turn
    // passes) when the enemy has no skill or nobody is left to hit.
    std::optional<Blow> enemyStrike(unsigned serial, const std::vector<BattleSkill>& skillList, BattleDice& dice);

    // Ends turn `serial` and moves on; false for a stale serial.
    bool endTurn(unsigned serial);

    // While set, blows on the party show their damage but take no HP.
    void setPartyInvincible(bool invincible) { partyInvincible_ = invincible; }

    // Knock-out bookkeeping and the outcome test; skips knocked-out battlers.
    BattleOutcome update();
    // Members' HP and SP back into their records (a knocked-out one keeps 0).
    void copyBack(const std::vector<PartyMember>& party) const;

private:
    Battle() = default;
    void nextTurn();
    DamageRoll land(int attacker, int target, int power, float factor);
    int nextLiving(int from) const;

    std::vector<Battler> battlers_;
    int currentTurn_ = 0;
    unsigned turnSerial_ = 0;
    bool committed_ = false;
    int skillCost_ = 0;
    bool noRetreat_ = false;
    bool partyInvincible_ = false;
    BattleOutcome outcome_ = BattleOutcome::Ongoing;
};

// Power of a move: the last skill of that name in the list, 0 when none.
int skillPower(const std::vector<BattleSkill>& skillList, const std::string& moveName);

}  // namespace tunefall
