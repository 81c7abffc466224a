/*
 * Turns vantrel-batch's arguments into a BatchCommand. addOptions declares kOptions and the
 * symbology arguments on a QCommandLineParser. parseBatchCommand parses them, returns at once for
 * help, version or a listing, refuses a value option given twice, and takes the rows from --data
 * or from one input. It then goes one of two ways: labelRunFrom for --label, or the file-per-row
 * path through settingsFrom, the format, destination, naming, shard, jobs and report helpers. Each
 * bad value or combination goes through fail, which throws AppError with a translated text, so the
 * first problem found ends the parse.
 */
#include "cli/BatchCommand.h"

#include "barcode/AppError.h"
#include "barcode/SymbologyCatalogue.h"
#include "cli/ReportFile.h"
#include "cli/SymbologyArguments.h"
#include "datalist/BatchExport.h"
#include "datalist/BatchFileNames.h"
#include "label/ZplLabel.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace vantrel {

namespace {

// One row of the option table. The description is a source string marked for translation and
// translated in the BatchCommand context when addOptions builds the option.
struct OptionSpec {
    const char* name;
    const char* valueName; // nullptr for a flag
    const char* description;
    const char* shortName = nullptr; // the one-letter form of the options people type most
};

// The table's order is the order of the help text. parseBatchCommand walks it to refuse repeated
// values, and labelRunFrom walks it to refuse options a label run does not take. Entries with a
// value name are the ones that can be refused for being repeated.
constexpr std::array kOptions = {
    OptionSpec{"help", nullptr, QT_TRANSLATE_NOOP("BatchCommand", "Show this help."), "h"},
    OptionSpec{"version", nullptr, QT_TRANSLATE_NOOP("BatchCommand", "Show the program's name and version."),
               "V"},
    OptionSpec{"list-symbologies", nullptr,
               QT_TRANSLATE_NOOP("BatchCommand", "Print the symbologies with their numbers and families.")},
    OptionSpec{"list-options", "symbology",
               QT_TRANSLATE_NOOP("BatchCommand", "Print the options a symbology takes and their values.")},
    OptionSpec{
        "list-sheets", nullptr,
        QT_TRANSLATE_NOOP("BatchCommand",
                          "Print the label sheets of gLabels' template database (package glabels-data); "
                          "words after it, such as Avery L7160, keep the sheets that hold them all.")},
    OptionSpec{"csv", nullptr,
               QT_TRANSLATE_NOOP("BatchCommand",
                                 "Read the input as CSV with a header row (implied by a .csv name).")},
    OptionSpec{
        "data", "text",
        QT_TRANSLATE_NOOP("BatchCommand",
                          "A row's data in place of the input; repeat it for more rows (at most 1000).")},
    OptionSpec{"delimiter", "comma|semicolon|tab",
               QT_TRANSLATE_NOOP("BatchCommand",
                                 "CSV: what separates the fields (default: detected from the header).")},
    OptionSpec{"data-column", "name",
               QT_TRANSLATE_NOOP("BatchCommand", "CSV: the column with the data (default: the first).")},
    OptionSpec{"composite-column", "name",
               QT_TRANSLATE_NOOP("BatchCommand",
                                 "CSV, composite symbologies: the column with each row's 2-D part.")},
    OptionSpec{
        "name-column", "name",
        QT_TRANSLATE_NOOP("BatchCommand", "CSV: the column that names the files (implies --names column).")},
    OptionSpec{"symbology", "name|number",
               QT_TRANSLATE_NOOP(
                   "BatchCommand",
                   "Name such as EAN-13, qrcode or libzint's QRCODE, a part only it has, or libzint number."),
               "s"},
    OptionSpec{
        "format", "format",
        QT_TRANSLATE_NOOP("BatchCommand", "bmp, jpg, png, gif, tif, emf, svg, eps or pdf (default: png)."),
        "f"},
    OptionSpec{"png", "truecolour|indexed",
               QT_TRANSLATE_NOOP("BatchCommand",
                                 "PNG pixels as RGB, or indexed: a palette of the image's colours, "
                                 "the same pixels in fewer bytes (default: truecolour).")},
    OptionSpec{"out", "dir",
               QT_TRANSLATE_NOOP("BatchCommand",
                                 "The folder to write into; made when missing. - writes the file of a "
                                 "single row to standard output."),
               "o"},
    OptionSpec{"height", "modules", QT_TRANSLATE_NOOP("BatchCommand", "Bar height, 1 to 150.")},
    OptionSpec{"whitespace", "modules", QT_TRANSLATE_NOOP("BatchCommand", "Quiet zone, 0 to 20.")},
    OptionSpec{"vwhitespace", "modules",
               QT_TRANSLATE_NOOP("BatchCommand", "Space above and below, 0 to 20, outside a border.")},
    OptionSpec{"quiet-zones", nullptr,
               QT_TRANSLATE_NOOP("BatchCommand",
                                 "Add the symbology's standard quiet zones besides --whitespace and "
                                 "--vwhitespace.")},
    OptionSpec{"border", "none|bind|box", QT_TRANSLATE_NOOP("BatchCommand", "Border kind.")},
    OptionSpec{"border-width", "modules", QT_TRANSLATE_NOOP("BatchCommand", "Border width, 1 to 10.")},
    OptionSpec{"foreground", "RRGGBB", QT_TRANSLATE_NOOP("BatchCommand", "Bar colour.")},
    OptionSpec{"background", "RRGGBB", QT_TRANSLATE_NOOP("BatchCommand", "Background colour.")},
    OptionSpec{"no-text", nullptr, QT_TRANSLATE_NOOP("BatchCommand", "Leave out the human-readable text.")},
    OptionSpec{"rotate", "degrees", QT_TRANSLATE_NOOP("BatchCommand", "0, 90, 180 or 270.")},
    OptionSpec{"scale", "factor",
               QT_TRANSLATE_NOOP(
                   "BatchCommand",
                   "Scale, 0.01 to 12 (2 pixels per module at 1), taken to the nearest whole pixels.")},
    OptionSpec{"dpi", "N",
               QT_TRANSLATE_NOOP("BatchCommand",
                                 "Resolution the files carry and print at, 10 to 4800 (default: 96).")},
    OptionSpec{"module-mm", "mm",
               QT_TRANSLATE_NOOP(
                   "BatchCommand",
                   "Module width; sets the scale to the nearest whole pixels at --dpi (not with --scale).")},
    OptionSpec{"exact-size", nullptr,
               QT_TRANSLATE_NOOP("BatchCommand",
                                 "Refuse a --module-mm that whole pixels at --dpi miss by more than 10 %.")},
    OptionSpec{
        "complete-check-digits", nullptr,
        QT_TRANSLATE_NOOP("BatchCommand",
                          "GS1: add the check digit an SSCC (00) or GTIN (01, 02) is one digit short of.")},
    OptionSpec{"names", "number|data|column|template",
               QT_TRANSLATE_NOOP("BatchCommand", "What names the files (default: number).")},
    OptionSpec{"template", "text",
               QT_TRANSLATE_NOOP("BatchCommand",
                                 "File name template, such as {row:05}-{data} (implies --names template).")},
    OptionSpec{"overwrite", nullptr,
               QT_TRANSLATE_NOOP("BatchCommand", "Replace files that existed before the run.")},
    OptionSpec{
        "shard", "K/N|slurm",
        QT_TRANSLATE_NOOP("BatchCommand",
                          "Take only the rows whose number mod N is K; slurm: this array task's share.")},
    OptionSpec{"jobs", "N",
               QT_TRANSLATE_NOOP("BatchCommand", "Worker threads, 1 to 64 (default: the number of cores)."),
               "j"},
    OptionSpec{"verify", nullptr,
               QT_TRANSLATE_NOOP(
                   "BatchCommand",
                   "Decode every file written; a file that does not read back makes the exit status 1.")},
    OptionSpec{"quiet", nullptr, QT_TRANSLATE_NOOP("BatchCommand", "No progress line."), "q"},
    OptionSpec{
        "report", "file",
        QT_TRANSLATE_NOOP("BatchCommand",
                          "Write a CSV report with the columns row, file, status, error, reads_back and "
                          "warning; - for standard output."),
        "r"},
    OptionSpec{"label", "file.vlabel",
               QT_TRANSLATE_NOOP(
                   "BatchCommand",
                   "Fill this label document from every row: --format pdf or zpl into the file --out, "
                   "png or svg into one image per row named after it; --dpi for ZPL 203, 300 or 600.")},
    OptionSpec{"per-row", nullptr,
               QT_TRANSLATE_NOOP("BatchCommand",
                                 "With --label and --format pdf: one PDF of one label per row, named after "
                                 "--out as the images are, instead of sheets in one file.")},
    OptionSpec{
        "zpl-text", "font|graphics",
        QT_TRANSLATE_NOOP("BatchCommand",
                          "With --label and --format zpl: text in the printer's scalable font, or drawn in "
                          "the document's font as graphics (default: font).")},
    OptionSpec{"printer", "queue",
               QT_TRANSLATE_NOOP("BatchCommand",
                                 "With --label and --format zpl: send the labels to this printer queue raw "
                                 "(lp -d QUEUE -o raw) instead of --out.")},
    OptionSpec{
        "sheet", "brand part",
        QT_TRANSLATE_NOOP("BatchCommand",
                          "With --label: print on this sheet of --list-sheets, such as \"Avery L7160\", "
                          "instead of the document's.")},
    OptionSpec{"resume", "report",
               QT_TRANSLATE_NOOP(
                   "BatchCommand",
                   "Skip the rows an earlier run's report lists as written and rows whose files exist.")},
};

// Builds the parser from both tables. The help text and the parse therefore know exactly the same
// options, and batchCommandHelp and parseBatchCommand each call this on a fresh parser.
void addOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QCoreApplication::translate("BatchCommand", "Writes one barcode file per row of a list."));
    for (const OptionSpec& spec : kOptions) {
        QStringList names{QString::fromLatin1(spec.name)};
        // The one-letter name goes first in the list, before the long one.
        if (spec.shortName)
            names.prepend(QString::fromLatin1(spec.shortName));
        QCommandLineOption option(names, QCoreApplication::translate("BatchCommand", spec.description));
        if (spec.valueName)
            option.setValueName(QString::fromLatin1(spec.valueName));
        parser.addOption(option);
    }
    for (const SymbologyArgument& argument : symbologyArguments()) {
        QCommandLineOption option(QString::fromLatin1(argument.name),
                                  QCoreApplication::translate("SymbologyArguments", argument.description));
        if (argument.valueName)
            option.setValueName(QString::fromLatin1(argument.valueName));
        parser.addOption(option);
    }
    parser.addPositionalArgument(
        QStringLiteral("input"),
        QCoreApplication::translate(
            "BatchCommand", "A text list (one code per line), a .csv file, or - for standard input."));
}

