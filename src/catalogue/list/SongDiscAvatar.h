#pragma once
// Which disc picture a song shows on the unlock screen: the first entry of
// listId that the song's id contains; the first picture when none does.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/graphics/Sprite.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"

namespace tunefall {

class SongDiscAvatar : public engine::Component {
public:
    static inline engine::RunLocal<engine::Ref<SongDiscAvatar>> ins;

    std::vector<std::string> listId;
    std::vector<std::shared_ptr<const engine::Sprite>> listAvatar;

    // None only when there are no pictures at all.
    std::shared_ptr<const engine::Sprite> getAvatar(std::string_view id) const;

    static void describe(engine::Schema<SongDiscAvatar>& s) {
        s.field("listId", &SongDiscAvatar::listId).field("listAvatar", &SongDiscAvatar::listAvatar);
    }

protected:
    void onCreate() override { ins = this; }
};

}  // namespace tunefall
