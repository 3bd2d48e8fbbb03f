/*
 * Keeps one sorted list per frame phase and per kind, each with its own bit, and does the sorting
 * only when a list is needed. Two masks drive it: wantedLists works out where a component belongs
 * now, while its listed_ records which lists hold it, as member or newcomer. Joining queues a
 * component and leaving merely flags its lists; settle then brings a list up to date. Changes of
 * scene order have to be wrapped in beforeMove and afterMove, because the binary searches rely on
 * members being sorted.
 */
#include "engine/object/LiveIndex.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/object/SceneOrder.h"

namespace engine {
namespace {

// Few newcomers are inserted one by one, more are sorted and merged.
constexpr std::size_t kInsertOneByOne = 8;

// A function-local static, so kinds declared during static initialisation find the vector built,
// whichever source file runs first.
std::vector<LiveIndex::KindTest>& kindTests() {
    static std::vector<LiveIndex::KindTest> tests;
    return tests;
}

// The phases take the first four lists, so kind 2 lives in list 6.
std::size_t listCount() { return 4 + kindTests().size(); }

bool inSceneOrder(const Component* a, const Component* b) { return precedesInSceneOrder(*a, *b); }

}  // namespace

std::uint32_t LiveIndex::declareKind(KindTest test) {
    // With the four phases, the limit of 24 kinds uses 28 bits, which fits the 32-bit masks.
    if (kindTests().size() == kMaxKinds) {
        std::fprintf(stderr, "Too many live registries (at most %zu)\n", kMaxKinds);
        std::abort();
    }
    kindTests().push_back(test);
    return static_cast<std::uint32_t>(kindTests().size() - 1);
}

// The number of lists is fixed here; a kind declared later has none in this index, and kind()
// returns an empty span for it.
LiveIndex::LiveIndex() : lists_(listCount()) {
    for (std::size_t i = 0; i < lists_.size(); ++i) lists_[i].bit = 1u << i;
}

LiveIndex::~LiveIndex() = default;

LiveIndex* LiveIndex::current() {
    Engine* engine = Engine::current();
    return engine ? &engine->liveIndex() : nullptr;
}

std::uint32_t LiveIndex::wantedLists(const Component& component) const {
    if (!component.live_) return 0;
    const ComponentType& type = component.type();
    // The kind tests run once per type, on its first live component, and the answer is kept. A
    // type matching kinds 0 and 2 stores binary 101, which the shift below turns into 1010000,
    // lists 4 and 6.
    if (type.liveKinds_ < 0) {
        std::uint32_t kinds = 0;
        for (std::size_t k = 0; k < kindTests().size(); ++k) {
            if (kindTests()[k](const_cast<Component&>(component))) kinds |= 1u << k;
        }
        type.liveKinds_ = kinds;
    }
    const ComponentHooks& hooks = type.hooks();
    std::uint32_t wanted = static_cast<std::uint32_t>(type.liveKinds_) << kPhases;
    if (!component.started_) wanted |= 1u << std::size_t(LivePhase::Start);
    if (hooks.fixedUpdate) wanted |= 1u << std::size_t(LivePhase::FixedUpdate);
    if (hooks.update) wanted |= 1u << std::size_t(LivePhase::Update);
    if (hooks.lateUpdate) wanted |= 1u << std::size_t(LivePhase::LateUpdate);
    return wanted;
}

bool LiveIndex::belongs(const List& list, std::size_t, const Component& component) const {
    return (wantedLists(component) & list.bit) != 0;
}

void LiveIndex::add(Component& component) {
    // A component that left and came back before the list was read still has its bit, so it is not
    // queued twice; dropLeavers then keeps it because it belongs again.
    const std::uint32_t fresh = wantedLists(component) & ~component.listed_;
    if (fresh == 0) return;
    for (List& list : lists_) {
        if (fresh & list.bit) list.pending.push_back(&component);
    }
    component.listed_ |= fresh;
}

void LiveIndex::markLeaving(Component& component) {
    for (List& list : lists_) {
        if (component.listed_ & list.bit) list.hasLeavers = true;
    }
}

void LiveIndex::joined(Component& component) {
    if (LiveIndex* index = current()) index->add(component);
}

void LiveIndex::left(Component& component) {
    if (LiveIndex* index = current()) index->markLeaving(component);
}

// All its lists are flagged, but dropLeavers tests each one, so once started_ is set only the
// Start list loses it.
void LiveIndex::started(Component& component) {
    if (LiveIndex* index = current()) index->markLeaving(component);
}

void LiveIndex::dropLeavers(std::size_t index) {
    List& list = lists_[index];
    if (!list.hasLeavers) return;
    const auto leaves = [&](Component* component) {
        if (belongs(list, index, *component)) return false;
        // Clearing the bit lets add queue the component again later.
        component->listed_ &= ~list.bit;
        return true;
    };
    std::erase_if(list.members, leaves);
    std::erase_if(list.pending, leaves);
    list.hasLeavers = false;
}

void LiveIndex::dropLeavers() {
    for (std::size_t i = 0; i < lists_.size(); ++i) dropLeavers(i);
}

void LiveIndex::settle(std::size_t index) {
    // Leavers go first, so the sort and the searches below compare only components that still
    // belong.
    dropLeavers(index);
    List& list = lists_[index];
    if (list.pending.empty()) return;
    std::sort(list.pending.begin(), list.pending.end(), inSceneOrder);
    if (list.pending.size() <= kInsertOneByOne) {
        for (Component* component : list.pending) {
            list.members.insert(std::upper_bound(list.members.begin(), list.members.end(), component, inSceneOrder),
                                component);
        }
    } else {
        // With 100 members and 20 newcomers, the newcomers are appended from position 100 and the
        // two sorted runs are merged in one pass, instead of shifting the tail 20 times.
        const std::size_t middle = list.members.size();
        list.members.insert(list.members.end(), list.pending.begin(), list.pending.end());
        std::inplace_merge(list.members.begin(), list.members.begin() + std::ptrdiff_t(middle), list.members.end(),
                           inSceneOrder);
    }
    list.pending.clear();
}

// Needs a settled list: the component is then among the members and not in pending.
void LiveIndex::take(std::size_t index, Component& component) {
    List& list = lists_[index];
    const auto at = std::lower_bound(list.members.begin(), list.members.end(), &component, inSceneOrder);
    if (at != list.members.end() && *at == &component) {
        list.members.erase(at);
    } else {
        std::erase(list.members, &component);  // never expected: the lists are settled and sorted
    }
    component.listed_ &= ~list.bit;
}

void LiveIndex::beforeMove(SceneObject& subtree) {
    LiveIndex* index = current();
    if (!index) return;
    // Collects the bits used anywhere in the subtree, so that lists without any of its components
    // are left alone.
    std::uint32_t touched = 0;
    subtree.forEachInSubtree([&](SceneObject& object) {
        for (const auto& component : object.components()) touched |= component->listed_;
    });
    if (touched == 0) return;
    for (std::size_t i = 0; i < index->lists_.size(); ++i) {
        // Has to happen while the old scene order still holds, as take searches by it.
        if (touched & index->lists_[i].bit) index->settle(i);
    }
    subtree.forEachInSubtree([&](SceneObject& object) {
        for (const auto& component : object.components()) {
            for (std::size_t i = 0; component->listed_ != 0 && i < index->lists_.size(); ++i) {
                if (component->listed_ & index->lists_[i].bit) index->take(i, *component);
            }
        }
    });
}

void LiveIndex::afterMove(SceneObject& subtree) {
    LiveIndex* index = current();
    if (!index) return;
    subtree.forEachInSubtree([&](SceneObject& object) {
        // Membership is worked out afresh, so components that are not live are not queued.
        for (const auto& component : object.components()) index->add(*component);
    });
}

std::span<Component* const> LiveIndex::beginPhase(LivePhase phase) {
    const std::size_t i = static_cast<std::size_t>(phase);
    settle(i);
    // Hooks may change or settle the list during the phase without disturbing this copy.
    phaseCopies_[i].assign(lists_[i].members.begin(), lists_[i].members.end());
    return phaseCopies_[i];
}

std::span<Component* const> LiveIndex::kind(std::uint32_t kindId) {
    const std::size_t i = kPhases + kindId;
    if (i >= lists_.size()) return {};
    settle(i);
    // This views the list itself, so the span holds only until the list is next settled or
    // changed.
    return lists_[i].members;
}

}  // namespace engine
