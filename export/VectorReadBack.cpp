/*
 * Turns a written SVG, EPS or PDF file back into pixels and judges that image, so a vector file's
 * verdict comes from the file and not from the raster it was made from. renderVectorFile chooses
 * how to draw by format: Qt SVG inside the process, or a Ghostscript process for PS and PDF.
 * verifyWrittenFile reads the file, draws it at kVerifyZoom, and gives verifyBarcode settings
 * scaled by drawnSettings to match. Raster formats, symbologies the decoder cannot read and a
 * missing Ghostscript skip the drawing.
 */
#include "export/VectorReadBack.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cmath>

namespace vantrel {

namespace {

const QString kGhostscript = QStringLiteral("gs");

RenderedVector failed(const QString& error) {
    return {VectorRendering::Failed, {}, error};
}

// The pixel size is the viewBox times zoom rounded up, so a fractional edge still gets its pixel:
// a 105.3 x 40 viewBox at zoom 2 becomes 211 x 80. The drawing fills the unrounded 210.6 x 80, so
// its proportions stay exact.
RenderedVector renderSvg(const QByteArray& bytes, int zoom) {
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid())
        return failed(QStringLiteral("not an SVG document Qt SVG can draw"));
    const QSizeF units = renderer.viewBoxF().size();
    const QSize size(int(std::ceil(units.width() * zoom)), int(std::ceil(units.height() * zoom)));
    if (size.isEmpty())
        return failed(QStringLiteral("the SVG document has no size"));
    BarcodeBitmap image(size, QImage::Format_RGB888);
    if (image.isNull())
        return failed(QStringLiteral("no memory for %1 x %2 pixels").arg(size.width()).arg(size.height()));
    image.fill(Qt::white); // what shows through a transparent background on white paper
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), units * zoom));
    painter.end();
    return {VectorRendering::Rendered, image, QString()};
}

// Ghostscript reads its input from a file of its own and writes its page beside it: the file as written
// may have no name yet, and a page on standard output would mix with what Ghostscript prints there.
RenderedVector renderWithGhostscript(ExportFormat format, const QByteArray& bytes, int dpi, int zoom) {
    // A missing gs gives NoRenderer, not Failed, so the caller can fall back to the raster's
    // verdict instead of calling the file unreadable.
    const QString gs = QStandardPaths::findExecutable(kGhostscript);
    if (gs.isEmpty())
        return {VectorRendering::NoRenderer, {}, QString()};
    // The folder and both files are removed when dir goes out of scope, so the page is loaded
    // before returning.
    QTemporaryDir dir;
    if (!dir.isValid())
        return failed(QStringLiteral("no temporary folder: %1").arg(dir.errorString()));
    const QString input = dir.filePath(QStringLiteral("input"));
    const QString output = dir.filePath(QStringLiteral("page.png"));
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return failed(QStringLiteral("cannot write \"%1\". %2").arg(input, file.errorString()));
    file.close();
    // The resolution is dpi times zoom, e.g. 300 dpi at zoom 2 gives -r600, so each module takes
    // zoom times the raster's pixels; only page 1 is drawn, in grey.
    QStringList arguments = {QStringLiteral("-q"),
                             QStringLiteral("-dSAFER"),
                             QStringLiteral("-dBATCH"),
                             QStringLiteral("-dNOPAUSE"),
                             QStringLiteral("-sDEVICE=pnggray"),
                             QStringLiteral("-r%1").arg(dpi * zoom),
                             QStringLiteral("-dFirstPage=1"),
                             QStringLiteral("-dLastPage=1"),
                             QStringLiteral("-sOutputFile=") + output};
    // EPSCrop sizes the page to the EPS bounding box; a PDF keeps its own page size.
    if (format == ExportFormat::PS)
        arguments.append(QStringLiteral("-dEPSCrop"));
    arguments.append(input);
    QProcess process;
    // Merged channels let readAll below collect both output streams for the failure message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(gs, arguments);
    if (!process.waitForFinished(kVectorRenderTimeoutMs)) {
        // waitForFinished also returns false when gs never started; a process still running means
        // the timeout was reached, otherwise errorString says why it did not run.
        const bool timedOut = process.state() != QProcess::NotRunning;
        process.kill();
        process.waitForFinished();
        return failed(
            timedOut ? QStringLiteral("Ghostscript took longer than %1 s").arg(kVectorRenderTimeoutMs / 1000)
                     : QStringLiteral("Ghostscript did not run: %1").arg(process.errorString()));
    }
    // A crash or a non-zero exit fails; the output is reduced to single spaces and cut to 200
    // characters.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return failed(QStringLiteral("Ghostscript failed: %1")
                          .arg(QString::fromLocal8Bit(process.readAll()).simplified().left(200)));
    const QImage page(output);
    if (page.isNull())
        return failed(QStringLiteral("Ghostscript drew no page"));
    return {VectorRendering::Rendered, page, QString()};
}

// The settings a file in `format` drawn at kVerifyZoom reads with: as many more pixels per module at as
// much higher a resolution, the same printed size; SVG and EPS are drawn upright, only the raster and PDF
// turned.
BarcodeSettings drawnSettings(ExportFormat format, BarcodeSettings settings) {
    settings.scale *= float(kVerifyZoom);
    settings.dpi *= kVerifyZoom;
    if (format == ExportFormat::SVG || format == ExportFormat::PS)
        settings.rotation = 0;
    return settings;
}

Verification notDrawn(const QString& error) {
    Verification verification;
    verification.verdict = Verdict::DoesNotReadBack;
    verification.failure = ReadBackFailure::FileNotDrawn;
    verification.fileError = error;
    return verification;
}

} // namespace

bool canRenderPostScript() {
    return !QStandardPaths::findExecutable(kGhostscript).isEmpty();
}

RenderedVector renderVectorFile(ExportFormat format, const QByteArray& bytes, int dpi, int zoom) {
    switch (format) {
    case ExportFormat::SVG:
        return renderSvg(bytes, zoom);
    case ExportFormat::PS:
    case ExportFormat::PDF:
        return renderWithGhostscript(format, bytes, dpi, zoom);
    default:
        break;
    }
    return failed(QStringLiteral("not a vector format"));
}

// Raster formats never open the file, and a symbology canVerify rejects returns a default
// Verification before any drawing.
Verification verifyWrittenFile(ExportFormat format, const QString& path, const BarcodeBitmap& bitmap,
                               const QString& text, const BarcodeSettings& settings) {
    if (!formatInfo(format).isVector)
        return verifyBarcode(bitmap, text, settings);
    // A symbology the decoder cannot read needs no drawing to say so.
    if (!canVerify(settings.symbology))
        return Verification();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return notDrawn(QStringLiteral("cannot read \"%1\". %2").arg(path, file.errorString()));
    const RenderedVector rendered = renderVectorFile(format, file.readAll(), settings.dpi, kVerifyZoom);
    switch (rendered.outcome) {
    case VectorRendering::Rendered:
        return verifyBarcode(rendered.image, text, drawnSettings(format, settings));
    case VectorRendering::Failed:
        return notDrawn(rendered.error);
    case VectorRendering::NoRenderer:
        break;
    }
    // Only NoRenderer gets here: the raster's verdict stands in, and markRasterReadForFile records
    // that the file itself was not read.
    Verification verification = verifyBarcode(bitmap, text, settings);
    markRasterReadForFile(verification);
    return verification;
}

} // namespace vantrel
