/*
 * Keeps started routines in a list and resumes them as their waits come due. After start has run a
 * routine to its first wait, runPhase walks the list, finds the innermost child of an entry and
 * resumes it through resumeEntry. Ending is split in two: finish destroys the coroutine and
 * empties the entry, and sweep erases empty entries once no pass is under way. A stop only flags a
 * running routine, and resumeEntry ends it when control returns.
 */
#include "engine/routine/Scheduler.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/object/Component.h"

namespace engine {

Scheduler::~Scheduler() { stopAll(); }

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = &owner;
    entry->root = routine.release();
    ++owner.routineCount_;
    Entry& started = *entry;
    // Listed before its first step, so that code called from that step can already find and stop
    // it.
    entries_.push_back(std::move(entry));
    std::uint64_t id = started.id;
    resumeEntry(started, started.root);
    return RoutineHandle(id);
}

void Scheduler::resumeEntry(Entry& entry, Routine::Handle leaf) {
    entry.running = true;
    Routine::Handle current = leaf;
    current.resume();
    while (current.done() && !entry.stopRequested) {
        Routine::promise_type* parent = current.promise().parent;
        if (!parent) break;
        // Both links are cut before the parent resumes, because it may then destroy the finished
        // child's frame.
        parent->child = nullptr;
        current.promise().parent = nullptr;
        current = parent->self();
        current.resume();
    }
    entry.running = false;
    if (entry.stopRequested || entry.root.done()) finish(entry);
}

void Scheduler::finish(Entry& entry) {
    if (!entry.root) return;
    // Clearing root first makes a repeated call, even one from a destructor inside the frame,
    // return early instead of destroying and counting twice.
    Routine::Handle root = std::exchange(entry.root, {});
    if (Component* owner = entry.owner.get()) --owner->routineCount_;
    root.destroy();
}

Scheduler::Entry* Scheduler::find(std::uint64_t id) {
    for (auto& entry : entries_) {
        if (entry->id == id && entry->root) return entry.get();
    }
    return nullptr;
}

bool Scheduler::isRunning(std::uint64_t id) const { return const_cast<Scheduler*>(this)->find(id) != nullptr; }

void Scheduler::stop(const RoutineHandle& handle) {
    Entry* entry = find(handle.id());
    if (!entry) return;
    if (entry->running) {
        entry->stopRequested = true;
    } else {
        finish(*entry);
    }
}

void Scheduler::stopOwnedBy(const Component& owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (!entry.root || entry.owner.get() != &owner) continue;
        if (entry.running) {
            entry.stopRequested = true;
        } else {
            finish(entry);
        }
    }
}

void Scheduler::stopAll() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (entry.running) {
            entry.stopRequested = true;
        } else {
            finish(entry);
        }
    }
    sweep();
}

void Scheduler::runPhase(WaitPhase phase) {
    ++pass_;
    ++phaseDepth_;
    std::uint64_t frame = Engine::require().clock().frameCount();
    std::size_t count = entries_.size();  // routines started during this pass wait for the next
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (!entry.root || entry.running) continue;
        Component* owner = entry.owner.get();
        // A routine whose owner is gone or inactive is ended here, not paused.
        if (!owner || !owner->sceneObject().activeInHierarchy()) {
            finish(entry);
            continue;
        }
        Routine::promise_type* leaf = &entry.root.promise();
        while (leaf->child) leaf = leaf->child;
        const WaitCondition& condition = leaf->condition;
        // A wait made in pass 7 can be met in pass 8 at the earliest.
        if (condition.phase != phase || leaf->madeInPass >= pass_) continue;
        // Update also needs a later frame: a wait made in frame 10, even before its Update pass,
        // resumes in frame 11 or later. The other phases can resume within the same frame.
        if (phase == WaitPhase::Update && leaf->madeInFrame >= frame) continue;
        if (condition.ready && !condition.ready()) continue;
        resumeEntry(entry, leaf->self());
    }
    --phaseDepth_;
    sweep();
}

void Scheduler::sweep() {
    // runPhase indexes up to a count taken at its start, so erasing during a pass would shift
    // entries and overrun that range.
    if (phaseDepth_ > 0) return;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) { return !entry->root && !entry->running; });
}

}  // namespace engine
