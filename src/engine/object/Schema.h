#pragma once
// What a component or record exposes to authored files: its fields (read from
// JSON, copied when an object is cloned) and its named methods (bound from
// buttons, animation events and state machines). A type opts in with
//     static void describe(Schema<T>& s) { s.field("speed", &T::speed); }
// Field values: bool, int, float, double, string, Vec2, Vec3, Color, Rect,
// enums (by name or number, see EnumNames), vectors and arrays of values,
// Ref<T> to an object or component of the same file ({"ref": "id"}), assets
// by resource name (std::shared_ptr<const T> of an Asset type), method
// arguments (MethodArgument), and nested records (types with a describe
// function of their own). Bool and number fields can also be read and
// written as floats (Field::getNumber / setNumber), for animation curves.
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/math/ClampedNumber.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"
#include "engine/object/ReadContext.h"
#include "engine/object/Ref.h"
#include "engine/resources/Resources.h"

namespace engine {

using Json = nlohmann::json;

template <class T>
class Schema;

template <class T>
concept Described = requires(Schema<T>& schema) { T::describe(schema); };

// Names of an enum's values for authored files:
//   template <> struct EnumNames<Mode> { static constexpr std::array<std::pair<std::string_view, Mode>, 2>
//   values{{{"easy", Mode::easy}, {"hard", Mode::hard}}}; };
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::values; };

class SceneObject;

// The argument of a method called by name; none, bool, int, float, text, or
// an object of the same file (a button that opens a panel it names). Methods
// taking a SceneObject* receive the object, or none once it is destroyed.
using MethodArgument = std::variant<std::monostate, bool, int, float, std::string, Ref<SceneObject>>;

std::string jsonTypeName(const Json& value);

// Type-erased hooks used to resolve a reference once the whole file is built.
SceneObject* resolveObjectReference(ReadContext& context, const std::string& id);
Component* resolveComponentReference(ReadContext& context, const std::string& id,
                                     const std::function<bool(Component*)>& matches);

namespace fields {

void read(const Json& value, bool& out, ReadContext& context);
void read(const Json& value, int& out, ReadContext& context);
void read(const Json& value, float& out, ReadContext& context);
void read(const Json& value, double& out, ReadContext& context);
void read(const Json& value, std::string& out, ReadContext& context);
void read(const Json& value, Vec2& out, ReadContext& context);
void read(const Json& value, Vec3& out, ReadContext& context);
void read(const Json& value, Color& out, ReadContext& context);
void read(const Json& value, Rect& out, ReadContext& context);
// null, a bool, an integer, a number, a string or an object reference {"ref": "id"}.
void read(const Json& value, MethodArgument& out, ReadContext& context);
template <NamedEnum E>
void read(const Json& value, E& out, ReadContext& context);
template <class T>
void read(const Json& value, std::vector<T>& out, ReadContext& context);
template <class T, std::size_t N>
void read(const Json& value, std::array<T, N>& out, ReadContext& context);
template <class T>
void read(const Json& value, Ref<T>& out, ReadContext& context);
template <Asset T>
void read(const Json& value, std::shared_ptr<const T>& out, ReadContext& context);
template <Described R>
void read(const Json& value, R& out, ReadContext& context);

template <class T>
void remap(T&, const CloneContext&) {}
template <class T>
void remap(Ref<T>& ref, const CloneContext& context);
template <class T>
void remap(std::vector<T>& values, const CloneContext& context);
template <class T, std::size_t N>
void remap(std::array<T, N>& values, const CloneContext& context);
template <Described R>
void remap(R& record, const CloneContext& context);
// An object argument inside a cloned tree points at the copy.
void remap(MethodArgument& argument, const CloneContext& context);

}  // namespace fields

