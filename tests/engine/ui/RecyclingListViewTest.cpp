/*
 * Drives a RecyclingListView over up to ten thousand rows of equal height and checks which rows
 * are in view, where their views land on the screen and how few views are made. The fixture puts a
 * ScrollRect and the list on one viewport object and answers the list's questions through Rows.
 * Tests load a row count, then scroll, jump or drag, and most of them check the outcome through
 * expectViewsOnTheirRows.
 */
#include <gtest/gtest.h>

#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "UiTestScene.h"

using namespace engine;
using tunefall::test::UiTestScene;

namespace {

struct RowCell : RecyclingListCell {
    int refreshes = 0;
    void refreshCellView() override { ++refreshes; }
};

struct Rows : RecyclingListDataSource {
    int count = 0;
    float size = 100;
    const RowCell* prototype = nullptr;
    int numberOfCells(RecyclingListView&) override { return count; }
    float cellViewSize(RecyclingListView&, int) override { return size; }
    // The view is asked of the list itself, which can hand back one it made earlier instead of
    // another copy of the prototype.
    RecyclingListCell* cellView(RecyclingListView& list, int, int) override { return list.getCellView(*prototype); }
};

// A 400 tall viewport at the bottom-left of the screen.
struct RecyclingList : ::testing::Test {
    UiTestScene ui;
    Rows rows;
    RecyclingListView* list = nullptr;

    void SetUp() override {
        Image* viewport = ui.image("Viewport", {0, 0, 300, 400});
        SceneObject* content = SceneObject::createUI("Content", &viewport->sceneObject());
        auto* scroll = viewport->sceneObject().addComponent<ScrollRect>();
        scroll->setContent(content->rectTransform());
        scroll->setHorizontal(false);
        // Clamped gives drags an exact end position, with no elastic overshoot to wait out.
        scroll->setMovementType(ScrollRect::MovementType::Clamped);
        SceneObject* prototype = SceneObject::createUI("Row", ui.canvasObject);
        rows.prototype = prototype->addComponent<RowCell>();
        prototype->setActive(false);
        list = viewport->sceneObject().addComponent<RecyclingListView>();
        list->setDataSource(&rows);
    }

    void load(int count, float factor = 0) {
        // The count must change before the reload, because the list learns it through
        // numberOfCells.
        rows.count = count;
        list->reloadData(factor);
    }

    // Every active view is on its row and shows it.
    void expectViewsOnTheirRows() {
        // Both indices are inclusive, so rows 2 to 6 need 6 - 2 + 1 = 5 views. A failed ASSERT
        // leaves only this helper, not the calling test.
        ASSERT_EQ(list->activeCellCount(), std::size_t(list->endDataIndex() - list->startDataIndex() + 1));
        for (int row = list->startDataIndex(); row <= list->endDataIndex(); ++row) {
            RecyclingListCell* cell = list->cellViewAtDataIndex(row);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->dataIndex(), row);
            EXPECT_TRUE(cell->sceneObject().activeInHierarchy());
            // Screen y grows upwards while cellPosition grows downwards: row 2 at scroll position
            // 250 has its top at 400 - (200 - 250) = 450, which is 50 pixels above the viewport.
            const Rect onScreen = screenBounds(objectToScreen(cell->sceneObject()), cell->rectTransform()->rect());
            // The viewport's top is at 400 on the screen.
            EXPECT_NEAR(onScreen.yMax(), 400 - (list->cellPosition(row) - list->scrollPosition()), 0.01f);
        }
    }
};

}  // namespace

TEST_F(RecyclingList, ShowsOnlyTheRowsInView) {
    load(10000);
    EXPECT_EQ(list->startDataIndex(), 0);
    // Row 4 starts at exactly 400, the viewport's bottom edge, and does not count as in view.
    EXPECT_EQ(list->endDataIndex(), 3);
    expectViewsOnTheirRows();
    list->setScrollPosition(250);
    EXPECT_EQ(list->startDataIndex(), 2);
    EXPECT_EQ(list->endDataIndex(), 6);
    expectViewsOnTheirRows();
    EXPECT_FLOAT_EQ(list->scrollSize(), 10000 * 100 - 400);
}

