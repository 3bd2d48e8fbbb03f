/*
 * Stages a battle in the scene and runs it from the first turn to the reward screen, the return to
 * the field or the game over, while Battle decides the rules. BattleStart builds the rules object
 * from the prefabs and places one figure per battler, so that shown_ and the battler list share
 * their indices. Commands and enemy turns start routines that wait, show the result and pass their
 * turn's serial to nextTurn. Each ended turn goes through afterTurn, where UpdateBattle looks for
 * an outcome and starts the closing routine. During that routine battleRunning is already false
 * but ending_ is set, and battle_ stays alive until the routine resets it.
 */
#include "rpg/battle/BattleManager.h"

#include "core/AudioManager.h"
#include "core/RolePlayingSounds.h"
#include "core/sceneflow/ScreenFade.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "overworld/markers/ChestManager.h"
#include "overworld/markers/EventManager.h"
#include "overworld/markers/QuestManager.h"
#include "overworld/walker/ControlManager.h"
#include "overworld/walker/TouchControls.h"
#include "rpg/GameManager.h"
#include "rpg/battle/BattleDice.h"
#include "rpg/battle/FieldMusic.h"
#include "rpg/battle/PartyOf.h"
#include "rpg/battle/RefList.h"
#include "rpg/battle/RewardScreen.h"
#include "rpg/battle/widgets/BattleCharacter.h"
#include "rpg/battle/widgets/BattleNotification.h"
#include "rpg/battle/widgets/DamageNumber.h"
#include "rpg/party/CharacterStatus.h"

