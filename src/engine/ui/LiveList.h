#pragma once
// The live components of one type, in the order they became live, for one
// run of the engine. A component adds itself in onEnable and removes itself
// in onDisable, so every pointer in the list is to a live component (destroy
// always runs onDisable first).
#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/RunLocal.h"

namespace engine {

template <class T>
class LiveList {
public:
    void add(T* item) { items_->push_back(item); }
    void remove(T* item) { std::erase(*items_, item); }
    std::span<T* const> items() { return *items_; }
    // A copy, for walks whose steps may enable or disable members.
    std::vector<T*> snapshot() { return *items_; }

private:
    RunLocal<std::vector<T*>> items_;
};

}  // namespace engine
