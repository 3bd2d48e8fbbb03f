#pragma once
// The overworld's pause menu on the persistent role-playing screen, and the
// found-item message of chests and gifts shown over the map: after half a
// second (with the finder's sound) for two and a half seconds.
#include <string>

#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace tunefall {

class GameMenu : public engine::Component {
public:
    static inline engine::RunLocal<engine::Ref<GameMenu>> instance;
    static constexpr int kNoSound = -1;
    static constexpr float kFoundItemDelay = 0.5f;
    static constexpr float kFoundItemShown = 2.5f;

    engine::Ref<engine::SceneObject> menu;
    engine::Ref<engine::SceneObject> gotItemMessage;
    engine::Ref<engine::Text> gotItemMessageText;

    bool IsOpen() const;
    // The menu of the live screen is showing.
    static bool MenuShowing();

    void ShowFoundItem(const std::string& text, int collectSound = kNoSound);

    static void describe(engine::Schema<GameMenu>& s) {
        s.field("menu", &GameMenu::menu)
            .field("gotItemMessage", &GameMenu::gotItemMessage)
            .field("gotItemMessageText", &GameMenu::gotItemMessageText);
    }

protected:
    void onCreate() override { instance = this; }

private:
    engine::Routine foundItemRoutine(int collectSound);

    engine::RoutineHandle foundItem_;
};

}  // namespace tunefall
