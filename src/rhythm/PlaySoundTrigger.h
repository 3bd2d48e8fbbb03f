#pragma once
// A trigger that plays its clips (packaged names such as "Audio/cheer"), in
// order, as sound effects through the sound service.
#include <string>
#include <vector>

#include "engine/object/Schema.h"
#include "overworld/DoTrigger.h"

namespace tunefall {

class PlaySoundTrigger : public DoTrigger {
public:
    std::vector<std::string> listAudioClip;

    void Trigger() override;

    static void describe(engine::Schema<PlaySoundTrigger>& s) {
        s.base<DoTrigger>().field("listAudioClip", &PlaySoundTrigger::listAudioClip);
    }
};

}  // namespace tunefall
