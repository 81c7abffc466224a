#include "barcode/Verifier.h"

#include "barcode/Gs1.h"

#include <QCoreApplication>
#include <QLocale>

#include <zint.h>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace vantrel {

namespace {

using ZXing::BarcodeFormat;

// How the decoder's text is put into the form users type: ZXing 1.4 returns an EAN/UPC add-on after a
// space where the input has "+", and Code 32 as the 6 base-32 characters of its Code 39.
enum class ReadForm {
    AsIs,
    AddOnAfterPlus,
    Code32,
};

// The documented rule by which the symbology changes the input before it is encoded; what a scanner returns
// then differs from what was typed, and the verdict says so.
enum class DataRule {
    None,
    CodabarStartStopUpper, // the start and stop characters A-D in upper case
    EvenLength,            // Interleaved 2 of 5: a leading zero makes an odd number of digits even
    UpperCase,             // Code 39 and DPD have no lower case
    Code32Check,           // 8 digits, zero-padded, a check digit added, printed after "A"
    Ean,                   // up to 7 digits: EAN-8, up to 12: EAN-13, zero-padded and a check digit added
    UpcA,                  // 11 digits zero-padded and a check digit added
    UpcE,                  // 6 digits after number system 0, or 7 with it; a check digit added
    Isbn,                  // an ISBN-10 (or 9-digit SBN) as its EAN-13 with prefix 978
    Gtin14,                // DataBar: 13 digits zero-padded and a check digit added
    Ean14,                 // GS1-128 with application identifier 01 and a GTIN-14 as DataBar's
    Hibc,                  // "+", the data in upper case and the HIBC modulo-43 check character
    EanAsTyped,            // the check digit typed: zero-padded to an EAN-8 or EAN-13
    UpcAAsTyped,           // the check digit typed: zero-padded to 12 digits
    UpcEAsTyped,           // the check digit typed: zero-padded to 8 digits, number system 0 first
    Sscc,                  // NVE-18: 17 digits zero-padded, the check digit added, after AI "00"
    DeutschePost12,        // Identcode: 11 digits zero-padded and Deutsche Post's check digit added
    DeutschePost14,        // Leitcode: 13 digits zero-padded and Deutsche Post's check digit added
    Pzn,                   // "-", 7 digits zero-padded and the PZN's modulo-11 check digit
};

struct VerifyRule {
    Symbology symbology;
    ZXing::BarcodeFormats formats; // none: ZXing 1.4 does not read the symbology
    ReadForm readForm;
    DataRule dataRule;
    int shortestPrinted;      // shorter printed texts are not verifiable
    const char* characterSet; // the bytes' encoding when generateBarcode gives no ECI; null: the standard's
    // A composite form's linear symbology, whose rules its linear part follows; the decoder reads that part
    // alone. None for the others.
    std::optional<Symbology> linearPart = std::nullopt;
};

// Every catalogue entry. Shortest printed lengths: ZXing's ITF reader wants 6 digits, and an EAN-2 or EAN-5
// add-on alone (EAN input of 1-5 digits) is nothing ZXing reads without its main symbol.
const VerifyRule kVerifyRules[] = {
    {Symbology{BARCODE_AZTEC}, BarcodeFormat::Aztec, ReadForm::AsIs, DataRule::None, 0, nullptr},
    {Symbology{BARCODE_CODABAR}, BarcodeFormat::Codabar, ReadForm::AsIs, DataRule::CodabarStartStopUpper, 0,
     nullptr},
    {Symbology{BARCODE_CODE11}, {}, ReadForm::AsIs, DataRule::None, 0, nullptr},
    {Symbology{BARCODE_CODE128}, BarcodeFormat::Code128, ReadForm::AsIs, DataRule::None, 0, nullptr},
    {Symbology{BARCODE_CODE128B}, BarcodeFormat::Code128, ReadForm::AsIs, DataRule::None, 0, nullptr},
    {Symbology{BARCODE_CODE16K}, {}, ReadForm::AsIs, DataRule::None, 0, nullptr},
    {Symbology{BARCODE_C25LOGIC}, {}, ReadForm::AsIs, DataRule::None, 0, nullptr},
    {Symbology{BARCODE_C25IATA}, {}, ReadForm::AsIs, DataRule::None, 0, nullptr},
    {Symbology{BARCODE_C25IND}, {}, ReadForm::AsIs, DataRule::None, 0, nullptr},
    {Symbology{BARCODE_C25INTER}, BarcodeFormat::ITF, ReadForm::AsIs, DataRule::EvenLength, 6, nullptr},
    {Symbology{BARCODE_C25STANDARD}, {}, ReadForm::AsIs, DataRule::None, 0, nullptr},
    {Symbology{BARCODE_CODE32}, BarcodeFormat::Code39, ReadForm::Code32, DataRule::Code32Check, 0, nullptr},
    {Symbology{BARCODE_CODE39}, BarcodeFormat::Code39, ReadForm::AsIs, DataRule::UpperCase, 0, nullptr},
    {Symbology{BARCODE_EXCODE39}, BarcodeFormat::Code39, ReadForm::AsIs, DataRule::None, 0, nullptr},
    {Symbology{BARCODE_CODE49}, {}, ReadForm::AsIs, DataRule::None, 0, nullptr},
    // Code 93's check characters are not part of what ZXing returns.
    {Symbology{BARCODE_CODE93}, BarcodeFormat::Code93, ReadForm::AsIs, DataRule::None, 0, nullptr},
    {Symbology{BARCODE_DBAR_OMN}, BarcodeFormat::DataBar, ReadForm::AsIs, DataRule::Gtin14, 0,
     nullptr}, // GTIN alone
    {Symbology{BARCODE_DATAMATRIX}, BarcodeFormat::DataMatrix, ReadForm::AsIs, DataRule::None, 0, nullptr},
    {Symbology{BARCODE_DBAR_EXP}, BarcodeFormat::DataBarExpanded, ReadForm::AsIs, DataRule::None, 0, nullptr},
    {Symbology{BARCODE_EAN14}, BarcodeFormat::Code128, ReadForm::AsIs, DataRule::Ean14, 0, nullptr},
    // ITF-14 carries a GTIN-14: 13 digits zero-padded and its check digit added.
    {Symbology{BARCODE_ITF14}, BarcodeFormat::ITF, ReadForm::AsIs, DataRule::Gtin14, 0, nullptr},
    {Symbology{BARCODE_GS1_128}, BarcodeFormat::Code128, ReadForm::AsIs, DataRule::None, 0, nullptr},
    {Symbology{BARCODE_EANX}, BarcodeFormat::EAN13 | BarcodeFormat::EAN8, ReadForm::AddOnAfterPlus,
     DataRule::Ean, 6, nullptr},
    {Symbology{BARCODE_ISBNX}, BarcodeFormat::EAN13, ReadForm::AddOnAfterPlus, DataRule::Isbn, 0, nullptr},
    {Symbology{BARCODE_MAXICODE}, BarcodeFormat::MaxiCode, ReadForm::AsIs, DataRule::None, 0, nullptr},
    {Symbology{BARCODE_MICROPDF417}, {}, ReadForm::AsIs, DataRule::None, 0, nullptr},
    {Symbology{BARCODE_MICROQR}, BarcodeFormat::MicroQRCode, ReadForm::AsIs, DataRule::None, 0, "UTF-8"},
    {Symbology{BARCODE_PDF417}, BarcodeFormat::PDF417, ReadForm::AsIs, DataRule::None, 0, nullptr},
    {Symbology{BARCODE_QRCODE}, BarcodeFormat::QRCode, ReadForm::AsIs, DataRule::None, 0, "UTF-8"},
    {Symbology{BARCODE_UPCA}, BarcodeFormat::UPCA, ReadForm::AddOnAfterPlus, DataRule::UpcA, 0, nullptr},
    {Symbology{BARCODE_UPCE}, BarcodeFormat::UPCE, ReadForm::AddOnAfterPlus, DataRule::UpcE, 0, nullptr},
    {Symbology{BARCODE_VIN}, BarcodeFormat::Code39, ReadForm::AsIs, DataRule::None, 0, nullptr},
    {Symbology{BARCODE_HIBC_128}, BarcodeFormat::Code128, ReadForm::AsIs, DataRule::Hibc, 0, nullptr},
    {Symbology{BARCODE_HIBC_39}, BarcodeFormat::Code39, ReadForm::AsIs, DataRule::Hibc, 0, nullptr},
    {Symbology{BARCODE_HIBC_DM}, BarcodeFormat::DataMatrix, ReadForm::AsIs, DataRule::Hibc, 0, nullptr},
    {Symbology{BARCODE_HIBC_QR}, BarcodeFormat::QRCode, ReadForm::AsIs, DataRule::Hibc, 0, nullptr},
    {Symbology{BARCODE_HIBC_PDF}, BarcodeFormat::PDF417, ReadForm::AsIs, DataRule::Hibc, 0, nullptr},
    {Symbology{BARCODE_HIBC_AZTEC}, BarcodeFormat::Aztec, ReadForm::AsIs, DataRule::Hibc, 0, nullptr},
    {Symbology{BARCODE_LOGMARS}, BarcodeFormat::Code39, ReadForm::AsIs, DataRule::UpperCase, 0, nullptr},
    // DPD's letters are upper case.
    {Symbology{BARCODE_DPD}, BarcodeFormat::Code128, ReadForm::AsIs, DataRule::UpperCase, 0, nullptr},
    {Symbology{BARCODE_NVE18}, BarcodeFormat::Code128, ReadForm::AsIs, DataRule::Sscc, 0, nullptr},
    {Symbology{BARCODE_DPLEIT}, BarcodeFormat::ITF, ReadForm::AsIs, DataRule::DeutschePost14, 0, nullptr},
    {Symbology{BARCODE_DPIDENT}, BarcodeFormat::ITF, ReadForm::AsIs, DataRule::DeutschePost12, 0, nullptr},
    {Symbology{BARCODE_PZN}, BarcodeFormat::Code39, ReadForm::AsIs, DataRule::Pzn, 0, nullptr},
    {Symbology{BARCODE_EANX_CHK}, BarcodeFormat::EAN13 | BarcodeFormat::EAN8, ReadForm::AddOnAfterPlus,
     DataRule::EanAsTyped, 6, nullptr},
    {Symbology{BARCODE_UPCA_CHK}, BarcodeFormat::UPCA, ReadForm::AddOnAfterPlus, DataRule::UpcAAsTyped, 0,
     nullptr},
    {Symbology{BARCODE_UPCE_CHK}, BarcodeFormat::UPCE, ReadForm::AddOnAfterPlus, DataRule::UpcEAsTyped, 0,
     nullptr},
    {Symbology{BARCODE_DBAR_STK}, BarcodeFormat::DataBar, ReadForm::AsIs, DataRule::Gtin14, 0, nullptr},
    {Symbology{BARCODE_DBAR_OMNSTK}, BarcodeFormat::DataBar, ReadForm::AsIs, DataRule::Gtin14, 0, nullptr},
    {Symbology{BARCODE_DBAR_EXPSTK}, BarcodeFormat::DataBarExpanded, ReadForm::AsIs, DataRule::None, 0,
     nullptr},
    {Symbology{BARCODE_PDF417COMP}, BarcodeFormat::PDF417, ReadForm::AsIs, DataRule::None, 0, nullptr},
    // Always ECI 4 (ISO 8859-2), which the decoder follows.
    {Symbology{BARCODE_UPNQR}, BarcodeFormat::QRCode, ReadForm::AsIs, DataRule::None, 0, nullptr},
    // ZXing 1.4 reads the linear part of a composite and leaves the 2-D part; it reads the DataBar forms'
    // linkage flag as a digit of the GTIN, so those, and the forms it does not read, stay unverifiable.
    {Symbology{BARCODE_EANX_CC}, BarcodeFormat::EAN13 | BarcodeFormat::EAN8, ReadForm::AddOnAfterPlus,
     DataRule::Ean, 0, nullptr, Symbology{BARCODE_EANX}},
    {Symbology{BARCODE_GS1_128_CC}, BarcodeFormat::Code128, ReadForm::AsIs, DataRule::None, 0, nullptr,
     Symbology{BARCODE_GS1_128}},
    {Symbology{BARCODE_UPCA_CC}, BarcodeFormat::UPCA, ReadForm::AddOnAfterPlus, DataRule::UpcA, 0, nullptr,
     Symbology{BARCODE_UPCA}},
    {Symbology{BARCODE_UPCE_CC}, BarcodeFormat::UPCE, ReadForm::AddOnAfterPlus, DataRule::UpcE, 0, nullptr,
     Symbology{BARCODE_UPCE}},
};

const VerifyRule* ruleFor(Symbology symbology) {
    for (const VerifyRule& rule : kVerifyRules)
        if (rule.symbology == symbology)
            return rule.formats.empty() ? nullptr : &rule;
    return nullptr;
}

// The widest gap before an EAN/UPC add-on in which ZXing 1.4 looks for it, in modules.
constexpr int kWidestAddOnGapRead = 10;

// ZXing 1.4 reads no DataBar Expanded that holds AI 01 alone, which libzint writes in its compressed GTIN
// method, no add-on further from its main symbol than kWidestAddOnGapRead, and GS1 QR Code's "%" (which it
// reads as a separator); it reads every other form of the symbologies it reads.
bool decoderReadsForm(const VerifyRule& rule, const QString& text, const BarcodeSettings& settings) {
    const SymbologyOptions& options = settings.currentOptions();
    if (rule.readForm == ReadForm::AddOnAfterPlus && text.contains(QLatin1Char('+')) &&
        options.addonGap.value_or(0) > kWidestAddOnGapRead)
        return false;
    if (rule.formats.testFlag(BarcodeFormat::QRCode) && options.gs1 && text.contains(QLatin1Char('%')))
        return false;
    if (!rule.formats.testFlag(BarcodeFormat::DataBarExpanded))
        return true;
    const std::vector<Gs1Element> elements = gs1Elements(text);
    return !(elements.size() == 1 && elements.front().first == QLatin1String("01"));
}

// What the decoder returns for MaxiCode's modes 2 and 3: the primary message's postcode, country and
// service, each followed by a GS, before the secondary message, or after its "[)>" RS "01" GS and year when
// it starts so. Mode 3's postcode is six characters, upper case, padded with spaces. None without a primary.
std::optional<QString> maxiCodeRead(const QString& text, const BarcodeSettings& settings) {
    const SymbologyOptions& options = settings.currentOptions();
    const int mode = options.mode.value_or(0);
    if (settings.symbology != Symbology{BARCODE_MAXICODE} || (mode != 2 && mode != 3) ||
        options.primary.size() <= 6)
        return std::nullopt;
    const QString& primary = options.primary;
    QString postcode = primary.chopped(6);
    if (mode == 3)
        postcode = postcode.toUpper().leftJustified(6, QLatin1Char(' '));
    const QChar gs(0x1D);
    const QString fields = postcode + gs + primary.right(6).left(3) + gs + primary.right(3) + gs;
    static const QString kHeader = QStringLiteral("[)>\x1E"
                                                  "01\x1D");
    if (text.startsWith(kHeader) && text.size() >= kHeader.size() + 2)
        return text.left(kHeader.size() + 2) + fields + text.mid(kHeader.size() + 2);
    return fields + text;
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

// Reflectance under the red light of laser and LED scanners: the red channel's linear value.
double redReflectance(ColorValue color) {
    const double c = (color & 0xFF) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int redContrastPercent(const BarcodeSettings& settings) {
    const double contrast =
        std::abs(redReflectance(settings.backgroundColor) - redReflectance(settings.foregroundColor));
    return int(std::floor(contrast * 100.0));
}

// ZXing's own weights for RGB to luminance.
std::uint8_t luminance(unsigned red, unsigned green, unsigned blue) {
    return std::uint8_t((306 * red + 601 * green + 117 * blue + 0x200) >> 10);
}

// Pixels per module in the bitmap (libzint rasters 2 at scale 1, never less than 1), and the factor that
// enlarges them to at least 2: ZXing misses some finder patterns at 1 (Data Matrix's).
double modulePixels(const BarcodeSettings& settings) {
    return std::max(1.0, 2.0 * double(settings.scale));
}

int enlargement(const BarcodeSettings& settings) {
    return std::max(1, int(std::ceil(2.0 / modulePixels(settings))));
}

bool isLinear(const VerifyRule& rule) {
    return rule.formats.testFlags(BarcodeFormat::LinearCodes);
}

// The quiet zone for the decoder, in pixels of the image enlarged by `factor`: 10 modules for linear
// symbols, 4 for matrix symbols, the most any of them asks for (QR Code); a wider one only adds pixels to
// binarize.
int quietZone(const BarcodeSettings& settings, const VerifyRule& rule, int factor) {
    const double modules = isLinear(rule) ? 10.0 : 4.0;
    return int(std::ceil(modules * modulePixels(settings))) * factor;
}

// A luminance image for the decoder.
struct LumImage {
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
};

// The bitmap in luminance, enlarged by `factor` and framed by the quiet zone in the background colour.
LumImage prepareForDecoder(const BarcodeBitmap& bitmap, const BarcodeSettings& settings,
                           const VerifyRule& rule, int factor) {
    const int margin = quietZone(settings, rule, factor);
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
Printed printedText(const QString& text, Symbology symbology) {
    SymbolPtr symbol(ZBarcode_Create());
    if (!symbol)
        throw std::bad_alloc();
    const QByteArray utf8 = text.toUtf8();
    if (const QString wrong = checkDigitError(symbology, utf8); !wrong.isEmpty())
        return {false, QString(), wrong};
    symbol->symbology = encodingSymbology(symbology, utf8).number();
    symbol->input_mode = UNICODE_MODE;
    const QByteArray data = encodingData(symbology, utf8);
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                        int(data.size())) >= ZINT_ERROR)
        return {false, QString(), QString::fromLocal8Bit(symbol->errtxt)};
    return {true, QString::fromUtf8(reinterpret_cast<const char*>(symbol->text)), QString()};
}

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool allDigits(QStringView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isAsciiDigit);
}

// `digits` zero-padded to `length` - 1 digits, with their GS1 check digit added.
QString withGs1Check(QStringView digits, int length) {
    const QString padded = digits.toString().rightJustified(length - 1, QLatin1Char('0'));
    return padded + gs1CheckDigit(padded);
}

// A GTIN (or SSCC) of `length` digits: `digits` as they are at that length (their check digit is the
// generator's to check), zero-padded with a check digit added when shorter; none for more digits or other
// characters.
std::optional<QString> gtin(QStringView digits, int length) {
    if (!allDigits(digits) || digits.size() > length)
        return std::nullopt;
    return digits.size() == length ? digits.toString() : withGs1Check(digits, length);
}

// The UPC-A that a UPC-E of number system and 6 digits stands for, without its check digit.
QString upcAOfUpcE(const QString& upcE) {
    const QString d = upcE.mid(1);
    const QChar last = d[5];
    const QString zeros = QStringLiteral("00000");
    QString digits;
    if (last <= QLatin1Char('2'))
        digits = d.left(2) + last + zeros.left(4) + d.mid(2, 3);
    else if (last == QLatin1Char('3'))
        digits = d.left(3) + zeros + d.mid(3, 2);
    else if (last == QLatin1Char('4'))
        digits = d.left(4) + zeros + d.mid(4, 1);
    else
        digits = d.left(5) + zeros.left(4) + last;
    return upcE[0] + digits;
}

std::optional<QString> upcE(QStringView digits) {
    if (!allDigits(digits) || digits.size() > 8)
        return std::nullopt;
    if (digits.size() == 8)
        return digits.toString();
    const QString withSystem = digits.size() == 7
                                   ? digits.toString()
                                   : QLatin1Char('0') + digits.toString().rightJustified(6, QLatin1Char('0'));
    return withSystem + gs1CheckDigit(upcAOfUpcE(withSystem));
}

// An ISBN-13 as it is; an ISBN-10, or an SBN of 9 digits, as the EAN-13 "978" + its first 9 digits.
std::optional<QString> isbn(QStringView typed) {
    if (typed.size() == 13)
        return gtin(typed, 13);
    const QString isbn10 = typed.size() == 9 ? QLatin1Char('0') + typed.toString() : typed.toString();
    if (isbn10.size() != 10 || !allDigits(QStringView(isbn10).left(9)) ||
        !(isAsciiDigit(isbn10[9]) || isbn10[9].toUpper() == QLatin1Char('X')))
        return std::nullopt;
    return withGs1Check(QString(QStringLiteral("978") + isbn10.left(9)), 13);
}

// Code 32's 8 digits, zero-padded, with their check digit (the digits in odd places doubled, the digit
// sums added, modulo 10), after the "A" printed before every Code 32.
std::optional<QString> code32(QStringView typed) {
    if (!allDigits(typed) || typed.size() > 8)
        return std::nullopt;
    const QString digits = typed.toString().rightJustified(8, QLatin1Char('0'));
    int sum = 0;
    for (int i = 0; i < 8; ++i) {
        const int digit = (digits[i].unicode() - '0') * (i % 2 == 1 ? 2 : 1);
        sum += digit / 10 + digit % 10;
    }
    return QLatin1Char('A') + digits + QLatin1Char(char('0' + sum % 10));
}

// An EAN/UPC add-on as encoded: 2 or 5 digits, zero-padded.
std::optional<QString> addOn(QStringView typed) {
    if (!allDigits(typed) || typed.size() > 5)
        return std::nullopt;
    return typed.toString().rightJustified(typed.size() <= 2 ? 2 : 5, QLatin1Char('0'));
}

// Digits typed with their check digit, zero-padded to `length`; none for more digits or other characters.
std::optional<QString> zeroPadded(QStringView digits, int length) {
    if (!allDigits(digits) || digits.size() > length)
        return std::nullopt;
    return digits.toString().rightJustified(length, QLatin1Char('0'));
}

std::optional<QString> mainSymbol(QStringView main, DataRule rule) {
    switch (rule) {
    case DataRule::Ean:
        return gtin(main, main.size() <= 8 ? 8 : 13);
    case DataRule::EanAsTyped:
        return zeroPadded(main, main.size() <= 8 ? 8 : 13);
    case DataRule::UpcAAsTyped:
        return zeroPadded(main, 12);
    case DataRule::UpcEAsTyped:
        return zeroPadded(main, 8);
    case DataRule::UpcA:
        return gtin(main, 12);
    case DataRule::UpcE:
        return upcE(main);
    case DataRule::Isbn:
        return isbn(main);
    default:
        return std::nullopt;
    }
}

// EAN/UPC: the main symbol and the add-on after "+", each by its rule.
std::optional<QString> withAddOn(const QString& typed, DataRule rule) {
    const qsizetype plus = typed.indexOf(QLatin1Char('+'));
    const std::optional<QString> main =
        mainSymbol(QStringView(typed).left(plus < 0 ? typed.size() : plus), rule);
    if (!main || plus < 0)
        return main;
    const std::optional<QString> added = addOn(QStringView(typed).mid(plus + 1));
    return added ? std::optional<QString>(*main + QLatin1Char('+') + *added) : std::nullopt;
}

// The Code 39 character set in the order of its values.
constexpr QLatin1StringView kCode39Set("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");

// The modulo-43 check character of `data` in Code 39 values; none when a character is outside the set.
std::optional<QChar> code39Check(const QString& data) {
    int sum = 0;
    for (const QChar c : data) {
        const qsizetype value = kCode39Set.indexOf(c);
        if (value < 0)
            return std::nullopt;
        sum += int(value);
    }
    return kCode39Set.at(sum % 43);
}

// Codabar's modulo-16 check character, which goes before the stop character: the values of the start, the
// data and the stop (digits 0-9, then "-$:/.+", then A-D) made up to a multiple of 16.
std::optional<QString> withCodabarCheck(const QString& form) {
    static const QLatin1StringView kValues("0123456789-$:/.+ABCD");
    if (form.size() < 2)
        return std::nullopt;
    int sum = 0;
    for (const QChar c : form) {
        const qsizetype value = kValues.indexOf(c);
        if (value < 0)
            return std::nullopt;
        sum += int(value);
    }
    return form.chopped(1) + kValues.at((16 - sum % 16) % 16) + form.back();
}

// `form` with the check character the symbology's check digit option adds, which the decoder returns as
// data: Code 39's modulo 43 at the end, Codabar's modulo 16 before the stop character, and Interleaved 2 of
// 5's GS1 check digit after the typed digits, a leading zero making the whole even in length.
std::optional<QString> withCheckCharacter(const QString& typed, const QString& form, Symbology symbology) {
    switch (symbology.number()) {
    case BARCODE_CODE39:
    case BARCODE_LOGMARS:
        if (const std::optional<QChar> check = code39Check(form))
            return form + *check;
        return std::nullopt;
    case BARCODE_CODABAR:
        return withCodabarCheck(form);
    case BARCODE_C25INTER: {
        if (!allDigits(typed))
            return std::nullopt;
        const QString digits = typed + gs1CheckDigit(typed);
        return digits.size() % 2 == 1 ? QLatin1Char('0') + digits : digits;
    }
    default:
        return form;
    }
}

// HIBC's check character: the sum of the Code 39 values of "+" and the data, modulo 43. Empty when the
// data holds a character outside that set.
std::optional<QString> hibcForm(const QString& typed) {
    const QString data = QLatin1Char('+') + typed.toUpper();
    if (const std::optional<QChar> check = code39Check(data))
        return data + *check;
    return std::nullopt;
}

// Deutsche Post's Leitcode and Identcode: `digits` zero-padded to `length` - 1, weighted 4 and 9 from the
// left, with the digit that makes the sum a multiple of ten.
std::optional<QString> deutschePost(QStringView typed, int length) {
    const std::optional<QString> digits = zeroPadded(typed, length - 1);
    if (!digits)
        return std::nullopt;
    int sum = 0;
    for (int i = 0; i < length - 1; ++i)
        sum += ((*digits)[i].unicode() - '0') * (i % 2 == 0 ? 4 : 9);
    return *digits + QLatin1Char(char('0' + (10 - sum % 10) % 10));
}

// A PZN as Code 39 carries it: "-", 7 digits zero-padded, weighted 1 to 7, and their sum modulo 11 (libzint
// refuses the numbers whose sum gives 10).
std::optional<QString> pzn(QStringView typed) {
    const std::optional<QString> digits = zeroPadded(typed, 7);
    if (!digits)
        return std::nullopt;
    int sum = 0;
    for (int i = 0; i < 7; ++i)
        sum += ((*digits)[i].unicode() - '0') * (i + 1);
    return QLatin1Char('-') + *digits + QLatin1Char(char('0' + sum % 11));
}

// `typed` as the symbology's documented rule changes it, in the form a scanner returns it; none when the
// rule does not say (the symbol is then compared with the typed text alone).
std::optional<QString> documentedForm(const QString& typed, DataRule rule) {
    switch (rule) {
    case DataRule::None:
        return std::nullopt;
    case DataRule::CodabarStartStopUpper: {
        QString form = typed;
        if (!form.isEmpty()) {
            form.front() = form.front().toUpper();
            form.back() = form.back().toUpper();
        }
        return form;
    }
    case DataRule::EvenLength:
        return typed.size() % 2 == 1 ? QLatin1Char('0') + typed : typed;
    case DataRule::UpperCase:
        return typed.toUpper();
    case DataRule::Code32Check:
        return code32(typed);
    case DataRule::Ean:
    case DataRule::UpcA:
    case DataRule::UpcE:
    case DataRule::Isbn:
    case DataRule::EanAsTyped:
    case DataRule::UpcAAsTyped:
    case DataRule::UpcEAsTyped:
        return withAddOn(typed, rule);
    case DataRule::Gtin14:
        return gtin(typed, 14);
    case DataRule::Ean14: {
        const std::optional<QString> gtin14 = gtin(typed, 14);
        return gtin14 ? std::optional<QString>(QStringLiteral("01") + *gtin14) : std::nullopt;
    }
    case DataRule::Hibc:
        return hibcForm(typed);
    case DataRule::Sscc: {
        const std::optional<QString> sscc = gtin(typed, 18);
        return sscc ? std::optional<QString>(QStringLiteral("00") + *sscc) : std::nullopt;
    }
    case DataRule::DeutschePost12:
        return deutschePost(typed, 12);
    case DataRule::DeutschePost14:
        return deutschePost(typed, 14);
    case DataRule::Pzn:
        return pzn(typed);
    }
    return std::nullopt;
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

// How far across the bars, in bitmap pixels, the strip's lines lie: spread evenly over the bar height of
// `depth` pixels.
std::vector<int> spreadLines(int depth) {
    std::vector<int> lines;
    for (int line = 0; line < kStripLines; ++line)
        lines.push_back(int((std::int64_t(depth) * (2 * line + 1)) / (2 * kStripLines)));
    return lines;
}

// A linear symbol's bitmap as kStripLines lines across its bars, taken at `across` (kStripLines positions
// along the bar height), each enlarged by `factor`, framed by the quiet zone and laid out in reading order
// whatever the rotation. ZXing reads linear symbols line by line, so the strip proves what those lines of
// the whole bitmap would, without converting the rest.
LumImage stripForDecoder(const BarcodeBitmap& bitmap, const BarcodeSettings& settings, const VerifyRule& rule,
                         int factor, const std::vector<int>& across) {
    const int margin = quietZone(settings, rule, factor);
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
        const int at = std::clamp(across[std::size_t(line)], 0, depth - 1);
        const std::uint8_t* first = acrossRows ? bitmap.constScanLine(at) : bitmap.constBits() + 3 * at;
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

// The decoded text in the form users type: Code 32 as printed, an add-on after "+".
QString readText(const ZXing::Result& result, const VerifyRule& rule) {
    QString text = QString::fromStdString(result.text());
    switch (rule.readForm) {
    case ReadForm::Code32:
        return code32Printed(text);
    case ReadForm::AddOnAfterPlus:
        return text.replace(QLatin1Char(' '), QLatin1Char('+'));
    case ReadForm::AsIs:
        break;
    }
    return text;
}

// A composite's linear part read one line of pixels at a time, from the bottom, where it lies: its 2-D
// part may leave it too few lines for the whole bitmap's search (CC-C at the default height), while a
// scanner's line across it reads it. What the lowest line that reads gives; nothing when none reads.
std::optional<QString> compositeLineRead(const BarcodeBitmap& bitmap, const BarcodeSettings& settings,
                                         const VerifyRule& rule, int factor,
                                         const ZXing::DecodeHints& hints) {
    const bool acrossRows = settings.rotation == 0 || settings.rotation == 180;
    const int depth = acrossRows ? bitmap.height() : bitmap.width();
    const bool bottomLast = settings.rotation == 0 || settings.rotation == 270; // in the bitmap's order
    ZXing::DecodeHints lineHints = hints;
    lineHints.setIsPure(true);
    for (int i = 0; i < depth; ++i) {
        const int at = bottomLast ? depth - 1 - i : i;
        const LumImage strip =
            stripForDecoder(bitmap, settings, rule, factor, std::vector<int>(kStripLines, at));
        const ZXing::ImageView view(strip.pixels.data(), strip.width, strip.height, ZXing::ImageFormat::Lum);
        const ZXing::Result result = ZXing::ReadBarcode(view, lineHints);
        if (result.isValid())
            return readText(result, rule);
    }
    return std::nullopt;
}

// What the decoder reads in `bitmap`, its modules enlarged by `factor`; nothing for a null bitmap or when
// no symbol is found. A linear symbol is read from a strip of lines first, and the whole bitmap decides
// whenever the strip does not read `expected`, so the strip can only make a verdict faster, never
// different.
std::optional<QString> decode(const BarcodeBitmap& bitmap, const BarcodeSettings& settings,
                              const VerifyRule& rule, const QString& expected, int factor) {
    if (bitmap.isNull())
        return std::nullopt;
    const BarcodeBitmap rgb =
        bitmap.format() == QImage::Format_RGB888 ? bitmap : bitmap.convertToFormat(QImage::Format_RGB888);
    ZXing::DecodeHints hints;
    hints.setFormats(rule.formats);
    hints.setTryCode39ExtendedMode(rule.symbology == Symbology{BARCODE_EXCODE39});
    hints.setReturnCodabarStartEnd(true);
    hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read);
    if (rule.characterSet)
        hints.setCharacterSet(rule.characterSet);
    if (isLinear(rule)) {
        ZXing::DecodeHints stripHints = hints;
        stripHints.setTryRotate(false); // the strip is laid out in reading order
        const int depth = settings.rotation % 180 == 0 ? rgb.height() : rgb.width();
        const ZXing::Result result =
            readImage(stripForDecoder(rgb, settings, rule, factor, spreadLines(depth)), stripHints);
        if (result.isValid() && readText(result, rule) == expected)
            return expected;
    }
    hints.setTryRotate(true);
    const ZXing::Result result = readImage(prepareForDecoder(rgb, settings, rule, factor), hints);
    if (result.isValid() && readText(result, rule) == expected)
        return expected;
    if (!result.isValid() && rule.linearPart) {
        ZXing::DecodeHints lineHints = hints;
        lineHints.setTryRotate(false);
        return compositeLineRead(rgb, settings, rule, factor, lineHints);
    }
    if (!result.isValid())
        return std::nullopt;
    return readText(result, rule);
}

// The bar height the symbology's standard sets, in modules: GS1's nominal 22.85 mm for EAN-13, UPC-A and
// UPC-E and 18.23 mm for EAN-8, at their nominal module of 0.33 mm, in every form that draws them (with a
// check digit typed, and a composite's linear part); none for other symbologies.
double standardBarModules(const VerifyRule& rule, const std::optional<QString>& read) {
    switch (rule.linearPart.value_or(rule.symbology).number()) {
    case BARCODE_EANX:
    case BARCODE_EANX_CHK:
        return read && read->section(QLatin1Char('+'), 0, 0).size() == 8 ? 18.23 / 0.33 : 22.85 / 0.33;
    case BARCODE_ISBNX:
    case BARCODE_UPCA:
    case BARCODE_UPCA_CHK:
    case BARCODE_UPCE:
    case BARCODE_UPCE_CHK:
        return 22.85 / 0.33;
    default:
        return 0;
    }
}

// The linear bars' height in modules: the settings' bar height, less a composite's 2-D part and separator,
// which libzint counts in it.
double linearBarModules(const QString& text, const BarcodeSettings& settings, const VerifyRule& rule) {
    if (!rule.linearPart)
        return settings.barHeight;
    SymbolPtr symbol;
    BarcodeBitmap unused;
    QString error;
    if (!generateBarcode(symbol, unused, text, settings, error, 0, RasterUse::None))
        return settings.barHeight;
    double above = 0;
    for (int row = 0; row + 1 < symbol->rows; ++row)
        above += double(symbol->row_height[row]);
    return double(symbol->height) - above;
}

// Sizes that meet a limit exactly (1 pixel at 254 dpi is 0.1 mm) must not warn for the rounding of their
// product.
constexpr double kMmTolerance = 1e-9;

// The printed size of the symbol at the settings' resolution, and the warnings it and the colours give.
void addPrintWarnings(Verification& verification, const QString& text, const BarcodeSettings& settings,
                      const VerifyRule& rule) {
    if (rule.linearPart)
        verification.warnings.push_back(PrintWarning::CompositePartUnread);
    verification.redContrastPercent = redContrastPercent(settings);
    if (verification.redContrastPercent < kMinContrastPercent)
        verification.warnings.push_back(PrintWarning::RedLightContrast);
    if (settings.dpi <= 0)
        return;
    verification.moduleMm = moduleMmAt(settings.scale, settings.dpi);
    if (isLinear(rule)) {
        verification.barHeightMm = linearBarModules(text, settings, rule) * verification.moduleMm;
        verification.lowestBarHeightMm = std::max(
            kMinBarHeightMm, standardBarModules(rule, verification.readText) * verification.moduleMm);
        if (verification.barHeightMm < verification.lowestBarHeightMm - kMmTolerance)
            verification.warnings.push_back(PrintWarning::LowBars);
    }
    if (verification.moduleMm < kMinModuleMmToPrint - kMmTolerance)
        verification.warnings.push_back(PrintWarning::NarrowModule);
}

// Millimetres as the warnings give them: to a hundredth, to a thousandth below a tenth.
double roundedMm(double value) {
    const double step = value < 0.1 ? 1000.0 : 100.0;
    return std::round(value * step) / step;
}

QString mm(double value) {
    return QString::number(roundedMm(value));
}

} // namespace

bool Verification::readsBack() const {
    return verdict == Verdict::Verified || verdict == Verdict::ReadsBackAs ||
           verdict == Verdict::VerifiedWithWarnings;
}

bool canVerify(Symbology symbology) {
    return ruleFor(symbology) != nullptr;
}

Verification verifyBarcode(const BarcodeBitmap& bitmap, const QString& text,
                           const BarcodeSettings& settings) {
    Verification verification;
    const VerifyRule* rule = ruleFor(settings.symbology);
    if (!rule || !decoderReadsForm(*rule, text, settings))
        return verification;
    // Code 39 Extended's check character is taken over the shifted characters, which the decoder turns back
    // into data as no rule here follows.
    if (rule->symbology == Symbology{BARCODE_EXCODE39} &&
        settings.currentOptions().checkDigit.value_or(0) > 0)
        return verification;

    std::optional<QString> documented;
    if (rule->dataRule != DataRule::None) {
        const Printed printed = printedText(text, rule->linearPart.value_or(rule->symbology));
        if (!printed.accepted) {
            verification.verdict = Verdict::DoesNotReadBack;
            verification.failure = ReadBackFailure::InputRejected;
            verification.inputError = printed.error;
            return verification;
        }
        if (printed.text.size() < rule->shortestPrinted)
            return verification;
        documented = documentedForm(text, rule->dataRule);
        if (documented && settings.currentOptions().checkDigit.value_or(0) > 0)
            documented = withCheckCharacter(text, *documented, rule->symbology);
    }

    verification.contrastPercent = contrastPercent(settings);
    verification.verdict = Verdict::DoesNotReadBack;
    if (verification.contrastPercent < kMinContrastPercent) {
        verification.failure = ReadBackFailure::LowContrast;
        return verification;
    }
    const std::optional<QString> maxiCode = maxiCodeRead(text, settings);
    // A GS1 Digital Link symbol carries the URI of the typed elements.
    QString linkError;
    const std::optional<QString> encoded = encodedData(text, settings, linkError);
    if (!encoded) {
        verification.failure = ReadBackFailure::InputRejected;
        verification.inputError = linkError;
        return verification;
    }
    const bool digitalLink = *encoded != text;
    const QString expected = digitalLink ? *encoded : maxiCode.value_or(documented.value_or(text));
    // The file is read at its own pixels; only where its modules are below the decoder's smallest is it
    // enlarged, and the verdict then says so.
    verification.readText = decode(bitmap, settings, *rule, expected, 1);
    const bool enlarged = !verification.readText && enlargement(settings) > 1;
    if (enlarged)
        verification.readText = decode(bitmap, settings, *rule, expected, enlargement(settings));
    if (!verification.readText) {
        verification.failure = ReadBackFailure::NothingRead;
        return verification;
    }
    // ZXing 1.4 reads the padding of Aztec symbols of many layers as data after the symbol's own.
    if (rule->formats.testFlag(BarcodeFormat::Aztec) && verification.readText->size() > expected.size() &&
        verification.readText->startsWith(expected))
        return Verification();
    // GS1 data reads back with its separators, and its AIs in whichever bracket style the decoder uses.
    const bool gs1 = isAlwaysGs1(settings.symbology) || settings.currentOptions().gs1;
    // Where the rule changes the data, a symbol that holds the text as typed lacks the change.
    const bool typedReadsBack = (*verification.readText == text && (!documented || *documented == text)) ||
                                (maxiCode && *verification.readText == *maxiCode);
    const bool exact = typedReadsBack || (gs1 && sameGs1Data(*verification.readText, text)) ||
                       (digitalLink && sameDigitalLinkData(*verification.readText, text));
    if (!exact && verification.readText != documented) {
        verification.failure = ReadBackFailure::OtherText;
        return verification;
    }
    addPrintWarnings(verification, text, settings, *rule);
    if (enlarged)
        verification.warnings.push_back(PrintWarning::PixelModule);
    if (!exact)
        verification.verdict = Verdict::ReadsBackAs;
    else
        verification.verdict =
            verification.warnings.empty() ? Verdict::Verified : Verdict::VerifiedWithWarnings;
    return verification;
}

void markRasterReadForFile(Verification& verification) {
    if (!verification.readsBack())
        return;
    verification.warnings.push_back(PrintWarning::RasterReadForFile);
    if (verification.verdict == Verdict::Verified)
        verification.verdict = Verdict::VerifiedWithWarnings;
}

QStringList warningTexts(const Verification& verification, Wording wording) {
    const auto words = [wording](const char* source) {
        return wording == Wording::User ? QCoreApplication::translate("Verifier", source)
                                        : QString::fromLatin1(source);
    };
    const auto millimetres = [wording](double value) {
        return wording == Wording::User
                   ? QLocale().toString(roundedMm(value), 'g', QLocale::FloatingPointShortest)
                   : mm(value);
    };
    QStringList texts;
    for (PrintWarning warning : verification.warnings) {
        switch (warning) {
        case PrintWarning::RedLightContrast:
            texts.append(words(QT_TRANSLATE_NOOP(
                                   "Verifier",
                                   "contrast under a scanner's red light too low (%1%, scanners need %2%)"))
                             .arg(verification.redContrastPercent)
                             .arg(kMinContrastPercent));
            break;
        case PrintWarning::LowBars:
            texts.append(
                (verification.lowestBarHeightMm > kMinBarHeightMm
                     ? words(QT_TRANSLATE_NOOP("Verifier", "bars %1 mm high, the symbology's standard sets "
                                                           "%2 mm for modules this wide"))
                     : words(QT_TRANSLATE_NOOP("Verifier", "bars %1 mm high, scanners need %2 mm")))
                    .arg(millimetres(verification.barHeightMm), millimetres(verification.lowestBarHeightMm)));
            break;
        case PrintWarning::CompositePartUnread:
            texts.append(words(QT_TRANSLATE_NOOP(
                "Verifier", "2-D part not verified (the decoder reads the linear part only)")));
            break;
        case PrintWarning::PixelModule:
            texts.append(words(QT_TRANSLATE_NOOP(
                "Verifier", "modules too few pixels wide in the file for the decoder, read only enlarged")));
            break;
        case PrintWarning::RasterReadForFile:
            texts.append(words(QT_TRANSLATE_NOOP(
                "Verifier", "the raster read in place of the file (Ghostscript is not installed)")));
            break;
        case PrintWarning::NarrowModule:
            texts.append(words(QT_TRANSLATE_NOOP(
                                   "Verifier",
                                   "modules %1 mm wide, narrower than printers and scanners resolve (%2 mm)"))
                             .arg(millimetres(verification.moduleMm), millimetres(kMinModuleMmToPrint)));
            break;
        }
    }
    return texts;
}

QStringList warningKinds(const Verification& verification) {
    QStringList kinds;
    for (PrintWarning warning : verification.warnings) {
        const char* kind = nullptr;
        switch (warning) {
        case PrintWarning::RedLightContrast:
            kind = QT_TRANSLATE_NOOP("Verifier", "contrast too low under a scanner's red light");
            break;
        case PrintWarning::LowBars:
            kind = verification.lowestBarHeightMm > kMinBarHeightMm
                       ? QT_TRANSLATE_NOOP("Verifier",
                                           "bars lower than the symbology's standard sets for the module")
                       : QT_TRANSLATE_NOOP("Verifier", "bars lower than scanners need");
            break;
        case PrintWarning::CompositePartUnread:
            kind = QT_TRANSLATE_NOOP("Verifier", "2-D part not verified");
            break;
        case PrintWarning::PixelModule:
            kind = QT_TRANSLATE_NOOP("Verifier", "modules too few pixels wide in the file for the decoder");
            break;
        case PrintWarning::NarrowModule:
            kind = QT_TRANSLATE_NOOP("Verifier", "modules narrower than printers and scanners resolve");
            break;
        case PrintWarning::RasterReadForFile:
            kind = QT_TRANSLATE_NOOP("Verifier", "the raster read in place of the file");
            break;
        }
        kinds.append(QCoreApplication::translate("Verifier", kind));
    }
    return kinds;
}

QString verificationText(const Verification& verification) {
    const QString warnings = warningTexts(verification, Wording::User).join(QStringLiteral("; "));
    switch (verification.verdict) {
    case Verdict::Verified:
        return QCoreApplication::translate("Verifier", "Verified");
    case Verdict::VerifiedWithWarnings:
        return QCoreApplication::translate("Verifier", "Verified with warnings: %1").arg(warnings);
    case Verdict::ReadsBackAs: {
        const QString readsBackAs = QCoreApplication::translate("Verifier", "Reads back as %1")
                                        .arg(verification.readText.value_or(QString()));
        return warnings.isEmpty() ? readsBackAs : readsBackAs + QStringLiteral("; ") + warnings;
    }
    case Verdict::NotVerifiable:
        return QCoreApplication::translate("Verifier", "Not verifiable");
    case Verdict::DoesNotReadBack:
        break;
    }
    const auto doesNotReadBack = [](const QString& why) {
        return QCoreApplication::translate("Verifier", "Does not read back: %1").arg(why);
    };
    switch (verification.failure) {
    case ReadBackFailure::LowContrast:
        return doesNotReadBack(
            QCoreApplication::translate("Verifier", "contrast too low (%1%, scanners need %2%)")
                .arg(verification.contrastPercent)
                .arg(kMinContrastPercent));
    case ReadBackFailure::OtherText:
        return doesNotReadBack(QCoreApplication::translate("Verifier", "read \"%1\"")
                                   .arg(verification.readText.value_or(QString())));
    case ReadBackFailure::InputRejected:
        return doesNotReadBack(verification.inputError);
    case ReadBackFailure::FileNotDrawn:
        return doesNotReadBack(QCoreApplication::translate("Verifier", "the file could not be drawn (%1)")
                                   .arg(verification.fileError));
    case ReadBackFailure::NothingRead:
    case ReadBackFailure::None:
        break;
    }
    return doesNotReadBack(QCoreApplication::translate("Verifier", "nothing read"));
}

} // namespace vantrel
