/*
 * Loads a ".anim.json" document into a shared const clip and finds the sprite key for a given
 * time. load fills the clip through its schema, then complete sorts, parses and checks it. Errors
 * gather in one ReadContext, so a bad file logs them together and yields null instead of a partly
 * usable clip.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/PrefetchedDocuments.h"

namespace engine {
namespace {

template <class Key>
void sortByTime(std::vector<Key>& keys) {
    // Stable, so keys of equal time keep their authored order and the later one wins when sampled.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float latestTime(const AnimationClip& clip) {
    float latest = 0;
    for (const auto& track : clip.spriteFrames) {
        // Reads only the last key, so the lists must already be sorted.
        if (!track.keys.empty()) latest = std::max(latest, track.keys.back().time);
    }
    for (const auto& curve : clip.curves) {
        if (!curve.keys.empty()) latest = std::max(latest, curve.keys.back().time);
    }
    if (!clip.events.empty()) latest = std::max(latest, clip.events.back().time);
    return latest;
}

void complete(AnimationClip& clip, ReadContext& context) {
    for (auto& track : clip.spriteFrames) sortByTime(track.keys);
    for (auto& curve : clip.curves) sortByTime(curve.keys);
    sortByTime(clip.events);
    {
        auto scope = context.at("curves");
        for (std::size_t i = 0; i < clip.curves.size(); ++i) {
            auto curveScope = context.at(i);
            auto propertyScope = context.at("property");
            auto parsed = AnimatedProperty::parse(clip.curves[i].property);
            if (parsed) {
                clip.curves[i].target = parsed.value();
            } else {
                // The loop goes on after an error, so each unparsable property is reported in one
                // load.
                context.error(parsed.error());
            }
        }
    }
    // Zero or negative counts as absent: last keys at 0.5 and a last event at 0.75 give length
    // 0.75.
    if (clip.length <= 0) clip.length = latestTime(clip);
    if (clip.length <= 0) {
        auto scope = context.at("length");
        context.error("a clip needs a positive length");
        return;
    }
    auto scope = context.at("events");
    for (std::size_t i = 0; i < clip.events.size(); ++i) {
        const auto& event = clip.events[i];
        auto eventScope = context.at(i);
        if (event.function.empty()) context.error("an event needs a function");
        if (event.time < 0 || event.time > clip.length) {
            context.error("event time " + std::to_string(event.time) + " is outside the clip");
        }
    }
}

}  // namespace

const SpriteKey* SpriteTrack::keyAt(double time) const {
    if (keys.empty()) return nullptr;
    // Finds the first key strictly later than time, so a key exactly at time counts as passed:
    // with keys at 0, 0.25 and 0.5, time 0.25 yields the second.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](double t, const SpriteKey& key) { return t < key.time; });
    return after == keys.begin() ? &keys.front() : &*(after - 1);
}

std::span<const std::string_view> AssetTraits<AnimationClip>::extensions() {
    static constexpr std::array<std::string_view, 1> kExtensions{".anim.json"};
    return kExtensions;
}

std::shared_ptr<const AnimationClip> AssetTraits<AnimationClip>::load(const std::filesystem::path& file,
                                                                      std::string_view name) {
    auto document = readAssetDocument(file);
    if (!document) {
        Log::error(document.error());
        return nullptr;
    }
    ReadContext context(file.filename().string());
    auto clip = std::make_shared<AnimationClip>();
    readRecord(document.value(), *clip, context, Schema<AnimationClip>::of());
    // Skipped after read errors; the second check also catches what complete reports.
    if (!context.failed()) complete(*clip, context);
    if (context.failed()) {
        for (const auto& error : context.errors()) Log::error(error);
        return nullptr;
    }
    clip->name = std::string(name);
    return clip;
}

}  // namespace engine
