#pragma once
// Which resource folder a clip named by the sound service's caller comes from.
namespace tunefall {

enum class AudioChannel { Background = 0, Voice = 1, SFX = 2 };

}  // namespace tunefall
