#include "Verifier.h"

#include <zint.h>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace {

using ZXing::BarcodeFormat;

// How the text the decoder reads relates to the input. "Printed" is libzint's human-readable text for the
// input: it holds the check digits, zero padding and case folding libzint applied while encoding.
enum class ReadBack {
    Input,          // the data as typed
    Printed,        // the printed text as it is
    PrintedInStars, // the printed text without the start/stop asterisks libzint prints around it
    PrintedAddOn,   // the printed text, read with a space where libzint prints "+" before the add-on
    PrintedGs1,     // the printed text without the brackets around its application identifiers
    PrintedGtin,    // the printed text without "(01)": ZXing 1.4 returns only the GTIN
    Code32,         // read as Code 39 in base 32, converted back to the printed "A" + 9 digits
};

struct VerifyRule {
    int symbology;
    ZXing::BarcodeFormats formats; // none: ZXing 1.4 does not read the symbology
    ReadBack readBack;
    int shortestPrinted;      // shorter printed texts are not verifiable
    const char* characterSet; // the bytes' encoding when generateBarcode gives no ECI; null: the standard's
};

// Every catalogue entry. Shortest printed lengths: ZXing's ITF reader wants 6 digits, and an EAN-2 or EAN-5
// add-on alone (EAN input of 1-5 digits) is nothing ZXing reads without its main symbol.
const VerifyRule kVerifyRules[] = {
    {BARCODE_AZTEC, BarcodeFormat::Aztec, ReadBack::Input, 0, nullptr},
    {BARCODE_CODABAR, BarcodeFormat::Codabar, ReadBack::Printed, 0, nullptr}, // start/stop upper-cased
    {BARCODE_CODE11, {}, ReadBack::Input, 0, nullptr},
    {BARCODE_CODE128, BarcodeFormat::Code128, ReadBack::Input, 0, nullptr},
    {BARCODE_CODE16K, {}, ReadBack::Input, 0, nullptr},
    {BARCODE_C25LOGIC, {}, ReadBack::Input, 0, nullptr},
    {BARCODE_C25IATA, {}, ReadBack::Input, 0, nullptr},
    {BARCODE_C25IND, {}, ReadBack::Input, 0, nullptr},
    {BARCODE_C25INTER, BarcodeFormat::ITF, ReadBack::Printed, 6, nullptr}, // zero-padded to an even length
    {BARCODE_C25STANDARD, {}, ReadBack::Input, 0, nullptr},
    {BARCODE_CODE32, BarcodeFormat::Code39, ReadBack::Code32, 0, nullptr},         // check digit added
    {BARCODE_CODE39, BarcodeFormat::Code39, ReadBack::PrintedInStars, 0, nullptr}, // upper-cased
    {BARCODE_EXCODE39, BarcodeFormat::Code39, ReadBack::Input, 0, nullptr},
    {BARCODE_CODE49, {}, ReadBack::Input, 0, nullptr},
    {BARCODE_CODE93, BarcodeFormat::Code93, ReadBack::Input, 0, nullptr}, // check characters not read
    {BARCODE_DBAR_OMN, BarcodeFormat::DataBar, ReadBack::PrintedGtin, 0, nullptr}, // zero-padded, check digit
    {BARCODE_DATAMATRIX, BarcodeFormat::DataMatrix, ReadBack::Input, 0, nullptr},
    {BARCODE_EAN14, BarcodeFormat::Code128, ReadBack::PrintedGs1, 0, nullptr}, // (01), check digit
    {BARCODE_EANX, BarcodeFormat::EAN13 | BarcodeFormat::EAN8, ReadBack::PrintedAddOn, 6, nullptr},
    {BARCODE_ISBNX, BarcodeFormat::EAN13, ReadBack::PrintedAddOn, 0, nullptr}, // as its EAN-13
    {BARCODE_MAXICODE, BarcodeFormat::MaxiCode, ReadBack::Input, 0, nullptr},
    {BARCODE_MICROPDF417, {}, ReadBack::Input, 0, nullptr},
    {BARCODE_MICROQR, BarcodeFormat::MicroQRCode, ReadBack::Input, 0, "UTF-8"},
    {BARCODE_PDF417, BarcodeFormat::PDF417, ReadBack::Input, 0, nullptr},
    {BARCODE_QRCODE, BarcodeFormat::QRCode, ReadBack::Input, 0, "UTF-8"},
    {BARCODE_UPCA, BarcodeFormat::UPCA, ReadBack::PrintedAddOn, 0, nullptr}, // check digit added
    {BARCODE_UPCE, BarcodeFormat::UPCE, ReadBack::PrintedAddOn, 0, nullptr}, // number system 0, check digit
};

