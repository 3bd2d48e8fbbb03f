#pragma once
// Every role-playing scene carries one (put it first in the scene, so it runs
// before the scene's other components): when it first runs it makes, from
// their templates, whichever persistent managers do not exist yet, and shows
// the role-playing layer a song may have hidden. A manager whose object was
// destroyed counts as missing. The static references are set as soon as an
// object is made, so later steps and components starting in the same frame
// find it.
//
// A fresh party manager finds an existing role-playing save and takes it up
// (keeping the place the map entry will give the walker), so a start into a
// map from the rhythm side never begins a fresh party that the next save
// would write over the real one; only a new game begins from the template.
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/scene/Template.h"

namespace tunefall {

class MainObjectsLoader : public engine::Component {
public:
    static constexpr const char* kPlayerStartName = "Player Start";

    std::shared_ptr<const engine::Template> UIScreen;
    std::shared_ptr<const engine::Template> player;
    std::shared_ptr<const engine::Template> gameMan;
    std::shared_ptr<const engine::Template> audioMan;
    std::shared_ptr<const engine::Template> battleMan;
    std::shared_ptr<const engine::Template> controllMan;
    std::shared_ptr<const engine::Template> directionalLight;
    engine::Ref<engine::SceneObject> playerStart;

    static void describe(engine::Schema<MainObjectsLoader>& s) {
        s.field("UIScreen", &MainObjectsLoader::UIScreen)
            .field("player", &MainObjectsLoader::player)
            .field("gameMan", &MainObjectsLoader::gameMan)
            .field("audioMan", &MainObjectsLoader::audioMan)
            .field("battleMan", &MainObjectsLoader::battleMan)
            .field("controllMan", &MainObjectsLoader::controllMan)
            .field("directionalLight", &MainObjectsLoader::directionalLight);
    }

protected:
    void onStart() override;
};

}  // namespace tunefall
