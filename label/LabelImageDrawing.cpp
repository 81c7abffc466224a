#include "label/LabelImageDrawing.h"

#include "barcode/AppError.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace vantrel {

namespace {

bool hasPngSignature(const QByteArray& data) {
    return data.startsWith(QByteArrayLiteral("\x89PNG\r\n\x1a\n"));
}

struct SvgScan {
    bool wellFormed = false;
    QString externalImage; // the first <image> that names a file rather than holding its bytes
};

// Reads `data` as XML whose root is <svg>, before Qt Svg sees it: what is no SVG at all is refused without
// the parser's warnings.
SvgScan scanSvg(const QByteArray& data) {
    SvgScan scan;
    QXmlStreamReader xml(data);
    bool root = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (root && xml.name() != QLatin1String("svg"))
            return scan;
        root = false;
        if (xml.name() != QLatin1String("image") || !scan.externalImage.isEmpty())
            continue;
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            if (attribute.name() == QLatin1String("href") &&
                !attribute.value().trimmed().startsWith(QLatin1String("data:")))
                scan.externalImage = attribute.value().toString();
        }
    }
    scan.wellFormed = !root && !xml.hasError();
    return scan;
}

} // namespace

LabelImageKind labelImageKind(const QByteArray& data) {
    if (hasPngSignature(data))
        return QImage::fromData(data, "PNG").isNull() ? LabelImageKind::Unreadable : LabelImageKind::Png;
    return scanSvg(data).wellFormed && QSvgRenderer(data).isValid() ? LabelImageKind::Svg
                                                                    : LabelImageKind::Unreadable;
}

QString labelImageProblem(const QByteArray& data) {
    const QString unreadable = QCoreApplication::translate(
        "LabelDocument", "the image is neither a PNG nor an SVG that can be read.");
    if (hasPngSignature(data)) {
        // Its header tells the size before the pixels are decoded.
        QBuffer buffer;
        buffer.setData(data);
        const QSize size = QImageReader(&buffer, "PNG").size();
        if (size.isValid() && qint64(size.width()) * size.height() > kMaxLabelImagePixels)
            return QCoreApplication::translate("LabelDocument",
                                               "the PNG of %1 x %2 pixels is too large: an image "
                                               "takes at most %3 pixels.")
                .arg(size.width())
                .arg(size.height())
                .arg(kMaxLabelImagePixels);
        return QImage::fromData(data, "PNG").isNull() ? unreadable : QString();
    }
    // Before Qt Svg parses it: the parser would already load the file.
    const SvgScan scan = scanSvg(data);
    if (scan.wellFormed && !scan.externalImage.isEmpty())
        return QCoreApplication::translate("LabelDocument",
                                           "the SVG draws the file \"%1\", which does not travel with the "
                                           "document: embed the image in the SVG.")
            .arg(printableText(scan.externalImage));
    return scan.wellFormed && QSvgRenderer(data).isValid() ? QString() : unreadable;
}

QImage decodeLabelPng(const QByteArray& data) {
    return hasPngSignature(data) ? QImage::fromData(data, "PNG") : QImage();
}

LabelImageDrawing::LabelImageDrawing(const QByteArray& data, const QImage& decoded) {
    if (hasPngSignature(data))
        m_pixels = decoded.isNull() ? decodeLabelPng(data) : decoded;
    else
        m_vectors = std::make_unique<QSvgRenderer>(data);
}

LabelImageDrawing::~LabelImageDrawing() = default;

void LabelImageDrawing::paint(QPainter& painter, const QRectF& target) const {
    if (m_vectors) {
        m_vectors->render(&painter, target);
        return;
    }
    // Without the hint Qt's PDF engine writes colour pixels as JPEG, greying a logo's sharp edges.
    painter.save();
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(target, m_pixels);
    painter.restore();
}

} // namespace vantrel
