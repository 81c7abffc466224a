#include "label/ZplLabel.h"

#include "barcode/PhysicalSize.h"
#include "label/BarcodeFit.h"
#include "label/LabelImageDrawing.h"
#include "label/LabelPainter.h"

#include <QPainter>
#include <QRect>

#include <functional>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace vantrel {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// A ^FB block's text with ^FH's escapes: the characters that would end the field or start a command, and
// control characters, as _XX, so that no value of a row can change what the printer does. A backslash is
// doubled as well, ^FB's own escape for it, which it reads after the _XX: a lone one before '&' would
// break the line.
QByteArray fieldData(const QString& text) {
    QByteArray escaped;
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        const int times = c == '\\' ? 2 : 1;
        if (byte < 0x20 || byte == 0x7F || c == '^' || c == '~' || c == '_' || c == '\\') {
            for (int i = 0; i < times; ++i) {
                escaped += '_';
                escaped += kHexDigits[byte >> 4];
                escaped += kHexDigits[byte & 0xF];
            }
        } else {
            escaped += c;
        }
    }
    return escaped;
}

char orientation(int rotation) {
    switch (rotation) {
    case 90:
        return 'R';
    case 180:
        return 'I';
    case 270:
        return 'B';
    default:
        return 'N';
    }
}

char justification(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Left:
        return 'L';
    case TextAlignment::Center:
        return 'C';
    case TextAlignment::Right:
        return 'R';
    }
    return 'L';
}

// A grey image of the pixels as printed on white: transparency shows the label.
QImage onWhite(const QImage& image) {
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_Grayscale8);
    QImage grey(image.size(), QImage::Format_Grayscale8);
    grey.fill(Qt::white);
    QPainter painter(&grey);
    painter.drawImage(0, 0, image);
    painter.end();
    return grey;
}

QByteArray fieldOrigin(int x, int y) {
    return "^FO" + QByteArray::number(x) + ',' + QByteArray::number(y);
}

// A filled rectangle of `dots` as ^GB, whose thickness of its smaller side fills it; nothing when empty.
QByteArray filledBox(const QRect& dots) {
    if (dots.isEmpty())
        return QByteArray();
    return fieldOrigin(dots.x(), dots.y()) + "^GB" + QByteArray::number(dots.width()) + ',' +
           QByteArray::number(dots.height()) + ',' +
           QByteArray::number(std::min(dots.width(), dots.height())) + "^FS\n";
}

// The symbol the barcodes of this thread's labels are generated into. One a thread, not one a label: the
// next barcode frees it and takes its memory back at once on the thread that allocated it, where symbols
// kept with the labels were freed by whichever thread prepared the label next, piling up in its heap to be
// trimmed and faulted in again.
SymbolPtr& threadSymbol() {
    thread_local SymbolPtr symbol;
    return symbol;
}

} // namespace

bool printerFontHas(const QString& text) {
    const QList<uint> codePoints = text.toUcs4();
    return std::all_of(codePoints.begin(), codePoints.end(), [](uint c) {
        return c < 0x250 || (c >= 0x2000 && c < 0x2070) || (c >= 0x20A0 && c < 0x20D0);
    });
}

int dotsFromMm(double mm, int dpi) {
    return int(std::lround(mm * dpi / kMmPerInch));
}

