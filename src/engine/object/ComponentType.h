#pragma once
// The run-time description of a component type: its name in authored files
// and log lines, how to make one, its schema with the component's own type
// erased, which per-frame hooks it overrides, and what it can be cast to.
// Each type has exactly one description (ComponentType::of<T>), and every
// component is described by the type it was made as; types that files may
// name are also registered by name.
//
// Casts: the first cast of a component type to a class T asks dynamic_cast
// once and remembers the pointer offset (fixed for a type's complete
// objects); every later cast is a table look-up, so hot paths that look for
// components by type never pay for dynamic_cast or type-name comparison.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/object/Schema.h"

namespace engine {

class Component;
class LiveIndex;

// The type's name without namespaces, e.g. "LevelController".
std::string shortTypeName(const std::type_info& type);

// The per-frame hooks a type overrides: the frame phases only visit those.
struct ComponentHooks {
    bool fixedUpdate = true;
    bool update = true;
    bool lateUpdate = true;
};

namespace detail {

// A small number per class a component may be cast to, counted from 0.
std::uint32_t nextCastKey();
template <class T>
std::uint32_t castKey() {
    static const std::uint32_t key = nextCastKey();
    return key;
}

// Derives from T only to name its hooks: `&HookProbe<T>::onUpdate` has the
// type of the most derived class that declares onUpdate, which is Component
// itself exactly when no class on the way overrides it.
template <class T>
struct HookProbe : T {
    static ComponentHooks hooks();
};

}  // namespace detail

class ComponentType {
public:
    struct Field {
        std::string name;
        std::function<void(Component&, const Json&, ReadContext&)> read;
        std::function<void(const Component&, Component&)> copy;
        std::function<void(Component&, const CloneContext&)> remap;
        // Only for bool and number fields (see Schema::Field).
        std::function<float(const Component&)> getNumber;
        std::function<void(Component&, float)> setNumber;
    };
    struct Method {
        std::string name;
        std::function<bool(Component&, const MethodArgument&)> invoke;
    };

    const std::string& name() const { return name_; }
    std::type_index typeIndex() const { return type_; }
    const ComponentHooks& hooks() const { return hooks_; }
    // `component` (of this type) as a T, or none when it is not one.
    template <class T>
    T* cast(Component* component) const;
    template <class T>
    const T* cast(const Component* component) const {
        return cast<T>(const_cast<Component*>(component));
    }
    // None for types that cannot be made without arguments.
    std::unique_ptr<Component> create() const;
    const std::vector<Field>& fields() const { return fields_; }
    const Field* field(std::string_view name) const;
    const Method* method(std::string_view name) const;

    template <class T>
    static const ComponentType& of();
    // Makes the type readable from authored files under its short name.
    template <class T>
    static bool registerType();
    static const ComponentType* byName(std::string_view name);

private:
    ComponentType(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}
    static void addToRegistry(const ComponentType& type);
    // The offset of `component`'s T part, found once by dynamic_cast.
    std::ptrdiff_t learnCast(std::uint32_t key, Component* component, void* cast) const;

    static constexpr std::ptrdiff_t kUnknownCast = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kNoCast = PTRDIFF_MIN + 1;

    friend class LiveIndex;

    std::string name_;
    std::type_index type_;
    ComponentHooks hooks_;
    mutable std::int64_t liveKinds_ = -1;  // the LiveIndex kinds it belongs to; -1: not known yet
    mutable std::vector<std::ptrdiff_t> castOffsets_;
    std::function<std::unique_ptr<Component>()> factory_;
    std::vector<Field> fields_;
    std::vector<Method> methods_;
};

template <class T>
const ComponentType& ComponentType::of() {
    static const ComponentType type = [] {
        ComponentType t(shortTypeName(typeid(T)), typeid(T));
        if constexpr (!std::is_final_v<T>) t.hooks_ = detail::HookProbe<T>::hooks();
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            t.factory_ = [] { return std::unique_ptr<Component>(new T()); };
        }
        Schema<T> schema;
        if constexpr (Described<T>) T::describe(schema);
        for (const auto& f : schema.fields()) {
            Field erased{
                f.name,
                [read = f.read](Component& c, const Json& v, ReadContext& ctx) { read(static_cast<T&>(c), v, ctx); },
                [copy = f.copy](const Component& from, Component& to) {
                    copy(static_cast<const T&>(from), static_cast<T&>(to));
                },
                [remap = f.remap](Component& c, const CloneContext& ctx) { remap(static_cast<T&>(c), ctx); },
                {},
                {}};
            if (f.getNumber) {
                erased.getNumber = [get = f.getNumber](const Component& c) { return get(static_cast<const T&>(c)); };
                erased.setNumber = [set = f.setNumber](Component& c, float v) { set(static_cast<T&>(c), v); };
            }
            t.fields_.push_back(std::move(erased));
        }
        for (const auto& m : schema.methods()) {
            t.methods_.push_back(Method{m.name, [invoke = m.invoke](Component& c, const MethodArgument& a) {
                                            return invoke(static_cast<T&>(c), a);
                                        }});
        }
        return t;
    }();
    return type;
}

template <class T>
bool ComponentType::registerType() {
    addToRegistry(of<T>());
    return true;
}

template <class T>
T* ComponentType::cast(Component* component) const {
    if (!component) return nullptr;
    const std::uint32_t key = detail::castKey<T>();
    std::ptrdiff_t offset = key < castOffsets_.size() ? castOffsets_[key] : kUnknownCast;
    if (offset == kUnknownCast) offset = learnCast(key, component, dynamic_cast<T*>(component));
    if (offset == kNoCast) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
}

template <class T>
ComponentHooks detail::HookProbe<T>::hooks() {
    using Base = void (Component::*)();
    return {!std::is_same_v<decltype(&HookProbe::onFixedUpdate), Base>,
            !std::is_same_v<decltype(&HookProbe::onUpdate), Base>,
            !std::is_same_v<decltype(&HookProbe::onLateUpdate), Base>};
}

}  // namespace engine
