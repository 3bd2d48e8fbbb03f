/*
 * Runs the inn menu from opening to farewell. OpenInnAt sets the price that the prompt and the
 * payment use; Stay checks the gold and starts StayCo, which pays, fades out and in, and ends in
 * CloseInn. While that routine runs, staying_ blocks further stays, the cancel buttons and
 * closing.
 */
#include "rpg/inn/Inn.h"

#include "core/RolePlayingSounds.h"
#include "core/sceneflow/ScreenFade.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "overworld/dialog/DialogManager.h"
#include "overworld/walker/TouchControls.h"
#include "rpg/GameManager.h"
#include "rpg/battle/FieldMusic.h"
#include "rpg/inn/InnStay.h"
#include "rpg/shop/ShopTill.h"

namespace tunefall {
namespace {

using namespace engine;

const bool registered = ComponentType::registerType<Inn>();

void setMenuFlags(bool open) {
    if (GameManager* manager = GameManager::instance->get()) manager->gameMenuOpen = manager->innActive = open;
}

}  // namespace

bool Inn::open() const { return innMenu && innMenu->activeSelf(); }

bool Inn::OpenInnAt(int price) {
    // Checked before anything changes, so a refused price opens nothing and leaves innPrice as it
    // was.
    if (const std::optional<std::string> refusal = innPriceRefusal(price)) {
        Log::error("Inn refused :: " + *refusal);
        return false;
    }
    innPrice = price;
    if (TouchControls* touch = TouchControls::instance->get()) touch->Show(false);
    setMenuFlags(true);
    if (SceneObject* menu = innMenu.get()) menu->setActive(true);
    refreshGold();
    return true;
}

void Inn::OpenInnPrompt() {
    if (SceneObject* prompt = innPrompt.get()) prompt->setActive(true);
    if (Text* question = innPromtText.get()) question->setText(stayQuestion(innPrice));
}

void Inn::CloseInnPrompt() {
    if (SceneObject* prompt = innPrompt.get()) prompt->setActive(false);
}

void Inn::Stay() {
    // Another press during the stay would start a second routine and charge the party again.
    if (staying_) return;
    // Set ahead of the gold check and taken back below when the stay is refused, so that leaving
    // afterwards still counts as leaving by the button.
    stayed = true;
    CloseInnPrompt();
    GameManager* manager = GameManager::instance->get();
    // Gold equal to the price is enough. A missing manager ends in the same message as too little
    // gold.
    if (manager && manager->currentGold >= innPrice) {
        startRoutine(StayCo());
        return;
    }
    if (MessageLine* line = messageLine.get()) line->Show(kNotEnoughGold);
    stayed = false;
}

Routine Inn::StayCo() {
    staying_ = true;
    GameManager* manager = GameManager::instance->get();
    std::vector<CharacterStatus*> everyMember;
    // There is no IsInParty check, so members who have not joined are passed to stayAtInn as well.
    for (int i = 0; manager && i < manager->PartySize(); ++i) everyMember.push_back(manager->Member(i));
    if (manager) stayAtInn(innPrice, manager->currentGold, everyMember);
    refreshGold();
    // Only the menu goes away here; gameMenuOpen and innActive stay set until CloseInn, 3.5 s of
    // waits later.
    if (SceneObject* menu = innMenu.get()) menu->setActive(false);
    if (ScreenFade* fade = ScreenFade::instance->get()) fade->FadeToBlack();
    co_await wait::seconds(1.5);
    playSoundEffect(rpg_sound::kRest);
    co_await wait::seconds(1);
    if (ScreenFade* fade = ScreenFade::instance->get()) fade->FadeFromBlack();
    co_await wait::seconds(1);
    // Has to be cleared first, because CloseInn returns at once while it is set and the menu flags
    // would then stay on.
    staying_ = false;
    CloseInn();
}

void Inn::CloseInn() {
    if (staying_) return;
    if (TouchControls* touch = TouchControls::instance->get()) touch->Show(true);
    if (SceneObject* menu = innMenu.get()) menu->setActive(false);
    CloseInnPrompt();
    setMenuFlags(false);
    // After a stay no press is pending; leaving by the button, its release is.
    if (DialogManager* dialog = DialogManager::instance->get()) dialog->SayGoodBye(sayGoodBye, !stayed);
    // Reset only after SayGoodBye has been given its value, so the next visit starts as one
    // without a stay.
    stayed = false;
}

void Inn::refreshGold() {
    const GameManager* manager = GameManager::instance->get();
    if (Text* gold = goldText.get()) gold->setText(std::to_string(manager ? manager->currentGold : 0) + "g");
}

void Inn::onUpdate() {
    if (!open() || staying_) return;
    if (!Input::getButtonDown("RPGCanclePC") && !Input::getButtonDown("RPGCancleJoy")) return;
    // Cancel goes back one layer at a time: the first press closes the prompt, the next leaves the
    // inn.
    if (innPrompt && innPrompt->activeSelf()) {
        playSoundEffect(rpg_sound::kCancel);
        CloseInnPrompt();
        return;
    }
    CloseInn();
}

}  // namespace tunefall
