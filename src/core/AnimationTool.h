#pragma once
// Operations for authored animation events: an effect, a change of music, and
// the play camera's focus on a singer of the stage.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

class AnimationTool : public engine::Component {
public:
    // Which figure FocusCharacter looks at; any other number is the opponent.
    static constexpr int kFocusGirlFriend = 0;
    static constexpr int kFocusPlayer = 1;

    // Packaged clip names ("Audio/x").
    void PlaySound(const std::string& clip);
    // "" stops the music; the clip already playing is left as it is.
    void PlayBGMusic(const std::string& clip);
    // Without a play controller in the scene hub, nothing happens.
    void FocusCharacter(int which);

    static void describe(engine::Schema<AnimationTool>& s) {
        s.method("PlaySound", &AnimationTool::PlaySound)
            .method("PlayBGMusic", &AnimationTool::PlayBGMusic)
            .method("FocusCharacter", &AnimationTool::FocusCharacter);
    }
};

}  // namespace tunefall