const VerifyRule* ruleFor(int symbology) {
    for (const VerifyRule& rule : kVerifyRules)
        if (rule.symbology == symbology)
            return rule.formats.empty() ? nullptr : &rule;
    return nullptr;
}

// Reflectance under white light: the relative luminance of the sRGB colour.
double reflectance(ColorValue color) {
    const auto linear = [](unsigned channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color & 0xFF) + 0.7152 * linear((color >> 8) & 0xFF) +
           0.0722 * linear((color >> 16) & 0xFF);
}

// The contrast between light and dark, whichever way round the colours are; bars lighter than their
// background are left to the decoder, which, like most scanners, does not read them.
int contrastPercent(const BarcodeSettings& settings) {
    const double contrast =
        std::abs(reflectance(settings.backgroundColor) - reflectance(settings.foregroundColor));
    return int(std::floor(contrast * 100.0));
}

// ZXing's own weights for RGB to luminance.
std::uint8_t luminance(unsigned red, unsigned green, unsigned blue) {
    return std::uint8_t((306 * red + 601 * green + 117 * blue + 0x200) >> 10);
}

// Pixels per module in the bitmap (libzint rasters 2 at scale 1, never less than 1), and the factor that
// enlarges them to at least 2: ZXing misses finder patterns at 1.
double modulePixels(const BarcodeSettings& settings) {
    return std::max(1.0, 2.0 * double(settings.scale));
}

int enlargement(const BarcodeSettings& settings) {
    return std::max(1, int(std::ceil(2.0 / modulePixels(settings))));
}

bool isLinear(const VerifyRule& rule) {
    return rule.formats.testFlags(BarcodeFormat::LinearCodes);
}

// The quiet zone for the decoder, in pixels of the enlarged image: 10 modules for linear symbols, 4 for
// matrix symbols, the most any of them asks for (QR Code); a wider one only adds pixels to binarize.
int quietZone(const BarcodeSettings& settings, const VerifyRule& rule) {
    const double modules = isLinear(rule) ? 10.0 : 4.0;
    return int(std::ceil(modules * modulePixels(settings))) * enlargement(settings);
}

// A luminance image for the decoder.
struct LumImage {
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
};

// The bitmap in luminance, enlarged and framed by the quiet zone in the background colour.
LumImage prepareForDecoder(const BarcodeBitmap& bitmap, const BarcodeSettings& settings,
                           const VerifyRule& rule) {
    const int factor = enlargement(settings);
    const int margin = quietZone(settings, rule);
    const ColorValue bg = settings.backgroundColor;
    const int width = bitmap.width();
    const int height = bitmap.height();

    LumImage image;
    image.width = width * factor + 2 * margin;
    image.height = height * factor + 2 * margin;
    image.pixels.assign(std::size_t(image.width) * std::size_t(image.height),
                        luminance(bg & 0xFF, (bg >> 8) & 0xFF, (bg >> 16) & 0xFF));
    // Raw pointers: stores through uint8_t may alias anything, so vector members would be reloaded per pixel.
    std::vector<std::uint8_t> scaledRow(std::size_t(width) * std::size_t(factor));
    std::uint8_t* const scaled = scaledRow.data();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* rgb = bitmap.constScanLine(y);
        std::uint8_t* const top =
            image.pixels.data() + std::size_t(margin + y * factor) * image.width + margin;
        std::uint8_t* const lum = factor == 1 ? top : scaled;
        for (int x = 0; x < width; ++x, rgb += 3)
            lum[x] = luminance(rgb[0], rgb[1], rgb[2]);
        if (factor == 1)
            continue;
        for (int x = width - 1; x >= 0; --x)
            for (int copy = factor - 1; copy >= 0; --copy)
                scaled[x * factor + copy] = scaled[x];
        for (int copy = 0; copy < factor; ++copy)
            std::copy(scaled, scaled + scaledRow.size(), top + std::size_t(copy) * image.width);
    }
    return image;
}

struct Printed {
    bool accepted;
    QString text;
    QString error; // libzint's message when it rejects the input
};

// libzint's printed text for `text`, encoded as generateBarcode encodes symbologies other than QR Code.
// With the text's length, where the generator stops at a NUL: a symbol cut short must not match.
Printed printedText(const QString& text, int symbology) {
    SymbolPtr symbol(ZBarcode_Create());
    if (!symbol)
        throw std::bad_alloc();
    symbol->symbology = symbology;
    symbol->input_mode = UNICODE_MODE;
    const QByteArray utf8 = text.toUtf8();
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(utf8.constData()),
                        int(utf8.size())) >= ZINT_ERROR)
        return {false, QString(), QString::fromLocal8Bit(symbol->errtxt)};
    return {true, QString::fromUtf8(reinterpret_cast<const char*>(symbol->text)), QString()};
}

