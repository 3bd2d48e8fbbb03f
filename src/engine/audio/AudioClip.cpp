/*
 * Loads audio clips by resource name or by file, at once or through a request, and holds each
 * either as decoded samples or as an MP3 stream. Loads by name share a map of weak references, so
 * a name whose clip is still alive and loaded gets that same clip. Short clips fetched by load are
 * also held strongly in a small recent list; other clips live only as long as their holders. Loads
 * by file use neither.
 */
#include "engine/audio/AudioClip.h"

#include <array>
#include <deque>
#include <fstream>
#include <map>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/Mp3Stream.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/core/RunLocal.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> kExtensions{".mp3", ".ogg", ".wav"};

// Packaged clips that some holder still keeps alive, by name.
RunLocal<std::map<std::string, std::weak_ptr<AudioClip>, std::less<>>> liveClips;

// The short packaged clips loaded lately, most recent first, kept decoded:
// effects are played by name again and again (a miss sound on each wrong
// press), and decoding one on the frame thread every time would cost that
// frame far more than playing it.
constexpr std::size_t kRecentEffects = 32;
constexpr std::size_t kEffectBytes = 1 << 20;  // about five seconds of stereo
RunLocal<std::deque<std::shared_ptr<AudioClip>>> recentEffects;

// Erasing first moves a known clip to the front without listing it twice. The 33rd clip pushes out
// the one unused longest, which is freed if nobody else holds it. At 1 MiB each when added, the
// list keeps about 32 MiB at most.
void keepIfShort(const std::shared_ptr<AudioClip>& clip) {
    if (clip->memoryBytes() > kEffectBytes) return;
    auto& recent = *recentEffects;
    std::erase(recent, clip);
    recent.push_front(clip);
    if (recent.size() > kRecentEffects) recent.pop_back();
}

AudioClipRequest failedLater(std::string error) {
    AudioClipRequest request;
    // Logged before the lambda below moves the text away.
    Log::warning("Cannot load audio clip :: " + error);
    MainThread::post([request, error = std::move(error)] { request.complete(nullptr, error); });
    return request;
}

// Goes by the first bytes, not the extension. A file that is empty or cannot be opened gives no
// bytes and counts as not MP3, which leaves the error to the decoder.
bool isMp3File(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<std::uint8_t, 4> head{};
    in.read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()));
    return in.gcount() > 0 && detectAudioFormat(std::span(head.data(), std::size_t(in.gcount()))) == AudioFormat::Mp3;
}

// The live clip of this name, or none.
std::shared_ptr<AudioClip> liveClip(std::string_view resourceName) {
    auto& live = *liveClips;
    if (auto found = live.find(resourceName); found != live.end()) {
        // A clip can still be held after unloadAudioData; it is passed over here, so the name is
        // loaded afresh.
        if (auto clip = found->second.lock(); clip && clip->isLoaded()) return clip;
    }
    return nullptr;
}

}  // namespace

AudioClip::AudioClip(std::string name, ClipSamples samples)
    : name_(std::move(name)),
      frames_(samples.frames()),
      channels_(samples.channels),
      frequency_(samples.sampleRate) {
    // Moved only here in the body, after the initialisers above have read the sizes from it.
    data_ = std::make_shared<const ClipSamples>(std::move(samples));
}

// The sizes are read from the member, as the parameter has been moved from; stream_ must therefore
// be declared before them in the class. The stream must not be null.
AudioClip::AudioClip(std::string name, std::shared_ptr<AudioStream> stream)
    : name_(std::move(name)),
      stream_(std::move(stream)),
      frames_(stream_->frames()),
      channels_(stream_->channels()),
      frequency_(stream_->sampleRate()) {}

