#pragma once
// A sound in memory: decoded samples plus what they are (length, channels,
// rate). Packaged clips are named like "Audio/click" and stored as ".mp3",
// ".ogg" or ".wav" under the assets folder. While any holder keeps a clip
// alive, loading the same packaged name again returns the same clip, so
// "is this clip already playing" questions work across loads.
//
// unloadAudioData() frees the samples at once: every voice playing them is
// stopped first, so the mixer never reads freed memory. The clip keeps its
// name and length afterwards.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClipRequest.h"
#include "engine/audio/ClipSamples.h"
#include "engine/util/Result.h"

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, ClipSamples samples);

    const std::string& name() const { return name_; }
    double length() const;
    // Length in frames (one sample per channel).
    std::int64_t samples() const { return frames_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    bool isLoaded() const { return data_ != nullptr; }
    std::size_t memoryBytes() const { return data_ ? data_->bytes() : 0; }
    // None after unloadAudioData().
    const std::shared_ptr<const ClipSamples>& data() const { return data_; }
    void unloadAudioData();

    // Packaged clips by name; none (with a warning) when missing or undecodable.
    static std::shared_ptr<AudioClip> load(std::string_view resourceName);
    static std::optional<std::filesystem::path> locate(std::string_view resourceName);
    static Result<std::shared_ptr<AudioClip>> loadFile(const std::filesystem::path& file);

    // Decoded on the audio worker (unless the clip of that name is live); the
    // request completes on the main thread in a later frame, with the clip or
    // with the reason it failed.
    static AudioClipRequest loadAsync(std::string_view resourceName);
    static AudioClipRequest loadFileAsync(const std::filesystem::path& file);

private:
    std::string name_;
    std::shared_ptr<const ClipSamples> data_;
    std::int64_t frames_;
    int channels_;
    int frequency_;
};

}  // namespace engine
