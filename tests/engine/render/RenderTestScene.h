#pragma once
// Small builders for renderer tests: a camera that shows 100 screen pixels a
// world unit on the default 540x960 screen (the world origin at pixel
// (270, 480)), solid-colour sprites, and reading quads back from a draw list.
#include <array>
#include <memory>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"

namespace tunefall::test {

constexpr float kPixelsPerWorldUnit = 100;

inline engine::Camera* addCamera(engine::Vec3 position = {0, 0, -10}, engine::Color background = engine::Color::black()) {
    engine::SceneObject* object = engine::SceneObject::create("Camera");
    object->transform().setLocalPosition(position);
    auto* camera = object->addComponent<engine::Camera>();
    camera->setOrthographicSize(4.8f);
    camera->setBackgroundColor(background);
    return camera;
}

inline std::shared_ptr<engine::Texture2D> solidTexture(int width, int height, engine::Color color) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    texture->fill(color);
    return texture;
}

// A sprite of `width` x `height` texture pixels.
inline std::shared_ptr<const engine::Sprite> solidSprite(int width, int height, engine::Color color = engine::Color::white(),
                                                         engine::Vec2 pivot = engine::Sprite::kDefaultPivot,
                                                         float pixelsPerUnit = 100) {
    return engine::Sprite::create(solidTexture(width, height, color), engine::Rect{0, 0, float(width), float(height)},
                                  pivot, pixelsPerUnit);
}

inline engine::SpriteRenderer* addSprite(const char* name, engine::Vec3 position, engine::Color tint,
                                         std::shared_ptr<const engine::Sprite> sprite = solidSprite(10, 10)) {
    engine::SceneObject* object = engine::SceneObject::create(name);
    object->transform().setLocalPosition(position);
    auto* renderer = object->addComponent<engine::SpriteRenderer>();
    renderer->setSprite(std::move(sprite));
    renderer->setColor(tint);
    return renderer;
}

// The colour of each quad in draw order (quads are 4 vertices each).
inline std::vector<engine::Color> quadColors(const engine::DrawList& list) {
    std::vector<engine::Color> colors;
    for (std::size_t i = 0; i + 3 < list.vertices().size(); i += 4) colors.push_back(list.vertices()[i].color);
    return colors;
}

inline std::array<engine::Vec2, 4> quadCorners(const engine::DrawList& list, std::size_t quad = 0) {
    std::array<engine::Vec2, 4> corners{};
    for (std::size_t i = 0; i < 4; ++i) corners[i] = list.vertices()[quad * 4 + i].position;
    return corners;
}

}  // namespace tunefall::test
