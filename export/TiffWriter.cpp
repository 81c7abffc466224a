#include "export/TiffWriter.h"

#include "barcode/AppError.h"
#include "export/AtomicFile.h"
#include "export/FileNames.h"

#include <QCoreApplication>
#include <QFile>

#include <tiffio.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace vantrel {

namespace {

struct TiffCloser {
    void operator()(TIFF* tiff) const noexcept { TIFFClose(tiff); }
};
using TiffPtr = std::unique_ptr<TIFF, TiffCloser>;

constexpr int kPageNumber = 1;
constexpr int kPageCount = 1;

bool setTags(TIFF* tiff, const QImage& rgb, int dpi) {
    char pageName[32];
    std::snprintf(pageName, sizeof pageName, "Page %d", kPageNumber);
    return TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, std::uint32_t(rgb.width())) == 1 &&
           TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, std::uint32_t(rgb.height())) == 1 &&
           TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8) == 1 &&
           TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3) == 1 &&
           TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_PACKBITS) == 1 &&
           TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) == 1 &&
           TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, std::uint32_t(0xFFFFFFFF)) == 1 && // one strip
           TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB) == 1 &&
           TIFFSetField(tiff, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB) == 1 &&
           TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) == 1 &&
           TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH) == 1 &&
           TIFFSetField(tiff, TIFFTAG_XRESOLUTION, double(dpi)) == 1 &&
           TIFFSetField(tiff, TIFFTAG_YRESOLUTION, double(dpi)) == 1 &&
           TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE) == 1 &&
           TIFFSetField(tiff, TIFFTAG_PAGENUMBER, kPageNumber, kPageCount) == 1 &&
           TIFFSetField(tiff, TIFFTAG_PAGENAME, pageName) == 1;
}

// `text` with the system's reason when the last failed write left one that concerns the disk (full, over a
// size limit, failing): libtiff reports failures without it.
AppError withDiskReason(const QString& text) {
    const int reason = errno;
    if (reason != ENOSPC && reason != EFBIG && reason != EDQUOT && reason != EIO)
        return AppError(text);
    return AppError(text + QLatin1Char(' ') + QString::fromLocal8Bit(std::strerror(reason)));
}

// Writes the whole TIFF to `path`, which writeViaTemporaryFile then moves over the user's file.
void writeTiff(const QString& path, const QString& openFailure, const QImage& rgb, int dpi) {
    errno = 0;
    const TiffPtr tiff(TIFFOpen(QFile::encodeName(path).constData(), "w"));
    if (!tiff)
        throw withDiskReason(openFailure);
    const auto incomplete = [] {
        return withDiskReason(QCoreApplication::translate("TiffWriter", "Complete or error."));
    };
    if (!setTags(tiff.get(), rgb, dpi))
        throw incomplete();
    // libtiff may change the row it is given, so each row goes through a buffer of our own.
    std::vector<unsigned char> row(std::size_t(rgb.width()) * 3);
    for (int y = 0; y < rgb.height(); ++y) {
        std::memcpy(row.data(), rgb.constScanLine(y), row.size());
        if (TIFFWriteScanline(tiff.get(), row.data(), std::uint32_t(y), 0) == -1)
            throw incomplete();
    }
    // TIFFClose cannot report a failed write of the strip or the directory; TIFFFlush can.
    if (TIFFFlush(tiff.get()) != 1)
        throw incomplete();
}

} // namespace

void saveAsTiff(const QString& fileName, const BarcodeBitmap& bitmap, int dpi) {
    const QString name = resolveFileName(fileName, QStringLiteral("default.tiff"), QStringLiteral(".tif"));
    const QString openFailure =
        QCoreApplication::translate("TiffWriter", "Could not open %1 for writing.").arg(name);
    if (bitmap.isNull())
        raiseFileError(name, QCoreApplication::translate("TiffWriter", "The image is empty."));
    const QImage rgb = bitmap.convertToFormat(QImage::Format_RGB888);
    writeViaTemporaryFile(
        name, [&](const QString& tempPath) { writeTiff(tempPath, openFailure, rgb, dpi); }, openFailure);
}

} // namespace vantrel
