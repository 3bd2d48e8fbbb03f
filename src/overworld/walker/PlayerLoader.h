#pragma once
// Makes the walker from its template when a map scene starts without one.
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Schema.h"
#include "engine/scene/Template.h"

namespace tunefall {

class PlayerLoader : public engine::Component {
public:
    std::shared_ptr<const engine::Template> player;

    static void describe(engine::Schema<PlayerLoader>& s) { s.field("player", &PlayerLoader::player); }

protected:
    void onStart() override;
};

}  // namespace tunefall
