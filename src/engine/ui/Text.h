#pragma once
// A UI text: UTF-8 content drawn in the graphic's colour.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }

    static void describe(Schema<Text>& s) {
        s.base<Graphic>().field("text", &Text::text_).field("fontSize", &Text::fontSize_);
    }

private:
    std::string text_;
    int fontSize_ = 28;
};

}  // namespace engine
