#pragma once
// What a flag-driven object tests. The base always holds; the flag
// conditions test a story flag that a cleared song set.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

class Condition : public engine::Component {
public:
    virtual bool IsEnoughCondition() const { return true; }

    static void describe(engine::Schema<Condition>&) {}
};

// Holds when the flag is stored as exactly 1.
class ConditionClearFlag : public Condition {
public:
    std::string flagName = "finish_tutorial";

    bool IsEnoughCondition() const override;

    static void describe(engine::Schema<ConditionClearFlag>& s) { s.field("flagName", &ConditionClearFlag::flagName); }
};

class ConditionNotClearFlag : public Condition {
public:
    std::string flagName = "finish_tutorial";

    bool IsEnoughCondition() const override;

    static void describe(engine::Schema<ConditionNotClearFlag>& s) {
        s.field("flagName", &ConditionNotClearFlag::flagName);
    }
};

}  // namespace tunefall
