/*
 * Fetches the song list through the resource loader under a fixed asset name.
 */
#include "catalogue/SongData.h"

#include "engine/resources/Resources.h"

namespace tunefall {

std::shared_ptr<const SongData> SongData::LoadPackaged() { return engine::Resources::load<SongData>("SongData"); }

}  // namespace tunefall
