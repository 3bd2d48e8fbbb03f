/*
 * Being selected logs a fixed line, then hands the slot's number to slot_lists::highlight, so the
 * list on show decides what to display.
 */
#include "rpg/menu/slots/ReadHilightedButton.h"

#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "rpg/menu/slots/SlotLists.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<ReadHilightedButton>();
}  // namespace

void ReadHilightedButton::onSelect(engine::BaseEventData&) {
    engine::Log::info(kSelectedLine);
    slot_lists::highlight(buttonValue);
}

}  // namespace tunefall
