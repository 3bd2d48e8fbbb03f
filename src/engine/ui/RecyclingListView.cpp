/*
 * Shows a long list with views for just the rows in the viewport. reloadData asks the data source
 * for row sizes and builds starts_ and sizes_, the tables that the position and visibility code
 * reads. Scrolling leads to refreshVisible, which recycles views of rows that left and has
 * makeView fetch views for rows that entered. The source normally gets those from getCellView,
 * which reuses a pooled view or instantiates the template. active_ holds the views of rows
 * activeFirst_ to activeLast_ in order. Jumps move the content over several updates.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Time.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {
const bool registered = ComponentType::registerType<RecyclingListView>();
}

void RecyclingListView::describe(Schema<RecyclingListView>& s) {
    s.field("orientation", &RecyclingListView::orientation_)
        .field("spacing", &RecyclingListView::spacing_)
        .field("padding", &RecyclingListView::padding_);
}

void RecyclingListView::setDataSource(RecyclingListDataSource* source) {
    // Stores the source without reloading. Call reloadData afterwards, or new views come from this
    // source while sizes and count are still the old ones.
    source_ = source;
    auto* object = dynamic_cast<Object*>(source);
    sourceIsObject_ = object != nullptr;
    sourceObject_ = object;
}

RecyclingListDataSource* RecyclingListView::dataSource() const {
    // Tells a destroyed source object from a source that never was an Object. The latter cannot be
    // tracked, so its owner must keep it alive or reset it.
    if (sourceIsObject_ && !sourceObject_) return nullptr;
    return source_;
}

ScrollRect* RecyclingListView::scroller() const { return getComponent<ScrollRect>(); }

RectTransform* RecyclingListView::content() const {
    const ScrollRect* scroll = scroller();
    return scroll ? scroll->content() : nullptr;
}

void RecyclingListView::onEnable() {
    ScrollRect* scroll = scroller();
    if (!scroll || !scroll->content()) {
        Log::error("RecyclingListView on " + sceneObject().toString() + " needs a ScrollRect with content on its object");
        return;
    }
    // Subscribes to scrolling but loads no rows; they appear after reloadData.
    scrollListener_ = scroll->onValueChanged().addListener([this](Vec2 normalized) { onScrolled(normalized); });
}

void RecyclingListView::onDisable() {
    if (ScrollRect* scroll = scroller()) scroll->onValueChanged().removeListener(scrollListener_);
    scrollListener_ = 0;
    // Drops a running jump without calling its completed callback.
    jump_ = {};
}

float RecyclingListView::viewportSize() const {
    const ScrollRect* scroll = scroller();
    const RectTransform* view = scroll ? scroll->viewport() : nullptr;
    if (!view) return 0;
    return orientation_ == Orientation::Vertical ? view->rect().height : view->rect().width;
}

float RecyclingListView::contentSize() const {
    const bool vertical = orientation_ == Orientation::Vertical;
    const float end = vertical ? padding_.bottom : padding_.right;
    if (sizes_.empty()) return (vertical ? padding_.top : padding_.left) + end;
    // No spacing follows the last row. With padding 10 at both ends, spacing 5 and three rows of
    // 100, the starts are 10, 115 and 220 and the content is 330 long.
    return starts_.back() + sizes_.back() + end;
}

float RecyclingListView::scrollSize() const { return std::max(0.0f, contentSize() - viewportSize()); }

float RecyclingListView::cellPosition(int dataIndex) const {
    if (dataIndex < 0 || dataIndex >= numberOfCells()) return 0;
    return starts_[dataIndex];
}

float RecyclingListView::scrollPosition() const {
    const RectTransform* box = content();
    if (!box) return 0;
    // Content moves up (positive y) or left (negative x) as the list scrolls, so the sign flips
    // for horizontal lists to make the position grow from 0.
    return orientation_ == Orientation::Vertical ? box->anchoredPosition().y : -box->anchoredPosition().x;
}

void RecyclingListView::setScrollPosition(float position) {
    RectTransform* box = content();
    if (!box) return;
    position = std::clamp(position, 0.0f, scrollSize());
    const Vec2 at = box->anchoredPosition();
    const Vec2 target = orientation_ == Orientation::Vertical ? Vec2{at.x, position} : Vec2{-position, at.y};
    scroller()->setContentPosition(target);
}

float RecyclingListView::normalizedScrollPosition() const {
    const float size = scrollSize();
    // Content that fits the viewport has no scroll range; 0 avoids dividing by it.
    return size > 0 ? std::clamp(scrollPosition() / size, 0.0f, 1.0f) : 0;
}

void RecyclingListView::setNormalizedScrollPosition(float position) { setScrollPosition(clamp01(position) * scrollSize()); }

void RecyclingListView::prepareContent(float size) {
    // The caller must have checked that the content exists. The box is pinned to the starting edge
    // and stretched across the other axis, so growing it does not move the first row.
    RectTransform* box = content();
    if (orientation_ == Orientation::Vertical) {
        box->setAnchorMin({0, 1});
        box->setAnchorMax({1, 1});
        box->setPivot({0.5f, 1});
        box->setSizeDelta({0, size});
    } else {
        box->setAnchorMin({0, 0});
        box->setAnchorMax({0, 1});
        box->setPivot({0, 0.5f});
        box->setSizeDelta({size, 0});
    }
}

void RecyclingListView::reloadData(float factor) {
    // Views go back to the pool before the tables are rebuilt, so the new rows can reuse them.
    recycleAll();
    starts_.clear();
    sizes_.clear();
    jump_ = {};
    RecyclingListDataSource* source = dataSource();
    RectTransform* box = content();
    if (!box) return;
    const int count = source ? std::max(0, source->numberOfCells(*this)) : 0;
    float at = orientation_ == Orientation::Vertical ? padding_.top : padding_.left;
    for (int i = 0; i < count; ++i) {
        float size = source->cellViewSize(*this, i);
        // Written as a negation so that NaN is caught along with negative sizes; either would
        // spoil the starts of the rows after it.
        if (!(size >= 0)) {
            Log::warning("RecyclingListView: row " + std::to_string(i) + " has no valid size; shown as 0");
            size = 0;
        }
        starts_.push_back(at);
        sizes_.push_back(size);
        at += size + spacing_;
    }
    prepareContent(contentSize());
    scroller()->stopMovement();
    // 0 shows the start of the list, 1 its end.
    const float position = clamp01(factor) * scrollSize();
    const Vec2 current = box->anchoredPosition();
    box->setAnchoredPosition(orientation_ == Orientation::Vertical ? Vec2{current.x, position} : Vec2{-position, current.y});
    refreshVisible();
}

void RecyclingListView::onScrolled(Vec2 normalized) {
    // Rows are updated before the event, so listeners find the views that belong to the new
    // position.
    refreshVisible();
    scrolled_.raise(*this, normalized, scrollPosition());
}

void RecyclingListView::refreshVisible() {
    // Fetching or deactivating views can run code that leads back here; a nested call must not
    // touch active_ while it is half updated.
    if (refreshing_) return;
    refreshing_ = true;
    const int count = numberOfCells();
    const float from = scrollPosition();
    const float to = from + viewportSize();
    // First row ending after the view's start; last row starting before its end.
    int first = 0;
    {
        // Binary search over the row ends. With starts 10, 115 and 220, sizes 100 and a view from
        // 110 to 260, row 0 ends exactly at 110 and is skipped, so first is 1; last becomes 2.
        int low = 0, high = count;
        while (low < high) {
            const int mid = (low + high) / 2;
            if (starts_[mid] + sizes_[mid] <= from) low = mid + 1;
            else high = mid;
        }
        first = low;
    }
    const int last = static_cast<int>(std::lower_bound(starts_.begin(), starts_.end(), to) - starts_.begin()) - 1;
    if (first > last || count == 0) {
        recycleAll();
    } else {
        // No overlap with the shown rows: release them and begin with an empty range just before
        // first, which the loops below fill.
        if (active_.empty() || last < activeFirst_ || first > activeLast_) {
            recycleAll();
            activeFirst_ = first;
            activeLast_ = first - 1;
        }
        // Rows that left are released before new ones are made, so their views can be reused in
        // the same pass.
        for (; activeFirst_ < first; ++activeFirst_) {
            recycle(active_.front().get());
            active_.pop_front();
        }
        for (; activeLast_ > last; --activeLast_) {
            recycle(active_.back().get());
            active_.pop_back();
        }
        while (activeFirst_ > first) active_.push_front(makeView(--activeFirst_));
        while (activeLast_ < last) active_.push_back(makeView(++activeLast_));
    }
    refreshing_ = false;
}

RecyclingListCell* RecyclingListView::makeView(int dataIndex) {
    RecyclingListDataSource* source = dataSource();
    RecyclingListCell* cell = source ? source->cellView(*this, dataIndex, dataIndex) : nullptr;
    // The null still takes its slot in active_, which keeps slot and row number in step.
    if (!cell) {
        Log::error("RecyclingListView: the data source gave no view for row " + std::to_string(dataIndex));
        return nullptr;
    }
    placeView(*cell, dataIndex);
    cell->refreshCellView();
    return cell;
}

void RecyclingListView::placeView(RecyclingListCell& cell, int dataIndex) {
    cell.dataIndex_ = dataIndex;
    cell.cellIndex_ = dataIndex;
    SceneObject& object = cell.sceneObject();
    if (object.parent() != &content()->sceneObject()) object.setParent(&content()->sceneObject(), false);
    RectTransform* rect = object.rectTransform();
    if (!rect) return;
    if (orientation_ == Orientation::Vertical) {
        rect->setAnchorMin({0, 1});
        rect->setAnchorMax({1, 1});
        rect->setPivot({0.5f, 1});
        // With stretched anchors the size is relative to the content. Left 20 and right 10 in a
        // content 300 wide give a width of 270 and a shift of 5, so the row spans 20 to 290.
        rect->setSizeDelta({-(padding_.left + padding_.right), sizes_[dataIndex]});
        rect->setAnchoredPosition({(padding_.left - padding_.right) / 2, -starts_[dataIndex]});
    } else {
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({0, 1});
        rect->setPivot({0, 0.5f});
        rect->setSizeDelta({sizes_[dataIndex], -(padding_.top + padding_.bottom)});
        rect->setAnchoredPosition({starts_[dataIndex], (padding_.bottom - padding_.top) / 2});
    }
}

void RecyclingListView::recycle(RecyclingListCell* cell) {
    // Null stands for a row without a view or a view destroyed meanwhile.
    if (!cell) return;
    cell->dataIndex_ = -1;
    cell->cellIndex_ = -1;
    cell->sceneObject().setActive(false);
    recycled_[cell->cellIdentifier()].push_back(cell);
}

void RecyclingListView::recycleAll() {
    for (const auto& cell : active_) recycle(cell.get());
    active_.clear();
    // An empty range, last before first, makes cellViewAtDataIndex return null for any index.
    activeFirst_ = 0;
    activeLast_ = -1;
}

void RecyclingListView::refreshActiveCellViews() {
    // Refreshes the shown views in place; sizes, count and view assignment stay as they are.
    for (const auto& cell : active_) {
        if (RecyclingListCell* view = cell.get()) view->refreshCellView();
    }
}

RecyclingListCell* RecyclingListView::cellViewAtDataIndex(int dataIndex) const {
    if (dataIndex < activeFirst_ || dataIndex > activeLast_) return nullptr;
    // The deque starts at activeFirst_: with rows 4 to 8 shown, row 6 is entry 2.
    return active_[dataIndex - activeFirst_].get();
}

RecyclingListCell* RecyclingListView::takeRecycled(const std::string& identifier) {
    auto found = recycled_.find(identifier);
    if (found == recycled_.end()) return nullptr;
    auto& pool = found->second;
    while (!pool.empty()) {
        RecyclingListCell* cell = pool.back().get();
        pool.pop_back();
        // Pooled views may have been destroyed while waiting; those entries are dropped.
        if (!cell) continue;
        cell->sceneObject().setActive(true);
        return cell;
    }
    return nullptr;
}

RecyclingListCell* RecyclingListView::adopt(SceneObject* copy, const std::string& identifier) {
    if (!copy) return nullptr;
    copy->setActive(true);
    auto* cell = copy->getComponent<RecyclingListCell>();
    if (!cell) {
        Log::error("RecyclingListView: cell template '" + identifier + "' has no RecyclingListCell");
        Object::destroy(copy);
        return nullptr;
    }
    // Must equal the key used for the lookup, because recycle files the view under its own
    // identifier.
    cell->setCellIdentifier(identifier);
    ++instantiated_;
    return cell;
}

RecyclingListCell* RecyclingListView::getCellView(const RecyclingListCell& prototype) {
    const std::string identifier =
        prototype.cellIdentifier().empty() ? prototype.sceneObject().name() : prototype.cellIdentifier();
    if (RecyclingListCell* cell = takeRecycled(identifier)) return cell;
    if (!content()) return nullptr;
    return adopt(instantiate(prototype.sceneObject(), &content()->sceneObject()), identifier);
}

RecyclingListCell* RecyclingListView::getCellView(std::string_view templateName) {
    const std::string identifier(templateName);
    if (RecyclingListCell* cell = takeRecycled(identifier)) return cell;
    if (!content()) return nullptr;
    return adopt(instantiate(templateName, &content()->sceneObject()), identifier);
}

void RecyclingListView::jumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, float duration, Ease ease,
                                        std::function<void()> completed) {
    const int count = numberOfCells();
    if (count == 0) return;
    dataIndex = std::clamp(dataIndex, 0, count - 1);
    // The offsets are fractions of the row and the viewport whose points should meet. For a row at
    // 300 of size 100 in a viewport of 400, 0.5 for both gives 300 + 50 - 200 = 150, which centres
    // it. Rows near the ends stop at the scroll limits.
    const float target = std::clamp(
        starts_[dataIndex] + cellOffset * sizes_[dataIndex] - scrollerOffset * viewportSize(), 0.0f, scrollSize());
    if (ScrollRect* scroll = scroller()) scroll->stopMovement();
    if (duration <= 0) {
        jump_ = {};
        setScrollPosition(target);
        if (completed) completed();
        return;
    }
    jump_ = Jump{true, scrollPosition(), target, duration, 0, std::move(ease), std::move(completed)};
}

void RecyclingListView::onUpdate() {
    if (!jump_.active) return;
    ScrollRect* scroll = scroller();
    if (scroll && scroll->isDragging()) {
        // Completed is not called for an interrupted jump.
        jump_ = {};  // the player took over
        return;
    }
    jump_.elapsed += Time::unscaledDeltaTime();
    const float t = std::min(1.0f, jump_.elapsed / jump_.duration);
    // Without an ease function the movement is linear.
    const float shaped = jump_.ease ? jump_.ease(t) : t;
    if (scroll) scroll->stopMovement();
    setScrollPosition(lerp(jump_.from, jump_.to, shaped));
    if (t >= 1) {
        // Moved out and cleared first, so the callback can start another jump without having it
        // wiped.
        auto completed = std::move(jump_.completed);
        jump_ = {};
        if (completed) completed();
    }
}

}  // namespace engine
