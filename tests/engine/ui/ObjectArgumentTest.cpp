// Authored listeners that name an object of their file as the argument:
// a button that opens the panel it names.
#include <gtest/gtest.h>

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall::test;

namespace {

// Stands in for a game component with a method that takes an object. The count tells a call with
// no object apart from no call at all, which the stored reference alone could not.
class PanelOpener : public Component {
public:
    Ref<SceneObject> opened;
    int calls = 0;
    // The panel may be null, as when the object named in the file has been destroyed.
    void open(SceneObject* panel) {
        opened = panel;
        ++calls;
    }
    static void describe(Schema<PanelOpener>& s) { s.method("open", &PanelOpener::open); }
};
// Runs during static initialisation, so the template can name the type in any test.
const bool registered = ComponentType::registerType<PanelOpener>();

// Both buttons call the same method and differ in the argument: "Open" refers to the panel by its
// id, "Wrong" passes a number.
constexpr const char* kMenu = R"({"root": { "name": "Menu", "components": [ { "type": "PanelOpener", "id": "opener" } ],
  "children": [
    { "name": "Panel", "id": "panel" },
    { "name": "Open", "rect": {}, "components": [ { "type": "Button", "id": "open",
        "onClick": [ { "target": {"ref": "opener"}, "method": "open", "argument": {"ref": "panel"} } ] } ] },
    { "name": "Wrong", "rect": {}, "components": [ { "type": "Button", "id": "wrong",
        "onClick": [ { "target": {"ref": "opener"}, "method": "open", "argument": 3 } ] } ] } ] }})";

TEST(ObjectArgument, ReachesTheMethodAsTheObjectOfTheCopy) {
    TestEngine test;
    test.writeAsset("Menu.template.json", kMenu);
    SceneObject* first = instantiate("Menu");
    // With two copies of one file the id "panel" exists twice, so this shows which one the
    // listener of the second copy gets.
    SceneObject* second = instantiate("Menu");
    ASSERT_TRUE(first && second);
    // press() clicks from code, so neither a canvas nor an event system is needed.
    second->findChild("Open")->getComponent<Button>()->press();
    auto* opener = second->getComponent<PanelOpener>();
    EXPECT_EQ(opener->opened.get(), second->findChild("Panel")) << "the reference follows the copy";
    EXPECT_EQ(first->getComponent<PanelOpener>()->calls, 0);
}

TEST(ObjectArgument, AnotherKindOfArgumentIsRefusedWithALogLine) {
    TestEngine test;
    test.writeAsset("Menu.template.json", kMenu);
    SceneObject* menu = instantiate("Menu");
    menu->findChild("Wrong")->getComponent<Button>()->press();
    // A mismatched argument stops the call altogether. The method is not run with an empty object
    // in its place.
    EXPECT_EQ(menu->getComponent<PanelOpener>()->calls, 0);
    EXPECT_TRUE(test.loggedContaining("does not take that argument"));
}

TEST(ObjectArgument, ADestroyedObjectArrivesAsNone) {
    TestEngine test;
    test.writeAsset("Menu.template.json", kMenu);
    SceneObject* menu = instantiate("Menu");
    // Destroyed after loading, so the reference had already been resolved and now points at a dead
    // object.
    Object::destroyImmediate(menu->findChild("Panel"));
    menu->findChild("Open")->getComponent<Button>()->press();
    auto* opener = menu->getComponent<PanelOpener>();
    // The listener still fires, and the method gets null rather than a dangling pointer.
    EXPECT_EQ(opener->calls, 1);
    EXPECT_EQ(opener->opened.get(), nullptr);
}

}  // namespace
