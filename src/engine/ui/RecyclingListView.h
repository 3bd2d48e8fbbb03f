#pragma once
// A scroll list for long lists (thousands of rows): only the rows in the
// viewport exist as active views, and views leaving it are recycled for the
// rows coming in. It drives the ScrollRect on its object: the content is laid
// out from the top (vertical) or the left (horizontal), the rows' start
// offsets are prefix sums of their sizes, and the visible rows are found by
// binary search, so a frame's cost depends on the rows shown, not on the rows
// in the list. Scroll positions are content units from the start
// (0 = first row at the top or left edge).
//
// Invariant: the active views are exactly the rows startDataIndex() to
// endDataIndex(), kept in row order.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/RecyclingListCell.h"
#include "engine/ui/RecyclingListDataSource.h"

namespace engine {

class ScrollRect;
class RectTransform;

struct ListPadding {
    float top = 0, bottom = 0, left = 0, right = 0;

    static void describe(Schema<ListPadding>& s) {
        s.field("top", &ListPadding::top)
            .field("bottom", &ListPadding::bottom)
            .field("left", &ListPadding::left)
            .field("right", &ListPadding::right);
    }
};

class RecyclingListView : public Component {
public:
    enum class Orientation { Vertical, Horizontal };
    using Ease = std::function<float(float)>;

    // The source must outlive the list or be a component (then its destruction is noticed).
    void setDataSource(RecyclingListDataSource* source);
    RecyclingListDataSource* dataSource() const;

    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation orientation) { orientation_ = orientation; }
    float spacing() const { return spacing_; }
    void setSpacing(float spacing) { spacing_ = spacing; }
    const ListPadding& padding() const { return padding_; }
    void setPadding(const ListPadding& padding) { padding_ = padding; }

    // A recycled view of the prototype's identifier (its cell identifier, or
    // its object's name), or a new copy of it under the content. Active.
    RecyclingListCell* getCellView(const RecyclingListCell& prototype);
    // The same for a packaged template; its name is the identifier.
    RecyclingListCell* getCellView(std::string_view templateName);

    // Asks the data source for the rows again and shows them from
    // `scrollPositionFactor` (0 start .. 1 end).
    void reloadData(float scrollPositionFactor = 0);
    // Re-runs refreshCellView on the active views.
    void refreshActiveCellViews();
    // Scrolls so the point `cellOffset` (0 start .. 1 end of the row) of the
    // row lands at `scrollerOffset` (0 start .. 1 end of the viewport); with
    // a duration above zero it glides there, shaped by `ease` (linear when empty).
    void jumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, float duration = 0,
                         Ease ease = {}, std::function<void()> completed = {});
    bool isJumping() const { return jump_.active; }

    float scrollPosition() const;
    // Clamped to 0..scrollSize().
    void setScrollPosition(float position);
    // 0 start .. 1 end; 0 when everything fits.
    float normalizedScrollPosition() const;
    void setNormalizedScrollPosition(float position);
    // How far the content can scroll.
    float scrollSize() const;
    float viewportSize() const;
    // Start of a row, from the content's start.
    float cellPosition(int dataIndex) const;
    int numberOfCells() const { return static_cast<int>(sizes_.size()); }

    // First and last rows in view; -1 when none.
    int startDataIndex() const { return activeFirst_ <= activeLast_ ? activeFirst_ : -1; }
    int endDataIndex() const { return activeFirst_ <= activeLast_ ? activeLast_ : -1; }
    // The active view of a row in view, or none.
    RecyclingListCell* cellViewAtDataIndex(int dataIndex) const;
    std::size_t activeCellCount() const { return active_.size(); }
    // Views made so far (active and recycled).
    int instantiatedCellCount() const { return instantiated_; }

    // The list, the scroll rect's normalized position and scrollPosition(),
    // whenever the content moves.
    Event<RecyclingListView&, Vec2, float>& scrolled() { return scrolled_; }

    static void describe(Schema<RecyclingListView>& s);

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    struct Jump {
        bool active = false;
        float from = 0, to = 0, duration = 0, elapsed = 0;
        Ease ease;
        std::function<void()> completed;
    };

    ScrollRect* scroller() const;
    RectTransform* content() const;
    void prepareContent(float contentSize);
    void onScrolled(Vec2 normalized);
    void refreshVisible();
    void recycle(RecyclingListCell* cell);
    void recycleAll();
    RecyclingListCell* makeView(int dataIndex);
    void placeView(RecyclingListCell& cell, int dataIndex);
    RecyclingListCell* takeRecycled(const std::string& identifier);
    RecyclingListCell* adopt(SceneObject* copy, const std::string& identifier);
    float contentSize() const;

    Orientation orientation_ = Orientation::Vertical;
    float spacing_ = 0;
    ListPadding padding_;

    RecyclingListDataSource* source_ = nullptr;
    Ref<Object> sourceObject_;
    bool sourceIsObject_ = false;
    // starts_[i]: offset of row i from the content's start; sizes_[i] its size.
    std::vector<float> starts_;
    std::vector<float> sizes_;
    std::deque<Ref<RecyclingListCell>> active_;
    int activeFirst_ = 0;
    int activeLast_ = -1;
    std::map<std::string, std::vector<Ref<RecyclingListCell>>> recycled_;
    int instantiated_ = 0;
    int scrollListener_ = 0;
    bool refreshing_ = false;
    Jump jump_;
    Event<RecyclingListView&, Vec2, float> scrolled_;
};

template <>
struct EnumNames<RecyclingListView::Orientation> {
    static constexpr std::array<std::pair<std::string_view, RecyclingListView::Orientation>, 2> values{
        {{"vertical", RecyclingListView::Orientation::Vertical},
         {"horizontal", RecyclingListView::Orientation::Horizontal}}};
};

}  // namespace engine