Result<std::shared_ptr<AudioClip>> AudioClip::fromFile(std::string name, const std::filesystem::path& file,
                                                       const std::atomic<bool>* cancel, Mp3Stream::Length length) {
    if (isMp3File(file)) {
        Result<std::unique_ptr<Mp3Stream>> mp3 = Mp3Stream::open(file, length);
        // Compares in frames: a limit of 10 seconds at 44100 Hz would mean 441000 frames. A
        // shorter MP3, or one that fails to open here, falls through to the full decode, whose
        // error is the one returned. Only that decode can be cancelled.
        if (mp3 && double(mp3.value()->frames()) >= kStreamedSeconds * mp3.value()->sampleRate()) {
            Result<std::shared_ptr<AudioStream>> stream = AudioStream::open(std::move(mp3.value()));
            if (!stream) return Error{stream.error()};
            return std::make_shared<AudioClip>(std::move(name), std::move(stream.value()));
        }
    }
    Result<ClipSamples> decoded = decodeAudioFile(file, cancel);
    if (!decoded) return Error{decoded.error()};
    return std::make_shared<AudioClip>(std::move(name), std::move(decoded.value()));
}

std::size_t AudioClip::memoryBytes() const {
    if (stream_) return stream_->memoryBytes();
    return data_ ? data_->bytes() : 0;
}

ClipSource AudioClip::source() const {
    if (stream_) return ClipSource(stream_);
    return ClipSource(data_);
}

// 88200 frames at 44100 Hz give 2 seconds. The figures are kept apart from the audio, so the
// length is still known after unloadAudioData.
double AudioClip::length() const { return frequency_ > 0 ? double(frames_) / frequency_ : 0.0; }

void AudioClip::unloadAudioData() {
    if (!isLoaded()) return;
    // Must come before the resets, because source() is built from the pointers they clear.
    if (Engine* engine = Engine::current()) engine->audio().releaseClip(source());
    data_.reset();
    stream_.reset();
}

std::optional<std::filesystem::path> AudioClip::locate(std::string_view resourceName) {
    return Resources::locate(resourceName, kExtensions);
}

std::shared_ptr<AudioClip> AudioClip::load(std::string_view resourceName) {
    if (auto clip = liveClip(resourceName)) {
        // A hit moves the clip to the front again, so an effect in steady use is not pushed out by
        // newer ones.
        keepIfShort(clip);
        return clip;
    }
    const std::optional<std::filesystem::path> file = locate(resourceName);
    if (!file) {
        Log::warning("Resource not found :: " + std::string(resourceName));
        return nullptr;
    }
    Result<std::shared_ptr<AudioClip>> loaded =
        fromFile(std::string(resourceName), *file, nullptr, Mp3Stream::Length::fromHeader);
    if (!loaded) {
        Log::warning("Cannot load audio clip :: " + loaded.error());
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip = std::move(loaded.value());
    (*liveClips)[std::string(resourceName)] = clip;
    // The map holds only a weak reference, so a clip too big for the recent list is freed once the
    // caller lets go of it.
    keepIfShort(clip);
    return clip;
}

Result<std::shared_ptr<AudioClip>> AudioClip::loadFile(const std::filesystem::path& file) {
    // Named after the file without folder or extension: "songs/intro.ogg" becomes "intro". The
    // clip is not entered in liveClips, so load("intro") does not find it.
    return fromFile(file.stem().string(), file);
}

// A clip loaded by either way is the one the other finds while it lives.
AudioClipRequest AudioClip::loadAsync(std::string_view resourceName) {
    AudioClipRequest request;
    if (auto clip = liveClip(resourceName)) {
        // The lambda holds the clip, so it stays alive until the request completes.
        MainThread::post([request, clip] { request.complete(clip, ""); });
        return request;
    }
    const std::optional<std::filesystem::path> file = locate(resourceName);
    if (!file) return failedLater("audio resource not found: " + std::string(resourceName));
    Engine::require().audio().loader().decode(*file, std::string(resourceName), request);
    // Takes its own copy of the name, since the view may be gone by the time decoding ends.
    request.onCompleted([name = std::string(resourceName)](const AudioClipRequest& done) {
        // If another load of this name finished in the meantime, its clip keeps the entry. A
        // request that ends without a clip leaves the map alone.
        if (done.clip() && !liveClip(name)) (*liveClips)[name] = done.clip();
    });
    return request;
}

AudioClipRequest AudioClip::loadFileAsync(const std::filesystem::path& file) {
    AudioClipRequest request;
    Engine::require().audio().loader().decode(file, file.stem().string(), request);
    return request;
}

}  // namespace engine
