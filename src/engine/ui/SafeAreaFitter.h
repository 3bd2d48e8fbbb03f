#pragma once
// Makes its rectangle cover the screen's safe area (the part free of notches
// and rounded corners). Put it on a full-screen child of a root canvas; it
// sets the anchors from the safe area at every layout.
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace engine {

class SafeAreaFitter : public Component {
public:
    void fit(Vec2 screenSize) const;
    // Refits every live fitter (each frame's layout).
    static void fitAll(Vec2 screenSize);

    static void describe(Schema<SafeAreaFitter>&) {}

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
