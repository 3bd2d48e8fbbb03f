#pragma once
// The battle's prompt line ("Retreat failed!", "Not Enough SP!"): shown for
// awakeTime seconds, then hidden, and the command menu comes back. With a
// wait of 0 or below the line stays up, and the menu comes back at once, so
// the player is never left without commands.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Text.h"

namespace tunefall {

class BattleNotification : public engine::Component {
public:
    float awakeTime = 1.5f;
    float remainingTime = 0;
    engine::Ref<engine::Text> notificationText;
    engine::Ref<engine::SceneObject> battleMenu;

    void Show(const std::string& text);
    void Activate();

    static void describe(engine::Schema<BattleNotification>& s) {
        s.field("awakeTime", &BattleNotification::awakeTime)
            .field("notificationText", &BattleNotification::notificationText)
            .field("battleMenu", &BattleNotification::battleMenu);
    }

protected:
    void onUpdate() override;

private:
    void showMenu();
};

}  // namespace tunefall
