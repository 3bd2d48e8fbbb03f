/*
 * Counts down by subtracting measured real time, so late frames do not add up to drift. StartRun
 * resets the whole state, onUpdate advances it in steps of updateInterval, and Finish ends it;
 * both callbacks may start the next run.
 */
#include "rhythm/TimeCountDown.h"

#include <cmath>

#include "core/GameUtils.h"
#include "engine/math/ClampedNumber.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<TimeCountDown>();
}

void TimeCountDown::onStart() {
    // Hands the stored callbacks back in, so those set before the start are kept.
    if (time > 0) StartRun(clampedInt(time, "Countdown seconds"), onFinish, onSecond);
}

void TimeCountDown::StartRun(int seconds, std::function<void(bool)> finish, std::function<void(int)> second) {
    time = static_cast<float>(seconds);
    lastUpdate = Time::realtimeSinceStartup();
    running = true;
    updateText = true;
    RefreshText();
    lastWholeSecond = seconds;
    onFinish = std::move(finish);
    onSecond = std::move(second);
}

void TimeCountDown::Stop() { running = false; }

void TimeCountDown::setText(const std::string& value) {
    if (Text* shown = label()) shown->setText(value);
}

void TimeCountDown::setUpdateTextFlag(bool update) { updateText = update; }

void TimeCountDown::onUpdate() {
    if (!running) return;
    // Tested before the subtraction, so the step that falls below zero still shows its text and
    // the finish comes a frame later.
    if (time < 0) {
        Finish();
        // Still running here means the finish callback started a new run.
        if (!running) return;
    }
    const double now = Time::realtimeSinceStartup();
    if (now - lastUpdate < updateInterval) return;
    time -= static_cast<float>(now - lastUpdate);
    const int whole = clampedInt(std::ceil(time), "Countdown seconds");
    // A long gap gives one call with the newest value: from 5 straight to 2 reports only 2.
    if (whole < lastWholeSecond) {
        lastWholeSecond = whole;
        if (const auto second = onSecond) second(lastWholeSecond);  // a copy: the call may start a new run
    }
    RefreshText();
    lastUpdate = now;
}

void TimeCountDown::Finish() {
    // Cleared before the call, or it would undo a run started inside the callback.
    running = false;
    if (const auto finish = onFinish) finish(true);  // a copy: the call may start a new run
}

void TimeCountDown::RefreshText() {
    if (!updateText) return;
    // Rounds up, so 1.98 seconds left shows as 2.
    const int whole = clampedInt(std::ceil(time), "Countdown seconds");
    const std::string number = isTimeFormat ? GameUtils::FormatDuration(whole) : std::to_string(whole);
    setText(prefixTxt + number + endTxt);
}

Text* TimeCountDown::label() {
    // Looked up on first use and then kept.
    if (!text) text = sceneObject().getComponent<Text>();
    return text.get();
}

}  // namespace tunefall
