#pragma once

#include "export/RepeatedRowImage.h"

#include <QByteArray>
#include <QImage>

namespace vantrel {

// How a PNG stores its pixels: three samples a pixel, or indices into a palette of the image's colours.
enum class PngColourType { Truecolour, Indexed };

// A truecolour PNG (8 bits per sample, no alpha) of an RGB888 image. Rows are Up-filtered and deflated
// with run-length matches against the previous byte or pixel, which suits barcodes: a row equal to the
// one above costs a few codes without being scanned, so a linear barcode is encoded in a fraction of the
// time a general-purpose deflate takes for a file about as small.
// With a positive `dotsPerMetre`, a pHYs chunk after IHDR carries it both ways (unit metre).
QByteArray encodePngRgb(const QImage& rgb, int dotsPerMetre = 0);

// The same pixels as an indexed PNG: a palette of the image's colours in the order they first appear and
// 1, 2, 4 or 8 bits a pixel, the fewest that index them, which makes a two-coloured barcode a fraction of its
// truecolour size. An image of more than 256 colours is written as encodePngRgb writes it.
QByteArray encodePngIndexed(const QImage& rgb, int dotsPerMetre = 0);

// The files the QImage forms write for the same pixels, byte for byte, without a raster of every pixel.
QByteArray encodePngRgb(const RepeatedRowImage& image, int dotsPerMetre = 0);
QByteArray encodePngIndexed(const RepeatedRowImage& image, int dotsPerMetre = 0);
QByteArray encodePngRgb(const RepeatedRowRaster& raster, int dotsPerMetre = 0);
QByteArray encodePngIndexed(const RepeatedRowRaster& raster, int dotsPerMetre = 0);

} // namespace vantrel
