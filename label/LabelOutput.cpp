#include "label/LabelOutput.h"

#include "barcode/AppError.h"
#include "export/AtomicFile.h"
#include "export/FileNames.h"
#include "export/PdfWriter.h"
#include "export/PngEncoder.h"
#include "label/LabelPainter.h"
#include "label/OrderedLabelJobs.h"
#include "label/ZplLabel.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cerrno>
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

// The most pixels a label's image takes: 300 MB as it is drawn.
constexpr qint64 kMaxLabelRasterPixels = 100'000'000;

// The label's image at `dpi`, every part of a pixel a whole one.
QSize labelImagePixels(const QSizeF& labelMm, int dpi) {
    const double perMm = dpi / kMmPerInch;
    return {int(std::ceil(labelMm.width() * perMm - 1e-6)), int(std::ceil(labelMm.height() * perMm - 1e-6))};
}

// Ends the writing inside the temporary file's callback, so that nothing takes the target's name.
struct NothingToKeep {};

// What one row's label is drawn with: its own filler, so that rows can be prepared on several threads.
struct PaintedLabel {
    PaintedLabel(const LabelDocument& document, const LabelOutput& output, const std::vector<QImage>& pngs,
                 std::optional<int> rasterDpi = std::nullopt)
        : filler(document, labelTemplateRun(document, output.start)), painter(filler, rasterDpi, pngs) {}
    LabelFiller filler;
    LabelPainter painter;
    QByteArray png; // the row's image, for LabelFormat::Png
};

struct ZplLabelSlot {
    ZplLabelSlot(const LabelDocument& document, const LabelOutput& output)
        : filler(document, labelTemplateRun(document, output.start)),
          label(filler, output.zplDpi, output.zplText) {}
    LabelFiller filler;
    ZplLabel label;
    QByteArray zpl;
};

// The system's reason for the last failed write, which QFile's buffering may have replaced by its own
// "Unknown error".
QString writeFailure(const QFile& file, int error) {
    return error != 0 ? qt_error_string(error) : file.errorString();
}

void checkWritten(const QString& fileName, QFile& file) {
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError)
        raiseFileError(fileName, writeFailure(file, errno));
    file.close();
}

struct DeviceNotStarted {};

// Draws the labels of the rows onto `device` page after page, starting `painter` on it at the first label;
// false when it could not be started. QPainter takes one device: the workers generate the barcodes, this
// thread draws them.
bool paintPages(QPagedPaintDevice& device, QPainter& painter, const LabelDocument& document,
                const LabelOutput& output, const LabelRowSource& nextRow, LabelRunObserver& observer,
                LabelRunResult& result) {
    int page = 0;
    const auto prepare = [](PaintedLabel& label, const LabelRow& row, QString& error) {
        return label.painter.prepare(row, error);
    };
    const auto place = [&](PaintedLabel& label, const LabelRow& row) {
        for (int copy = 0; copy < document.copies; ++copy) {
            // A counter makes each copy a label of its own, filled here in turn.
            if (copy > 0 && label.filler.counts()) {
                LabelRow next = row;
                next.copy = copy;
                QString error;
                if (!label.painter.prepare(next, error)) {
                    result.failedRows.push_back({int(row.number), error});
                    continue;
                }
            }
            const LabelPlacement placement =
                placeLabel(document.sheet, document.firstSlot, int(result.labelsPlaced));
            if (!painter.isActive() && !painter.begin(&device))
                throw DeviceNotStarted();
            for (; page < placement.page; ++page)
                device.newPage();
            label.painter.paint(painter, placement.rect.topLeft());
            ++result.labelsPlaced;
            result.pages = placement.page + 1;
        }
    };
    const std::vector<QImage> pngs = labelPngs(document);
    OrderedLabelJobs<PaintedLabel> jobs(output.jobs, [&document, &output, &pngs] {
        return std::make_unique<PaintedLabel>(document, output, pngs);
    });
    try {
        jobs.run(nextRow, observer, output.rowCount, result, prepare, place);
    } catch (const DeviceNotStarted&) {
        return false;
    }
    return true;
}

