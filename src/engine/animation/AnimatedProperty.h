#pragma once
// What one curve of a clip drives, parsed from its authored name:
//   "localPosition.x|y|z", "localScale.x|y|z", "localRotation" (degrees),
//   "color.r|g|b|a" (the object's SpriteRenderer, else its interface graphic),
//   "active" (>= 0.5 is active), or "<ComponentType>.<field>" for a bool or
//   number field of a registered component type.
// A PropertyTarget is that property bound to one object; it holds weak
// references, so a target whose object or component is destroyed reads 0 and
// ignores writes.
#include <string>
#include <string_view>

#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"
#include "engine/util/Result.h"

namespace engine {

class SceneObject;
class SpriteRenderer;
class Graphic;

struct AnimatedProperty {
    enum class Kind { LocalPosition, LocalScale, LocalRotation, Color, Active, ComponentField };

    Kind kind = Kind::LocalPosition;
    int channel = 0;  // x, y, z or r, g, b, a
    const ComponentType* componentType = nullptr;
    const ComponentType::Field* field = nullptr;

    static Result<AnimatedProperty> parse(std::string_view name);
};

class PropertyTarget {
public:
    // The error says what the object lacks.
    static Result<PropertyTarget> bind(SceneObject& object, const AnimatedProperty& property);

    float read() const;
    void write(float value) const;

private:
    AnimatedProperty property_;
    Ref<SceneObject> object_;
    Ref<SpriteRenderer> renderer_;
    Ref<Graphic> graphic_;
    Ref<Component> component_;
};

}  // namespace engine
