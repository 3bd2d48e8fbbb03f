/*
 * Turns a property name such as "localPosition.x" into a description, binds that to one object and
 * then moves the value in and out as a float. parse needs no object, so one result can be bound to
 * several. bind finds the component once and keeps it, which spares read and write the search. Bad
 * names and missing components are errors from parse and bind; if the object vanishes later, read
 * gives 0 and write does nothing.
 */
#include "engine/animation/AnimatedProperty.h"

#include <array>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Gives the letter's position, or -1: in "xyz", "y" is 1, while "w" and "xy" are -1. The size
// check also covers an empty tail, as in "color.", where letter[0] would be out of range.
int channelIndex(std::string_view letter, std::string_view letters) {
    if (letter.size() != 1) return -1;
    auto at = letters.find(letter[0]);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Any axis other than 0 or 1 means z, and channelOf below indexes without a check. Both rely on
// parse having turned away a channel of -1.
float& axisOf(Vec3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }
float& channelOf(Color& c, int channel) {
    std::array<float*, 4> channels{&c.r, &c.g, &c.b, &c.a};
    return *channels[static_cast<std::size_t>(channel)];
}

}  // namespace

Result<AnimatedProperty> AnimatedProperty::parse(std::string_view name) {
    AnimatedProperty property;
    // These two names have no channel and no dot, so they must be matched before the dot search,
    // which would reject them.
    if (name == "localRotation") {
        property.kind = Kind::LocalRotation;
        return property;
    }
    if (name == "active") {
        property.kind = Kind::Active;
        return property;
    }
    // The first dot splits the name: "color.a" gives head "color" and tail "a", hence channel 3.
    // Further dots stay in the tail.
    const auto dot = name.find('.');
    if (dot == std::string_view::npos) return Error{"unknown property '" + std::string(name) + "'"};
    const std::string_view head = name.substr(0, dot);
    const std::string_view tail = name.substr(dot + 1);
    const struct {
        std::string_view head;
        Kind kind;
        std::string_view channels;
    } vectors[] = {{"localPosition", Kind::LocalPosition, "xyz"},
                   {"localScale", Kind::LocalScale, "xyz"},
                   {"color", Kind::Color, "rgba"}};
    for (const auto& vector : vectors) {
        // The built-in heads are tried before component types, so they win over a type of the same
        // name. A bad channel is an error at once and does not fall through to the type lookup.
        if (head != vector.head) continue;
        property.kind = vector.kind;
        property.channel = channelIndex(tail, vector.channels);
        if (property.channel < 0) return Error{"unknown property '" + std::string(name) + "'"};
        return property;
    }
    property.kind = Kind::ComponentField;
    property.componentType = ComponentType::byName(head);
    if (!property.componentType) return Error{"unknown component type '" + std::string(head) + "'"};
    property.field = property.componentType->field(tail);
    // write calls setNumber without testing it, so a field that lacks it is refused here.
    if (!property.field || !property.field->setNumber) {
        return Error{"'" + std::string(head) + "' has no bool or number field '" + std::string(tail) + "'"};
    }
    return property;
}

Result<PropertyTarget> PropertyTarget::bind(SceneObject& object, const AnimatedProperty& property) {
    PropertyTarget target;
    target.property_ = property;
    target.object_ = &object;
    switch (property.kind) {
        case AnimatedProperty::Kind::Color:
            target.renderer_ = object.getComponent<SpriteRenderer>();
            // A SpriteRenderer takes precedence; a graphic is looked up only when there is none.
            // read and write keep the same order.
            if (!target.renderer_) target.graphic_ = object.getComponent<Graphic>();
            if (!target.renderer_ && !target.graphic_) return Error{"no SpriteRenderer or graphic to colour"};
            break;
        case AnimatedProperty::Kind::ComponentField:
            for (const auto& component : object.components()) {
                // The type is compared by address, so a component of a derived type does not
                // match. The first live match in component order is taken.
                if (!component->isDestroyed() && &component->type() == property.componentType) {
                    target.component_ = component.get();
                    break;
                }
            }
            if (!target.component_) return Error{"no " + property.componentType->name() + " component"};
            break;
        // Position, scale, rotation and active live on the object itself, so there is nothing more
        // to look up.
        default: break;
    }
    return target;
}

float PropertyTarget::read() const {
    SceneObject* object = object_.get();
    if (!object) return 0;
    Transform& transform = object->transform();
    switch (property_.kind) {
        case AnimatedProperty::Kind::LocalPosition: {
            Vec3 position = transform.localPosition();
            return axisOf(position, property_.channel);
        }
        case AnimatedProperty::Kind::LocalScale: {
            Vec3 scale = transform.localScale();
            return axisOf(scale, property_.channel);
        }
        case AnimatedProperty::Kind::LocalRotation: return transform.localRotation();
        case AnimatedProperty::Kind::Color: {
            Color color = renderer_ ? renderer_->color() : (graphic_ ? graphic_->color() : Color::clear());
            return channelOf(color, property_.channel);
        }
        case AnimatedProperty::Kind::Active: return object->activeSelf() ? 1.0f : 0.0f;
        case AnimatedProperty::Kind::ComponentField: {
            Component* component = component_.get();
            // The component can be gone while its object lives on; the value is then 0.
            return component ? property_.field->getNumber(*component) : 0.0f;
        }
    }
    return 0;
}

// Vectors and colours are fetched whole, changed in one channel and set again. With position (1,
// 2, 3), writing 5 to channel 1 gives (1, 5, 3). Fetching afresh on each write lets separate
// targets for x and y work on one object without undoing each other.
void PropertyTarget::write(float value) const {
    SceneObject* object = object_.get();
    if (!object) return;
    Transform& transform = object->transform();
    switch (property_.kind) {
        case AnimatedProperty::Kind::LocalPosition: {
            Vec3 position = transform.localPosition();
            axisOf(position, property_.channel) = value;
            transform.setLocalPosition(position);
            break;
        }
        case AnimatedProperty::Kind::LocalScale: {
            Vec3 scale = transform.localScale();
            axisOf(scale, property_.channel) = value;
            transform.setLocalScale(scale);
            break;
        }
        case AnimatedProperty::Kind::LocalRotation: transform.setLocalRotation(value); break;
        case AnimatedProperty::Kind::Color:
            if (SpriteRenderer* renderer = renderer_.get()) {
                Color color = renderer->color();
                channelOf(color, property_.channel) = value;
                renderer->setColor(color);
            } else if (Graphic* graphic = graphic_.get()) {
                Color color = graphic->color();
                channelOf(color, property_.channel) = value;
                graphic->setColor(color);
            }
            break;
        case AnimatedProperty::Kind::Active: {
            // A float has to become a switch: 0.5 and above is on, 0.49 is off, which agrees with
            // the 1 and 0 that read returns.
            const bool active = value >= 0.5f;
            // Writing an unchanged state again, as a curve may do every frame, does not call
            // setActive.
            if (object->activeSelf() != active) object->setActive(active);
            break;
        }
        case AnimatedProperty::Kind::ComponentField:
            if (Component* component = component_.get()) property_.field->setNumber(*component, value);
            break;
    }
}

}  // namespace engine
