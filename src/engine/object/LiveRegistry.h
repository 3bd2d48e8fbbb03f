#pragma once
// The live components of one class (and its subclasses), in scene order,
// kept by the engine as they come and go (LiveIndex.h): what the renderer,
// the event system and the queries use instead of walking the scene.
//
// A class gets a registry by declaring it once, at namespace scope in its
// own source file (static initialisation, before any engine runs):
//   const bool registry = LiveRegistry<Camera>::declare();
#include <iterator>
#include <span>
#include <type_traits>

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/LiveIndex.h"

namespace engine {

// The registry's members as T pointers.
template <class T>
class LiveView {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T*;
        iterator() = default;
        explicit iterator(Component* const* at) : at_(at) {}
        T* operator*() const { return static_cast<T*>(*at_); }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const iterator&) const = default;

    private:
        Component* const* at_ = nullptr;
    };

    explicit LiveView(std::span<Component* const> members) : members_(members) {}
    iterator begin() const { return iterator(members_.data()); }
    iterator end() const { return iterator(members_.data() + members_.size()); }
    std::size_t size() const { return members_.size(); }
    bool empty() const { return members_.empty(); }
    T* operator[](std::size_t i) const { return static_cast<T*>(members_[i]); }

private:
    std::span<Component* const> members_;
};

template <class T>
class LiveRegistry {
    static_assert(std::is_base_of_v<Component, T>, "registries hold components");

public:
    static bool declare() {
        (void)kindId();
        return true;
    }
    // Empty when no engine runs.
    static LiveView<T> live() {
        LiveIndex* index = LiveIndex::current();
        return LiveView<T>(index ? index->kind(kindId()) : std::span<Component* const>{});
    }

private:
    static bool test(Component& component) { return component.type().template cast<T>(&component) != nullptr; }
    static std::uint32_t kindId() {
        static const std::uint32_t id = LiveIndex::declareKind(&test);
        return id;
    }
};

}  // namespace engine
