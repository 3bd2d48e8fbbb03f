#pragma once
// Starts the game at "Boot" and holds it on its loading screen half a second
// in, so the screen can be read or drawn before the hub takes over.
#include "core/sceneflow/LoadingScreen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneQueries.h"
#include "support/TestEngine.h"

namespace tunefall::test {

inline LoadingScreen* holdOnTheBootScreen(TestEngine& test) {
    test.engine().scenes().loadScene("Boot");
    test.step();
    LoadingScreen* loader = engine::findFirstActive<LoadingScreen>();
    if (!loader) return nullptr;
    loader->HoldActivation(true);
    test.stepSeconds(0.5);
    return loader;
}

}  // namespace tunefall::test
