#include "ExactPalette.h"

#include <algorithm>

std::optional<ExactPalette> exactPalette(const QImage& rgb, int maxColours) {
    ExactPalette palette;
    palette.indices.resize(std::size_t(rgb.width()) * std::size_t(rgb.height()));
    std::uint8_t index = 0;
    auto target = palette.indices.begin();
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* pixel = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x, pixel += 3) {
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
            *target++ = index;
        }
    }
    return palette;
}
