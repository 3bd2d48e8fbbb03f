#pragma once
// The packaged game booted into the village with keys and pad as the
// controls, for the story's tests: the party, the found-item message, a tap
// of the confirm key and a place next to a thing.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "overworld/walker/ControlManager.h"
#include "rpg/GameManager.h"
#include "rpg/menu/GameMenu.h"
#include "support/WorldFixture.h"

namespace tunefall::test {

struct StoryFixture : ::testing::Test {
    StoryFixture() {
        EXPECT_TRUE(world.enter("HomePlayer"));
        ControlManager::instance->get()->mobile = false;
    }
    GameManager& party() { return *GameManager::instance->get(); }
    std::string foundText() { return GameMenu::instance->get()->gotItemMessageText->text(); }
    void tap() { world.tap(engine::KeyCode::Return); }
    // Puts the walker next to a named object and lets the contacts begin.
    void standAt(const std::string& object, engine::Vec3 offset = {0, -0.7f, 0}) {
        world.walker().PlaceAt(engine::SceneObject::find(object)->transform().position() + offset);
        world.test().step(3);
    }
    static bool shows(const std::string& path) {
        engine::SceneObject* object = engine::SceneObject::find(path);
        return object && object->activeInHierarchy();
    }
    WorldFixture world;
};

}  // namespace tunefall::test
