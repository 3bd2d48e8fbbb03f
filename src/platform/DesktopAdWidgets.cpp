/*
 * Creates the canvas, rectangles, images and labels that the desktop ads are assembled from. A
 * caller makes a root canvas first, hangs rectangles under it and then puts an image or a label on
 * each. The returned pointers let the caller adjust or keep the pieces.
 */
#include "platform/DesktopAdWidgets.h"

#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace tunefall::adwidgets {

using namespace engine;

SceneObject* makeOverlayCanvas(const std::string& name, int sortingOrder, bool scaleWithScreen) {
    SceneObject* root = SceneObject::createUI(name);
    Canvas* canvas = root->addComponent<Canvas>();
    canvas->setRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
    canvas->setSortingOrder(sortingOrder);
    // Without the scaler the canvas keeps plain screen pixels, so sizes given to makeRect then
    // mean pixels.
    if (scaleWithScreen) {
        CanvasScaler* scaler = root->addComponent<CanvasScaler>();
        scaler->setScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->setReferenceResolution({640, 1137.7778f});
        scaler->setMatch(0.5f);
    }
    return root;
}

// Equal anchors make a fixed-size box: the ad's close button has both at {0.5, 0.15} and a
// sizeDelta of {220, 80}, so it is 220 by 80. Separate anchors with a zero sizeDelta fill the area
// between them.
SceneObject* makeRect(const std::string& name, SceneObject& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta,
                      Vec2 position) {
    SceneObject* object = SceneObject::createUI(name, &parent);
    RectTransform* rect = object->rectTransform();
    rect->setAnchorMin(anchorMin);
    rect->setAnchorMax(anchorMax);
    rect->setPivot({0.5f, 0.5f});
    rect->setSizeDelta(sizeDelta);
    rect->setAnchoredPosition(position);
    return object;
}

Image* addImage(SceneObject& object, Color color, bool raycastTarget) {
    Image* image = object.addComponent<Image>();
    image->setColor(color);
    image->setRaycastTarget(raycastTarget);
    return image;
}

Text* addLabel(SceneObject& object, const std::string& text, int fontSize, Color color, bool bold) {
    Text* label = object.addComponent<Text>();
    label->setText(text);
    label->setFontSize(fontSize);
    label->setColor(color);
    label->setFontStyle(bold ? FontStyle::Bold : FontStyle::Normal);
    label->setAlignment(TextAnchor::MiddleCenter);
    // Labels take no touches, so a tap on a button's text reaches the button's image instead.
    label->setRaycastTarget(false);
    return label;
}

}  // namespace tunefall::adwidgets