namespace tunefall {
namespace {

using namespace engine;

// Initialising this constant is what registers the component type; its value is not read here.
const bool registered = ComponentType::registerType<BattleManager>();

// Empty templates and those without a BattleCharacter are left out, so the result can be shorter
// than the list and its positions need not match. Entries have to be found by name, not by index.
template <class Kind, class Read>
std::vector<Kind> fromTemplates(const std::vector<std::shared_ptr<const Template>>& templates, Read read) {
    std::vector<Kind> kinds;
    for (const auto& source : templates) {
        if (!source) continue;
        if (const auto* look = source->prototype().getComponentInChildren<BattleCharacter>(true)) {
            kinds.push_back(read(*look));
        }
    }
    return kinds;
}

// The first template with that name wins. The pointer leads into the caller's vector, so it must
// not be kept across a change to that vector; null means no match.
const std::shared_ptr<const Template>* templateNamed(const std::vector<std::shared_ptr<const Template>>& templates,
                                                     const std::string& name) {
    for (const auto& source : templates) {
        const auto* look = source ? source->prototype().getComponentInChildren<BattleCharacter>(true) : nullptr;
        if (look && look->characterName == name) return &source;
    }
    return nullptr;
}

void setBattleActive(bool active) {
    if (GameManager* manager = GameManager::instance->get()) manager->battleActive = active;
}

void showFieldControls(bool shown) {
    if (TouchControls* touch = TouchControls::instance->get()) touch->Show(shown);
}

}  // namespace

// The strings are separate from the C++ identifiers: renaming a member alone leaves its schema
// name as it was.
void BattleManager::describe(Schema<BattleManager>& s) {
    s.field("background", &BattleManager::background)
        .field("battleBG", &BattleManager::battleBG)
        .field("battleScene", &BattleManager::battleScene)
        .field("battlePrompts", &BattleManager::battlePrompts)
        .field("targetCharacterMenu", &BattleManager::targetCharacterMenu)
        .field("battleMenu", &BattleManager::battleMenu)
        .field("targetEnemyMenu", &BattleManager::targetEnemyMenu)
        .field("skillMenu", &BattleManager::skillMenu)
        .field("itemMenu", &BattleManager::itemMenu)
        .field("CharacterSlot", &BattleManager::CharacterSlot)
        .field("currentTurnIndicator", &BattleManager::currentTurnIndicator)
        .field("enemyTurnIndicator", &BattleManager::enemyTurnIndicator)
        .field("portrait", &BattleManager::portrait)
        .field("battleUseButtonText", &BattleManager::battleUseButtonText)
        .field("battleItemName", &BattleManager::battleItemName)
        .field("battleItemDescription", &BattleManager::battleItemDescription)
        .field("battleItemSprite", &BattleManager::battleItemSprite)
        .field("useItemButton", &BattleManager::useItemButton)
        .field("targetCharacterName", &BattleManager::targetCharacterName)
        .field("targetCharacterButtons", &BattleManager::targetCharacterButtons)
        .field("characterName", &BattleManager::characterName)
        .field("characterHP", &BattleManager::characterHP)
        .field("characterSP", &BattleManager::characterSP)
        .field("characterLevel", &BattleManager::characterLevel)
        .field("HPSlider", &BattleManager::HPSlider)
        .field("SPSlider", &BattleManager::SPSlider)
        .field("targetEnemyButtons", &BattleManager::targetEnemyButtons)
        .field("attackButton", &BattleManager::attackButton)
        .field("skillButton", &BattleManager::skillButton)
        .field("itemButton", &BattleManager::itemButton)
        .field("retreatButton", &BattleManager::retreatButton)
        .field("characterPositions", &BattleManager::characterPositions)
        .field("enemyPositions", &BattleManager::enemyPositions)
        .field("characterPrefabs", &BattleManager::characterPrefabs)
        .field("enemyPrefabs", &BattleManager::enemyPrefabs)
        .field("theDamageNumber", &BattleManager::theDamageNumber)
        .field("skillList", &BattleManager::skillList)
        .field("skillButtons", &BattleManager::skillButtons)
        .field("itemButtons", &BattleManager::itemButtons)
        .field("itemButtonLabels", &BattleManager::itemButtonLabels)
        .field("attackMoveName", &BattleManager::attackMoveName)
        .field("retreatRate", &BattleManager::retreatRate)
        .field("gameOverScene", &BattleManager::gameOverScene)
        .method("OpenAttackTargets", &BattleManager::OpenAttackTargets)
        .method("OpenSkillMenu", &BattleManager::OpenSkillMenu)
        .method("ShowItems", &BattleManager::ShowItems)
        .method("SelectBattleItem", &BattleManager::SelectBattleItem)
        .method("OpenItemCharChoice", &BattleManager::OpenItemCharChoice)
        .method("UseItem", &BattleManager::UseItem)
        .method("CloseItemCharChoice", &BattleManager::CloseItemCharChoice)
        .method("Retreat", &BattleManager::Retreat)
        .method("Cancel", &BattleManager::Cancel)
        .method("PlayButtonSound", &BattleManager::PlayButtonSound);
}

// The object is kept across scene loads, so the instance set here remains after GameOverCo loads
// its scene.
void BattleManager::onStart() {
    instance = this;
    sceneObject().dontDestroyOnLoad();
}

bool BattleManager::BattleStart(const std::vector<std::string>& enemies, bool withoutRetreat) {
    // Testing battleRunning alone would not do: it goes false as soon as a battle starts to end,
    // while the closing routine still uses battle_ and the figures.
    if (battleRunning || ending_) return false;
    GameManager* manager = GameManager::instance->get();
    BattleSetUp setUp;
    if (manager) setUp.party = partyOf(*manager);
    setUp.enemies = enemies;
    setUp.partyTemplates = fromTemplates<Battler>(characterPrefabs, [](const BattleCharacter& c) { return c.shape(); });
    setUp.enemyKinds = fromTemplates<EnemyKind>(enemyPrefabs, [](const BattleCharacter& c) { return c.kind(); });
    // The number of places in the scene becomes the limit for the rules: with three enemy places,
    // an encounter of four is refused and ends in refuseStart.
    setUp.partyPositions = static_cast<int>(characterPositions.size());
    setUp.enemyPositions = static_cast<int>(enemyPositions.size());
    if (manager) setUp.difficulty = difficultyOf(*manager);
    setUp.noRetreat = withoutRetreat;
    battle_ = Battle::create(setUp);
    if (!battle_) {
        refuseStart();
        return false;
    }
    // The same party list that built the battle is kept, so a battler's partyIndex still finds its
    // record when levels are shown and when HP and SP are copied back.
    party_ = setUp.party;
    noRetreat = withoutRetreat;
    battleRunning = true;
    setBattleActive(true);
    // The setting is read once, at the start, and handed to the rules.
    battle_->setPartyInvincible(manager && manager->invincible);
    stopFieldMusic();
    if (Image* picture = background.get(); picture && battleBG) picture->setSprite(battleBG);
    showMenu(battleScene, true);
    showMenu(battleMenu, true);
    showFieldControls(false);
    // The figures must exist before afterTurn, which draws them, and begin must have settled the
    // first turn before afterTurn decides whether the commands are enabled.
    placeBattlers();
    battle_->begin(battleDice());
    startRoutine(waitForSound());
    afterTurn();
    focus(attackButton);
    return true;
}

// Puts the field back in order after a refused set-up: no battle, flag off, controls and music
// back, and the screen faded in so that it does not stay black if the caller had faded it out.
void BattleManager::refuseStart() {
    battle_.reset();
    setBattleActive(false);
    showFieldControls(true);
    if (ScreenFade* fade = ScreenFade::instance->get()) fade->FadeFromBlack();
    playFieldMusic();
}

// Party and enemies count their places separately: with two members, battler 2 is the first enemy
// and takes enemy place 0. The list is appended to, so it must be empty here; clearBattlers sees
// to that after each battle.
void BattleManager::placeBattlers() {
    std::size_t party = 0, enemy = 0;
    for (const Battler& battler : battle_->battlers()) {
        auto& places = battler.character ? characterPositions : enemyPositions;
        SceneObject* place = refAt(places, battler.character ? party++ : enemy++);
        const auto* source = templateNamed(battler.character ? characterPrefabs : enemyPrefabs, battler.characterName);
        SceneObject* made = source && place ? instantiate(**source, place) : nullptr;
        // A battler without a template or a place still gets an empty entry. Skipping it would
        // shift each later figure onto the wrong battler.
        shown_.push_back(made ? made->getComponentInChildren<BattleCharacter>(true) : nullptr);
    }
    showBattlers();
}

void BattleManager::showBattlers() {
    if (!battle_) return;
    for (std::size_t i = 0; i < shown_.size() && i < battle_->battlers().size(); ++i) {
        if (BattleCharacter* look = shown_[i].get()) look->show(battle_->battlers()[i]);
    }
}

void BattleManager::clearBattlers() {
    for (const auto& look : shown_) {
        if (BattleCharacter* shown = look.get()) Object::destroy(&shown->sceneObject());
    }
    shown_.clear();
}

// The intro plays once and the main theme follows. If the battle ended during the intro, the theme
// is not started, so it cannot replace the closing music.
Routine BattleManager::waitForSound() {
    playBattleMusic(battleMusicIntro);
    co_await wait::whilst([this] { return battleMusicPlaying(battleMusicIntro); });
    if (battleRunning) playBattleMusic(battleMusic);
}

// Once a closing routine has set ending_, further calls stop here, so the battle is not ended
// twice.
void BattleManager::UpdateBattle() {
    if (!battle_ || ending_) return;
    const BattleOutcome outcome = battle_->update();
    // Drawn after update, so that the figures reflect the knock-outs it has just settled.
    showBattlers();
    if (outcome == BattleOutcome::Victory || outcome == BattleOutcome::Retreated) {
        startRoutine(EndBattleCo(outcome == BattleOutcome::Retreated));
    } else if (outcome == BattleOutcome::Defeat) {
        startRoutine(GameOverCo());
    }
}

// Row i shows battler i, which works because the party comes first in the list. With two members,
// three enemies and three rows, row 2 falls on an enemy and is hidden; without a battle all rows
// are hidden.
void BattleManager::UpdateCharacterStatus() {
    const std::vector<Battler> none;
    const std::vector<Battler>& battlers = battle_ ? battle_->battlers() : none;
    for (std::size_t i = 0; i < characterName.size(); ++i) {
        const bool member = i < battlers.size() && battlers[i].character;
        if (SceneObject* row = refAt(CharacterSlot, i)) row->setActive(member);
        if (!member) continue;
        const Battler& b = battlers[i];
        if (Text* name = refAt(characterName, i)) name->setText(b.characterName);
        // HP and SP are shown as no less than 0, whatever the battler holds.
        if (Text* hp = refAt(characterHP, i))
            hp->setText(std::to_string(std::max(b.currentHp, 0)) + "/" + std::to_string(b.maxHP));
        if (Text* sp = refAt(characterSP, i))
            sp->setText(std::to_string(std::max(b.currentSP, 0)) + "/" + std::to_string(b.maxSP));
        // The maximum goes first, so that the value is set against this member's range and not the
        // previous one.
        if (Slider* bar = refAt(HPSlider, i))
            bar->setMaxValue(static_cast<float>(b.maxHP)), bar->setValueWithoutNotify(static_cast<float>(b.currentHp));
        if (Slider* bar = refAt(SPSlider, i))
            bar->setMaxValue(static_cast<float>(b.maxSP)), bar->setValueWithoutNotify(static_cast<float>(b.currentSP));
        // The level is in the party record, not in the battler, and is found by party position,
        // which can differ from the row when a member is inactive. Without a record the row shows
        // level 1.
        const CharacterStatus* status = b.partyIndex >= 0 && b.partyIndex < static_cast<int>(party_.size())
                                            ? party_[static_cast<std::size_t>(b.partyIndex)].status
                                            : nullptr;
        if (Text* level = refAt(characterLevel, i)) level->setText("Lv " + std::to_string(status ? status->level : 1));
        const BattleCharacter* look = refAt(shown_, i);
        if (Image* face = refAt(portrait, i); face && look && look->portrait) face->setSprite(look->portrait);
    }
}

// Cursor sounds and cancelling come before the battle test, since both do their own checks. The
// rest runs only while the outcome is open.
void BattleManager::onUpdate() {
    soundSelectionMoves();
    if (cancelPressed()) Cancel();
    if (!battleRunning || !battle_ || !battle_->running()) return;
    const int turn = battle_->currentTurn();
    for (std::size_t i = 0; i < currentTurnIndicator.size(); ++i) {
        // The marker index is a battler index. The marks go out while a member is being chosen for
        // an item, and on an enemy's turn, when the separate enemy marker is moved onto that
        // enemy.
        const bool marked =
            static_cast<int>(i) == turn && battle_->current().character && !menuOpen(targetCharacterMenu);
        if (SceneObject* marker = currentTurnIndicator[i].get()) marker->setActive(marked);
    }
    if (SceneObject* marker = enemyTurnIndicator.get()) {
        marker->setActive(battle_->isEnemyTurn());
        if (SceneObject* over = battlerObject(turn); over && battle_->isEnemyTurn()) {
            marker->transform().setPosition(over->transform().position());
        }
    }
    if (battle_->isEnemyTurn() && !menuOpen(targetEnemyMenu)) {
        // This runs every frame, but taking the turn commits it, so later frames get no serial and
        // only one routine starts per enemy turn.
        if (const std::optional<unsigned> serial = battle_->beginEnemyTurn()) startRoutine(EnemyMoveCo(*serial));
    }
}

Routine BattleManager::EnemyMoveCo(unsigned serial) {
    co_await wait::seconds(1);
    if (!battle_) co_return;
    setCommandsInteractable(false);
    // An enemy without a usable move returns no blow; the routine still goes on to nextTurn, or
    // the battle would wait on that enemy for good.
    if (const std::optional<Blow> blow = battle_->enemyStrike(serial, skillList, battleDice())) showBlow(*blow);
    UpdateCharacterStatus();
    co_await wait::seconds(1);
    nextTurn(serial);
}

// Delayed commands and enemy moves end their turn here. A stale serial changes neither the rules
// nor the menus, so a leftover routine cannot close a menu the player has since opened.
void BattleManager::nextTurn(unsigned serial) {
    if (!battle_ || !battle_->endTurn(serial)) return;
    showMenu(skillMenu, false);
    showMenu(battleMenu, true);
    afterTurn();
    focus(attackButton);
}

// The order matters: UpdateBattle may skip a knocked-out battler, and only then does
// acceptsCommand speak for the one who really has the turn. On an enemy's turn the commands stay
// visible but disabled.
void BattleManager::afterTurn() {
    UpdateBattle();
    UpdateCharacterStatus();
    setCommandsInteractable(battle_ && battle_->acceptsCommand());
}

// A negative index is caught before the cast, which would turn -1 into a huge position.
SceneObject* BattleManager::battlerObject(int index) const {
    BattleCharacter* look = index < 0 ? nullptr : refAt(shown_, static_cast<std::size_t>(index));
    return look ? &look->sceneObject() : nullptr;
}

// Shows a blow the rules have already applied. Each list entry of that name with an effect is
// spawned on the target, unlike power and cost, where the last entry counts. The animations and
// the number follow even when there is no effect.
void BattleManager::showBlow(const Blow& blow) {
    if (SceneObject* over = battlerObject(blow.target)) {
        for (const BattleSkill& skill : skillList) {
            if (skill.skillName != blow.moveName || !skill.effect) continue;
            if (SceneObject* effect = instantiate(*skill.effect, battleScene.get())) {
                effect->transform().setPosition(over->transform().position());
            }
        }
    }
    animate(blow.attacker, BattleCharacter::kAttack);
    animate(blow.target, BattleCharacter::kTakeDamage);
    showDamage(blow.target, blow.roll.damage);
}

void BattleManager::animate(int battlerIndex, const char* trigger) {
    BattleCharacter* look = battlerIndex < 0 ? nullptr : refAt(shown_, static_cast<std::size_t>(battlerIndex));
    if (look) look->SetTrigger(trigger);
}

void BattleManager::showDamage(int battlerIndex, int amount) {
    SceneObject* over = battlerObject(battlerIndex);
    if (!theDamageNumber || !over) return;
    SceneObject* number = instantiate(*theDamageNumber, battleScene.get());
    if (!number) return;
    number->transform().setPosition(over->transform().position());
    if (auto* shown = number->getComponentInChildren<DamageNumber>(true)) shown->SetDamage(amount);
    // Redraws the figures along with the number. When there is no number or figure this is
    // skipped, and UpdateBattle redraws them as the turn ends.
    showBattlers();
}

// Closes a victory and a retreat alike, with the same music. Apart from the intro, the waits add
// up to 2.5 seconds: 0.5 before it, 0.5 after it and 1.5 for the fade. The battle is taken down
// after the last wait.
Routine BattleManager::EndBattleCo(bool retreated) {
    ending_ = true;
    battleRunning = false;
    setCommandsInteractable(false);
    showMenu(targetEnemyMenu, false);
    showMenu(skillMenu, false);
    co_await wait::seconds(0.5);
    playBattleMusic(victoryMusicIntro);
    co_await wait::whilst([this] { return battleMusicPlaying(victoryMusicIntro); });
    playBattleMusic(victoryMusic);
    co_await wait::seconds(0.5);
    if (ScreenFade* fade = ScreenFade::instance->get()) fade->FadeToBlack();
    co_await wait::seconds(1.5);
    // The battle's HP and SP have to be copied back before battle_ is reset. No null test is
    // needed, since ending_ keeps BattleStart from replacing the battle during the waits.
    battle_->copyBack(party_);
    clearBattlers();
    if (ScreenFade* fade = ScreenFade::instance->get()) fade->FadeFromBlack();
    showMenu(battleScene, false);
    battle_.reset();
    // Cleared only once the figures and the battle are gone, because from here BattleStart accepts
    // a new one.
    ending_ = false;
    if (retreated) {
        setBattleActive(false);
        playFieldMusic();
        showFieldControls(true);
    } else if (RewardScreen* screen = RewardScreen::instance->get()) {
        // On this path the battle flag, the field music and the controls are not restored here;
        // without a reward screen the branch below does it, as after a retreat.
        screen->OpenRewardScreen(rewards);
    } else {
        setBattleActive(false);
        playFieldMusic();
        showFieldControls(true);
    }
}

// Unlike EndBattleCo, this copies no HP or SP back to the party records. The markers of events,
// chests and quests are cleared before the first wait.
Routine BattleManager::GameOverCo() {
    ending_ = true;
    if (EventManager* events = EventManager::instance->get()) events->markers().clear();
    if (ChestManager* chests = ChestManager::instance->get()) chests->markers().clear();
    if (QuestManager* quests = QuestManager::instance->get()) quests->markers().clear();
    battleRunning = false;
    setCommandsInteractable(false);
    showMenu(targetEnemyMenu, false);
    showMenu(skillMenu, false);
    if (ScreenFade* fade = ScreenFade::instance->get()) fade->FadeToBlack();
    co_await wait::seconds(1.5);
    // The layer is hidden after the wait, so the fade has had its time before the battle
    // disappears.
    showMenu(battleScene, false);
    clearBattlers();
    battle_.reset();
    ending_ = false;
    setBattleActive(false);
    if (AudioManager* sound = AudioManager::instance->get()) sound->StopMusic();
    SceneManager& scenes = Engine::require().scenes();
    if (scenes.sceneExists(gameOverScene)) {
        scenes.loadScene(gameOverScene);
    } else {
        // Without the scene to load, the screen would stay black, so the fade is undone and the
        // player returns to the field with music and controls.
        Log::error("BattleManager :: no game-over scene " + gameOverScene);
        if (ScreenFade* fade = ScreenFade::instance->get()) fade->FadeFromBlack();
        playFieldMusic();
        showFieldControls(true);
    }
}

void BattleManager::Retreat() {
    if (!battle_ || !battle_->acceptsCommand()) return;
    switch (battle_->retreat(retreatRate, battleDice())) {
        case RetreatResult::Impossible:
            if (BattleNotification* prompt = battlePrompts.get()) prompt->Show("Retreat is impossible!");
            break;
        case RetreatResult::Escaped:
            // The rules now hold the outcome Retreated, which UpdateBattle picks up to start the
            // closing routine.
            UpdateBattle();
            break;
        case RetreatResult::Failed:
            // The rules moved the turn on already; the menus follow.
            showMenu(skillMenu, false);
            // Called directly and not through nextTurn: there is no serial here, and ending a turn
            // again would cost the next battler its go.
            afterTurn();
            if (BattleNotification* prompt = battlePrompts.get()) prompt->Show("Retreat failed!");
            break;
        case RetreatResult::Refused:
            break;
    }
}

void BattleManager::setCommandsInteractable(bool interactable) {
    for (const auto* button : {&attackButton, &skillButton, &itemButton, &retreatButton}) {
        if (Button* command = button->get()) command->setInteractable(interactable);
    }
}

void BattleManager::showMenu(const Ref<SceneObject>& menu, bool shown) {
    if (SceneObject* object = menu.get()) object->setActive(shown);
}

// Reads the menu's own active flag; a menu that is not assigned counts as closed.
bool BattleManager::menuOpen(const Ref<SceneObject>& menu) const {
    const SceneObject* object = menu.get();
    return object && object->activeSelf();
}

// On mobile nothing is selected. Elsewhere the button is also noted as the last selection, so a
// focus set by code makes no cursor sound on the next frame.
void BattleManager::focus(const Ref<Button>& button) {
    const ControlManager* controls = ControlManager::instance->get();
    if (controls && controls->mobile) return;
    if (Button* target = button.get()) {
        target->select();
        lastSelected_ = &target->sceneObject();
    }
}

// The cursor sounds only when the selection moves from one existing object to another within the
// battle layer. The last selection is stored in every case, even when it is empty, so going from a
// button to nothing and then to another button stays silent.
void BattleManager::soundSelectionMoves() {
    const EventSystem* events = EventSystem::current();
    SceneObject* selected = events ? events->currentSelectedObject() : nullptr;
    const SceneObject* layer = battleScene.get();
    const bool onTheLayer = selected && layer && selected->isChildOf(layer);
    if (battleRunning && onTheLayer && lastSelected_ && selected != lastSelected_.get()) {
        playSoundEffect(rpg_sound::kCursor);
    }
    lastSelected_ = selected;
}

void BattleManager::PlayButtonSound(int index) { playSoundEffect(index); }

}  // namespace tunefall
