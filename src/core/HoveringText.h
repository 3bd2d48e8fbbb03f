#pragma once
// A text that floats above a tile: every frame it takes the tile's position
// plus an offset.
#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/object/Transform.h"
#include "engine/ui/Text.h"

namespace tunefall {

using namespace engine;

class BoxBase;

class HoveringText : public Component {
public:
    Ref<Text> guiText;
    Ref<Transform> target;
    Vec3 offset{0, 1, 0};

    // Follows the tile, half a unit above its top.
    void setTarget(BoxBase& tile);

    static void describe(Schema<HoveringText>& s) {
        s.field("guiText", &HoveringText::guiText).field("target", &HoveringText::target).field("offset", &HoveringText::offset);
    }

protected:
    void onUpdate() override;
};

}  // namespace tunefall