// Past the cores there is nothing to gain; the bound keeps a typo from starting thousands of threads.
constexpr SettingRange kJobsRange{1, 64};

// Marked noreturn so that the value parsers below can end with fail instead of a dummy return
// value.
[[noreturn]] void fail(const QString& text) {
    throw AppError(text);
}

// toInt rejects text that is not a plain integer, such as "3.5" or an empty value, and the range
// is inclusive at both ends: with kJobsRange, 64 passes and 65 fails.
int wholeNumber(const QCommandLineParser& parser, const QString& option, SettingRange range) {
    const QString text = parser.value(option);
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < range.min || value > range.max)
        fail(QCoreApplication::translate("BatchCommand",
                                         "--%1 must be a whole number from %2 to %3, not \"%4\".")
                 .arg(option)
                 .arg(range.min)
                 .arg(range.max)
                 .arg(printableText(text)));
    return value;
}

// The scale nearest to the one asked for that draws whole pixels per module, with a note when they differ.
float scaleFrom(const QString& text, QStringList& notes) {
    bool ok = false;
    const float value = text.toFloat(&ok);
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused too.
    if (!ok || !(value >= BarcodeSettings::kMinScale && value <= BarcodeSettings::kMaxScale))
        fail(
            QCoreApplication::translate("BatchCommand", "--scale must be a number from %1 to %2, not \"%3\".")
                .arg(double(BarcodeSettings::kMinScale))
                .arg(double(BarcodeSettings::kMaxScale))
                .arg(text));
    // A scale that already gives whole pixels is kept as it is and adds no note. Only a rounded
    // one is reported.
    const float scale = wholePixelScale(value);
    if (scale != value)
        notes.append(QCoreApplication::translate(
                         "BatchCommand",
                         "--scale %1 is written at %2, %3 px per module: scales between whole pixels "
                         "draw codes that do not read.")
                         .arg(text)
                         .arg(double(scale))
                         .arg(dotsPerModule(scale)));
    return scale;
}

