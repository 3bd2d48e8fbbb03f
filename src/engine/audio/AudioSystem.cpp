#include "engine/audio/AudioSystem.h"

namespace engine {

AudioSystem::AudioSystem(bool) {}
AudioSystem::~AudioSystem() = default;
void AudioSystem::advance(double) {}

}  // namespace engine
