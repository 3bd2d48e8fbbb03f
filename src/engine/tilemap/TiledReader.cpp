/*
 * Checks a parsed Tiled document field by field and builds a TiledMap from it, or returns null.
 * Problems are recorded in a shared ReadContext, so one pass can report several: the small readers
 * return a fallback or none, and their callers carry on where they can. Control runs from the
 * header to the tilesets to the layers, since cells are checked against the map's size and their
 * gids are looked up in the tilesets. The context's failure state is tested between these stages,
 * so a partly read map is not handed out.
 */
#include "engine/tilemap/TiledReader.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Also the upper limit for a tileset's columns, margin and spacing, which keeps the pixel sums
// made from them well inside an int.
constexpr int kMaxTileSide = 4096;
// Bounds both one tileset's tile count and the map's frame list, where the empty frame 0 takes one
// of the places.
constexpr std::int64_t kMaxFrames = 65536;

// The library names every number "number", so 1.5 where a whole number is due reads "expected a
// whole number, got number".
std::string kindOf(const Json& value) { return value.type_name(); }

// A whole number in [low, high] under `key`; none (with an error) otherwise.
std::optional<std::int64_t> integer(const Json& object, std::string_view key, std::int64_t low, std::int64_t high,
                                    ReadContext& context, std::optional<std::int64_t> fallback = std::nullopt) {
    auto scope = context.at(key);
    const auto it = object.find(key);
    // Only a missing key gets the fallback, which is not checked against the range. A key with a
    // bad value gives none even when there is a fallback, so the caller can tell that it failed.
    if (it == object.end()) {
        if (!fallback) context.error("required");
        return fallback;
    }
    std::optional<std::int64_t> value;
    // Tested first because is_number_integer is also true for unsigned values. One above the int64
    // maximum leaves value empty and ends in the range error below, instead of wrapping to a
    // negative number.
    if (it->is_number_unsigned()) {
        const std::uint64_t raw = it->get<std::uint64_t>();
        if (raw <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            value = static_cast<std::int64_t>(raw);
    } else if (it->is_number_integer()) {
        value = it->get<std::int64_t>();
    } else {
        context.error("expected a whole number, got " + kindOf(*it));
        return std::nullopt;
    }
    if (!value || *value < low || *value > high) {
        context.error("expected a whole number from " + std::to_string(low) + " to " + std::to_string(high));
        return std::nullopt;
    }
    return value;
}

// Follows the same rule as integer: the fallback stands in for a missing key, while a value of
// another type gives none and an error.
std::optional<std::string> text(const Json& object, std::string_view key, ReadContext& context,
                                std::optional<std::string> fallback = std::nullopt) {
    auto scope = context.at(key);
    const auto it = object.find(key);
    if (it == object.end()) {
        if (!fallback) context.error("required");
        return fallback;
    }
    if (!it->is_string()) {
        context.error("expected a string, got " + kindOf(*it));
        return std::nullopt;
    }
    return it->get<std::string>();
}

// A value of the wrong type still returns the fallback, so the caller can go on reading; the
// recorded error is what gets the map refused later.
bool flag(const Json& object, std::string_view key, bool fallback, ReadContext& context) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (it->is_boolean()) return it->get<bool>();
    auto scope = context.at(key);
    context.error("expected true or false, got " + kindOf(*it));
    return fallback;
}

float number01(const Json& object, std::string_view key, float fallback, ReadContext& context) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    auto scope = context.at(key);
    if (!it->is_number()) {
        context.error("expected a number, got " + kindOf(*it));
        return fallback;
    }
    const double value = it->get<double>();
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    if (!(value >= 0 && value <= 1)) {
        context.error("expected a number from 0 to 1");
        return fallback;
    }
    return static_cast<float>(value);
}

// The result points into the document, so it is valid only while that lives unchanged. Null means
// missing or not an array; a missing key is an error only when required.
const Json* array(const Json& object, std::string_view key, ReadContext& context, bool required) {
    const auto it = object.find(key);
    if (it == object.end()) {
        if (required) {
            auto scope = context.at(key);
            context.error("required");
        }
        return nullptr;
    }
    if (!it->is_array()) {
        auto scope = context.at(key);
        context.error("expected an array, got " + kindOf(*it));
        return nullptr;
    }
    return &*it;
}