// The nearest whole pixels per module. A width they miss by more than 10 % is written with a note, or
// refused with --exact-size.
void fitModuleFrom(const QString& text, bool exactSize, BarcodeSettings& settings, QStringList& notes) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !(value > 0) || !std::isfinite(value))
        fail(QCoreApplication::translate(
                 "BatchCommand", "--module-mm must be a width in mm above 0, such as 0.33, not \"%1\".")
                 .arg(text));
    // Uses settings.dpi, so --dpi has to be read before --module-mm. settingsFrom keeps that
    // order.
    const ModuleFit fit = fitModule(value, settings.dpi);
    if (fit.roundedFar()) {
        const QString rounded =
            QCoreApplication::translate("BatchCommand",
                                        "--module-mm %1 is %2 mm (%3 px) at %4 dpi, more than 10 % off")
                .arg(text, QString::number(fit.actualMm, 'f', 3))
                .arg(fit.dots)
                .arg(settings.dpi);
        if (exactSize)
            fail(QCoreApplication::translate("BatchCommand", "%1; change --dpi or leave out --exact-size.")
                     .arg(rounded));
        notes.append(QCoreApplication::translate("BatchCommand", "%1: the files are written at %2 mm.")
                         .arg(rounded, QString::number(fit.actualMm, 'f', 3)));
    }
    // The asked width is kept in moduleMm, while the pixels follow the fitted scale. The two
    // differ when the fit rounds, as the note above says.
    settings.moduleMm = value;
    settings.scale = fit.scale;
}

