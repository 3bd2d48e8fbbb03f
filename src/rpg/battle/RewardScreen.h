#pragma once
// The panel after a won battle: what was earned ("35 EXP\n12 Gold") and
// which items ("None" without any). Closing it grants everything (EXP only
// to members still standing, items as far as the bags hold, the rest lost
// with a message), completes the zone's quest, and gives the field back with
// its music.
#include <string>

#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rpg/battle/Rewards.h"
#include "rpg/shop/MessageLine.h"

namespace tunefall {

class RewardScreen : public engine::Component {
public:
    static inline engine::RunLocal<engine::Ref<RewardScreen>> instance;

    engine::Ref<engine::Text> earnedText;
    engine::Ref<engine::Text> itemText;
    engine::Ref<engine::SceneObject> rewardScreen;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<MessageLine> messageLine;
    bool markQuestComplete = false;
    std::string questToMark;

    void OpenRewardScreen(const BattleRewards& rewards);
    void CloseRewardScreen();
    bool open() const;

    static void describe(engine::Schema<RewardScreen>& s) {
        s.field("earnedText", &RewardScreen::earnedText)
            .field("itemText", &RewardScreen::itemText)
            .field("rewardScreen", &RewardScreen::rewardScreen)
            .field("closeButton", &RewardScreen::closeButton)
            .field("messageLine", &RewardScreen::messageLine)
            .method("CloseRewardScreen", &RewardScreen::CloseRewardScreen);
    }

protected:
    void onStart() override;

private:
    engine::Routine closeRewardScreen();

    BattleRewards rewards_;
};

}  // namespace tunefall
