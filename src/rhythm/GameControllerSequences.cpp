// The stage's animation sequences around a song: the intro before play, the
// end after a cleared song and the lose sequence after a defeat. Each one
// hides the play widgets, plays its objects one after another and ends in its
// done-step; skipping runs the done-step at once and stops the sequence, so
// the done-step runs exactly once either way.
#include "core/AudioManager2.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "rhythm/Dialog.h"
#include "rhythm/GameController.h"
#include "rhythm/GameUI.h"
#include "rhythm/MapData.h"

namespace tunefall {
namespace {

constexpr float kSequenceLeadSeconds = 1;

const AnimationClip* firstClip(const AnimatorController& controller) {
    for (const AnimatorLayer& layer : controller.layers) {
        for (const AnimatorState& state : layer.states) {
            if (state.clip) return state.clip.get();
        }
    }
    return nullptr;
}

// Seconds the first clip of an animator's controller takes at the speed of
// the state the first layer is in (a state that does not advance counts once).
float animationSeconds(const Animator& animator) {
    const std::shared_ptr<const AnimatorController>& controller = animator.controller();
    const AnimationClip* clip = controller ? firstClip(*controller) : nullptr;
    if (!clip) return 0;
    const float speed = animator.getCurrentStateInfo(0).speed;
    return speed > 0 ? clip->length / speed : clip->length;
}

void stopStageMusic() {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
}

}  // namespace

void GameController::beginSequence(std::function<void()> doneStep) {
    if (gameUI) gameUI->StartAnimation();
    skipAction = std::move(doneStep);
}

// Takes skipAction before running it, so neither a later skip nor the end of
// a sequence can run it again. Every done-step first stops the stage's music
// and makes the game ready to start.
void GameController::runDoneStep() {
    std::function<void()> doneStep = std::move(skipAction);
    skipAction = nullptr;
    if (!doneStep) return;
    stopStageMusic();
    isReadyToStart = true;
    doneStep();
}

void GameController::playStageMusic(const std::string& clipName) {
    if (clipName.empty()) return;
    AudioManager2* audio = AudioManager2::Instance();
    std::shared_ptr<AudioClip> clip = AudioClip::load(clipName);
    if (!clip) {
        Log::warning("Stage music " + clipName + " is missing");
        return;
    }
    if (audio) audio->PlayBGMusic(clip, true);
}

Routine GameController::PlayStartAnimations() {
    beginSequence([this] {
        if (!isStarted) startGame(1);
    });
    if (mapData) playStageMusic(mapData->backgroundMusicStart);
    std::vector<Ref<SceneObject>> animations = stageList(&MapData::listStartAnimation);
    co_await RunSequence(std::move(animations));
}

Routine GameController::PlayEndAnimations() {
    beginSequence([this] { NextLevel(); });
    co_await PrepareEndOrLoseSequence();
    std::vector<Ref<SceneObject>> animations = stageList(&MapData::listEndAnimation);
    co_await RunSequence(std::move(animations));
}

Routine GameController::PlayLoseAnimations() {
    beginSequence([this] {
        if (gameUI) gameUI->ShowReplayScreen();
    });
    co_await PrepareEndOrLoseSequence();
    std::vector<Ref<SceneObject>> animations = stageList(&MapData::listLoseAnimation);
    co_await RunSequence(std::move(animations));
}

Routine GameController::PrepareEndOrLoseSequence() {
    FocusCharacter(nullptr);
    if (mapData) playStageMusic(mapData->backgroundMusicEnd);
    co_await wait::seconds(kSequenceLeadSeconds);
}

// A copy of one of the stage's sequences (empty without a stage): the stage
// may change while it plays. Kept in a named local by the callers, as g++ 12
// destroys a temporary in a co_await expression twice.
std::vector<Ref<SceneObject>> GameController::stageList(std::vector<Ref<SceneObject>> MapData::*list) const {
    return mapData ? (*mapData).*list : std::vector<Ref<SceneObject>>{};
}

// The objects one after another, then the sequence's done-step.
Routine GameController::RunSequence(std::vector<Ref<SceneObject>> animations) {
    for (const Ref<SceneObject>& animation : animations) co_await RunAnimation(animation);
    runDoneStep();
}

Routine GameController::RunAnimation(Ref<SceneObject> animation) {
    if (!animation) co_return;
    if (Animator* animator = animation->getComponent<Animator>()) {
        animation->setActive(true);
        co_await wait::seconds(animationSeconds(*animator));
        if (animation) animation->setActive(false);
        co_return;
    }
    if (Dialog* dialog = animation->getComponent<Dialog>()) {
        dialog->Load("maps/" + songID + "Dialogue", nullptr);
        co_await wait::until([animation] { return !animation || !animation->activeInHierarchy(); });
        co_return;
    }
    Log::error("Thieu component Dialog");
}

void GameController::SkipAnimation() {
    runDoneStep();
    if (animationCoroutine.isRunning()) stopRoutine(animationCoroutine);
    animationCoroutine = {};
    if (MapData* stage = mapData.get()) {
        for (const auto* list : {&stage->listStartAnimation, &stage->listEndAnimation, &stage->listLoseAnimation}) {
            for (const Ref<SceneObject>& animation : *list) {
                if (animation && animation->activeSelf()) animation->setActive(false);
            }
        }
    }
    if (gameUI) gameUI->EndAnimation();
}

}  // namespace tunefall
