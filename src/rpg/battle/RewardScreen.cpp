/*
 * Shows the rewards of a won battle and pays them out on closing. OpenRewardScreen keeps a copy of
 * the rewards and raises battleActive and gameMenuOpen; CloseRewardScreen grants that copy, hides
 * the panel and lowers gameMenuOpen at once, while battleActive falls a moment later in a routine.
 */
#include "rpg/battle/RewardScreen.h"

#include "core/RolePlayingSounds.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "overworld/markers/QuestManager.h"
#include "overworld/walker/ControlManager.h"
#include "overworld/walker/TouchControls.h"
#include "rpg/GameManager.h"
#include "rpg/battle/FieldMusic.h"
#include "rpg/battle/PartyOf.h"
#include "rpg/party/CharacterStatus.h"
#include "rpg/shop/MessageLine.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<RewardScreen>();

// Sums over the whole party, joined or not; a member without a status counts as 0.
int levelsOf(const std::vector<PartyMember>& party) {
    int levels = 0;
    for (const PartyMember& member : party) levels += member.status ? member.status->level : 0;
    return levels;
}

}  // namespace

void RewardScreen::onStart() { instance = this; }

bool RewardScreen::open() const {
    const engine::SceneObject* panel = rewardScreen.get();
    return panel && panel->activeSelf();
}

void RewardScreen::OpenRewardScreen(const BattleRewards& rewards) {
    GameManager* manager = GameManager::instance->get();
    if (manager) manager->battleActive = true;
    rewards_ = rewards;
    if (engine::Text* earned = earnedText.get()) earned->setText(tunefall::earnedText(rewards));
    if (engine::Text* items = itemText.get()) items->setText(rewardItemText(rewards));
    if (engine::SceneObject* panel = rewardScreen.get()) panel->setActive(true);
    const ControlManager* controls = ControlManager::instance->get();
    // Without a ControlManager the game counts as not mobile, so the button is still selected.
    if (engine::Button* close = closeButton.get(); close && !(controls && controls->mobile)) close->select();
    if (manager) manager->gameMenuOpen = true;
}

void RewardScreen::CloseRewardScreen() {
    // A second press finds the panel already hidden and stops here, so the rewards are not granted
    // twice.
    if (!open()) return;
    GameManager* manager = GameManager::instance->get();
    if (manager) {
        PartyBags bags = manager->Bags();
        const std::vector<PartyMember> party = partyOf(*manager);
        // Has to be taken before the grant. The list points at the live statuses, so summing it
        // again shows the new levels: 3 and 4 give 7, one level-up gives 8 and the sound plays
        // once, however many members rose.
        const int levelsBefore = levelsOf(party);
        const std::string overflow = grantRewards(rewards_, party, bags, manager->currentGold);
        if (MessageLine* line = messageLine.get(); line && !overflow.empty()) line->Show(overflow);
        if (levelsOf(party) > levelsBefore) playSoundEffect(rpg_sound::kLevelUp);
    }
    rewards_ = {};
    if (engine::SceneObject* panel = rewardScreen.get()) panel->setActive(false);
    startRoutine(closeRewardScreen());
    if (manager) manager->gameMenuOpen = false;
    if (markQuestComplete) {
        if (QuestManager* quests = QuestManager::instance->get()) quests->MarkQuestComplete(questToMark);
    }
    if (TouchControls* touch = TouchControls::instance->get()) touch->Show(true);
    playFieldMusic();
}

engine::Routine RewardScreen::closeRewardScreen() {
    co_await engine::wait::seconds(0.1);
    // The manager is looked up again because it may have gone during the wait.
    if (GameManager* manager = GameManager::instance->get()) manager->battleActive = false;
}

}  // namespace tunefall
