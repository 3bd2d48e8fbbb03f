#include "engine/tween/TweenManager.h"

namespace engine {

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;
void TweenManager::update(float, float) {}
void TweenManager::clear() {}

}  // namespace engine
