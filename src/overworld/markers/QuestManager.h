#pragma once
// The quests the player has completed, by name (see MarkerList for the
// placeholder at index 0). Lives on the persistent party manager's object;
// marking re-runs the quest activators of the loaded scenes. Only the save
// writes the flags to the preference store.
#include <string>
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "overworld/markers/MarkerList.h"

namespace tunefall {

class QuestManager : public engine::Component {
public:
    static inline engine::RunLocal<engine::Ref<QuestManager>> instance;

    std::vector<std::string> quests;

    int GetQuestNumber(const std::string& name) const { return markers_.indexOf(name); }
    bool CheckIfComplete(const std::string& name) const { return markers_.isSet(name); }
    void MarkQuestComplete(const std::string& name);
    void MarkQuestIncomplete(const std::string& name);
    void UpdateLocalQuestObjects();
    void SaveQuestData() const { markers_.save(); }
    void LoadQuestData() { markers_.load(); }

    MarkerList& markers() { return markers_; }

    static void describe(engine::Schema<QuestManager>& s) {
        s.field("quests", &QuestManager::quests)
            .method("MarkQuestComplete", &QuestManager::MarkQuestComplete)
            .method("MarkQuestIncomplete", &QuestManager::MarkQuestIncomplete);
    }

protected:
    void onCreate() override;

private:
    MarkerList markers_{"Quest", "QuestMarker_"};
};

}  // namespace tunefall
