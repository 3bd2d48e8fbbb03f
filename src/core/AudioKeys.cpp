/*
 * Defines the clip folders and preference keys that AudioManager2 uses. Changing a key's text
 * makes settings saved under the old one unreachable.
 */
#include "core/AudioKeys.h"

namespace tunefall {

// The folder is joined directly to the clip name, so the closing slash is needed.
const std::string AudioKeys::BGM_FOLDER = "Audio/";
const std::string AudioKeys::SFX_FOLDER = "Audio/";
const std::string AudioKeys::VOICE_FOLDER = "Audio/";
const std::string AudioKeys::MUSIC_VOLUME_KEY = "MUSIC_VOLUME_KEY";
const std::string AudioKeys::SFX_VOLUME_KEY = "SFX_VOLUME_KEY";
const std::string AudioKeys::VOICES_VOLUME_KEY = "VOICES_VOLUME_KEY";
const std::string AudioKeys::BGM_ISLOOP_KEY = "BGM_ISLOOP_KEY";
const std::string AudioKeys::ALL_SOUND_KEY = "ALL_SOUND_KEY";

}  // namespace tunefall
