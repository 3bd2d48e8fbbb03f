#pragma once
// One press of the back key (Escape, the phone's back button) does one thing.
// A press is acted on when the key is released; whoever acts on it marks it
// used, so the later readers of the same frame leave it alone: the scene
// controller's open popup first (frame step), then the back-key stack (late
// step).
#include <cstdint>

#include "engine/core/RunLocal.h"

namespace tunefall {

struct BackPress {
    // The back key was released this frame and nothing has used the press yet.
    static bool pending();
    static void consume();

private:
    static inline engine::RunLocal<std::uint64_t> consumedFrame{UINT64_MAX};
};

}  // namespace tunefall
