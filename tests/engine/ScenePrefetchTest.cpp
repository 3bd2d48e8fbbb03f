/*
 * Checks that the pictures and documents a scene will need are found, decoded or parsed ahead of
 * its build, and handed over to the code that asks for them. The first tests call prefetchAssets
 * directly and compare the image names it finds. The others run whole loads and watch the stores
 * of waiting pictures and documents: an entry waits after the worker has made it, stops waiting
 * once claimed, and is dropped at the next load if nobody wanted it. Ownership is checked with
 * weak pointers, so the tests themselves keep nothing alive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/PrefetchedTextures.h"
#include "engine/graphics/Texture2D.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/PrefetchedDocuments.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/ScenePrefetch.h"
#include "engine/scene/Template.h"
#include "support/PngBuilder.h"
#include "support/TestEngine.h"

using namespace engine;
using tunefall::test::TestEngine;

namespace {

class ScenePrefetch : public ::testing::Test {
protected:
    // Writes a PNG one pixel high. Tests give pictures different widths so that a loaded texture
    // can be told apart by its width alone. The name comes without its extension, the way scenes
    // refer to it.
    void writeImage(const std::string& name, int width = 1) {
        auto png = Texture2D(width, 1).encodeToPNG();
        // ASSERT leaves only this helper on failure, not the test that called it.
        ASSERT_TRUE(png);
        test.writeAsset(name + ".png", testing_support::asString(png.value()));
    }
    std::vector<std::string> prefetched(const std::string& sceneText) {
        std::vector<std::string> names;
        // Looping over the `images` member keeps the whole returned temporary alive until the loop
        // ends.
        for (const PrefetchedImage& image : prefetchAssets(Json::parse(sceneText), test.assetsDir()).images) {
            EXPECT_TRUE(image.texture) << image.name;
            names.push_back(image.name);
        }
        // Sorting makes the comparison independent of the order of discovery. Duplicates are kept,
        // so an image found twice would show up as a failure.
        std::sort(names.begin(), names.end());
        return names;
    }
    TestEngine test;
};

TEST_F(ScenePrefetch, FindsTheImagesNamedDirectlyThroughTemplatesAndThroughSpriteFilesOnceEach) {
    for (const char* name : {"ui/plain", "ui/inner", "ui/sheet", "ui/drawn", "ui/sidecar"}) writeImage(name);
    test.writeAsset("ui/sheet.sheet.json", R"({"sprites": {"a": {"rect": [0, 0, 1, 1]}}})");
    // The sprite file "ui/art" names another picture as its image, while "ui/sidecar" names none
    // and so stands for the PNG that shares its name.
    test.writeAsset("ui/art.sprite.json", R"({"image": "ui/drawn", "rect": [0, 0, 1, 1]})");
    test.writeAsset("ui/sidecar.sprite.json", R"({"rect": [0, 0, 1, 1]})");
    test.writeAsset("Box.template.json", R"({"root": {"name": "Box", "components": [
        {"type": "Image", "sprite": "ui/inner"}, {"type": "Image", "sprite": "ui/sheet#a"}]}})");
    // Names are picked up from any string value, whatever its key: "ui/plain" is found as an
    // object's name and again in a list, but is listed once. For "ui/sheet#a" the part before the
    // # names the picture.
    EXPECT_EQ(prefetched(R"({"objects": [{"name": "ui/plain", "components": [
        {"type": "Image", "sprite": "ui/art", "more": ["Box", "ui/sidecar", "ui/plain", "Box"]}]}]})"),
              (std::vector<std::string>{"ui/drawn", "ui/inner", "ui/plain", "ui/sheet", "ui/sidecar"}));
}

TEST_F(ScenePrefetch, FollowsAnimatorsIntoTheirClipsAndTakesTemplatesNamedFromOutside) {
    for (const char* name : {"singer/idle_0", "singer/idle_1", "stage/picture", "ui/plain"}) writeImage(name);
    test.writeAsset("singer/idle.anim.json", R"({"spriteFrames": [{"keys": [
        {"time": 0, "sprite": "singer/idle_0"}, {"time": 0.3, "sprite": "singer/idle_1"}]}]})");
    test.writeAsset("singer/singer.controller.json", R"({"layers": [{"states": [{"clip": "singer/idle"}]}]})");
    // The chain to follow is Stage, then its controller, then the clip, and then the two frame
    // pictures.
    test.writeAsset("Stage.template.json", R"({"root": {"name": "Stage", "components": [
        {"type": "SpriteRenderer", "sprite": "stage/picture"}, {"type": "Animator", "controller": "singer/singer"}]}})");
    std::vector<std::string> names;
    const std::vector<std::string> stage{"Stage"};
    const Json scene = Json::parse(R"({"objects": ["ui/plain"]})");
    // The scene never mentions "Stage"; it is reached only through the third argument.
    for (const PrefetchedImage& image : prefetchAssets(scene, test.assetsDir(), stage).images) {
        names.push_back(image.name);
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"singer/idle_0", "singer/idle_1", "stage/picture", "ui/plain"}));
}

TEST_F(ScenePrefetch, LeavesUnsafeMissingAndBrokenNamesAndTemplateLoopsAlone) {
    writeImage("ui/plain");
    test.writeAsset("ui/broken.png", "not an image");
    // A and B name each other, so the search must remember where it has been. It still has to
    // reach "ui/plain" through B, which is the one result expected below.
    test.writeAsset("A.template.json", R"({"root": {"name": "A", "s": "B"}})");
    test.writeAsset("B.template.json", R"({"root": {"name": "B", "s": ["A", "ui/plain"]}})");
    // Leads out of the assets folder and back in, to a picture that does exist. Its absence from
    // the result therefore means the name was refused, not that the file was missing.
    const std::string outside = "../" + test.assetsDir().filename().string() + "/ui/plain";
    EXPECT_EQ(prefetched(R"({"objects": [")" + outside + R"(", "/ui/plain", "ui\\plain", "Xin chào", "ui/broken",
                                           "nothing#a", "A", 7, null]})"),
              (std::vector<std::string>{"ui/plain"}));
}

TEST_F(ScenePrefetch, AnAsyncLoadDecodesTheScenesImagesOnItsWorkerForTheMainThreadToClaim) {
    writeImage("ui/plain", 3);
    writeImage("ui/unused", 2);
    const std::filesystem::path plain = test.assetsDir() / "ui/plain.png";
    const std::filesystem::path unused = test.assetsDir() / "ui/unused.png";
    // "ui/unused" is only an object's name. That is enough for the worker to decode it, but no
    // component will ever ask for it.
    test.writeAsset("scenes/Pictures.scene.json", R"({"objects": [
        {"name": "Picture", "components": [{"type": "SpriteRenderer", "sprite": "ui/plain"}]}, {"name": "ui/unused"}]})");
    SceneLoad load = test.engine().scenes().loadSceneAsync("Pictures");
    load.setAllowSceneActivation(false);
    // Progress of 0.9 means the objects are built though not yet brought up, so the pictures they
    // use have been claimed by then.
    for (int i = 0; i < 600 && load.progress() < 0.9f; ++i) test.step();
    ASSERT_FLOAT_EQ(load.progress(), 0.9f);
    EXPECT_NE(test.engine().scenes().activeSceneName(), "Pictures");
    EXPECT_TRUE(prefetchedTextures::waiting(unused)) << "decoded on the worker: nothing on the main thread asks for it";
    EXPECT_FALSE(prefetchedTextures::waiting(plain)) << "claimed by the build of the scene's objects";
    EXPECT_EQ(Resources::load<Texture2D>("ui/plain")->width(), 3);
    load.setAllowSceneActivation(true);
    test.step();
    EXPECT_EQ(test.engine().scenes().activeSceneName(), "Pictures");
    EXPECT_TRUE(prefetchedTextures::waiting(unused));
    test.engine().scenes().loadSceneAsync("Pictures");
    // Checked with no step in between: asking for the next load is what clears the leftovers.
    EXPECT_FALSE(prefetchedTextures::waiting(unused)) << "what a scene left unclaimed goes at the next load";
}

TEST_F(ScenePrefetch, AnAsyncLoadAlsoDecodesTheImagesOfTheTemplatesItsSceneStartsWith) {
    writeImage("stage/picture", 4);
    test.writeAsset("maps/Stage.template.json", R"({"root": {"name": "Stage", "components": [
        {"type": "SpriteRenderer", "sprite": "stage/picture"}]}})");
    test.writeAsset("scenes/Empty.scene.json", R"({"objects": []})");
    std::vector<std::string> askedFor;
    // Supplies the templates a scene will start with, since the scene file itself is empty and
    // names none.
    setStartTemplates([&](std::string_view scene) {
        askedFor.emplace_back(scene);
        return std::vector<std::string>{"maps/Stage"};
    });
    SceneLoad load = test.engine().scenes().loadSceneAsync("Empty");
    EXPECT_EQ(askedFor, (std::vector<std::string>{"Empty"})) << "asked when the load is requested";
    load.setAllowSceneActivation(false);
    for (int i = 0; i < 600 && load.progress() < 0.9f; ++i) test.step();
    // Nothing in the scene uses the template, so its picture stays waiting until the test loads it
    // below.
    EXPECT_TRUE(prefetchedTextures::waiting(test.assetsDir() / "stage/picture.png"));
    load.setAllowSceneActivation(true);
    test.step();
    EXPECT_EQ(Resources::load<Texture2D>("stage/picture")->width(), 4);
    EXPECT_FALSE(prefetchedTextures::waiting(test.assetsDir() / "stage/picture.png"));
}

// With a device to draw on, the decoded pictures go to it over the frames
// before the build; the objects are built only once all of them are there.
TEST_F(ScenePrefetch, AnAsyncLoadBuildsOnlyOnceItsDecodedPicturesAreOnTheDevice) {
    writeImage("ui/plain", 3);
    test.writeAsset("scenes/Pictures.scene.json", R"({"objects": [
        {"name": "Picture", "components": [{"type": "SpriteRenderer", "sprite": "ui/plain"}]}]})");
    std::vector<int> widthsOffered;
    int framesToUpload = 3;
    // Called once per frame with the decoded pictures, until it returns true. Counting down from 3
    // gives false, false, true, so the upload appears to take three frames.
    test.engine().scenes().setUploadAhead([&](std::span<const std::shared_ptr<const Texture2D>> pictures) {
        for (const auto& picture : pictures) widthsOffered.push_back(picture->width());
        return --framesToUpload == 0;
    });
    const std::filesystem::path plain = test.assetsDir() / "ui/plain.png";
    SceneLoad load = test.engine().scenes().loadSceneAsync("Pictures");
    // Stops after the frame of the first call, which leaves two more calls before the build may
    // start.
    for (int i = 0; i < 600 && widthsOffered.empty(); ++i) test.step();
    EXPECT_TRUE(prefetchedTextures::waiting(plain)) << "not built while its picture is going to the device";
    test.step();
    EXPECT_TRUE(prefetchedTextures::waiting(plain));
    test.step();
    EXPECT_FALSE(prefetchedTextures::waiting(plain)) << "built in the frame the upload finished";
    // Built but not yet up: the scene becomes active one frame after the upload finished.
    EXPECT_EQ(test.engine().scenes().activeSceneName(), "Untitled");
    test.step();
    EXPECT_TRUE(load.isDone());
    EXPECT_EQ(test.engine().scenes().activeSceneName(), "Pictures");
    // The same picture, 3 pixels wide, was offered in each of the three frames.
    EXPECT_EQ(widthsOffered, (std::vector<int>{3, 3, 3}));
}

TEST_F(ScenePrefetch, AClaimedPictureIsHandedOverAsDecodedAndThePrefetchLetsGoOfIt) {
    writeImage("stage/wide", 5);
    const std::filesystem::path file = test.assetsDir() / "stage/wide.png";
    std::weak_ptr<const Texture2D> decoded;
    {
        // The inner block drops this strong reference at its end. From then on only the prefetch
        // store holds the picture, so `decoded` can show who keeps it alive.
        auto texture = Texture2D::decode(Texture2D(5, 1).encodeToPNG().value());
        ASSERT_TRUE(texture);
        decoded = texture.value();
        prefetchedTextures::put(file, texture.value());
    }
    std::shared_ptr<const Texture2D> loaded = Resources::load<Texture2D>("stage/wide");
    EXPECT_EQ(loaded, decoded.lock()) << "the very picture decoded ahead, not a copy or a second decode";
    EXPECT_FALSE(prefetchedTextures::waiting(file));
    loaded.reset();
    // The cache is the last holder once `loaded` has been reset, so clearing it must free the
    // picture.
    test.engine().resourceCache().clear();
    EXPECT_TRUE(decoded.expired()) << "nothing but its users keeps a claimed picture alive";
}

// Once a switch's old objects are gone, the pictures only the cache still
// holds go too; those the new scene shows stay loaded, and other assets stay.
TEST_F(ScenePrefetch, ASceneSwitchLetsGoOfThePicturesOnlyTheCacheStillHolds) {
    writeImage("stage/old", 2);
    writeImage("ui/shared", 3);
    test.writeAsset("Frame.template.json", R"({"root": {"name": "Frame", "components": [
        {"type": "SpriteRenderer", "sprite": "ui/shared"}]}})");
    test.writeAsset("scenes/Stage.scene.json", R"({"objects": [
        {"name": "Stage", "components": [{"type": "SpriteRenderer", "sprite": "stage/old"}]}, {"template": "Frame"}]})");
    test.writeAsset("scenes/Menu.scene.json", R"({"objects": [{"template": "Frame"}]})");
    test.engine().scenes().loadScene("Stage");
    test.step();
    // Weak pointers, because a strong one held by the test would itself keep the picture loaded
    // through the switch.
    const std::weak_ptr<const Texture2D> old = Resources::load<Texture2D>("stage/old");
    const std::weak_ptr<const Texture2D> shared = Resources::load<Texture2D>("ui/shared");
    const std::weak_ptr<const Template> frame = Resources::load<Template>("Frame");
    // An ordinary frame must not let go of anything; only a switch does.
    test.step();
    EXPECT_FALSE(old.expired()) << "shown by the scene";

    test.engine().scenes().loadScene("Menu");
    // "Menu" shows the Frame template but not the stage picture. The old scene's objects have to
    // be destroyed first, because until then they still hold that picture.
    test.step();
    EXPECT_TRUE(old.expired()) << "nothing but the cache held it after the switch";
    // Comparing pointers tells the kept texture from a fresh one with the same content.
    EXPECT_EQ(Resources::load<Texture2D>("ui/shared"), shared.lock()) << "still shown, still the cached one";
    EXPECT_FALSE(frame.expired()) << "only pictures are let go";
    EXPECT_EQ(Resources::load<Texture2D>("stage/old")->width(), 2) << "loaded afresh when asked for again";
}

TEST_F(ScenePrefetch, AnAsyncLoadParsesTheAssetFilesItFollowsForTheMainThreadToClaimOnce) {
    writeImage("ui/plain");
    test.writeAsset("Box.template.json", R"({"root": {"name": "Box", "components": [
        {"type": "SpriteRenderer", "sprite": "ui/plain"}]}})");
    test.writeAsset("Songs.asset.json", R"({"cover": "ui/plain"})");
    // "Box" is a template the build needs, while "Songs" is just an object's name. That gives one
    // document that gets claimed and one that is left waiting.
    test.writeAsset("scenes/Boxes.scene.json", R"({"objects": [{"template": "Box"}, {"name": "Songs"}]})");
    const std::filesystem::path box = test.assetsDir() / "Box.template.json";
    const std::filesystem::path songs = test.assetsDir() / "Songs.asset.json";
    SceneLoad load = test.engine().scenes().loadSceneAsync("Boxes");
    load.setAllowSceneActivation(false);
    for (int i = 0; i < 600 && load.progress() < 0.9f; ++i) test.step();
    EXPECT_TRUE(prefetchedDocuments::waiting(songs)) << "parsed on the worker: nothing on the main thread asks for it";
    EXPECT_FALSE(prefetchedDocuments::waiting(box)) << "claimed by the build of the scene's objects";
    load.setAllowSceneActivation(true);
    test.step();
    // The entry sets no name of its own, so the object carries the name of the template's root.
    EXPECT_EQ(test.engine().scenes().activeScene().rootObjects().front()->name(), "Box");
    test.engine().scenes().loadSceneAsync("Boxes");
    EXPECT_FALSE(prefetchedDocuments::waiting(songs)) << "what a scene left unclaimed goes at the next load";
}

TEST_F(ScenePrefetch, ADocumentParsedAheadIsHandedOverOnceThenTheFileIsReadAgain) {
    test.writeAsset("Note.asset.json", R"({"from": "the file"})");
    const std::filesystem::path file = test.assetsDir() / "Note.asset.json";
    // The waiting document differs from the file on purpose, so the value read shows which of the
    // two it came from.
    prefetchedDocuments::put(file, Json::parse(R"({"from": "the worker"})"));
    EXPECT_EQ(readAssetDocument(file).value()["from"], "the worker");
    // The first read used up the waiting document, so later changes to the file can't stay hidden
    // behind it.
    EXPECT_EQ(readAssetDocument(file).value()["from"], "the file");
}

}  // namespace
