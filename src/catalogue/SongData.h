#pragma once
// The packaged song list ("SongData"), in catalogue order. It is read once and
// shared read-only: nothing adds to or removes from it at run time, so every
// walk over the catalogue sees the same songs in the same order.
#include <memory>
#include <vector>

#include "catalogue/Song.h"
#include "engine/object/Schema.h"
#include "engine/resources/DataAsset.h"

namespace tunefall {

struct SongData {
    std::vector<Song> listSong;

    static void describe(engine::Schema<SongData>& s) { s.field("listSong", &SongData::listSong); }

    // The packaged asset "SongData"; none (logged) when it is missing or corrupt.
    static std::shared_ptr<const SongData> LoadPackaged();
};

}  // namespace tunefall

template <>
struct engine::AssetTraits<tunefall::SongData> : engine::DataAssetTraits<tunefall::SongData> {};
