#pragma once
// The role-playing part's persistent light (its object carries the Light2D
// that day and night change).
#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"

namespace tunefall {

class DirectionalLight : public engine::Component {
public:
    static inline engine::RunLocal<engine::Ref<DirectionalLight>> instance;

    static void describe(engine::Schema<DirectionalLight>&) {}

protected:
    void onStart() override;
};

}  // namespace tunefall
