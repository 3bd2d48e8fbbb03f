#pragma once
// The run-time description of a component type: its name in authored files
// and log lines, how to make one, and its schema with the component's own
// type erased. Each type has exactly one description (ComponentType::of<T>);
// types that files may name are also registered by name.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/object/Schema.h"

namespace engine {

class Component;

// The type's name without namespaces, e.g. "LevelController".
std::string shortTypeName(const std::type_info& type);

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

    std::string name_;
    std::type_index type_;
    std::function<std::unique_ptr<Component>()> factory_;
    std::vector<Field> fields_;
    std::vector<Method> methods_;
};

template <class T>
const ComponentType& ComponentType::of() {
    static const ComponentType type = [] {
        ComponentType t(shortTypeName(typeid(T)), typeid(T));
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

}  // namespace engine
