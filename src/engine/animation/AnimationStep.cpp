#include "engine/animation/AnimationStep.h"

namespace engine {

void advanceAnimators(SceneManager&, float) {}

}  // namespace engine
