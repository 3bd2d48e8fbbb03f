/*
 * Runs the speech box through loading, typing, tapping and closing. A text asset is split into
 * lines of the form :speaker:words, the tag chooses which picture is shown, and the words are
 * typed out as the engine steps. A tap completes a line that is still typing, and otherwise moves
 * on or closes the box. The helper counts runs of the close callback, since several routes lead to
 * closing and each load must report it once.
 */
#include <gtest/gtest.h>

#include "core/ImageAnimate.h"
#include "core/TypedText.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/EventData.h"
#include "rhythm/Dialog.h"
#include "support/TestEngine.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

// A hidden speech box with both speakers' pictures and the line's label.
struct DialogBox {
    // Declared first, because the constructor body creates scene objects and needs a running
    // engine.
    TestEngine test;
    Dialog* dialog = nullptr;
    SceneObject* player = nullptr;
    SceneObject* opponent = nullptr;
    int closes = 0;

    DialogBox() {
        SceneObject* root = SceneObject::createUI("Dialog");
        player = SceneObject::createUI("zuvo", root);
        opponent = SceneObject::createUI("linhlan", root);
        dialog = root->addComponent<Dialog>();
        dialog->myPlayer = player;
        dialog->opPlayer = opponent;
        dialog->dialogText = SceneObject::createUI("Line", root)->addComponent<Text>();
        // Starts hidden, so a visible box proves that loading activated it.
        root->setActive(false);
    }

    // The file is written with its extension but loaded without it. The callback captures this
    // helper, so it must stay in place while the dialog is open.
    void load(const std::string& text) {
        test.writeAsset("maps/songDialogue.txt", text);
        dialog->Load("maps/songDialogue", [this] { ++closes; });
    }
    const std::string& shown() const { return dialog->dialogText->text(); }
    bool visible() const { return dialog->sceneObject().activeSelf(); }
    void tap() {
        PointerEventData data;
        dialog->onPointerClick(data);
    }
};

TEST(Dialog, ATapWhileTypingShowsTheWholeLineAndTheNextTapAdvances) {
    DialogBox box;
    box.load(":linhlan:Chào cậu nhé!\n:zuvo:Chào bạn!\n");
    ASSERT_TRUE(box.visible());
    // Three frames are 0.05 s, about one letter at 20 letters a second, so the line is surely
    // incomplete.
    box.test.step(3);
    EXPECT_TRUE(box.dialog->isTyping());
    EXPECT_NE(box.shown(), "Chào cậu nhé!");
    box.tap();
    EXPECT_EQ(box.shown(), "Chào cậu nhé!");
    EXPECT_EQ(box.dialog->lineIndex, 0);
    EXPECT_FALSE(box.dialog->isTyping());
    box.tap();
    EXPECT_EQ(box.dialog->lineIndex, 1);
    EXPECT_TRUE(box.player->activeSelf());
    EXPECT_FALSE(box.opponent->activeSelf());
}

TEST(Dialog, TwentyLettersTypeInOneSecond) {
    DialogBox box;
    const std::string line = "Đêm nay phố lên đèn!";  // 20 letters
    box.load(":linhlan:" + line);
    box.test.stepSeconds(0.5);
    // Letters are counted instead of bytes, since accented Vietnamese letters take more than one
    // byte in UTF-8. The tolerance of one allows for frame rounding.
    EXPECT_NEAR(TypedText::letterCount(box.shown()), 10, 1) << "half the letters at half time";
    // Brings the total to 0.95 s, or about 19 of 20 letters. The 0.06 s that follow pass the full
    // second.
    box.test.stepSeconds(0.45);
    EXPECT_TRUE(box.dialog->isTyping());
    box.test.stepSeconds(0.06);
    EXPECT_EQ(box.shown(), line);
    EXPECT_FALSE(box.dialog->isTyping());
}

TEST(Dialog, ATrailingLineFeedAndShortLinesAreSkippedAndTheLastTapClosesOnce) {
    DialogBox box;
    // Splits into index 0 "ab", 1 the first spoken line, 2 empty, 3 ":x", 4 the second spoken line
    // and 5 empty after the last line feed. Skipped lines keep their index, which is why it goes
    // from 1 to 4.
    box.load("ab\n:zuvo:Một\n\n:x\n:linhlan:Hai\n");
    EXPECT_EQ(box.dialog->lineIndex, 1) << "the short first line is skipped";
    box.test.stepSeconds(1);
    box.tap();
    EXPECT_EQ(box.dialog->lineIndex, 4);
    // A new line starts from an empty label, and its letters come with the following steps.
    EXPECT_EQ(box.shown(), "");
    box.test.stepSeconds(1);
    EXPECT_EQ(box.shown(), "Hai");
    EXPECT_TRUE(box.opponent->activeSelf());
    box.tap();
    EXPECT_FALSE(box.visible()) << "the empty last line is skipped, so the dialog closes";
    EXPECT_EQ(box.closes, 1);
    EXPECT_EQ(box.dialog->lineIndex, -1);
    box.dialog->Close();
    EXPECT_EQ(box.closes, 1) << "onClose is forgotten once it ran";
}

