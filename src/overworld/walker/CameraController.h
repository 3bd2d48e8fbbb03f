#pragma once
// The map's camera: follows the walker after every frame's updates and stays
// inside the map's used tiles, so it never shows beyond the map's edge. On an
// axis where the map is smaller than the view it holds the map's middle
// (the limits would cross otherwise). It also hands the map's bounds to the
// walker and starts the map's music.
#include <string>

#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/object/Transform.h"
#include "engine/tilemap/Tilemap.h"

namespace tunefall {

class CameraController : public engine::Component {
public:
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Tilemap> tilemap;
    engine::Vec3 bottomLeftLimit;
    engine::Vec3 topRightLimit;
    float halfHeight = 0;
    float halfWidth = 0;
    // The field music's index in the role-playing sound service.
    int musicToPlay = 0;
    std::string bgMusicName = "lumoraTheme";

    static void describe(engine::Schema<CameraController>& s) {
        s.field("tilemap", &CameraController::tilemap)
            .field("musicToPlay", &CameraController::musicToPlay)
            .field("bgMusicName", &CameraController::bgMusicName);
    }

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    // The camera's view and limits from the map's bounds; again every frame,
    // so a window that changes shape keeps them right.
    void fitView();

    engine::Rect mapBounds_;
};

}  // namespace tunefall
