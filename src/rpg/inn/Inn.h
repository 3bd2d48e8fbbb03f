#pragma once
// The innkeeper's screen: stay for the night's price (every member back to
// full HP and SP behind a fade) or leave. With too little gold the message
// line says "Not enough gold!" for 1.5 s and nothing changes. A negative
// price is refused when it is set (logged) and the inn stays closed.
#include <string>
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "rpg/shop/MessageLine.h"

namespace tunefall {

class Inn : public engine::Component {
public:
    static inline engine::RunLocal<engine::Ref<Inn>> instance;

    engine::Ref<engine::SceneObject> innMenu;
    engine::Ref<engine::SceneObject> innPrompt;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> innPromtText;
    engine::Ref<MessageLine> messageLine;
    int innPrice = 0;
    bool stayed = false;
    // Said in the dialog box on leaving; none: the inn closes without a word.
    std::vector<std::string> sayGoodBye;

    // Opens the inn at `price`; false (logged) for a negative price.
    bool OpenInnAt(int price);
    void OpenInn() { OpenInnAt(innPrice); }
    void OpenInnPrompt();
    void CloseInnPrompt();
    void Stay();
    void CloseInn();
    bool open() const;
    bool staying() const { return staying_; }

    static void describe(engine::Schema<Inn>& s) {
        s.field("innMenu", &Inn::innMenu)
            .field("innPrompt", &Inn::innPrompt)
            .field("goldText", &Inn::goldText)
            .field("innPromtText", &Inn::innPromtText)
            .field("messageLine", &Inn::messageLine)
            .field("innPrice", &Inn::innPrice)
            .field("sayGoodBye", &Inn::sayGoodBye)
            .method("OpenInn", &Inn::OpenInn)
            .method("OpenInnPrompt", &Inn::OpenInnPrompt)
            .method("CloseInnPrompt", &Inn::CloseInnPrompt)
            .method("Stay", &Inn::Stay)
            .method("CloseInn", &Inn::CloseInn);
    }

protected:
    void onStart() override { instance = this; }
    void onUpdate() override;

private:
    engine::Routine StayCo();
    void refreshGold();

    bool staying_ = false;
};

}  // namespace tunefall
