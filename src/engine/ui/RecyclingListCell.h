#pragma once
// A row view of a RecyclingListView. Rows off screen are not destroyed: the
// list deactivates their views and hands them out again for other rows with
// the same cell identifier (the template they were made from).
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace engine {

class RecyclingListCell : public Component {
public:
    // The row shown, or -1 while recycled.
    int dataIndex() const { return dataIndex_; }
    // The row's place in the list (lists do not loop, so it equals dataIndex).
    int cellIndex() const { return cellIndex_; }
    // The template key; views are only reused for the same key.
    const std::string& cellIdentifier() const { return cellIdentifier_; }
    void setCellIdentifier(std::string identifier) { cellIdentifier_ = std::move(identifier); }

    // Called after the list placed the view on its row, and by refreshActiveCellViews.
    virtual void refreshCellView() {}

    static void describe(Schema<RecyclingListCell>& s) { s.field("cellIdentifier", &RecyclingListCell::cellIdentifier_); }

private:
    friend class RecyclingListView;
    int dataIndex_ = -1;
    int cellIndex_ = -1;
    std::string cellIdentifier_;
};

}  // namespace engine
