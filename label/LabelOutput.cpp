#include "label/LabelOutput.h"

#include "barcode/AppError.h"
#include "export/AtomicFile.h"
#include "export/FileNames.h"
#include "export/PdfWriter.h"
#include "export/PngEncoder.h"
#include "label/LabelPainter.h"
#include "label/OrderedLabelJobs.h"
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

// What one row's label is drawn with: its own filler, so that rows can be prepared on several threads.
struct PaintedLabel {
    explicit PaintedLabel(const LabelDocument& document) : filler(document), painter(filler) {}
    LabelFiller filler;
    LabelPainter painter;
    QByteArray png; // the row's image, for LabelFormat::Png
};

struct ZplLabelSlot {
    ZplLabelSlot(const LabelDocument& document, const LabelOutput& output)
        : filler(document), label(filler, output.zplDpi, output.zplText) {}
    LabelFiller filler;
    ZplLabel label;
    QByteArray zpl;
};

void checkWritten(const QString& fileName, QFile& file) {
    if (!file.flush() || file.error() != QFileDevice::NoError)
        raiseFileError(fileName, file.errorString());
    file.close();
}

void writePdf(const QString& fileName, const QString& tempPath, const LabelDocument& document,
              const LabelOutput& output, const LabelRowSource& nextRow, LabelRunObserver& observer,
              LabelRunResult& result) {
    // Our own file, so that a failed write (a full disk) shows: QPdfWriter reports none.
    QFile file(tempPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        raiseFileError(fileName, file.errorString());
    QPdfWriter writer(&file);
    setUpPdfWriter(writer, document.sheet.pageSize(), QStringLiteral("Labels"));
    QPainter painter;
    int page = 0;
    const auto prepare = [](PaintedLabel& label, const LabelRow& row, QString& error) {
        return label.painter.prepare(row, error);
    };
    // QPdfWriter takes one painter: the workers generate the barcodes, this thread draws them.
    const auto place = [&](PaintedLabel& label, const LabelRow&) {
        for (int copy = 0; copy < document.copies; ++copy) {
            const LabelPlacement placement =
                placeLabel(document.sheet, document.firstSlot, result.labelsPlaced);
            if (!painter.isActive() && !painter.begin(&writer))
                raiseFileError(fileName, QCoreApplication::translate("LabelSheetWriter",
                                                                     "The PDF could not be started."));
            for (; page < placement.page; ++page)
                writer.newPage();
            label.painter.paint(painter, placement.rect.topLeft());
            ++result.labelsPlaced;
            result.pages = placement.page + 1;
        }
    };
    OrderedLabelJobs<PaintedLabel> jobs(output.jobs,
                                        [&document] { return std::make_unique<PaintedLabel>(document); });
    jobs.run(nextRow, observer, output.rowCount, result, prepare, place);
    if (result.cancelled || result.labelsPlaced == 0)
        throw NothingToKeep();
    if (!painter.end())
        raiseFileError(fileName,
                       QCoreApplication::translate("LabelSheetWriter", "The PDF could not be completed."));
    checkWritten(fileName, file);
}

void writeZpl(const QString& fileName, const QString& tempPath, const LabelDocument& document,
              const LabelOutput& output, const LabelRowSource& nextRow, LabelRunObserver& observer,
              LabelRunResult& result) {
    QFile file(tempPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        raiseFileError(fileName, file.errorString());
    const auto prepare = [](ZplLabelSlot& label, const LabelRow& row, QString& error) {
        label.zpl.clear();
        return label.label.append(row, label.zpl, error);
    };
    const auto place = [&](ZplLabelSlot& label, const LabelRow&) {
        result.labelsPlaced += document.copies;
        if (file.write(label.zpl) != label.zpl.size())
            raiseFileError(fileName, file.errorString());
    };
    OrderedLabelJobs<ZplLabelSlot> jobs(
        output.jobs, [&document, &output] { return std::make_unique<ZplLabelSlot>(document, output); });
    jobs.run(nextRow, observer, output.rowCount, result, prepare, place);
    if (result.cancelled || result.labelsPlaced == 0)
        throw NothingToKeep();
    checkWritten(fileName, file);
}

// One image per row, white where nothing is drawn, at the output's resolution. The workers draw and encode
// the images; this thread writes them, so that a cancel leaves no image beyond the last row counted.
LabelRunResult writeImages(const QString& fileName, const LabelDocument& document, const LabelOutput& output,
                           const LabelRowSource& nextRow, LabelRunObserver& observer) {
    const double perMm = output.imageDpi / kMmPerInch;
    const QSize size(int(std::ceil(document.sheet.labelWidth * perMm - 1e-6)),
                     int(std::ceil(document.sheet.labelHeight * perMm - 1e-6)));
    const int dotsPerMetre = int(std::lround(output.imageDpi / 0.0254));
    const auto prepare = [&](PaintedLabel& label, const LabelRow& row, QString& error) {
        if (!label.painter.prepare(row, error))
            return false;
        QImage image(size, QImage::Format_RGB888);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        label.painter.paint(painter, QPointF(0, 0));
        painter.end();
        label.png = encodePngRgb(image, dotsPerMetre);
        return true;
    };
    LabelRunResult result;
    const auto place = [&](PaintedLabel& label, const LabelRow& row) {
        writeFileAtomically(labelImageName(fileName, row.number), label.png);
        ++result.labelsPlaced;
    };
    OrderedLabelJobs<PaintedLabel> jobs(output.jobs,
                                        [&document] { return std::make_unique<PaintedLabel>(document); });
    jobs.run(nextRow, observer, output.rowCount, result, prepare, place);
    return result;
}

} // namespace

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
    if (output.format == LabelFormat::Png)
        return writeImages(fileName, document, output, nextRow, observer);
    LabelRunResult result;
    try {
        writeViaTemporaryFile(fileName, [&](const QString& tempPath) {
            if (output.format == LabelFormat::Pdf)
                writePdf(fileName, tempPath, document, output, nextRow, observer, result);
            else
                writeZpl(fileName, tempPath, document, output, nextRow, observer, result);
        });
    } catch (const NothingToKeep&) {
        result.labelsPlaced = 0;
        result.pages = 0;
    }
    return result;
}

} // namespace vantrel
