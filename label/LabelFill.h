#pragma once

// A label filled from one row: every template of the document expanded with the row's columns.

#include "datalist/DataListModel.h"
#include "datalist/NameTemplate.h"
#include "label/LabelDocument.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vantrel {

// One row of a list: its 1-based number, the code that {code} names and, from a CSV file, its fields
// under the header's names.
struct LabelRow {
    qint64 number = 1;
    QString code;
    QStringList header;
    QStringList fields;
    int copy = 0; // which of the row's copies, from 0: only a counter tells them apart
    // No row at all, as over an empty list: every template shows as written ("{code}") instead.
    bool unfilled = false;

    // The field under `column` as a CSV column is found (headerColumnIndex: exact, else ignoring case);
    // empty for a column the row lacks.
    QString value(const QString& column) const;
};

// Why the columns of `header` cannot fill `document`: the first column its templates use that the header
// lacks or has twice, named with the header's columns; empty when every one is there.
QString labelColumnsProblem(const LabelDocument& document, const QStringList& header);

// The next row of the list; nothing at its end.
using LabelRowSource = std::function<std::optional<LabelRow>()>;

// The settings `barcode` is generated with on a label: without a border, whose width would otherwise move
// the bars off the object's corner.
BarcodeSettings labelBarcodeSettings(const LabelBarcode& barcode);

// Why a barcode drawn at `placedMm` on its label would be clipped by the label's edge; empty when it fits.
QString barcodeClipProblem(const QRectF& placedMm, const QSizeF& labelMm);

// Row `row` (from 0) of the data list as a label row: its code, and every kept CSV column under its header.
LabelRow labelRowOf(const DataListModel& model, int row);

// What the document's templates are filled with beyond the rows: the run's start for {date}, and the
// document's locale (or the system's) for numbers, money and dates.
TemplateRun labelTemplateRun(const LabelDocument& document,
                             const QDateTime& start = QDateTime::currentDateTime());

class LabelFiller {
public:
    // Parses the document's templates once. Throws AppError naming the object whose template is wrong.
    explicit LabelFiller(const LabelDocument& document, const TemplateRun& run);
    explicit LabelFiller(const LabelDocument& document) : LabelFiller(document, labelTemplateRun(document)) {}

    // Whether a template holds {counter}: then each copy of a row is filled and drawn on its own.
    bool counts() const { return m_counts; }
    // How many labels each row takes in the run, which {counter} counts: the document's copies on sheets
    // and printers, one where each row is a file of its own.
    void setLabelsPerRow(int labels) { m_labelsPerRow = labels; }

    const LabelDocument& document() const { return m_document; }

    // Expands every template with `row`; text() then gives each object's text. False, naming the object in
    // `error`, when a text comes out longer than kMaxLabelTextCharacters.
    bool fill(const LabelRow& row, QString& error);
    // The text of object `index` for the last row filled: a barcode's data or a text's text; empty for
    // other objects.
    const QString& text(std::size_t index) const { return m_texts[index]; }
    // The settings barcode object `index` is generated with for the last row filled: labelBarcodeSettings,
    // with a composite's 2-D part filled from the row where the barcode has a template of its own.
    BarcodeSettings barcodeSettings(std::size_t index) const;

private:
    LabelDocument m_document;
    std::vector<std::optional<NameTemplate>> m_templates;
    std::vector<std::optional<NameTemplate>> m_compositeTemplates;
    std::vector<QString> m_texts;
    std::vector<QString> m_composites;
    bool m_counts = false;
    int m_labelsPerRow = 1;
};

} // namespace vantrel