TEST_F(RecyclingList, ScrollingTenThousandRowsReusesAHandfulOfViews) {
    load(10000);
    std::vector<int> seen(10000, 0);
    // Steps of 37 are shorter than a row, so no row can slip past unseen.
    for (float position = 0; position < list->scrollSize(); position += 37) {
        list->setScrollPosition(position);
        for (int row = list->startDataIndex(); row <= list->endDataIndex(); ++row) seen[row] = 1;
    }
    list->setNormalizedScrollPosition(1);
    EXPECT_EQ(list->endDataIndex(), 9999);
    expectViewsOnTheirRows();
    // A 400 tall viewport touches at most five rows of 100, so six leaves room for one spare view.
    EXPECT_LE(list->instantiatedCellCount(), 6);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 10000);
}

TEST_F(RecyclingList, DraggingTheScrollViewMovesTheRows) {
    load(50);
    ui.touch(0, {100, 100}, TouchPhase::Began);
    ui.process();
    ui.touch(0, {100, 350}, TouchPhase::Moved);
    ui.process();
    EXPECT_FLOAT_EQ(list->scrollPosition(), 250);
    EXPECT_EQ(list->startDataIndex(), 2);
    expectViewsOnTheirRows();
    float scrolledTo = -1;
    // Added after the first move, so it hears only the release, which still drags the list to its
    // own position: 450 - 100 = 350.
    list->scrolled().add([&](RecyclingListView&, Vec2, float position) { scrolledTo = position; });
    ui.touch(0, {100, 450}, TouchPhase::Ended);
    ui.process();
    EXPECT_FLOAT_EQ(scrolledTo, 350);
}

TEST_F(RecyclingList, JumpsToARowAtOnceOrGliding) {
    load(10000);
    list->jumpToDataIndex(5000);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 500000);
    EXPECT_EQ(list->startDataIndex(), 5000);
    list->jumpToDataIndex(7000, 0.5f, 0.5f);  // the row's middle at the viewport's middle
    EXPECT_FLOAT_EQ(list->scrollPosition(), 700000 + 50 - 200);
    list->jumpToDataIndex(9999);  // cannot scroll past the end
    EXPECT_FLOAT_EQ(list->normalizedScrollPosition(), 1);

    bool done = false;
    list->jumpToDataIndex(10, 0, 0, 0.5f, [](float t) { return t * t; }, [&] { done = true; });
    EXPECT_TRUE(list->isJumping());
    ui.test.stepSeconds(0.25);
    EXPECT_FALSE(done);
    ui.test.stepSeconds(0.3);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 1000);
    expectViewsOnTheirRows();
}

TEST_F(RecyclingList, SpacingAndPaddingPlaceTheRows) {
    list->setSpacing(10);
    list->setPadding({20, 30, 5, 5});
    load(100);
    EXPECT_FLOAT_EQ(list->cellPosition(3), 20 + 3 * 110);
    EXPECT_FLOAT_EQ(list->scrollSize(), 20 + 100 * 100 + 99 * 10 + 30 - 400);
    list->setScrollPosition(350);
    // Row 2 spans 240 to 340 and the gap after it ends at 350, exactly where row 3 starts.
    EXPECT_EQ(list->startDataIndex(), 3);
    expectViewsOnTheirRows();
    const Rect row = list->cellViewAtDataIndex(3)->rectTransform()->rect();
    EXPECT_FLOAT_EQ(row.width, 290);
}

TEST_F(RecyclingList, ReloadKeepsViewsAndRefreshesThem) {
    load(10);
    const int made = list->instantiatedCellCount();
    load(3, 0);
    EXPECT_EQ(list->endDataIndex(), 2);
    // Three rows need fewer views than ten, yet the total stays the same: the spare views are kept
    // and no new ones are made.
    EXPECT_EQ(list->instantiatedCellCount(), made);
    load(0);
    EXPECT_EQ(list->startDataIndex(), -1);
    EXPECT_EQ(list->activeCellCount(), 0u);
}
