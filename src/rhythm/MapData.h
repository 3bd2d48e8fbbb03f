#pragma once
// The root component of a song's stage template: names the singers, the
// stage's beat decorations and animation sequences, its own tap line and tile
// templates, and can make the two singers trade places.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/scene/Template.h"
#include "rhythm/Character.h"
#include "rhythm/TextScoreBonusEffect.h"

namespace tunefall {

using namespace engine;

class MapData : public Component {
public:
    Ref<Character> myPlayer;
    Ref<Character> opPlayer;
    Ref<Character> girlFriendPlayer;
    // The judgement text; a stage without one uses the play scene's.
    Ref<TextScoreBonusEffect> textScoreBonusEffect;
    std::vector<Ref<SceneObject>> listStartAnimation;
    std::vector<Ref<SceneObject>> listEndAnimation;
    std::vector<Ref<SceneObject>> listLoseAnimation;
    std::vector<Ref<SceneObject>> listTick;
    // Templates that replace the play controller's defaults when set.
    std::shared_ptr<const Template> tapArea;
    std::shared_ptr<const Template> shortNote;
    std::shared_ptr<const Template> longNote;
    // Sound clip names ("Audio/..."); empty for none.
    std::string backgroundMusicStart;
    std::string backgroundMusicEnd;

    // The two singers exchange places: each stands where the other stood,
    // mirrored, with the other's sorting order; then the references swap.
    void SwapCharacter();

    static void describe(Schema<MapData>& s) {
        s.field("myPlayer", &MapData::myPlayer)
            .field("opPlayer", &MapData::opPlayer)
            .field("girlFriendPlayer", &MapData::girlFriendPlayer)
            .field("textScoreBonusEffect", &MapData::textScoreBonusEffect)
            .field("listStartAnimation", &MapData::listStartAnimation)
            .field("listEndAnimation", &MapData::listEndAnimation)
            .field("listLoseAnimation", &MapData::listLoseAnimation)
            .field("listTick", &MapData::listTick)
            .field("tapArea", &MapData::tapArea)
            .field("shortNote", &MapData::shortNote)
            .field("longNote", &MapData::longNote)
            .field("backgroundMusicStart", &MapData::backgroundMusicStart)
            .field("backgroundMusicEnd", &MapData::backgroundMusicEnd);
    }
};

}  // namespace tunefall
