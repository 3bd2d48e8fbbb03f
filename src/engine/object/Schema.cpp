/*
 * Checks JSON values and converts them to engine types, and turns the ids of references into live
 * objects or components. A scalar, vector or colour target keeps its old value when its JSON is
 * rejected. References take two steps: reading one only queues its id, and the resolve functions
 * look it up once the whole file is built, so a reference may name something that appears later in
 * the file.
 */
#include "engine/object/Schema.h"

#include <cmath>
#include <limits>

#include "engine/math/ColorHex.h"
#include "engine/object/SceneObject.h"

namespace engine {

std::string jsonTypeName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        default: return "an unsupported value";
    }
}

// An object id is tried first; a component's id also works and yields the object that carries it.
SceneObject* resolveObjectReference(ReadContext& context, const std::string& id) {
    if (SceneObject* object = context.objectById(id)) return object;
    if (Component* component = context.componentById(id)) return &component->sceneObject();
    return nullptr;
}

Component* resolveComponentReference(ReadContext& context, const std::string& id,
                                     const std::function<bool(Component*)>& matches) {
    // An id that names a component settles the matter: if its type doesn't match, the result is
    // null and no sibling component is tried. Only an object id searches, taking the first match
    // in component order.
    if (Component* component = context.componentById(id)) return matches(component) ? component : nullptr;
    if (SceneObject* object = context.objectById(id)) {
        for (const auto& candidate : object->components()) {
            if (matches(candidate.get())) return candidate.get();
        }
    }
    return nullptr;
}

namespace fields {
namespace {

// Writes just the elements present, so slots of out beyond the array's length keep the caller's
// defaults. A bad element leaves earlier ones already written, which is why callers pass a local
// buffer and copy it only on true.
bool readFloats(const Json& value, float* out, std::size_t minCount, std::size_t maxCount, ReadContext& context) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) {
        context.error("expected an array of " + std::to_string(minCount) +
                      (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers, got " +
                      jsonTypeName(value));
        return false;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) {
            auto scope = context.at(i);
            context.error("expected a number, got " + jsonTypeName(value[i]));
            return false;
        }
        out[i] = value[i].get<float>();
    }
    return true;
}

}  // namespace

void read(const Json& value, bool& out, ReadContext& context) {
    if (!value.is_boolean()) return context.error("expected a bool, got " + jsonTypeName(value));
    out = value.get<bool>();
}

void read(const Json& value, int& out, ReadContext& context) {
    if (value.is_number_integer() || value.is_number_unsigned()) {
        // Read wide first, so a value such as 3000000000 is reported as out of range instead of
        // being narrowed to a wrong int.
        auto wide = value.get<std::int64_t>();
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
            return context.error("integer out of range");
        }
        out = static_cast<int>(wide);
        return;
    }
    if (value.is_number_float()) {
        double number = value.get<double>();
        // Whole numbers written as floats are accepted: 3.0 gives 3, while 3.5 falls through to
        // the error. The bound keeps the cast within int.
        if (std::floor(number) == number && std::fabs(number) < 2147483647.0) {
            out = static_cast<int>(number);
            return;
        }
    }
    context.error("expected an integer, got " + jsonTypeName(value));
}

void read(const Json& value, float& out, ReadContext& context) {
    if (!value.is_number()) return context.error("expected a number, got " + jsonTypeName(value));
    out = value.get<float>();
}

void read(const Json& value, double& out, ReadContext& context) {
    if (!value.is_number()) return context.error("expected a number, got " + jsonTypeName(value));
    out = value.get<double>();
}

void read(const Json& value, std::string& out, ReadContext& context) {
    // Null is a valid way to write an empty string, not an error.
    if (value.is_null()) {
        out.clear();
        return;
    }
    if (!value.is_string()) return context.error("expected a string, got " + jsonTypeName(value));
    out = value.get<std::string>();
}

void read(const Json& value, MethodArgument& out, ReadContext& context) {
    if (value.is_null()) {
        out = std::monostate{};
    } else if (value.is_boolean()) {
        out = value.get<bool>();
    } else if (value.is_number_integer() || value.is_number_unsigned()) {
        // The JSON spelling picks the kind: 2 is stored as an int and 2.0 as a float. This matters
        // because a bound method with a parameter accepts only its exact kind. An integer out of
        // range reports an error and stores 0.
        int number = 0;
        read(value, number, context);
        out = number;
    } else if (value.is_number_float()) {
        out = value.get<float>();
    } else if (value.is_string()) {
        out = value.get<std::string>();
    } else if (value.is_object() && value.contains("ref")) {
        // The variant must hold the Ref before it is read, since the read queues a pointer to that
        // Ref and fills it later. Until then the argument must neither move nor change kind.
        out = Ref<SceneObject>();
        read(value, std::get<Ref<SceneObject>>(out), context);
    } else {
        context.error("expected null, a bool, a number or a string, got " + jsonTypeName(value));
    }
}

void remap(MethodArgument& argument, const CloneContext& context) {
    // Other kinds hold plain values and need no remapping. A reference to an object without a copy
    // in this clone stays on the original.
    if (auto* object = std::get_if<Ref<SceneObject>>(&argument)) remap(*object, context);
}

void read(const Json& value, Vec2& out, ReadContext& context) {
    float v[2] = {0, 0};
    if (readFloats(value, v, 2, 2, context)) out = {v[0], v[1]};
}

void read(const Json& value, Vec3& out, ReadContext& context) {
    float v[3] = {0, 0, 0};
    // The third number is optional: [4, 5] gives (4, 5, 0), so z is reset, not kept.
    if (readFloats(value, v, 2, 3, context)) out = {v[0], v[1], v[2]};
}

void read(const Json& value, Rect& out, ReadContext& context) {
    float v[4] = {0, 0, 0, 0};
    if (readFloats(value, v, 4, 4, context)) out = {v[0], v[1], v[2], v[3]};
}

// [r, g, b] or [r, g, b, a] with channels 0..1, or "#RRGGBB" / "#RRGGBBAA".
void read(const Json& value, Color& out, ReadContext& context) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (std::optional<Color> color = colorFromHex(text)) {
            out = *color;
            return;
        }
        return context.error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + text + "\"");
    }
    // Alpha starts at 1, so three channels give an opaque colour.
    float v[4] = {0, 0, 0, 1};
    if (readFloats(value, v, 3, 4, context)) out = {v[0], v[1], v[2], v[3]};
}

}  // namespace fields
}  // namespace engine
