/*
 * Acts on the object's Animator in answer to animation events, and can switch it off through a
 * routine once a one-shot state has finished. SetTrigger and MoveToLastFrame go through
 * EnableAnimator, which cancels that routine first, so a pending switch-off cannot undo them.
 * SetActive reads its argument with the text helpers at the top.
 */
#include "overworld/animation/AnimatorHandler.h"

#include <map>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"

namespace tunefall {
namespace {

using namespace engine;

const bool registered = ComponentType::registerType<AnimatorHandler>();

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    // The last index is inclusive, hence the + 1: for " ab " it is 2 - 1 + 1 = 2 characters.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Empty parts are kept: "a,,b" gives three, and an empty text gives one empty part.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// "Key:Value,Key:Value"; a later key replaces an earlier one.
std::map<std::string, std::string> parsePairs(const std::string& text) {
    std::map<std::string, std::string> pairs;
    for (const std::string& item : split(text, ',')) {
        const std::vector<std::string> parts = split(item, ':');
        // An item without a colon, or with more than one, is logged and skipped; the other pairs
        // still count.
        if (parts.size() != 2) {
            Log::warning("Invalid format error: " + item + ". Correct format is 'Key:Value,Key:Value,...'");
            continue;
        }
        pairs[trimmed(parts[0])] = trimmed(parts[1]);
    }
    return pairs;
}

}  // namespace

// Finds the Animator on first use and again whenever the reference reads as none. The result can
// be null, so callers test it.
Animator* AnimatorHandler::animator() {
    if (!animator_) animator_ = getComponent<Animator>();
    return animator_.get();
}

void AnimatorHandler::SetTrigger(std::string name) {
    EnableAnimator(true);
    if (Animator* playing = animator()) playing->setTrigger(name);
}

void AnimatorHandler::EnableAnimator(bool on) {
    StopDisableAnimatorJob();
    if (Animator* playing = animator()) playing->setEnabled(on);
}

void AnimatorHandler::StopDisableAnimatorJob() {
    if (disableAnimatorJob_.isRunning()) stopRoutine(disableAnimatorJob_);
    disableAnimatorJob_ = {};
}

void AnimatorHandler::MoveToLastFrame(std::string state) {
    Animator* playing = animator();
    // The loop test looks at the state now playing, not at the one asked for.
    if (!playing || playing->getCurrentStateInfo(0).loop) return;
    EnableAnimator(true);
    // Layer 0 at normalized time 1, the end of the state.
    playing->play(state, 0, 1);
}

void AnimatorHandler::OnAnimationEnd(int keepEnabled) {
    if (keepEnabled != 0) return;
    Animator* playing = animator();
    if (!playing || playing->isInTransition(0)) return;
    const AnimatorStateInfo current = playing->getCurrentStateInfo(0);
    if (current.loop) return;
    // Cancelling first keeps a repeated event from leaving two jobs running.
    StopDisableAnimatorJob();
    disableAnimatorJob_ = startRoutine(DisableWhenEnded(current.name));
}

Routine AnimatorHandler::DisableWhenEnded(std::string state) {
    while (true) {
        Animator* playing = animator();
        if (!playing) co_return;
        const AnimatorStateInfo current = playing->getCurrentStateInfo(0);
        // The job belongs to the state that was playing when it began. Once another state has
        // taken over, it ends and leaves the Animator enabled.
        if (current.name != state || current.loop) co_return;
        if (current.normalizedTime >= 1) {
            co_await wait::endOfFrame();
            // Looked up again, because the Animator may have gone during the wait.
            if (Animator* stillThere = animator()) stillThere->setEnabled(false);
            co_return;
        }
        co_await wait::nextFrame();
    }
}

void AnimatorHandler::SetActive(std::string text) {
    const std::map<std::string, std::string> pairs = parsePairs(text);
    const auto active = pairs.find("Active");
    if (active == pairs.end()) {
        Log::warning("Key:Active is not found");
        return;
    }
    // The match is exact, so "true" or "1" is refused and the object stays as it was.
    if (active->second != "True" && active->second != "False") {
        Log::error("SetActive string parameter must be Active:True or Active:False");
        return;
    }
    CachedSceneObject()->setActive(active->second == "True");
}

void AnimatorHandler::Destroy() { Object::destroy(CachedSceneObject()); }

void AnimatorHandler::PlayJingle(std::string name) { Log::info("[PlayJingle] jingleName = " + name); }

}  // namespace tunefall
