#pragma once
// The persistent objects of the role-playing part (its screen with the fade
// and the touch controls, the walker, the light) carry this component. They
// must not follow the player into a song: when a scene loads that is not a
// role-playing scene (every one of those carries a MainObjectsLoader), they
// are hidden and the map music stops; the loader of the next role-playing
// scene shows them again, and the map entry fades in.
//
// Also the one place the part's code reaches the black fade through, so a
// scene without it (a test, a broken template) simply has no fade.
#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

class RolePlayingLayer : public engine::Component {
public:
    static void ShowAll();
    static void HideAll();
    // The active scene belongs to the role-playing part.
    static bool InRolePlayingScene();

    static void FadeToBlack();
    static void FadeFromBlack();

    bool hiddenByLayer() const { return hidden_; }

    static void describe(engine::Schema<RolePlayingLayer>&) {}

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    static void onSceneLoaded();

    // Hidden by HideAll while it was showing, so ShowAll brings it back.
    bool hidden_ = false;
};

}  // namespace tunefall
