// A speaker dialog given any text: split into lines, each line's tag and text
// taken apart, typed out letter by letter into a laid-out label (rich-text
// markup included) and skipped through to the end, as a player tapping it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "rhythm/Dialog.h"
#include "support/FuzzEngine.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine& running = tunefall::fuzz::fuzzEngine();
    SceneObject* root = SceneObject::createUI("DialogCanvas");
    root->addComponent<Canvas>();
    auto* dialog = root->addComponent<tunefall::Dialog>();
    SceneObject* label = SceneObject::createUI("Text", root);
    label->rectTransform()->setSizeDelta({400, 120});
    dialog->dialogText = label->addComponent<Text>();
    dialog->dialogTextAsset = std::make_shared<const TextAsset>(TextAsset{"fuzz", std::string(tunefall::fuzz::asText(data, size))});
    dialog->Load();
    for (int tap = 0; tap < 24 && dialog->lineIndex >= 0; ++tap) {
        running.step(0.1);
        dialog->Skip();
    }
    running.scenes().unloadAll();
    return 0;
}
