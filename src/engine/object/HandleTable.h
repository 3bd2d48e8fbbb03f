#pragma once
// Every engine object (scene object or component) owns one slot of this table.
// A weak reference keeps (index, generation); the slot's generation is bumped
// when its object is destroyed, so a stale reference can never reach freed
// memory, even when the slot has since been reused by a newer object.
// Slots are never reset for the life of the process, so references kept in
// statics stay sound across engine restarts (tests boot many engines).
// Slot 0 is never handed out: the null handle. Checking a handle is inline,
// for every Ref read goes through it. Main thread only.
#include <cstdint>
#include <vector>

namespace engine {

class Object;

struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    constexpr bool operator==(const HandleId&) const = default;
};

class HandleTable {
public:
    static HandleId acquire(Object* object);
    static void release(HandleId id);
    static bool isAlive(HandleId id) {
        return id.index < slots_.size() && slots_[id.index].generation == id.generation &&
               slots_[id.index].object != nullptr;
    }
    static Object* resolve(HandleId id) { return isAlive(id) ? slots_[id.index].object : nullptr; }
    static std::uint32_t liveCount() { return live_; }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    // Constant-initialised, so objects made during static initialisation
    // find the table ready; slot 0 is added with the first object.
    static constinit inline std::vector<Slot> slots_{};
    static constinit inline std::vector<std::uint32_t> freeList_{};
    static constinit inline std::uint32_t live_ = 0;
};

}  // namespace engine
