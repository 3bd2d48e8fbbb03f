#pragma once
// A listener written in an authored file: a method called by name on a
// component of the same file, e.g. a button's
//   "onClick": [{ "target": {"ref": "menu"}, "method": "open", "argument": 2 }]
// The target may name an object or a component; the method is looked up on
// the named component first, then on the object's other components. Without
// an authored argument the event's own value is passed (a toggle's state, a
// slider's value, a field's text).
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"

namespace engine {

struct PersistentCall {
    Ref<Component> target;
    std::string method;
    MethodArgument argument;

    // Logs an error when the target is gone, has no such method or the
    // argument does not fit the method.
    void invoke(const MethodArgument& eventValue) const;

    static void describe(Schema<PersistentCall>& s) {
        s.field("target", &PersistentCall::target)
            .field("method", &PersistentCall::method)
            .field("argument", &PersistentCall::argument);
    }
};

}  // namespace engine
