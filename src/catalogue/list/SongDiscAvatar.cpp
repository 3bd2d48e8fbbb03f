/*
 * Picks a disc picture by substring match in list order, so an earlier short entry wins over a
 * later, longer one.
 */
#include "catalogue/list/SongDiscAvatar.h"

#include "engine/object/ComponentType.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<SongDiscAvatar>();
}

std::shared_ptr<const engine::Sprite> SongDiscAvatar::getAvatar(std::string_view id) const {
    if (listAvatar.empty()) return nullptr;
    // Entries beyond the shorter list have no partner and are ignored.
    const std::size_t count = std::min(listId.size(), listAvatar.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (id.find(listId[i]) != std::string_view::npos) return listAvatar[i];
    }
    return listAvatar.front();
}

}  // namespace tunefall
