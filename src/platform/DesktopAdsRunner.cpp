/*
 * Keeps one persistent object per engine run that calls the registered ticks each frame. Ticks
 * that return false are dropped, and ticks registered during the pass are carried over to the next
 * frame.
 */
#include "platform/DesktopAdsRunner.h"

#include <algorithm>

#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"

namespace tunefall {

using namespace engine;

namespace {
const bool registered = ComponentType::registerType<DesktopAdsRunner>();
}

DesktopAdsRunner* DesktopAdsRunner::add(Tick tick) {
    if (!*instance) {
        SceneObject* object = SceneObject::create("DesktopAds");
        object->dontDestroyOnLoad();
        instance = object->addComponent<DesktopAdsRunner>();
    }
    (*instance)->ticks_.push_back(std::move(tick));
    return instance->get();
}

void DesktopAdsRunner::onUpdate() {
    const double now = Time::realtimeSinceStartup();
    // A tick may add another (an SDK made during it): run over a snapshot.
    std::vector<Tick> ticks = ticks_;
    std::vector<Tick> kept;
    for (Tick& tick : ticks) {
        if (tick(now)) kept.push_back(std::move(tick));
    }
    // New ticks sit at the tail of ticks_. With three ticks, where one adds a fourth and another
    // returns false, kept holds two, one is added, and three remain.
    const std::size_t addedMeanwhile = ticks_.size() - ticks.size();
    kept.insert(kept.end(), ticks_.end() - static_cast<std::ptrdiff_t>(addedMeanwhile), ticks_.end());
    ticks_ = std::move(kept);
}

}  // namespace tunefall
