#pragma once

#include "BarcodeGenerator.h"

#include <QString>

#include <optional>

enum class Verdict {
    Verified,        // the decoder read back the input, as the symbology normalises it
    DoesNotReadBack, // see Verification::failure
    NotVerifiable,   // the decoder cannot read this symbology, or this form of it
};

enum class ReadBackFailure {
    None,
    LowContrast,   // below the symbol contrast scanners need; not decoded
    NothingRead,   // the decoder found no symbol
    OtherText,     // the decoder read Verification::readText, which is not the input
    InputRejected, // libzint rejects the input, so nothing can stand for it; see inputError
};

struct Verification {
    Verdict verdict = Verdict::NotVerifiable;
    ReadBackFailure failure = ReadBackFailure::None;
    std::optional<QString> readText; // what was read; Code 32 as printed, "A" + 9 digits
    int contrastPercent = 0;         // symbol contrast of the colours, 0-100
    QString inputError;              // libzint's message when it rejects the input
};

// The lowest symbol contrast that verifies: ISO/IEC 15416 grade C, the lowest grade retail and most
// application standards accept for print.
inline constexpr int kMinContrastPercent = 40;

// True when the decoder reads `symbology` (a libzint number) at all.
bool canVerify(int symbology);

// Decodes `bitmap`, as generateBarcode made it from `text` with `settings`, and compares what it reads with
// `text` as the symbology normalises it (check digits, zero padding, case folding). Uses the symbology and
// colours of `settings`; the bitmap gets a quiet zone of the background colour, as the label's margin
// gives it. Any image format is read (bitmaps loaded from files too); a null bitmap reads nothing.
// A pure function of its arguments: safe on any thread.
Verification verifyBarcode(const BarcodeBitmap& bitmap, const QString& text, const BarcodeSettings& settings);

// The status text: "Verified", "Does not read back: <why or what was read>", "Not verifiable".
QString verificationText(const Verification& verification);
