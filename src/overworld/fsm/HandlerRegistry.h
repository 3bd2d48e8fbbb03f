#pragma once
// Handlers found by name on a component's type and its base types, for code
// that calls operations it knows only by name (the state machine's
// "StateMachineEnter_<state>"...). A type declares its base and its named
// handlers once, at start-up:
//     const bool declared = [] {
//         HandlerRegistry::declareType<Door, Component>();
//         HandlerRegistry::add("StateMachineUpdate_Open", &Door::whileOpen);
//         return true;
//     }();
// Looking a name up starts at the owner's type and goes up the declared
// bases; the first type that declares the name decides: with the expected
// signature its handler is bound to the owner, with another one the lookup
// fails with a description of both signatures.
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/object/Component.h"

namespace tunefall {

class HandlerRegistry {
public:
    template <class T, class Base>
    static void declareType() {
        TypeEntry& entry = types()[typeid(T)];
        entry.name = readableName(typeid(T));
        if constexpr (!std::is_same_v<Base, void>) entry.base = typeid(Base);
    }

    template <class T, class R, class... Args>
    static void add(const std::string& name, R (T::*method)(Args...)) {
        std::function<R(engine::Component&, Args...)> call = [method](engine::Component& owner, Args... args) {
            return (static_cast<T&>(owner).*method)(std::forward<Args>(args)...);
        };
        types()[typeid(T)].handlers.insert_or_assign(
            name, Handler{typeid(R(Args...)), readableName(typeid(R(Args...))), call});
    }

    // The handler bound to `owner`, looked up from `ownerType`; none when no
    // type in the chain declares the name, or (with `failure` set) when the
    // first one that does gives it another signature.
    template <class R, class... Args>
    static std::optional<std::function<R(Args...)>> find(engine::Component& owner, std::type_index ownerType,
                                                         std::string_view name, std::string& failure) {
        const Handler* handler = declaring(ownerType, name);
        if (!handler) return std::nullopt;
        const auto* call = std::any_cast<std::function<R(engine::Component&, Args...)>>(&handler->call);
        if (!call) {
            failure = "declared as " + handler->signatureName + ", expected " + readableName(typeid(R(Args...)));
            return std::nullopt;
        }
        return [call = *call, target = engine::Ref<engine::Component>(&owner)](Args... args) -> R {
            engine::Component* live = target.get();
            if (!live) return R();
            return call(*live, std::forward<Args>(args)...);
        };
    }

    static std::string readableName(const std::type_info& type);

private:
    struct Handler {
        std::type_index signature;
        std::string signatureName;
        std::any call;
    };
    struct TypeEntry {
        std::string name;
        std::optional<std::type_index> base;
        std::map<std::string, Handler, std::less<>> handlers;
    };

    static std::map<std::type_index, TypeEntry>& types();
    static const Handler* declaring(std::type_index type, std::string_view name);
};

}  // namespace tunefall
