#include "barcode/BarcodeGenerator.h"

#include "barcode/Gs1.h"
#include "barcode/RasterGeometry.h"
#include "barcode/SymbologyCatalogue.h"

#include <QColor>

#include <zint.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

namespace vantrel {

namespace {

constexpr Symbology kQrCode{BARCODE_QRCODE};
constexpr Symbology kMicroQrCode{BARCODE_MICROQR};
constexpr Symbology kItf14{BARCODE_ITF14};

// Writes six hexadecimal digits and a terminator; generation runs on every keystroke, so no QString here.
void writeHex(char* out, ColorValue color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const unsigned channels[] = {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
    for (unsigned channel : channels) {
        *out++ = kDigits[channel >> 4];
        *out++ = kDigits[channel & 0xF];
    }
    *out = '\0';
}

// Fills `count` pixels from `row` with one colour.
void fillPixels(unsigned char* row, int count, const unsigned char rgb[3]) {
    for (int x = 0; x < count; ++x, row += 3)
        std::memcpy(row, rgb, 3);
}

// Copies libzint's raster into `target`, framed by `margin` pixels of the background colour. The
// target's buffer is reused when it already has the size and is not shared, as on every keystroke.
void copyRaster(const zint_symbol& symbol, BarcodeBitmap& target, int margin, ColorValue background) {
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
            fillPixels(row, size.width(), rgb);
            continue;
        }
        fillPixels(row, margin, rgb);
        std::memcpy(row + 3 * margin, source, rowBytes);
        fillPixels(row + 3 * (margin + width), margin, rgb);
        source += rowBytes;
    }
}

bool isEanUpc(Symbology symbology) {
    switch (symbology.number()) {
    case BARCODE_EANX:
    case BARCODE_EANX_CHK:
    case BARCODE_UPCA:
    case BARCODE_UPCA_CHK:
    case BARCODE_UPCE:
    case BARCODE_UPCE_CHK:
    case BARCODE_ISBNX:
        return true;
    default:
        return false;
    }
}

// libzint puts the add-on after a "+" in the text of the symbol it encoded.
bool hasAddon(const zint_symbol& symbol) {
    return isEanUpc(Symbology{symbol.symbology}) &&
           std::strchr(reinterpret_cast<const char*>(symbol.text), '+') != nullptr;
}

// libzint 2.11.1 writes past the end of its raster when it draws an EAN/UPC add-on with very low bars
// (an assertion aborts at 3 modules; at 1 and 2 the heap is silently overwritten). Measured under valgrind
// and electric fence over EAN-13, EAN-8, UPC-A, UPC-E and ISBN, with and without a check digit, without
// an add-on and with 2 and 5 digits, bar heights 1-150, text shown and hidden, every scale from 0.01 to
// 2.00, whitespace 0-20, bind and box borders 1-10 wide and every rotation: only symbols with an add-on
// overflow, only below 4 modules, with the text hidden at any scale or shown below scale 1.
struct LowBarsRule {
    bool showText;
    float scaleBelow; // the rule holds for scales below this
    int lowestSafeHeight;
};
constexpr LowBarsRule kAddonLowBarsRules[] = {
    {false, std::numeric_limits<float>::infinity(), 4},
    {true, 1.0f, 4},
};

// The bar height to hand libzint: the requested one, or the lowest that libzint draws safely. A user asking
// for bars that low wants them as low as they can be, so the height is raised rather than refused.
int safeBarHeight(const zint_symbol& encoded, const BarcodeSettings& settings) {
    // A height of 0 asks for libzint's default, which is safe.
    if (!hasAddon(encoded) || settings.barHeight <= 0)
        return settings.barHeight;
    for (const LowBarsRule& rule : kAddonLowBarsRules)
        if (rule.showText == settings.showText && settings.scale < rule.scaleBelow)
            return std::max(settings.barHeight, rule.lowestSafeHeight);
    return settings.barHeight;
}

// libzint takes scales up to 100, far past a raster that fits in memory, and a NaN passes its range check.
float guardedScale(float scale) {
    return std::isnan(scale) ? 1.0f
                             : std::clamp(scale, BarcodeSettings::kMinScale, BarcodeSettings::kMaxScale);
}

// The symbologies libzint 2.11.1 takes only without their GS1 check digit, which it adds itself.
struct CheckDigitForm {
    Symbology symbology;
    qsizetype digits; // with the check digit
};
constexpr CheckDigitForm kCheckDigitForms[] = {
    {Symbology{BARCODE_EAN14}, 14},
    {Symbology{BARCODE_ITF14}, 14},
    {Symbology{BARCODE_NVE18}, 18},
};

// `utf8` when it is all the digits of such a symbology with its check digit; empty otherwise.
QByteArrayView typedWithCheckDigit(Symbology symbology, const QByteArray& utf8) {
    for (const CheckDigitForm& form : kCheckDigitForms)
        if (form.symbology == symbology && utf8.size() == form.digits &&
            std::all_of(utf8.begin(), utf8.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return utf8;
    return {};
}

// libzint 2.11.1 reports GS1 data that fails its checks (a check digit, a date, a character the AI does not
// take) as this warning and draws the symbol all the same: a label with a wrong GTIN is worse than none.
constexpr char kGs1CheckWarning[] = "Warning 261: ";

// Encodes under the symbology that takes `utf8`, then gives the symbol back the catalogue's, which the
// raster and the vector writers lay out alike. True when libzint drew the symbol, with or without a warning.
// A composite form takes the text as its linear part, in libzint's primary, over `composite`, its 2-D part.
bool encode(zint_symbol& symbol, const QByteArray& utf8, Symbology symbology, const QByteArray& composite) {
    if (const QString wrong = checkDigitError(symbology, utf8); !wrong.isEmpty()) {
        qstrncpy(symbol.errtxt, wrong.toLatin1().constData(), sizeof symbol.errtxt);
        return false;
    }
    symbol.symbology = encodingSymbology(symbology, utf8).number();
    QByteArray data = encodingData(symbology, utf8);
    if (isComposite(symbology)) {
        if (utf8.size() >= qsizetype(sizeof symbol.primary)) {
            qstrncpy(symbol.errtxt, "Linear part too long", sizeof symbol.errtxt);
            return false;
        }
        qstrncpy(symbol.primary, utf8.constData(), sizeof symbol.primary);
        data = composite;
    }
    const bool ok =
        ZBarcode_Encode(&symbol, reinterpret_cast<const unsigned char*>(data.constData()), 0) < ZINT_ERROR;
    symbol.symbology = symbology.number();
    return ok;
}

// Why an encoded symbol is refused although libzint drew it: its GS1 data failed libzint's checks, said as
// an error with libzint's detail. Empty for every other symbol.
QString gs1Refusal(const zint_symbol& symbol) {
    const std::size_t prefix = std::strlen(kGs1CheckWarning);
    if (std::strncmp(symbol.errtxt, kGs1CheckWarning, prefix) != 0)
        return QString();
    return QStringLiteral("Invalid GS1 data: ") + QString::fromLocal8Bit(symbol.errtxt + prefix);
}

// libzint's check of `text` as GS1 data, as GS1 mode makes it under `symbology`: its message, or empty.
QString gs1DataError(const QString& text, Symbology symbology) {
    SymbolPtr check(ZBarcode_Create());
    if (!check)
        throw std::bad_alloc();
    check->symbology = symbology.number();
    check->input_mode = GS1_MODE | (text.startsWith(QLatin1Char('(')) ? GS1PARENS_MODE : 0);
    const QByteArray utf8 = text.toUtf8();
    // A warning other than a failed GS1 check leaves the elements valid, as it does for any symbol.
    if (ZBarcode_Encode(check.get(), reinterpret_cast<const unsigned char*>(utf8.constData()),
                        int(utf8.size())) >= ZINT_ERROR)
        return QString::fromLocal8Bit(check->errtxt);
    return gs1Refusal(*check);
}

} // namespace

std::optional<QString> encodedData(const QString& text, const BarcodeSettings& settings, QString& errorText) {
    const QString& domain = settings.currentOptions().gs1DigitalLink;
    errorText.clear();
    if (domain.isEmpty() || !hasOption(settings.symbology, SymbologyOption::Gs1DigitalLink))
        return text;
    errorText = gs1DataError(text, settings.symbology);
    if (!errorText.isEmpty())
        return std::nullopt;
    return digitalLinkUri(text, domain, errorText);
}

Symbology encodingSymbology(Symbology symbology, const QByteArray& utf8) {
    if (symbology != Symbology{BARCODE_EANX})
        return symbology;
    const qsizetype plus = utf8.indexOf('+');
    const QByteArrayView main = QByteArrayView(utf8).first(plus < 0 ? utf8.size() : plus);
    const bool eightDigits = main.size() == 8 && std::all_of(main.begin(), main.end(),
                                                             [](char c) { return c >= '0' && c <= '9'; });
    return eightDigits ? Symbology{BARCODE_EANX_CHK} : symbology;
}

QByteArray encodingData(Symbology symbology, const QByteArray& utf8) {
    const QByteArrayView digits = typedWithCheckDigit(symbology, utf8);
    return digits.isEmpty() ? utf8 : digits.chopped(1).toByteArray();
}

QString checkDigitError(Symbology symbology, const QByteArray& utf8) {
    const QByteArrayView digits = typedWithCheckDigit(symbology, utf8);
    if (digits.isEmpty())
        return QString();
    const QString typed = QString::fromLatin1(digits);
    const QChar expected = gs1CheckDigit(QStringView(typed).chopped(1));
    if (typed.back() == expected)
        return QString();
    // libzint's words for DataBar's check digit.
    return QStringLiteral("Invalid check digit '%1', expecting '%2'").arg(typed.back(), expected);
}

BarcodeSettings withCompositeComponent(BarcodeSettings settings, const QString& component) {
    if (isComposite(settings.symbology)) {
        SymbologyOptions& options = settings.options[settings.symbology];
        options.composite = component;
        options.compositeFromRow = true;
    }
    return settings;
}

void SymbolDeleter::operator()(zint_symbol* symbol) const noexcept {
    ZBarcode_Delete(symbol);
}

int borderFlagsOf(BorderType type) {
    switch (type) {
    case BorderType::None:
        return 0;
    case BorderType::Bind:
        return BARCODE_BIND;
    case BorderType::Box:
        return BARCODE_BOX;
    }
    return 0;
}

QString colorToHex(ColorValue color) {
    char hex[7];
    writeHex(hex, color);
    return QString::fromLatin1(hex);
}

QColor colorToQColor(ColorValue color) {
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

ColorValue colorFromQColor(const QColor& color) {
    return ColorValue(color.red()) | (ColorValue(color.green()) << 8) | (ColorValue(color.blue()) << 16);
}

bool generateBarcode(SymbolPtr& symbol, BarcodeBitmap& target, const QString& text,
                     const BarcodeSettings& settings, QString& errorText, int margin, RasterUse raster) {
    if (raster != RasterUse::Copied)
        target = BarcodeBitmap(); // a shared raster must not outlive the symbol deleted next
    symbol.reset();
    symbol.reset(ZBarcode_Create());
    if (!symbol)
        throw std::bad_alloc();
    zint_symbol& s = *symbol;

    s.symbology = settings.symbology.number();
    writeHex(s.bgcolour, settings.backgroundColor);
    writeHex(s.fgcolour, settings.foregroundColor);
    s.whitespace_width = settings.whitespace;
    s.whitespace_height = settings.verticalWhitespace;
    s.height = float(settings.barHeight);
    s.output_options = settings.borderFlags | (settings.quietZones ? BARCODE_QUIET_ZONES : 0);
    s.border_width = settings.borderWidth;
    // libzint boxes an ITF-14 whose border is left out, in the border width: "None" is a box of no width,
    // which draws no bearers and keeps the quiet zones that they would enclose.
    if (settings.symbology == kItf14 && settings.borderFlags == 0) {
        s.output_options = BARCODE_BOX;
        s.border_width = 0;
    }
    s.scale = guardedScale(settings.scale);
    // QR Code and Micro QR Code take the UTF-8 bytes as they are; every other symbology gets them
    // reduced to ISO 8859-1 by libzint, which rejects characters above U+00FF.
    const bool bytesAsGiven = settings.symbology == kQrCode || settings.symbology == kMicroQrCode;
    s.input_mode = bytesAsGiven ? DATA_MODE : UNICODE_MODE;

    // Hidden through show_hrt: an emptied text makes libzint take an EAN-13 for an EAN-8 with an add-on.
    s.show_hrt = settings.showText ? 1 : 0;

    const SymbologyOptions& options = settings.currentOptions();
    // Values libzint may not survive, and options it would ignore, are refused before it sees them.
    errorText = optionsError(settings.symbology, options);
    if (errorText.isEmpty())
        errorText = dataOptionsError(settings.symbology, options, text);
    if (!errorText.isEmpty())
        return false;
    // libzint reads a composite's two parts in one bracket style; the linear part may be plain digits.
    const QString composite = compositeComponent(settings.symbology, options);
    applyOptions(s, options, text.startsWith(QLatin1Char('(')) || composite.startsWith(QLatin1Char('(')));
    if (options.compliantHeight)
        s.height = 0; // libzint's standard height for the symbology

    const std::optional<QString> data = encodedData(text, settings, errorText);
    if (!data)
        return false;
    const QByteArray utf8 = data->toUtf8();
    const QByteArray compositeUtf8 = composite.toUtf8();
    bool ok = encode(s, utf8, settings.symbology, compositeUtf8);
    if (ok && !options.compliantHeight) {
        const int height = safeBarHeight(s, settings);
        if (height != settings.barHeight) {
            // The encoding already laid out the rows at the old height.
            ZBarcode_Clear(&s);
            s.height = float(height);
            ok = encode(s, utf8, settings.symbology, compositeUtf8);
        }
    }
    const QString refusal = ok ? gs1Refusal(s) : QString();
    ok = ok && refusal.isEmpty();

    // An upright symbol that draws alike with short bars is drawn by the writer, at that height.
    const bool undrawn = raster == RasterUse::None ? rasterGeometryKnown(s)
                         : raster == RasterUse::ModuleGrid
                             ? rasterIsModuleGrid(s) || shortBarHeight(s, settings.rotation) > 0
                             : false;
    if (ok && undrawn) {
        settleRowHeights(s);
    } else if (ok) {
        ok = ZBarcode_Buffer(&s, settings.rotation) < ZINT_ERROR;
        if (ok && raster == RasterUse::Copied)
            copyRaster(s, target, margin, settings.backgroundColor);
        else if (ok && (raster == RasterUse::Shared || raster == RasterUse::ModuleGrid))
            target = BarcodeBitmap(static_cast<const uchar*>(s.bitmap), s.bitmap_width, s.bitmap_height,
                                   qsizetype(s.bitmap_width) * 3, QImage::Format_RGB888);
    }
    errorText = !refusal.isEmpty()    ? refusal
                : s.errtxt[0] == '\0' ? QString()
                                      : QString::fromLocal8Bit(s.errtxt);
    return ok;
}

bool BarcodeGenerator::setSettings(const BarcodeSettings& settings) {
    if (m_settings == settings)
        return false;
    m_settings = settings;
    return true;
}

bool BarcodeGenerator::generateBarcode(BarcodeBitmap& target, const QString& text,
                                       const BarcodeSettings& settings, QString& errorText, int margin,
                                       RasterUse raster) {
    return vantrel::generateBarcode(m_symbol, target, text, settings, errorText, margin, raster);
}

bool BarcodeGenerator::generateWithCurrentSettings(BarcodeBitmap& target, const QString& text) {
    QString dropped;
    return vantrel::generateBarcode(m_symbol, target, text, m_settings, dropped);
}

} // namespace vantrel
