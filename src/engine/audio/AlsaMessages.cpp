/*
 * Replaces ALSA's error handler with a function that discards each message it gets.
 */
#include "engine/audio/AlsaMessages.h"

#include <alsa/asoundlib.h>

namespace engine {
namespace {

void dropMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void keepAlsaMessagesOutOfTheLog() { snd_lib_error_set_handler(&dropMessage); }

}  // namespace engine
