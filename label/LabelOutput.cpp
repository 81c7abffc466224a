#include "label/LabelOutput.h"

#include "barcode/AppError.h"
#include "export/AtomicFile.h"
#include "export/FileNames.h"
#include "export/PdfWriter.h"
#include "export/PngEncoder.h"
#include "label/LabelPainter.h"
#include "label/ZplLabel.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace vantrel {

namespace {

QString formatSuffix(LabelFormat format) {
    switch (format) {
    case LabelFormat::Pdf:
        return QStringLiteral("pdf");
    case LabelFormat::Zpl:
        return QStringLiteral("zpl");
    case LabelFormat::Png:
        return QStringLiteral("png");
    case LabelFormat::Svg:
        return QStringLiteral("svg");
    }
    return QStringLiteral("png");
}

// Ends the writing inside the temporary file's callback, so that nothing takes the target's name.
struct NothingToKeep {};

// Reads rows until one whose label can be made; false at the end of the list or on a cancel.
template <typename Prepare>
bool nextPlaceableRow(const LabelRowSource& nextRow, LabelRunObserver& observer, int total, int& done,
                      LabelRunResult& result, Prepare prepare) {
    while (true) {
        if (observer.cancelRequested()) {
            result.cancelled = true;
            return false;
        }
        const std::optional<LabelRow> row = nextRow();
        if (!row)
            return false;
        QString error;
        const bool ok = prepare(*row, error);
        observer.codeDone(++done, total);
        if (ok)
            return true;
        result.failedRows.push_back({int(row->number), error});
    }
}

void checkWritten(const QString& fileName, QFile& file) {
    if (!file.flush() || file.error() != QFileDevice::NoError)
        raiseFileError(fileName, file.errorString());
    file.close();
}

void writePdf(const QString& fileName, const QString& tempPath, LabelFiller& filler,
              const LabelOutput& output, const LabelRowSource& nextRow, LabelRunObserver& observer,
              LabelRunResult& result) {
    const LabelDocument& document = filler.document();
    // Our own file, so that a failed write (a full disk) shows: QPdfWriter reports none.
    QFile file(tempPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        raiseFileError(fileName, file.errorString());
    QPdfWriter writer(&file);
    setUpPdfWriter(writer, document.sheet.pageSize(), QStringLiteral("Labels"));
    LabelPainter label(filler);
    int done = 0;
    const auto prepare = [&label](const LabelRow& row, QString& error) { return label.prepare(row, error); };
    QPainter painter;
    int page = 0;
    while (nextPlaceableRow(nextRow, observer, output.rowCount, done, result, prepare)) {
        for (int copy = 0; copy < document.copies; ++copy) {
            const LabelPlacement placement =
                placeLabel(document.sheet, document.firstSlot, result.labelsPlaced);
            if (!painter.isActive() && !painter.begin(&writer))
                raiseFileError(fileName, QCoreApplication::translate("LabelSheetWriter",
                                                                     "The PDF could not be started."));
            for (; page < placement.page; ++page)
                writer.newPage();
            label.paint(painter, placement.rect.topLeft());
            ++result.labelsPlaced;
            result.pages = placement.page + 1;
        }
    }
    if (result.cancelled || result.labelsPlaced == 0)
        throw NothingToKeep();
    if (!painter.end())
        raiseFileError(fileName,
                       QCoreApplication::translate("LabelSheetWriter", "The PDF could not be completed."));
    checkWritten(fileName, file);
}

void writeZpl(const QString& fileName, const QString& tempPath, LabelFiller& filler,
              const LabelOutput& output, const LabelRowSource& nextRow, LabelRunObserver& observer,
              LabelRunResult& result) {
    QFile file(tempPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        raiseFileError(fileName, file.errorString());
    ZplLabel label(filler, output.zplDpi, output.zplText);
    QByteArray zpl;
    int done = 0;
    const auto prepare = [&](const LabelRow& row, QString& error) { return label.append(row, zpl, error); };
    while (nextPlaceableRow(nextRow, observer, output.rowCount, done, result, prepare)) {
        result.labelsPlaced += filler.document().copies;
        if (file.write(zpl) != zpl.size())
            raiseFileError(fileName, file.errorString());
        zpl.clear();
    }
    if (result.cancelled || result.labelsPlaced == 0)
        throw NothingToKeep();
    checkWritten(fileName, file);
}

// SVG user units per inch: fine enough that every length of a label keeps its 0.01 mm.
constexpr int kSvgResolution = 2540;

// Row `label`'s image, white where nothing is drawn, at `dpi`.
QByteArray labelPng(const LabelPainter& label, const QSizeF& labelMm, int dpi) {
    const double perMm = dpi / kMmPerInch;
    const QSize size(int(std::ceil(labelMm.width() * perMm - 1e-6)),
                     int(std::ceil(labelMm.height() * perMm - 1e-6)));
    const int dotsPerMetre = int(std::lround(dpi / 0.0254));
    QImage image(size, QImage::Format_RGB888);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    label.paint(painter, QPointF(0, 0));
    painter.end();
    return encodePngRgb(image, dotsPerMetre);
}

// The label as an SVG document of its size in mm, white where nothing is drawn, its text as text.
QByteArray labelSvg(const LabelPainter& label, const QSizeF& labelMm) {
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    const double perMm = kSvgResolution / kMmPerInch;
    const QSizeF units = labelMm * perMm;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(kSvgResolution);
    generator.setSize(QSize(int(std::lround(units.width())), int(std::lround(units.height()))));
    generator.setViewBox(QRectF(QPointF(0, 0), units));
    generator.setTitle(QStringLiteral("Label"));
    generator.setDescription(QStringLiteral("Vantrel"));
    QPainter painter(&generator);
    painter.fillRect(QRectF(QPointF(0, 0), units), Qt::white);
    label.paint(painter, QPointF(0, 0));
    painter.end();
    // A barcode's modules are separate rectangles: smoothed edges would leave pale seams between rows
    // that touch, which readers of the rendered image trip over.
    const qsizetype root = svg.indexOf("<svg ");
    if (root >= 0)
        svg.insert(root + 5, "shape-rendering=\"crispEdges\" ");
    return svg;
}

// The label as a PDF of one page of its size. Throws AppError naming `fileName` when it cannot be made.
QByteArray labelPdf(const LabelPainter& label, const QSizeF& labelMm, const QString& fileName) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        setUpPdfWriter(writer, labelMm, QStringLiteral("Label"));
        QPainter painter;
        if (!painter.begin(&writer))
            raiseFileError(fileName,
                           QCoreApplication::translate("LabelSheetWriter", "The PDF could not be started."));
        label.paint(painter, QPointF(0, 0));
        if (!painter.end())
            raiseFileError(
                fileName, QCoreApplication::translate("LabelSheetWriter", "The PDF could not be completed."));
    }
    return pdf;
}

// One file per row, each as labelImageName names it.
LabelRunResult writeRowFiles(const QString& fileName, LabelFiller& filler, const LabelOutput& output,
                             const LabelRowSource& nextRow, LabelRunObserver& observer) {
    const QSizeF labelMm = filler.document().sheet.labelSize();
    // Only an image has pixels a barcode sized to fit must fill whole.
    LabelPainter label(filler, output.format == LabelFormat::Png ? std::optional<int>(output.imageDpi)
                                                                 : std::nullopt);
    LabelRunResult result;
    int done = 0;
    qint64 row = 0;
    const auto prepare = [&](const LabelRow& next, QString& error) {
        row = next.number;
        return label.prepare(next, error);
    };
    while (nextPlaceableRow(nextRow, observer, output.rowCount, done, result, prepare)) {
        const QString name = labelImageName(fileName, row, output.format);
        if (output.format == LabelFormat::Png)
            writeFileAtomically(name, labelPng(label, labelMm, output.imageDpi));
        else if (output.format == LabelFormat::Svg)
            writeFileAtomically(name, labelSvg(label, labelMm));
        else
            writeFileAtomically(name, labelPdf(label, labelMm, name));
        ++result.labelsPlaced;
    }
    return result;
}

} // namespace

