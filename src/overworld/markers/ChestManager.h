#pragma once
// The chests the player has opened, by name (see MarkerList for the
// placeholder at index 0). Lives on the persistent party manager's object;
// marking re-runs the chest activators of the loaded scenes. Only the save
// writes the flags to the preference store.
#include <string>
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "overworld/markers/MarkerList.h"

namespace tunefall {

class ChestManager : public engine::Component {
public:
    static inline engine::RunLocal<engine::Ref<ChestManager>> instance;

    std::vector<std::string> chests;

    int GetChestNumber(const std::string& name) const { return markers_.indexOf(name); }
    bool CheckIfOpened(const std::string& name) const { return markers_.isSet(name); }
    void MarkChestOpened(const std::string& name);
    // Closes the chest's marker again (the name is the one the game has always used).
    void MarkQuestIncomplete(const std::string& name);
    void UpdateLocalChestObjects();
    void SaveChestData() const { markers_.save(); }
    void LoadChestData() { markers_.load(); }

    MarkerList& markers() { return markers_; }

    static void describe(engine::Schema<ChestManager>& s) {
        s.field("chests", &ChestManager::chests)
            .method("MarkChestOpened", &ChestManager::MarkChestOpened)
            .method("MarkQuestIncomplete", &ChestManager::MarkQuestIncomplete);
    }

protected:
    void onCreate() override;

private:
    MarkerList markers_{"Chest", "ChestMarker_"};
};

}  // namespace tunefall
