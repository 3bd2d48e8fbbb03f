#pragma once
// A marker that authored sprites carry; it has no behaviour.
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

class sprite : public engine::Component {
public:
    static void describe(engine::Schema<sprite>&) {}
};

}  // namespace tunefall
