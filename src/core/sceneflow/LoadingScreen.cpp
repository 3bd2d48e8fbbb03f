/*
 * Starts the scene load in BeginLoad and steers it from onUpdate, which reports progress, warms
 * one asset and decides again whether the loaded scene may activate. A failed load sets failed_,
 * which stops those updates until Retry begins a new load. warmed_ is kept across a retry, so
 * assets already requested are not requested again.
 */
#include "core/sceneflow/LoadingScreen.h"

#include <algorithm>
#include <cmath>

#include "core/GameConstants.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<LoadingScreen>();
}  // namespace

std::string LoadingScreen::OfflineHint(float elapsedSeconds) {
    const int waitSeconds = GameConstants::OFFLINE_WAIT_MS / 1000;
    // With a 15 s wait, 5.2 s elapsed leaves 9.8, rounded up to 10s; at 16 s the -1 is clamped to
    // 0s.
    const double left = std::ceil(static_cast<double>(waitSeconds) - elapsedSeconds);
    const int seconds = static_cast<int>(std::clamp(left, 0.0, static_cast<double>(GameConstants::OFFLINE_WAIT_MS)));
    return std::string(kOfflineHint) + std::to_string(seconds) + "s";
}

void LoadingScreen::onStart() { BeginLoad(); }

void LoadingScreen::BeginLoad() {
    failed_ = false;
    elapsed = 0;
    if (retryButton) retryButton->setActive(false);
    loadOperation = Engine::require().scenes().loadSceneAsync(kSceneToLoad);
    // Set at once, so a quick load does not activate before onUpdate has checked the conditions.
    loadOperation.setAllowSceneActivation(!activationHeld_ && minShowSeconds <= 0 && warm());
}

void LoadingScreen::Retry() {
    if (failed_) BeginLoad();
}

void LoadingScreen::onUpdate() {
    if (failed_) return;
    if (loadOperation.failed()) {
        ShowFailure();
        return;
    }
    ShowProgress(loadOperation.progress());
    elapsed += Time::deltaTime();
    // Comes after ShowProgress, because both write percentText and the hint has to win.
    if (loadOperation.progress() > kHintAfterProgress && elapsed > kHintAfterSeconds) SetText(OfflineHint(elapsed));
    WarmUpNext();
    loadOperation.setAllowSceneActivation(!activationHeld_ && elapsed >= minShowSeconds && warm());
}

void LoadingScreen::WarmUpNext() {
    if (warm()) return;
    // One index runs through both lists: with 3 sprites and 2 templates, index 3 is the first
    // template. It advances whatever the load returns, so a missing asset does not hold up the
    // scene.
    const std::size_t next = warmed_++;
    if (next < warmUpSprites.size()) {
        Resources::load<Sprite>(warmUpSprites[next]);
    } else {
        Resources::load<Template>(warmUpTemplates[next - warmUpSprites.size()]);
    }
}

void LoadingScreen::ShowProgress(float progress) {
    if (fill) {
        if (RectTransform* bar = fill->sceneObject().rectTransform()) {
            bar->setSizeDelta({minWidth + progress * (maxWidth - minWidth), bar->sizeDelta().y});
        }
    }
    // The cast cuts off the fraction, so 0.999 shows 99%.
    SetText(std::to_string(static_cast<int>(progress * 100)) + "%");
}

void LoadingScreen::ShowFailure() {
    failed_ = true;
    Log::error(std::string("LoadingScreen: the scene ") + kSceneToLoad + " could not be loaded");
    SetText(kFailureText);
    if (retryButton) retryButton->setActive(true);
}

void LoadingScreen::SetText(const std::string& text) {
    if (percentText) percentText->setText(text);
}

}  // namespace tunefall
