#pragma once
// A paged tutorial: one picture and one description per page; the page
// button walks through them and, after the last, hides the tutorial and
// goes back to the first page.
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tunefall {

using namespace engine;

class Tutorial : public Component {
public:
    std::vector<std::shared_ptr<const Sprite>> sprites;
    std::vector<std::string> descriptions;
    Ref<Image> currentImage;
    Ref<Text> currentDescription;
    int currentStep = 0;
    int maxStep = 3;  // the last page's index once started

    void show();
    void hide();
    void nextStep();
    void init();

    static void describe(Schema<Tutorial>& s) {
        s.field("sprites", &Tutorial::sprites)
            .field("descriptions", &Tutorial::descriptions)
            .field("currentImage", &Tutorial::currentImage)
            .field("currentDescription", &Tutorial::currentDescription)
            .method("show", &Tutorial::show)
            .method("hide", &Tutorial::hide)
            .method("nextStep", &Tutorial::nextStep)
            .method("init", &Tutorial::init);
    }

protected:
    void onStart() override;

private:
    void showPage(int page);
};

}  // namespace tunefall
