#pragma once

#include "barcode/BarcodeGenerator.h"
#include "barcode/Verifier.h"
#include "export/ExportFormats.h"

#include <QByteArray>
#include <QString>

namespace vantrel {

// Reading written SVG, EPS and PDF files back as pixels, so that their verdict is that of the file itself.

// The longest a Ghostscript rendering of one file may take, in milliseconds, before it is killed.
inline constexpr int kVectorRenderTimeoutMs = 60000;

enum class VectorRendering {
    Rendered,
    Failed,     // the file could not be drawn; see RenderedVector::error
    NoRenderer, // EPS and PDF need Ghostscript, which is not installed
};

struct RenderedVector {
    VectorRendering outcome = VectorRendering::Failed;
    BarcodeBitmap image; // with Rendered only
    QString error;       // with Failed: why, in English as a log keeps it
};

// True when Ghostscript ("gs" on the PATH) is there to draw EPS and PDF files.
bool canRenderPostScript();

// Files are read back drawn at twice their resolution: a module of 2 pixels whose edges fall between pixels
// (a PDF's margin of 1 mm) would blur into grey that decides the verdict more than the file does.
inline constexpr int kVerifyZoom = 2;

// Draws the document `bytes` of `format` (SVG, PS or PDF) at `zoom` times `dpi`, the resolution its
// physical size was written for, so that each module takes `zoom` times the raster's pixels: SVG through Qt
// SVG at its viewBox's size (one unit per raster pixel), EPS cropped to its bounding box and PDF's first page
// through Ghostscript, run with -dSAFER, bounded by kVectorRenderTimeoutMs. Safe on any thread.
RenderedVector renderVectorFile(ExportFormat format, const QByteArray& bytes, int dpi, int zoom = 1);

// The verdict of the file at `path`, written in `format` from the symbol that `bitmap` (its raster) and
// `settings` were made with, for `text`: a raster format's verdict is the bitmap's; SVG, EPS and PDF are
// read back from the file as renderVectorFile draws it at kVerifyZoom. Without Ghostscript, an EPS or PDF
// file's verdict is the bitmap's with PrintWarning::RasterReadForFile when it reads back. A file that cannot
// be read or drawn does not read back. Safe on any thread.
Verification verifyWrittenFile(ExportFormat format, const QString& path, const BarcodeBitmap& bitmap,
                               const QString& text, const BarcodeSettings& settings);

} // namespace vantrel
