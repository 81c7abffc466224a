/*
 * Implements the barcode readers and vector renderers declared in the header. Every decode path
 * first calls prepare, which turns the image into 8-bit grey, triples the size of narrow images
 * and surrounds them with a margin of the lightest sampled colour. decodeBarcode tries ZXing and
 * falls back to zbar on the same prepared image, while the two single-decoder functions run one
 * reader each. The renderers run an external program that writes a PNG into a temporary directory,
 * then load that PNG.
 */
#include "tests/support/Decoder.h"

#include <QColor>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#define ZX_USE_UTF8
#include "tests/support/ZbarReader.h"
#include <ZXing/ReadBarcode.h>

namespace vantrel {

namespace {

// The background is taken to be the lightest colour: libzint leaves no quiet zone around many symbols,
// so neither the corners nor the most common colour tell it reliably.
QRgb lightestColour(const QImage& image) {
    // Starts from the top-left pixel and samples about 64 x 64 points: a 640 pixel wide image is
    // read every 10 pixels. Images narrower than 64 pixels are read in full, because the step
    // never drops below 1.
    QRgb lightest = image.pixel(0, 0);
    const int stepX = std::max(1, image.width() / 64);
    const int stepY = std::max(1, image.height() / 64);
    for (int y = 0; y < image.height(); y += stepY)
        for (int x = 0; x < image.width(); x += stepX)
            if (qGray(image.pixel(x, y)) > qGray(lightest))
                lightest = image.pixel(x, y);
    return lightest;
}

QImage prepare(const QImage& image) {
    // Images under 400 pixels wide are scaled up threefold: a 200 x 100 image with a 60 pixel
    // margin becomes 720 x 420.
    const int factor = image.width() < 400 ? 3 : 1;
    const int margin = 20 * factor;
    QImage grey(image.width() * factor + 2 * margin, image.height() * factor + 2 * margin,
                QImage::Format_Grayscale8);
    // The fill comes first, so that the margin matches the symbol's background and gives it a
    // quiet zone.
    grey.fill(QColor(lightestColour(image)));
    QPainter painter(&grey);
    // drawImage scales the source into the target rectangle; the Grayscale8 target turns it grey.
    painter.drawImage(QRect(margin, margin, image.width() * factor, image.height() * factor), image);
    painter.end();
    return grey;
}

std::optional<DecodedBarcode> readWithZxing(const QImage& grey) {
    // The row stride is passed, since Grayscale8 rows may be padded beyond their width.
    ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                          int(grey.bytesPerLine()));
    // Tries harder and in rotated orientations. It also reads Code 39 in extended mode, keeps
    // Codabar start and stop characters in the text, and reads EAN add-ons.
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    hints.setTryCode39ExtendedMode(true);
    hints.setReturnCodabarStartEnd(true);
    hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    return DecodedBarcode{QString::fromStdString(result.text()),
                          QString::fromStdString(ZXing::ToString(result.format()))};
}

std::optional<DecodedBarcode> readWithZbar(const QImage& grey) {
    QByteArray packed;
    // zbar is given tightly packed luminance, so each row is copied without its padding.
    packed.reserve(grey.width() * grey.height());
    for (int y = 0; y < grey.height(); ++y)
        packed.append(reinterpret_cast<const char*>(grey.constScanLine(y)), grey.width());
    std::string text, format;
    if (!readLuminanceWithZbar(reinterpret_cast<const unsigned char*>(packed.constData()), grey.width(),
                               grey.height(), text, format))
        return std::nullopt;
    return DecodedBarcode{QString::fromStdString(text), QString::fromStdString(format)};
}

QImage runRenderer(const QString& program, const QStringList& arguments, const QString& output,
                   QString* errors) {
    QProcess process;
    process.start(program, arguments);
    // Waits up to 120 seconds. A timeout, a crash or a non-zero exit all lead to a null image.
    const bool finished = process.waitForFinished(120000);
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (errors)
            *errors =
                QString::fromLocal8Bit(process.readAllStandardError() + process.readAllStandardOutput());
        return {};
    }
    // After success, `errors` still receives whatever the tool printed, for example its warnings.
    const QByteArray printed = process.readAllStandardError() + process.readAllStandardOutput();
    if (errors)
        *errors = QString::fromLocal8Bit(printed);
    // A null image when the tool wrote no readable PNG.
    return QImage(output);
}

} // namespace

std::optional<DecodedBarcode> decodeBarcode(const QImage& image) {
    if (image.isNull())
        return std::nullopt;
    const QImage grey = prepare(image);
    if (auto decoded = readWithZxing(grey))
        return decoded;
    return readWithZbar(grey);
}

std::optional<DecodedBarcode> decodeWithZxing(const QImage& image) {
    return image.isNull() ? std::nullopt : readWithZxing(prepare(image));
}

std::optional<DecodedBarcode> decodeWithZbar(const QImage& image) {
    return image.isNull() ? std::nullopt : readWithZbar(prepare(image));
}

QImage renderSvgFile(const QString& svgPath, QString* errors, int dpi) {
    // The directory is removed when the function returns, after the PNG has been loaded into
    // memory.
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("render.png"));
    const QString resolution = QString::number(dpi);
    // A white background, so transparent areas do not render dark.
    return runRenderer(QStringLiteral("rsvg-convert"),
                       {QStringLiteral("--background-color=white"), QStringLiteral("--dpi-x"), resolution,
                        QStringLiteral("--dpi-y"), resolution, QStringLiteral("-o"), output, svgPath},
                       output, errors);
}

QImage renderEpsFile(const QString& epsPath, QString* errors, int dpi) {
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("render.png"));
    // -dSAFER limits file access; -dBATCH and -dNOPAUSE make the run non-interactive; -dEPSCrop
    // crops to the bounding box; and png16m writes 24-bit colour.
    return runRenderer(QStringLiteral("gs"),
                       {QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"),
                        QStringLiteral("-dEPSCrop"), QStringLiteral("-sDEVICE=png16m"),
                        QStringLiteral("-r") + QString::number(dpi), QStringLiteral("-sOutputFile=") + output,
                        epsPath},
                       output, errors);
}

} // namespace vantrel