// The declared type decides how the value is read, and a missing type counts as "string". The type
// is read before the "value" scope opens, so that an error about it is not placed under "value".
std::optional<TiledProperty> propertyValue(const Json& property, ReadContext& context) {
    const std::string type = text(property, "type", context, std::string("string")).value_or("string");
    auto scope = context.at("value");
    const auto value = property.find("value");
    if (value == property.end()) {
        context.error("required");
        return std::nullopt;
    }
    if (type == "bool" && value->is_boolean()) return value->get<bool>();
    if (type == "int" && value->is_number_integer()) {
        const std::int64_t whole = value->get<std::int64_t>();
        // A number outside int's range, such as 3000000000, is not narrowed: it falls through to
        // the error at the end.
        if (whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()) return int(whole);
    }
    // Accepts whole numbers as well, so a float property saved as 2 becomes 2.0f.
    if (type == "float" && value->is_number() && std::isfinite(value->get<double>())) {
        return static_cast<float>(value->get<double>());
    }
    if (value->is_string()) return value->get<std::string>();  // string, color, file, class names
    context.error("a value that does not fit its type '" + type + "'");
    return std::nullopt;
}

// A bad entry is reported and left out while the rest are still read. When a name occurs twice,
// the later value replaces the earlier one.
TiledProperties properties(const Json& owner, ReadContext& context) {
    TiledProperties read;
    const Json* list = array(owner, "properties", context, false);
    if (!list) return read;
    auto scope = context.at("properties");
    for (std::size_t i = 0; i < list->size(); ++i) {
        auto item = context.at(i);
        const Json& property = (*list)[i];
        if (!property.is_object()) {
            context.error("expected an object, got " + kindOf(property));
            continue;
        }
        const std::optional<std::string> name = text(property, "name", context);
        // Read even when the name is bad, so that one pass reports both faults.
        std::optional<TiledProperty> value = propertyValue(property, context);
        if (name && value) read[*name] = std::move(*value);
    }
    return read;
}

// The image's resource name: relative to the map's folder, without its
// extension, and inside the assets.
std::optional<std::string> imageName(std::string_view assetName, const std::string& image, ReadContext& context) {
    auto scope = context.at("image");
    const std::filesystem::path folder = std::filesystem::path(std::string(assetName)).parent_path();
    // Normalising resolves the ".." steps before the name is checked: for the map "maps/town", the
    // image "../tiles/ground.png" becomes "tiles/ground".
    std::filesystem::path path = (folder / image).lexically_normal();
    path.replace_extension();
    const std::string name = path.generic_string();
    // An empty image needs its own test, because joining it to the folder would give the folder's
    // own path.
    if (image.empty() || !Resources::isSafeName(name)) {
        context.error("the image '" + image + "' is not inside the assets");
        return std::nullopt;
    }
    return name;
}

// Both lists get one entry per tile before anything is read, even if "tiles" is absent, because
// frameFor indexes tileProperties by tile id without a check. Needs tileCount to be set already.
void readTileKinds(const Json& tileset, TiledTileset& out, ReadContext& context) {
    out.tileTypes.assign(static_cast<std::size_t>(out.tileCount), {});
    out.tileProperties.assign(static_cast<std::size_t>(out.tileCount), {});
    const Json* tiles = array(tileset, "tiles", context, false);
    if (!tiles) return;
    auto scope = context.at("tiles");
    for (std::size_t i = 0; i < tiles->size(); ++i) {
        auto item = context.at(i);
        const Json& tile = (*tiles)[i];
        if (!tile.is_object()) {
            context.error("expected an object, got " + kindOf(tile));
            continue;
        }
        // The upper limit keeps the id inside the two lists sized above.
        const std::optional<std::int64_t> id = integer(tile, "id", 0, out.tileCount - 1, context);
        if (!id) continue;
        const std::string kindKey = tile.contains("class") ? "class" : "type";
        out.tileTypes[std::size_t(*id)] = text(tile, kindKey, context, std::string()).value_or("");
        out.tileProperties[std::size_t(*id)] = properties(tile, context);
    }
}

