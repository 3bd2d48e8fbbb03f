#pragma once
// The game's input map as built in (the packaged "settings/input.json" says
// the same): the engine's stick axes and interface buttons, and the
// role-playing part's buttons, spelled as the part names them: confirm,
// cancel ("Cancle") and menu, each for keys (PC), a pad (Joy) and, for
// confirm and cancel, the on-screen buttons (Touch, held by VirtualButton).
#include "engine/input/InputMap.h"

namespace tunefall {

engine::InputMap gameInputMap();

}  // namespace tunefall
