#pragma once
// The tile colour ramp: 14 authored colours, chosen by a count in bands.
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

using namespace engine;

class GameColors : public Component {
public:
    static inline RunLocal<Ref<GameColors>> ins;
    static constexpr std::size_t kColorCount = 14;
    std::vector<Color> boxColors;

    // A copy of the entry for `n`; white when the authored list is short.
    Color getBoxColor(int n) const;
    static std::size_t boxColorIndex(int n);

    static void describe(Schema<GameColors>& s) { s.field("boxColors", &GameColors::boxColors); }

protected:
    void onStart() override { ins = this; }
};

}  // namespace tunefall
