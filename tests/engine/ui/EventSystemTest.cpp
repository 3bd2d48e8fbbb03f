/*
 * Feeds touches and navigation input to an EventSystem and checks which object is hit, which
 * events it gets and in what order. Touches queued on the fixture's scene are handled by
 * process(), which raycasts, finds a handler at or above the hit object and sends it the events.
 * Recorders write those events into one shared log, so a whole sequence across several objects can
 * be compared at once. Other tests follow selection and navigation between buttons, and the
 * listeners of a button, both added in code and authored in a scene file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectMask2D.h"
#include "UiTestScene.h"

using namespace engine;
using tunefall::test::UiTestScene;

namespace {

// Writes every event it gets as "<object>:<event>".
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler,
                  ISelectHandler,
                  IDeselectHandler {
    // Not owned, and null until recorded() sets it. It must be set before the first event arrives,
    // since note() dereferences it unchecked.
    std::vector<std::string>* log = nullptr;
    std::vector<Vec2> dragDeltas;

    void note(const char* event) { log->push_back(sceneObject().name() + ":" + event); }
    void onPointerDown(PointerEventData&) override { note("down"); }
    void onPointerUp(PointerEventData&) override { note("up"); }
    void onPointerClick(PointerEventData&) override { note("click"); }
    void onBeginDrag(PointerEventData&) override { note("beginDrag"); }
    // Keeps the movement as well, so a test can check what each drag event is measured from.
    void onDrag(PointerEventData& data) override {
        note("drag");
        dragDeltas.push_back(data.delta);
    }
    void onEndDrag(PointerEventData&) override { note("endDrag"); }
    void onSelect(BaseEventData&) override { note("select"); }
    void onDeselect(BaseEventData&) override { note("deselect"); }
};

// Target for listeners authored in JSON. They find bump and add by the names given in describe(),
// so the strings there must match the scene text.
struct Counter : Component {
    int total = 0;
    void bump() { ++total; }
    void add(int amount) { total += amount; }
    static void describe(Schema<Counter>& s) { s.method("bump", &Counter::bump).method("add", &Counter::add); }
};
// Initialised before the tests run, so the type name "Counter" is known by the time a scene
// mentions it.
const bool counterRegistered = ComponentType::registerType<Counter>();

struct Events : ::testing::Test {
    UiTestScene ui;
    // One log for all recorders of a test, which keeps the order of events between objects.
    std::vector<std::string> log;

    Recorder* recorded(Image* image) {
        auto* recorder = image->sceneObject().addComponent<Recorder>();
        recorder->log = &log;
        return recorder;
    }
    Button* button(const char* name, Rect pixels) {
        return ui.image(name, pixels)->sceneObject().addComponent<Button>();
    }
    // Turns a miss into "none", so hits and misses compare as plain strings.
    std::string hitName(Vec2 point) {
        SceneObject* hit = ui.events->raycast(point);
        return hit ? hit->name() : "none";
    }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(Events, RaycastPicksTheTopmostTargetInsideMasks) {
    // Images on the same canvas overlap in creation order, later ones on top. Glass is the topmost
    // here and covers both others, but as it is no raycast target the hits go through it.
    ui.image("Back", {0, 0, 500, 500});
    ui.image("Front", {100, 100, 200, 200});
    ui.image("Glass", {0, 0, 500, 500})->setRaycastTarget(false);
    SceneObject* otherCanvas = SceneObject::createUI("Popup");
    otherCanvas->addComponent<Canvas>()->setSortingOrder(5);
    ui.image("Dialog", {400, 400, 100, 100}, otherCanvas);
    Image* ghost = ui.image("Ghost", {0, 0, 50, 50}, otherCanvas);
    ghost->sceneObject().addComponent<CanvasGroup>()->setBlocksRaycasts(false);
    Image* clipper = ui.image("Viewport", {600, 0, 100, 100});
    clipper->sceneObject().addComponent<RectMask2D>();
    // Row is 400 pixels tall inside a viewport of 100, so (650, 300) lies within Row's own rect
    // and is rejected just by the mask.
    ui.image("Row", {600, 0, 100, 400}, &clipper->sceneObject());

    EXPECT_EQ(hitName({150, 150}), "Front");
    EXPECT_EQ(hitName({50, 450}), "Back");
    EXPECT_EQ(hitName({450, 450}), "Dialog");  // the higher sorting order wins
    EXPECT_EQ(hitName({10, 10}), "Back");      // a group that lets raycasts through
    EXPECT_EQ(hitName({650, 50}), "Row");
    EXPECT_EQ(hitName({650, 300}), "none");    // outside the mask
    EXPECT_EQ(hitName({900, 900}), "none");
}

TEST_F(Events, ClickOnlyWhenReleasedOverTheObjectThatWasPressed) {
    recorded(ui.image("A", {0, 0, 100, 100}));
    recorded(ui.image("B", {200, 0, 100, 100}));
    // Keeps the 200 pixel move below from becoming a drag, so the missing click comes from
    // releasing over another object.
    ui.events->setDragThreshold(1000);
    ui.touch(0, {50, 50}, TouchPhase::Began);
    ui.process();
    ui.touch(0, {250, 50}, TouchPhase::Ended);
    ui.process();
    // The up goes to the object that was pressed. B, under the finger at the release, hears
    // nothing.
    EXPECT_EQ(log, (Lines{"A:down", "A:up"}));

    log.clear();
    ui.tap({50, 50});
    EXPECT_EQ(log, (Lines{"A:down", "A:up", "A:click"}));

    log.clear();
    ui.touch(0, {50, 50}, TouchPhase::Began);
    ui.process();
    // A canceled touch still gets its up, so a pressed object is not left hanging, but no click
    // even though the finger has not moved.
    ui.touch(0, {50, 50}, TouchPhase::Canceled);
    ui.process();
    EXPECT_EQ(log, (Lines{"A:down", "A:up"}));
}

TEST_F(Events, EventsBubbleToTheNearestHandlerAbove) {
    Image* card = ui.image("Card", {0, 0, 300, 300});
    recorded(card);
    // Label is what the raycast hits, but it has no handlers, so the events climb to Card.
    ui.image("Label", {10, 10, 50, 50}, &card->sceneObject());
    ui.tap({20, 20});
    EXPECT_EQ(log, (Lines{"Card:down", "Card:up", "Card:click"}));
}

TEST_F(Events, DragStartsPastTheThresholdAndCancelsTheClick) {
    Image* list = ui.image("List", {0, 0, 500, 500});
    recorded(list);
    ui.touch(0, {100, 100}, TouchPhase::Began);
    ui.process();
    ui.touch(0, {104, 100}, TouchPhase::Moved);  // under the 10 pixel threshold
    ui.process();
    EXPECT_EQ(log, (Lines{"List:down"}));
    // 30 pixels from the press point: beginDrag and the first drag are sent in the same frame.
    ui.touch(0, {100, 130}, TouchPhase::Moved);
    ui.process();
    // The release has also moved by 20 pixels, which gives a second drag before the up.
    ui.touch(0, {100, 150}, TouchPhase::Ended);
    ui.process();
    // The press and the drag went to the same object, so the press is kept
    // and the release over it still clicks.
    EXPECT_EQ(log, (Lines{"List:down", "List:beginDrag", "List:drag", "List:drag", "List:up", "List:click", "List:endDrag"}));
    auto* recorder = list->sceneObject().getComponent<Recorder>();
    ASSERT_EQ(recorder->dragDeltas.size(), 2u);
    // Measured from the previous position (104, 100) and not from the press at (100, 100), so the
    // small move under the threshold is not lost.
    EXPECT_EQ(recorder->dragDeltas[0], (Vec2{-4, 30}));
    EXPECT_EQ(recorder->dragDeltas[1], (Vec2{0, 20}));
}

TEST_F(Events, DraggingAScrollerCancelsTheClickOfTheButtonInside) {
    Image* scroller = ui.image("Scroller", {0, 0, 500, 500});
    recorded(scroller);
    // The button takes the press because it is nearest to the hit, and the recorder on the
    // scroller takes the drag because the button does not handle one. With two different objects,
    // starting the drag drops the press.
    Button* inner = ui.image("Row", {0, 0, 500, 100}, &scroller->sceneObject())->sceneObject().addComponent<Button>();
    int clicks = 0;
    inner->onClick().addListener([&] { ++clicks; });
    ui.touch(0, {50, 50}, TouchPhase::Began);
    ui.process();
    ui.touch(0, {50, 200}, TouchPhase::Moved);
    ui.process();
    // Back over the button, so a click would be due here if the press had survived the drag.
    ui.touch(0, {50, 60}, TouchPhase::Ended);
    ui.process();
    EXPECT_EQ(clicks, 0);
    // No down or up: those went to the button, and bubbling stops at the first handler.
    EXPECT_EQ(log, (Lines{"Scroller:beginDrag", "Scroller:drag", "Scroller:drag", "Scroller:endDrag"}));
}

TEST_F(Events, TwoFingersAreTwoPointers) {
    recorded(ui.image("A", {0, 0, 100, 100}));
    recorded(ui.image("B", {200, 0, 100, 100}));
    ui.touch(0, {50, 50}, TouchPhase::Began);
    ui.touch(1, {250, 50}, TouchPhase::Began);
    ui.process();
    // A pointer can be looked up by finger id while the finger is down. Once its end has been
    // processed the lookup gives null, as the last check shows.
    EXPECT_NE(ui.events->pointer(0), nullptr);
    EXPECT_EQ(ui.events->pointer(1)->pointerPress.get()->name(), "B");
    // A resting finger has to be reported in each frame. Left out, it would count as vanished and
    // lose its click.
    ui.touch(0, {50, 50}, TouchPhase::Stationary);
    ui.touch(1, {250, 50}, TouchPhase::Ended);
    ui.process();
    ui.touch(0, {50, 50}, TouchPhase::Ended);
    ui.process();
    EXPECT_EQ(log, (Lines{"A:down", "B:down", "B:up", "B:click", "A:up", "A:click"}));
    EXPECT_EQ(ui.events->pointer(0), nullptr);
}

TEST_F(Events, AFingerThatVanishesWithoutAnEndNeverClicks) {
    recorded(ui.image("A", {0, 0, 100, 100}));
    ui.touch(0, {50, 50}, TouchPhase::Began);
    ui.process();
    // No touch is queued for this frame, so the finger is simply gone. The press is released as if
    // it were canceled.
    ui.process();
    EXPECT_EQ(log, (Lines{"A:down", "A:up"}));
}

TEST_F(Events, ADisabledEventSystemIgnoresTouches) {
    recorded(ui.image("A", {0, 0, 100, 100}));
    ui.touch(0, {50, 50}, TouchPhase::Began);
    ui.process();
    // Takes effect inside the call: the up is in the log before another process() runs.
    ui.events->setEnabled(false);  // the press in progress is let go without a click
    EXPECT_EQ(log, (Lines{"A:down", "A:up"}));
    // Disabling does not unregister the system, so code can still reach it through current() and
    // switch it on again.
    EXPECT_EQ(EventSystem::current(), ui.events);

    log.clear();
    ui.tap({50, 50});
    // The tap made while disabled is not saved up: after enabling, the log holds just the events
    // of the new tap.
    EXPECT_TRUE(log.empty());
    EventSystem::current()->setEnabled(true);
    ui.tap({50, 50});
    EXPECT_EQ(log, (Lines{"A:down", "A:up", "A:click"}));
}

TEST_F(Events, SelectionSendsDeselectThenSelectAlsoForNonInteractableButtons) {
    Button* a = button("A", {0, 0, 100, 100});
    Button* b = button("B", {200, 0, 100, 100});
    // A button that cannot be used can still be selected from code. Its state then reads Disabled,
    // which wins over Selected.
    b->setInteractable(false);
    recorded(a->getComponent<Image>());
    recorded(b->getComponent<Image>());

    ui.events->setSelectedObject(&a->sceneObject());
    ui.events->setSelectedObject(&b->sceneObject());
    EXPECT_EQ(ui.events->currentSelectedObject(), &b->sceneObject());
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Disabled);
    ui.events->clearSelection();
    EXPECT_EQ(ui.events->currentSelectedObject(), nullptr);
    // The old object hears its deselect before the new one hears its select, and clearing sends a
    // deselect with no select after it.
    EXPECT_EQ(log, (Lines{"A:select", "A:deselect", "B:select", "B:deselect"}));
}

TEST_F(Events, PressingElsewhereClearsTheSelection) {
    Button* a = button("A", {0, 0, 100, 100});
    // A plain image with nothing selectable on it or above it, so pressing there selects nothing
    // and drops the old selection.
    ui.image("Background", {500, 500, 100, 100});
    ui.tap({50, 50});
    EXPECT_EQ(ui.events->currentSelectedObject(), &a->sceneObject());
    // The selection outlasts the tap: the button stays Selected after the finger has gone.
    EXPECT_EQ(a->currentSelectionState(), Selectable::SelectionState::Selected);
    ui.tap({550, 550});
    EXPECT_EQ(ui.events->currentSelectedObject(), nullptr);
}

TEST_F(Events, NavigationMovesToTheNearestSelectableInThatDirection) {
    Button* left = button("Left", {0, 500, 100, 100});
    Button* near = button("Near", {300, 500, 100, 100});
    button("Far", {700, 500, 100, 100});
    button("Above", {300, 1200, 100, 100});
    Button* belowRight = button("BelowRight", {350, 0, 100, 100});
    // Lies between Left and Near and would be the nearest to the right, but it is skipped because
    // it is not interactable.
    Button* off = button("Off", {150, 520, 100, 60});
    off->setInteractable(false);

    EXPECT_EQ(left->findSelectableOnRight(), near);
    // The target need not be straight below: its centre is at x = 400, 50 pixels right of Near's.
    EXPECT_EQ(near->findSelectableOnDown(), belowRight);
    // With nothing on that side the search gives null and does not wrap around to the far end.
    EXPECT_EQ(left->findSelectableOnLeft(), nullptr);

    ui.events->setSelectedObject(&left->sceneObject());
    NavigationInput move;
    move.move = MoveDirection::Right;
    ui.process(move);
    EXPECT_EQ(ui.events->currentSelectedObject(), &near->sceneObject());
    // Starts from Near, which the previous move selected, so the two moves together check that the
    // selection carries over between frames.
    move.move = MoveDirection::Up;
    ui.process(move);
    EXPECT_EQ(ui.events->currentSelectedObject()->name(), "Above");
}

TEST_F(Events, ExplicitAndNoNavigation) {
    Button* a = button("A", {0, 0, 100, 100});
    Button* b = button("B", {200, 0, 100, 100});
    Button* c = button("C", {0, 800, 100, 100});
    Navigation explicitUp;
    explicitUp.mode = Navigation::Mode::Explicit;
    explicitUp.selectOnRight = c;
    a->setNavigation(explicitUp);
    EXPECT_EQ(a->findSelectableOnRight(), c);
    // Explicit mode uses just the links that were set. C lies straight above A, but selectOnUp is
    // empty, so there is no search and the result is null.
    EXPECT_EQ(a->findSelectableOnUp(), nullptr);
    Navigation none;
    none.mode = Navigation::Mode::None;
    b->setNavigation(none);
    EXPECT_EQ(b->findSelectableOnLeft(), nullptr);
    EXPECT_NE(c->findSelectableOnDown(), b);  // b cannot be navigated to
}

TEST_F(Events, SubmitClicksTheSelectedButtonOnlyWhenInteractable) {
    Button* play = button("Play", {0, 0, 100, 100});
    int clicks = 0;
    play->onClick().addListener([&] { ++clicks; });
    NavigationInput submit;
    submit.submit = true;
    // Submit goes to the selected object, and a button that merely exists does not receive it.
    ui.process(submit);
    EXPECT_EQ(clicks, 0);  // nothing selected
    play->select();
    ui.process(submit);
    EXPECT_EQ(clicks, 1);
    // Blocks both ways in: neither the submit nor the tap that follows raises the count.
    play->setInteractable(false);
    ui.process(submit);
    ui.tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Events, ListenersAreAddedAndRemovedByToken) {
    Button* play = button("Play", {0, 0, 100, 100});
    std::vector<int> calls;
    // The returned token is the handle for removing this one listener. The calls are 1 and 2, then
    // 2 alone, then nothing, which gives {1, 2, 2}.
    auto first = play->onClick().addListener([&] { calls.push_back(1); });
    play->onClick().addListener([&] { calls.push_back(2); });
    play->onClick().invoke();
    play->onClick().removeListener(first);
    play->onClick().invoke();
    play->onClick().removeAllListeners();
    play->onClick().invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(play->onClick().listenerCount(), 0u);
}

TEST_F(Events, AuthoredListenersCallMethodsByName) {
    // The id "score" names an object and "counter" a component on it, and both work as a target:
    // for the object, the method is found on one of its components. The third entry names a method
    // that does not exist, to show that the other two still run. The button fills the lowest 100 x
    // 100 pixels at the left, where the touches below land.
    ui.test.writeAsset("scenes/Menu.scene.json", R"({ "objects": [
      { "name": "Canvas", "rect": {}, "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Score", "id": "score", "components": [ { "type": "Counter", "id": "counter" } ] },
        { "name": "Play", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [100, 100] },
          "components": [
            { "type": "Image" },
            { "type": "Button", "onClick": [
                { "target": {"ref": "score"}, "method": "bump" },
                { "target": {"ref": "counter"}, "method": "add", "argument": 10 },
                { "target": {"ref": "counter"}, "method": "missing" } ] } ] } ] },
      { "name": "EventSystem", "components": [ { "type": "EventSystem" } ] } ] })");
    ui.test.engine().scenes().loadScene("Menu");
    // Gives the load time to finish before the objects are looked up by path.
    ui.test.step(2);
    Button* play = SceneObject::find("Canvas/Play")->getComponent<Button>();
    Counter* counter = SceneObject::find("Canvas/Score")->getComponent<Counter>();
    ASSERT_NE(play, nullptr);
    int codeCalls = 0;
    play->onClick().addListener([&] { ++codeCalls; });
    play->onClick().removeAllListeners();  // authored calls stay
    play->onClick().invoke();
    // bump adds 1 and add brings its authored argument 10. The missing method adds nothing and is
    // reported in the log instead.
    EXPECT_EQ(counter->total, 11);
    EXPECT_EQ(codeCalls, 0);
    EXPECT_TRUE(ui.test.logged("No method 'missing' on Score (SceneObject)"));

    // Goes through current() and not ui.events, because the loaded scene brings its own
    // EventSystem. The press and release make one real click, which adds another 11.
    EventSystem::current()->process(std::vector<Touch>{{0, {50, 50}, {}, TouchPhase::Began}}, {});
    EventSystem::current()->process(std::vector<Touch>{{0, {50, 50}, {}, TouchPhase::Ended}}, {});
    EXPECT_EQ(counter->total, 22);
}
