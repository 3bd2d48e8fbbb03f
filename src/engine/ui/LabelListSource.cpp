/*
 * Feeds a RecyclingListView on the same object with equally sized rows. On start it registers
 * itself and triggers a reload, after which the list calls back for count, sizes and views.
 */
#include "engine/ui/LabelListSource.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
const bool registered = ComponentType::registerType<LabelListSource>();
}

void LabelListSource::onStart() {
    if (auto* list = sceneObject().getComponent<RecyclingListView>()) {
        // The source must be set first, since reloadData asks it for the rows.
        list->setDataSource(this);
        list->reloadData();
    }
}

int LabelListSource::numberOfCells(RecyclingListView&) { return count_ > 0 ? count_ : 0; }

float LabelListSource::cellViewSize(RecyclingListView&, int) { return cellSize_; }

std::string LabelListSource::labelFor(int dataIndex) const {
    std::string label = format_;
    const std::string number = std::to_string(dataIndex + 1);
    // The search resumes behind the inserted number. With "Row {n}", index 4 gives "Row 5".
    for (std::size_t at = label.find("{n}"); at != std::string::npos; at = label.find("{n}", at + number.size())) {
        label.replace(at, 3, number);
    }
    return label;
}

RecyclingListCell* LabelListSource::cellView(RecyclingListView& list, int dataIndex, int) {
    RecyclingListCell* cell = list.getCellView(cellTemplate_);
    if (!cell) return nullptr;
    if (SceneObject* label = cell->sceneObject().findChild("Label")) {
        // A reused view still shows its former row's label, so the text is set on each request.
        if (auto* text = label->getComponent<Text>()) text->setText(labelFor(dataIndex));
    }
    return cell;
}

}  // namespace engine
