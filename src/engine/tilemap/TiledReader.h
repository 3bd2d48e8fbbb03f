#pragma once
// Reads a Tiled JSON document into a TiledMap (see TiledMap.h for what is
// accepted). Every value is checked before it is used: sizes against the
// limits, gids against the tilesets, pictures against their images, paths
// against the assets folder; a wrong one is an error at its JSON path and
// the map is none.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/object/ReadContext.h"
#include "engine/tilemap/TiledMap.h"

namespace engine {

// `assetName` ("maps/village") places the tilesets' images: an image path is
// relative to the map's folder, as Tiled writes it.
std::shared_ptr<TiledMap> readTiledMap(const nlohmann::json& document, std::string_view assetName,
                                       ReadContext& context);

}  // namespace engine
