#include "label/LabelFill.h"

#include "barcode/AppError.h"
#include "label/LabelImageDrawing.h"

#include <QCoreApplication>

namespace vantrel {

namespace {

const QString* templateOf(const LabelObject& object) {
    if (const auto* barcode = std::get_if<LabelBarcode>(&object.content))
        return &barcode->data;
    if (const auto* text = std::get_if<LabelText>(&object.content))
        return &text->text;
    return nullptr;
}

} // namespace

BarcodeSettings labelBarcodeSettings(const LabelBarcode& barcode) {
    BarcodeSettings settings = barcode.settings;
    if (settings.borderFlags == 0)
        settings.borderWidth = 0;
    return settings;
}

QString barcodeClipProblem(const QRectF& placedMm, const QSizeF& labelMm) {
    // Sizes in a document are typed to 0.05 mm at best.
    constexpr double kTolerance = 0.05;
    if (placedMm.left() >= -kTolerance && placedMm.top() >= -kTolerance &&
        placedMm.right() <= labelMm.width() + kTolerance &&
        placedMm.bottom() <= labelMm.height() + kTolerance)
        return QString();
    return QCoreApplication::translate(
               "LabelDocument", "The barcode takes %1 x %2 mm from %3, %4 mm, beyond the label of %5 x %6 "
                                "mm: it would be clipped.")
        .arg(placedMm.width(), 0, 'f', 1)
        .arg(placedMm.height(), 0, 'f', 1)
        .arg(placedMm.left(), 0, 'f', 1)
        .arg(placedMm.top(), 0, 'f', 1)
        .arg(labelMm.width(), 0, 'f', 1)
        .arg(labelMm.height(), 0, 'f', 1);
}

QString LabelRow::value(const QString& column) const {
    const qsizetype index = header.indexOf(column);
    return index >= 0 && index < fields.size() ? fields.at(index) : QString();
}

LabelRow labelRowOf(const DataListModel& model, int row) {
    return LabelRow{row + 1, model.code(row), model.keptColumns(), model.record(row)};
}

LabelFiller::LabelFiller(const LabelDocument& document)
    : m_document(document), m_texts(document.objects.size()) {
    for (std::size_t i = 0; i < document.objects.size(); ++i) {
        const QString* text = templateOf(document.objects[i]);
        if (!text) {
            m_templates.emplace_back();
            continue;
        }
        try {
            m_templates.emplace_back(NameTemplate(*text, TemplateUse::Text));
        } catch (const AppError& error) {
            throw AppError(QStringLiteral("objects[%1]: %2").arg(i).arg(error.text()));
        }
    }
}

void LabelFiller::fill(const LabelRow& row) {
    const auto column = [&row](const QString& name) { return row.value(name); };
    for (std::size_t i = 0; i < m_templates.size(); ++i) {
        if (m_templates[i])
            m_texts[i] = m_templates[i]->expand(row.number, row.code, column);
    }
}

QStringList labelColumns(const LabelDocument& document) {
    QStringList columns;
    for (const LabelObject& object : document.objects) {
        const QString* text = templateOf(object);
        if (!text)
            continue;
        try {
            const NameTemplate parsed(*text, TemplateUse::Text);
            for (const QString& column : parsed.columns()) {
                if (!columns.contains(column))
                    columns.append(column);
            }
        } catch (const AppError&) {
            // labelDocumentProblem names the template; its columns are unknown.
        }
    }
    return columns;
}

QString labelDocumentProblem(const LabelDocument& document) {
    if (const QString problem = labelSheetProblem(document.sheet); !problem.isEmpty())
        return QStringLiteral("sheet: %1").arg(problem);
    if (document.copies < 1)
        return QCoreApplication::translate("LabelDocument", "copies: must be at least 1.");
    if (!(document.minimumPointSize > 0))
        return QCoreApplication::translate("LabelDocument", "minimumPointSize: must be above 0.");
    for (std::size_t i = 0; i < document.objects.size(); ++i) {
        const LabelObject& object = document.objects[i];
        const QString path = QStringLiteral("objects[%1]").arg(i);
        if (const QString* text = templateOf(object)) {
            try {
                NameTemplate(*text, TemplateUse::Text);
            } catch (const AppError& error) {
                return QStringLiteral("%1: %2").arg(path, error.text());
            }
        }
        const auto* barcode = std::get_if<LabelBarcode>(&object.content);
        const bool needsSize = !barcode || barcode->sizing == BarcodeSizing::FitBox;
        if (needsSize && !(object.rect.width() > 0 && object.rect.height() > 0))
            return QStringLiteral("%1: %2").arg(
                path, QCoreApplication::translate("LabelDocument", "width and height must be above 0 mm."));
        if (const auto* text = std::get_if<LabelText>(&object.content); text && !(text->pointSize > 0))
            return QStringLiteral("%1: %2").arg(
                path, QCoreApplication::translate("LabelDocument", "the point size must be above 0."));
        if (const auto* image = std::get_if<LabelImage>(&object.content)) {
            if (const QString problem = labelImageProblem(image->data); !problem.isEmpty())
                return QStringLiteral("%1: %2").arg(path, problem);
        }
        if (barcode && barcode->sizing == BarcodeSizing::ModuleWidth && !(barcode->settings.moduleMm > 0))
            return QStringLiteral("%1: %2").arg(
                path, QCoreApplication::translate("LabelDocument", "the module width must be above 0 mm."));
    }
    return QString();
}

} // namespace vantrel
