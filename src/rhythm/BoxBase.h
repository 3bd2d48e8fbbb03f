#pragma once
// One tile of the chart on screen: short (tap) or long (hold), the player's
// or the opponent's. Tiles never move themselves: the play controller scrolls
// their container, and each tile only watches where it stands against the top
// line, the tap line and the bottom line.
//
// Invariants, per trip of a pooled tile from spawn to recycle:
// - isTouched, then isTouchEnded, become true at most once each; touchEnd()
//   scores a tile exactly once, so a release, a passed top and a slide-off in
//   the same frame cannot score it twice;
// - each line crossing (enteredTop, enteredBottom, exitedBottom) is handled
//   once, so a tile is counted on screen, missed and passed at most once;
// - a touched tile is never counted as missed.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "rhythm/BonusState.h"
#include "rhythm/LevelNote.h"

namespace tunefall {

using namespace engine;

class GameController;
class HoveringText;
class SceneObjectPool;

class BoxBase : public Component {
public:
    // The chart's own note records (the chart outlives its tiles).
    using NoteList = std::span<LevelNote>;
    using SpriteList = std::vector<std::shared_ptr<const Sprite>>;

    static constexpr float SIZE_X = 0.79f;
    static constexpr float EXTRA_X = 0.3f;
    static constexpr float EXTRA_Y = 0.5f;
    static constexpr float OFFSET_Y_END_LONG_NOTE = 0;

    // Authored on the template.
    SpriteList iconSpriteList, iconSpriteListOpponent;
    SpriteList lineSpriteList, lineSpriteListOpponent;
    SpriteList lineEndSpriteList, lineEndSpriteListOpponent;
    Ref<SpriteRenderer> icon, line, lineEnd, lineClone, lineCloneEnd;
    Ref<SceneObject> lineObj;
    Ref<SceneObject> cloneLineObj;
    bool isBoxTouchFail = false;

    // Set by code.
    int boxID = 0;
    int num = 0;
    float speed = 0;
    NoteList listNotes;
    NoteList listNotesExtra;
    float sizeY = 0;
    int lane = 0;
    int animIndex = 0;
    bool isOpponent = false;
    bool isShowNote = true;
    bool isLastBox = false;
    Ref<BoxBase> previousBox;
    Ref<BoxBase> nextBox;
    bool isTouched = false;
    bool canTouchLong = false;
    bool isTouchEnded = false;
    float touchOffset = 0;
    float startTouchPositionY = 0;
    float heldLength = 0;
    bool effectPlayed = false;
    BonusState touchRating = BonusState::BAD;
    bool enteredTop = false;
    bool enteredBottom = false;
    bool exitedBottom = false;
    bool isTriggerPerfect = false;
    Ref<HoveringText> scoreText;
    Ref<GameController> gameController;
    SceneObjectPool* pool = nullptr;

    void setInfo(GameController* controller, SceneObjectPool* owningPool);
    void initBox(int boxID, int num, float speed, float length, NoteList notes, NoteList extraNotes,
                 float x, float y, float z, int lane, int animIndex, bool isOpponent, bool isShowNote);
    void setScaleBox(float size, int num);

    bool touchedBox(float touchOffset, float containerY);
    void longTouchedBox(float distance);
    void touchEnd();

    int calculateScore() const;
    static int calculateLength(float length);
    static bool IsLongNote(int num, float size);
    bool isLongNote() const { return IsLongNote(num, sizeY); }

    float getTopAnchor() const;
    float getTopAnchorLocal() const;
    bool IsTopPassedLine() const;

    void endMoving();
    void reset();

    std::vector<LevelNote*> getListNotes(float distance);
    std::vector<LevelNote*> getListNotesFirst();
    std::vector<LevelNote*> getListNotesTrack2(float distance);
    bool isBonus() const { return false; }
    std::string getLog() const;

    static void describe(Schema<BoxBase>& s) {
        s.field("iconSpriteList", &BoxBase::iconSpriteList)
            .field("iconSpriteListOpponent", &BoxBase::iconSpriteListOpponent)
            .field("lineSpriteList", &BoxBase::lineSpriteList)
            .field("lineSpriteListOpponent", &BoxBase::lineSpriteListOpponent)
            .field("lineEndSpriteList", &BoxBase::lineEndSpriteList)
            .field("lineEndSpriteListOpponent", &BoxBase::lineEndSpriteListOpponent)
            .field("icon", &BoxBase::icon)
            .field("line", &BoxBase::line)
            .field("lineEnd", &BoxBase::lineEnd)
            .field("lineClone", &BoxBase::lineClone)
            .field("lineCloneEnd", &BoxBase::lineCloneEnd)
            .field("lineObj", &BoxBase::lineObj)
            .field("cloneLineObj", &BoxBase::cloneLineObj)
            .field("isBoxTouchFail", &BoxBase::isBoxTouchFail);
    }

protected:
    void onUpdate() override;

private:
    Routine Reactivate();
    void PlayTouchedEffect();
    void applySprites();
    void showBody(bool shown);
    void checkTopLine(GameController& controller);
    void checkBottomLine(GameController& controller);
    void checkLeaving(GameController& controller);
    float worldY() const;
    float localY() const;
    float tapLineY() const;
};

}  // namespace tunefall
