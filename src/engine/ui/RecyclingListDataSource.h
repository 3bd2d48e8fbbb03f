#pragma once
// What a RecyclingListView asks about its rows. cellView() returns the view
// for a row, normally one taken from list.getCellView(template) and filled
// with the row's data.
namespace engine {

class RecyclingListView;
class RecyclingListCell;

class RecyclingListDataSource {
public:
    virtual ~RecyclingListDataSource() = default;
    virtual int numberOfCells(RecyclingListView& list) = 0;
    // The row's length along the scroll axis, in content units.
    virtual float cellViewSize(RecyclingListView& list, int dataIndex) = 0;
    virtual RecyclingListCell* cellView(RecyclingListView& list, int dataIndex, int cellIndex) = 0;
};

}  // namespace engine
