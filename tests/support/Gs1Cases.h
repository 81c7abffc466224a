#pragma once

#include "barcode/BarcodeGenerator.h"

#include <QString>

namespace vantrel {

// GS1 element strings as users type them, valid and not, with the words libzint's message holds for each.
struct Gs1Case {
    const char* name;
    const char* text;
    const char* error; // a part of libzint's message; empty for a valid string
};

inline constexpr Gs1Case kGs1Cases[] = {
    {"Valid", "[01]09506000134352[17]251231[10]ABC123", ""},
    {"ValidInParentheses", "(01)09506000134352(17)251231(10)ABC123", ""},
    {"WrongCheckDigit", "[01]09506000134353", "Bad checksum"},
    {"WrongCheckDigitInParentheses", "(01)09506000134353", "Bad checksum"},
    {"UnknownAi", "[89]123", "Invalid AI"},
    {"BadDate", "[01]09506000134352[17]251340", "Invalid month"},
    {"TooLong", "[01]095060001343521", "Invalid data length"},
};

// A GS1 symbology's settings: GS1 switched on where it is an option.
inline BarcodeSettings gs1Settings(Symbology symbology) {
    BarcodeSettings settings;
    settings.symbology = symbology;
    settings.options[symbology].gs1 = true;
    return settings;
}

// libzint's message for `text` as the generator passes it on; empty when the text encodes.
inline QString libzintMessage(const QString& text, const BarcodeSettings& settings) {
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    return generateBarcode(symbol, bitmap, text, settings, error) ? QString() : error;
}

} // namespace vantrel