template <class T>
class Schema {
public:
    struct Field {
        std::string name;
        std::function<void(T&, const Json&, ReadContext&)> read;
        std::function<void(const T&, T&)> copy;
        std::function<void(T&, const CloneContext&)> remap;
        // Only for bool and number fields, which animation curves drive as floats.
        std::function<float(const T&)> getNumber;
        std::function<void(T&, float)> setNumber;
    };
    struct Method {
        std::string name;
        std::function<bool(T&, const MethodArgument&)> invoke;  // false: wrong argument kind
    };

    template <class M>
    Schema& field(std::string name, M T::*member) {
        Field f{std::move(name),
                [member](T& owner, const Json& value, ReadContext& context) {
                    fields::read(value, owner.*member, context);
                },
                [member](const T& from, T& to) { to.*member = from.*member; },
                [member](T& owner, const CloneContext& context) { fields::remap(owner.*member, context); },
                {},
                {}};
        if constexpr (std::is_arithmetic_v<M>) {
            f.getNumber = [member](const T& owner) { return static_cast<float>(owner.*member); };
            f.setNumber = [member](T& owner, float value) { owner.*member = numberAs<M>(value); };
        }
        fields_.push_back(std::move(f));
        return *this;
    }

    // Includes the fields and methods of a described base type.
    template <class Base>
    Schema& base() {
        static_assert(std::is_base_of_v<Base, T>);
        Schema<Base> inherited;
        Base::describe(inherited);
        for (auto& f : inherited.fields()) {
            Field own{f.name, [read = f.read](T& o, const Json& v, ReadContext& c) { read(o, v, c); },
                      [copy = f.copy](const T& from, T& to) { copy(from, to); },
                      [remap = f.remap](T& o, const CloneContext& c) { remap(o, c); },
                      {},
                      {}};
            if (f.getNumber) {
                own.getNumber = [get = f.getNumber](const T& o) { return get(o); };
                own.setNumber = [set = f.setNumber](T& o, float v) { set(o, v); };
            }
            fields_.push_back(std::move(own));
        }
        for (auto& m : inherited.methods()) {
            methods_.push_back(Method{m.name, [invoke = m.invoke](T& o, const MethodArgument& a) { return invoke(o, a); }});
        }
        return *this;
    }

    template <class C>
    Schema& method(std::string name, void (C::*function)()) {
        methods_.push_back(Method{std::move(name), [function](T& owner, const MethodArgument&) {
                                      (owner.*function)();
                                      return true;
                                  }});
        return *this;
    }

    template <class C, class A>
    Schema& method(std::string name, void (C::*function)(A)) {
        using Plain = std::remove_cvref_t<A>;
        methods_.push_back(Method{std::move(name), [function](T& owner, const MethodArgument& argument) {
                                      if constexpr (std::is_same_v<Plain, SceneObject*>) {
                                          const auto* object = std::get_if<Ref<SceneObject>>(&argument);
                                          if (!object) return false;
                                          (owner.*function)(object->get());
                                      } else {
                                          const Plain* value = std::get_if<Plain>(&argument);
                                          if (!value) return false;
                                          (owner.*function)(*value);
                                      }
                                      return true;
                                  }});
        return *this;
    }

    const std::vector<Field>& fields() const { return fields_; }
    const std::vector<Method>& methods() const { return methods_; }

    // The schema of a record type, built once.
    static const Schema& of() {
        static const Schema schema = [] {
            Schema s;
            if constexpr (Described<T>) T::describe(s);
            return s;
        }();
        return schema;
    }

private:
    template <class M>
    static M numberAs(float value) {
        if constexpr (std::is_same_v<M, bool>) {
            return value >= 0.5f;
        } else if constexpr (std::is_integral_v<M>) {
            return clampedInteger<M>(std::round(value), "Animated field");
        } else {
            return static_cast<M>(value);
        }
    }

    std::vector<Field> fields_;
    std::vector<Method> methods_;
};

