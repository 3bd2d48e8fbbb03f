#pragma once
// A global light: world sprites and particles are tinted by its colour times
// its intensity; interface canvases are not. When several are enabled the
// last in scene order wins; with none, world drawing is untinted.
//
// The renderer picks the frame's light once, before it draws the world, so
// every world renderable of a frame sees the same tint.
//
// A light marked `linear` acts in linear light, as light does: its colour ×
// intensity scales the linear values of the picture, which on the stored
// (gamma 2.2) colours is a factor of (colour × intensity)^(1/2.2). A dim
// light then darkens the way the eye expects instead of going near black.
#include <span>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace engine {

class Light2D : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float intensity() const { return intensity_; }
    void setIntensity(float intensity) { intensity_ = intensity; }
    bool linear() const { return linear_; }
    void setLinear(bool linear) { linear_ = linear; }
    // colour × intensity (in linear light, its gamma-encoded factor), alpha 1.
    Color tint() const;

    // The tint of the frame being drawn (white until a light is picked).
    static Color worldTint();
    // Picks the last live light of `lightsInSceneOrder` for this frame.
    static void pickFrameLight(std::span<Light2D* const> lightsInSceneOrder);

    static void describe(Schema<Light2D>& s) {
        s.field("color", &Light2D::color_).field("intensity", &Light2D::intensity_).field("linear", &Light2D::linear_);
    }

private:
    Color color_ = Color::white();
    float intensity_ = 1;
    bool linear_ = false;
};

// Multiplies the colour channels, keeps `color`'s alpha.
constexpr Color tinted(Color color, Color tint) { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a}; }

}  // namespace engine