namespace {

// The most bytes a ^GF field's counts take: the printer cuts a larger count down to it, and the image with
// it.
constexpr int kMaxGraphicFieldBytes = 99999;

// The byte counts are the field's unpacked size, as the printer expects whatever the data's compression.
QByteArray graphicFieldHeader(int bytesPerRow, int height) {
    const int total = bytesPerRow * height;
    return "^GFA," + QByteArray::number(total) + ',' + QByteArray::number(total) + ',' +
           QByteArray::number(bytesPerRow) + ',';
}

// Zebra's repeat count before a hex digit: 'g'..'z' for 20..400 in twenties, then 'G'..'Y' for 1..19.
char* appendRun(char digit, int count, char* out) {
    for (; count > 400; count -= 400) {
        *out++ = 'z';
        *out++ = digit;
    }
    if (count > 2) {
        if (count >= 20)
            *out++ = char('g' + count / 20 - 1);
        if (count % 20 != 0)
            *out++ = char('G' + count % 20 - 1);
        *out++ = digit;
    } else {
        for (; count > 0; --count)
            *out++ = digit;
    }
    return out;
}

// `row` in ZPL's ASCII compression: runs of a hex digit as a count and the digit, and trailing white bytes
// as one ',' that fills the row with zeros. Black to the end stays a run of F: the reference's '!' fills the
// row "with ones", which readers take as bits set or as the digit 1 (zpl-renderer-js prints stripes).
// Never longer than the row's plain hex.
char* appendCompressedRow(const uchar* row, int bytesPerRow, char* out) {
    int end = bytesPerRow;
    while (end > 0 && row[end - 1] == 0x00)
        --end;
    char digit = 0;
    int count = 0;
    for (int i = 0; i < 2 * end; ++i) {
        const unsigned nibble = i % 2 == 0 ? row[i / 2] >> 4 : row[i / 2] & 0xFu;
        const char next = kHexDigits[nibble];
        if (next != digit) {
            out = appendRun(digit, count, out);
            digit = next;
            count = 0;
        }
        ++count;
    }
    out = appendRun(digit, count, out);
    if (end < bytesPerRow)
        *out++ = ',';
    return out;
}

// Packs `height` rows of `image` from row `top` with `packRow(line, width, row)`, eight dots to a byte, and
// writes them compressed after the ^GFA header; nothing when `packRow` refuses a row. A row that repeats the
// one above is one ':', and the rows of a linear barcode all do: comparing the pixels first spares packing
// them.
template <typename PackRow>
std::optional<QByteArray> packedGraphicField(const QImage& image, int top, int height, PackRow packRow) {
    const int width = image.width();
    const int bytesPerRow = (width + 7) / 8;
    const std::size_t lineBytes = (std::size_t(image.depth()) * std::size_t(width) + 7) / 8;
    QByteArray field = graphicFieldHeader(bytesPerRow, height);
    const qsizetype header = field.size();
    field.resize(header + 2 * qsizetype(bytesPerRow) * height);
    char* out = field.data() + header;
    std::vector<uchar> row(static_cast<std::size_t>(bytesPerRow));
    std::vector<uchar> above(static_cast<std::size_t>(bytesPerRow));
    const uchar* lineAbove = nullptr;
    for (int y = top; y < top + height; ++y) {
        const uchar* line = image.constScanLine(y);
        if (lineAbove && std::memcmp(line, lineAbove, lineBytes) == 0) {
            *out++ = ':';
            continue;
        }
        if (!packRow(line, width, row.data()))
            return std::nullopt;
        // The first row has none above: a field starting with ':' would not be ASCII hex to the printer.
        if (lineAbove && row == above) {
            *out++ = ':';
        } else {
            out = appendCompressedRow(row.data(), bytesPerRow, out);
            std::swap(row, above);
        }
        lineAbove = line;
    }
    field.resize(out - field.data());
    return field + "^FS";
}

// Packs `width` pixels of `line`, `step` bytes apart, eight to a byte into `row`, the first in the high bit:
// a dot where `dark(pixel)` is 1; false as soon as it is -1, a pixel the packing refuses.
template <int step, typename Dark> bool packRowWith(const uchar* line, int width, uchar* row, Dark dark) {
    for (int x = 0; x < width; x += 8) {
        const int count = std::min(8, width - x);
        const uchar* pixel = line + std::size_t(step) * std::size_t(x);
        unsigned bits = 0;
        for (int i = 0; i < count; ++i, pixel += step) {
            const int set = dark(pixel);
            if (set < 0)
                return false;
            bits = bits << 1 | unsigned(set);
        }
        row[x / 8] = uchar(bits << (8 - count));
    }
    return true;
}

// A row of an RGB888 raster in libzint's default black and white: its dots are the black pixels, without a
// conversion to grey. False at the first pixel of any other colour.
bool packBlackAndWhiteRow(const uchar* line, int width, uchar* row) {
    return packRowWith<3>(line, width, row, [](const uchar* pixel) {
        const uchar red = pixel[0];
        const bool blackOrWhite = uchar(red + 1) <= 1 && pixel[1] == red && pixel[2] == red;
        return blackOrWhite ? int(red == 0) : -1;
    });
}

// A row of a grey image: a dot where the pixel is darker than middle grey.
bool packGreyRow(const uchar* line, int width, uchar* row) {
    return packRowWith<1>(line, width, row, [](const uchar* pixel) { return int(*pixel < 128); });
}

// The fields of `image` at `origin`, each a band of whole rows below the one before, each within the
// counts a field takes; nothing when `packRow` refuses a row.
template <typename PackRow>
std::optional<QByteArray> packedGraphicFields(const QImage& image, QPoint origin, PackRow packRow) {
    const int bytesPerRow = (image.width() + 7) / 8;
    const int bandRows = std::max(1, kMaxGraphicFieldBytes / bytesPerRow);
    QByteArray fields;
    for (int top = 0; top < image.height(); top += bandRows) {
        const std::optional<QByteArray> field =
            packedGraphicField(image, top, std::min(bandRows, image.height() - top), packRow);
        if (!field)
            return std::nullopt;
        fields += fieldOrigin(origin.x(), origin.y() + top) + *field + '\n';
    }
    return fields;
}

// The most pixels drawn at once for a graphic, so that memory stays flat whatever an object's size.
constexpr qint64 kMaxBandPixels = 4'000'000;

// The ^GFA fields of what `paint` draws over `area`, in dots from the label's corner: drawn on white band
// by band, each band whole fields of rows, so that the fields are those of one image of the area.
QByteArray paintedGraphicFields(const QRect& area, int dpi, const std::function<void(QPainter&)>& paint) {
    const int bytesPerRow = (area.width() + 7) / 8;
    const int fieldRows = std::max(1, kMaxGraphicFieldBytes / bytesPerRow);
    const int bandRows =
        fieldRows * int(std::max<qint64>(1, kMaxBandPixels / (qint64(fieldRows) * area.width())));
    const int dotsPerMetre = int(std::lround(dpi / 0.0254));
    QByteArray fields;
    for (int top = area.top(); top <= area.bottom(); top += bandRows) {
        QImage band(area.width(), std::min(bandRows, area.bottom() + 1 - top), QImage::Format_Grayscale8);
        band.setDotsPerMeterX(dotsPerMetre);
        band.setDotsPerMeterY(dotsPerMetre);
        band.fill(Qt::white);
        QPainter painter(&band);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-area.left(), -top);
        paint(painter);
        painter.end();
        fields += zplGraphicFields(band, QPoint(area.left(), top));
    }
    return fields;
}

} // namespace

