#pragma once

// Bitmaps for the raster writers' tests, generated as the main window does.

#include "barcode/BarcodeGenerator.h"

#include <gtest/gtest.h>
#include <zint.h>

namespace vantrel {

inline constexpr ColorValue kRed = 0x0000FF;
inline constexpr ColorValue kLightYellow = 0x80FFFF;

inline QImage generateBitmap(Symbology symbology, const QString& text, ColorValue foreground = 0x000000,
                             ColorValue background = 0xFFFFFF, float scale = 1.0f) {
    BarcodeSettings settings;
    settings.symbology = symbology;
    settings.foregroundColor = foreground;
    settings.backgroundColor = background;
    settings.scale = scale;
    SymbolPtr symbol;
    QImage bitmap;
    QString error;
    EXPECT_TRUE(generateBarcode(symbol, bitmap, text, settings, error)) << error.toStdString();
    return bitmap;
}

// A two-colour barcode whose colours no format may change.
inline QImage redOnLightYellowCode128() {
    return generateBitmap(Symbology{BARCODE_CODE128}, QStringLiteral("Korvath"), kRed, kLightYellow);
}

} // namespace vantrel