bool writesFilePerRow(const LabelOutput& output) {
    return output.format == LabelFormat::Png || output.format == LabelFormat::Svg ||
           (output.format == LabelFormat::Pdf && output.filePerRow);
}

QString labelImageName(const QString& fileName, qint64 row, LabelFormat format) {
    const QString suffix = QFileInfo(fileName).suffix();
    const QString base = suffix.isEmpty() ? fileName : fileName.chopped(suffix.size() + 1);
    const QString extension = suffix.isEmpty() ? formatSuffix(format) : suffix;
    return base + QStringLiteral("-%1.%2").arg(row).arg(extension);
}

std::optional<LabelFormat> labelFormatNamed(const QString& text) {
    if (text.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return LabelFormat::Pdf;
    if (text.compare(QLatin1String("zpl"), Qt::CaseInsensitive) == 0)
        return LabelFormat::Zpl;
    if (text.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        return LabelFormat::Png;
    if (text.compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0)
        return LabelFormat::Svg;
    return std::nullopt;
}

LabelRunResult writeLabels(const QString& fileName, const LabelDocument& document, const LabelOutput& output,
                           const LabelRowSource& nextRow, LabelRunObserver& observer) {
    if (const QString problem = labelDocumentProblem(document); !problem.isEmpty())
        raiseFileError(fileName, problem);
    LabelFiller filler(document);
    if (writesFilePerRow(output))
        return writeRowFiles(fileName, filler, output, nextRow, observer);
    LabelRunResult result;
    try {
        writeViaTemporaryFile(fileName, [&](const QString& tempPath) {
            if (output.format == LabelFormat::Pdf)
                writePdf(fileName, tempPath, filler, output, nextRow, observer, result);
            else
                writeZpl(fileName, tempPath, filler, output, nextRow, observer, result);
        });
    } catch (const NothingToKeep&) {
        result.labelsPlaced = 0;
        result.pages = 0;
    }
    return result;
}

} // namespace vantrel
