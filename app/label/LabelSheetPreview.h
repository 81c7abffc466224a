#pragma once

#include "label/LabelDocument.h"

#include <QWidget>

namespace vantrel {

class DataListModel;

// The first sheet as it will come out: the page, its labels' outlines, and the labels of the list's first
// rows from the document's first position, each drawn by the outputs' LabelPainter, scaled into the widget.
class LabelSheetPreview : public QWidget {
    Q_OBJECT
public:
    LabelSheetPreview(const DataListModel& list, QWidget* parent = nullptr);

    void showDocument(const LabelDocument& document);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintLabels(QPainter& painter) const;

    const DataListModel& m_list;
    LabelDocument m_document;
};

} // namespace vantrel
