/*
 * Hands out and takes back slots of the shared table, reusing the most recently freed slot first.
 */
#include "engine/object/HandleTable.h"

namespace engine {

HandleId HandleTable::acquire(Object* object) {
    if (slots_.empty()) slots_.push_back(Slot{});  // slot 0: the null handle
    std::uint32_t index;
    if (!freeList_.empty()) {
        index = freeList_.back();
        freeList_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(Slot{});
    }
    slots_[index].object = object;
    ++live_;
    return {index, slots_[index].generation};
}

void HandleTable::release(HandleId id) {
    if (id.index == 0 || !isAlive(id)) return;
    Slot& slot = slots_[id.index];
    slot.object = nullptr;
    // The first owner of slot 3 holds {3, 1} and the next gets {3, 2}, so the old handle fails
    // isAlive from here on.
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;  // 0 never matches a live slot
    freeList_.push_back(id.index);
    --live_;
}

}  // namespace engine
