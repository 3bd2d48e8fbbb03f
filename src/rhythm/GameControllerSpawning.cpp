// Tile spawning of the play controller: due chart rows become tiles placed in
// the tile container so that each reaches the tap line on its music time.
#include <algorithm>

#include "core/GameConstants.h"
#include "engine/log/Log.h"
#include "engine/scene/Instantiate.h"
#include "rhythm/BoxBase.h"
#include "rhythm/GameController.h"
#include "rhythm/LevelController.h"
#include "rhythm/MusicController.h"
#include "catalogue/home/SettingController.h"

namespace tunefall {

// Spawns at most one chart row per call, and none once numNote tiles exist or the music controller
// holds the next note back. Entries that end up hidden still go through SpawnBox, so they count
// towards numNote and take their place in the tile chain.
void GameController::GenerateNotes() {
    MusicController* music = musicController.get();
    if (!music || spawnedBoxCount >= music->levelData.numNote || !music->CanGenerateNextNote()) return;
    ChartRow* row = music->getNextNotes(false, generateUntilTime);
    if (!row) return;
    LevelController* level = LevelController::Instance();
    const bool swapped = level && level->isSwapCharacter;
    for (int i = 0; i < static_cast<int>(row->size()); ++i) {
        ChartTileEntry& entry = (*row)[i];
        const float size = std::max(entry.length * boxSpeed, GameConstants::DEFAULT_BOX_SIZE);
        int noteId = entry.note_id;
        if ((entry.mustHitSection && noteId > 3) || noteId < 0) {
            // Only a negative id is changed, to 0. An id above 3 is logged but kept, and
            // GetLanePosition later folds it into a lane.
            Log::info("Anim index error " + std::to_string(noteId));
            noteId = std::max(0, noteId);
        }
        // SpawnBox prefers the first note's startTime to the entry's own, so it has to be set
        // before that call.
        if (!entry.notes.empty() && entry.notes[0]) entry.notes[0]->startTime = entry.start_time;
        // Each swap flips the side, so two cancel out: mustHitSection true with both swaps on is
        // again a player tile.
        const bool isPlayerSide = (entry.mustHitSection != swapped) != isDataSwap;
        bool shown = true;
        if (isPlayerSide) {
            lastPlayerNoteEnd = entry.start_time + entry.length;
        } else {
            const bool tutorialHidesOpponent = songID == "tutorial" && GameConstants::IS_OPPONENT_NOTE_IN_TUTORIAL != 1;
            // The gap runs from the end of the latest player note: one starting at 10 with length
            // 0.5 ends at 10.5, so an opponent note at 12 has a gap of 1.5.
            shown = entry.start_time - lastPlayerNoteEnd > GameConstants::MIN_TIME_SHOW_OPPONENT_NOTE &&
                    SettingController::isDisplayOpNote() && !tutorialHidesOpponent;
        }
        SpawnBox(entry, entry.length, size, isPlayerSide, noteId, i, shown);
    }
}

// Places one tile, numbers it and links it to the one before. Without a tile it returns before
// touching the counter or the links.
void GameController::SpawnBox(const ChartTileEntry& entry, float length, float size, bool isPlayerSide, int noteId,
                              int indexInBatch, bool show) {
    BoxBase* tile = GetBoxFromPool(entry.num, size);
    if (!tile) return;
    // Replaces only the length handed to the tile; size was already computed from the chart's own
    // length.
    const float handedLength =
        length == 0 && musicController ? static_cast<float>(musicController->levelData.minLength) : length;
    const float startTime = !entry.notes.empty() && entry.notes[0] ? entry.notes[0]->startTime : entry.start_time;
    const float anchorY = defaulBoxPos.empty() || !defaulBoxPos[0] ? 0.0f : defaulBoxPos[0]->localPosition().y;
    // Seconds times boxSpeed gives the height above the first lane's anchor. With speed 5, start
    // 12, movingElapsed 3, generateUntilTime 10 and no delays, that is 5 * 5 = 25. The note delay
    // setting is divided by 1000 first, so 200 adds 0.2.
    float y = anchorY + boxSpeed * (startTime + movingElapsed - generateUntilTime + GameConstants::DELAY_TIME_PLAY_MUSIC +
                                    GameConstants::DELAY_TIME_DEFAULT + SettingController::timeNoteDelay() / 1000.0f);
    int lane = 0;
    const Vec3 anchor = GetLanePosition(lane, indexInBatch, noteId);
    float z = anchor.z;
    if (spawnedBoxCount > 0) {
        z = 1;
        // Later tiles of a row copy the height of its first tile, so the row stays level even if
        // their start times differ.
        if (indexInBatch > 0 && rowAnchorTile) y = rowAnchorTile->transform().localPosition().y;
    }
    // Counted before initBox, so tile numbers start at 1 and the last one equals numNote.
    spawnedBoxCount += 1;
    tile->initBox(spawnedBoxCount, entry.num, entry.speed, handedLength, entry.notes, entry.extra_notes, anchor.x, y, z,
                  lane, noteId, !isPlayerSide, show);
    tile->setScaleBox(size, entry.num);
    tile->isLastBox = musicController && spawnedBoxCount == musicController->levelData.numNote;
    if (indexInBatch == 0) rowAnchorTile = tile;
    // The chain runs across rows, because lastSpawnedBox outlives the call.
    if (BoxBase* previous = lastSpawnedBox.get()) {
        tile->previousBox = previous;
        previous->nextBox = tile;
    }
    lastSpawnedBox = tile;
}

// Writes the lane through the reference and returns its anchor position. Id 6 gives lane 2; a
// negative remainder is clamped to 0. With no anchor for the lane the position is zero, but the
// lane stays set.
Vec3 GameController::GetLanePosition(int& lane, int /*indexInBatch*/, int noteId) const {
    lane = std::clamp(noteId % 4, 0, 3);
    if (lane >= static_cast<int>(defaulBoxPos.size()) || !defaulBoxPos[lane]) return Vec3::zero();
    return defaulBoxPos[lane]->localPosition();
}

// Long and square tiles have separate pools and templates. A pooled tile is reused first; a new
// one is built under the container only when the pool has none.
BoxBase* GameController::GetBoxFromPool(int num, float size) {
    const bool isLong = BoxBase::IsLongNote(num, size);
    SceneObjectPool& pool = isLong ? boxSquareLongPool : boxSquarePool;
    if (SceneObject* reused = pool.Spawn()) return reused->getComponent<BoxBase>();
    const std::shared_ptr<const Template>& source = isLong ? boxSquareLongPrefab : boxSquarePrefab;
    if (!source || !boxsContainer) {
        Log::error("GameController: no tile template or tile container; the tile is skipped");
        return nullptr;
    }
    SceneObject* created = instantiate(*source, boxsContainer.get());
    BoxBase* tile = created ? created->getComponent<BoxBase>() : nullptr;
    if (!tile) {
        Log::error("GameController: the tile template \"" + source->name() + "\" has no BoxBase");
        // Destroyed here because it has not joined a pool yet and would otherwise stay in the
        // container.
        if (created) Object::destroy(created);
        return nullptr;
    }
    pool.AddUsed(created);
    // The tile is told which pool it belongs to, matching the one it was just added to.
    tile->setInfo(this, &pool);
    return tile;
}

}  // namespace tunefall
