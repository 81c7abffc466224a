#pragma once

#include "uExportFormats.h"

#include <QString>

#include <functional>

// Names of the files the batch export writes, and the texts it shows.

// The format ExportFormat number `format` writes: BMP for a number that is no format, which is what an
// edited format text selects.
ExportFormat BatchFormat(int format);

// The extension of ExportFormat number `format` (".tif" for TIFF); ".bmp" for a number that is no
// format, which is what an edited format text selects.
QString ExtensionFor(int format);

// A file name made of `code`: its first 512 characters without \ / : ? " < > | and without control
// characters (U+0000 to U+001F, U+007F), cut to 20 characters; `fallback` when nothing is left.
QString FileNameFromData(const QString& code, const QString& fallback);

// `file` when no file of that name exists, else the first free "<base>_<d><extension>" for d = 1, 2, ...
// `everyTenthTaken` runs after every tenth taken name, so that a long search lets the window repaint.
QString UniqueFileName(const QString& file, const std::function<void()>& everyTenthTaken = {});

// "7 from 20. 1 errors."
QString ProgressText(int saved, int total, int errors);

// "Was saved 19 from 20 barcodes.", after "Canceled.\n" when cancelled, before "\n1 errors." when any failed.
QString SummaryText(int total, int saved, int errors, bool cancelled);
