#pragma once
// The live components that the frame phases and the per-type registries
// visit, kept in scene order (SceneOrder.h) as components come and go, so
// no frame walks the scene to find them.
//
// Lists: one per frame phase (components not started yet; those whose type
// overrides onFixedUpdate, onUpdate, onLateUpdate) and one per declared
// kind (every live component that is a Camera, a WorldRenderable...).
//
// How a list stays right:
// - Lifecycle tells the index when a component becomes live, stops being
//   live or has started. A newcomer waits in the list's pending set; one
//   that leaves stays where it is, marked by its own state as no longer
//   belonging, until the list is next read.
// - Reading a list (a phase beginning, a registry asked) first drops every
//   member that no longer belongs, then sorts the newcomers by scene order
//   and merges them in. A phase works on a copy taken then, so what happens
//   during it waits for the next one, as the frame order promises.
// - An object moved in the tree (reparented, re-ordered among its siblings,
//   moved to the scene of surviving objects) takes its subtree's members out
//   of every list before the move and puts the live ones back after it, so
//   the sorted lists never hold an element out of place.
// - Before the memory of destroyed components is released at the end of a
//   frame, every list drops what no longer belongs, so no list ever points
//   to freed memory; and only members that belong are ever compared.
// Main thread only.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Component;
class SceneObject;

enum class LivePhase { Start, FixedUpdate, Update, LateUpdate };

class LiveIndex {
public:
    static constexpr std::size_t kMaxKinds = 24;

    // A class T whose live components the engine keeps a registry of
    // (LiveRegistry<T>); done once per class during static initialisation.
    using KindTest = bool (*)(Component&);
    static std::uint32_t declareKind(KindTest test);

    LiveIndex();
    ~LiveIndex();
    LiveIndex(const LiveIndex&) = delete;
    LiveIndex& operator=(const LiveIndex&) = delete;

    // The running engine's index; none when no engine runs.
    static LiveIndex* current();

    // From Lifecycle.
    static void joined(Component& component);
    static void left(Component& component);
    static void started(Component& component);
    static void beforeMove(SceneObject& subtree);
    static void afterMove(SceneObject& subtree);

    // A copy of the phase's members in scene order, taken now. The copy is
    // the phase's own until it is asked for again.
    std::span<Component* const> beginPhase(LivePhase phase);
    // The live members of a kind, in scene order.
    std::span<Component* const> kind(std::uint32_t kindId);
    // Drops every member that no longer belongs (end of frame, shutdown).
    void dropLeavers();

private:
    struct List {
        std::uint32_t bit = 0;
        std::vector<Component*> members;  // in scene order; some may no longer belong
        std::vector<Component*> pending;  // newcomers, in any order
        bool hasLeavers = false;
    };

    bool belongs(const List& list, std::size_t index, const Component& component) const;
    void add(Component& component);
    void markLeaving(Component& component);
    void take(std::size_t index, Component& component);
    void settle(std::size_t index);
    void dropLeavers(std::size_t index);
    std::uint32_t wantedLists(const Component& component) const;

    static constexpr std::size_t kPhases = 4;
    std::vector<List> lists_;
    std::array<std::vector<Component*>, kPhases> phaseCopies_;
};

}  // namespace engine
