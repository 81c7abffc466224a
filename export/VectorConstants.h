#pragma once

// The fixed dimensions of the vector drawings (SVG, EPS and the painter that must match them), in modules
// or points as each says, and the vector layout's error number.

#include <zint.h>

#include <array>

namespace vantrel {

inline constexpr int kMaxicode = BARCODE_MAXICODE;
inline constexpr int kLayoutColourError = ZINT_ERROR_INVALID_OPTION; // 8

// Maxicode's drawing area before offsets, and its bullseye: ink and paper alternate from the outside in.
inline constexpr float kMaxicodeWidth = 74.0f;
inline constexpr float kMaxicodeHeight = 72.0f;
inline constexpr float kBullseyeX = 35.76f;
inline constexpr float kBullseyeY = 35.60f;
inline constexpr std::array<float, 6> kBullseyeRadii = {10.85f, 8.97f, 7.10f, 5.22f, 3.31f, 1.43f};

// Text band below the bars, and the EAN/UPC guard extensions and add-on offsets.
inline constexpr int kTextBand = 8;
inline constexpr float kGuardHeight = 5.0f;
inline constexpr float kLargeFont = 11.0f;
inline constexpr float kSmallFont = 8.0f;
inline constexpr float kDefaultTextFont = 8.0f;

// Add-on geometry of the drawings made from the top (SVG, and the painter that must match it), in modules:
// add-on bars start kAddonTop below the main bars' top, are kAddonShorten shorter than them, and stand
// under digits whose baseline is kAddonTextBaseline below that top.
inline constexpr float kAddonTop = 10.0f;
inline constexpr float kAddonShorten = 5.0f;
inline constexpr float kAddonTextBaseline = 8.0f;

// Thickness of the separators between the rows of a bound stacked symbol.
inline constexpr float kSeparatorThickness = 2.0f;

} // namespace vantrel