TEST(Dialog, RandomTextShowsOneLineAndTheNextTapCloses) {
    DialogBox box;
    box.dialog->isRandomText = true;
    box.load(":zuvo:Một câu\n:zuvo:Hai câu\n:zuvo:Ba câu");
    // The other lines are dropped when loading, so advancing needs no special case: the next tap
    // finds no line left.
    ASSERT_EQ(box.dialog->lines.size(), 1u);
    box.test.stepSeconds(1);
    box.tap();
    EXPECT_FALSE(box.visible());
    EXPECT_EQ(box.closes, 1);
}

TEST(Dialog, CustomCharactersShowTheNamedPictureAndAnUnknownTagHidesThemAll) {
    DialogBox box;
    SceneObject* girl = SceneObject::createUI("LinhLan", &box.dialog->sceneObject());
    SceneObject* boy = SceneObject::createUI("Zuvo", &box.dialog->sceneObject());
    box.dialog->isUseCustomCharacter = true;
    // The null entry has to be skipped. The tags are lower case while the object names are not, so
    // the match ignores case.
    box.dialog->listCustomPlayer = {girl, nullptr, boy};
    box.dialog->myPlayer = nullptr;
    box.load(":linhlan:Xin chào\n:someone:Ai đây?\n");
    EXPECT_TRUE(girl->activeSelf());
    EXPECT_FALSE(boy->activeSelf());
    EXPECT_EQ(box.dialog->myPlayer.get(), girl);
    // The first of these taps finishes the line being typed and the second moves on to the unknown
    // speaker.
    box.tap();
    box.tap();
    EXPECT_EQ(box.shown(), "");
    EXPECT_FALSE(girl->activeSelf());
    EXPECT_FALSE(boy->activeSelf());
    EXPECT_EQ(box.dialog->myPlayer.get(), girl) << "no match leaves the speaking picture as it was";
}

TEST(Dialog, AMissingTextWithoutFallbackLogsAndClosesAtOnce) {
    DialogBox box;
    box.dialog->Load("maps/nothingDialogue", [&] { ++box.closes; });
    EXPECT_TRUE(box.test.logged("Error load text assets maps/nothingDialogue"));
    EXPECT_FALSE(box.visible());
    // The callback runs although nothing was shown, so a caller that waits for the dialog can
    // carry on.
    EXPECT_EQ(box.closes, 1);
}

TEST(Dialog, TheTextIdAndTheFallbackAssetChooseTheText) {
    DialogBox box;
    box.test.writeAsset("maps/greetingDialogue.txt", ":zuvo:Từ tệp");
    // With an id set, the path passed to Load is not used. The file lies in the same maps folder.
    box.dialog->dialogTextId = "greetingDialogue";
    box.dialog->Load("maps/ignored", nullptr);
    box.test.stepSeconds(1);
    EXPECT_EQ(box.shown(), "Từ tệp");
    // Loaded without a callback, so closing has to accept an empty one.
    box.dialog->Close();
    box.dialog->dialogTextId.clear();
    // The asset is used once the id is cleared and no file exists at the given path.
    box.dialog->dialogTextAsset = std::make_shared<TextAsset>(TextAsset{"inline", ":zuvo:Dự phòng"});
    box.dialog->Load("maps/missing", nullptr);
    box.test.stepSeconds(1);
    EXPECT_EQ(box.shown(), "Dự phòng");
}

TEST(Dialog, TheSpeakerAnimatesWhileTypingAndRestsAfter) {
    DialogBox box;
    ImageAnimate* face = SceneObject::createUI("Face", box.player)->addComponent<ImageAnimate>();
    // With automatic play off, just the dialog can have started the animation.
    face->autoPlay = false;
    box.load(":zuvo:Một hai ba bốn");
    EXPECT_TRUE(face->isPlaying);
    box.tap();
    EXPECT_FALSE(face->isPlaying);
}

TEST(Dialog, ClosingMidLineStopsTheTypingWhereItIs) {
    DialogBox box;
    box.load(":zuvo:Một hai ba bốn năm sáu");
    // About 6 letters in, so there is a partial text to compare after closing.
    box.test.stepSeconds(0.3);
    const std::string partial = box.shown();
    box.dialog->Close();
    box.test.stepSeconds(1);
    EXPECT_EQ(box.shown(), partial);
    EXPECT_EQ(box.closes, 1);
    box.load(":zuvo:Lại nữa");
    EXPECT_TRUE(box.visible()) << "a closed dialog loads again";
}

TEST(Dialog, DestroyingAnOpenDialogRunsOnClose) {
    DialogBox box;
    box.load(":zuvo:Tạm biệt");
    // Destroying skips both the tap and Close, yet the callback must still run or the game would
    // wait for it.
    Object::destroyImmediate(&box.dialog->sceneObject());
    EXPECT_EQ(box.closes, 1);
}

}  // namespace
