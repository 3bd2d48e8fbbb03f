#pragma once
// Keys pressed over stretches of frames, for scripted runs of the game (a
// screenshot after a walk and a press of confirm): each key goes down at the
// start of its first frame and up after its last. Lives across scene loads.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

struct KeyStretch {
    std::string key;  // an input map name: "up", "return"...
    std::uint64_t firstFrame = 0;
    std::uint64_t lastFrame = 0;

    bool operator==(const KeyStretch&) const = default;
};

class ScriptedKeys : public engine::Component {
public:
    std::vector<KeyStretch> stretches;

    static void describe(engine::Schema<ScriptedKeys>&) {}

protected:
    void onUpdate() override;

private:
    enum class Stage { Waiting, Down, Done };
    std::vector<Stage> pressed_;
};

}  // namespace tunefall