QByteArray zplGraphicFields(const QImage& image, QPoint origin) {
    if (image.format() == QImage::Format_RGB888) {
        if (std::optional<QByteArray> fields = packedGraphicFields(image, origin, packBlackAndWhiteRow))
            return *std::move(fields);
    }
    return *packedGraphicFields(onWhite(image), origin, packGreyRow);
}

ZplLabel::ZplLabel(LabelFiller& filler, int dpi, ZplTextMode text)
    : m_filler(filler), m_dpi(dpi), m_text(text), m_images(filler.document().objects.size()) {
    const LabelDocument& document = filler.document();
    const double perMm = dpi / kMmPerInch;
    for (std::size_t i = 0; i < document.objects.size(); ++i) {
        const LabelObject& object = document.objects[i];
        const auto* image = std::get_if<LabelImage>(&object.content);
        const QRect shown = shownDots(object.rect);
        if (!image || shown.isEmpty())
            continue;
        // Drawn as an image of the label draws it, at the object's own place to the fraction of a dot.
        const LabelImageDrawing drawing(image->data);
        const QRectF target(object.rect.x() * perMm, object.rect.y() * perMm, object.rect.width() * perMm,
                            object.rect.height() * perMm);
        m_images[i] =
            paintedGraphicFields(shown, dpi, [&](QPainter& painter) { drawing.paint(painter, target); });
    }
}

QRect ZplLabel::objectDots(const QRectF& mm) const {
    return {dotsFromMm(mm.x(), m_dpi), dotsFromMm(mm.y(), m_dpi), std::max(1, dotsFromMm(mm.width(), m_dpi)),
            std::max(1, dotsFromMm(mm.height(), m_dpi))};
}

QRect ZplLabel::onLabel(const QRect& dots) const {
    const QSizeF label = m_filler.document().sheet.labelSize();
    return dots.intersected(QRect(0, 0, dotsFromMm(label.width(), m_dpi), dotsFromMm(label.height(), m_dpi)));
}

QRect ZplLabel::shownDots(const QRectF& mm) const {
    return onLabel(objectDots(mm));
}

