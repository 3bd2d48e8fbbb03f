/*
 * Forwards the listener volume to and from the engine's audio system, keeping no copy here.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/Engine.h"

namespace engine {

float AudioListener::volume() { return Engine::require().audio().listenerVolume(); }
void AudioListener::setVolume(float volume) { Engine::require().audio().setListenerVolume(volume); }

}  // namespace engine
