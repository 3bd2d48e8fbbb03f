#pragma once
// Folders of the sound service's clips and the preference keys of its saved
// settings.
#include <string>

namespace tunefall {

struct AudioKeys {
    static const std::string BGM_FOLDER;
    static const std::string SFX_FOLDER;
    static const std::string VOICE_FOLDER;
    static const std::string MUSIC_VOLUME_KEY;
    static const std::string SFX_VOLUME_KEY;
    static const std::string VOICES_VOLUME_KEY;
    static const std::string BGM_ISLOOP_KEY;
    static const std::string ALL_SOUND_KEY;
};

}  // namespace tunefall
