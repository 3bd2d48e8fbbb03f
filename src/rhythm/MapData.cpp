#include "rhythm/MapData.h"

#include "engine/log/Log.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<MapData>();

// Mirrors horizontally; z is flattened as for every 2D object of the stage.
void Mirror(Character& singer) {
    const Vec3 scale = singer.transform().localScale();
    singer.transform().setLocalScale({-scale.x, scale.y, 0});
}

// Mirrored first, so that a foot off the singer's centre line still lands on the spot.
void PlaceMirrored(Character& singer, Vec3 footPosition, int sortingOrder) {
    Mirror(singer);
    singer.SetPosition(footPosition);
    singer.SetSortingOrder(sortingOrder);
}
}  // namespace

void MapData::SwapCharacter() {
    if (!myPlayer || !opPlayer) {
        Log::warning("SwapCharacter needs both singers on the stage " + sceneObject().name());
        return;
    }
    const Vec3 playerFoot = myPlayer->GetFootPosition();
    const int playerOrder = myPlayer->GetSortingOrder();
    PlaceMirrored(*myPlayer, opPlayer->GetFootPosition(), opPlayer->GetSortingOrder());
    PlaceMirrored(*opPlayer, playerFoot, playerOrder);
    std::swap(myPlayer, opPlayer);
}

}  // namespace tunefall
