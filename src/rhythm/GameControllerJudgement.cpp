// Touch judgement of the play controller: touches hit tiles by lane while the
// tile overlaps the tap line; ratings, combo, score, wrong presses, misses and
// the lane keys' press animations.
#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "core/AudioManager2.h"
#include "core/DelayedCall.h"
#include "core/GameConstants.h"
#include "core/HoveringText.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "platform/Haptics.h"
#include "platform/PlatformServices.h"
#include "rhythm/BoxBase.h"
#include "rhythm/Character.h"
#include "rhythm/GameController.h"
#include "rhythm/GameUI.h"
#include "rhythm/HealthBar.h"
#include "rhythm/LevelController.h"
#include "rhythm/MapData.h"
#include "rhythm/MusicController.h"
#include "rhythm/TextScoreBonusEffect.h"
#include "rhythm/TouchEffect.h"

namespace tunefall {
namespace {
// Local heights: a lane key rests at 0 and moves down to this value while pressed.
constexpr float kLaneKeyPressedY = -0.18f;
constexpr float kLaneKeyMoveSeconds = 0.1f;
constexpr float kHoldHapticIntensity = 0.05f;
constexpr float kHoldHapticSharpness = 0.1f;
constexpr float kHoldHapticSeconds = 5;
constexpr float kTouchEffectSeconds = 1;
constexpr int kMissSoundCount = 3;

// A touch older than this (a frame that stalled) is judged as this old.
constexpr double kMaxTouchAge = 0.1;

// Tiles are matched by number, since a pooled object may carry another tile by the next frame.
// Empty references and objects without a BoxBase are skipped.
std::unordered_set<int> boxIdsOf(const std::vector<Ref<SceneObject>>& held) {
    std::unordered_set<int> ids;
    for (const Ref<SceneObject>& object : held) {
        if (const BoxBase* tile = object ? object->getComponent<BoxBase>() : nullptr) ids.insert(tile->boxID);
    }
    return ids;
}

// As the pools list them: lowest first; at one height short tiles before
// long ones, each in spawning order.
bool judgedBefore(const BoxBase* a, const BoxBase* b) {
    // Heights are compared in container coordinates, which is enough because the tiles scroll
    // together. The number decides last, so simultaneous tiles get the same order on every run.
    const float ya = a->transform().localPosition().y, yb = b->transform().localPosition().y;
    if (ya != yb) return ya < yb;
    const bool longA = a->isLongNote(), longB = b->isLongNote();
    if (longA != longB) return !longA;
    return a->boxID < b->boxID;
}
}  // namespace

float GameController::travelSince(const Touch& touch) const {
    // A timestamp later than the frame's clock gives age 0, never a negative travel. At boxSpeed
    // 20 and time scale 1, a touch 0.03 s old gives 0.6 units; one 0.3 s old is cut to 0.1 s and
    // gives 2.
    const double age = std::clamp(Time::unscaledTime() - touch.time, 0.0, kMaxTouchAge);
    return boxSpeed * static_cast<float>(age * Time::timeScale());
}

// Runs once over the frame's touches: new ones hit or miss, resting ones feed long tiles, lifted
// ones end their tiles. newHeld gathers the tiles taken in this pass and replaces heldBoxes at the
// end, so the next pass can tell which holds were let go.
void GameController::touchPass() {
    const std::span<const Touch> touches = Input::touches();
    if (touches.empty()) {
        heldBoxes.clear();
        return;
    }
    // Must come before any lookup: collectTouched stops at the first tile out of reach, which is
    // right only in a lane sorted from the lowest up.
    tidyLanes();
    Camera* camera = mainCamera.get();
    std::vector<Ref<SceneObject>> newHeld;
    for (const Touch& touch : touches) {
        const Vec3 world = camera ? camera->screenToWorldPoint({touch.position.x, touch.position.y, 0})
                                  : Vec3{touch.position.x, touch.position.y, 0};
        const Vec3 point{world.x, world.y, 0};
        switch (touch.phase) {
            case TouchPhase::Began: {
                // Set only while this new touch is judged, because the hit test, the distance and
                // the rating read it through tapLineAtTouch. It goes back to 0 below, so holds,
                // releases and wrong presses use the line where it is now.
                touchTravel_ = travelSince(touch);
                std::vector<BoxBase*> tiles = getBoxTouched(point, false, false);
                // One new touch takes one tile, the first in judging order. Of two tiles within
                // reach in a lane, the lower is hit and the upper waits for another touch.
                if (!tiles.empty()) {
                    OnBoxTouchBegan(*tiles.front());
                    newHeld.push_back(&tiles.front()->sceneObject());
                }
                touchTravel_ = 0;
                CheckMissPress(point.x, point.y, newHeld);
                break;
            }
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                // Asks for long tiles only and accepts those already touched, as a tile being held
                // has been touched since its first contact.
                for (BoxBase* tile : getBoxTouched(point, true, true)) {
                    OnBoxTouchHeld(*tile);
                    newHeld.push_back(&tile->sceneObject());
                }
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                for (BoxBase* tile : getBoxTouched(point, false, true)) OnBoxTouchEnded(*tile);
                break;
        }
    }
    // Ends the tiles that were held in the last pass but by no touch in this one, for example when
    // a finger slides out of the lane without lifting.
    const std::unordered_set<int> stillHeld = boxIdsOf(newHeld);
    for (const Ref<SceneObject>& object : heldBoxes) {
        BoxBase* tile = object ? object->getComponent<BoxBase>() : nullptr;
        if (tile && !stillHeld.contains(tile->boxID)) tile->touchEnd();
    }
    heldBoxes = std::move(newHeld);
}

// The touch's own height is dropped and the tap line's used instead, so a tap anywhere along a
// lane can hit. A new touch that finds nothing in the narrow area tries the wide one; held and
// lifted touches never do. Sorting is needed because the tiles are collected lane by lane.
std::vector<BoxBase*> GameController::getBoxTouched(Vec3 point, bool onlyLong, bool held) {
    const Vec3 probe{point.x, tapLineAtTouch(), point.z};
    std::vector<BoxBase*> tiles = collectTouched(probe, onlyLong, held, false);
    if (!held && tiles.empty()) tiles = collectTouched(probe, onlyLong, held, true);
    std::sort(tiles.begin(), tiles.end(), judgedBefore);
    return tiles;
}

// An entry counts only while its object exists, still carries the number it was added with and is
// active. Otherwise the result is null.
BoxBase* GameController::inPlay(const LaneTile& entry) const {
    BoxBase* tile = entry.tile.get();
    return tile && tile->boxID == entry.boxID && tile->sceneObject().activeInHierarchy() ? tile : nullptr;
}

void GameController::tidyLanes() {
    const auto lower = [](const LaneTile& a, const LaneTile& b) {
        return a.tile->transform().localPosition().y < b.tile->transform().localPosition().y;
    };
    for (std::vector<LaneTile>& lane : laneTiles_) {
        // Erasing comes before the order check because the comparison dereferences each tile
        // without testing it.
        std::erase_if(lane, [this](const LaneTile& entry) { return !inPlay(entry); });
        // The lanes are normally in order already, so the cheap check avoids most sorts. The
        // stable sort leaves tiles of equal height in their present order.
        if (!std::is_sorted(lane.begin(), lane.end(), lower)) std::stable_sort(lane.begin(), lane.end(), lower);
    }
}

// Each lane is read from its lowest tile up to the first one whose hit band
// starts above the probe: every tile above it is out of reach too.
std::vector<BoxBase*> GameController::collectTouched(Vec3 probe, bool onlyLong, bool held, bool wide) {
    const float halfWidth = wide ? BoxBase::SIZE_X + BoxBase::EXTRA_X : BoxBase::SIZE_X;
    // The wide band grows with boxSpeed, so it covers the same stretch of time at any speed: at
    // twice the default speed it is twice as deep, and tiles cross it twice as fast.
    const float band = wide ? GameConstants::TOUCH_LINE_OFFSET * boxSpeed / GameConstants::DEFAULT_BOX_SPEED
                            : GameConstants::DEFAULT_BOX_SIZE * BoxBase::EXTRA_Y;
    std::vector<BoxBase*> found;
    for (const std::vector<LaneTile>& lane : laneTiles_) {
        for (const LaneTile& entry : lane) {
            // Checked again here because the lanes are tidied once per pass, before the touches
            // are judged, and judging one touch can change what the next one finds.
            BoxBase* tile = inPlay(entry);
            if (!tile) continue;
            // Has to stay the same limit as the lower bound in passesHitTest; a tighter one here
            // would cut off tiles that the test accepts.
            if (tile->transform().position().y - band > probe.y) break;
            if (onlyLong && !entry.isLong) continue;
            if (passesHitTest(probe, *tile, entry.isLong, held, halfWidth, band)) found.push_back(tile);
        }
    }
    return found;
}

bool GameController::passesHitTest(Vec3 probe, const BoxBase& tile, bool isLongPool, bool held, float halfWidth,
                                   float band) const {
    const Vec3 local = tile.transform().localPosition();
    const float y = tile.transform().position().y;
    // The probe's x is a world coordinate and the tile's is local, so the two agree only while the
    // tiles' parents add no sideways offset or scale.
    if (std::fabs(probe.x - local.x) > halfWidth) return false;
    // A tile's position is its lower end. With band 1, sizeY 10 and the tile at 5, the probe hits
    // from 4 to 15, so a long tile stays in reach along its whole body, while a short one gets at
    // least the band on both sides.
    if (probe.y < y - band || probe.y > y + std::max(band, tile.sizeY)) return false;
    if (tile.isOpponent) return false;
    // A tile that was touched already can be found again only if it is long and the touch is a
    // continuing one. This keeps a second tap from scoring the same tile twice.
    return (isLongPool && held) || !tile.isTouched;
}

// Tests a single tile with the limits of collectTouched's narrow search; IsTouchNearBox does the
// same for the wide one. A change to the band or width must be made in both places.
bool GameController::IsTouchOnBox(Vec3 point, const BoxBase& tile, bool isLongPool, bool held) const {
    return passesHitTest(point, tile, isLongPool, held, BoxBase::SIZE_X,
                         GameConstants::DEFAULT_BOX_SIZE * BoxBase::EXTRA_Y);
}

bool GameController::IsTouchNearBox(Vec3 point, const BoxBase& tile, bool isLongPool, bool held) const {
    const float band = GameConstants::TOUCH_LINE_OFFSET * boxSpeed / GameConstants::DEFAULT_BOX_SPEED;
    return passesHitTest(point, tile, isLongPool, held, BoxBase::SIZE_X + BoxBase::EXTRA_X, band);
}

void GameController::OnBoxTouchBegan(BoxBase& tile) {
    if (tile.isOpponent) return;
    // The distance is signed: positive once the tile's lower end has passed below the tap line,
    // negative while it is still above.
    tile.touchedBox(tapLineAtTouch() - tile.transform().position().y, containerWorldY());
}

void GameController::OnBoxTouchHeld(BoxBase& tile) {
    if (!tile.canTouchLong) return;
    // How far the tap line has advanced into the tile from its lower end: with the line at -3 and
    // the tile at -5 it is 2.
    const float distance = tapLineWorldY() - tile.transform().position().y;
    tile.longTouchedBox(distance);
    tile.getListNotes(distance);
}

void GameController::OnBoxTouchEnded(BoxBase& tile) {
    tile.touchEnd();
    // Taking the tile off the list keeps the closing loop of touchPass from ending it a second
    // time.
    std::erase_if(heldBoxes, [&tile](const Ref<SceneObject>& object) { return object.get() == &tile.sceneObject(); });
}

void GameController::CheckMissPress(float x, float y, const std::vector<Ref<SceneObject>>& newHeld) {
    // Hits ignore the touch's height, but a wrong press counts only near the tap line, so stray
    // touches elsewhere cost nothing. newHeld covers the whole pass so far, so a tile taken by an
    // earlier touch of the frame also prevents the penalty.
    if (!IsPressLine(y) || !newHeld.empty()) return;
    const int lane = GetLanePress(x);
    if (lane >= 0) MissPressButton(lane);
}

bool GameController::IsPressLine(float y) const {
    const float line = tapLineWorldY();
    return y >= line - GameConstants::TOUCH_LINE_OFFSET && y <= line + GameConstants::TOUCH_LINE_OFFSET;
}

// Finds the smallest distance first, then the first lane that has it; the exact comparison works
// because the same subtraction is repeated. With anchors at -3, -1, 1 and 3, x = 0 ties and gives
// lane 1. There is no outer limit, so a touch beyond the edge counts for the edge lane. Without
// any anchor the result is -1.
int GameController::GetLanePress(float x) const {
    float nearest = std::numeric_limits<float>::infinity();
    for (const Ref<Transform>& anchor : defaulBoxPos) {
        if (anchor) nearest = std::min(nearest, std::fabs(anchor->position().x - x));
    }
    for (int lane = 0; lane < static_cast<int>(defaulBoxPos.size()); ++lane) {
        if (defaulBoxPos[lane] && std::fabs(defaulBoxPos[lane]->position().x - x) == nearest) return lane;
    }
    return -1;
}

bool GameController::IsBoxTouchLine(const BoxBase& tile) const {
    return std::fabs(tile.transform().position().y - tapLineWorldY()) <= GameConstants::TOUCH_LINE_OFFSET;
}

// Costs one unit of health and the combo but leaves missCount alone, so a wrong press does not
// lower the accuracy. The vocals stay muted until something raises them again, as TruePressButton
// does.
void GameController::MissPressButton(int lane) {
    PlayTouchAnim(lane);
    if (Character* player = singerOf(false)) player->MissNote(lane);
    PlatformServices::haptics().playImpact(HapticImpact::Medium);
    setVocalVolume(0);
    if (!*notDie && healthBar) healthBar->Decrease(1);
    if (AudioManager2* audio = AudioManager2::Instance()) {
        audio->PlaySFX("missnote" + std::to_string(Random::range(1, kMissSoundCount + 1)), "");
    }
    combo = 0;
}

// units sets only the health lost; the accuracy counts one miss per call, whatever the units.
void GameController::MissNote(int units) {
    if (!*notDie && healthBar) healthBar->Decrease(units);
    missCount += 1;
    if (gameUI) gameUI->UpdateScoreInfo();
    combo = 0;
}

void GameController::TruePressButton(bool isOpponent) {
    setVocalVolume(1);
    if (!isOpponent) PlatformServices::haptics().playImpact(HapticImpact::Light);
    // Restarts the camera's focus timer on hits of either side.
    focusTimer = 0;
}

BonusState GameController::GetTouchRating(const BoxBase& tile) const {
    // Example at boxSpeed 20 and time scale 1: a tile is now 1.5 below the line and the touch is
    // 0.05 s old. The line is taken 1 lower, the distance becomes 0.5 and the rating is PERFECT
    // instead of GOOD. The limits are inclusive.
    const float distance = std::fabs(tile.transform().position().y - tapLineAtTouch());
    if (distance <= PERFECT_DISTANCE) return BonusState::PERFECT;
    if (distance <= GOOD_DISTANCE) return BonusState::GOOD;
    if (distance <= COOL_DISTANCE) return BonusState::COOL;
    return BonusState::BAD;
}

BonusState GameController::PlayBoxTouchedEffectText(BoxBase& tile) {
    const BonusState rating = GetTouchRating(tile);
    // Only PERFECT extends the combo; GOOD and COOL reset it just as BAD does. The suffix is built
    // after this update and first appears at " x2".
    combo = rating == BonusState::PERFECT ? combo + 1 : 0;
    const std::string suffix = combo < 2 ? "" : " x" + std::to_string(combo);
    if (mapData && mapData->textScoreBonusEffect) mapData->textScoreBonusEffect->PlayEffectByState(rating, suffix);
    return rating;
}

int GameController::GetScoreTouchedBonus(BonusState rating) const {
    switch (rating) {
        // Uses the combo as it stands at the call, so the order against PlayBoxTouchedEffectText
        // matters: after the first PERFECT the combo is 1 and the bonus 3, after the fifth it is
        // 7.
        case BonusState::PERFECT: return combo + 2;
        case BonusState::GOOD: return 2;
        case BonusState::COOL: return 1;
        case BonusState::BAD: return 0;
    }
    return 0;
}

int GameController::difficultyScore() {
    LevelController* level = LevelController::Instance();
    // Without a LevelController the share is 0, the same as on easy.
    return level ? static_cast<int>(level->gameDifficultMode) : 0;
}

// Takes the new total, not an amount to add.
void GameController::updateScore(int newScore) {
    score = newScore;
    if (gameUI) gameUI->UpdateScoreInfo();
}

float GameController::GetAccuracy() const {
    // Nothing has passed yet, so this avoids a division by zero and shows a full score.
    if (passedBoxCount == 0) return 100;
    const float share = static_cast<float>(passedBoxCount - missCount) / static_cast<float>(passedBoxCount);
    // Cuts to two decimals instead of rounding: 1 miss in 7 tiles gives 8571 and so 85.71, and 1
    // miss in 30000 gives 99.99 rather than 100.
    return static_cast<float>(static_cast<int>(share * 10000.0f)) / 100.0f;
}

// A lane out of range and an unset key both give null, so callers need one check, and the -1 of
// GetLanePress is harmless.
ImageAnimate* GameController::laneKey(int lane) const {
    return lane >= 0 && lane < static_cast<int>(listTouchEffect.size()) ? listTouchEffect[lane].get() : nullptr;
}

void GameController::moveLaneKey(int lane, float y, std::function<void()> done) {
    ImageAnimate* key = laneKey(lane);
    if (!key) return;
    // The newest press takes over the key, so the way back up of a tap just
    // before never lifts a key that a hold has pressed since.
    Tweens::kill(&key->transform());
    Tween move = Tweens::localMoveY(key->transform(), y, kLaneKeyMoveSeconds);
    if (done) move.onComplete(std::move(done));
}

void GameController::PlayTouchAnim(int lane) {
    ImageAnimate* key = laneKey(lane);
    if (!key) return;
    key->isLoop = false;
    key->Play();
    // The way back up is chained to the end of the way down, so a tap takes two moves of
    // kLaneKeyMoveSeconds. The key is looked up again by lane at that point instead of being kept
    // as a pointer.
    moveLaneKey(lane, kLaneKeyPressedY, [this, lane] { moveLaneKey(lane, 0, nullptr); });
}

// The key stays lit for the whole hold; a flip-book looping through the
// key's frames would blink it back to rest several times a second.
void GameController::StartLoopTouchAnim(int lane) {
    ImageAnimate* key = laneKey(lane);
    if (!key) return;
    key->Hold();
    moveLaneKey(lane, kLaneKeyPressedY, nullptr);
    // The vibration is started with a fixed length; StopLoopTouchAnime cuts it short when the hold
    // ends sooner.
    PlatformServices::haptics().playContinuous(kHoldHapticIntensity, kHoldHapticSharpness, kHoldHapticSeconds);
}

void GameController::StopLoopTouchAnime(int lane) {
    ImageAnimate* key = laneKey(lane);
    if (!key) return;
    key->Stop();
    moveLaneKey(lane, 0, nullptr);
    PlatformServices::haptics().stopContinuous();
}

void GameController::playAddScoreText(BoxBase& tile, int value) {
    SceneObject* object = boxNumPool.Spawn();
    if (!object) {
        if (!boxNumTxtPrefab) return;
        object = instantiate(*boxNumTxtPrefab, &sceneObject());
        if (!object) return;
        // A text made here because the pool had none to give is registered as in use, so the pool
        // knows it from then on.
        boxNumPool.AddUsed(object);
    }
    HoveringText* text = object->getComponent<HoveringText>();
    if (!text) return;
    if (Canvas* canvas = object->getComponentInChildren<Canvas>(true)) canvas->setWorldCamera(mainCamera.get());
    object->setActive(true);
    text->setTarget(tile);
    if (text->guiText) text->guiText->setText("+" + std::to_string(value));
    tile.scoreText = text;
}

void GameController::addTouchEffect(Vec3 position, int lane) {
    SceneObject* object = touchEffectPool.Spawn();
    if (!object) {
        if (!touchEffectPrefab) return;
        object = instantiate(*touchEffectPrefab, &sceneObject());
        if (!object) return;
        touchEffectPool.AddUsed(object);
    }
    // A recycled effect still has its last position and colour, so both are set before it plays.
    object->transform().setPosition(position);
    if (TouchEffect* effect = object->getComponent<TouchEffect>()) {
        effect->SetColorId(lane);
        effect->Play();
    }
    // The delayed step holds a Ref, not the raw pointer, so it can tell whether the effect was
    // destroyed during the wait and then skips the return to the pool.
    Ref<SceneObject> burst = object;
    startRoutine(DelayedCall::WaitThenInvoke(kTouchEffectSeconds, [this, burst] {
        if (burst) touchEffectPool.Despawn(burst.get(), false);
    }));
}

}  // namespace tunefall
