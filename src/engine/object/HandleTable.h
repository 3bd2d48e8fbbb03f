#pragma once
// Every engine object (scene object or component) owns one slot of this table.
// A weak reference keeps (index, generation); the slot's generation is bumped
// when its object is destroyed, so a stale reference can never reach freed
// memory, even when the slot has since been reused by a newer object.
// Slots are never reset for the life of the process, so references kept in
// statics stay sound across engine restarts (tests boot many engines).
// Main thread only.
#include <cstdint>

namespace engine {

class Object;

struct HandleId {
    std::uint32_t index = 0;  // slot 0 is never handed out: the null handle
    std::uint32_t generation = 0;
    constexpr bool operator==(const HandleId&) const = default;
};

class HandleTable {
public:
    static HandleId acquire(Object* object);
    static void release(HandleId id);
    static bool isAlive(HandleId id);
    static Object* resolve(HandleId id);
    static std::uint32_t liveCount();
};

}  // namespace engine
