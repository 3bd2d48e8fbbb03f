#pragma once
// Size wishes of a UI element for the layouts that place it.
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace engine {

class LayoutElement : public Component {
public:
    // Negative: no wish.
    float preferredHeight() const { return preferredHeight_; }
    void setPreferredHeight(float height) { preferredHeight_ = height; }
    float preferredWidth() const { return preferredWidth_; }
    void setPreferredWidth(float width) { preferredWidth_ = width; }

    static void describe(Schema<LayoutElement>& s) {
        s.field("preferredHeight", &LayoutElement::preferredHeight_)
            .field("preferredWidth", &LayoutElement::preferredWidth_);
    }

private:
    float preferredHeight_ = -1;
    float preferredWidth_ = -1;
};

}  // namespace engine
