#pragma once
// Paints its object in one of the theme colours when it starts. The first
// flag that is set decides; the others are not looked at.
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

using namespace engine;

class ColorConfig : public Component {
public:
    bool isMain = true;
    bool isButton = false;
    bool isButtonUI = false;
    bool isBrighter = false;
    bool isDarker = false;

    static void describe(Schema<ColorConfig>& s);

protected:
    void onStart() override;

private:
    // Image, text and sprite in the colour; particles start between it and white.
    void paintAll(Color color);
};

}  // namespace tunefall
