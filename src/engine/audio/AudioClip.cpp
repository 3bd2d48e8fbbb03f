#include "engine/audio/AudioClip.h"

#include <array>
#include <map>

#include "engine/audio/AudioDecoder.h"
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

AudioClipRequest failedLater(std::string error) {
    AudioClipRequest request;
    Log::warning("Cannot load audio clip :: " + error);
    MainThread::post([request, error = std::move(error)] { request.complete(nullptr, error); });
    return request;
}

// The live clip of this name, or none.
std::shared_ptr<AudioClip> liveClip(std::string_view resourceName) {
    auto& live = *liveClips;
    if (auto found = live.find(resourceName); found != live.end()) {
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
    data_ = std::make_shared<const ClipSamples>(std::move(samples));
}

double AudioClip::length() const { return frequency_ > 0 ? double(frames_) / frequency_ : 0.0; }

void AudioClip::unloadAudioData() {
    if (!data_) return;
    if (Engine* engine = Engine::current()) engine->audio().releaseSamples(*data_);
    data_.reset();
}

std::optional<std::filesystem::path> AudioClip::locate(std::string_view resourceName) {
    return Resources::locate(resourceName, kExtensions);
}

std::shared_ptr<AudioClip> AudioClip::load(std::string_view resourceName) {
    if (auto clip = liveClip(resourceName)) return clip;
    const std::optional<std::filesystem::path> file = locate(resourceName);
    if (!file) {
        Log::warning("Resource not found :: " + std::string(resourceName));
        return nullptr;
    }
    Result<ClipSamples> decoded = decodeAudioFile(*file);
    if (!decoded) {
        Log::warning("Cannot load audio clip :: " + decoded.error());
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(std::string(resourceName), std::move(decoded.value()));
    (*liveClips)[std::string(resourceName)] = clip;
    return clip;
}

Result<std::shared_ptr<AudioClip>> AudioClip::loadFile(const std::filesystem::path& file) {
    Result<ClipSamples> decoded = decodeAudioFile(file);
    if (!decoded) return Error{decoded.error()};
    return std::make_shared<AudioClip>(file.stem().string(), std::move(decoded.value()));
}

// A clip loaded by either way is the one the other finds while it lives.
AudioClipRequest AudioClip::loadAsync(std::string_view resourceName) {
    AudioClipRequest request;
    if (auto clip = liveClip(resourceName)) {
        MainThread::post([request, clip] { request.complete(clip, ""); });
        return request;
    }
    const std::optional<std::filesystem::path> file = locate(resourceName);
    if (!file) return failedLater("audio resource not found: " + std::string(resourceName));
    Engine::require().audio().loader().decode(*file, std::string(resourceName), request);
    request.onCompleted([name = std::string(resourceName)](const AudioClipRequest& done) {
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
