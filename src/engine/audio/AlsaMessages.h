#pragma once
// ALSA, under SDL's audio, writes its own error lines straight to stderr: a
// machine without a sound card gets eight of them on every start, before
// the engine says in one line of its own that sound is off. They are kept
// out of the log; what went wrong still reaches it through SDL's error.
namespace engine {

// Safe to call more than once, and before SDL's audio starts.
void keepAlsaMessagesOutOfTheLog();

}  // namespace engine
