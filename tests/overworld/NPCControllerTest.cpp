/*
 * Follows a character from its talk into its song: ShowDialogTalk opens the dialog, and closing it
 * starts the character's playlist and loads the scene named in telepotSceneName. TalkingCharacter
 * builds the character, a hidden speech box and a loadable scene "Game", and starts another
 * playlist first. The tests then tell from the active scene and the current playlist whether the
 * change took place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "overworld/characters/NPCController.h"
#include "rhythm/Dialog.h"
#include "rhythm/LevelController.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

// Differs from the challenge below, so an untouched playlist can be told from a newly started one.
const std::vector<std::string> kBefore{"tutorial"};
const std::vector<std::string> kChallenge{"bao-khang_pho-dem"};

// A character with a hidden speech box, and a song scene "Game" to go to.
struct TalkingCharacter {
    TestEngine test;
    NPCController* character = SceneObject::create("Wanderer")->addComponent<NPCController>();
    Dialog* dialog = nullptr;

    TalkingCharacter() {
        test.writeAsset("scenes/Game.scene.json", R"({"objects": []})");
        // The character is given no dialog of its own, so this is the text its talk falls back to.
        test.writeAsset("maps/tutorial1Dialog.txt", ":linhlan:Chào cậu nhé!\n");
        SceneObject* box = SceneObject::createUI("Dialog");
        dialog = box->addComponent<Dialog>();
        dialog->dialogText = SceneObject::createUI("Line", box)->addComponent<Text>();
        // Hidden only after its text is wired, so that a later active box proves ShowDialogTalk
        // opened it.
        box->setActive(false);
        character->dialogTalk = box;
        character->listSongsID = kChallenge;
        LevelController::Instance()->StartGame(kBefore);
        test.step();
    }

    const std::string& scene() { return test.engine().scenes().activeSceneName(); }
    const std::vector<std::string>& playlist() { return LevelController::Instance()->playlist; }
};

struct CloseCase {
    const char* sceneName;
    // True only for a name without a scene: an empty name means there is nowhere to go and is
    // passed over quietly.
    bool goes;
    bool complains;
};

class ClosingTheTalk : public ::testing::TestWithParam<CloseCase> {};

TEST_P(ClosingTheTalk, StartsThePlaylistAndLoadsOnlyANamedSceneThatExists) {
    TalkingCharacter talk;
    const std::string before = talk.scene();
    talk.character->telepotSceneName = GetParam().sceneName;
    talk.character->OnDialogClosed();
    // The scene change is looked for after a frame, not straight after the call.
    talk.test.step();
    EXPECT_EQ(talk.scene(), GetParam().goes ? "Game" : before);
    EXPECT_EQ(talk.playlist(), GetParam().goes ? kChallenge : kBefore);
    EXPECT_EQ(talk.test.loggedContaining("NPCController :: no scene"), GetParam().complains);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosingTheTalk,
                         ::testing::Values(CloseCase{"", false, false}, CloseCase{"Game", true, false},
                                           CloseCase{"Nowhere", false, true}));

TEST(TalkingCharacterTest, TheTalkFallsBackToTheTutorialsDialogAndItsEndLeadsIntoTheSong) {
    TalkingCharacter talk;
    talk.character->telepotSceneName = "Game";
    talk.character->ShowDialogTalk();
    EXPECT_EQ(talk.dialog->dialogTextId, "tutorial1Dialog");
    EXPECT_TRUE(talk.dialog->sceneObject().activeSelf());
    // Two frames with the dialog still open must not change the scene; only Close leads on.
    talk.test.step(2);
    EXPECT_NE(talk.scene(), "Game");
    talk.dialog->Close();
    talk.test.step();
    EXPECT_EQ(talk.scene(), "Game");
    EXPECT_EQ(talk.playlist(), kChallenge);
}

}  // namespace
