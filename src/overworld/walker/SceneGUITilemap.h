#pragma once
// A marker on objects of the map scenes; it does nothing.
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

class SceneGUITilemap : public engine::Component {
public:
    static void describe(engine::Schema<SceneGUITilemap>&) {}
};

}  // namespace tunefall
