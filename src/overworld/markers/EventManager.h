#pragma once
// The events that have happened in the story, by name (see MarkerList for the
// placeholder at index 0). Lives on the persistent party manager's object;
// marking re-runs the event activators of the loaded scenes. Only the save
// writes the flags to the preference store.
#include <string>
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "overworld/markers/MarkerList.h"

namespace tunefall {

class EventManager : public engine::Component {
public:
    static inline engine::RunLocal<engine::Ref<EventManager>> instance;

    std::vector<std::string> events;

    int GetEventNumber(const std::string& name) const { return markers_.indexOf(name); }
    bool CheckIfComplete(const std::string& name) const { return markers_.isSet(name); }
    void MarkEventComplete(const std::string& name);
    void MarkEventIncomplete(const std::string& name);
    void UpdateLocalEventObjects();
    void SaveEventData() const { markers_.save(); }
    void LoadEventData() { markers_.load(); }

    MarkerList& markers() { return markers_; }

    static void describe(engine::Schema<EventManager>& s) {
        s.field("events", &EventManager::events)
            .method("MarkEventComplete", &EventManager::MarkEventComplete)
            .method("MarkEventIncomplete", &EventManager::MarkEventIncomplete);
    }

protected:
    void onCreate() override;

private:
    MarkerList markers_{"Event", "EventMarker_"};
};

}  // namespace tunefall