void writePdf(const QString& fileName, const QString& tempPath, const LabelDocument& document,
              const LabelOutput& output, const LabelRowSource& nextRow, LabelRunObserver& observer,
              LabelRunResult& result) {
    // Our own file, so that a failed write (a full disk) shows: QPdfWriter reports none.
    QFile file(tempPath);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate))
        raiseFileError(fileName, file.errorString());
    QPdfWriter writer(&file);
    setUpPdfWriter(writer, document.sheet.pageSize(), QStringLiteral("Labels"));
    QPainter painter;
    if (!paintPages(writer, painter, document, output, nextRow, observer, result))
        raiseFileError(fileName,
                       QCoreApplication::translate("LabelSheetWriter", "The PDF could not be started."));
    if (result.cancelled || result.labelsPlaced == 0)
        throw NothingToKeep();
    if (!painter.end())
        raiseFileError(fileName,
                       QCoreApplication::translate("LabelSheetWriter", "The PDF could not be completed."));
    errno = 0;
    if (!file.flush() || !writeExactPageSize(file, document.sheet.pageSize()))
        raiseFileError(fileName, writeFailure(file, errno));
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
    const auto place = [&](ZplLabelSlot& label, const LabelRow& row) {
        if (label.label.drewTextAsGraphics() && result.notes.isEmpty())
            result.notes << QCoreApplication::translate(
                                "LabelSheetWriter", "Row %1 has text in a script the printer's font lacks: "
                                                    "such text is drawn as graphics in the document's font.")
                                .arg(row.number);
        result.labelsPlaced += document.copies;
        errno = 0;
        if (file.write(label.zpl) != label.zpl.size())
            raiseFileError(fileName, writeFailure(file, errno));
    };
    OrderedLabelJobs<ZplLabelSlot> jobs(
        output.jobs, [&document, &output] { return std::make_unique<ZplLabelSlot>(document, output); });
    jobs.run(nextRow, observer, output.rowCount, result, prepare, place);
    if (result.cancelled || result.labelsPlaced == 0)
        throw NothingToKeep();
    checkWritten(fileName, file);
}

// SVG user units per inch: fine enough that every length of a label keeps its 0.01 mm.
constexpr int kSvgResolution = 2540;

// Row `label`'s image, white where nothing is drawn, at `dpi`.
QByteArray labelPng(const LabelPainter& label, const QSizeF& labelMm, int dpi) {
    const int dotsPerMetre = int(std::lround(dpi / 0.0254));
    QImage image(labelImagePixels(labelMm, dpi), QImage::Format_RGB888);
    if (image.isNull())
        throw AppError(
            QCoreApplication::translate("LabelSheetWriter", "There is no memory for the label's image."));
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
    buffer.open(QIODevice::ReadWrite);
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
    writeExactPageSize(buffer, labelMm);
    return pdf;
}