// Works out the smallest picture that holds the grid, with the margin counted on both sides and
// spacing only between tiles: 4 columns of 16 pixels, margin 1 and spacing 2 need 2 + 64 + 6 = 72
// pixels. Without a texture there is nothing to compare, and readTileset has already reported why.
void checkImageFits(const TiledTileset& tileset, ReadContext& context) {
    if (!tileset.texture) return;
    // Rounds up, so a last row that is only partly filled counts: 10 tiles in 4 columns give 13 /
    // 4 = 3 rows.
    const std::int64_t rows = (tileset.tileCount + tileset.columns - 1) / tileset.columns;
    const std::int64_t needWidth = tileset.margin * 2 + std::int64_t(tileset.columns) * tileset.tileWidth +
                                   (tileset.columns - 1) * tileset.spacing;
    const std::int64_t needHeight = tileset.margin * 2 + rows * tileset.tileHeight + (rows - 1) * tileset.spacing;
    if (needWidth > tileset.texture->width() || needHeight > tileset.texture->height()) {
        context.error("the tiles do not fit in the image (" + std::to_string(tileset.texture->width()) + " x " +
                      std::to_string(tileset.texture->height()) + " pixels)");
    }
}

std::optional<TiledTileset> readTileset(const Json& tileset, std::string_view assetName, ReadContext& context) {
    if (!tileset.is_object()) {
        context.error("expected an object, got " + kindOf(tileset));
        return std::nullopt;
    }
    if (tileset.contains("source")) {
        context.error("external tilesets are not read; embed it in the map (Tiled: Map > Embed Tilesets)");
        return std::nullopt;
    }
    TiledTileset out;
    out.name = text(tileset, "name", context, std::string()).value_or("");
    // The largest value allowed has none of the bits in kFlagBits, so a first gid cannot be
    // mistaken for a flipped tile. The minimum of 1 leaves gid 0 for the empty cell.
    const auto firstGid = integer(tileset, "firstgid", 1, 0x0FFFFFFF, context);
    const auto tileWidth = integer(tileset, "tilewidth", 1, kMaxTileSide, context);
    const auto tileHeight = integer(tileset, "tileheight", 1, kMaxTileSide, context);
    // At least 1, since checkImageFits and frameFor divide by it.
    const auto columns = integer(tileset, "columns", 1, kMaxTileSide, context);
    const auto tileCount = integer(tileset, "tilecount", 1, kMaxFrames, context);
    const auto margin = integer(tileset, "margin", 0, kMaxTileSide, context, 0);
    const auto spacing = integer(tileset, "spacing", 0, kMaxTileSide, context, 0);
    const auto image = text(tileset, "image", context);
    // Tested only after all the fields are read, so that each bad one gets its own error.
    if (!firstGid || !tileWidth || !tileHeight || !columns || !tileCount || !margin || !spacing || !image)
        return std::nullopt;
    out.firstGid = static_cast<std::uint32_t>(*firstGid);
    out.tileWidth = int(*tileWidth);
    out.tileHeight = int(*tileHeight);
    out.columns = int(*columns);
    out.tileCount = int(*tileCount);
    out.margin = int(*margin);
    out.spacing = int(*spacing);
    if (const auto name = imageName(assetName, *image, context)) {
        out.texture = Resources::load<Texture2D>(*name);
        if (!out.texture) {
            auto scope = context.at("image");
            context.error("no image '" + *name + "' among the assets");
        }
    }
    // These two run even when the image was not found, to gather the tileset's other errors in the
    // same pass.
    checkImageFits(out, context);
    readTileKinds(tileset, out, context);
    return out;
}

// Where the texture's corners land in the cell: Tiled flips diagonally
// (swapping x and y, y pointing down) first, then horizontally, then vertically.
std::array<Vec2, 4> cornersFor(std::uint32_t gid) {
    // Listed in the order TileFrame::corners promises: bottom-left, bottom-right, top-right,
    // top-left.
    constexpr std::array<Vec2, 4> kTextureCorners{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};  // x right, y down
    std::array<Vec2, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vec2 p = kTextureCorners[i];
        // The order of the flips matters. With the diagonal and horizontal bits set, the picture's
        // bottom-left (0, 1) becomes (1, 0), then (0, 0), the cell's top-left: a quarter turn
        // clockwise. Mirroring first would send it to the bottom-right.
        if (gid & TiledMap::kFlipDiagonal) p = {p.y, p.x};
        if (gid & TiledMap::kFlipHorizontal) p.x = 1 - p.x;
        if (gid & TiledMap::kFlipVertical) p.y = 1 - p.y;
        // Turns y from pointing down, as in the steps above, to pointing up, as the frame stores
        // it.
        corners[i] = {p.x, 1 - p.y};
    }
    return corners;
}

