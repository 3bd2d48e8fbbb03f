/*
 * Keeps one table from C++ type to its named handlers and searches it from a type up through the
 * declared bases.
 */
#include "overworld/fsm/HandlerRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tunefall {

std::map<std::type_index, HandlerRegistry::TypeEntry>& HandlerRegistry::types() {
    // Built on the first call, so declarations made while other files' statics initialise find it
    // ready.
    static std::map<std::type_index, TypeEntry> registry;
    return registry;
}

const HandlerRegistry::Handler* HandlerRegistry::declaring(std::type_index type, std::string_view name) {
    // A chain longer than the registry has types is a loop of bases.
    for (std::size_t depth = 0; depth <= types().size(); ++depth) {
        auto entry = types().find(type);
        // An undeclared type ends the search, even if its C++ base has handlers.
        if (entry == types().end()) return nullptr;
        if (auto handler = entry->second.handlers.find(name); handler != entry->second.handlers.end()) {
            return &handler->second;
        }
        if (!entry->second.base) return nullptr;
        type = *entry->second.base;
    }
    return nullptr;
}

std::string HandlerRegistry::readableName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates the text with malloc, so it is released with free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

}  // namespace tunefall
