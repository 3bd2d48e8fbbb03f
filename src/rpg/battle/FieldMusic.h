#pragma once
// The two musics of the role-playing part have different owners: the map's
// music plays through the app-wide sound service (named by the map's
// camera), a battle's through the role-playing sound service (by index).
// Handing over between them always stops the one before starting the other.
namespace tunefall {

// Stops the map's music (a battle begins).
void stopFieldMusic();
// Stops any battle music and plays the music of the loaded map again.
void playFieldMusic();
// The role-playing sound service's music `index` (stops its others first).
void playBattleMusic(int index);
bool battleMusicPlaying(int index);
void playSoundEffect(int index);

}  // namespace tunefall