// The gid must belong to this tileset, which frameOf checks first. With firstGid 1 and 4 columns,
// gid 7 is id 6, in column 2 of row 1; with 16-pixel tiles, margin 1 and spacing 2, its left edge
// is 1 + 2 * 18 = 37 and its top 1 + 18 = 19.
TileFrame frameFor(std::uint32_t gid, const TiledTileset& tileset) {
    const int id = int((gid & ~TiledMap::kFlagBits) - tileset.firstGid);
    const int column = id % tileset.columns;
    const int row = id / tileset.columns;
    TileFrame frame;
    frame.gid = gid;
    // A plain pointer: the tileset's shared_ptr keeps the texture alive, so the frame must not
    // outlive it.
    frame.texture = tileset.texture.get();
    frame.corners = cornersFor(gid);
    const auto solid = tileset.tileProperties[std::size_t(id)].find("solid");
    // Only a boolean true counts; the variant comparison also compares types, so the string "true"
    // or the number 1 does not make a tile solid.
    frame.solid = solid != tileset.tileProperties[std::size_t(id)].end() && solid->second == TiledProperty(true);
    if (!frame.texture) return frame;
    const float width = float(frame.texture->width());
    const float height = float(frame.texture->height());
    const float left = float(tileset.margin + column * (tileset.tileWidth + tileset.spacing));
    const float top = float(tileset.margin + row * (tileset.tileHeight + tileset.spacing));
    // A sliver of a texel in from the edges, so a neighbour never bleeds in.
    constexpr float kInset = 1.0f / 64;
    // Rows are counted from the picture's top but v from its bottom, hence height - top -
    // tileHeight for the lower edge. The size shrinks by two insets, one for each side.
    frame.uv = {(left + kInset) / width, (height - top - float(tileset.tileHeight) + kInset) / height,
                (float(tileset.tileWidth) - 2 * kInset) / width, (float(tileset.tileHeight) - 2 * kInset) / height};
    return frame;
}

// Gives each distinct gid, flip bits included, one entry in map.frames, made when a cell first
// uses it. The same tile with other flips is another frame. It refers to the map it fills, whose
// tilesets must be complete before the first lookup.
class FrameTable {
public:
    explicit FrameTable(TiledMap& map) : map_(map) {}

    // The frame of a gid with its flip bits; none for a gid no tileset holds.
    std::optional<std::uint32_t> frameOf(std::uint32_t gid) {
        if ((gid & ~TiledMap::kFlagBits) == 0) return 0;
        if (auto it = known_.find(gid); it != known_.end()) return it->second;
        const std::uint32_t plain = gid & ~TiledMap::kFlagBits;
        for (const TiledTileset& tileset : map_.tilesets) {
            // The first comparison keeps the unsigned subtraction from wrapping. With firstGid 1
            // and 48 tiles, gid 48 is the last one held; 49 gives 48 and is left to another
            // tileset.
            if (plain < tileset.firstGid || plain - tileset.firstGid >= std::uint32_t(tileset.tileCount)) continue;
            if (map_.frames.size() >= std::size_t(kMaxFrames)) return std::nullopt;
            map_.frames.push_back(frameFor(gid, tileset));
            // The list already holds the empty frame, so the first tile added gets index 1 and 0
            // goes on meaning empty.
            const auto index = static_cast<std::uint32_t>(map_.frames.size() - 1);
            known_[gid] = index;
            return index;
        }
        return std::nullopt;
    }

private:
    TiledMap& map_;
    std::map<std::uint32_t, std::uint32_t> known_;
};

// Fills out.cells with frame indexes. On an error the cells stay empty or partly filled, which
// readTiledMap keeps from its callers by refusing the map.
void readCells(const Json& layer, const TiledMap& map, TiledLayer& out, FrameTable& frames, ReadContext& context) {
    if (const auto encoding = text(layer, "encoding", context, std::string("csv")); encoding && *encoding != "csv") {
        auto scope = context.at("encoding");
        context.error("only CSV layers are read (Tiled: Map Properties > Tile Layer Format > CSV)");
        return;
    }
    // The lower and upper limits are the same, so the layer must have exactly the map's size.
    const auto width = integer(layer, "width", map.width, map.width, context);
    const auto height = integer(layer, "height", map.height, map.height, context);
    const Json* data = array(layer, "data", context, true);
    if (!width || !height || !data) return;
    auto scope = context.at("data");
    if (data->size() != std::size_t(map.width) * std::size_t(map.height)) {
        context.error("expected " + std::to_string(map.width * map.height) + " cells, got " +
                      std::to_string(data->size()));
        return;
    }
    out.cells.resize(data->size());
    for (std::size_t i = 0; i < data->size(); ++i) {
        const Json& cell = (*data)[i];
        std::optional<std::uint32_t> frame;
        // Flip bits take a gid beyond a signed 32-bit int, so it is read as unsigned 64-bit and
        // then checked. Negative numbers, fractions and other types leave frame empty.
        if (cell.is_number_unsigned() && cell.get<std::uint64_t>() <= 0xFFFFFFFFu) {
            frame = frames.frameOf(static_cast<std::uint32_t>(cell.get<std::uint64_t>()));
        }
        if (!frame) {
            auto item = context.at(i);
            context.error("not a tile of the map's tilesets: " + cell.dump());
            // Stops at the first bad cell, so that a wrong tileset does not log an error for each
            // cell of a large layer.
            return;
        }
        out.cells[i] = *frame;
    }
}