// Fills a record from a JSON object: unknown keys are errors.
template <class T>
void readRecord(const Json& value, T& out, ReadContext& context, const Schema<T>& schema) {
    if (!value.is_object()) {
        context.error("expected an object, got " + jsonTypeName(value));
        return;
    }
    for (auto it = value.begin(); it != value.end(); ++it) {
        auto scope = context.at(it.key());
        const auto* field = [&]() -> const typename Schema<T>::Field* {
            for (const auto& f : schema.fields()) {
                if (f.name == it.key()) return &f;
            }
            return nullptr;
        }();
        if (!field) {
            context.error("unknown field '" + it.key() + "'");
            continue;
        }
        field->read(out, it.value(), context);
    }
}

namespace fields {

template <NamedEnum E>
void read(const Json& value, E& out, ReadContext& context) {
    if (value.is_number_integer()) {
        out = static_cast<E>(value.get<int>());
        return;
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        for (const auto& [name, member] : EnumNames<E>::values) {
            if (name == text) {
                out = member;
                return;
            }
        }
        context.error("unknown value '" + text + "'");
        return;
    }
    context.error("expected an enum name or number, got " + jsonTypeName(value));
}

template <class T>
void read(const Json& value, std::vector<T>& out, ReadContext& context) {
    if (!value.is_array()) {
        context.error("expected an array, got " + jsonTypeName(value));
        return;
    }
    out.clear();
    out.resize(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        auto scope = context.at(i);
        read(value[i], out[i], context);
    }
}

template <class T, std::size_t N>
void read(const Json& value, std::array<T, N>& out, ReadContext& context) {
    if (!value.is_array() || value.size() != N) {
        context.error("expected an array of " + std::to_string(N) + " values, got " + jsonTypeName(value));
        return;
    }
    for (std::size_t i = 0; i < N; ++i) {
        auto scope = context.at(i);
        read(value[i], out[i], context);
    }
}

template <class T>
void read(const Json& value, Ref<T>& out, ReadContext& context) {
    out.reset();
    if (value.is_null()) return;
    if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string()) {
        context.error("expected a reference {\"ref\": \"id\"} or null, got " + jsonTypeName(value));
        return;
    }
    std::string id = value["ref"].get<std::string>();
    Ref<T>* target = &out;
    std::string path = context.path();
    context.defer([target, id, path](ReadContext& c) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            *target = resolveObjectReference(c, id);
        } else {
            Component* found = resolveComponentReference(c, id, [](Component* candidate) {
                return dynamic_cast<T*>(candidate) != nullptr;
            });
            *target = found ? dynamic_cast<T*>(found) : nullptr;
        }
        if (!*target) c.errorAt(path, "dangling reference '" + id + "'");
    });
}

template <Asset T>
void read(const Json& value, std::shared_ptr<const T>& out, ReadContext& context) {
    out.reset();
    if (value.is_null()) return;
    if (!value.is_string()) {
        context.error("expected a resource name or null, got " + jsonTypeName(value));
        return;
    }
    out = Resources::load<T>(value.get<std::string>());
    if (!out) context.error("missing resource '" + value.get<std::string>() + "'");
}

template <Described R>
void read(const Json& value, R& out, ReadContext& context) {
    readRecord(value, out, context, Schema<R>::of());
}

template <class T>
void remap(Ref<T>& ref, const CloneContext& context) {
    T* original = ref.get();
    if (!original) return;
    const Object* object = nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
        object = original;
    } else {
        object = dynamic_cast<const Object*>(original);
    }
    if (Object* copy = context.copyOf(object)) ref = dynamic_cast<T*>(copy);
}

template <class T>
void remap(std::vector<T>& values, const CloneContext& context) {
    for (auto& v : values) remap(v, context);
}

template <class T, std::size_t N>
void remap(std::array<T, N>& values, const CloneContext& context) {
    for (auto& v : values) remap(v, context);
}

template <Described R>
void remap(R& record, const CloneContext& context) {
    for (const auto& f : Schema<R>::of().fields()) f.remap(record, context);
}

}  // namespace fields
}  // namespace engine
