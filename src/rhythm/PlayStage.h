#pragma once
// The stage a song is played on: the template "maps/<song id>", built under
// the play scene's background as the song starts. An asynchronous load of the
// play scene names it to the scene manager, so that the load's worker decodes
// the stage's pictures and singers before the scene is built.
#include <string>
#include <string_view>
#include <vector>

namespace tunefall {

struct Song;

inline constexpr std::string_view kPlaySceneName = "Game";

std::string stageTemplateName(const Song& song);

// For the play scene, the stage of the song about to be played; nothing for
// other scenes or without a song (engine::StartTemplates).
std::vector<std::string> playSceneStartTemplates(std::string_view scene);

}  // namespace tunefall