// Keeps the layers in file order. Object and image layers are passed over without an error, while
// other unknown types, such as groups, get the map refused.
void readLayers(const Json& list, TiledMap& map, FrameTable& frames, ReadContext& context) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto item = context.at(i);
        const Json& layer = list[i];
        if (!layer.is_object()) {
            context.error("expected an object, got " + kindOf(layer));
            continue;
        }
        const std::string type = text(layer, "type", context).value_or("");
        if (type == "objectgroup" || type == "imagelayer") continue;
        if (type != "tilelayer") {
            auto scope = context.at("type");
            context.error("a layer of type '" + type + "' is not read; use tile layers (ungroup group layers)");
            continue;
        }
        TiledLayer out;
        out.name = text(layer, "name", context, std::string()).value_or("");
        out.visible = flag(layer, "visible", true, context);
        out.opacity = number01(layer, "opacity", 1, context);
        out.properties = properties(layer, context);
        readCells(layer, map, out, frames, context);
        map.layers.push_back(std::move(out));
    }
}

// A wrong orientation or an infinite map does not stop the reading at once, so the size errors are
// reported too; the final test of the context still makes the result false.
bool readHeader(const Json& document, TiledMap& map, ReadContext& context) {
    if (!document.is_object()) {
        context.error("expected a Tiled map object, got " + kindOf(document));
        return false;
    }
    if (text(document, "orientation", context).value_or("") != "orthogonal") {
        auto scope = context.at("orientation");
        context.error("only orthogonal maps are read");
    }
    if (flag(document, "infinite", false, context)) {
        auto scope = context.at("infinite");
        context.error("infinite maps are not read; make the map finite (Tiled: Map Properties > Infinite)");
    }
    const auto width = integer(document, "width", 1, TiledMap::kMaxSide, context);
    const auto height = integer(document, "height", 1, TiledMap::kMaxSide, context);
    const auto tileWidth = integer(document, "tilewidth", 1, kMaxTileSide, context);
    const auto tileHeight = integer(document, "tileheight", 1, kMaxTileSide, context);
    if (!width || !height || !tileWidth || !tileHeight) return false;
    // Each side may be valid while the product is too large: 4096 x 4096 is refused, 4096 x 1024
    // just passes. The product also fits an int, which readCells relies on in its message.
    if (*width * *height > TiledMap::kMaxCells) {
        context.error("a map of more than " + std::to_string(TiledMap::kMaxCells) + " cells");
        return false;
    }
    map.width = int(*width);
    map.height = int(*height);
    map.tileWidth = int(*tileWidth);
    map.tileHeight = int(*tileHeight);
    map.properties = properties(document, context);
    return !context.failed();
}

}  // namespace

std::shared_ptr<TiledMap> readTiledMap(const Json& document, std::string_view assetName, ReadContext& context) {
    auto map = std::make_shared<TiledMap>();
    if (!readHeader(document, *map, context)) return nullptr;
    if (const Json* tilesets = array(document, "tilesets", context, true)) {
        auto scope = context.at("tilesets");
        for (std::size_t i = 0; i < tilesets->size(); ++i) {
            auto item = context.at(i);
            if (auto tileset = readTileset((*tilesets)[i], assetName, context))
                map->tilesets.push_back(std::move(*tileset));
        }
    }
    // Layers are not read after a tileset error, since cells of the tileset left out would be
    // reported as unknown tiles and hide the real cause.
    if (context.failed()) return nullptr;
    FrameTable frames(*map);
    if (const Json* layers = array(document, "layers", context, true)) {
        auto scope = context.at("layers");
        readLayers(*layers, *map, frames, context);
    }
    if (context.failed()) return nullptr;
    return map;
}

}  // namespace engine
