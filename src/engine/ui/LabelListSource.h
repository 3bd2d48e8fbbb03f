#pragma once
// The simplest data source of a recycling list: `count` rows of one template,
// each showing a numbered label ("{n}" in `format` is the row number from 1)
// in the template's child Text named "Label". Menus with fixed entries and
// tool scenes use it; game lists bring their own sources.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Schema.h"
#include "engine/ui/RecyclingListDataSource.h"

namespace engine {

class LabelListSource : public Component, public RecyclingListDataSource {
public:
    int numberOfCells(RecyclingListView& list) override;
    float cellViewSize(RecyclingListView& list, int dataIndex) override;
    RecyclingListCell* cellView(RecyclingListView& list, int dataIndex, int cellIndex) override;

    std::string labelFor(int dataIndex) const;

    static void describe(Schema<LabelListSource>& s) {
        s.field("cellTemplate", &LabelListSource::cellTemplate_)
            .field("count", &LabelListSource::count_)
            .field("cellSize", &LabelListSource::cellSize_)
            .field("format", &LabelListSource::format_);
    }

protected:
    void onStart() override;

private:
    std::string cellTemplate_;
    int count_ = 0;
    float cellSize_ = 100;
    std::string format_ = "{n}";
};

}  // namespace engine
