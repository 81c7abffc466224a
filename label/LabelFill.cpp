#include "label/LabelFill.h"

#include "barcode/AppError.h"
#include "datalist/CsvReader.h"
#include "label/LabelImageDrawing.h"

#include <QCoreApplication>

#include <tuple>

namespace vantrel {

namespace {

const QString* templateOf(const LabelObject& object) {
    if (const auto* barcode = std::get_if<LabelBarcode>(&object.content))
        return &barcode->data;
    if (const auto* text = std::get_if<LabelText>(&object.content))
        return &text->text;
    return nullptr;
}

// A composite barcode's own 2-D part, a template like its data; null when it takes the catalogue's example.
const QString* compositeTemplateOf(const LabelObject& object) {
    const auto* barcode = std::get_if<LabelBarcode>(&object.content);
    if (!barcode || !isComposite(barcode->settings.symbology))
        return nullptr;
    const QString& composite = barcode->settings.currentOptions().composite;
    return composite.isEmpty() ? nullptr : &composite;
}

// Every template of `object`: its text or data, then a composite's 2-D part.
std::vector<const QString*> templatesOf(const LabelObject& object) {
    std::vector<const QString*> templates;
    for (const QString* text : {templateOf(object), compositeTemplateOf(object)})
        if (text)
            templates.push_back(text);
    return templates;
}

std::optional<NameTemplate> parsedTemplate(const QString* text, std::size_t index, const TemplateRun& run) {
    if (!text)
        return std::nullopt;
    try {
        return NameTemplate(*text, TemplateUse::Text, run);
    } catch (const AppError& error) {
        throw AppError(QStringLiteral("objects[%1]: %2").arg(index).arg(error.text()));
    }
}

// "field: must be from 1 to 500 pt, not 1e+308.", the value as the document may have written it.
QString outOfRange(const QString& field, double value, double least, double most,
                   const QString& unit = QString()) {
    const QString units = unit.isEmpty() ? QString() : u' ' + unit;
    return QCoreApplication::translate("LabelDocument", "%1: must be from %2 to %3%4, not %5.")
        .arg(field, QString::number(least, 'g', 12), QString::number(most, 'g', 12), units,
             QString::number(value, 'g', 12));
}

// Why one of the object's lengths, its point size or its border is beyond what a label holds.
QString objectBoundsProblem(const LabelObject& object, const QString& path) {
    const QString mm = QStringLiteral("mm");
    const struct {
        const char* field;
        double value;
        double least;
    } lengths[] = {{"x", object.rect.x(), -kMaxSheetSideMm},
                   {"y", object.rect.y(), -kMaxSheetSideMm},
                   {"width", object.rect.width(), 0},
                   {"height", object.rect.height(), 0}};
    for (const auto& length : lengths) {
        if (!(length.value >= length.least && length.value <= kMaxSheetSideMm))
            return outOfRange(path + u'.' + QLatin1String(length.field), length.value, length.least,
                              kMaxSheetSideMm, mm);
    }
    if (const auto* text = std::get_if<LabelText>(&object.content);
        text && !(text->pointSize >= kMinLabelPointSize && text->pointSize <= kMaxLabelPointSize))
        return outOfRange(path + QStringLiteral(".pointSize"), text->pointSize, kMinLabelPointSize,
                          kMaxLabelPointSize, QStringLiteral("pt"));
    if (const auto* box = std::get_if<LabelBox>(&object.content);
        box && !(box->thicknessMm >= 0 && box->thicknessMm <= kMaxSheetSideMm))
        return outOfRange(path + QStringLiteral(".thickness"), box->thicknessMm, 0, kMaxSheetSideMm, mm);
    return QString();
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
    try {
        return fields.value(headerColumnIndex(header, column));
    } catch (const AppError&) {
        return QString(); // refused before the run by labelColumnsProblem
    }
}

QString labelColumnsProblem(const LabelDocument& document, const QStringList& header) {
    for (const QString& column : labelColumns(document)) {
        try {
            headerColumnIndex(header, column);
        } catch (const AppError& error) {
            return error.text();
        }
    }
    return QString();
}

LabelRow labelRowOf(const DataListModel& model, int row) {
    return LabelRow{row + 1, model.code(row), model.keptColumns(), model.record(row)};
}

TemplateRun labelTemplateRun(const LabelDocument& document, const QDateTime& start) {
    return TemplateRun{start, document.locale.isEmpty() ? QLocale() : QLocale(document.locale)};
}

LabelFiller::LabelFiller(const LabelDocument& document, const TemplateRun& run)
    : m_document(document), m_texts(document.objects.size()), m_composites(document.objects.size()),
      m_labelsPerRow(document.copies) {
    for (std::size_t i = 0; i < document.objects.size(); ++i) {
        m_templates.push_back(parsedTemplate(templateOf(document.objects[i]), i, run));
        m_compositeTemplates.push_back(parsedTemplate(compositeTemplateOf(document.objects[i]), i, run));
    }
    for (const auto* templates : {&m_templates, &m_compositeTemplates})
        for (const std::optional<NameTemplate>& parsed : *templates)
            m_counts = m_counts || (parsed && parsed->counts());
}

bool LabelFiller::fill(const LabelRow& row, QString& error) {
    // Counted from the row's number, so that shards and resumed runs count as one whole run would.
    const TemplateRow filled{row.number, (row.number - 1) * m_labelsPerRow + row.copy, row.code,
                             [&row](const QString& name) { return row.value(name); }};
    for (std::size_t i = 0; i < m_templates.size(); ++i) {
        const LabelObject& object = m_document.objects[i];
        for (auto [templates, texts, source] :
             {std::tuple{&m_templates, &m_texts, templateOf(object)},
              std::tuple{&m_compositeTemplates, &m_composites, compositeTemplateOf(object)}}) {
            if (!(*templates)[i])
                continue;
            QString& text = (*texts)[i];
            if (row.unfilled) {
                text = *source;
            } else {
                text = (*templates)[i]->expand(filled, error);
                if (!error.isEmpty()) {
                    error = QStringLiteral("objects[%1]: %2").arg(i).arg(error);
                    return false;
                }
            }
            if (text.size() > kMaxLabelTextCharacters) {
                error = QCoreApplication::translate(
                            "LabelDocument",
                            "objects[%1]: the text has %2 characters, more than the %3 a label takes.")
                            .arg(i)
                            .arg(text.size())
                            .arg(kMaxLabelTextCharacters);
                return false;
            }
        }
    }
    return true;
}

BarcodeSettings LabelFiller::barcodeSettings(std::size_t index) const {
    BarcodeSettings settings =
        labelBarcodeSettings(std::get<LabelBarcode>(m_document.objects[index].content));
    return m_compositeTemplates[index] ? withCompositeComponent(settings, m_composites[index]) : settings;
}

QStringList labelColumns(const LabelDocument& document) {
    QStringList columns;
    for (const LabelObject& object : document.objects) {
        for (const QString* text : templatesOf(object)) {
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
    }
    return columns;
}

QString labelDocumentProblem(const LabelDocument& document) {
    if (const QString problem = labelSheetProblem(document.sheet); !problem.isEmpty())
        return QStringLiteral("sheet: %1").arg(problem);
    if (document.copies < 1 || document.copies > kMaxLabelCopies)
        return outOfRange(QStringLiteral("copies"), document.copies, 1, kMaxLabelCopies);
    if (!(document.minimumPointSize >= kMinLabelPointSize && document.minimumPointSize <= kMaxLabelPointSize))
        return outOfRange(QStringLiteral("minimumPointSize"), document.minimumPointSize, kMinLabelPointSize,
                          kMaxLabelPointSize, QStringLiteral("pt"));
    // QLocale takes any name and falls back to C; a name it does not know is a typing error.
    if (!document.locale.isEmpty() &&
        (document.locale.size() > 35 ||
         (QLocale(document.locale).language() == QLocale::C && document.locale != QLatin1String("C"))))
        return QStringLiteral("locale: %1")
            .arg(QCoreApplication::translate(
                     "LabelDocument",
                     "\"%1\" is no locale Qt knows; write one such as \"de_DE\" or \"en_US\".")
                     .arg(printableText(document.locale.left(40))));
    const QSizeF label = document.sheet.labelSize();
    for (std::size_t i = 0; i < document.objects.size(); ++i) {
        const LabelObject& object = document.objects[i];
        const QString path = QStringLiteral("objects[%1]").arg(i);
        if (const QString problem = objectBoundsProblem(object, path); !problem.isEmpty())
            return problem;
        for (const QString* text : templatesOf(object)) {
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
        // A barcode drawn at its module width takes its size from its symbol: each row checks its clipping.
        if (needsSize && !(object.rect.left() < label.width() && object.rect.right() > 0 &&
                           object.rect.top() < label.height() && object.rect.bottom() > 0))
            return QStringLiteral("%1: %2").arg(
                path,
                QCoreApplication::translate("LabelDocument", "lies wholly outside the label of %1 x %2 mm.")
                    .arg(label.width())
                    .arg(label.height()));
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