bool ZplLabel::append(const LabelRow& row, QByteArray& zpl, QString& error) {
    const int copies = m_filler.document().copies;
    if (!m_filler.counts() || copies == 1)
        return appendLabel(row, copies, zpl, error);
    // Each copy carries its own number: a label of its own rather than ^PQ's identical ones.
    QString note;
    bool drewTextAsGraphics = false;
    LabelRow copy = row;
    for (copy.copy = 0; copy.copy < copies; ++copy.copy) {
        if (!appendLabel(copy, 1, zpl, error))
            return false;
        if (note.isEmpty())
            note = error;
        drewTextAsGraphics = drewTextAsGraphics || m_drewTextAsGraphics;
    }
    m_drewTextAsGraphics = drewTextAsGraphics;
    error = note;
    return true;
}

bool ZplLabel::appendLabel(const LabelRow& row, int copies, QByteArray& zpl, QString& error) {
    if (!m_filler.fill(row, error))
        return false;
    const LabelDocument& document = m_filler.document();
    QString note; // the first text that does not fit its box
    m_drewTextAsGraphics = false;
    QByteArray label = "^XA^CI28^LH0,0^PW" +
                       QByteArray::number(dotsFromMm(document.sheet.labelWidth, m_dpi)) + "^LL" +
                       QByteArray::number(dotsFromMm(document.sheet.labelHeight, m_dpi)) + '\n';
    for (std::size_t i = 0; i < document.objects.size(); ++i) {
        const LabelObject& object = document.objects[i];
        const int x = dotsFromMm(object.rect.x(), m_dpi);
        const int y = dotsFromMm(object.rect.y(), m_dpi);
        const int width = std::max(1, dotsFromMm(object.rect.width(), m_dpi));
        const int height = std::max(1, dotsFromMm(object.rect.height(), m_dpi));
        if (const auto* barcode = std::get_if<LabelBarcode>(&object.content)) {
            BarcodeSettings settings = m_filler.barcodeSettings(i);
            settings.dpi = m_dpi;
            settings.scale = scaleForDots(fitModule(settings.moduleMm, m_dpi).dots);
            const QRect box = boxInDots(object.rect, m_dpi);
            BarcodeBitmap raster;
            if (!generateRaster(i, *barcode, settings, box.size(), raster, error))
                return false;
            // A barcode sized to fit starts on the box's first whole dot, so that it stays inside.
            const QPoint origin = barcode->sizing == BarcodeSizing::FitBox ? box.topLeft() : QPoint(x, y);
            const double mmPerDot = kMmPerInch / m_dpi;
            error = barcodeClipProblem(QRectF(origin.x() * mmPerDot, origin.y() * mmPerDot,
                                              raster.width() * mmPerDot, raster.height() * mmPerDot),
                                       document.sheet.labelSize());
            if (!error.isEmpty())
                return false;
            label += zplGraphicFields(raster, origin);
        } else if (const auto* text = std::get_if<LabelText>(&object.content)) {
            const bool turned = text->rotation == 90 || text->rotation == 270;
            const FittedText fitted = fitLabelText(
                *text, m_filler.text(i), turned ? object.rect.size().transposed() : object.rect.size(),
                document.minimumPointSize);
            if (!fitted.fits && note.isEmpty())
                note = textFitProblem(i, document.minimumPointSize);
            const bool fontHasText = printerFontHas(m_filler.text(i));
            m_drewTextAsGraphics |= m_text == ZplTextMode::Font && !fontHasText;
            // The printer's font cannot be clipped: a text reaching beyond the label is drawn, as much as
            // shows.
            const bool whole = shownDots(object.rect) == objectDots(object.rect);
            label += m_text == ZplTextMode::Font && fontHasText && whole ? textField(object, *text, fitted)
                                                                         : textGraphic(object, *text, fitted);
        } else if (std::holds_alternative<LabelLine>(object.content)) {
            label += filledBox(shownDots(object.rect));
        } else if (const auto* box = std::get_if<LabelBox>(&object.content)) {
            const int thickness = std::clamp(dotsFromMm(box->thicknessMm, m_dpi), 1, std::min(width, height));
            const QRect dots = objectDots(object.rect);
            if (shownDots(object.rect) == dots) {
                label += fieldOrigin(x, y) + "^GB" + QByteArray::number(width) + ',' +
                         QByteArray::number(height) + ',' + QByteArray::number(thickness) + "^FS\n";
                continue;
            }
            // A box reaching beyond the label: its four sides as lines, each as much as shows.
            for (const QRect& side :
                 {QRect(dots.left(), dots.top(), dots.width(), thickness),
                  QRect(dots.left(), dots.bottom() + 1 - thickness, dots.width(), thickness),
                  QRect(dots.left(), dots.top(), thickness, dots.height()),
                  QRect(dots.right() + 1 - thickness, dots.top(), thickness, dots.height())})
                label += filledBox(onLabel(side));
        } else if (std::holds_alternative<LabelImage>(object.content)) {
            label += m_images[i];
        }
    }
    if (copies > 1)
        label += "^PQ" + QByteArray::number(copies);
    zpl += label + "^XZ\n";
    error = note;
    return true;
}

