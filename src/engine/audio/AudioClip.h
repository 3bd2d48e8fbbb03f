#pragma once
// A sound in memory: decoded samples plus what they are (length, channels,
// rate). Packaged clips are named like "Audio/click" and stored as ".mp3",
// ".ogg" or ".wav" under the assets folder. While any holder keeps a clip
// alive, loading the same packaged name again returns the same clip, so
// "is this clip already playing" questions work across loads; the last few
// short clips loaded (effects) stay decoded for the run, so playing one by
// name again never decodes it on the frame thread.
//
// A long MP3 track (a song) is not decoded whole but streamed: decoded ahead
// of where it plays into a few seconds of chunks (AudioStream.h); it plays,
// pauses, seeks and ends like any clip. Shorter clips and other formats are
// decoded whole.
//
// unloadAudioData() frees the samples at once: every voice playing them is
// stopped first, so the mixer never reads freed memory. The clip keeps its
// name and length afterwards.
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClipRequest.h"
#include "engine/audio/ClipSamples.h"
#include "engine/audio/ClipSource.h"
#include "engine/audio/Mp3Stream.h"
#include "engine/util/Result.h"

namespace engine {

class AudioClip {
public:
    // MP3 tracks at least this long are streamed: music, not effects, whose
    // whole decode would hold up the frame that plays it.
    static constexpr double kStreamedSeconds = 10;

    AudioClip(std::string name, ClipSamples samples);
    AudioClip(std::string name, std::shared_ptr<AudioStream> stream);
    // Decodes (or opens for streaming) a file; `cancel`, when given, stops a
    // decode in progress with an error. A streamed track's length is counted
    // unless `length` trusts its header (Mp3Stream.h). Safe from any thread.
    static Result<std::shared_ptr<AudioClip>> fromFile(std::string name, const std::filesystem::path& file,
                                                       const std::atomic<bool>* cancel = nullptr,
                                                       Mp3Stream::Length length = Mp3Stream::Length::counted);

    const std::string& name() const { return name_; }
    double length() const;
    // Length in frames (one sample per channel).
    std::int64_t samples() const { return frames_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    bool isLoaded() const { return data_ || stream_; }
    bool isStreamed() const { return stream_ != nullptr; }
    // The decoded samples (whole) or chunks (streamed) it holds.
    std::size_t memoryBytes() const;
    // The whole samples; none for a streamed clip and after unloadAudioData().
    const std::shared_ptr<const ClipSamples>& data() const { return data_; }
    // What a source plays; none after unloadAudioData().
    ClipSource source() const;
    void unloadAudioData();

    // Packaged clips by name; none (with a warning) when missing or
    // undecodable. Loaded on the frame that asks, so a packaged track's
    // length is taken from its header rather than counted.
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
    std::shared_ptr<AudioStream> stream_;
    std::int64_t frames_;
    int channels_;
    int frequency_;
};

}  // namespace engine
