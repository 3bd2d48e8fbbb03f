#pragma once
// The whole role-playing save, under the keys the game has always used:
//   "Current_Scene" (the active scene), "Player_Position_x|y|z" (floats),
//   every party member (PartySave.h), every bag slot, "Gold", the three
//   story-marker lists ("EventMarker_", "QuestMarker_", "ChestMarker_" +
//   name) and "Player_Difficulty" (0 easy, 1 normal, 2 hard).
//
// write() sets every key and then commits once, so the preference store holds
// the old save or the new one, never a mix, whenever the game is killed.
// read() keeps the current value for every key the save lacks. erase()
// deletes exactly these keys, leaving the rhythm game's progress alone.
namespace tunefall {

class GameManager;

namespace role_playing_save {

constexpr const char* kPositionX = "Player_Position_x";
constexpr const char* kPositionY = "Player_Position_y";
constexpr const char* kPositionZ = "Player_Position_z";
constexpr const char* kGold = "Gold";
constexpr const char* kDifficulty = "Player_Difficulty";

void write(const GameManager& manager);
// With moveWalker the walker goes to the saved position.
void read(GameManager& manager, bool moveWalker);
void erase(const GameManager& manager);
// Makes the saved scene and position the place the next map entry gives the
// walker (and forgets the teleport just left).
void placeForMapEntry();

}  // namespace role_playing_save
}  // namespace tunefall
