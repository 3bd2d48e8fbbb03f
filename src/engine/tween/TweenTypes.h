#pragma once
// The small value types a tween's options are made of.
#include <string>
#include <variant>

#include "engine/object/HandleTable.h"

namespace engine {

class Object;

// How a tween with several loops starts each new one: from the start again,
// back and forth, or from where the last loop ended (by the same change).
enum class LoopType { Restart, Yoyo, Incremental };

// What happens to a linked tween while its object is inactive. Either way it
// is killed when the object is destroyed.
enum class LinkBehaviour { KillOnDestroy, PauseWhileInactive };

// An id to find tweens by: none, a number or a name.
using TweenId = std::variant<std::monostate, int, std::string>;

// What a tween animates, for killing or finding tweens by target. An engine
// object is matched by its handle (so a new object at a reused address is a
// different target); anything else by its address.
struct TweenTarget {
    const void* address = nullptr;
    HandleId handle;

    static TweenTarget of(const Object* object);
    static TweenTarget of(const void* address) { return {address, {}}; }
    bool isObject() const { return handle.index != 0; }
    bool isNone() const { return address == nullptr; }
    bool operator==(const TweenTarget& other) const {
        return isObject() ? handle == other.handle : address == other.address && !other.isObject();
    }
};

}  // namespace engine
