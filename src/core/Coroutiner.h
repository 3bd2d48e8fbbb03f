#pragma once
// Runs a routine on a throw-away host object that survives scene loads, so
// work such as a download goes on while the player changes scenes. Each call
// makes its own host, which is destroyed once the routine has ended.
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace tunefall {

using namespace engine;

class CoroutinerInstance : public Component {
public:
    RoutineHandle ProcessWork(Routine iterationResult);

protected:
    void onCreate() override;

private:
    Routine DestroyWhenComplete(Routine iterationResult);
};

struct Coroutiner {
    static RoutineHandle Run(Routine routine);
};

}  // namespace tunefall