ColorValue colorFrom(const QString& option, const QString& text) {
    // Six digits exactly: toUInt alone would also take "0x1234", a sign or spaces.
    const QStringView digits = QStringView(text).mid(text.startsWith(QLatin1Char('#')) ? 1 : 0);
    bool ok = digits.size() == 6 && std::all_of(digits.begin(), digits.end(), [](QChar c) {
                  const char16_t u = c.unicode();
                  return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
              });
    // toUInt runs only after the digit check has passed. For "1F2A3C" it gives 0x1F2A3C, which the
    // swap below turns into 0x3C2A1F.
    const uint rgb = ok ? digits.toUInt(&ok, 16) : 0;
    if (!ok)
        fail(QCoreApplication::translate(
                 "BatchCommand",
                 "--%1 must be six hexadecimal digits RRGGBB or #RRGGBB, such as 1F2A3C, not \"%2\".")
                 .arg(option, printableText(text)));
    // The settings keep red in the low byte.
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

// Case-insensitive: "BOX" works. "none" gives 0, and settingsFrom reads 0 as having no border.
int borderFrom(const QString& text) {
    static const std::pair<QLatin1String, int> kBorders[] = {
        {QLatin1String("none"), 0}, {QLatin1String("bind"), 2}, {QLatin1String("box"), 4}};
    for (const auto& [name, flags] : kBorders) {
        if (text.compare(name, Qt::CaseInsensitive) == 0)
            return flags;
    }
    fail(QCoreApplication::translate("BatchCommand", "--border must be none, bind or box, not \"%1\".")
             .arg(printableText(text)));
}

// Exact text comparison, so "090", "+90" or " 90" are refused, even though they would read as 90.
int rotationFrom(const QString& text) {
    for (const int degrees : {0, 90, 180, 270}) {
        if (text == QString::number(degrees))
            return degrees;
    }
    fail(QCoreApplication::translate("BatchCommand", "--rotate must be 0, 90, 180 or 270, not \"%1\".")
             .arg(printableText(text)));
}

// Starts from BarcodeSettings' defaults and changes only what the options give. The symbology
// comes first, because the symbology options are read and stored under it.
BarcodeSettings settingsFrom(const QCommandLineParser& parser, QStringList& notes) {
    BarcodeSettings settings;
    if (parser.isSet(QStringLiteral("symbology")))
        settings.symbology = symbologyFor(parser.value(QStringLiteral("symbology")));
    // Options are stored only when they differ from the defaults, so a run without symbology
    // options leaves the map untouched.
    if (const SymbologyOptions options = symbologyOptionsFrom(parser, settings.symbology);
        options != SymbologyOptions())
        settings.options[settings.symbology] = options;
    if (parser.isSet(QStringLiteral("height")))
        settings.barHeight = wholeNumber(parser, QStringLiteral("height"), BarcodeSettings::kBarHeightRange);
    if (parser.isSet(QStringLiteral("whitespace")))
        settings.whitespace =
            wholeNumber(parser, QStringLiteral("whitespace"), BarcodeSettings::kWhitespaceRange);
    if (parser.isSet(QStringLiteral("vwhitespace")))
        settings.verticalWhitespace =
            wholeNumber(parser, QStringLiteral("vwhitespace"), BarcodeSettings::kVerticalWhitespaceRange);
    settings.quietZones = parser.isSet(QStringLiteral("quiet-zones"));
    if (parser.isSet(QStringLiteral("border")))
        settings.borderFlags = borderFrom(parser.value(QStringLiteral("border")));
    // Tested after --border has been read, so a border width without a border, or with "--border
    // none", is refused instead of being ignored.
    if (parser.isSet(QStringLiteral("border-width")) && settings.borderFlags == 0)
        fail(QCoreApplication::translate("BatchCommand",
                                         "--border-width applies only with --border bind or --border box."));
    if (parser.isSet(QStringLiteral("border-width")))
        settings.borderWidth =
            wholeNumber(parser, QStringLiteral("border-width"), BarcodeSettings::kBorderWidthRange);
    if (parser.isSet(QStringLiteral("foreground")))
        settings.foregroundColor =
            colorFrom(QStringLiteral("foreground"), parser.value(QStringLiteral("foreground")));
    if (parser.isSet(QStringLiteral("background")))
        settings.backgroundColor =
            colorFrom(QStringLiteral("background"), parser.value(QStringLiteral("background")));
    settings.showText = !parser.isSet(QStringLiteral("no-text"));
    if (parser.isSet(QStringLiteral("rotate")))
        settings.rotation = rotationFrom(parser.value(QStringLiteral("rotate")));
    // Read before the size options, because fitModuleFrom fits the module at this resolution.
    if (parser.isSet(QStringLiteral("dpi")))
        settings.dpi = wholeNumber(parser, QStringLiteral("dpi"), {kMinDpi, kMaxDpi});
    const bool moduleSet = parser.isSet(QStringLiteral("module-mm"));
    // Refused outright, because both options would set settings.scale and one would silently
    // overwrite the other.
    if (moduleSet && parser.isSet(QStringLiteral("scale")))
        fail(QCoreApplication::translate("BatchCommand",
                                         "--scale and --module-mm both set the size: give one of them."));
    // Without --module-mm the pixels stay as --scale makes them, and --dpi only says how large they print.
    const bool exactSize = parser.isSet(QStringLiteral("exact-size"));
    if (exactSize && !moduleSet)
        fail(QCoreApplication::translate("BatchCommand", "--exact-size applies only with --module-mm."));
    if (moduleSet) {
        fitModuleFrom(parser.value(QStringLiteral("module-mm")), exactSize, settings, notes);
    } else {
        if (parser.isSet(QStringLiteral("scale")))
            settings.scale = scaleFrom(parser.value(QStringLiteral("scale")), notes);
        // Without --module-mm, the width is derived from the scale and dpi, so moduleMm holds the
        // printed width on both paths.
        settings.moduleMm = moduleMmAt(settings.scale, settings.dpi);
    }
    return settings;
}

// The folder --out names, or standard output for "-" (one row's file only).
void destinationFrom(const QCommandLineParser& parser, BatchCommand& command) {
    // Checked first, so the messages about "-" below can assume --out was given.
    if (!parser.isSet(QStringLiteral("out")))
        fail(QCoreApplication::translate("BatchCommand",
                                         "--out is missing: give the folder to write the files into."));
    const QString path = parser.value(QStringLiteral("out"));
    if (path.trimmed().isEmpty())
        fail(QCoreApplication::translate("BatchCommand",
                                         "--out is empty: give the folder to write the files into."));
    // "-" as --report takes it.
    if (path != kReportToStandardOutput) {
        // Made absolute and cleaned, then given a trailing delimiter, so file names can be
        // appended directly.
        command.folder = folderWithDelimiter(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
        return;
    }
    // Relies on dataRowsFrom having filled command.data, which parseBatchCommand does before this
    // call. Rows from an input file are not counted here.
    if (command.data.size() > 1)
        fail(QCoreApplication::translate("BatchCommand", "--out - writes one file to standard output, but "
                                                         "--data gives %1 rows: give one, or a folder.")
                 .arg(command.data.size()));
    // value() is empty when --report is unset, so only "--report -" matches.
    if (parser.value(QStringLiteral("report")) == kReportToStandardOutput)
        fail(QCoreApplication::translate(
            "BatchCommand", "--out - and --report - both write to standard output: give the report a file."));
    if (parser.isSet(QStringLiteral("resume")))
        fail(QCoreApplication::translate(
            "BatchCommand", "--resume needs --out a folder: standard output keeps no files to skip."));
    command.toStandardOutput = true;
}

// --data: the rows themselves, in place of an input.
void dataRowsFrom(const QCommandLineParser& parser, BatchCommand& command) {
    // --data and a positional input are two sources of rows, and only one may be used.
    if (!parser.positionalArguments().isEmpty())
        fail(QCoreApplication::translate("BatchCommand",
                                         "--data gives the rows in place of an input: leave out \"%1\".")
                 .arg(printableText(parser.positionalArguments().first())));
    if (parser.isSet(QStringLiteral("csv")))
        fail(QCoreApplication::translate("BatchCommand", "--csv applies to an input file, not to --data."));
    // One row per --data, in the order given.
    command.data = parser.values(QStringLiteral("data"));
    if (command.data.size() > kMaxDataRows)
        fail(QCoreApplication::translate(
                 "BatchCommand", "--data is given %1 times, at most %2: give more rows in a list file.")
                 .arg(command.data.size())
                 .arg(kMaxDataRows));
    // size() counts UTF-16 code units, so a character outside the Basic Multilingual Plane counts
    // twice against kMaxDataCharacters.
    for (qsizetype i = 0; i < command.data.size(); ++i)
        if (command.data.at(i).size() > kMaxDataCharacters)
            fail(
                QCoreApplication::translate("BatchCommand", "--data number %1 has %2 characters, at most %3.")
                    .arg(i + 1)
                    .arg(command.data.at(i).size())
                    .arg(kMaxDataCharacters));
}

// What names the files: --names when given, else what --template or --name-column imply.
void namingFrom(const QCommandLineParser& parser, BatchCommand& command) {
    const bool hasTemplate = parser.isSet(QStringLiteral("template"));
    const bool hasNameColumn = parser.isSet(QStringLiteral("name-column"));
    // An explicit --names wins. "--names number --template X" therefore reaches the refusal at the
    // end of the template branch.
    if (parser.isSet(QStringLiteral("names")))
        command.names = parseNameSource(parser.value(QStringLiteral("names")));
    else if (hasTemplate)
        command.names = NameSource::Template;
    else if (hasNameColumn)
        command.names = NameSource::Column;
    if (command.names == NameSource::Template) {
        if (!hasTemplate)
            fail(QCoreApplication::translate(
                "BatchCommand", "--names template needs --template, such as --template '{row:05}-{data}'."));
        command.nameTemplate = parser.value(QStringLiteral("template"));
        // The NameTemplate constructor validates the template and throws AppError when it is
        // malformed. The column check relies on command.csv, which parseBatchCommand sets before
        // calling this.
        try {
            NameTemplate checked(command.nameTemplate);
            if (!command.csv && !checked.columns().isEmpty())
                fail(QCoreApplication::translate("BatchCommand",
                                                 "--template uses {column:%1}, which needs a CSV input.")
                         .arg(printableText(checked.columns().first())));
        } catch (const AppError& error) {
            // The template's own message says "Name template: "; on the command line the option is its name.
            QString text = error.text();
            // A message that already starts with "--" is the column error thrown just above, and
            // passes through unchanged. Otherwise the text after the translated "Name template: "
            // prefix is kept, so "Name template: X" becomes "--template: X".
            if (!text.startsWith(QLatin1String("--")))
                text =
                    QStringLiteral("--template: ") +
                    text.section(
                        QCoreApplication::translate("NameTemplate", "Name template: %1").arg(QString()), -1);
            fail(text);
        }
    } else if (hasTemplate) {
        fail(QCoreApplication::translate("BatchCommand", "--template applies only with --names template."));
    }
    if (command.names == NameSource::Column) {
        if (!hasNameColumn)
            fail(QCoreApplication::translate("BatchCommand", "--names column needs --name-column NAME."));
        // For column naming, nameTemplate carries the column's name instead of a template.
        command.nameTemplate = parser.value(QStringLiteral("name-column"));
    }
    // Refused even when --names points elsewhere, since such a column could never be used.
    if (hasNameColumn && !command.csv)
        fail(QCoreApplication::translate("BatchCommand",
                                         "--name-column needs a CSV input (a .csv file or --csv)."));
}

// --png: only a PNG has a colour type to choose.
PngColourType pngColoursFrom(const QCommandLineParser& parser, ExportFormat format) {
    const QString text = parser.value(QStringLiteral("png"));
    // The format is checked before the value, so --png with --format jpg is refused whatever
    // follows it. This needs command.format to be set first.
    if (format != ExportFormat::PNG)
        fail(QCoreApplication::translate("BatchCommand",
                                         "--png applies to PNG files only, not to --format %1.")
                 .arg(printableText(parser.value(QStringLiteral("format")))));
    if (text.compare(QLatin1String("truecolour"), Qt::CaseInsensitive) == 0)
        return PngColourType::Truecolour;
    if (text.compare(QLatin1String("indexed"), Qt::CaseInsensitive) == 0)
        return PngColourType::Indexed;
    fail(QCoreApplication::translate("BatchCommand", "--png must be truecolour or indexed, not \"%1\".")
             .arg(printableText(text)));
}

Shard shardFrom(const QString& text) {
    // Any text other than "slurm", in any case, goes to Shard::parse. For slurm, the environment
    // variables are read through the lambda, which gives an empty text for an unset one.
    if (text.compare(QLatin1String("slurm"), Qt::CaseInsensitive) != 0)
        return Shard::parse(text);
    return Shard::fromSlurm([](const char* name) { return qEnvironmentVariable(name); });
}

// Each row's 2-D part from a CSV column, in place of one for every row.
void compositeColumnFrom(const QCommandLineParser& parser, BatchCommand& command) {
    // Absent means every row shares the one 2-D part from the symbology options.
    if (!parser.isSet(QStringLiteral("composite-column")))
        return;
    const Symbology symbology = command.settings.symbology;
    // Reads command.settings.symbology, so this call has to follow settingsFrom.
    if (!isComposite(symbology))
        fail(QCoreApplication::translate("BatchCommand",
                                         "--composite-column applies only to the composite symbologies "
                                         "(numbers 130 to 139), not to %1.")
                 .arg(QString::fromLatin1(catalogueEntry(symbology)->name)));
    if (!command.csv)
        fail(QCoreApplication::translate("BatchCommand",
                                         "--composite-column needs a CSV input (a .csv file or --csv)."));
    if (parser.isSet(QStringLiteral("composite")))
        fail(QCoreApplication::translate(
            "BatchCommand", "--composite-column and --composite cannot both be used: give one 2-D part."));
    command.compositeColumn = parser.value(QStringLiteral("composite-column"));
    if (command.compositeColumn.trimmed().isEmpty())
        fail(QCoreApplication::translate("BatchCommand",
                                         "--composite-column is empty: give the name of a CSV column."));
}

// The options a label run takes; every other one is about files per row and refused beside --label.
constexpr std::array kLabelOptions = {"label",     "format",      "out",   "dpi",    "csv",   "printer",
                                      "delimiter", "data-column", "shard", "jobs",   "quiet", "zpl-text",
                                      "per-row",   "sheet",       "data",  "report", "resume"};

// A shard's labels go to a file of their own, named with the shard's index before the extension.
QString shardFileName(const QString& fileName, const Shard& shard) {
    // One shard keeps the name unchanged. With more, "labels.pdf" at shard index 2 becomes
    // "labels-2.pdf", and "labels" without a suffix becomes "labels-2". Only the text after the
    // last dot counts as the suffix.
    if (shard.count == 1)
        return fileName;
    const QFileInfo info(fileName);
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty() ? fileName : fileName.chopped(suffix.size() + 1);
    return base + QStringLiteral("-%1").arg(shard.index) + (suffix.isEmpty() ? QString() : u'.' + suffix);
}

// The resolution of ZPL and images, and how ZPL carries text.
void labelOutputFrom(const QCommandLineParser& parser, LabelOutput& output) {
    // The refusals for PDF and SVG come first, so a --dpi that would not apply is never parsed as
    // a number.
    if (parser.isSet(QStringLiteral("dpi")) && output.format == LabelFormat::Pdf)
        fail(QCoreApplication::translate(
            "BatchCommand", "--dpi with --label applies to --format zpl and png only: a PDF has no "
                            "resolution."));
    if (parser.isSet(QStringLiteral("dpi")) && output.format == LabelFormat::Svg)
        fail(QCoreApplication::translate(
            "BatchCommand", "--dpi with --label applies to --format zpl and png only: an SVG has no "
                            "resolution."));
    if (parser.isSet(QStringLiteral("per-row"))) {
        if (output.format == LabelFormat::Zpl)
            fail(QCoreApplication::translate(
                "BatchCommand", "--per-row applies to --format pdf, png and svg: ZPL goes to the "
                                "printer as one file."));
        output.filePerRow = true;
    }
    if (parser.isSet(QStringLiteral("dpi")) && output.format == LabelFormat::Png)
        output.imageDpi = wholeNumber(parser, QStringLiteral("dpi"), {kMinDpi, kMaxDpi});
    if (parser.isSet(QStringLiteral("dpi")) && output.format == LabelFormat::Zpl) {
        const QString text = parser.value(QStringLiteral("dpi"));
        // Matched as exact text, so "300" is accepted but "0300" or "300.0" are not.
        const auto known = std::find_if(std::begin(kZplResolutions), std::end(kZplResolutions),
                                        [&](int dpi) { return text == QString::number(dpi); });
        if (known == std::end(kZplResolutions))
            fail(QCoreApplication::translate("BatchCommand",
                                             "--dpi with --format zpl must be 203, 300 or 600, not \"%1\".")
                     .arg(printableText(text)));
        output.zplDpi = *known;
    }
    if (!parser.isSet(QStringLiteral("zpl-text")))
        return;
    const QString text = parser.value(QStringLiteral("zpl-text"));
    if (output.format != LabelFormat::Zpl)
        fail(QCoreApplication::translate("BatchCommand", "--zpl-text applies to --format zpl only."));
    // "font" is accepted and leaves zplText as it was, and any other word is refused.
    if (text.compare(QLatin1String("graphics"), Qt::CaseInsensitive) == 0)
        output.zplText = ZplTextMode::Graphics;
    else if (text.compare(QLatin1String("font"), Qt::CaseInsensitive) != 0)
        fail(QCoreApplication::translate("BatchCommand", "--zpl-text must be font or graphics, not \"%1\".")
                 .arg(printableText(text)));
}

// Where the labels go: the file --out, or the printer queue --printer, which takes ZPL only.
void labelDestinationFrom(const QCommandLineParser& parser, BatchCommand& command) {
    // A printer replaces the file: --out is refused beside it, and labelFile stays empty.
    if (parser.isSet(QStringLiteral("printer"))) {
        const QString queue = parser.value(QStringLiteral("printer"));
        if (parser.isSet(QStringLiteral("out")))
            fail(QCoreApplication::translate(
                "BatchCommand", "--out and --printer both say where the labels go: give one of them."));
        if (command.labelOutput.format != LabelFormat::Zpl)
            fail(QCoreApplication::translate("BatchCommand", "--printer sends ZPL only: give --format zpl."));
        // lp would read a name that starts with a dash as an option of its own.
        if (queue.trimmed().isEmpty() || queue.startsWith(u'-'))
            fail(QCoreApplication::translate("BatchCommand",
                                             "--printer must name a printer queue, not \"%1\".")
                     .arg(printableText(queue)));
        command.printerQueue = queue;
        return;
    }
    // Without --printer, --out must name a non-blank file.
    if (!parser.isSet(QStringLiteral("out")) || parser.value(QStringLiteral("out")).trimmed().isEmpty())
        fail(QCoreApplication::translate("BatchCommand",
                                         "--out is missing: give the file to write the labels into."));
}

// --report and --resume, of a batch or of a label run of one file per row.
void reportOptionsFrom(const QCommandLineParser& parser, BatchCommand& command) {
    if (parser.isSet(QStringLiteral("report"))) {
        command.reportFile = parser.value(QStringLiteral("report"));
        if (command.reportFile.trimmed().isEmpty())
            fail(QCoreApplication::translate("BatchCommand",
                                             "--report is empty: give the file to write the report into."));
    }
    if (parser.isSet(QStringLiteral("resume"))) {
        command.resumeReport = parser.value(QStringLiteral("resume"));
        if (command.resumeReport.trimmed().isEmpty())
            fail(QCoreApplication::translate(
                "BatchCommand", "--resume is empty: give the report of the run to take up again."));
    }
    // Needs labelOutput to be complete, so labelRunFrom calls this last. For a run without
    // --label, labelDocument is empty and the test is false.
    const bool labelsInOneFile = !command.labelDocument.isEmpty() && !writesFilePerRow(command.labelOutput);
    if (labelsInOneFile && (!command.reportFile.isEmpty() || !command.resumeReport.isEmpty()))
        fail(QCoreApplication::translate(
                 "BatchCommand", "--%1 with --label applies to one file per row (--format png, svg, or "
                                 "pdf --per-row): one file of labels is written whole or not at all.")
                 .arg(command.reportFile.isEmpty() ? QStringLiteral("resume") : QStringLiteral("report")));
}

void labelRunFrom(const QCommandLineParser& parser, BatchCommand& command) {
    QStringList names;
    for (const OptionSpec& spec : kOptions)
        names.append(QString::fromLatin1(spec.name));
    // The document's barcodes carry their own symbology options.
    for (const SymbologyArgument& argument : symbologyArguments())
        names.append(QString::fromLatin1(argument.name));
    // Checks every option in both tables against kLabelOptions, so for example --symbology or
    // --scale beside --label ends the parse. --help and --version never get here, because
    // parseBatchCommand returns before the label branch when they are set.
    for (const QString& name : names) {
        const bool allowed = std::any_of(kLabelOptions.begin(), kLabelOptions.end(),
                                         [&](const char* option) { return name == QLatin1String(option); });
        if (!allowed && parser.isSet(name))
            fail(QCoreApplication::translate("BatchCommand", "--%1 does not apply with --label: the label "
                                                             "document sets what it draws.")
                     .arg(name));
    }
    command.labelDocument = parser.value(QStringLiteral("label"));
    if (command.labelDocument.trimmed().isEmpty())
        fail(QCoreApplication::translate("BatchCommand",
                                         "--label is empty: give a label document (.vlabel)."));
    // Without --format, labelOutput keeps its default format, and the checks below work on that
    // one.
    if (parser.isSet(QStringLiteral("format"))) {
        const QString text = parser.value(QStringLiteral("format"));
        const std::optional<LabelFormat> format = labelFormatNamed(text);
        if (!format)
            fail(QCoreApplication::translate(
                     "BatchCommand", "--format with --label must be pdf, zpl, png or svg, not \"%1\".")
                     .arg(printableText(text)));
        command.labelOutput.format = *format;
    }
    labelOutputFrom(parser, command.labelOutput);
    labelDestinationFrom(parser, command);
    // Parsed before labelFile, because the shard's index goes into the file name.
    if (parser.isSet(QStringLiteral("shard")))
        command.shard = shardFrom(parser.value(QStringLiteral("shard")));
    if (command.printerQueue.isEmpty())
        command.labelFile =
            shardFileName(QDir::cleanPath(QFileInfo(parser.value(QStringLiteral("out"))).absoluteFilePath()),
                          command.shard);
    // The default follows the cores, clamped into kJobsRange: a 128-core machine runs 64 threads.
    command.jobs = parser.isSet(QStringLiteral("jobs"))
                       ? wholeNumber(parser, QStringLiteral("jobs"), kJobsRange)
                       : std::clamp(QThread::idealThreadCount(), 1, kJobsRange.max);
    command.quiet = parser.isSet(QStringLiteral("quiet"));
    if (parser.isSet(QStringLiteral("sheet"))) {
        const QString name = parser.value(QStringLiteral("sheet"));
        // Looks the sheet up among the installed templates, as --list-sheets prints them. Only the
        // sheet geometry is kept.
        const LabelTemplate* bought = findLabelTemplate(installedLabelTemplates(), name);
        if (!bought)
            fail(QCoreApplication::translate("BatchCommand",
                                             "--sheet: there is no sheet \"%1\"; --list-sheets "
                                             "prints the sheets there are.")
                     .arg(printableText(name)));
        command.sheet = bought->sheet;
    }
    reportOptionsFrom(parser, command);
}

} // namespace

BatchCommand parseBatchCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    addOptions(parser);
    // A program name is put in front because QCommandLineParser skips the first argument as the
    // executable.
    if (!parser.parse(QStringList(QStringLiteral("vantrel-batch")) + withOptionalValues(arguments)))
        fail(parser.errorText());
    BatchCommand command;
    command.showHelp = parser.isSet(QStringLiteral("help"));
    command.showVersion = parser.isSet(QStringLiteral("version"));
    command.listSymbologies = parser.isSet(QStringLiteral("list-symbologies"));
    if (parser.isSet(QStringLiteral("list-options")))
        command.listOptionsOf = symbologyFor(parser.value(QStringLiteral("list-options")));
    command.listSheets = parser.isSet(QStringLiteral("list-sheets"));
    // With --list-sheets, the positional words are the filter, joined by spaces: "Avery" "L7160"
    // becomes "Avery L7160".
    if (command.listSheets)
        command.sheetFilter = parser.positionalArguments().join(u' ');
    // Returning here skips all later checks, so for example "--help --jobs 0" still shows the
    // help.
    if (command.showHelp || command.showVersion || command.listSymbologies || command.listOptionsOf ||
        command.listSheets)
        return command;
    // A second value would silently win over the first: a script's mistake is said, not guessed.
    auto checkGivenOnce = [&](const char* option, const char* valueName) {
        const QString name = QString::fromLatin1(option);
        // Flags have no value name and are not checked, because repeating a flag changes nothing.
        if (valueName && parser.values(name).size() > 1)
            fail(QCoreApplication::translate("BatchCommand", "--%1 is given %2 times: give it once.")
                     .arg(name)
                     .arg(parser.values(name).size()));
    };
    for (const OptionSpec& spec : kOptions)
        if (spec.name != std::string_view("data")) // one row per --data
            checkGivenOnce(spec.name, spec.valueName);
    for (const SymbologyArgument& argument : symbologyArguments())
        checkGivenOnce(argument.name, argument.valueName);

    const QStringList inputs = parser.positionalArguments();
    // --data is read first, so destinationFrom can later count its rows.
    if (parser.isSet(QStringLiteral("data")))
        dataRowsFrom(parser, command);
    else if (inputs.isEmpty())
        fail(QCoreApplication::translate(
            "BatchCommand", "The input is missing: give a text list, a .csv file or - for standard input."));
    else if (inputs.size() > 1)
        fail(QCoreApplication::translate("BatchCommand", "Give one input, not %1: \"%2\" and \"%3\" ...")
                 .arg(inputs.size())
                 .arg(printableText(inputs.at(0)), printableText(inputs.at(1))));
    else if (inputs.first().isEmpty())
        fail(QCoreApplication::translate(
            "BatchCommand", "The input is empty: give a text list, a .csv file or - for standard input."));
    else
        command.input = inputs.first();
    // A ".csv" suffix in any case implies CSV. With --data the input is empty and --csv is
    // refused, so such a run is never CSV, and --data-column or --delimiter beside it fail.
    command.csv = parser.isSet(QStringLiteral("csv")) ||
                  command.input.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
    if (parser.isSet(QStringLiteral("data-column"))) {
        if (!command.csv)
            fail(QCoreApplication::translate("BatchCommand",
                                             "--data-column needs a CSV input (a .csv file or --csv)."));
        command.dataColumn = parser.value(QStringLiteral("data-column"));
    }
    if (parser.isSet(QStringLiteral("delimiter"))) {
        if (!command.csv)
            fail(QCoreApplication::translate("BatchCommand",
                                             "--delimiter needs a CSV input (a .csv file or --csv)."));
        const QString text = parser.value(QStringLiteral("delimiter"));
        const std::optional<CsvDelimiter> delimiter = csvDelimiterNamed(text);
        if (!delimiter)
            fail(QCoreApplication::translate("BatchCommand",
                                             "--delimiter must be comma, semicolon or tab, not \"%1\".")
                     .arg(printableText(text)));
        command.delimiter = *delimiter;
    }

    // The label run returns here, before any per-file option is read. The three checks after it
    // refuse the label-only options on a file run.
    if (parser.isSet(QStringLiteral("label"))) {
        labelRunFrom(parser, command);
        return command;
    }
    if (parser.isSet(QStringLiteral("printer")))
        fail(QCoreApplication::translate("BatchCommand", "--printer applies only with --label."));
    if (parser.isSet(QStringLiteral("per-row")))
        fail(QCoreApplication::translate("BatchCommand", "--per-row applies only with --label."));
    if (parser.isSet(QStringLiteral("sheet")))
        fail(QCoreApplication::translate("BatchCommand", "--sheet applies only with --label."));
    // The order matters. The settings come before --composite-column, which reads the symbology.
    // The format comes before --png. The destination comes after the rows are known, and naming
    // after command.csv is set.
    command.settings = settingsFrom(parser, command.sizeNotes);
    if (parser.isSet(QStringLiteral("format")))
        command.format = formatFor(parser.value(QStringLiteral("format")));
    if (parser.isSet(QStringLiteral("png")))
        command.pngColours = pngColoursFrom(parser, command.format);
    compositeColumnFrom(parser, command);
    destinationFrom(parser, command);
    namingFrom(parser, command);
    command.overwrite = parser.isSet(QStringLiteral("overwrite"));
    if (parser.isSet(QStringLiteral("shard")))
        command.shard = shardFrom(parser.value(QStringLiteral("shard")));
    command.jobs = parser.isSet(QStringLiteral("jobs"))
                       ? wholeNumber(parser, QStringLiteral("jobs"), kJobsRange)
                       : std::clamp(QThread::idealThreadCount(), 1, kJobsRange.max);
    command.completeCheckDigits = parser.isSet(QStringLiteral("complete-check-digits"));
    command.verify = parser.isSet(QStringLiteral("verify"));
    command.quiet = parser.isSet(QStringLiteral("quiet"));
    reportOptionsFrom(parser, command);
    return command;
}

