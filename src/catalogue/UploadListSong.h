#pragma once
// Authoring holder of the song list; it has no behaviour of its own.
#include <memory>

#include "catalogue/SongData.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

class UploadListSong : public engine::Component {
public:
    std::shared_ptr<const SongData> allSong;

    static void describe(engine::Schema<UploadListSong>& s) { s.field("allSong", &UploadListSong::allSong); }
};

}  // namespace tunefall
