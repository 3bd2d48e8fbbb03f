#include "engine/object/HandleTable.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 reserved
    std::vector<std::uint32_t> freeList;
    std::uint32_t live = 0;
};

Table& table() {
    static Table instance;
    return instance;
}

}  // namespace

HandleId HandleTable::acquire(Object* object) {
    Table& t = table();
    std::uint32_t index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[index].object = object;
    ++t.live;
    return {index, t.slots[index].generation};
}

void HandleTable::release(HandleId id) {
    Table& t = table();
    if (!isAlive(id)) return;
    Slot& slot = t.slots[id.index];
    slot.object = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;  // 0 never matches a live slot
    t.freeList.push_back(id.index);
    --t.live;
}

bool HandleTable::isAlive(HandleId id) {
    const Table& t = table();
    return id.index != 0 && id.index < t.slots.size() && t.slots[id.index].generation == id.generation &&
           t.slots[id.index].object != nullptr;
}

Object* HandleTable::resolve(HandleId id) { return isAlive(id) ? table().slots[id.index].object : nullptr; }

std::uint32_t HandleTable::liveCount() { return table().live; }

}  // namespace engine