// The text the decoder should read for `printed`, the printed text of the input.
QString expectedFromPrinted(QString printed, ReadBack readBack) {
    switch (readBack) {
    case ReadBack::PrintedInStars:
        return printed.size() >= 2 && printed.startsWith(QLatin1Char('*')) &&
                       printed.endsWith(QLatin1Char('*'))
                   ? printed.mid(1, printed.size() - 2)
                   : printed;
    case ReadBack::PrintedAddOn:
        return printed.replace(QLatin1Char('+'), QLatin1Char(' '));
    case ReadBack::PrintedGs1:
        return printed.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    case ReadBack::PrintedGtin:
        return printed.startsWith(QLatin1String("(01)")) ? printed.mid(4) : printed;
    case ReadBack::Input:
    case ReadBack::Printed:
    case ReadBack::Code32:
        break;
    }
    return printed;
}

// Code 32 carries its 9 digits as a number in 6 base-32 characters of Code 39; the printed form, "A" and
// the digits, when `read` is such a number, else `read` as it is.
QString code32Printed(const QString& read) {
    static constexpr char kDigits[] = "0123456789BCDFGHJKLMNPQRSTUVWXYZ";
    if (read.size() != 6)
        return read;
    qint64 value = 0;
    for (QChar c : read) {
        const char* digit = c.unicode() < 128 ? std::strchr(kDigits, char(c.unicode())) : nullptr;
        if (!digit || *digit == '\0')
            return read;
        value = value * 32 + (digit - kDigits);
    }
    const QString digits = QString::number(value);
    return digits.size() > 9 ? read : QLatin1Char('A') + digits.rightJustified(9, QLatin1Char('0'));
}

// Lines across the bars that the strip holds: the decoder wants two that agree, and spreading them over the
// bar height finds bars that are lower than the text or cut by a bind.
constexpr int kStripLines = 5;

// A linear symbol's bitmap as kStripLines lines across its bars, spread evenly over the bar height, each
// framed by the quiet zone and laid out in reading order whatever the rotation. ZXing reads linear symbols
// line by line, so the strip proves what those lines of the whole bitmap would, without converting the rest.
LumImage stripForDecoder(const BarcodeBitmap& bitmap, const BarcodeSettings& settings,
                         const VerifyRule& rule) {
    const int factor = enlargement(settings);
    const int margin = quietZone(settings, rule);
    const bool acrossRows = settings.rotation == 0 || settings.rotation == 180;
    const bool reversed = settings.rotation == 180 || settings.rotation == 270;
    const int length = acrossRows ? bitmap.width() : bitmap.height(); // along a line, in bitmap pixels
    const int depth = acrossRows ? bitmap.height() : bitmap.width();  // the bar height, in bitmap pixels
    const ColorValue bg = settings.backgroundColor;

    LumImage image;
    image.width = length * factor + 2 * margin;
    image.height = kStripLines;
    image.pixels.assign(std::size_t(image.width) * std::size_t(image.height),
                        luminance(bg & 0xFF, (bg >> 8) & 0xFF, (bg >> 16) & 0xFF));
    const qsizetype stride = bitmap.bytesPerLine();
    for (int line = 0; line < kStripLines; ++line) {
        const int across = int((std::int64_t(depth) * (2 * line + 1)) / (2 * kStripLines));
        const std::uint8_t* first =
            acrossRows ? bitmap.constScanLine(across) : bitmap.constBits() + 3 * across;
        const qsizetype step = acrossRows ? 3 : stride;
        std::uint8_t* lum = image.pixels.data() + std::size_t(line) * image.width + margin;
        for (int i = 0; i < length; ++i) {
            const std::uint8_t* rgb = first + step * (reversed ? length - 1 - i : i);
            const std::uint8_t value = luminance(rgb[0], rgb[1], rgb[2]);
            if (factor == 1) // a loop of one store would be a call to memset per pixel
                lum[i] = value;
            else
                std::fill_n(lum + std::size_t(i) * factor, factor, value);
        }
    }
    return image;
}

