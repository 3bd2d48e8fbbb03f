/*
 * Registers the song list holder as a component type during static initialisation.
 */
#include "catalogue/UploadListSong.h"

#include "engine/object/ComponentType.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<UploadListSong>();
}
}  // namespace tunefall
