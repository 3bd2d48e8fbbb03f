#pragma once
// An animation clip asset (".anim.json"):
//   { "length": 0.5, "loop": true,
//     "spriteFrames": [ { "path": "", "component": "SpriteRenderer",
//                         "keys": [ { "time": 0, "sprite": "fx/spark#0" } ] } ],
//     "curves": [ { "path": "Glow", "property": "color.a", "interpolation": "linear",
//                   "keys": [ { "time": 0, "value": 0 }, { "time": 0.5, "value": 1 } ] } ],
//     "events": [ { "time": 0.25, "function": "OnBeat", "argument": 1 } ] }
// After reading, every key list and the event list are sorted by time, every
// curve's property is parsed, events lie within [0, length] and the length is
// positive (when absent it is the time of the last key or event). A file that
// breaks any of these logs each error with its JSON path and loads as none.
#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/graphics/Sprite.h"
#include "engine/object/Schema.h"
#include "engine/resources/Resources.h"

namespace engine {

enum class SpriteTarget { SpriteRenderer, Image };

template <>
struct EnumNames<SpriteTarget> {
    static constexpr std::array<std::pair<std::string_view, SpriteTarget>, 2> values{
        {{"SpriteRenderer", SpriteTarget::SpriteRenderer}, {"Image", SpriteTarget::Image}}};
};

struct SpriteKey {
    float time = 0;
    std::shared_ptr<const Sprite> sprite;  // null clears the sprite
    static void describe(Schema<SpriteKey>& s) { s.field("time", &SpriteKey::time).field("sprite", &SpriteKey::sprite); }
};

// The sprite shown by the SpriteRenderer or Image of the object at `path`.
struct SpriteTrack {
    std::string path;
    SpriteTarget component = SpriteTarget::SpriteRenderer;
    std::vector<SpriteKey> keys;

    // The key last passed at `time` (the first key before it); none without keys.
    const SpriteKey* keyAt(double time) const;

    static void describe(Schema<SpriteTrack>& s) {
        s.field("path", &SpriteTrack::path).field("component", &SpriteTrack::component).field("keys", &SpriteTrack::keys);
    }
};

struct AnimationEvent {
    float time = 0;
    std::string function;
    MethodArgument argument;
    static void describe(Schema<AnimationEvent>& s) {
        s.field("time", &AnimationEvent::time)
            .field("function", &AnimationEvent::function)
            .field("argument", &AnimationEvent::argument);
    }
};

struct AnimationClip {
    std::string name;  // the resource name
    float length = 0;
    bool loop = false;
    std::vector<SpriteTrack> spriteFrames;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;

    // True the first time for each key (a function name, a path): a missing
    // event receiver or target is reported once per clip, not once per
    // animator and frame.
    bool firstReport(const std::string& key) const { return reported_.insert(key).second; }

    static void describe(Schema<AnimationClip>& s) {
        s.field("length", &AnimationClip::length)
            .field("loop", &AnimationClip::loop)
            .field("spriteFrames", &AnimationClip::spriteFrames)
            .field("curves", &AnimationClip::curves)
            .field("events", &AnimationClip::events);
    }

private:
    mutable std::set<std::string, std::less<>> reported_;
};

template <>
struct AssetTraits<AnimationClip> {
    static std::span<const std::string_view> extensions();
    static std::shared_ptr<const AnimationClip> load(const std::filesystem::path& file, std::string_view name);
};

}  // namespace engine
