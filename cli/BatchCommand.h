#pragma once

#include "barcode/BarcodeGenerator.h"
#include "datalist/CsvReader.h"
#include "datalist/NameTemplate.h"
#include "datalist/Shard.h"
#include "export/ExportFormats.h"
#include "label/LabelOutput.h"
#include "label/LabelTemplates.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vantrel {

// Bounds of --data: rows past them belong in a list file.
inline constexpr qsizetype kMaxDataRows = 1000;
inline constexpr qsizetype kMaxDataCharacters = 10000;

// The options of vantrel-batch, parsed and checked, so that a run only reads rows and writes files.
struct BatchCommand {
    bool showHelp = false;
    bool showVersion = false;
    bool listSymbologies = false;
    std::optional<Symbology> listOptionsOf; // --list-options: the symbology whose options to print
    bool listSheets = false;                // --list-sheets: the bought sheets whose text holds sheetFilter
    QString sheetFilter;                    // the words after --list-sheets

    QString input;           // a file path, or "-" for standard input; empty with data
    QStringList data;        // --data: the rows themselves, in place of the input
    bool csv = false;        // by --csv or the .csv extension
    QString dataColumn;      // CSV: the data's column; empty takes the first
    QString nameColumn;      // CSV: the column that names the files
    QString compositeColumn; // CSV, composite symbologies: each row's 2-D part; empty: the settings' one
    CsvDelimiter delimiter = CsvDelimiter::Detect; // CSV: --delimiter, or detected from the header line

    BarcodeSettings settings;
    QStringList sizeNotes; // how the size asked for was rounded to whole pixels, one line each for stderr
    ExportFormat format = ExportFormat::PNG;
    PngColourType pngColours = PngColourType::Truecolour; // --png
    QString folder;                // absolute, ending with "/"; empty to standard output
    bool toStandardOutput = false; // --out -: the one row's file goes to standard output

    NameSource names = NameSource::Number;
    QString nameTemplate; // the --template text; the column's name for NameSource::Column
    bool overwrite = false;
    Shard shard;
    int jobs = 1; // worker threads; the default is the machine's core count

    bool completeCheckDigits = false; // add a missing SSCC or GTIN check digit to GS1 data
    bool verify = false;              // decode every written file; rows that do not read back count as failed
    bool quiet = false;
    QString reportFile;
    QString resumeReport; // --resume: the report of an earlier run whose written rows are skipped
    // --label: the label document filled from every row into one file, instead of a file per row.
    QString labelDocument;
    LabelOutput labelOutput;
    QString labelFile;               // --out for labels: absolute; a shard's own name holds its index
    QString printerQueue;            // --printer: the queue that takes the ZPL raw, in place of --out
    std::optional<LabelSheet> sheet; // --sheet: the bought sheet that replaces the document's
};

// Parses the arguments after the program's name. Throws AppError with one line that names the option at
// fault, the way a user reads it on a terminal.
BatchCommand parseBatchCommand(const QStringList& arguments);

// The text --help prints.
QString batchCommandHelp();

// The line --version prints: the program's name and version.
QString versionText();

// The catalogue as --list-symbologies prints it: "<libzint number>\t<name>" per line, in list order.
QString symbologyListing();

// The bought sheets of gLabels' template database whose brand, part, description, size or shape hold every
// word of `filter`, one a line: "<brand> <part>\t<paper>\t<label size>\t<labels>\t<shape>\t<description>".
QString sheetListing(const LabelTemplateList& templates, const QString& filter);

// The libzint number of the catalogue entry that `text` names (symbologiesNamed): of the closest matches,
// the only one. Throws AppError naming --symbology and every closest candidate.
Symbology symbologyFor(const QString& text);

// The export format named by `text`, by name or extension, ignoring case ("jpeg", "tif", "eps", ...).
// Throws AppError naming --format.
ExportFormat formatFor(const QString& text);

} // namespace vantrel
