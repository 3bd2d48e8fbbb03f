/*
 * Exercises small display widgets, each on a bare UI object without its scene. The countdown and
 * the running number change their label as the engine steps and report the end through a callback.
 * The progress bar maps a fraction to a width and can keep it in the preferences. The tutorial and
 * the high score row show or hide their own object. Expected values are worked out for frames of
 * 1/60 s, so the number of steps matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "rhythm/HighScore.h"
#include "rhythm/NumberRunning.h"
#include "rhythm/ProgressBar.h"
#include "rhythm/TimeCountDown.h"
#include "rhythm/Tutorial.h"
#include "services/GameStatic.h"
#include "support/TestEngine.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

// The label is added before the widget, which then finds it on its own object.
SceneObject* labelled(const char* name) {
    SceneObject* object = SceneObject::createUI(name);
    object->addComponent<Text>();
    return object;
}

TEST(TimeCountDown, FromThreeShowsEachSecondThenMinusOneAndFinishesAfterAboutFourSeconds) {
    TestEngine test;
    TimeCountDown* count = labelled("Seconds")->addComponent<TimeCountDown>();
    Text* label = count->sceneObject().getComponent<Text>();
    std::vector<std::string> shown;
    std::vector<int> seconds;
    double finishedAt = -1;
    const double startedAt = test.engine().realtimeSinceStartup();
    count->StartRun(3, [&](bool) { finishedAt = test.engine().realtimeSinceStartup() - startedAt; },
                    [&](int second) { seconds.push_back(second); });
    // The first number is written by StartRun itself. The callback for seconds is not called for
    // it, so that list begins at 2.
    shown.push_back(label->text());
    // Stops after six seconds of frames, so a countdown that fails to finish cannot hang the test.
    for (int frame = 0; frame < 6 * 60 && finishedAt < 0; ++frame) {
        test.step();
        if (label->text() != shown.back()) shown.push_back(label->text());
    }
    // Zero is held for a full second as well, and the run ends when -1 is reached. From 3 this
    // takes four seconds and not three.
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0", "-1"}));
    EXPECT_EQ(seconds, (std::vector<int>{2, 1, 0, -1}));
    EXPECT_NEAR(finishedAt, 4.0, 0.05);
    EXPECT_FALSE(count->running);
}

TEST(TimeCountDown, WritesItsTextAroundTheNumberOrAsADurationAndCanHoldTheLabel) {
    TestEngine test;
    TimeCountDown* count = labelled("Offer")->addComponent<TimeCountDown>();
    Text* label = count->sceneObject().getComponent<Text>();
    test.step();  // started with no time authored: it waits for a run
    count->prefixTxt = "Còn ";
    count->endTxt = " giây";
    count->StartRun(5, nullptr, nullptr);
    EXPECT_EQ(label->text(), "Còn 5 giây");
    count->isTimeFormat = true;
    count->prefixTxt = count->endTxt = "";
    count->StartRun(65, nullptr, nullptr);
    EXPECT_EQ(label->text(), "1m 5sec");
    // The count goes on but leaves the label alone, so a text set by hand outlives the next
    // second.
    count->setUpdateTextFlag(false);
    count->setText("Hết giờ");
    test.stepSeconds(1.1);
    EXPECT_EQ(label->text(), "Hết giờ");
    count->Stop();
    // Compared for exact equality below, since a stopped count must not change at all.
    const float left = count->time;
    test.stepSeconds(2);
    EXPECT_EQ(count->time, left) << "a stopped count stands still";
}

TEST(TimeCountDown, AFinishThatStartsANewRunKeepsCounting) {
    TestEngine test;
    TimeCountDown* count = labelled("Loop")->addComponent<TimeCountDown>();
    int finishes = 0;
    std::function<void(bool)> again = [&](bool) {
        // The new run starts inside the finish callback of the old one, so the widget must not
        // mark itself as stopped after the callback returns. A run from 1 takes about two seconds,
        // so both fit into the six stepped below.
        if (++finishes < 2) count->StartRun(1, again, nullptr);
    };
    count->StartRun(1, again, nullptr);
    test.stepSeconds(6);
    EXPECT_EQ(finishes, 2);
}

TEST(NumberRunning, ZeroToAThousandInHalfASecondAddsThirtyThreeAFrameAndLandsExactly) {
    TestEngine test;
    NumberRunning* number = labelled("Score")->addComponent<NumberRunning>();
    number->isDotFormat = true;
    number->prefix = "+";
    test.step();  // a frame of 1/60 s is the frame time the step is taken from
    int done = 0;
    number->startRun(0, 1000, 0.5f, [&] { ++done; });
    // Half a second holds 30 frames, and 1000 / 30 = 33.3 is cut to 33.
    EXPECT_EQ(number->step, 33);
    test.step();
    EXPECT_EQ(number->numFrom, 33);
    // After 30 steps in all the value is 990. The 31st would give 1023, so it is held at the
    // target.
    test.step(30);
    EXPECT_EQ(number->numFrom, 1000);
    EXPECT_EQ(number->sceneObject().getComponent<Text>()->text(), "+1.000");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(number->running);
}

TEST(NumberRunning, StepsAtLeastOneUnitEitherWayAndAnEqualRunEndsAtOnce) {
    TestEngine test;
    NumberRunning* number = labelled("Coins")->addComponent<NumberRunning>();
    test.step();
    number->startRun(10, 5, 2.0f, nullptr);
    // -5 spread over 120 frames is about -0.04 a frame, which would round to 0 and stand still.
    // One unit towards the target is the least step, so 5 is reached after five frames.
    EXPECT_EQ(number->step, -1);
    test.step(10);
    EXPECT_EQ(number->numFrom, 5);
    EXPECT_EQ(number->sceneObject().getComponent<Text>()->text(), "5");
    int done = 0;
    number->startRun(7, 7, 1.0f, [&] { ++done; });
    // Checked without a step in between: an equal run calls back from within startRun.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(number->running);
}

TEST(ProgressBar, WidthIsClampedBetweenTheMinimumAndTheFullWidth) {
    TestEngine test;
    SceneObject* bar = SceneObject::createUI("Bar");
    ProgressBar* progress = SceneObject::createUI("Progress")->addComponent<ProgressBar>();
    progress->progressBar = bar->rectTransform();
    bar->rectTransform()->setSizeDelta({10, 24});
    struct Case {
        float value;
        float width;
    };
    // The full width is 1080 and the minimum 60. 0.03 * 1080 = 32.4 is raised to 60, 0.5 gives
    // 540, and values outside 0 to 1 end at the nearer limit.
    for (const Case& c : {Case{0, 60}, Case{60.0f / 1080, 60}, Case{0.03f, 60}, Case{0.5f, 540}, Case{1, 1080},
                          Case{3, 1080}, Case{-1, 60}}) {
        progress->UpdateProgressStar(c.value, false);
        EXPECT_FLOAT_EQ(bar->rectTransform()->sizeDelta().x, c.width) << "value " << c.value;
        EXPECT_FLOAT_EQ(bar->rectTransform()->sizeDelta().y, 24);
    }
    // The animated change needs time, so the width is read after two seconds: 0.25 * 1080 = 270.
    progress->UpdateProgressStar(0.25f, true);
    test.stepSeconds(2.05);
    EXPECT_FLOAT_EQ(bar->rectTransform()->sizeDelta().x, 270);
}

TEST(ProgressBar, KeepsItsLastValueUnderItsObjectsNameAndShowsItWhenItStarts) {
    TestEngine test;
    // Stored before the widget exists, as if left by an earlier run. The key equals the object's
    // name because no save name is set.
    Prefs::setFloat("WeekProgress", 0.5f);
    SceneObject* bar = SceneObject::createUI("Fill");
    ProgressBar* progress = SceneObject::createUI("WeekProgress")->addComponent<ProgressBar>();
    progress->progressBar = bar->rectTransform();
    progress->isSaveLastValue = true;
    test.step();
    EXPECT_EQ(progress->saveName, "WeekProgress");
    EXPECT_FLOAT_EQ(bar->rectTransform()->sizeDelta().x, 540);
    // A pivot on the left edge makes the bar grow to the right instead of from its middle.
    EXPECT_EQ(bar->rectTransform()->pivot(), (Vec2{0, 0.5f}));
    progress->UpdateProgressStar(0.75f, false);
    EXPECT_FLOAT_EQ(Prefs::getFloat("WeekProgress"), 0.75f);
}

TEST(Tutorial, NextStepWalksThePagesAndAfterTheLastHidesAndGoesBackToTheFirst) {
    TestEngine test;
    SceneObject* panel = SceneObject::createUI("Tutorial");
    Tutorial* tutorial = panel->addComponent<Tutorial>();
    // Pages without a picture are allowed, so the number of entries matters here and not their
    // content.
    tutorial->sprites = {nullptr, nullptr, nullptr};
    tutorial->descriptions = {"Chạm", "Giữ", "Thả"};
    tutorial->currentDescription = SceneObject::createUI("Text", panel)->addComponent<Text>();
    test.step();
    // The index of the last page, not the number of pages.
    EXPECT_EQ(tutorial->maxStep, 2);
    EXPECT_EQ(tutorial->currentDescription->text(), "Chạm");
    tutorial->nextStep();
    tutorial->nextStep();
    EXPECT_EQ(tutorial->currentStep, 2);
    EXPECT_EQ(tutorial->currentDescription->text(), "Thả");
    EXPECT_TRUE(panel->activeSelf());
    tutorial->nextStep();
    EXPECT_FALSE(panel->activeSelf());
    // The step goes back to the first as the panel hides, so it opens at the beginning next time.
    EXPECT_EQ(tutorial->currentStep, 0);
    EXPECT_EQ(tutorial->currentDescription->text(), "Chạm");
}

TEST(HighScore, ShowsTheGroupedScoreInItsChildLabelAndHidesWhenNothingWasScored) {
    TestEngine test;
    SceneObject* row = SceneObject::createUI("Best");
    // A text on the row itself, which must stay untouched while the label below it gets the score.
    row->addComponent<Text>()->setText("own");
    Text* child = SceneObject::createUI("Label", row)->addComponent<Text>();
    HighScore* best = row->addComponent<HighScore>();
    best->RefreshInfo("never-played");
    EXPECT_FALSE(row->activeSelf());
    GameStatic::saveHighScore("pho-dem", 12345);
    // The row was hidden by the call above, so the refresh has to work on an inactive object and
    // show it again.
    best->RefreshInfo("pho-dem");
    EXPECT_TRUE(row->activeSelf());
    EXPECT_EQ(child->text(), "Highscore: 12.345");
    EXPECT_EQ(row->getComponent<Text>()->text(), "own");
}

}  // namespace
