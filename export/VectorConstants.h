#pragma once

// The fixed dimensions of the vector drawings (SVG, EPS and the painter that must match them), in modules
// or points as each says, and the vector layout's error number.

#include <zint.h>

#include <array>

namespace vantrel {

inline constexpr int kMaxicode = BARCODE_MAXICODE;
inline constexpr int kLayoutColourError = ZINT_ERROR_INVALID_OPTION; // 8

// Maxicode's module is a fifth of its hexagon pitch, as libzint's raster draws it (a hexagon every 10 pixels
// at scale 1). Its drawing is laid out in units of a pitch of 2.46, each this many modules.
inline constexpr float kMaxicodeModulesPerUnit = 5.0f / 2.46f;

// Maxicode's drawing area before offsets, in whole modules so that its edges fall on whole pixels (74 by 72
// units), and its bullseye: ink and paper alternate from the outside in.
inline constexpr float kMaxicodeWidth = 151.0f;
inline constexpr float kMaxicodeHeight = 147.0f;
inline constexpr float kBullseyeX = 35.76f * kMaxicodeModulesPerUnit;
inline constexpr float kBullseyeY = 35.60f * kMaxicodeModulesPerUnit;
inline constexpr std::array<float, 6> kBullseyeRadii = {
    10.85f * kMaxicodeModulesPerUnit, 8.97f * kMaxicodeModulesPerUnit, 7.10f * kMaxicodeModulesPerUnit,
    5.22f * kMaxicodeModulesPerUnit,  3.31f * kMaxicodeModulesPerUnit, 1.43f * kMaxicodeModulesPerUnit};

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
