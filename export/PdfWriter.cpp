#include "export/PdfWriter.h"

#include "barcode/PhysicalSize.h"
#include "export/AtomicFile.h"
#include "export/FileNames.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace vantrel {

namespace {

constexpr double kPointsPerMm = kPointsPerInch / kMmPerInch;

// QPdfWriter states a page in whole points, rounded to the nearest, which would clip a drawing by up to
// half a point: the page it is given grows to the next whole point instead.
QSizeF roundedUpToWholePoints(const QSizeF& sizeMm) {
    // Within a millionth of a point, a length already is whole: it must not gain a point by its float error.
    const auto up = [](double mm) { return std::ceil(mm * kPointsPerMm - 1e-6) / kPointsPerMm; };
    return {up(sizeMm.width()), up(sizeMm.height())};
}

} // namespace

void setUpPdfWriter(QPdfWriter& writer, const QSizeF& pageSizeMm, const QString& title) {
    writer.setResolution(kPdfResolution);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Vantrel"));
    // A fuzzy match would turn a page close to A4 into A4 and move the barcode off its own page.
    writer.setPageLayout(
        QPageLayout(QPageSize(pageSizeMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
}

bool writeExactPageSize(QIODevice& pdf, const QSizeF& pageSizeMm) {
    // Qt writes "/MediaBox [0 0 283.000000 198.000000]", six decimals, each length a whole point, the nearest
    // or (for a single barcode's page) the next one: the exact length, never longer, takes its place, spaces
    // before it.
    const QByteArray key = "/MediaBox [0 0 ";
    const double exact[] = {pageSizeMm.width() * kPointsPerMm, pageSizeMm.height() * kPointsPerMm};
    constexpr qint64 kChunk = 1 << 20;
    constexpr qint64 kOverlap = 128; // more than a box's line, so that none is cut by a chunk's end
    for (qint64 start = 0;; start += kChunk) {
        if (!pdf.seek(start))
            return false;
        const QByteArray chunk = pdf.read(kChunk + kOverlap);
        for (qsizetype at = chunk.indexOf(key); at >= 0 && at < kChunk; at = chunk.indexOf(key, at + 1)) {
            const qsizetype values = at + key.size();
            const qsizetype close = chunk.indexOf(']', values);
            const QList<QByteArray> written = chunk.mid(values, close - values).split(' ');
            if (close < 0 || written.size() != 2)
                continue;
            QByteArray replaced;
            for (int i = 0; i < 2; ++i) {
                bool number = false;
                const double points = written[i].toDouble(&number);
                const QByteArray length = QByteArray::number(exact[i], 'f', 6);
                if (!number || std::abs(points - exact[i]) >= 1.0 || length.size() > written[i].size())
                    break;
                replaced +=
                    (i == 0 ? QByteArray() : QByteArray(" ")) + length.rightJustified(written[i].size());
            }
            if (replaced.size() != close - values)
                continue;
            if (!pdf.seek(start + values) || pdf.write(replaced) != replaced.size())
                return false;
        }
        if (chunk.size() <= kChunk)
            return true;
    }
}

QByteArray renderPdf(zint_symbol& symbol, int rotation, const QString& title, QString& error,
                     double moduleMm) {
    const SymbolPainter drawing(symbol, rotation, moduleMm);
    error = drawing.error();
    if (!error.isEmpty())
        return {};
    const QSizeF page = roundedUpToWholePoints(drawing.size());
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadWrite);
    {
        QPdfWriter writer(&buffer);
        setUpPdfWriter(writer, page, title);
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = QCoreApplication::translate("PdfWriter", "The PDF could not be started.");
            return {};
        }
        const double perMm = writer.resolution() / 25.4;
        painter.fillRect(QRectF(0, 0, page.width() * perMm, page.height() * perMm),
                         QColor(QLatin1Char('#') + QLatin1String(symbol.bgcolour)));
        // Qt draws from the page's top edge; the exact page keeps the bottom-left corner.
        drawing.paint(painter, QPointF(0, page.height() - drawing.size().height()));
        if (!painter.end()) {
            error = QCoreApplication::translate("PdfWriter", "The PDF could not be completed.");
            return {};
        }
    }
    // The drawing lies in the page's bottom-left corner, PDF's origin: the smaller page cuts only paper.
    writeExactPageSize(buffer, drawing.size());
    return document;
}

void savePdf(const QString& fileName, zint_symbol& symbol, int rotation, const QString& data,
             double moduleMm) {
    const QString name = resolveFileName(fileName, QStringLiteral("default.pdf"), QStringLiteral(".pdf"));
    const QString title = data.isEmpty() ? QString::fromUtf8(symbolText(symbol)) : data;
    QString error;
    const QByteArray document = renderPdf(symbol, rotation, title, error, moduleMm);
    if (!error.isEmpty())
        raiseFileError(name, error);
    writeFileAtomically(name, document);
}

} // namespace vantrel
