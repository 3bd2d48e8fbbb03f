#pragma once
// A talking character: ShowDialogTalk (from a button or an animation event)
// shows its speaker dialog; when the dialog closes and a scene is named, the
// character's playlist starts and that scene loads. A scene that does not
// exist is logged and nothing starts: the player stays on the map.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"

namespace tunefall {

class NPCController : public engine::Component {
public:
    static constexpr const char* kDefaultDialog = "tutorial1Dialog";

    std::string npcID;
    std::vector<std::string> listSongsID;
    engine::Ref<engine::SceneObject> dialogTalk;
    std::string telepotSceneName;

    void ShowDialogTalk();
    void OnDialogClosed();

    static void describe(engine::Schema<NPCController>& s) {
        s.field("npcID", &NPCController::npcID)
            .field("listSongsID", &NPCController::listSongsID)
            .field("dialogTalk", &NPCController::dialogTalk)
            .field("telepotSceneName", &NPCController::telepotSceneName)
            .method("ShowDialogTalk", &NPCController::ShowDialogTalk);
    }
};

}  // namespace tunefall
