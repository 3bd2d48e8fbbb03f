/*
 * Keeps the camera centred on the walker within limits taken from a tilemap. onStart turns the
 * map's local rectangle into a world rectangle once; fitView derives the limits of the view's
 * centre from it and the current view size, and onLateUpdate clamps the walker's position to them.
 * Without a tilemap the camera follows unclamped.
 */
#include "overworld/walker/CameraController.h"

#include <algorithm>

#include "core/AudioManager2.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneQueries.h"
#include "overworld/walker/PlayerController.h"

namespace tunefall {
namespace {

using namespace engine;

const bool registered = ComponentType::registerType<CameraController>();

// The clamp range of the view's centre on one axis; a map shorter than the
// view gives its middle.
std::pair<float, float> centreRange(float low, float high, float half) {
    // With a half view of 5, a map from 0 to 20 gives 5 to 15, while one from 0 to 8 gives 4 and
    // 4. The low end never exceeds the high end, which std::clamp requires.
    if (high - low >= 2 * half) return {low + half, high - half};
    const float middle = (low + high) / 2;
    return {middle, middle};
}

}  // namespace

void CameraController::onStart() {
    if (PlayerController* walker = findFirstActive<PlayerController>()) player = &walker->transform();
    if (Tilemap* map = tilemap.get()) {
        map->compressBounds();
        const Rect local = map->localBounds();
        const Affine2D toWorld = map->transform().localToWorld();
        // All four corners are transformed, so a turned or mirrored map is still covered.
        mapBounds_ = boundsOf({toWorld.apply({local.x, local.y}), toWorld.apply({local.xMax(), local.y}),
                               toWorld.apply({local.xMax(), local.yMax()}), toWorld.apply({local.x, local.yMax()})});
    }
    fitView();
    // The walker gets the map's edges, not the camera's limits, and applies its own inset. This
    // has to follow the computation of mapBounds_.
    if (PlayerController* walker = PlayerController::instance->get(); walker && tilemap) {
        walker->SetBounds({mapBounds_.x, mapBounds_.y, 0}, {mapBounds_.xMax(), mapBounds_.yMax(), 0});
    }
    if (AudioManager2* sound = AudioManager2::Instance()) sound->PlayBGMusic(bgMusicName);
}

void CameraController::fitView() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    halfHeight = camera->orthographicSize();
    halfWidth = halfHeight * camera->aspect();
    if (!tilemap) return;
    const auto [left, right] = centreRange(mapBounds_.x, mapBounds_.xMax(), halfWidth);
    const auto [bottom, top] = centreRange(mapBounds_.y, mapBounds_.yMax(), halfHeight);
    bottomLeftLimit = {left, bottom, 0};
    topRightLimit = {right, top, 0};
}

void CameraController::onLateUpdate() {
    Transform* followed = player.get();
    if (!followed) return;
    fitView();
    const Vec3 target = followed->position();
    // The camera keeps its own z; only x and y come from the walker.
    Vec3 position{target.x, target.y, transform().position().z};
    if (tilemap) {
        position.x = std::clamp(position.x, bottomLeftLimit.x, topRightLimit.x);
        position.y = std::clamp(position.y, bottomLeftLimit.y, topRightLimit.y);
    }
    transform().setPosition(position);
}

}  // namespace tunefall
