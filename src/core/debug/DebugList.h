#pragma once
// Development aids of the play scene, placed in it: hides the scene's test
// objects and registers two console commands, "kc" (Khong chet: with 0 or
// more misses cost no health, with a negative value they do again) and "sc"
// (Swap Character: the two singers of the song being played trade places).
// "sc" outside a song, or on a stage without both singers, does nothing
// (logged), so the singers and their lanes never disagree.
#include <vector>

#include "core/Singleton.h"
#include "engine/object/Schema.h"

namespace tunefall {

class DebugList : public Singleton<DebugList> {
public:
    std::vector<Ref<SceneObject>> testObjects;

    static void NotDie(int value);
    static void SwapCharacter();

    static void describe(Schema<DebugList>& s) { s.field("testObjects", &DebugList::testObjects); }

protected:
    void onStart() override;
};

}  // namespace tunefall