// Reads `image` as a pure symbol first, which ZXing does fastest; borders, rotations and bars lower than the
// text need the full search. An invalid result when neither reads.
ZXing::Result readImage(const LumImage& image, ZXing::DecodeHints hints) {
    const ZXing::ImageView view(image.pixels.data(), image.width, image.height, ZXing::ImageFormat::Lum);
    hints.setIsPure(true);
    ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (result.isValid())
        return result;
    hints.setIsPure(false);
    hints.setTryHarder(true);
    return ZXing::ReadBarcode(view, hints);
}

// The decoded text as the rules compare it: Code 32 as printed.
QString readText(const ZXing::Result& result, const VerifyRule& rule) {
    const QString text = QString::fromStdString(result.text());
    return rule.readBack == ReadBack::Code32 ? code32Printed(text) : text;
}

// What the decoder reads in `bitmap`; nothing for a null bitmap or when no symbol is found. A linear symbol
// is read from a strip of lines first, and the whole bitmap decides whenever the strip does not read
// `expected`, so the strip can only make a verdict faster, never different.
std::optional<QString> decode(const BarcodeBitmap& bitmap, const BarcodeSettings& settings,
                              const VerifyRule& rule, const QString& expected) {
    if (bitmap.isNull())
        return std::nullopt;
    const BarcodeBitmap rgb =
        bitmap.format() == QImage::Format_RGB888 ? bitmap : bitmap.convertToFormat(QImage::Format_RGB888);
    ZXing::DecodeHints hints;
    hints.setFormats(rule.formats);
    hints.setTryCode39ExtendedMode(rule.symbology == BARCODE_EXCODE39);
    hints.setReturnCodabarStartEnd(true);
    hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read);
    if (rule.characterSet)
        hints.setCharacterSet(rule.characterSet);
    if (isLinear(rule)) {
        ZXing::DecodeHints stripHints = hints;
        stripHints.setTryRotate(false); // the strip is laid out in reading order
        const ZXing::Result result = readImage(stripForDecoder(rgb, settings, rule), stripHints);
        if (result.isValid() && readText(result, rule) == expected)
            return expected;
    }
    hints.setTryRotate(true);
    const ZXing::Result result = readImage(prepareForDecoder(rgb, settings, rule), hints);
    if (!result.isValid())
        return std::nullopt;
    return readText(result, rule);
}

} // namespace

bool canVerify(int symbology) {
    return ruleFor(symbology) != nullptr;
}

Verification verifyBarcode(const BarcodeBitmap& bitmap, const QString& text,
                           const BarcodeSettings& settings) {
    Verification verification;
    const VerifyRule* rule = ruleFor(settings.symbology);
    if (!rule)
        return verification;

    QString expected = text;
    if (rule->readBack != ReadBack::Input) {
        const Printed printed = printedText(text, rule->symbology);
        if (!printed.accepted) {
            verification.verdict = Verdict::DoesNotReadBack;
            verification.failure = ReadBackFailure::InputRejected;
            verification.inputError = printed.error;
            return verification;
        }
        if (printed.text.size() < rule->shortestPrinted)
            return verification;
        expected = expectedFromPrinted(printed.text, rule->readBack);
    }

    verification.contrastPercent = contrastPercent(settings);
    verification.verdict = Verdict::DoesNotReadBack;
    if (verification.contrastPercent < kMinContrastPercent) {
        verification.failure = ReadBackFailure::LowContrast;
        return verification;
    }
    verification.readText = decode(bitmap, settings, *rule, expected);
    if (!verification.readText)
        verification.failure = ReadBackFailure::NothingRead;
    else if (*verification.readText != expected)
        verification.failure = ReadBackFailure::OtherText;
    else
        verification.verdict = Verdict::Verified;
    return verification;
}

QString verificationText(const Verification& verification) {
    switch (verification.verdict) {
    case Verdict::Verified:
        return QStringLiteral("Verified");
    case Verdict::NotVerifiable:
        return QStringLiteral("Not verifiable");
    case Verdict::DoesNotReadBack:
        break;
    }
    const QString prefix = QStringLiteral("Does not read back: ");
    switch (verification.failure) {
    case ReadBackFailure::LowContrast:
        return prefix + QStringLiteral("contrast too low (%1%, scanners need %2%)")
                            .arg(verification.contrastPercent)
                            .arg(kMinContrastPercent);
    case ReadBackFailure::OtherText:
        return prefix + QStringLiteral("read \"%1\"").arg(verification.readText.value_or(QString()));
    case ReadBackFailure::InputRejected:
        return prefix + verification.inputError;
    case ReadBackFailure::NothingRead:
    case ReadBackFailure::None:
        break;
    }
    return prefix + QStringLiteral("nothing read");
}
