#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace vantrel {

// An image whose rows repeat, as a barcode's do: its distinct rows once, each pixel an index into `colours`,
// and which of them each row of the image is. The colours are in the order they first appear, rows top
// first, as an indexed PNG orders its palette.
struct RepeatedRowImage {
    int width = 0;
    std::vector<QRgb> colours;           // 1 to 256
    std::vector<std::uint8_t> rows;      // the distinct rows one after another, `width` indices each
    std::vector<std::uint32_t> rowOrder; // one a row of the image, top first: which distinct row it is

    const std::uint8_t* row(std::uint32_t distinct) const {
        return rows.data() + std::size_t(distinct) * width;
    }
};

// The same for an RGB888 raster, as libzint draws it: its distinct rows as an image of their own, and which
// of them each row of the image is, top first.
struct RepeatedRowRaster {
    QImage rows;                         // RGB888
    std::vector<std::uint32_t> rowOrder; // one a row of the image

    const uchar* row(std::uint32_t distinct) const {
        return rows.constBits() + qsizetype(distinct) * rows.bytesPerLine();
    }
};

} // namespace vantrel
