/*
 * Stores tweens in reusable slots, advances the top-level ones once per update, and ends them by
 * kill, by completion or with their linked object. add gives a tween its slot and serial, and find
 * needs both to match. running_ and byTarget_ hold plain pointers to tweens the slots own, so a
 * kill moves ownership to killed_ instead of freeing, and update empties that only after its loop.
 * The bulk operations walk copied lists, because callbacks may kill or add tweens meanwhile.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/tween/SequenceCore.h"

namespace engine {
namespace {

// Serials are unique for the life of the process, so a handle kept from an
// earlier engine never names a tween of a later one.
std::uint64_t nextSerial = 1;

std::uint64_t currentFrame() {
    Engine* engine = Engine::current();
    return engine ? engine->clock().frameCount() : 0;
}

// An empty id matches nothing, not even a tween without an id. The variant also keeps the number 7
// apart from the name "7".
bool hasId(const TweenCore& tween, const TweenId& id) {
    return !std::holds_alternative<std::monostate>(id) && tween.settings.id == id;
}

}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() { clear(); }

TweenManager::TargetKey TweenManager::TargetKey::of(const TweenTarget& target) {
    if (target.isObject()) {
        // The index fills the low 32 bits and the generation the high ones: index 5, generation 2
        // gives 8589934597. The flag keeps that apart from an equal raw address.
        return {static_cast<std::uint64_t>(target.handle.index) | (std::uint64_t{target.handle.generation} << 32),
                true};
    }
    return {static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(target.address)), false};
}

std::size_t TweenManager::TargetKeyHash::operator()(const TargetKey& key) const {
    return std::hash<std::uint64_t>{}(key.value) ^ (key.object ? 0x9e3779b97f4a7c15ull : 0);
}

TweenCore& TweenManager::add(std::unique_ptr<TweenCore> tween) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    TweenCore& added = *tween;
    added.slot = slot;
    added.serial = nextSerial++;
    added.createdFrame = currentFrame();
    slots_[slot] = std::move(tween);
    running_.push_back(&added);
    return added;
}

// A reused slot gets a new serial, so a handle with slot 3 and serial 10 finds nothing once serial
// 11 lives there. Serials start at 1, which leaves 0 to mean no tween.
TweenCore* TweenManager::find(std::uint32_t slot, std::uint64_t serial) const {
    if (serial == 0 || slot >= slots_.size()) return nullptr;
    TweenCore* tween = slots_[slot].get();
    return tween && tween->serial == serial ? tween : nullptr;
}

void TweenManager::update(float deltaTime, float unscaledDeltaTime) {
    const std::uint64_t frame = currentFrame();
    // Tweens added during the loop wait for the next frame (they are past `count`).
    const std::size_t count = running_.size();
    // Goes by index, since a callback that adds a tween may reallocate running_.
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* tween = running_[i];
        // Kills during the loop leave running_ untouched, so dead entries are skipped here; parts
        // are left to their sequence.
        if (tween->isKilled() || tween->parent || tween->createdFrame == frame) continue;
        if (!tween->settings.link.alive()) {
            kill(*tween);
            continue;
        }
        if (!tween->isPlaying() || tween->settings.link.holdsPlay()) {
            // A tween that does not move is still settled, so one that is already complete while
            // paused gets its automatic kill.
            settle(*tween);
            continue;
        }
        tween->advance(tween->settings.unscaled ? unscaledDeltaTime : deltaTime);
        settle(*tween);
    }
    // compact reads isKilled through the pointers in running_, so it must run before killed_ frees
    // those tweens.
    compact();
    killed_.clear();
}

void TweenManager::compact() {
    std::erase_if(running_, [](const TweenCore* tween) { return tween->isKilled() || tween->parent; });
}

void TweenManager::clear() {
    for (auto& tween : slots_) {
        if (tween) tween->markKilled();
    }
    running_.clear();
    byTarget_.clear();
    freeSlots_.clear();
    killed_.clear();
    slots_.clear();
}

void TweenManager::settle(TweenCore& tween) {
    if (!tween.isKilled() && !tween.parent && tween.isComplete() && tween.settings.autoKill) kill(tween);
}

void TweenManager::kill(TweenCore& tween, bool complete) {
    if (tween.isKilled()) return;
    if (complete) {
        tween.complete();
        if (tween.isKilled()) return;  // its own callbacks killed it
    }
    // Marked before the parts and callbacks, so a nested kill of the same tween returns at once.
    tween.markKilled();
    if (tween.isSequence()) {
        for (TweenCore* part : static_cast<SequenceCore&>(tween).parts()) kill(*part);
    }
    // Copied so that the function survives even if the callback replaces the tween's own onKill.
    // It fires after release, when find already returns null and the slot may be reused.
    const std::function<void()> onKill = tween.callbacks.onKill;
    release(tween);
    if (onKill) onKill();
}

void TweenManager::release(TweenCore& tween) {
    unindex(tween);
    killed_.push_back(std::move(slots_[tween.slot]));
    freeSlots_.push_back(tween.slot);
}

void TweenManager::setTarget(TweenCore& tween, TweenTarget target) {
    // The old target forms the lookup key, so the entry must go before the setting changes.
    unindex(tween);
    tween.settings.target = target;
    index(tween);
}

void TweenManager::index(TweenCore& tween) {
    if (tween.settings.target.isNone()) return;
    byTarget_[TargetKey::of(tween.settings.target)].push_back(&tween);
}

void TweenManager::unindex(TweenCore& tween) {
    if (tween.settings.target.isNone()) return;
    auto found = byTarget_.find(TargetKey::of(tween.settings.target));
    if (found == byTarget_.end()) return;
    std::erase(found->second, &tween);
    if (found->second.empty()) byTarget_.erase(found);
}

std::vector<TweenCore*> TweenManager::tweensOf(const TweenTarget& target) const {
    if (target.isNone()) return {};
    auto found = byTarget_.find(TargetKey::of(target));
    if (found == byTarget_.end()) return {};
    std::vector<TweenCore*> live;
    for (TweenCore* tween : found->second) {
        if (!tween->isKilled() && tween->settings.target == target) live.push_back(tween);
    }
    return live;
}

std::vector<TweenCore*> TweenManager::topLevel() const {
    std::vector<TweenCore*> found;
    for (TweenCore* tween : running_) {
        if (!tween->isKilled() && !tween->parent) found.push_back(tween);
    }
    return found;
}

int TweenManager::activeCount() const { return static_cast<int>(topLevel().size()); }

int TweenManager::killTarget(const TweenTarget& target, bool complete) {
    int killed = 0;
    // tweensOf returns a copy, so kills may edit byTarget_ meanwhile. A callback may end later
    // entries of the list; those are skipped and not counted.
    for (TweenCore* tween : tweensOf(target)) {
        if (tween->parent || tween->isKilled()) continue;
        kill(*tween, complete);
        ++killed;
    }
    return killed;
}

int TweenManager::killById(const TweenId& id, bool complete) {
    int killed = 0;
    for (TweenCore* tween : topLevel()) {
        if (tween->isKilled() || !hasId(*tween, id)) continue;
        kill(*tween, complete);
        ++killed;
    }
    return killed;
}

int TweenManager::killAll(bool complete) {
    int killed = 0;
    for (TweenCore* tween : topLevel()) {
        if (tween->isKilled()) continue;
        kill(*tween, complete);
        ++killed;
    }
    return killed;
}

int TweenManager::completeAll() {
    int completed = 0;
    for (TweenCore* tween : topLevel()) {
        if (tween->isKilled() || tween->isComplete()) continue;
        tween->complete();
        // Completing can leave the tween alive; settle then kills it only if autoKill is set.
        settle(*tween);
        ++completed;
    }
    return completed;
}

int TweenManager::setPlayingOfTarget(const TweenTarget& target, bool playing) {
    int changed = 0;
    for (TweenCore* tween : tweensOf(target)) {
        if (tween->parent) continue;
        tween->setPlaying(playing);
        ++changed;
    }
    return changed;
}

int TweenManager::setPlayingById(const TweenId& id, bool playing) {
    int changed = 0;
    for (TweenCore* tween : topLevel()) {
        if (!hasId(*tween, id)) continue;
        tween->setPlaying(playing);
        ++changed;
    }
    return changed;
}

}  // namespace engine
