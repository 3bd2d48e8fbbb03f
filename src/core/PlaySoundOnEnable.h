#pragma once
// Each time its object is shown, starts every listed clip (packaged names such
// as "Audio/pixelText") at once on the sound service's effect sources.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

class PlaySoundOnEnable : public engine::Component {
public:
    std::vector<std::string> listAudioClip;

    static void describe(engine::Schema<PlaySoundOnEnable>& s) {
        s.field("listAudioClip", &PlaySoundOnEnable::listAudioClip);
    }

protected:
    void onEnable() override;
};

}  // namespace tunefall
