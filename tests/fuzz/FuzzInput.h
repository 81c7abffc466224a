#pragma once

// The input format of the generation targets: a fixed header of option bytes, then the data as UTF-8.
// A missing header byte counts as 0, so every input decodes, even an empty one.
//
//   byte 0  symbology: catalogue row, modulo the catalogue's size
//   byte 1  bar height: 1 + value % 150 modules
//   byte 2  bit 0 text off; bits 1-2 border: 1 binding, 2 box, else none; bits 3-4 quarter turns
//   byte 3  scale: (1 + value % 200) / 100, so 0.01 to 2.00
//   byte 4  whitespace: value % 21 modules
//   byte 5  border width: 1 + value % 10 modules
//   byte 6  colours: low nibble the ink, high nibble the paper, each a row of a 16-colour palette
//   rest    the data, at most kMaxFuzzData bytes: libzint needs seconds for large 2-D symbols

#include "barcode/BarcodeGenerator.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace vantrel {

inline constexpr std::size_t kFuzzHeaderSize = 7;
inline constexpr std::size_t kMaxFuzzData = 128;

struct FuzzCase {
    BarcodeSettings settings;
    QString data;
};

FuzzCase decodeFuzzCase(const std::uint8_t* bytes, std::size_t size);

// Stops the run with `what` when a checked property does not hold; libFuzzer and the replay both
// treat the abort as a failure of this input.
void requireFuzz(bool holds, const char* what);
void requireFuzz(bool holds, const QString& what);

// Generates the input and, when it generates, runs `check` on its symbol and bitmap. What generated must
// also write, so a writer's AppError inside `check` is a finding like a failed property.
void checkGeneratedFuzzCase(
    const std::uint8_t* bytes, std::size_t size,
    const std::function<void(const FuzzCase&, zint_symbol*, const BarcodeBitmap&)>& check);

} // namespace vantrel
