/*
 * Checks the animator from its JSON assets to what appears on objects: states and transitions,
 * blending, sprite frames, curves, events, playback speed and error reports. The fixture writes a
 * sheet of four sprites; tests write their clips and controllers and make objects, mostly with
 * animated(), which loads the controller at once, so the assets must be written before that call.
 * Tests then step time by chosen amounts and read the pose, the state info, the logs or the calls
 * a Listener recorded. A plain step is one frame of 1/60 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/graphics/Texture2D.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "support/PngBuilder.h"
#include "support/TestEngine.h"

using namespace engine;
using tunefall::test::TestEngine;

namespace {

// Receives animation events and records them in order.
struct Listener : Component {
    // One list for all handlers, so tests can check the order between different events as well as
    // their number.
    std::vector<std::string> heard;
    void onBeat(int beat) { heard.push_back("beat " + std::to_string(beat)); }
    void onCue() { heard.push_back("cue"); }
    void onWord(std::string word) { heard.push_back(word); }
    // std::to_string writes six decimals: 0.5 is recorded as "level 0.500000".
    void onLevel(float level) { heard.push_back("level " + std::to_string(level)); }
    void onFlag(bool flag) { heard.push_back(flag ? "flag on" : "flag off"); }
    static void describe(Schema<Listener>& s) {
        // Clip events find methods by these names, not by the C++ ones: an event that names OnBeat
        // reaches onBeat.
        s.method("OnBeat", &Listener::onBeat)
            .method("OnCue", &Listener::onCue)
            .method("OnWord", &Listener::onWord)
            .method("OnLevel", &Listener::onLevel)
            .method("OnFlag", &Listener::onFlag);
    }
};

// A component whose fields curves drive by name.
struct Gauge : Component {
    float level = 0;
    bool lit = false;
    int steps = 0;
    static void describe(Schema<Gauge>& s) {
        // These are the names a clip's property uses after the type name, as in Gauge.level.
        s.field("level", &Gauge::level).field("lit", &Gauge::lit).field("steps", &Gauge::steps);
    }
};
// Clips name the component type as text, so Gauge must be registered before a clip that drives it
// is loaded. Static initialisation does that ahead of the tests.
const bool gaugeRegistered = ComponentType::registerType<Gauge>();

std::string spriteName(const SpriteRenderer* renderer) {
    // Gives the same text for no renderer and for no sprite, so tests can compare names without
    // null checks.
    return renderer && renderer->sprite() ? renderer->sprite()->name : "(none)";
}

struct AnimatorTest : ::testing::Test {
    TestEngine test;

    AnimatorTest() {
        // A 4 x 1 picture with one pixel per sprite. The sheet names them a to d, and a loaded
        // sprite is called after file and entry, such as frames#b.
        auto png = Texture2D(4, 1).encodeToPNG();
        EXPECT_TRUE(png.ok());
        test.writeAsset("frames.png", testing_support::asString(png.value()));
        test.writeAsset("frames.sheet.json", R"({"sprites": {"a": {"rect": [0, 0, 1, 1]}, "b": {"rect": [1, 0, 1, 1]},
                                                 "c": {"rect": [2, 0, 1, 1]}, "d": {"rect": [3, 0, 1, 1]}}})");
    }

    // An object with a sprite renderer and an animator playing `controller`.
    Animator* animated(const std::string& controller, const std::string& name = "Singer") {
        SceneObject* object = SceneObject::create(name);
        object->addComponent<SpriteRenderer>();
        auto* animator = object->addComponent<Animator>();
        // The controller is loaded here, so its load errors are logged during this call. The
        // object's name matters as well, because the animator's warnings quote it.
        animator->setController(Resources::load<AnimatorController>(controller));
        return animator;
    }

    // A controller of one layer whose states each play the clip of their own name.
    void writeController(const std::string& name, const std::string& parameters, const std::string& states,
                         const std::string& anyState = "[]") {
        // The last three arguments are pasted in as raw JSON, and each must be a complete array.
        // No default state is named, so the first state in the list is the one that starts.
        test.writeAsset(name + ".controller.json", R"({"parameters": )" + parameters +
                                                       R"(, "layers": [{"name": "Base", "states": )" + states +
                                                       R"(, "anyStateTransitions": )" + anyState + "}]}");
    }

    // A clip showing one sprite of the sheet per key ("a@0 b@0.25").
    void writeSpriteClip(const std::string& name, float length, bool loop,
                         const std::vector<std::pair<float, std::string>>& keys, const std::string& extra = "") {
        // The keys become one sprite track. The extra text is pasted in right after that track, so
        // it must begin with a comma, as the events passed by the tests do.
        std::string list;
        for (const auto& [time, sprite] : keys) {
            if (!list.empty()) list += ", ";
            list += R"({"time": )" + std::to_string(time) + R"(, "sprite": "frames#)" + sprite + R"("})";
        }
        test.writeAsset(name + ".anim.json", R"({"length": )" + std::to_string(length) +
                                                 R"(, "loop": )" + (loop ? "true" : "false") +
                                                 R"(, "spriteFrames": [{"path": "", "keys": [)" + list + "]}]" +
                                                 extra + "}");
    }

    static SpriteRenderer* rendererOf(Animator* animator) { return animator->getComponent<SpriteRenderer>(); }
};

// Two states: Idle (loops sprite a) and Sing (one-shot, sprite b, back to
// Idle when it ends), Sing entered on the trigger Sing0.
struct SingerController : AnimatorTest {
    SingerController() {
        // Sing lasts 0.5 s and leaves at exit time 1, one full play, which is 30 frames of 1/60 s.
        // The transitions have no duration, so a change of state is complete within one frame.
        writeSpriteClip("idle", 1, true, {{0, "a"}});
        writeSpriteClip("sing", 0.5f, false, {{0, "b"}});
        writeController("Singer", R"([{"name": "Sing0", "type": "trigger"}, {"name": "Other", "type": "trigger"}])",
                        R"([{"name": "Idle", "clip": "idle",
                             "transitions": [{"to": "Sing", "conditions": [{"parameter": "Sing0", "mode": "if"}]}]},
                            {"name": "Sing", "clip": "sing",
                             "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}])");
    }
};

}  // namespace

TEST_F(SingerController, TriggerStartsTheTransitionOnceAndIsConsumed) {
    Animator* animator = animated("Singer");
    test.step();
    EXPECT_TRUE(animator->getCurrentStateInfo().isName("Idle"));
    EXPECT_EQ(spriteName(rendererOf(animator)), "frames#a");

    animator->setTrigger("Sing0");
    animator->setTrigger("Other");
    test.step();
    EXPECT_TRUE(animator->getCurrentStateInfo().isName("Sing"));
    EXPECT_EQ(spriteName(rendererOf(animator)), "frames#b");
    EXPECT_FALSE(animator->isTriggerSet("Sing0"));
    EXPECT_TRUE(animator->isTriggerSet("Other")) << "a trigger no transition used stays set";

    // The step that entered Sing left it at time 0. These 29 reach 29/60 s, and the next one hits
    // 30/60 s, the end of the clip.
    test.step(29);
    EXPECT_TRUE(animator->getCurrentStateInfo().isName("Sing"));
    test.step();
    EXPECT_TRUE(animator->getCurrentStateInfo().isName("Idle")) << "the one-shot left at its exit time";
    test.stepSeconds(1);
    EXPECT_TRUE(animator->getCurrentStateInfo().isName("Idle")) << "the consumed trigger does not fire again";
}

TEST_F(SingerController, ParameterApiKeepsItsWarningsAndDefaults) {
    Animator* animator = animated("Singer");
    test.clearLogs();
    // Sing0 exists, but as a trigger: a setter of the wrong kind is reported like a missing
    // parameter and leaves the trigger unset.
    animator->setBool("Sing0", true);
    animator->setTrigger("Missing");
    EXPECT_TRUE(test.logged("Animator on Singer has no parameter 'Sing0'"));
    EXPECT_TRUE(test.logged("Animator on Singer has no parameter 'Missing'"));
    EXPECT_FALSE(animator->isTriggerSet("Sing0"));
    animator->setTrigger("Sing0");
    // Reset before a frame has run, so no transition gets to see the trigger.
    animator->resetTrigger("Sing0");
    test.step();
    EXPECT_TRUE(animator->getCurrentStateInfo().isName("Idle"));
}

TEST_F(AnimatorTest, ConditionsCompareEachParameterKind) {
    // Each row sets P through one setter and says whether the transition should be taken. The rows
    // at the threshold itself pin strict comparisons: 0.5 is neither greater nor less than 0.5,
    // and the integer 2 is not less than 2.
    const struct {
        const char* type;
        const char* mode;
        float threshold;
        // A plain function pointer is enough, because the lambdas capture nothing.
        void (*set)(Animator&);
        bool moves;
    } cases[] = {
        {"bool", "if", 0, [](Animator& a) { a.setBool("P", true); }, true},
        {"bool", "if", 0, [](Animator& a) { a.setBool("P", false); }, false},
        {"bool", "ifNot", 0, [](Animator& a) { a.setBool("P", false); }, true},
        {"bool", "ifNot", 0, [](Animator& a) { a.setBool("P", true); }, false},
        {"float", "greater", 0.5f, [](Animator& a) { a.setFloat("P", 0.75f); }, true},
        {"float", "greater", 0.5f, [](Animator& a) { a.setFloat("P", 0.5f); }, false},
        {"float", "less", 0.5f, [](Animator& a) { a.setFloat("P", 0.25f); }, true},
        {"float", "less", 0.5f, [](Animator& a) { a.setFloat("P", 0.5f); }, false},
        {"int", "greater", 2, [](Animator& a) { a.setInteger("P", 3); }, true},
        {"int", "less", 2, [](Animator& a) { a.setInteger("P", 2); }, false},
        {"int", "equals", 2, [](Animator& a) { a.setInteger("P", 2); }, true},
        {"int", "equals", 2, [](Animator& a) { a.setInteger("P", 3); }, false},
        {"int", "notEqual", 2, [](Animator& a) { a.setInteger("P", 3); }, true},
        {"int", "notEqual", 2, [](Animator& a) { a.setInteger("P", 2); }, false},
    };
    writeSpriteClip("still", 1, true, {{0, "a"}});
    int index = 0;
    for (const auto& c : cases) {
        // Every case gets a file name of its own, so a controller already loaded for an earlier
        // case cannot be picked up again.
        const std::string name = "Case" + std::to_string(index++);
        // The default value (1 for a bool) must not decide the case by itself.
        writeController(name,
                        std::string(R"([{"name": "P", "type": ")") + c.type + R"(", "default": )" +
                            (std::string(c.mode) == "ifNot" ? "1" : "0") + "}]",
                        std::string(R"([{"name": "From", "clip": "still", "transitions": [{"to": "To", "conditions":
                                        [{"parameter": "P", "mode": ")") +
                            c.mode + R"(", "threshold": )" + std::to_string(c.threshold) + R"(}]}]},
                            {"name": "To", "clip": "still"}])");
        Animator* animator = animated(name, name);
        // Set before the first frame: a single step both starts From and tests its transition.
        c.set(*animator);
        test.step();
        EXPECT_EQ(animator->getCurrentStateInfo().isName("To"), c.moves) << c.type << " " << c.mode;
    }
}

TEST_F(AnimatorTest, ExitTimeOfALoopingStateIsReachedOnEveryLoopOnly) {
    // Exit time 0.5 counts within each loop, so the chance to leave comes at 0.5 s, 1.5 s and so
    // on, and only in the frame that crosses it.
    writeSpriteClip("loop", 1, true, {{0, "a"}});
    writeController("Exit", R"([{"name": "Go", "type": "bool"}])",
                    R"([{"name": "Loop", "clip": "loop", "transitions": [{"to": "Done", "hasExitTime": true,
                         "exitTime": 0.5, "conditions": [{"parameter": "Go", "mode": "if"}]}]},
                        {"name": "Done", "clip": "loop"}])");
    Animator* animator = animated("Exit");
    test.stepSeconds(0.7);
    // Go arrives at 0.7 s, after the first chance. It has to wait until the time reaches 1.5 s,
    // which the last 0.1 s does.
    animator->setBool("Go", true);
    test.stepSeconds(0.7);  // 1.4 s: past 0.5 of the first loop, before 0.5 of the second
    EXPECT_TRUE(animator->getCurrentStateInfo().isName("Loop"));
    test.stepSeconds(0.1);
    EXPECT_TRUE(animator->getCurrentStateInfo().isName("Done"));
}

TEST_F(AnimatorTest, ExitTimeOfAOneShotStateStaysReachedOnceFinished) {
    // 0.8 of a 0.5 s clip is 0.4 s, long past when Go is set at 2 s. A clip that does not loop has
    // no later crossing to wait for, so the exit time stays satisfied and the next frame leaves.
    writeSpriteClip("once", 0.5f, false, {{0, "a"}});
    writeController("Hold", R"([{"name": "Go", "type": "bool"}])",
                    R"([{"name": "Once", "clip": "once", "transitions": [{"to": "Next", "hasExitTime": true,
                         "exitTime": 0.8, "conditions": [{"parameter": "Go", "mode": "if"}]}]},
                        {"name": "Next", "clip": "once"}])");
    Animator* animator = animated("Hold");
    test.stepSeconds(2);
    EXPECT_TRUE(animator->getCurrentStateInfo().isName("Once"));
    EXPECT_GE(animator->getCurrentStateInfo().normalizedTime, 1);
    animator->setBool("Go", true);
    test.step();
    EXPECT_TRUE(animator->getCurrentStateInfo().isName("Next"));
}

TEST_F(AnimatorTest, AnyStateTransitionsWinAndRestartOnlyWhenAllowedToTransitionToSelf) {
    writeSpriteClip("still", 1, true, {{0, "a"}});
    for (const bool toSelf : {false, true}) {
        const std::string name = toSelf ? "Restarts" : "Keeps";
        writeController(name, R"([{"name": "Hit", "type": "trigger"}, {"name": "Walk", "type": "trigger"}])",
                        R"([{"name": "Idle", "clip": "still", "transitions": [{"to": "Walk", "conditions":
                              [{"parameter": "Walk", "mode": "if"}]}]},
                            {"name": "Walk", "clip": "still"}, {"name": "Hurt", "clip": "still"}])",
                        std::string(R"([{"to": "Hurt", "canTransitionToSelf": )") + (toSelf ? "true" : "false") +
                            R"(, "conditions": [{"parameter": "Hit", "mode": "if"}]}])");
        Animator* animator = animated(name, name);
        test.step();
        // With both triggers set, Idle's own transition to Walk could be taken too, so the state
        // reached shows which list is tried first.
        animator->setTrigger("Hit");
        animator->setTrigger("Walk");
        test.step();
        EXPECT_TRUE(animator->getCurrentStateInfo().isName("Hurt")) << "any-state transitions come first";
        test.stepSeconds(0.5);
        // The second hit comes while Hurt is active. After 0.5 s and one more frame the time is
        // about 0.517 if Hurt was kept, and close to 0 if it was restarted.
        animator->setTrigger("Hit");
        test.step();
        const AnimatorStateInfo info = animator->getCurrentStateInfo();
        EXPECT_TRUE(info.isName("Hurt"));
        if (toSelf) {
            EXPECT_LT(info.normalizedTime, 0.1f) << name;
            EXPECT_FALSE(animator->isTriggerSet("Hit"));
        } else {
            EXPECT_GT(info.normalizedTime, 0.5f) << name;
            EXPECT_TRUE(animator->isTriggerSet("Hit")) << "a transition not taken keeps its trigger";
        }
    }
}

TEST_F(AnimatorTest, TransitionBlendsCurvesAndSwitchesSpritesAtItsStart) {
    // Both clips animate the x position, and each also drives one property the other lacks: left
    // the x scale, right the y position. That gives the three cases a blend has to handle.
    test.writeAsset("left.anim.json", R"({"length": 1, "loop": true,
        "spriteFrames": [{"path": "", "keys": [{"time": 0, "sprite": "frames#a"}]}],
        "curves": [{"path": "", "property": "localPosition.x", "keys": [{"time": 0, "value": 0}]},
                   {"path": "", "property": "localScale.x", "keys": [{"time": 0, "value": 3}]}]})");
    test.writeAsset("right.anim.json", R"({"length": 1, "loop": true,
        "spriteFrames": [{"path": "", "keys": [{"time": 0, "sprite": "frames#b"}]}],
        "curves": [{"path": "", "property": "localPosition.x", "keys": [{"time": 0, "value": 10}]},
                   {"path": "", "property": "localPosition.y", "keys": [{"time": 0, "value": 8}]}]})");
    writeController("Blend", R"([{"name": "Go", "type": "trigger"}])",
                    R"([{"name": "Left", "clip": "left", "transitions": [{"to": "Right", "duration": 0.5,
                          "conditions": [{"parameter": "Go", "mode": "if"}]}]},
                        {"name": "Right", "clip": "right"}])");
    Animator* animator = animated("Blend");
    Transform& transform = animator->transform();
    // Gives y a value that no curve of the left state touches, to serve as the starting point of
    // its blend.
    transform.setLocalPosition({0, 2, 0});
    test.step();
    animator->setTrigger("Go");
    // This frame only starts the transition, with the new state still at weight 0. Sprites cannot
    // be mixed, so the new state's sprite shows from here on.
    test.step(1, 0.05);
    EXPECT_TRUE(animator->isInTransition());
    EXPECT_EQ(spriteName(rendererOf(animator)), "frames#b");
    // 0.25 s of 0.5 s is half way: x stands midway between 0 and 10, and y midway between its
    // starting 2 and 8, so both read 5. The old state remains the current one until the blend
    // ends.
    test.step(5, 0.05);  // a quarter second into the half-second blend
    EXPECT_TRUE(animator->getCurrentStateInfo().isName("Left"));
    ASSERT_TRUE(animator->getNextStateInfo());
    EXPECT_TRUE(animator->getNextStateInfo()->isName("Right"));
    EXPECT_NEAR(transform.localPosition().x, 5, 1e-4) << "both states animate x: blended";
    EXPECT_NEAR(transform.localPosition().y, 5, 1e-4) << "only the new state animates y: from its value at the start";
    EXPECT_NEAR(transform.localScale().x, 3, 1e-4) << "only the old state animates the scale: it follows that state";
    // The other 0.25 s completes the blend; Right becomes the current state and its values apply
    // in full.
    test.step(5, 0.05);
    EXPECT_FALSE(animator->isInTransition());
    EXPECT_TRUE(animator->getCurrentStateInfo().isName("Right"));
    EXPECT_NEAR(transform.localPosition().x, 10, 1e-4);
    EXPECT_NEAR(transform.localPosition().y, 8, 1e-4);
}

TEST_F(AnimatorTest, CrossFadeBlendsOverSecondsAndPlayJumps) {
    test.writeAsset("low.anim.json", R"({"length": 1, "loop": true,
        "curves": [{"path": "", "property": "localRotation", "keys": [{"time": 0, "value": 0}]}]})");
    test.writeAsset("high.anim.json", R"({"length": 1, "loop": true,
        "curves": [{"path": "", "property": "localRotation", "keys": [{"time": 0, "value": 90}]}]})");
    writeController("Fade", "[]", R"([{"name": "Low", "clip": "low"}, {"name": "High", "clip": "high"}])");
    Animator* animator = animated("Fade");
    test.step();
    // Here the blend begins with the call itself, not with the next frame: five frames of 0.1 s
    // are half of the 1 s fade, and the angle is half of 90.
    animator->crossFade("High", 1);
    test.step(5, 0.1);
    EXPECT_NEAR(animator->transform().localRotation(), 45, 1e-3);
    // The third argument is a normalized time. State and time change at once and the running fade
    // is dropped, while the pose follows on the next step.
    animator->play("Low", 0, 0.5f);
    EXPECT_FALSE(animator->isInTransition());
    EXPECT_NEAR(animator->getCurrentStateInfo().normalizedTime, 0.5f, 1e-6);
    test.step();
    EXPECT_NEAR(animator->transform().localRotation(), 0, 1e-4);

    test.clearLogs();
    animator->play("Nowhere");
    EXPECT_TRUE(test.logged("Animator on Singer has no state 'Nowhere'"));
    EXPECT_TRUE(animator->getCurrentStateInfo().isName("Low"));
}

TEST_F(AnimatorTest, SpriteFramesShowAtTheirTimesAndWrapWithTheLoop) {
    writeSpriteClip("walk", 1, true, {{0, "a"}, {0.25f, "b"}, {0.5f, "c"}, {0.75f, "d"}});
    writeController("Walker", "[]", R"([{"name": "Walk", "clip": "walk"}])");
    Animator* animator = animated("Walker");
    const std::vector<std::string> expected{"frames#a", "frames#b", "frames#c", "frames#d", "frames#a", "frames#b"};
    std::vector<std::string> shown;
    test.step(1, 0);  // the first pose, at time 0
    shown.push_back(spriteName(rendererOf(animator)));
    // The fourth quarter lands on 1.0 s, which already belongs to the next loop and shows a again;
    // the fifth shows b at a total of 1.25.
    for (int quarter = 1; quarter < 6; ++quarter) {
        test.stepSeconds(0.25);  // fifteen 1/60 s frames reach each key exactly
        shown.push_back(spriteName(rendererOf(animator)));
    }
    EXPECT_EQ(shown, expected);
    const AnimatorStateInfo info = animator->getCurrentStateInfo();
    EXPECT_TRUE(info.loop);
    EXPECT_NEAR(info.normalizedTime, 1.25f, 1e-4) << "the integer part counts loops";
    EXPECT_FLOAT_EQ(info.length, 1);
}

TEST_F(AnimatorTest, CurvesSampleLinearlyOrHoldTheirKeys) {
    for (const std::string interpolation : {"linear", "constant"}) {
        const std::string name = "curve-" + interpolation;
        // The keys are written out of time order, 1 before 0, so correct samples also show that
        // the order in the file does not matter.
        test.writeAsset(name + ".anim.json", R"({"length": 2, "curves": [{"path": "", "property": "color.a",
            "interpolation": ")" + interpolation + R"(", "keys": [{"time": 1, "value": 0}, {"time": 0, "value": 1}, {"time": 2, "value": 1}]}]})");
        writeController(name, "[]", R"([{"name": "Fade", "clip": ")" + name + R"("}])");
        SceneObject* object = SceneObject::createUI(name);
        auto* image = object->addComponent<Image>();
        auto* animator = object->addComponent<Animator>();
        animator->setController(Resources::load<AnimatorController>(name));
        std::vector<float> alphas;
        for (int i = 0; i < 5; ++i) {
            // The first step takes no time and samples at 0; the others sample at 0.5, 1, 1.5 and
            // 2 s. Linear gives 0.5 half way between the keys 1 and 0, while constant holds the
            // last key reached, so 0.5 s still reads 1 and 1.5 s still reads 0.
            test.step(1, i == 0 ? 0 : 0.5);
            alphas.push_back(image->color().a);
        }
        const std::vector<float> expected =
            interpolation == "linear" ? std::vector<float>{1, 0.5f, 0, 0.5f, 1} : std::vector<float>{1, 1, 0, 0, 1};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(alphas[i], expected[i], 1e-4) << interpolation << " at " << i * 0.5 << " s";
        }
    }
}

TEST_F(AnimatorTest, CurvesDriveChildrenActiveFlagsAndComponentFields) {
    // Needle/Tip is a path of child names below the animator's object. Flags are driven by the
    // values 0 and 1; with constant interpolation they flip at their 0.5 s key instead of passing
    // through fractions.
    test.writeAsset("meter.anim.json", R"({"length": 1, "curves": [
        {"path": "Needle/Tip", "property": "Gauge.level", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 4}]},
        {"path": "Needle/Tip", "property": "Gauge.lit", "interpolation": "constant",
         "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]},
        {"path": "Needle/Tip", "property": "Gauge.steps", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 4}]},
        {"path": "Light", "property": "active", "interpolation": "constant",
         "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0}]}]})");
    writeController("Meter", "[]", R"([{"name": "Run", "clip": "meter"}])");
    Animator* animator = animated("Meter");
    // The children are created after the controller was set, so the curves can reach them only if
    // their paths are resolved later than that.
    SceneObject* tip = SceneObject::create("Tip", SceneObject::create("Needle", &animator->sceneObject()));
    auto* gauge = tip->addComponent<Gauge>();
    SceneObject* light = SceneObject::create("Light", &animator->sceneObject());
    // A quarter of the way from 0 to 4 is 1, for the float and the int alike. The flags have not
    // yet reached their keys at 0.5 s.
    test.stepSeconds(0.25);
    EXPECT_NEAR(gauge->level, 1, 1e-3);
    EXPECT_FALSE(gauge->lit);
    EXPECT_EQ(gauge->steps, 1);
    EXPECT_TRUE(light->activeSelf());
    // Now at 0.75 s: three quarters of 4 is 3, and both flags have passed their second key, one
    // switching on and the other off.
    test.stepSeconds(0.5);
    EXPECT_NEAR(gauge->level, 3, 1e-3);
    EXPECT_TRUE(gauge->lit);
    EXPECT_EQ(gauge->steps, 3);
    EXPECT_FALSE(light->activeSelf());
}

TEST_F(AnimatorTest, OneShotStateHoldsItsLastPoseAndReportsFinished) {
    writeSpriteClip("die", 1, false, {{0, "a"}, {0.5f, "b"}, {1, "c"}},
                    R"(, "events": [{"time": 0.5, "function": "OnCue"}])");
    writeSpriteClip("idle", 1, true, {{0, "d"}});
    writeController("Mortal", "[]", R"([{"name": "Idle", "clip": "idle"}, {"name": "Die", "clip": "die"}])");
    Animator* animator = animated("Mortal");
    auto* listener = animator->sceneObject().addComponent<Listener>();
    test.step();
    // Normalized time 1 is the end of the clip, where the key at 1 s shows c. A looping clip would
    // wrap to its first key there.
    animator->play("Die", 0, 1);
    test.step();
    EXPECT_EQ(spriteName(rendererOf(animator)), "frames#c");
    AnimatorStateInfo info = animator->getCurrentStateInfo();
    EXPECT_TRUE(info.isName("Die"));
    EXPECT_FALSE(info.loop);
    EXPECT_GE(info.normalizedTime, 1);
    // Three seconds later the pose is unchanged, and the normalized time is still at least 1,
    // which together with loop being false tells that a one-shot has ended.
    test.stepSeconds(3);
    EXPECT_EQ(spriteName(rendererOf(animator)), "frames#c");
    EXPECT_GE(animator->getCurrentStateInfo().normalizedTime, 1);
    EXPECT_TRUE(listener->heard.empty()) << "jumping past an event does not send it";
}

TEST_F(AnimatorTest, EventsFireOncePerCrossingThroughLoopsAndLongFrames) {
    writeSpriteClip("beat", 1, true, {{0, "a"}},
                    R"(, "events": [{"time": 0, "function": "OnCue"}, {"time": 0.5, "function": "OnBeat", "argument": 7},
                                    {"time": 1, "function": "OnWord", "argument": "end"}])");
    writeController("Drummer", "[]", R"([{"name": "Beat", "clip": "beat"}])");
    Animator* animator = animated("Drummer");
    auto* first = animator->sceneObject().addComponent<Listener>();
    auto* second = animator->sceneObject().addComponent<Listener>();
    // At 1 s two loops meet: the event at the clip's end comes first, then the one at time 0 of
    // the next loop. The beat at 1.5 s is included, since a frame covers the time it ends on.
    test.stepSeconds(1.5);
    const std::vector<std::string> afterOneAndAHalfLoops{"cue", "beat 7", "end", "cue", "beat 7"};
    EXPECT_EQ(first->heard, afterOneAndAHalfLoops);
    EXPECT_EQ(second->heard, afterOneAndAHalfLoops) << "every component that has the method receives it";

    first->heard.clear();
    // A frame leaves out the time it starts from, or the beat at 1.5 s would be sent again here.
    // This one passes 2, 2.5, 3 and 3.5 s and sends the events of both loops in time order.
    test.step(1, 2.0);  // one long frame from 1.5 s to 3.5 s
    const std::vector<std::string> longFrame{"end", "cue", "beat 7", "end", "cue", "beat 7"};
    EXPECT_EQ(first->heard, longFrame);
}

TEST_F(AnimatorTest, EventsOnFrameBoundariesFireOnce) {
    writeSpriteClip("beat", 1, true, {{0, "a"}},
                    R"(, "events": [{"time": 0, "function": "OnCue"}, {"time": 0.5, "function": "OnBeat", "argument": 1}])");
    writeController("Drummer", "[]", R"([{"name": "Beat", "clip": "beat"}])");
    Animator* animator = animated("Drummer");
    auto* listener = animator->sceneObject().addComponent<Listener>();
    // Eight frames reach 2 s: cues at 0, 1 and 2 s and beats at 0.5 and 1.5 s make five calls.
    // Apart from the start and the end, each of these moments closes one frame and opens the next,
    // but must be counted once.
    test.step(8, 0.25);  // frames end exactly on the events' times
    const std::vector<std::string> expected{"cue", "beat 1", "cue", "beat 1", "cue"};
    EXPECT_EQ(listener->heard, expected);
}

TEST_F(AnimatorTest, EventArgumentsKeepTheirKind) {
    // Each JSON kind goes to a handler with the matching parameter type: 0.5 to float, true to
    // bool, 3 to int, text to string, and no argument to OnCue.
    writeSpriteClip("cues", 1, false, {{0, "a"}}, R"(, "events": [
        {"time": 0.1, "function": "OnLevel", "argument": 0.5}, {"time": 0.2, "function": "OnFlag", "argument": true},
        {"time": 0.3, "function": "OnBeat", "argument": 3}, {"time": 0.4, "function": "OnWord", "argument": "hey"},
        {"time": 0.5, "function": "OnCue"}])");
    writeController("Cues", "[]", R"([{"name": "Cues", "clip": "cues"}])");
    Animator* animator = animated("Cues");
    auto* listener = animator->sceneObject().addComponent<Listener>();
    test.stepSeconds(1);
    const std::vector<std::string> expected{"level 0.500000", "flag on", "beat 3", "hey", "cue"};
    EXPECT_EQ(listener->heard, expected);
}

TEST_F(AnimatorTest, UnknownEventFunctionLogsOncePerClip) {
    // The 0.1 s clip loops about ten times in the second below, on two animators that share it, so
    // a warning per event or per animator would push the counts above one.
    writeSpriteClip("tick", 0.1f, true, {{0, "a"}}, R"(, "events": [{"time": 0.05, "function": "OnTick"},
                                                                    {"time": 0.05, "function": "OnWord", "argument": 2}])");
    writeController("Clock", "[]", R"([{"name": "Tick", "clip": "tick"}])");
    Animator* one = animated("Clock", "One");
    animated("Clock", "Two");
    // Only One gets a Listener. It has OnWord, but that takes a string while the clip sends the
    // integer 2, which makes the second kind of warning. No component here has OnTick.
    one->sceneObject().addComponent<Listener>();
    test.stepSeconds(1);
    EXPECT_EQ(test.logs().count(LogLevel::Warning, {"'OnTick'", "no component"}), 1);
    EXPECT_EQ(test.logs().count(LogLevel::Warning, {"'OnWord'", "an integer", "do not take"}), 1);
}

TEST_F(AnimatorTest, SpeedParameterAnimatorSpeedAndUnscaledTime) {
    writeSpriteClip("idle", 1, true, {{0, "a"}});
    writeController("Paced", R"([{"name": "IdleSpeed", "type": "float", "default": 1}])",
                    R"([{"name": "Idle", "clip": "idle", "speed": 0.5, "speedParameter": "IdleSpeed"}])");
    Animator* animator = animated("Paced");
    // The state's own speed and the parameter multiply: 0.5 x 4 = 2, so 0.25 s covers half of the
    // 1 s clip. The state info reports the two factors separately.
    animator->setFloat("IdleSpeed", 4);
    test.stepSeconds(0.25);
    AnimatorStateInfo info = animator->getCurrentStateInfo();
    EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(info.speed, 0.5f);
    EXPECT_FLOAT_EQ(info.speedMultiplier, 4);

    // The animator's speed is a third factor: 0.5 x 4 x 2 = 4, so 0.25 s adds one whole loop, from
    // 0.5 to 1.5.
    animator->setSpeed(2);
    test.stepSeconds(0.25);
    EXPECT_NEAR(animator->getCurrentStateInfo().normalizedTime, 1.5f, 1e-4);

    Time::setTimeScale(0);
    test.stepSeconds(0.25);
    EXPECT_NEAR(animator->getCurrentStateInfo().normalizedTime, 1.5f, 1e-4) << "scaled time stopped";
    // Unscaled time runs on at time scale 0, so another 0.25 s adds a loop again, up to 2.5.
    animator->setUpdateMode(AnimatorUpdateMode::UnscaledTime);
    test.stepSeconds(0.25);
    EXPECT_NEAR(animator->getCurrentStateInfo().normalizedTime, 2.5f, 1e-4);
    // The time scale is set through a static function, so the test puts it back instead of leaving
    // it at 0.
    Time::setTimeScale(1);
}

TEST_F(AnimatorTest, DisabledAnimatorKeepsItsPoseAndCarriesOnWhenEnabled) {
    writeSpriteClip("walk", 1, true, {{0, "a"}, {0.5f, "b"}});
    writeController("Walker", "[]", R"([{"name": "Walk", "clip": "walk"}])");
    Animator* animator = animated("Walker");
    test.stepSeconds(0.25);
    animator->setEnabled(false);
    // The sprite is cleared by hand, so a write by the disabled animator during the next second
    // would show.
    rendererOf(animator)->setSprite(nullptr);
    test.stepSeconds(1);
    EXPECT_EQ(spriteName(rendererOf(animator)), "(none)") << "a disabled animator writes nothing";
    EXPECT_NEAR(animator->getCurrentStateInfo().normalizedTime, 0.25f, 1e-4);
    animator->setEnabled(true);
    // Playback goes on from 0.25 and does not count the second spent disabled; 0.25 s more reaches
    // the key of b at 0.5.
    test.stepSeconds(0.25);
    EXPECT_NEAR(animator->getCurrentStateInfo().normalizedTime, 0.5f, 1e-4);
    EXPECT_EQ(spriteName(rendererOf(animator)), "frames#b");
}

TEST_F(AnimatorTest, AuthoredAnimatorPlaysFromATemplate) {
    writeSpriteClip("idle", 1, true, {{0, "a"}, {0.5f, "b"}});
    writeController("Singer", "[]", R"([{"name": "Idle", "clip": "idle"}])");
    // The speed of 2 comes from the template: after 0.25 s the clip stands at 0.5 s, where b
    // begins. At speed 1 the sprite would still be a.
    test.writeAsset("Singer.template.json", R"({"root": {"name": "Singer", "components": [
        {"type": "SpriteRenderer"}, {"type": "Animator", "controller": "Singer", "speed": 2}]}})");
    SceneObject* singer = instantiate("Singer");
    ASSERT_TRUE(singer);
    test.stepSeconds(0.25);
    EXPECT_EQ(spriteName(singer->getComponent<SpriteRenderer>()), "frames#b");
}

TEST_F(AnimatorTest, BrokenControllersLogWhereAndPlayNothing) {
    writeSpriteClip("still", 1, true, {{0, "a"}});
    // Each row breaks one rule in an otherwise small controller. The expected text names the file
    // and the path of the bad entry inside the JSON, with list positions counted from 0, so a
    // change to the loader's wording or its path format has to be made here too.
    const struct {
        const char* file;
        const char* layers;
        const char* expected;
    } cases[] = {
        {"UnknownTarget", R"([{"states": [{"name": "A", "clip": "still", "transitions": [{"to": "Nope", "hasExitTime": true}]}]}])",
         "UnknownTarget.controller.json: /layers/0/states/0/transitions/0/to: unknown state 'Nope'"},
        {"UnknownParameter",
         R"([{"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "Q", "mode": "if"}]}]}]}])",
         "UnknownParameter.controller.json: /layers/0/states/0/transitions/0/conditions/0/parameter: unknown parameter 'Q'"},
        {"WrongMode",
         R"([{"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "Go", "mode": "greater"}]}]}]}])",
         "WrongMode.controller.json: /layers/0/states/0/transitions/0/conditions/0/parameter: mode 'greater' cannot test trigger parameter 'Go'"},
        {"UnknownClip", R"([{"states": [{"name": "A", "clip": "missing"}]}])",
         "UnknownClip.controller.json: /layers/0/states/0/clip: missing resource 'missing'"},
        {"UnknownDefault", R"([{"defaultState": "B", "states": [{"name": "A", "clip": "still"}]}])",
         "UnknownDefault.controller.json: /layers/0/defaultState: unknown state 'B'"},
        {"NoWayOut", R"([{"states": [{"name": "A", "transitions": [{"to": "A"}]}]}])",
         "NoWayOut.controller.json: /layers/0/states/0/transitions/0: a transition needs conditions or an exit time"},
        {"UnknownKey", R"([{"states": [{"name": "A", "clip": "still", "sped": 2}]}])",
         "UnknownKey.controller.json: /layers/0/states/0/sped: unknown field 'sped'"},
    };
    for (const auto& c : cases) {
        test.writeAsset(std::string(c.file) + ".controller.json",
                        std::string(R"({"parameters": [{"name": "Go", "type": "trigger"}], "layers": )") + c.layers + "}");
        // Cleared before animated() loads the controller, so the messages found below belong to
        // this case.
        test.clearLogs();
        Animator* animator = animated(c.file, c.file);
        EXPECT_TRUE(test.logged(c.expected)) << c.file;
        EXPECT_TRUE(test.logged(std::string(c.file) + ".controller.json: the controller has errors and plays nothing"));
        EXPECT_TRUE(animator->hasParameter("Go")) << "parameters survive a broken layer";
        animator->setTrigger("Go");
        // One bad entry costs the controller all its layers, so these frames run with no state and
        // set no sprite. The parameters remain, which is why setting the trigger must still work.
        test.step(3);
        EXPECT_EQ(spriteName(rendererOf(animator)), "(none)") << c.file;
        EXPECT_EQ(animator->layerCount(), 0);
        EXPECT_EQ(animator->getCurrentStateInfo().name, "");
    }
}

TEST_F(AnimatorTest, UnreadableControllerIsEmptySoTheObjectStillLoads) {
    // The JSON breaks off in the middle, so not even the parameters can be read. The template must
    // still give an object whose animator can be stepped.
    test.writeAsset("Garbled.controller.json", R"({"parameters": [)");
    test.writeAsset("Garbled.template.json",
                    R"({"root": {"name": "G", "components": [{"type": "Animator", "controller": "Garbled"}]}})");
    SceneObject* object = instantiate("Garbled");
    ASSERT_TRUE(object);
    EXPECT_TRUE(test.loggedContaining("Garbled.controller.json"));
    auto* animator = object->getComponent<Animator>();
    EXPECT_TRUE(animator->parameters().empty());
    test.step(2);
}

TEST_F(AnimatorTest, BrokenClipsLogWhereAndLoadAsNone) {
    // Unlike a controller, which keeps its parameters, a clip with an error is dropped as a whole:
    // load yields none and logs the place. Gauge is registered, so badField gets as far as the
    // field name, while badType stops at the type.
    const struct {
        const char* file;
        const char* json;
        const char* expected;
    } cases[] = {
        {"badProperty", R"({"length": 1, "curves": [{"path": "", "property": "localPosition.w", "keys": []}]})",
         "badProperty.anim.json: /curves/0/property: unknown property 'localPosition.w'"},
        {"badType", R"({"length": 1, "curves": [{"path": "", "property": "Nothing.level", "keys": []}]})",
         "badType.anim.json: /curves/0/property: unknown component type 'Nothing'"},
        {"badField", R"({"length": 1, "curves": [{"path": "", "property": "Gauge.needle", "keys": []}]})",
         "badField.anim.json: /curves/0/property: 'Gauge' has no bool or number field 'needle'"},
        {"noLength", R"({"loop": true})", "noLength.anim.json: /length: a clip needs a positive length"},
        {"lateEvent", R"({"length": 1, "events": [{"time": 2, "function": "OnCue"}]})",
         "lateEvent.anim.json: /events/0: event time 2.000000 is outside the clip"},
        {"badSpriteTarget", R"({"length": 1, "spriteFrames": [{"path": "", "component": "Text", "keys": []}]})",
         "badSpriteTarget.anim.json: /spriteFrames/0/component: unknown value 'Text'"},
        {"badArgument", R"({"length": 1, "events": [{"time": 0, "function": "OnCue", "argument": [1]}]})",
         "badArgument.anim.json: /events/0/argument: expected null, a bool, a number or a string, got an array"},
    };
    for (const auto& c : cases) {
        test.writeAsset(std::string(c.file) + ".anim.json", c.json);
        test.clearLogs();
        EXPECT_FALSE(Resources::load<AnimationClip>(c.file)) << c.file;
        EXPECT_TRUE(test.logged(c.expected)) << c.file;
    }
}

TEST_F(AnimatorTest, MissingTargetsAreReportedOnceAndSkipped) {
    // Two of the three targets are missing: the object has a SpriteRenderer but no Image, and it
    // has no child called Arm.
    test.writeAsset("reach.anim.json", R"({"length": 1, "loop": true,
        "spriteFrames": [{"path": "", "component": "Image", "keys": [{"time": 0, "sprite": "frames#a"}]}],
        "curves": [{"path": "Arm", "property": "localRotation", "keys": [{"time": 0, "value": 5}]},
                   {"path": "", "property": "localPosition.x", "keys": [{"time": 0, "value": 5}]}]})");
    writeController("Reach", "[]", R"([{"name": "Reach", "clip": "reach"}])");
    Animator* one = animated("Reach", "One");
    animated("Reach", "Two");
    // Many frames run on two animators that share the clip, and each missing target may still be
    // reported only once.
    test.stepSeconds(0.5);
    EXPECT_EQ(test.logs().count(LogLevel::Warning, {"'Arm', which does not exist"}), 1);
    EXPECT_EQ(test.logs().count(LogLevel::Warning, {"which has no Image"}), 1);
    EXPECT_FLOAT_EQ(one->transform().localPosition().x, 5) << "the targets that exist are still driven";
}

TEST_F(AnimatorTest, EventHandlerThatRestartsTheStateStopsTheRestOfTheFrame) {
    // Calls back into the animator from inside an event, so the state changes while the animator
    // is still working through the frame.
    struct Restarter : Component {
        int cues = 0;
        void onCue() {
            ++cues;
            getComponent<Animator>()->play("Beat");
        }
        static void describe(Schema<Restarter>& s) { s.method("OnCue", &Restarter::onCue); }
    };
    writeSpriteClip("beat", 1, true, {{0, "a"}}, R"(, "events": [{"time": 0.5, "function": "OnCue"}])");
    writeController("Drummer", "[]", R"([{"name": "Beat", "clip": "beat"}])");
    Animator* animator = animated("Drummer");
    auto* restarter = animator->sceneObject().addComponent<Restarter>();
    // The 3 s frame would cross 0.5, 1.5 and 2.5 s. The first handler restarts Beat, so the other
    // two crossings are dropped, and the rest of the frame's time is not added to the new play,
    // which stands at 0.
    test.step(1, 3.0);
    EXPECT_EQ(restarter->cues, 1) << "the later crossings belonged to the state that was left";
    EXPECT_NEAR(animator->getCurrentStateInfo().normalizedTime, 0, 1e-6);
}
