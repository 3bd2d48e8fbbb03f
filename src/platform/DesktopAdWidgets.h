#pragma once
// Building blocks of the desktop ad SDKs' on-screen pieces (the full-screen
// ad and the banner strip), made in code so they need no packaged asset.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tunefall::adwidgets {

// A root overlay canvas sorted at `sortingOrder`; scaled to a 640 x 1138
// reference screen, or in screen pixels.
engine::SceneObject* makeOverlayCanvas(const std::string& name, int sortingOrder, bool scaleWithScreen);
// A child rectangle between the anchors, offset by `sizeDelta` and `position`.
engine::SceneObject* makeRect(const std::string& name, engine::SceneObject& parent, engine::Vec2 anchorMin,
                              engine::Vec2 anchorMax, engine::Vec2 sizeDelta = {0, 0},
                              engine::Vec2 position = {0, 0});
engine::Image* addImage(engine::SceneObject& object, engine::Color color, bool raycastTarget);
engine::Text* addLabel(engine::SceneObject& object, const std::string& text, int fontSize, engine::Color color,
                       bool bold);

}  // namespace tunefall::adwidgets
