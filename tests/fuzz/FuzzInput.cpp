#include "tests/fuzz/FuzzInput.h"

#include "barcode/AppError.h"
#include "barcode/SymbologyCatalogue.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace vantrel {

namespace {

// Black and white first; the rest mixes channels so that a swapped red and blue shows in a read-back.
constexpr std::array<ColorValue, 16> kPalette = {0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x80FFFF,
                                                 0x123456, 0xFEDCBA, 0x808080, 0x010101, 0xFEFEFE, 0x00FFFF,
                                                 0xFF00FF, 0xFFFF00, 0x204060, 0x7F7F7F};

std::uint8_t headerByte(const std::uint8_t* bytes, std::size_t size, std::size_t index) {
    return index < size ? bytes[index] : 0;
}

int borderFlagsOf(int bits) {
    switch (bits) {
    case 1:
        return 2; // BARCODE_BIND
    case 2:
        return 4; // BARCODE_BOX
    default:
        return 0;
    }
}

} // namespace

FuzzCase decodeFuzzCase(const std::uint8_t* bytes, std::size_t size) {
    const auto at = [&](std::size_t index) { return headerByte(bytes, size, index); };
    FuzzCase input;
    BarcodeSettings& s = input.settings;
    s.symbology = kSymbologyCatalogue[at(0) % kSymbologyCatalogue.size()].symbology;
    s.barHeight = 1 + at(1) % BarcodeSettings::kBarHeightRange.max;
    s.showText = (at(2) & 1) == 0;
    s.borderFlags = borderFlagsOf((at(2) >> 1) & 3);
    s.rotation = 90 * ((at(2) >> 3) & 3);
    s.scale = float(1 + at(3) % 200) / 100.0f;
    s.whitespace = at(4) % (BarcodeSettings::kWhitespaceRange.max + 1);
    s.borderWidth = 1 + at(5) % BarcodeSettings::kBorderWidthRange.max;
    s.foregroundColor = kPalette[at(6) & 0xF];
    s.backgroundColor = kPalette[at(6) >> 4];
    if (size > kFuzzHeaderSize) {
        const std::size_t length = std::min(size - kFuzzHeaderSize, kMaxFuzzData);
        input.data =
            QString::fromUtf8(reinterpret_cast<const char*>(bytes + kFuzzHeaderSize), qsizetype(length));
    }
    return input;
}

void requireFuzz(bool holds, const char* what) {
    if (holds)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

void requireFuzz(bool holds, const QString& what) {
    if (!holds)
        requireFuzz(false, what.toLocal8Bit().constData());
}

void checkGeneratedFuzzCase(
    const std::uint8_t* bytes, std::size_t size,
    const std::function<void(const FuzzCase&, zint_symbol*, const BarcodeBitmap&)>& check) {
    const FuzzCase input = decodeFuzzCase(bytes, size);
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    if (!generateBarcode(symbol, bitmap, input.data, input.settings, error))
        return;
    try {
        check(input, symbol.get(), bitmap);
    } catch (const AppError& failure) {
        requireFuzz(false, failure.text());
    }
}

} // namespace vantrel