// helpText() opens with a usage line that names the program. Everything from its first newline on
// is kept, and the line before it is replaced with a translated one.
QString batchCommandHelp() {
    QCommandLineParser parser;
    addOptions(parser);
    const QString help = parser.helpText();
    // Without an application object Qt would name the program "<executable_name>".
    return QCoreApplication::translate("BatchCommand", "Usage: vantrel-batch [options] input") +
           help.mid(help.indexOf(QLatin1Char('\n')));
}

// VANTREL_VERSION is taken as Latin-1 text.
QString versionText() {
    return QStringLiteral("vantrel-batch %1").arg(QLatin1String(VANTREL_VERSION));
}

// One line per catalogue entry: number, tab, name, tab, the translated family.
QString symbologyListing() {
    QString listing;
    // The family last, so that the name stays the second field for the shell completions.
    for (const SymbologyEntry& entry : kSymbologyCatalogue)
        listing += QString::number(entry.symbology.number()) + QLatin1Char('\t') + QLatin1String(entry.name) +
                   QLatin1Char('\t') +
                   QCoreApplication::translate("SymbologyCatalogue", familyName(entry.family)) +
                   QLatin1Char('\n');
    return listing;
}

QString sheetListing(const LabelTemplateList& templates, const QString& filter) {
    QString listing;
    for (const LabelTemplate& entry : templates.templates) {
        if (!labelTemplateMatches(entry, filter))
            continue;
        // A blank paper name is replaced by the page size in the current locale, to 5 significant
        // digits: a width of 215.9 prints as 215.9 and 210 as 210.
        const QLocale locale;
        const QString paper = entry.paperName.isEmpty()
                                  ? QCoreApplication::translate("BatchCommand", "%1 x %2 mm")
                                        .arg(locale.toString(entry.sheet.pageWidth, 'g', 5),
                                             locale.toString(entry.sheet.pageHeight, 'g', 5))
                                  : entry.paperName;
        // Six tab-separated fields per sheet, with the name first: name, paper, label size, labels
        // per page, shape and description.
        listing += QStringList{labelTemplateName(entry),    paper,
                               labelTemplateSize(entry),    QString::number(entry.sheet.labelsPerPage()),
                               labelShapeName(entry.shape), entry.description}
                       .join(u'\t') +
                   u'\n';
    }
    return listing;
}

