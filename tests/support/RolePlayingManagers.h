/*
 * Counts the live instances of each manager type, so a missing manager and a duplicated one both
 * fail.
 */
#pragma once
// Checks that the role-playing boot made each persistent manager exactly once.
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/sceneflow/ScreenFade.h"
#include "engine/scene/SceneQueries.h"
#include "overworld/walker/ControlManager.h"
#include "overworld/walker/DirectionalLight.h"
#include "overworld/walker/PlayerController.h"
#include "rpg/GameManager.h"

namespace tunefall::test {

template <class T>
std::size_t howMany() {
    return engine::findAll<T>(true).size();
}

// Uses EXPECT, so one wrong count does not hide the others; call it after the role-playing boot
// has created its managers.
inline void expectEachManagerOnce() {
    EXPECT_EQ(howMany<PlayerController>(), 1u);
    EXPECT_EQ(howMany<GameManager>(), 1u);
    EXPECT_EQ(howMany<ScreenFade>(), 1u);
    EXPECT_EQ(howMany<AudioManager>(), 1u);
    EXPECT_EQ(howMany<ControlManager>(), 1u);
    EXPECT_EQ(howMany<DirectionalLight>(), 1u);
}

}  // namespace tunefall::test
