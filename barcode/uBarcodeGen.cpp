#include "uBarcodeGen.h"

#include <QColor>

#include <zint.h>

#include <cstring>
#include <new>

namespace {

constexpr int kQrCode = BARCODE_QRCODE;
constexpr int kMicroQrCode = BARCODE_MICROQR;

// Writes six hexadecimal digits and a terminator; generation runs on every keystroke, so no QString here.
void WriteHex(char* out, ColorValue color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const unsigned channels[] = {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
    for (unsigned channel : channels) {
        *out++ = kDigits[channel >> 4];
        *out++ = kDigits[channel & 0xF];
    }
    *out = '\0';
}

// Fills `count` pixels from `row` with one colour.
void FillPixels(unsigned char* row, int count, const unsigned char rgb[3]) {
    for (int x = 0; x < count; ++x, row += 3)
        std::memcpy(row, rgb, 3);
}

// Copies libzint's raster into `target`, framed by `margin` pixels of the background colour. The
// target's buffer is reused when it already has the size and is not shared, as on every keystroke.
void CopyRaster(const zint_symbol& symbol, BarcodeBitmap& target, int margin, ColorValue background) {
    const int width = symbol.bitmap_width;
    const int height = symbol.bitmap_height;
    const QSize size(width + 2 * margin, height + 2 * margin);
    if (target.size() != size || target.format() != QImage::Format_RGB888 || !target.isDetached())
        target = QImage(size, QImage::Format_RGB888);
    if (target.isNull())
        throw std::bad_alloc();
    const unsigned char rgb[3] = {static_cast<unsigned char>(background & 0xFF),
                                  static_cast<unsigned char>((background >> 8) & 0xFF),
                                  static_cast<unsigned char>((background >> 16) & 0xFF)};
    // libzint's rows are R, G, B triplets without padding; the image's rows are the same bytes, padded.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    const unsigned char* source = symbol.bitmap;
    // One bits() call: scanLine() checks for sharing on every row, which costs as much as a small copy.
    unsigned char* row = target.bits();
    const qsizetype stride = target.bytesPerLine();
    for (int y = 0; y < size.height(); ++y, row += stride) {
        if (y < margin || y >= margin + height) {
            FillPixels(row, size.width(), rgb);
            continue;
        }
        FillPixels(row, margin, rgb);
        std::memcpy(row + 3 * margin, source, rowBytes);
        FillPixels(row + 3 * (margin + width), margin, rgb);
        source += rowBytes;
    }
}

} // namespace

void SymbolDeleter::operator()(zint_symbol* symbol) const noexcept { ZBarcode_Delete(symbol); }

QString ColorToHex(ColorValue color) {
    char hex[7];
    WriteHex(hex, color);
    return QString::fromLatin1(hex);
}

QColor ColorToQColor(ColorValue color) {
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

ColorValue QColorToColor(const QColor& color) {
    return ColorValue(color.red()) | (ColorValue(color.green()) << 8) | (ColorValue(color.blue()) << 16);
}

bool GenerateBarcode(SymbolPtr& symbol, BarcodeBitmap& target, const QString& text,
                     const BarcodeSettings& settings, QString& errorText, int margin) {
    symbol.reset();
    symbol.reset(ZBarcode_Create());
    if (!symbol)
        throw std::bad_alloc();
    zint_symbol& s = *symbol;

    s.symbology = settings.symbology;
    WriteHex(s.bgcolour, settings.backgroundColor);
    WriteHex(s.fgcolour, settings.foregroundColor);
    s.whitespace_width = settings.whitespace;
    s.height = float(settings.barHeight);
    s.output_options = settings.borderFlags;
    s.border_width = settings.borderWidth;
    s.scale = settings.scale;
    // QR Code and Micro QR Code take the UTF-8 bytes as they are; every other symbology gets them
    // reduced to ISO 8859-1 by libzint, which rejects characters above U+00FF.
    const bool bytesAsGiven = settings.symbology == kQrCode || settings.symbology == kMicroQrCode;
    s.input_mode = bytesAsGiven ? DATA_MODE : UNICODE_MODE;

    // Hidden through show_hrt: an emptied text makes libzint take an EAN-13 for an EAN-8 with an add-on.
    s.show_hrt = settings.showText ? 1 : 0;

    const QByteArray utf8 = text.toUtf8();
    bool ok = ZBarcode_Encode(&s, reinterpret_cast<const unsigned char*>(utf8.constData()), 0) == 0;

    if (ok) {
        ok = ZBarcode_Buffer(&s, settings.rotation) == 0;
        if (ok)
            CopyRaster(s, target, margin, settings.backgroundColor);
    }
    errorText = s.errtxt[0] == '\0' ? QString() : QString::fromLocal8Bit(s.errtxt);
    return ok;
}

bool BarcodeGenerator::GenerateBarcode(BarcodeBitmap& target, const QString& text,
                                       const BarcodeSettings& settings, QString& errorText, int margin) {
    return ::GenerateBarcode(symbol, target, text, settings, errorText, margin);
}

bool BarcodeGenerator::GenerateWithCurrentSettings(BarcodeBitmap& target, const QString& text) {
    QString dropped;
    return ::GenerateBarcode(symbol, target, text, settings, dropped);
}
