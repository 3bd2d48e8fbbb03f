/*
 * Wires up a GameController in code, giving it the camera, lane anchors, lines, tap area, health
 * bar and tile templates it would otherwise get from a scene. Tests then make a chart entry, spawn
 * it as a tile and move that tile to a chosen height above the tap line. The tap area is placed by
 * world position, the anchors and lines by local position under the root.
 */
#include "support/BareController.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "core/GameConstants.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "rhythm/HealthBar.h"

namespace tunefall::test {
namespace {

// Four lanes 1.6 apart, centred on x = 0; the order here is the lane order in defaulBoxPos.
constexpr float kLaneX[] = {-2.4f, -0.8f, 0.8f, 2.4f};
constexpr float kSpawnY = 6.6f;

}  // namespace

BareController::BareController() : test_(test::withGameAssets()) {
    SceneObject* camera = SceneObject::create("Main Camera");
    camera->setTag("MainCamera");
    camera->addComponent<Camera>();
    SceneObject* root = SceneObject::create("GameController");
    controller_ = root->addComponent<GameController>();
    GameController& game = *controller_;
    game.mainCamera = camera->getComponent<Camera>();
    game.boxsContainer = SceneObject::create("Boxes", root);
    for (float x : kLaneX) {
        SceneObject* anchor = SceneObject::create("LaneAnchor", root);
        anchor->transform().setLocalPosition({x, kSpawnY, 0});
        game.defaulBoxPos.push_back(&anchor->transform());
    }
    SceneObject* top = SceneObject::create("TopLine", root);
    top->transform().setLocalPosition({0, 6.4f, 0});
    game.topTransform = &top->transform();
    SceneObject* bottom = SceneObject::create("BottomLine", root);
    bottom->transform().setLocalPosition({0, -5.0f, 0});
    game.bottom1Transform = &bottom->transform();
    SceneObject* tapArea = instantiate("play/TapArea", root);
    tapArea->transform().setPosition({0, GameConstants::LINE_POSITION_Y, 0});
    game.tTapArea = tapArea;
    game.healthBar = SceneObject::create("HealthBar")->addComponent<HealthBar>();
    game.healthBar->Reset(nullptr);
    game.boxSquarePrefab = Template::load("play/BoxSquare");
    game.boxSquareLongPrefab = Template::load("play/BoxSquareLong");
    // The drop from the spawn height to the tap line, taken from the same kSpawnY as the anchors
    // so that the two agree.
    game.distanceMoving = kSpawnY - GameConstants::LINE_POSITION_Y;
    game.ChangeSpeed(GameConstants::DEFAULT_BOX_SPEED);
}

ChartTileEntry BareController::entry(float startTime, int noteId, bool mustHitSection, float length) {
    ChartTileEntry made;
    made.note_id = noteId;
    made.mustHitSection = mustHitSection;
    made.length = length;
    made.start_time = startTime;
    // Entries outlive the test that made them as charts outlive their tiles.
    static std::deque<LevelNote> notes;
    // A deque keeps its elements in place when it grows at the end. A vector could move them and
    // leave earlier entries pointing at freed notes.
    notes.emplace_back(noteId, 1.0f, startTime, length, 0, 0.0f);
    made.notes = {&notes.back(), 1};
    return made;
}

BoxBase& BareController::spawn(const ChartTileEntry& tileEntry, int indexInBatch) {
    GameController& game = *controller_;
    // A tile is as tall as the distance scrolled during its length, but no shorter than the
    // default size, so a length of 0 gives a plain tile. The speed is read now, so change it
    // before spawning.
    const float size = std::max(tileEntry.length * game.boxSpeed, GameConstants::DEFAULT_BOX_SIZE);
    game.SpawnBox(tileEntry, tileEntry.length, size, tileEntry.mustHitSection, tileEntry.note_id, indexInBatch, true);
    // SpawnBox leaves its tile in lastSpawnedBox, which must be read before another spawn replaces
    // it.
    return *game.lastSpawnedBox;
}

// Only y changes, so the tile stays in its lane. A negative distance puts it below the line.
void BareController::placeAboveLine(BoxBase& tile, float distance) {
    const Vec3 at = tile.transform().position();
    tile.transform().setPosition({at.x, controller_->tapLineWorldY() + distance, at.z});
}

}  // namespace tunefall::test
