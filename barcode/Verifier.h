#pragma once

#include "barcode/BarcodeGenerator.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vantrel {

enum class Verdict {
    Verified,        // the decoder read back the input exactly, and no warning applies
    DoesNotReadBack, // see Verification::failure
    NotVerifiable,   // the decoder cannot read this symbology, or this form of it
    ReadsBackAs,     // the decoder read Verification::readText: the input as the symbology's documented
                     // rules change it (upper case, a leading zero, an added check digit); may have warnings
    VerifiedWithWarnings, // the decoder read back the input exactly; see Verification::warnings
};

// Conditions under which a symbol that decodes here may still fail at a scanner, or was read only in part.
enum class PrintWarning {
    RedLightContrast, // the colours lack contrast in the red channel, the light of most laser and LED
                      // scanners
    LowBars,          // linear bars lower than 6.35 mm, or than the symbology's standard sets for the module
    NarrowModule,     // a module narrower than kMinModuleMmToPrint
    CompositePartUnread, // a composite symbol's linear part read back; the decoder does not read its 2-D part
    PixelModule, // the file's modules, whole pixels, are below the decoder's smallest: it read them enlarged
    RasterReadForFile, // an EPS or PDF file could not be drawn without Ghostscript: the raster of the same
                       // symbol was read in its place
};

enum class ReadBackFailure {
    None,
    LowContrast,   // below the symbol contrast scanners need; not decoded
    NothingRead,   // the decoder found no symbol
    OtherText,     // the decoder read Verification::readText, which is not the input
    InputRejected, // libzint rejects the input, so nothing can stand for it; see inputError
    FileNotDrawn,  // the vector file written could not be read or drawn; see fileError
};

struct Verification {
    Verdict verdict = Verdict::NotVerifiable;
    ReadBackFailure failure = ReadBackFailure::None;
    std::optional<QString> readText;    // what was read; Code 32 as printed, "A" + 9 digits
    int contrastPercent = 0;            // symbol contrast of the colours, 0-100
    QString inputError;                 // libzint's message when it rejects the input
    QString fileError;                  // with FileNotDrawn: why, in English
    std::vector<PrintWarning> warnings; // with Verified, ReadsBackAs or VerifiedWithWarnings only
    int redContrastPercent = 0;         // symbol contrast of the colours under red light, 0-100
    double barHeightMm = 0;             // the bars' printed height; linear symbols only
    double lowestBarHeightMm = 0;       // the lowest height LowBars accepts for this symbol
    double moduleMm = 0;                // the printed module width at the settings' resolution
    // True for the verdicts whose symbol reads back: Verified, ReadsBackAs and VerifiedWithWarnings.
    bool readsBack() const;
};

// The lowest symbol contrast that verifies: ISO/IEC 15416 grade C, the lowest grade retail and most
// application standards accept for print.
inline constexpr int kMinContrastPercent = 40;

// The lowest bar height of a linear symbol that a hand scanner reads reliably: a quarter of an inch.
inline constexpr double kMinBarHeightMm = 6.35;

// The narrowest module that common printers and scanners resolve.
inline constexpr double kMinModuleMmToPrint = 0.1;

// True when the decoder reads `symbology` (a libzint number) at all.
bool canVerify(Symbology symbology);

// Decodes `bitmap`, as generateBarcode made it from `text` with `settings`, and compares what it reads with
// `text` as typed: the same text is Verified; the text as the symbology's documented rules change it
// (Code 39 upper case, Interleaved 2 of 5 zero-padded to an even length, GTIN zero padding and check digits,
// Code 32's check digit, ISBN as its EAN-13, Codabar's start and stop in upper case, HIBC's "+" and check
// character, NVE-18 as its SSCC, the check digits of Deutsche Post's codes and of the PZN, the check
// character the check digit option adds to Code 39, LOGMARS, Codabar and Interleaved 2 of 5) is ReadsBackAs;
// any other text does not read back. A composite symbol's linear part is compared, with a warning that its
// 2-D part is not. A symbol that reads back gets the warnings of its colours under red light,
// its bar height and its module width at the settings' resolution. Uses the symbology and colours of
// `settings`; the bitmap gets a quiet zone of the background colour, as the label's margin gives it. Any
// image format is read (bitmaps loaded from files too); a null bitmap reads nothing.
// A pure function of its arguments: safe on any thread.
Verification verifyBarcode(const BarcodeBitmap& bitmap, const QString& text, const BarcodeSettings& settings);

// Adds PrintWarning::RasterReadForFile to a verdict that reads back, which then has warnings.
void markRasterReadForFile(Verification& verification);

// How a text is worded: in the user's language and number format where people read it, or in English with
// the C locale's numbers where a file keeps it.
enum class Wording { User, File };

// The status text, worded for the user: "Verified", "Reads back as <text>", "Verified with warnings:
// <warnings>", "Does not read back: <why or what was read>", "Not verifiable". Warnings follow "Reads back
// as <text>" after a semicolon.
QString verificationText(const Verification& verification);

// Each warning of `verification` in words, in the order of Verification::warnings; empty without any.
QStringList warningTexts(const Verification& verification, Wording wording = Wording::File);

// What each warning of `verification` is, without its numbers, in the user's language ("bars lower than
// the symbology's standard sets for the module"): the same for every row a run warns about alike.
QStringList warningKinds(const Verification& verification);

} // namespace vantrel
