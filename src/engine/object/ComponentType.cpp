/*
 * Keeps the table of component types by name and answers lookups on a type: its factory, its
 * fields and methods, and the learned offsets of casts. The table holds pointers to the registered
 * types, not copies, so a type must stay alive for as long as it can be looked up.
 */
#include "engine/object/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

#include "engine/log/Log.h"
#include "engine/object/Component.h"

namespace engine {
namespace {

// Created on first use, so types can register during static initialisation, whatever the order of
// the files.
std::map<std::string, const ComponentType*, std::less<>>& registry() {
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}

}  // namespace

std::string shortTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates its result with malloc, so it is freed here once copied; freeing
    // null is harmless.
    std::free(demangled);
    // Drop namespaces that qualify the outermost name (not those inside template arguments).
    int depth = 0;
    // Moves past each "::" outside angle brackets: "engine::Foo<engine::Bar>" becomes
    // "Foo<engine::Bar>".
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        char ch = full[i];
        if (ch == '<') ++depth;
        if (ch == '>') --depth;
        if (depth == 0 && ch == ':' && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

std::uint32_t detail::nextCastKey() {
    static std::uint32_t next = 0;
    return next++;
}

std::ptrdiff_t ComponentType::learnCast(std::uint32_t key, Component* component, void* cast) const {
    // Keys are indexes into the table. Learning key 3 first grows it to four entries and leaves 0
    // to 2 marked unknown.
    if (key >= castOffsets_.size()) castOffsets_.resize(key + 1, kUnknownCast);
    // The byte distance from the Component base to the cast result. A failed cast is stored too,
    // as kNoCast, which keeps it distinct from one not yet tried.
    const std::ptrdiff_t offset =
        cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : kNoCast;
    castOffsets_[key] = offset;
    return offset;
}

std::unique_ptr<Component> ComponentType::create() const { return factory_ ? factory_() : nullptr; }

const ComponentType::Field* ComponentType::field(std::string_view name) const {
    for (const auto& f : fields_) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

const ComponentType::Method* ComponentType::method(std::string_view name) const {
    for (const auto& m : methods_) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

void ComponentType::addToRegistry(const ComponentType& type) {
    auto [it, inserted] = registry().emplace(type.name(), &type);
    // The first type keeps the name and the second can't be found by it. Registering the same type
    // again is silent.
    if (!inserted && it->second != &type) Log::error("Two component types share the name " + type.name());
}

const ComponentType* ComponentType::byName(std::string_view name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

}  // namespace engine
