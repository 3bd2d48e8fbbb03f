#pragma once
// The walker: the player's character on the overworld maps. Every frame it
// reads the stick (the named axes "Horizontal" and "Vertical", which the
// on-screen joystick, the arrow keys and a pad all feed) and sets its body's
// velocity: the larger stick axis always counts fully, so the speed does not
// depend on how far the stick is pushed and a diagonal is faster than a
// straight line (up to √2). canMove, rewritten every frame by GameManager,
// stops it. Its position is clamped inside the map's bounds and remembered in
// the progress store on destroy, pause and focus changes.
//
// Zones it is placed into (a map entry, an area entrance, a return from a
// song) are ignored until it has left them: a return point or a stale save
// inside a stage door never throws the player straight back into the song.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/object/Transform.h"
#include "engine/physics/ContactHandler2D.h"

namespace engine {
class Animator;
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace tunefall {

class UserLocalData;

class PlayerController : public engine::Component, public engine::ContactHandler2D {
public:
    static inline engine::RunLocal<engine::Ref<PlayerController>> instance;

    float moveSpeed = 4;
    std::string areaTransitionName;
    engine::Vec3 bottomLeftLimit{-1e6f, -1e6f, 0};
    engine::Vec3 topRightLimit{1e6f, 1e6f, 0};
    bool canMove = true;
    // When set, its position is stored instead of the player's.
    engine::Ref<engine::Transform> playerPosSaved;

    // The stick direction: (0, 0) at rest, else its larger axis is ±1.
    static engine::Vec2 GetMoveDirection();
    // Limits from a map's bounds, 0.5 units in at the sides and 1 at the top
    // and bottom; an axis too short for them is held at its middle.
    void SetBounds(engine::Vec3 bottomLeft, engine::Vec3 topRight);
    void SavePosition();
    // The return point of a scene teleport: stored, now and until the map
    // entry has placed the player again, instead of the player's position.
    // Its position is kept, so the point may go with its scene.
    void SetReturnPoint(engine::Transform* point);
    void ClearReturnPoint();
    // Moves the walker there; the zones it lands in wait until it leaves them.
    void PlaceAt(engine::Vec3 position);
    bool ignoresZone(const engine::Collider2D& zone) const;

    engine::Rigidbody2D* body() const { return rigidBody_.get(); }
    engine::Animator* animator() const { return animator_.get(); }

    void onTriggerEnter2D(const engine::Contact2D& contact) override;
    void onTriggerExit2D(const engine::Contact2D& contact) override;

    static void describe(engine::Schema<PlayerController>& s) {
        s.field("moveSpeed", &PlayerController::moveSpeed)
            .field("canMove", &PlayerController::canMove)
            .field("areaTransitionName", &PlayerController::areaTransitionName)
            .method("SavePosition", &PlayerController::SavePosition);
    }

protected:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;

private:
    void storePosition(UserLocalData* progress);
    void walk(engine::Vec2 direction);
    void clampIntoLimits();
    void startZoneAction(engine::SceneObject& zone);

    engine::Ref<engine::Rigidbody2D> rigidBody_;
    engine::Ref<engine::Animator> animator_;
    std::optional<engine::Vec3> returnPosition_;
    std::vector<engine::Ref<engine::Collider2D>> placedInside_;
};

}  // namespace tunefall
