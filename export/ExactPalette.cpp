#include "export/ExactPalette.h"

#include <algorithm>
#include <cstring>

namespace vantrel {

std::optional<ExactPalette> exactPalette(const QImage& rgb, int maxColours) {
    const int width = rgb.width();
    const int height = rgb.height();
    const std::size_t rowBytes = std::size_t(width) * 3;
    ExactPalette palette;
    palette.indices.resize(std::size_t(width) * std::size_t(height));
    std::uint8_t index = 0;
    std::uint8_t* target = palette.indices.data();
    for (int y = 0; y < height; ++y, target += width) {
        const uchar* pixel = rgb.constScanLine(y);
        // Barcodes repeat whole rows: a row like the one above takes its indices.
        if (y > 0 && std::memcmp(pixel, rgb.constScanLine(y - 1), rowBytes) == 0) {
            std::memcpy(target, target - width, std::size_t(width));
            continue;
        }
        for (int x = 0; x < width; ++x, pixel += 3) {
            const QRgb colour = qRgb(pixel[0], pixel[1], pixel[2]);
            // Runs are long, so the previous pixel's index is nearly always the answer.
            if (palette.colours.empty() || palette.colours[index] != colour) {
                const auto found = std::find(palette.colours.begin(), palette.colours.end(), colour);
                if (found != palette.colours.end()) {
                    index = std::uint8_t(found - palette.colours.begin());
                } else {
                    if (palette.colours.size() == std::size_t(maxColours))
                        return std::nullopt;
                    index = std::uint8_t(palette.colours.size());
                    palette.colours.push_back(colour);
                }
            }
            target[x] = index;
        }
    }
    return palette;
}

} // namespace vantrel
