/*
 * Asks whether the player likes the game and, on yes, whether to open the store page. One panel
 * serves both steps: setStep swaps the question, the button labels and the click actions, so the
 * current step exists only as those listeners. RandomShow and Open go back to the first step
 * before showing the panel; RateNow stores the flag that isRated reads.
 */
#include "catalogue/home/RatePopup.h"

#include "core/GameConstants.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "engine/prefs/Prefs.h"
#include "platform/PlatformServices.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<RatePopup>();

void label(Button* button, const char* text) {
    if (!button) return;
    if (Text* caption = button->getComponentInChildren<Text>(true)) caption->setText(text);
}

}  // namespace

bool RatePopup::isRated() { return engine::Prefs::getInt(kRatedKey, 0) == 1; }

void RatePopup::onStart() {
    Popup::onStart();
    ShowLikeQuestion();
}

void RatePopup::RandomShow() {
    engine::Log::info(std::string(" Is rate ") + (isRated() ? "True" : "False"));
    // The flag is tested first, so no random number is drawn once it is set; of 0, 1 and 2 only 0
    // shows the prompt.
    if (isRated() || engine::Random::range(0, 3) != 0) return;
    Open();
}

void RatePopup::Open() {
    ShowLikeQuestion();
    showPopup();
}

void RatePopup::setStep(const char* yesLabel, void (RatePopup::*onYes)(), const char* noLabel,
                        void (RatePopup::*onNo)(), const char* question) {
    const Ref<RatePopup> self(this);
    const auto bind = [&self](Button* button, void (RatePopup::*action)()) {
        if (!button) return;
        // Without this a button would also run the action of the step before, since the steps
        // share the same two buttons.
        button->onClick().removeAllListeners();
        button->onClick().addListener([self, action] {
            if (RatePopup* prompt = self.get()) (prompt->*action)();
        });
    };
    label(btnYes.get(), yesLabel);
    label(btnNo.get(), noLabel);
    bind(btnYes.get(), onYes);
    bind(btnNo.get(), onNo);
    if (status) status->setText(question);
}

void RatePopup::ShowLikeQuestion() {
    setStep("Có chứ <3", &RatePopup::ShowLike, "Ghét vãi", &RatePopup::NotRate, enjoy);
}

void RatePopup::ShowLike() {
    setStep("Ngay và luôn", &RatePopup::RateNow, "Biến !!!", &RatePopup::RemindLater, like);
    ReShow();
}

void RatePopup::showUnlike() {
    setStep("Ok, sure", &RatePopup::RateNow, "No, thanks", &RatePopup::RemindLater, dont_like);
    ReShow();
}

void RatePopup::RateNow() {
    hidePopup();
    PlatformServices::linkOpener().openLink(GameConstants::STORE_LINK);
    // Records that the store page was asked for; whether a rating was given is not known here.
    engine::Prefs::setInt(kRatedKey, 1);
    engine::Prefs::save();
}

void RatePopup::NotRate() { hidePopup(); }

// Only hides: asking later must never close the game.
void RatePopup::RemindLater() { hidePopup(); }

}  // namespace tunefall
