#pragma once

#include "export/RepeatedRowImage.h"

#include <QImage>

#include <cstdint>
#include <optional>
#include <vector>

namespace vantrel {

// The colours of an image, with every pixel as an index into them: the indexed form that GIF and an
// indexed PNG store, without losing a pixel.
struct ExactPalette {
    std::vector<QRgb> colours;         // in the order they first appear, rows top first
    std::vector<std::uint8_t> indices; // one a pixel, rows top first
};

// The palette of an RGB888 image; empty when it has more than `maxColours` (1 to 256) colours.
std::optional<ExactPalette> exactPalette(const QImage& rgb, int maxColours = 256);

// The same indices with each run of equal rows kept once, which is all an indexed PNG needs of a barcode;
// empty when the image has more than 256 colours.
std::optional<RepeatedRowImage> exactRepeatedRows(const QImage& rgb);

} // namespace vantrel
