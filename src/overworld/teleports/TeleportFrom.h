#pragma once
// An area entrance: when it starts it receives the player who left through
// the exit of the same name (placed here, drawn on the "Player" layer), and
// in every case it lifts the black fade and frees the walker.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

class TeleportFrom : public engine::Component {
public:
    static constexpr const char* kPlayerSortingLayer = "Player";

    std::string teleportName;

    static void describe(engine::Schema<TeleportFrom>& s) { s.field("teleportName", &TeleportFrom::teleportName); }

protected:
    void onStart() override;
};

}  // namespace tunefall
