#pragma once
// The role-playing part's loading scene: after waitToLoad seconds it loads
// the saved scene ("Current_Scene") and takes the save up into the party
// manager, in the same frame, before the saved scene's components run (its
// map entry then places the walker as usual). Without a save there is
// nothing to load: it says so and goes to the title.
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

class LoadingScene : public engine::Component {
public:
    static constexpr const char* kNoSaveScene = "Title";

    float waitToLoad = 1;

    static void describe(engine::Schema<LoadingScene>& s) { s.field("waitToLoad", &LoadingScene::waitToLoad); }

protected:
    void onUpdate() override;
};

}  // namespace tunefall
