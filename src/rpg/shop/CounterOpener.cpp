/*
 * Enabling the object opens whichever counters are set, then deactivates it, so that showing it
 * again triggers onEnable once more.
 */
#include "rpg/shop/CounterOpener.h"

#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<CounterOpener>();

}  // namespace

void CounterOpener::onEnable() {
    if (Shop* counter = shop.get()) counter->OpenShop();
    if (Inn* counter = inn.get()) counter->OpenInnAt(innPrice);
    sceneObject().setActive(false);
}

}  // namespace tunefall
