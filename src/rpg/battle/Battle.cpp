/*
 * Runs the rules of a turn-based battle on one list of battlers, without any display. create
 * builds the list and refuses a set-up that cannot be fought, begin draws the first turn, and each
 * turn then goes through a command, its blows and endTurn. Committing hands out the turn's serial,
 * which later calls must present, so a call left over from an earlier turn has no effect. update
 * judges the battle after every turn, and copyBack returns the party's HP and SP.
 */
#include "rpg/battle/Battle.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "rpg/battle/BattleDice.h"
#include "rpg/items/Item.h"
#include "rpg/party/CharacterStatus.h"

namespace tunefall {
namespace {

using engine::Log;

void refuse(const std::string& why) { Log::error("BattleStart refused :: " + why); }

// The pointer leads into the caller's list and holds only while that list is unchanged.
const Battler* templateNamed(const std::vector<Battler>& templates, const std::string& name) {
    const auto found = std::find_if(templates.begin(), templates.end(),
                                    [&name](const Battler& shape) { return shape.characterName == name; });
    return found == templates.end() ? nullptr : &*found;
}

const EnemyKind* kindNamed(const std::vector<EnemyKind>& kinds, const std::string& name) {
    const auto found = std::find_if(kinds.begin(), kinds.end(),
                                    [&name](const EnemyKind& kind) { return kind.base.characterName == name; });
    return found == kinds.end() ? nullptr : &*found;
}

// Starts from the template, which supplies what is not overwritten here, such as the skills; the
// vitals and fighting values come from the member's present status.
Battler memberBattler(const Battler& shape, const CharacterStatus& member, int partyIndex) {
    Battler battler = shape;
    battler.character = true;
    battler.partyIndex = partyIndex;
    battler.currentHp = member.currentHP;
    battler.maxHP = member.maxHP;
    battler.currentSP = member.currentSP;
    battler.maxSP = member.maxSP;
    battler.strength = member.strength;
    battler.defense = member.defence;
    battler.weaponStrength = member.offenseStrength;
    battler.armorStrength = member.defenseStrength;
    return battler;
}

// partyIndex is the place in setUp.party, not in the battler list. If the second of three members
// is inactive, the third becomes battler 1 but keeps partyIndex 2, which copyBack needs to find
// its status again.
bool addParty(const BattleSetUp& setUp, std::vector<Battler>& battlers) {
    const int places = std::min<int>(setUp.partyPositions, static_cast<int>(setUp.party.size()));
    for (int i = 0; i < places; ++i) {
        const PartyMember& member = setUp.party[static_cast<std::size_t>(i)];
        if (!member.active || !member.status) continue;
        const Battler* shape = templateNamed(setUp.partyTemplates, member.status->characterName);
        // A member without a template refuses the whole battle, whereas addEnemies only skips an
        // unknown enemy.
        if (!shape) {
            refuse("no battle template for " + member.status->characterName);
            return false;
        }
        battlers.push_back(memberBattler(*shape, *member.status, i));
    }
    return true;
}

bool addEnemies(const BattleSetUp& setUp, std::vector<Battler>& battlers) {
    // Empty names count towards the limit too, although they add no battler.
    if (static_cast<int>(setUp.enemies.size()) > setUp.enemyPositions) {
        refuse(std::to_string(setUp.enemies.size()) + " enemies for " + std::to_string(setUp.enemyPositions) +
               " positions");
        return false;
    }
    for (const std::string& name : setUp.enemies) {
        if (name.empty()) continue;
        const EnemyKind* kind = kindNamed(setUp.enemyKinds, name);
        if (!kind) {
            Log::error("Enemy " + name + " has no battle template");
            continue;
        }
        battlers.push_back(kind->spawn(setUp.difficulty));
    }
    return true;
}

}  // namespace

// The loop does not stop at a match, so the last of several equal names decides; an unknown move
// has power 0.
int skillPower(const std::vector<BattleSkill>& skillList, const std::string& moveName) {
    int power = 0;
    for (const BattleSkill& skill : skillList) {
        if (skill.skillName == moveName) power = skill.skillPower;
    }
    return power;
}

// Members are added before enemies, so they take the low indices. A battle that is returned has at
// least one battler on each side, and the turn arithmetic relies on this: with an empty list it
// would divide by zero.
std::optional<Battle> Battle::create(const BattleSetUp& setUp) {
    Battle battle;
    battle.noRetreat_ = setUp.noRetreat;
    if (!addParty(setUp, battle.battlers_) || !addEnemies(setUp, battle.battlers_)) return std::nullopt;
    const auto isEnemy = [](const Battler& b) { return !b.character; };
    const auto isMember = [](const Battler& b) { return b.character; };
    if (std::none_of(battle.battlers_.begin(), battle.battlers_.end(), isEnemy)) {
        refuse("no enemy to fight");
        return std::nullopt;
    }
    if (std::none_of(battle.battlers_.begin(), battle.battlers_.end(), isMember)) {
        refuse("no party member to fight");
        return std::nullopt;
    }
    return battle;
}

void Battle::begin(BattleDice& dice) {
    currentTurn_ = dice.below(static_cast<int>(battlers_.size()));
    committed_ = false;
    // The draw may hit a battler with no HP left; update moves the turn on to the next living one.
    update();
}

bool Battle::acceptsCommand() const { return running() && !committed_ && current().character && current().alive(); }

std::vector<int> Battle::enemyIndices() const {
    std::vector<int> indices;
    for (std::size_t i = 0; i < battlers_.size(); ++i) {
        if (!battlers_[i].character) indices.push_back(static_cast<int>(i));
    }
    return indices;
}

// Takes the SP at once and remembers the amount, so it can be given back: with 10 SP a cost of 4
// leaves 6, and cancelChoice restores 10. While an amount is reserved, a second choice is refused.
SkillChoice Battle::chooseSkill(int cost) {
    if (!acceptsCommand() || skillCost_ != 0) return SkillChoice::Refused;
    Battler& member = battlers_[static_cast<std::size_t>(currentTurn_)];
    if (member.currentSP < cost) return SkillChoice::NotEnoughSP;
    // A negative cost counts as 0, so it cannot add SP.
    skillCost_ = std::max(cost, 0);
    member.currentSP -= skillCost_;
    return SkillChoice::Reserved;
}

void Battle::cancelChoice() {
    // Once the command is committed the SP is spent and no longer comes back.
    if (committed_ || skillCost_ == 0) return;
    battlers_[static_cast<std::size_t>(currentTurn_)].currentSP += skillCost_;
    skillCost_ = 0;
}

// Closes the turn to further commands and returns the serial that strike and endTurn ask for. The
// damage itself comes later, through strike.
std::optional<unsigned> Battle::commitAttack(int target) {
    if (!acceptsCommand() || target < 0 || target >= static_cast<int>(battlers_.size())) return std::nullopt;
    const Battler& enemy = battlers_[static_cast<std::size_t>(target)];
    if (enemy.character || !enemy.alive()) return std::nullopt;
    committed_ = true;
    // Forgets the reservation without giving it back, which is what makes the skill paid for.
    skillCost_ = 0;
    return turnSerial_;
}

// Shared by both sides' blows. HP may drop below zero here and stays so until update raises it to
// 0.
DamageRoll Battle::land(int attacker, int target, int power, float factor) {
    const Battler& a = battlers_[static_cast<std::size_t>(attacker)];
    Battler& t = battlers_[static_cast<std::size_t>(target)];
    const DamageRoll roll = rollDamage({a.strength, a.weaponStrength, t.defense, t.armorStrength, power}, factor);
    Log::info(damageLogLine(a.characterName, roll, t.characterName));
    // For an invincible party the damage is still rolled, logged and returned, but not taken off.
    if (!(t.character && partyInvincible_)) t.currentHp -= roll.damage;
    return roll;
}

// Leaves the turn open: the caller ends it with endTurn, and only then is the battle judged.
std::optional<Blow> Battle::strike(unsigned serial, const std::string& moveName, int target, int power, float factor) {
    if (!running() || serial != turnSerial_ || !committed_) return std::nullopt;
    if (target < 0 || target >= static_cast<int>(battlers_.size())) return std::nullopt;
    return Blow{currentTurn_, target, moveName, land(currentTurn_, target, power, factor)};
}

std::optional<unsigned> Battle::useItem(const Item& item, int target, PartyBags& bags) {
    if (!acceptsCommand() || target < 0 || target >= static_cast<int>(battlers_.size())) return std::nullopt;
    Battler& member = battlers_[static_cast<std::size_t>(target)];
    if (!member.character) return std::nullopt;
    BattleVitals vitals{member.currentHp, member.maxHP, member.currentSP, member.maxSP};
    const std::vector<UseStep> steps = item.applyInBattle(vitals, bags);
    // Without a Consumed step the item did not take effect, so the turn stays open for another
    // command.
    if (std::find(steps.begin(), steps.end(), UseStep::Consumed) == steps.end()) return std::nullopt;
    committed_ = true;
    // A revived member loses the mark now, without waiting for the update at the end of the turn.
    if (member.alive()) member.defeated = false;
    return turnSerial_;
}

// Being refused or barred from retreat costs nothing, while a failed try gives up the turn.
RetreatResult Battle::retreat(int retreatRate, BattleDice& dice) {
    if (!acceptsCommand()) return RetreatResult::Refused;
    if (noRetreat_) return RetreatResult::Impossible;
    // The roll is one of 100 values from 0, so a rate of 30 succeeds on 0 to 29.
    if (dice.below(100) < retreatRate) {
        committed_ = true;
        outcome_ = BattleOutcome::Retreated;
        return RetreatResult::Escaped;
    }
    nextTurn();
    return RetreatResult::Failed;
}

std::optional<unsigned> Battle::beginEnemyTurn() {
    // The committed flag keeps the same enemy turn from being started twice.
    if (!isEnemyTurn() || committed_) return std::nullopt;
    committed_ = true;
    return turnSerial_;
}

std::optional<Blow> Battle::enemyStrike(unsigned serial, const std::vector<BattleSkill>& skillList, BattleDice& dice) {
    if (!running() || serial != turnSerial_ || current().character) return std::nullopt;
    // Collects list indices first, so the die picks among living members only and needs no second
    // throw.
    std::vector<int> living;
    for (std::size_t i = 0; i < battlers_.size(); ++i) {
        if (battlers_[i].character && battlers_[i].alive()) living.push_back(static_cast<int>(i));
    }
    const Battler& enemy = current();
    // Passing returns no blow and does not move the turn on; endTurn is still needed.
    if (enemy.skills.empty() || living.empty()) {
        Log::info(enemy.characterName + " passes its turn");
        return std::nullopt;
    }
    // The dice are drawn in the order target, move, factor; a repeatable dice sequence gives
    // another fight if this order changes.
    const int target = living[static_cast<std::size_t>(dice.below(static_cast<int>(living.size())))];
    const std::string& move = enemy.skills[static_cast<std::size_t>(dice.below(static_cast<int>(enemy.skills.size())))];
    const float factor = dice.between(kDamageFactorLow, kDamageFactorHigh);
    return Blow{currentTurn_, target, move, land(currentTurn_, target, skillPower(skillList, move), factor)};
}

// Returns false for an old serial, so ending the same turn twice cannot skip the next battler.
bool Battle::endTurn(unsigned serial) {
    if (!running() || serial != turnSerial_) return false;
    nextTurn();
    return true;
}

void Battle::nextTurn() {
    // Raised first of all, which makes every serial handed out before invalid.
    ++turnSerial_;
    committed_ = false;
    skillCost_ = 0;
    // Wraps round: with four battlers, 3 is followed by 0. The dead are passed over in update.
    currentTurn_ = (currentTurn_ + 1) % static_cast<int>(battlers_.size());
    update();
}

// Begins with from itself, so a living battler there keeps the turn. With four battlers, from 2
// and both 2 and 3 dead, it tries 2, 3, 0 and returns 0.
int Battle::nextLiving(int from) const {
    const int count = static_cast<int>(battlers_.size());
    for (int step = 0; step < count; ++step) {
        const int index = (from + step) % count;
        if (battlers_[static_cast<std::size_t>(index)].alive()) return index;
    }
    // Reached only when nobody lives; update calls this only while both sides have someone
    // standing.
    return from;
}

BattleOutcome Battle::update() {
    bool memberLiving = false, enemyLiving = false;
    for (Battler& battler : battlers_) {
        battler.currentHp = std::max(battler.currentHp, 0);
        // Only members get the defeated mark here; enemies are judged by their HP alone.
        if (battler.character) battler.defeated = !battler.alive();
        (battler.character ? memberLiving : enemyLiving) |= battler.alive();
    }
    // A decided battle keeps its outcome, though HP and marks above are still brought up to date.
    if (!running()) return outcome_;
    // Enemies are tested first, so if both sides are down it counts as a victory.
    if (!enemyLiving) {
        outcome_ = BattleOutcome::Victory;
    } else if (!memberLiving) {
        outcome_ = BattleOutcome::Defeat;
    } else {
        currentTurn_ = nextLiving(currentTurn_);
    }
    return outcome_;
}

// Writes only HP and SP; the other values were copied in for the battle and stay as the status has
// them.
void Battle::copyBack(const std::vector<PartyMember>& party) const {
    for (const Battler& battler : battlers_) {
        if (!battler.character || battler.partyIndex < 0) continue;
        // The list passed in may be shorter than the one the battle was built from.
        if (battler.partyIndex >= static_cast<int>(party.size())) continue;
        CharacterStatus* member = party[static_cast<std::size_t>(battler.partyIndex)].status;
        if (!member) continue;
        member->currentHP = battler.currentHp;
        member->currentSP = battler.currentSP;
    }
}

}  // namespace tunefall
