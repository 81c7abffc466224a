#include "label/LabelOutput.h"

#include "barcode/AppError.h"
#include "export/AtomicFile.h"
#include "export/FileNames.h"
#include "export/PdfWriter.h"
#include "export/PngEncoder.h"
#include "label/LabelPainter.h"
#include "label/ZplLabel.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace vantrel {

namespace {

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

// Draws the labels of the rows onto `device` page after page, starting `painter` on it at the first label;
// false when it could not be started.
bool paintPages(QPagedPaintDevice& device, QPainter& painter, LabelFiller& filler, const LabelOutput& output,
                const LabelRowSource& nextRow, LabelRunObserver& observer, LabelRunResult& result) {
    const LabelDocument& document = filler.document();
    LabelPainter label(filler);
    int done = 0;
    const auto prepare = [&label](const LabelRow& row, QString& error) { return label.prepare(row, error); };
    int page = 0;
    while (nextPlaceableRow(nextRow, observer, output.rowCount, done, result, prepare)) {
        for (int copy = 0; copy < document.copies; ++copy) {
            const LabelPlacement placement =
                placeLabel(document.sheet, document.firstSlot, result.labelsPlaced);
            if (!painter.isActive() && !painter.begin(&device))
                return false;
            for (; page < placement.page; ++page)
                device.newPage();
            label.paint(painter, placement.rect.topLeft());
            ++result.labelsPlaced;
            result.pages = placement.page + 1;
        }
    }
    return true;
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
    QPainter painter;
    if (!paintPages(writer, painter, filler, output, nextRow, observer, result))
        raiseFileError(fileName,
                       QCoreApplication::translate("LabelSheetWriter", "The PDF could not be started."));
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

// One image per row, white where nothing is drawn, at the output's resolution.
LabelRunResult writeImages(const QString& fileName, LabelFiller& filler, const LabelOutput& output,
                           const LabelRowSource& nextRow, LabelRunObserver& observer) {
    const LabelDocument& document = filler.document();
    const double perMm = output.imageDpi / kMmPerInch;
    const QSize size(int(std::ceil(document.sheet.labelWidth * perMm - 1e-6)),
                     int(std::ceil(document.sheet.labelHeight * perMm - 1e-6)));
    const int dotsPerMetre = int(std::lround(output.imageDpi / 0.0254));
    LabelPainter label(filler);
    LabelRunResult result;
    int done = 0;
    qint64 row = 0;
    const auto prepare = [&](const LabelRow& next, QString& error) {
        row = next.number;
        return label.prepare(next, error);
    };
    while (nextPlaceableRow(nextRow, observer, output.rowCount, done, result, prepare)) {
        QImage image(size, QImage::Format_RGB888);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        label.paint(painter, QPointF(0, 0));
        painter.end();
        writeFileAtomically(labelImageName(fileName, row), encodePngRgb(image, dotsPerMetre));
        ++result.labelsPlaced;
    }
    return result;
}

} // namespace

std::optional<LabelRunResult> paintLabels(QPagedPaintDevice& device, const LabelDocument& document,
                                          const LabelOutput& output, const LabelRowSource& nextRow,
                                          LabelRunObserver& observer) {
    LabelFiller filler(document);
    LabelRunResult result;
    QPainter painter;
    if (!paintPages(device, painter, filler, output, nextRow, observer, result))
        return std::nullopt;
    if (painter.isActive() && !painter.end())
        return std::nullopt;
    return result;
}

QString labelImageName(const QString& fileName, qint64 row) {
    const QString suffix = QFileInfo(fileName).suffix();
    const QString base = suffix.isEmpty() ? fileName : fileName.chopped(suffix.size() + 1);
    return base + QStringLiteral("-%1").arg(row) +
           (suffix.isEmpty() ? QStringLiteral(".png") : u'.' + suffix);
}

std::optional<LabelFormat> labelFormatNamed(const QString& text) {
    if (text.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return LabelFormat::Pdf;
    if (text.compare(QLatin1String("zpl"), Qt::CaseInsensitive) == 0)
        return LabelFormat::Zpl;
    if (text.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        return LabelFormat::Png;
    return std::nullopt;
}

LabelRunResult writeLabels(const QString& fileName, const LabelDocument& document, const LabelOutput& output,
                           const LabelRowSource& nextRow, LabelRunObserver& observer) {
    if (const QString problem = labelDocumentProblem(document); !problem.isEmpty())
        raiseFileError(fileName, problem);
    LabelFiller filler(document);
    if (output.format == LabelFormat::Png)
        return writeImages(fileName, filler, output, nextRow, observer);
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
