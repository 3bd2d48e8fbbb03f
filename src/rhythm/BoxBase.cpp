/*
 * Carries a pooled tile through one trip down the lane. initBox() wipes what the previous trip
 * left, setScaleBox() gives the tile its height, and onUpdate() then compares its world position
 * with the controller's lines on each update. touchedBox() opens a touch, longTouchedBox() shrinks
 * the drawn hold, touchEnd() pays the score and endMoving() hands the tile back to its pool.
 * initBox() does not set sizeY, so setScaleBox() has to run for each trip too: sizeY alone decides
 * whether the tile is a tap or a hold.
 */
#include "rhythm/BoxBase.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/GameConstants.h"
#include "core/HoveringText.h"
#include "core/SceneObjectPool.h"
#include "engine/math/ClampedNumber.h"
#include "rhythm/Character.h"
#include "rhythm/GameController.h"
#include "rhythm/HealthBar.h"
#include "rhythm/MapData.h"

namespace tunefall {
namespace {
// The initialiser runs for its effect, registering the component type; the value itself is not
// read.
const bool registered = ComponentType::registerType<BoxBase>();

// A lane outside the list leaves the renderer with the sprite it already had: with four sprites,
// lanes 0 to 3 change it and lane 4 does not.
void setSpriteFrom(SpriteRenderer* renderer, const BoxBase::SpriteList& list, int lane) {
    if (renderer && lane >= 0 && lane < static_cast<int>(list.size())) renderer->setSprite(list[lane]);
}

void showRenderer(SpriteRenderer* renderer, bool shown) {
    if (renderer) renderer->setEnabled(shown);
}

}  // namespace

// The pool is kept as a plain pointer that endMoving() follows, so it has to outlive the tile's
// trips.
void BoxBase::setInfo(GameController* controller, SceneObjectPool* owningPool) {
    gameController = controller;
    pool = owningPool;
}

// The note spans refer to the chart's records and copy nothing. The position is local, so the tile
// travels with its scrolling parent.
void BoxBase::initBox(int id, int entryNum, float entrySpeed, float /*length*/, NoteList notes,
                      NoteList extraNotes, float x, float y, float z, int entryLane, int entryAnimIndex,
                      bool opponent, bool showNote) {
    touchOffset = 0;
    effectPlayed = false;
    canTouchLong = false;
    heldLength = 0;
    isTouchEnded = false;
    enteredTop = enteredBottom = exitedBottom = false;
    isTriggerPerfect = false;
    isLastBox = false;
    isTouched = false;
    // The rating starts at the worst value and is replaced by PlayTouchedEffect(), which runs
    // before a player's tile is scored.
    touchRating = BonusState::BAD;
    speed = entrySpeed;
    boxID = id;
    num = entryNum;
    listNotes = notes;
    listNotesExtra = extraNotes;
    lane = entryLane;
    isOpponent = opponent;
    isShowNote = showNote;
    animIndex = entryAnimIndex;
    previousBox.reset();
    nextBox.reset();
    transform().setLocalPosition({x, y, z});
    scoreText.reset();
    startRoutine(Reactivate());
    applySprites();
}

// The clone pair gets the same sprites as the body, because it stands in for the body once a hold
// is touched.
void BoxBase::applySprites() {
    setSpriteFrom(icon.get(), isOpponent ? iconSpriteListOpponent : iconSpriteList, lane);
    showRenderer(icon.get(), isShowNote);
    const SpriteList& body = isOpponent ? lineSpriteListOpponent : lineSpriteList;
    const SpriteList& tail = isOpponent ? lineEndSpriteListOpponent : lineEndSpriteList;
    setSpriteFrom(line.get(), body, lane);
    setSpriteFrom(lineEnd.get(), tail, lane);
    setSpriteFrom(lineClone.get(), body, lane);
    setSpriteFrom(lineCloneEnd.get(), tail, lane);
    showBody(isShowNote);
}

void BoxBase::showBody(bool shown) {
    showRenderer(line.get(), shown);
    showRenderer(lineEnd.get(), shown);
}

// A pooled tile may come back while a touch of its previous trip is still
// being closed; one physics step later it starts clean.
Routine BoxBase::Reactivate() {
    co_await wait::fixedStep();
    isTouchEnded = false;
    isTouched = false;
    canTouchLong = false;
    showRenderer(icon.get(), isShowNote);
}

void BoxBase::setScaleBox(float size, int entryNum) {
    num = entryNum;
    sizeY = size;
    if (IsLongNote(entryNum, size)) {
        if (lineObj) {
            lineObj->setActive(true);
            lineObj->transform().setLocalScale({1, size, 0});
        }
        // The reciprocal cancels a stretch by size: at size 4 the tail gets -0.25, and 4 * -0.25 =
        // -1, which is full height and mirrored.
        if (lineEnd) lineEnd->transform().setLocalScale({1, -1 / size, 0});
    } else {
        const float scale = GameConstants::DEFAULT_BOX_SIZE;
        transform().setLocalScale({scale, scale, 0});
    }
}

// Only the size counts, and a size equal to the threshold is already a hold.
bool BoxBase::IsLongNote(int /*num*/, float size) { return size >= GameController::DEFAULT_BOX_SIZE_OF_NOTE_SINGLE; }

// Counts one unit for every two box heights, rounded up: 5 boxes give 2.5, so 3, and a length of 0
// still gives 1. The inner max keeps the upper bound from falling below 1, since std::clamp is
// undefined for crossed bounds.
int BoxBase::calculateLength(float length) {
    const int count = clampedInt(std::ceil(length / GameConstants::DEFAULT_BOX_SIZE * 0.5f), "Hold length");
    return std::clamp(count, 1, std::max(1, GameConstants::MAX_HOLD_LENGTH));
}

float BoxBase::worldY() const { return transform().position().y; }
float BoxBase::localY() const { return transform().localPosition().y; }

float BoxBase::tapLineY() const {
    const GameController* controller = gameController.get();
    return controller ? controller->tapLineWorldY() : 0.0f;
}

// The tile's own position is its lower end and sizeY its height, so a tile at -3 with sizeY 2 has
// its top at -1.
float BoxBase::getTopAnchor() const { return worldY() + sizeY; }
float BoxBase::getTopAnchorLocal() const { return localY() + sizeY + 0.1f; }
bool BoxBase::IsTopPassedLine() const { return tapLineY() >= getTopAnchor() + OFFSET_Y_END_LONG_NOTE; }

// The lines are settled from the top down, so a tile that crosses several
// of them in one long frame meets them in the order it would have in short
// ones: an opponent tile is sung at the tap line before the bottom line
// could count it as the player's miss, and a hold whose top passed the tap
// line is scored before the tile is recycled.
void BoxBase::onUpdate() {
    GameController* controller = gameController.get();
    // exitedBottom also stops a tile that was already handed back from being handled again before
    // its next initBox().
    if (!controller || !controller->isPlaying() || isBoxTouchFail || exitedBottom) return;
    checkTopLine(*controller);
    if (controller->isTriggerPerfect(*this) && isOpponent) {
        touchedBox(0, controller->containerWorldY());
    }
    if (isTouched && isLongNote()) {
        if (isOpponent) {
            // Tiles sink, so the start height minus the current one is the distance sung so far.
            // For a player's hold only the natural end is checked here.
            longTouchedBox(startTouchPositionY - worldY());
        } else if (IsTopPassedLine()) {
            touchEnd();
        }
    }
    checkBottomLine(*controller);
    // This comes last because it may deactivate the tile and return it to the pool.
    checkLeaving(*controller);
}

void BoxBase::checkTopLine(GameController& controller) {
    if (enteredTop || !controller.topTransform || controller.topTransform->position().y < worldY()) return;
    enteredTop = true;
    controller.boxInScreenCount += 1;
}

// The tile's lower end has reached the bottom line. An untouched hold costs as many misses as
// calculateLength() gives for its full height, so 5 boxes cost 3. In test mode the tile is touched
// instead, and touchedBox() ignores one that was touched before.
void BoxBase::checkBottomLine(GameController& controller) {
    if (enteredBottom || !controller.bottom1Transform || controller.bottom1Transform->position().y < worldY()) return;
    enteredBottom = true;
    if (GameConstants::IS_TEST_MODE) {
        touchedBox(0, controller.containerWorldY());
    } else if (!isTouched && controller.isPlaying()) {
        controller.MissNote(isLongNote() ? calculateLength(sizeY) : 1);
    }
}

// The tile leaves when its top, not its lower end, reaches the line: with the line at -5 and sizeY
// 2 that is at a position of -7.
void BoxBase::checkLeaving(GameController& controller) {
    if (exitedBottom || !controller.bottom1Transform || controller.bottom1Transform->position().y - worldY() < sizeY) {
        return;
    }
    exitedBottom = true;
    if (GameConstants::IS_TEST_MODE) {
        // Test mode counts the hold as held in full. The length has to be set before touchEnd(),
        // which computes the score from it.
        heldLength = sizeY;
        touchEnd();
    }
    endMoving();
}

// Returns true only for the call that starts the touch; a second touch or a missing controller
// gives false and changes nothing.
bool BoxBase::touchedBox(float offset, float /*containerY*/) {
    if (isTouched) return false;
    GameController* controller = gameController.get();
    if (!controller) return false;
    controller->TruePressButton(isOpponent);
    if (!isOpponent && controller->healthBar) controller->healthBar->Increase(1);
    showRenderer(icon.get(), false);
    touchOffset = offset;
    isTouched = true;
    startTouchPositionY = worldY();
    // The effect also sets touchRating, so it must come before the touchEnd() calls below, which
    // turn the rating into score.
    if (!isOpponent && !effectPlayed) {
        PlayTouchedEffect();
        effectPlayed = true;
    }
    MapData* stage = controller->mapData.get();
    Character* singer = stage ? (isOpponent ? stage->opPlayer.get() : stage->myPlayer.get()) : nullptr;
    if (isLongNote()) {
        canTouchLong = true;
        // The body is hidden and the clone takes over at the same place and scale, so that
        // longTouchedBox() can shrink it while lineObj keeps its size.
        showBody(false);
        if (cloneLineObj) {
            cloneLineObj->setActive(isShowNote);
            if (lineObj) {
                cloneLineObj->transform().setPosition(lineObj->transform().position());
                cloneLineObj->transform().setLocalScale(lineObj->transform().localScale());
            }
        }
        if (lineCloneEnd && lineEnd) lineCloneEnd->transform().setLocalScale(lineEnd->transform().localScale());
        if (!isOpponent) controller->StartLoopTouchAnim(lane);
        if (singer) singer->SingLongStart(animIndex);
        // A hold caught after its top has passed the tap line has nothing left to hold and ends at
        // once.
        if (IsTopPassedLine()) touchEnd();
    } else {
        if (!isOpponent) controller->PlayTouchAnim(lane);
        if (singer) singer->Sing(animIndex);
        touchEnd();
    }
    return true;
}

// Uses the controller unchecked; touchedBox() has already made sure there is one.
void BoxBase::PlayTouchedEffect() {
    GameController* controller = gameController.get();
    touchRating = controller->PlayBoxTouchedEffectText(*this);
    if (touchRating == BonusState::PERFECT) controller->addTouchEffect(transform().position(), lane);
}

void BoxBase::longTouchedBox(float distance) {
    if (!isLongNote() || isTouchEnded) return;
    // The held length only grows, so a smaller distance reported later cannot take score away.
    heldLength = std::max(heldLength, distance);
    if (cloneLineObj) {
        Transform& clone = cloneLineObj->transform();
        const Vec3 at = clone.position();
        clone.setPosition({at.x, tapLineY(), at.z});
        // The clone is pinned to the tap line and keeps the part not yet held: sizeY 6 at distance
        // 2 leaves 4. At 0 the tail is left alone, as its scale would divide by zero.
        const float left = std::max(0.0f, sizeY - distance);
        clone.setLocalScale({clone.localScale().x, left, 1});
        if (left != 0 && lineCloneEnd) lineCloneEnd->transform().setLocalScale({1, -1 / left, 0});
    }
    if (IsTopPassedLine()) touchEnd();
}

void BoxBase::touchEnd() {
    if (!isTouched || isTouchEnded) return;
    GameController* controller = gameController.get();
    if (!controller) return;
    if (!isOpponent) controller->updateScore(controller->score + calculateScore());
    if (isLongNote()) {
        // The lane keys are the player's: only a player hold lit one.
        if (!isOpponent) controller->StopLoopTouchAnime(lane);
        MapData* stage = controller->mapData.get();
        if (isOpponent) {
            if (stage && stage->opPlayer) stage->opPlayer->SingLongEnd(animIndex);
        } else {
            if (stage && stage->myPlayer) stage->myPlayer->SingLongEnd(animIndex);
            // touchedBox() already gave one unit of health, so only the rest is added: 5 boxes
            // held give 3 units, 2 of them here. A hold kept to its end thus gains what missing it
            // would count.
            const int holdBonus = std::max(0, calculateLength(heldLength) - 1);
            if (holdBonus > 0 && controller->healthBar) controller->healthBar->Increase(holdBonus);
        }
    }
    isTouchEnded = true;
    if (cloneLineObj) cloneLineObj->setActive(false);
}

// Counts whole box heights, not the halved units of calculateLength(): 5 boxes held score 5 before
// the bonuses, and a tap scores 1.
int BoxBase::calculateScore() const {
    const GameController* controller = gameController.get();
    const int bonus = controller ? controller->GetScoreTouchedBonus(touchRating) : 0;
    const int length =
        isLongNote() ? clampedInt(std::ceil(heldLength / GameConstants::DEFAULT_BOX_SIZE), "Held length") : 1;
    return length + bonus + GameController::difficultyScore();
}

// Members are still read after Despawn(), so the pool has to keep the object alive.
void BoxBase::endMoving() {
    GameController* controller = gameController.get();
    sceneObject().setActive(false);
    if (pool) pool->Despawn(&sceneObject(), false);
    if (controller) controller->countBoxPass();
    if (cloneLineObj) cloneLineObj->setActive(false);
    if (HoveringText* text = scoreText.get()) {
        text->sceneObject().setActive(false);
        if (controller) controller->boxNumPool.Despawn(&text->sceneObject(), false);
        // The label now belongs to its own pool again, so the tile must let go of it.
        scoreText.reset();
    }
}

// Clears the progress of a touch only; sizeY, the lane, the note spans and the neighbour links
// stay.
void BoxBase::reset() {
    canTouchLong = false;
    isTouched = false;
    effectPlayed = false;
    num = 0;
    touchOffset = 0;
    speed = 0;
    heldLength = 0;
    isTouchEnded = false;
    enteredTop = enteredBottom = exitedBottom = false;
    isTriggerPerfect = false;
    isLastBox = false;
}

std::vector<LevelNote*> BoxBase::getListNotes(float distance) {
    std::vector<LevelNote*> reached;
    for (LevelNote& note : listNotes) {
        if (!note.isPlayed && note.subSizeY <= std::fabs(distance) - touchOffset) {
            note.isPlayed = true;
            reached.push_back(&note);
        }
    }
    return reached;
}

std::vector<LevelNote*> BoxBase::getListNotesFirst() {
    std::vector<LevelNote*> first;
    for (LevelNote& note : listNotes) {
        if (!note.isPlayed && note.subSizeY == 0) {
            note.isPlayed = true;
            first.push_back(&note);
        }
    }
    return first;
}

// Works on the extra notes and, unlike getListNotes(), does not subtract touchOffset.
std::vector<LevelNote*> BoxBase::getListNotesTrack2(float distance) {
    std::vector<LevelNote*> reached;
    for (LevelNote& note : listNotesExtra) {
        if (!note.isPlayed && note.subSizeY <= std::fabs(distance)) {
            note.isPlayed = true;
            reached.push_back(&note);
        }
    }
    return reached;
}

std::string BoxBase::getLog() const {
    std::ostringstream text;
    text << "box " << boxID << " num " << num << "\nspeed " << speed << " long " << (isLongNote() ? "true" : "false")
         << " sizeY " << sizeY << "\nopponent " << (isOpponent ? "true" : "false") << "\nnotes";
    for (const LevelNote& note : listNotes) {
        text << "\n  " << note.noteId << " at " << note.startTime << " sub " << note.subSizeY;
    }
    return text.str();
}

}  // namespace tunefall