bool ZplLabel::generateRaster(std::size_t index, const LabelBarcode& barcode, BarcodeSettings settings,
                              const QSize& boxDots, BarcodeBitmap& raster, QString& error) {
    SymbolPtr& symbol = threadSymbol();
    if (barcode.sizing == BarcodeSizing::ModuleWidth)
        return generateBarcode(symbol, raster, m_filler.text(index), settings, error, 0, RasterUse::Shared);
    const auto generateAt = [&](int dots) {
        settings.scale = scaleForDots(dots);
        return generateBarcode(symbol, raster, m_filler.text(index), settings, error, 0, RasterUse::Shared);
    };
    const auto fits = [&boxDots](const BarcodeBitmap& image) {
        return image.width() <= boxDots.width() && image.height() <= boxDots.height();
    };
    if (!generateAt(1))
        return false;
    if (!fits(raster)) {
        const double mmPerDot = kMmPerInch / m_dpi;
        error = barcodeFitProblem(index, m_filler.document().objects[index].rect.size(),
                                  QSizeF(raster.size()) * mmPerDot, m_dpi);
        return false;
    }
    // libzint's raster grows nearly in proportion to the dots per module (its text does not quite): start
    // from the proportional guess and step to the largest that fits.
    int best = 1;
    int dots = std::clamp(dotsToFit(QSizeF(raster.size()), boxDots), 1, kMaxDotsPerModule);
    for (; dots > best; --dots) {
        if (!generateAt(dots))
            return false;
        if (fits(raster)) {
            best = dots;
            break;
        }
    }
    for (; best < kMaxDotsPerModule; ++best) {
        if (!generateAt(best + 1))
            return false;
        if (!fits(raster))
            break;
    }
    return generateAt(best);
}

QByteArray ZplLabel::textField(const LabelObject& object, const LabelText& text,
                               const FittedText& fitted) const {
    const int x = dotsFromMm(object.rect.x(), m_dpi);
    const int y = dotsFromMm(object.rect.y(), m_dpi);
    const int width = std::max(1, dotsFromMm(object.rect.width(), m_dpi));
    const int height = std::max(1, dotsFromMm(object.rect.height(), m_dpi));
    const bool turned = text.rotation == 90 || text.rotation == 270;
    const int fontDots = std::max(1, int(std::lround(fitted.pointSize * m_dpi / kPointsPerInch)));
    // The lines as the layout broke them, each ended by ^FB's line break: the printer's narrower font
    // keeps them whole, and the block holds no more lines than the box.
    QByteArray data;
    for (qsizetype i = 0; i < fitted.lines.size(); ++i)
        data += (i > 0 ? "\\&" : "") + fieldData(fitted.lines[i]);
    return fieldOrigin(x, y) + "^A0" + orientation(text.rotation) + ',' + QByteArray::number(fontDots) + ',' +
           QByteArray::number(fontDots) + "^FB" + QByteArray::number(turned ? height : width) + ',' +
           QByteArray::number(std::max<qsizetype>(1, fitted.lines.size())) + ",0," +
           justification(text.alignment) + ",0^FH^FD" + data + "^FS\n";
}

QByteArray ZplLabel::textGraphic(const LabelObject& object, const LabelText& text,
                                 const FittedText& fitted) const {
    const QRect dots = objectDots(object.rect);
    const QRect area = shownDots(object.rect);
    if (area.isEmpty())
        return QByteArray();
    // From the box's first whole dot, as the printer's font places its field.
    const QRectF box(QPointF(0, 0), object.rect.size());
    return paintedGraphicFields(area, m_dpi, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.translate(dots.topLeft());
        paintLabelText(painter, box, text, fitted);
    });
}

} // namespace vantrel