// One file per row, each as labelImageName names it. The workers prepare the rows (and draw a PNG, which is
// drawn into an image any thread may paint); this thread makes the SVG and PDF files and writes every
// file, so that a cancel leaves no file beyond the last row counted.
LabelRunResult writeRowFiles(const QString& fileName, const LabelDocument& document,
                             const LabelOutput& output, const LabelRowSource& nextRow,
                             LabelRunObserver& observer) {
    const QSizeF labelMm = document.sheet.labelSize();
    // Only an image has pixels a barcode sized to fit must fill whole.
    const std::optional<int> rasterDpi =
        output.format == LabelFormat::Png ? std::optional<int>(output.imageDpi) : std::nullopt;
    const auto prepare = [&](PaintedLabel& label, const LabelRow& row, QString& error) {
        if (!label.painter.prepare(row, error))
            return false;
        if (output.format == LabelFormat::Png)
            label.png = labelPng(label.painter, labelMm, output.imageDpi);
        return true;
    };
    LabelRunResult result;
    const auto place = [&](PaintedLabel& label, const LabelRow& row) {
        const QString name = labelImageName(fileName, row.number, output.format);
        if (output.format == LabelFormat::Png)
            writeFileAtomically(name, label.png);
        else if (output.format == LabelFormat::Svg)
            writeFileAtomically(name, labelSvg(label.painter, labelMm));
        else
            writeFileAtomically(name, labelPdf(label.painter, labelMm, name));
        ++result.labelsPlaced;
        observer.rowWritten(row.number, name);
    };
    const std::vector<QImage> pngs = labelPngs(document);
    OrderedLabelJobs<PaintedLabel> jobs(output.jobs, [&document, &output, &pngs, rasterDpi] {
        auto label = std::make_unique<PaintedLabel>(document, output, pngs, rasterDpi);
        label->filler.setLabelsPerRow(1);
        return label;
    });
    jobs.run(nextRow, observer, output.rowCount, result, prepare, place);
    return result;
}

} // namespace

bool writesFilePerRow(const LabelOutput& output) {
    return output.format == LabelFormat::Png || output.format == LabelFormat::Svg ||
           (output.format == LabelFormat::Pdf && output.filePerRow);
}

std::optional<LabelRunResult> paintLabels(QPagedPaintDevice& device, const LabelDocument& document,
                                          const LabelOutput& output, const LabelRowSource& nextRow,
                                          LabelRunObserver& observer) {
    LabelRunResult result;
    QPainter painter;
    if (!paintPages(device, painter, document, output, nextRow, observer, result))
        return std::nullopt;
    if (painter.isActive() && !painter.end())
        return std::nullopt;
    return result;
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

QString labelOutputProblem(const LabelDocument& document, const LabelOutput& output) {
    const QSizeF labelMm = document.sheet.labelSize();
    if (output.format == LabelFormat::Zpl) {
        const QSize dots(dotsFromMm(labelMm.width(), output.zplDpi),
                         dotsFromMm(labelMm.height(), output.zplDpi));
        if (std::max(dots.width(), dots.height()) > kMaxZplDots)
            return QCoreApplication::translate(
                       "LabelSheetWriter", "sheet: the label of %1 x %2 mm is %3 x %4 dots at %5 dpi; ZPL "
                                           "takes at most %6 dots a side.")
                .arg(labelMm.width())
                .arg(labelMm.height())
                .arg(dots.width())
                .arg(dots.height())
                .arg(output.zplDpi)
                .arg(kMaxZplDots);
    }
    if (output.format == LabelFormat::Png) {
        const QSize pixels = labelImagePixels(labelMm, output.imageDpi);
        if (qint64(pixels.width()) * pixels.height() > kMaxLabelRasterPixels)
            return QCoreApplication::translate(
                       "LabelSheetWriter", "sheet: the label of %1 x %2 mm is %3 x %4 pixels at %5 dpi; an "
                                           "image takes at most %6 pixels.")
                .arg(labelMm.width())
                .arg(labelMm.height())
                .arg(pixels.width())
                .arg(pixels.height())
                .arg(output.imageDpi)
                .arg(kMaxLabelRasterPixels);
    }
    return QString();
}

LabelRunResult writeLabels(const QString& fileName, const LabelDocument& document, const LabelOutput& output,
                           const LabelRowSource& nextRow, LabelRunObserver& observer) {
    if (const QString problem = labelDocumentProblem(document); !problem.isEmpty())
        raiseFileError(fileName, problem);
    if (const QString problem = labelOutputProblem(document, output); !problem.isEmpty())
        raiseFileError(fileName, problem);
    if (writesFilePerRow(output))
        return writeRowFiles(fileName, document, output, nextRow, observer);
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
