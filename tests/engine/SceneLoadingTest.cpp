/*
 * Writes small JSON scenes and templates into a test engine's assets, loads them, and checks the
 * live objects or the logged errors. Component types describe their fields through a Schema, which
 * ties JSON keys to members, and they are registered by type before a scene names them. Loads are
 * requested first and take effect during later calls to test.step, so the tests compare the state
 * before and after a step. Failed loads are expected to leave the current scene as it was.
 * Templates go through the same checks by way of instantiate and Template::load.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectTreeReader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "support/TestEngine.h"

using namespace engine;
using tunefall::test::TestEngine;

namespace {

enum class Lane { Left, Down, Up, Right };

struct Settings {
    // Nested inside Spinner as a plain described struct, not a component, so a JSON object fills
    // it in place.
    std::string title;
    std::vector<int> marks;
    static void describe(Schema<Settings>& s) { s.field("title", &Settings::title).field("marks", &Settings::marks); }
};

}  // namespace

// Gives the names that stand for the lanes in JSON, such as "up" for Lane::Up. The specialisation
// has to sit outside the unnamed namespace, which is closed and reopened around it, and has to
// come before Spinner's schema uses Lane.
template <>
struct engine::EnumNames<Lane> {
    // The size must grow with the enum: a fifth pair in an array of 4 doesn't compile.
    static constexpr std::array<std::pair<std::string_view, Lane>, 4> values{
        {{"left", Lane::Left}, {"down", Lane::Down}, {"up", Lane::Up}, {"right", Lane::Right}}};
};

namespace {

struct Spinner : Component {
    float speed = 0;
    bool clockwise = false;
    Color tint;
    Vec3 offset;
    Lane lane = Lane::Left;
    Settings settings;
    Ref<SceneObject> target;
    Ref<Spinner> partner;
    std::vector<Ref<SceneObject>> list;
    // The strings here are the keys scene files use. A key that isn't described is reported as an
    // unknown field, so renaming one breaks the JSON that uses it.
    static void describe(Schema<Spinner>& s) {
        s.field("speed", &Spinner::speed)
            .field("clockwise", &Spinner::clockwise)
            .field("tint", &Spinner::tint)
            .field("offset", &Spinner::offset)
            .field("lane", &Spinner::lane)
            .field("settings", &Spinner::settings)
            .field("target", &Spinner::target)
            .field("partner", &Spinner::partner)
            .field("list", &Spinner::list);
    }
};

struct FastSpinner : Spinner {
    int turbo = 0;
    // base<Spinner>() brings in the inherited fields; without it "speed" and "partner" on a
    // FastSpinner in the scene below would be unknown.
    static void describe(Schema<FastSpinner>& s) { s.base<Spinner>().field("turbo", &FastSpinner::turbo); }
};

struct Survivor : Component {
    // Static, so the count outlives the component it counts and also carries over between tests.
    // The fixture sets it back to zero.
    static inline int destroyed = 0;
    void onCreate() override { sceneObject().dontDestroyOnLoad(); }
    void onDestroy() override { ++destroyed; }
};

// Initialised at namespace scope so that both types are registered before a test runs. The &&
// skips the second registration if the first returns false.
const bool registered = ComponentType::registerType<Spinner>() && ComponentType::registerType<FastSpinner>();

// References use ids, not names, and may point forward: "leftSpin" names "right" and "rightSpin"
// before either has been read. The offset gives two numbers for a three-part vector, and the null
// in the list stands for an empty reference.
const char* kGameScene = R"({
  "objects": [
    { "name": "Stage", "id": "stage", "position": [1, 2, 3], "children": [
        { "name": "Left", "id": "left", "components": [
            { "type": "Spinner", "id": "leftSpin", "speed": 2.5, "clockwise": true, "tint": "#FF8000",
              "offset": [1, 2], "lane": "up", "settings": { "title": "Mùa thu", "marks": [1, 2, 3] },
              "target": { "ref": "right" }, "partner": { "ref": "rightSpin" },
              "list": [ { "ref": "stage" }, null ] } ] },
        { "name": "Right", "id": "right", "active": false, "components": [
            { "type": "FastSpinner", "id": "rightSpin", "speed": 1, "turbo": 3, "partner": { "ref": "left" } } ] }
    ] },
    { "name": "Canvas", "rect": { "sizeDelta": [540, 960] }, "children": [
        { "name": "Bar", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                   "sizeDelta": [0, 80], "anchoredPosition": [0, 0] } } ] }
  ]
})";

struct Scenes : ::testing::Test {
    // `test` is declared below but is already built when this body runs, so the assets can be
    // written here.
    Scenes() {
        (void)registered;
        Survivor::destroyed = 0;
        test.writeAsset("scenes/Game.scene.json", kGameScene);
        test.writeAsset("scenes/Empty.scene.json", R"({"objects": []})");
    }
    SceneManager& scenes() { return test.engine().scenes(); }
    TestEngine test;
};

}  // namespace

TEST_F(Scenes, SceneFileFillsFieldsAndReferences) {
    scenes().loadScene("Game");
    test.step();
    ASSERT_EQ(scenes().activeSceneName(), "Game");
    SceneObject* left = SceneObject::find("Stage/Left");
    ASSERT_NE(left, nullptr);
    auto* spinner = left->getComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_FLOAT_EQ(spinner->speed, 2.5f);
    EXPECT_TRUE(spinner->clockwise);
    EXPECT_EQ(spinner->tint, Color::fromBytes(255, 128, 0));
    // The file gives only x and y, so z stays 0.
    EXPECT_EQ(spinner->offset, Vec3(1, 2, 0));
    EXPECT_EQ(spinner->lane, Lane::Up);
    EXPECT_EQ(spinner->settings.title, "Mùa thu");
    EXPECT_EQ(spinner->settings.marks, (std::vector<int>{1, 2, 3}));
    SceneObject* right = left->parent()->findChild("Right");
    EXPECT_EQ(spinner->target.get(), right);
    // A Ref<Spinner> accepts the derived FastSpinner that the id names.
    EXPECT_EQ(spinner->partner.get(), right->getComponent<FastSpinner>());
    ASSERT_EQ(spinner->list.size(), 2u);
    EXPECT_EQ(spinner->list[0].get(), left->parent());
    // The null entry keeps its place in the list, so the size is 2 and not 1.
    EXPECT_FALSE(spinner->list[1]);
    auto* fast = right->getComponent<FastSpinner>();
    EXPECT_EQ(fast->turbo, 3);
    EXPECT_EQ(fast->partner.get(), spinner);  // an object reference resolves to its component
    EXPECT_FALSE(right->activeInHierarchy());
    EXPECT_EQ(left->parent()->transform().position(), Vec3(1, 2, 3));
}

TEST_F(Scenes, RectTransformsLayOutFromAnchors) {
    scenes().loadScene("Game");
    test.step();
    SceneObject* bar = SceneObject::find("Canvas/Bar");
    ASSERT_NE(bar, nullptr);
    RectTransform* rect = bar->rectTransform();
    ASSERT_NE(rect, nullptr);
    // The anchors span the canvas from 0 to 1 in x, so the width is 540 plus a sizeDelta of 0. In
    // y both anchors are 1, so nothing is stretched and the height is the sizeDelta of 80.
    EXPECT_FLOAT_EQ(rect->rect().width, 540);
    EXPECT_FLOAT_EQ(rect->rect().height, 80);
    // The pivot lies on the bar's own top edge, and the anchor is the canvas top, half of 960
    // above its centre.
    EXPECT_FLOAT_EQ(rect->localPosition().y, 480);  // top edge of a 960-high canvas
}

TEST_F(Scenes, LoadTakesEffectAtEndOfFrameAndKeepsSurvivors) {
    // A Ref turns false once its object is destroyed, so it can be tested after the switch where a
    // raw pointer would dangle.
    Ref<SceneObject> plain = SceneObject::create("Plain");
    Ref<SceneObject> survivor = SceneObject::create("Survivor");
    survivor->addComponent<Survivor>();
    scenes().loadScene("Game");
    EXPECT_TRUE(plain);  // code after the call still runs in the old scene
    EXPECT_EQ(scenes().activeSceneName(), "Untitled");
    test.step();
    EXPECT_FALSE(plain);
    EXPECT_TRUE(survivor);
    EXPECT_EQ(scenes().activeSceneName(), "Game");
    // A second switch shows that the survivor is kept for good and not just for one load.
    scenes().loadScene("Empty");
    test.step();
    EXPECT_TRUE(survivor);
    EXPECT_EQ(Survivor::destroyed, 0);
    EXPECT_EQ(SceneObject::find("Survivor"), survivor.get());
}

TEST_F(Scenes, UnknownSceneLogsAndChangesNothing) {
    Ref<SceneObject> plain = SceneObject::create("Plain");
    scenes().loadScene("Nowhere");
    test.step();
    EXPECT_TRUE(plain);
    EXPECT_TRUE(test.loggedContaining("Scene 'Nowhere' couldn't be loaded"));
}

TEST_F(Scenes, BrokenSceneNamesFileAndPathAndChangesNothing) {
    // Each of the four components has a different mistake, and a single load must report them all,
    // so reading goes on after an error. The number after "components" in a logged path is the
    // zero-based position in this list.
    test.writeAsset("scenes/Broken.scene.json", R"({"objects": [ { "name": "X", "components": [
        { "type": "Spinner", "speed": "fast" },
        { "type": "Spinner", "wobble": 1 },
        { "type": "Spinner", "target": { "ref": "nobody" } },
        { "type": "NoSuchThing" } ] } ]})");
    Ref<SceneObject> plain = SceneObject::create("Plain");
    scenes().loadScene("Broken");
    test.step();
    EXPECT_TRUE(plain);
    EXPECT_EQ(scenes().activeSceneName(), "Untitled");
    EXPECT_TRUE(test.loggedContaining("Broken.scene.json: /objects/0/components/0/speed: expected a number, got a string"));
    EXPECT_TRUE(test.loggedContaining("Broken.scene.json: /objects/0/components/1/wobble: unknown field 'wobble' of Spinner"));
    EXPECT_TRUE(test.loggedContaining("Broken.scene.json: /objects/0/components/2/target: dangling reference 'nobody'"));
    EXPECT_TRUE(test.loggedContaining("Broken.scene.json: /objects/0/components/3/type: unknown component type 'NoSuchThing'"));
}

TEST_F(Scenes, InvalidJsonIsReportedWithFileName) {
    // The text stops inside the array, so parsing fails before any object can be read.
    test.writeAsset("scenes/Garbage.scene.json", "{ \"objects\": [ ");
    scenes().loadScene("Garbage");
    test.step();
    EXPECT_TRUE(test.loggedContaining("Garbage.scene.json: not valid JSON"));
    EXPECT_EQ(scenes().activeSceneName(), "Untitled");
}

TEST_F(Scenes, AsyncLoadReportsProgressAndWaitsForActivation) {
    SceneLoad load = scenes().loadSceneAsync("Game");
    // With activation held back, progress stops at 0.9 and the load isn't done, however many
    // frames pass.
    load.setAllowSceneActivation(false);
    EXPECT_FALSE(load.isDone());
    // The file is read in the background, so the number of frames it takes isn't fixed. The limit
    // of 600 makes a stuck load fail the check below instead of hanging the test.
    for (int i = 0; i < 600 && load.progress() < 0.9f; ++i) test.step();
    EXPECT_FLOAT_EQ(load.progress(), 0.9f);
    test.step(5);
    EXPECT_FALSE(load.isDone());
    EXPECT_EQ(scenes().activeSceneName(), "Untitled");
    load.setAllowSceneActivation(true);
    // One step is enough here because the objects were ready and only the permission was missing.
    test.step();
    EXPECT_TRUE(load.isDone());
    EXPECT_FLOAT_EQ(load.progress(), 1.0f);
    EXPECT_EQ(scenes().activeSceneName(), "Game");
}

// Building a scene's objects and bringing them up are each a frame's work:
// an allowed load builds in the frame its file is ready and comes up in the
// next, never both in one.
TEST_F(Scenes, AnAsyncLoadBuildsItsObjectsInOneFrameAndBringsThemUpInTheNext) {
    SceneLoad load = scenes().loadSceneAsync("Game");
    // The loop leaves right after the frame in which progress reached 0.9, so the check below sees
    // the state at the end of that very frame.
    for (int i = 0; i < 600 && load.progress() < 0.9f; ++i) test.step();
    ASSERT_FLOAT_EQ(load.progress(), 0.9f);
    EXPECT_EQ(scenes().activeSceneName(), "Untitled") << "built, not brought up, in the frame the file was ready";
    test.step();
    EXPECT_TRUE(load.isDone());
    EXPECT_EQ(scenes().activeSceneName(), "Game");
}

TEST_F(Scenes, RoutineOnSurvivorAwaitsAsyncLoad) {
    struct Loader : Component {
        bool finished = false;
        Routine load() {
            SceneLoad operation = Engine::require().scenes().loadSceneAsync("Game");
            co_await wait::done(operation);
            finished = true;
        }
    };
    SceneObject* host = SceneObject::create("Host");
    // The host must survive the switch. Otherwise the load would destroy it, its routine would
    // stop before setting `finished`, and `loader` would dangle in the loop below.
    host->dontDestroyOnLoad();
    auto* loader = host->addComponent<Loader>();
    loader->startRoutine(loader->load());
    for (int i = 0; i < 600 && !loader->finished; ++i) test.step();
    EXPECT_TRUE(loader->finished);
    EXPECT_EQ(scenes().activeSceneName(), "Game");
}

TEST_F(Scenes, TemplateInstancesRemapInnerReferences) {
    test.writeAsset("Pair.template.json", R"({"root": { "name": "Pair", "id": "pair", "children": [
        { "name": "A", "id": "a", "components": [ { "type": "Spinner", "target": { "ref": "b" }, "speed": 4 } ] },
        { "name": "B", "id": "b" } ] }})");
    SceneObject* parent = SceneObject::create("Parent");
    parent->transform().setPosition({10, 0, 0});
    SceneObject* first = instantiate("Pair", parent);
    // This overload takes a world position: the instance lands at (0, 5, 0) although its parent
    // stands at x = 10. The overload above keeps the template's own offset of zero, so that
    // instance lands on the parent.
    SceneObject* second = instantiate(*Template::load("Pair"), Vec3{0, 5, 0}, parent);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    auto* spinner = first->findChild("A")->getComponent<Spinner>();
    EXPECT_EQ(spinner->target.get(), first->findChild("B"));
    // Both instances come from one template, yet each "target" leads to the B of its own copy.
    EXPECT_EQ(second->findChild("A")->getComponent<Spinner>()->target.get(), second->findChild("B"));
    EXPECT_EQ(second->transform().position(), Vec3(0, 5, 0));
    EXPECT_EQ(first->transform().position(), Vec3(10, 0, 0));

    // A live object clones with its current values; outside references are kept.
    Ref<SceneObject> outside = SceneObject::create("Outside");
    spinner->speed = 9;
    SceneObject* clone = instantiate(*first);
    auto* cloned = clone->findChild("A")->getComponent<Spinner>();
    EXPECT_FLOAT_EQ(cloned->speed, 9);
    EXPECT_EQ(cloned->target.get(), clone->findChild("B"));
    // The target now lies outside the tree being cloned, so there is no copy to point to and the
    // clone must share the original target.
    spinner->target = outside.get();
    SceneObject* clone2 = instantiate(*first);
    EXPECT_EQ(clone2->findChild("A")->getComponent<Spinner>()->target.get(), outside.get());
}

TEST_F(Scenes, TemplateInsideSceneAndMissingTemplate) {
    test.writeAsset("Bar.template.json", R"({"root": { "name": "Bar", "components": [ { "type": "Spinner", "speed": 1 } ] }})");
    // The entry's own name and position replace those of the template root, so the object is found
    // as "TopBar" and not as "Bar".
    test.writeAsset("scenes/WithBar.scene.json", R"({"objects": [ { "template": "Bar", "name": "TopBar", "position": [0, 4] } ]})");
    test.writeAsset("scenes/Missing.scene.json", R"({"objects": [ { "template": "NoBar" } ]})");
    scenes().loadScene("WithBar");
    test.step();
    SceneObject* bar = SceneObject::find("TopBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->getComponent<Spinner>(), nullptr);
    EXPECT_EQ(bar->transform().position(), Vec3(0, 4, 0));
    scenes().loadScene("Missing");
    test.step();
    // A missing template fails the whole scene, so the scene loaded before it stays active.
    EXPECT_EQ(scenes().activeSceneName(), "WithBar");
    EXPECT_TRUE(test.loggedContaining("missing or broken template 'NoBar'"));
    EXPECT_EQ(instantiate("NoBar"), nullptr);
}

TEST_F(Scenes, SelfIncludingTemplateIsAnError) {
    // The child asks for the same template again, which would expand without end if it weren't
    // noticed.
    test.writeAsset("Loop.template.json", R"({"root": { "name": "L", "children": [ { "template": "Loop" } ] }})");
    EXPECT_EQ(instantiate("Loop"), nullptr);
    EXPECT_TRUE(test.loggedContaining("Template includes itself :: Loop"));
}

TEST_F(Scenes, ResourceNamesCannotLeaveAssetsFolder) {
    // A name that climbs out with ".." gives null and a log line, as the next check shows.
    EXPECT_EQ(Template::load("../secret"), nullptr);
    EXPECT_TRUE(test.loggedContaining("Resource name rejected :: ../secret"));
}

namespace {

// Objects nested `levels` deep, the innermost named "Core".
std::string nestedObjects(int levels) {
    std::string tree;
    // Opens one wrapper fewer than `levels`, since "Core" is a level itself: 3 gives two "Level"
    // objects around it, and 1 gives "Core" alone.
    for (int i = 1; i < levels; ++i) tree += R"({"name": "Level", "children": [)";
    tree += R"({"name": "Core"})";
    // Closes the children array and then the object, once for each wrapper opened above.
    for (int i = 1; i < levels; ++i) tree += "]}";
    return tree;
}

}  // namespace

TEST_F(Scenes, DeeplyNestedScenesAndTemplatesAreRefusedWithAClearError) {
    struct Case {
        int levels;
        const char* error;
    };
    // The cases hit different limits. 60000 levels are stopped by the JSON depth check. One level
    // over the object limit gives 65 objects and 64 arrays inside the two outer brackets, 131
    // deep, which passes the 256 check and reaches the object check.
    for (const Case& c : {Case{60'000, "JSON nests deeper than 256 levels"},
                          Case{ObjectTreeReader::kMaxObjectNesting + 1, "objects nest deeper than 64 levels"}}) {
        // The count at the end of the loop is per case, so messages from the case before must go
        // first.
        test.clearLogs();
        const std::string tree = nestedObjects(c.levels);
        test.writeAsset("scenes/Deep.scene.json", R"({"objects": [)" + tree + "]}");
        // The level count is part of the name, so the second case can't meet a template from the
        // first. The scene file is simply overwritten.
        test.writeAsset("Deep" + std::to_string(c.levels) + ".template.json", R"({"root": )" + tree + "}");
        scenes().loadScene("Deep");
        test.step();
        EXPECT_EQ(scenes().activeSceneName(), "Untitled") << c.levels;
        EXPECT_EQ(instantiate("Deep" + std::to_string(c.levels)), nullptr) << c.levels;
        // One error comes from the scene and one from the template, so both ways in must check the
        // depth.
        EXPECT_EQ(test.logs().count(LogLevel::Error, {c.error}), 2) << c.levels;
    }
}

TEST_F(Scenes, ObjectsNestedUpToTheLimitLoad) {
    test.writeAsset("scenes/Deep.scene.json",
                    R"({"objects": [)" + nestedObjects(ObjectTreeReader::kMaxObjectNesting) + "]}");
    scenes().loadScene("Deep");
    test.step();
    ASSERT_EQ(scenes().activeSceneName(), "Deep");
    // Every wrapper has the same name, so the count below relies on find returning the outermost
    // one.
    const SceneObject* object = SceneObject::find("Level");
    // Starts at 1 because the root counts as a level, matching the way nestedObjects counts.
    int depth = 1;
    while (object && object->childCount() > 0) {
        object = object->child(0);
        ++depth;
    }
    EXPECT_EQ(depth, ObjectTreeReader::kMaxObjectNesting);
    EXPECT_EQ(object->name(), "Core");
}

TEST_F(Scenes, ALoadedSceneIsAnnouncedWithItsObjectsInPlaceOnlyWhenItLoads) {
    std::vector<std::string> announced;
    bool stageThere = false;
    scenes().sceneLoaded().add([&](const std::string& name) {
        announced.push_back(name);
        // Looked up inside the callback, so it records whether the objects existed at the moment
        // of the announcement and not merely afterwards.
        stageThere = SceneObject::find("Stage") != nullptr;
    });
    scenes().loadScene("Game");
    EXPECT_TRUE(announced.empty());
    test.step();
    scenes().loadScene("Nowhere");
    test.step();
    // The failed load of "Nowhere" adds no second entry.
    EXPECT_EQ(announced, std::vector<std::string>{"Game"});
    EXPECT_TRUE(stageThere);
}