Symbology symbologyFor(const QString& text) {
    // With no match, the user is pointed to --list-symbologies.
    const std::vector<SymbologyMatch> found = symbologiesNamed(text);
    if (found.empty())
        fail(QCoreApplication::translate("BatchCommand",
                                         "--symbology \"%1\" is no symbology; see --list-symbologies.")
                 .arg(printableText(text)));
    // Only the closest matches compete: an exact name wins over the names it begins.
    QStringList names;
    // Every entry whose match equals the first one's counts as a candidate. Two or more means the
    // text is ambiguous, and all of them are listed in the message.
    for (const SymbologyMatch& each : found)
        if (each.match == found.front().match)
            names.append(QLatin1Char('"') + QLatin1String(each.entry->name) + QLatin1Char('"'));
    if (names.size() > 1)
        fail(QCoreApplication::translate("BatchCommand", "--symbology \"%1\" fits %2; type more of the name.")
                 .arg(printableText(text), names.join(QLatin1String(", "))));
    return found.front().entry->symbology;
}

ExportFormat formatFor(const QString& text) {
    static const std::pair<QLatin1String, ExportFormat> kAliases[] = {
        {QLatin1String("jpeg"), ExportFormat::JPG},
        {QLatin1String("tiff"), ExportFormat::TIFF},
        {QLatin1String("eps"), ExportFormat::PS}};
    // Trimmed, and one leading dot removed, so " .PNG" works the same as "png".
    QString wanted = text.trimmed();
    if (wanted.startsWith(QLatin1Char('.')))
        wanted.remove(0, 1);
    for (const ExportFormatInfo& info : kExportFormats) {
        // Compares with each format's batch name and with its extension past the first character.
        // The comparison ignores case.
        if (wanted.compare(QLatin1String(info.batchItem), Qt::CaseInsensitive) == 0 ||
            wanted.compare(QLatin1String(info.extension + 1), Qt::CaseInsensitive) == 0)
            return info.format;
    }
    // The aliases are tried only after the table. "eps" maps to the PS format.
    for (const auto& [alias, format] : kAliases) {
        if (wanted.compare(alias, Qt::CaseInsensitive) == 0)
            return format;
    }
    fail(QCoreApplication::translate(
             "BatchCommand", "--format must be bmp, jpg, png, gif, tif, emf, svg, eps or pdf, not \"%1\".")
             .arg(printableText(text)));
}

} // namespace vantrel
