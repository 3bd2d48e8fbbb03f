#pragma once
// Resumes routines. Each started routine is one entry: the root coroutine and
// the chain of nested children it currently awaits. Only the innermost child
// waits on a condition; when it finishes, its parent is resumed by the loop in
// resumeEntry, one level at a time.
// A routine is never destroyed while it is running: a stop requested from
// inside (its owner deactivated, destroyed, or stopAll) takes effect when it
// next suspends.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class Component;

class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineHandle start(Component& owner, Routine routine);
    void stop(const RoutineHandle& handle);
    void stopOwnedBy(const Component& owner);
    void stopAll();
    bool isRunning(std::uint64_t id) const;
    std::size_t runningCount() const { return entries_.size(); }

    // Resumes every routine whose innermost wait is in `phase` and ready.
    void runPhase(WaitPhase phase);
    std::uint64_t pass() const { return pass_; }

private:
    struct Entry {
        std::uint64_t id = 0;
        Ref<Component> owner;
        Routine::Handle root;
        bool running = false;
        bool stopRequested = false;
    };

    void resumeEntry(Entry& entry, Routine::Handle leaf);
    void finish(Entry& entry);
    void sweep();
    Entry* find(std::uint64_t id);

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    int phaseDepth_ = 0;  // entries are only erased outside a pass
    std::uint64_t pass_ = 1;
};

}  // namespace engine
