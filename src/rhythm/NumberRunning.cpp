#include "rhythm/NumberRunning.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GameUtils.h"
#include "core/NumberFormat.h"
#include "engine/math/ClampedNumber.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<NumberRunning>();
}

void NumberRunning::startRun(double from, double to, float duration, std::function<void()> done) {
    numFrom = from;
    numTo = to;
    onDone = std::move(done);
    if (from == to) {
        refreshText();
        finish();
        return;
    }
    step = stepFor(from, to, duration, Time::deltaTime());
    running = true;
}

// (to - from) / (frames in the duration), cut toward zero, at least one unit.
// A duration of no frames at all lands in one step.
int NumberRunning::stepFor(double from, double to, float duration, float frameSeconds) {
    const double frames = frameSeconds > 0 ? double(duration) / double(frameSeconds) : 0;
    double perFrame = frames >= 1 ? (to - from) / frames : to - from;
    const int whole = engine::clampedInt(perFrame, "Running number step");
    if (whole == 0) return from < to ? 1 : -1;
    return whole;
}

void NumberRunning::onUpdate() {
    if (!running) return;
    const bool stepFits = step > 0 ? numFrom < numTo - step : numFrom > numTo - step;
    if (stepFits) {
        numFrom += step;
        refreshText();
        return;
    }
    numFrom = numTo;
    refreshText();
    finish();
}

void NumberRunning::finish() {
    running = false;
    if (const auto done = onDone) done();  // a copy: the call may start a new run
}

void NumberRunning::setText(const std::string& value) {
    if (!text) text = sceneObject().getComponent<Text>();
    if (text) text->setText(value);
}

void NumberRunning::refreshText() {
    setText(prefix + (isDotFormat ? GameUtils::FormatThousands(numFrom) : plainNumberText(numFrom)) + suffix);
}

}  // namespace tunefall
