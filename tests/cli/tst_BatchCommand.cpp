#include "barcode/AppError.h"
#include "barcode/SymbologyCatalogue.h"
#include "cli/BatchCommand.h"
#include "tests/support/SymbologyPrinter.h"

#include <QDir>

#include <zint.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace vantrel {

namespace {

// Splits at spaces; "&" stands for a space inside one argument.
QStringList split(const char* arguments) {
    QStringList split = QString::fromUtf8(arguments).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& argument : split)
        argument.replace(QLatin1Char('&'), QLatin1Char(' '));
    return split;
}

// Options that parse: the arguments, and what they must set.
struct GoodCase {
    const char* arguments;
    std::function<bool(const BatchCommand&)> holds;
};

void PrintTo(const GoodCase& good, std::ostream* stream) {
    *stream << good.arguments;
}

class GoodOptions : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodOptions, SetTheCommand) {
    const BatchCommand command = parseBatchCommand(split(GetParam().arguments));
    EXPECT_TRUE(GetParam().holds(command)) << GetParam().arguments;
}

INSTANTIATE_TEST_SUITE_P(
    Table, GoodOptions,
    ::testing::Values(
        GoodCase{"--out /tmp/o list.txt",
                 [](const BatchCommand& c) {
                     return c.input == QLatin1String("list.txt") && !c.csv && c.folder == QLatin1String("/tmp/o/") &&
                            c.format == ExportFormat::PNG && c.names == NameSource::Number && !c.overwrite &&
                            c.shard.count == 1 && c.settings.symbology == BarcodeSettings().symbology;
                 }},
        GoodCase{"--out /tmp/o -", [](const BatchCommand& c) { return c.input == QLatin1String("-"); }},
        GoodCase{"--data A&1 --data B --out /tmp/o",
                 [](const BatchCommand& c) {
                     return c.input.isEmpty() && c.data == QStringList{QStringLiteral("A 1"), QStringLiteral("B")} &&
                            !c.toStandardOutput;
                 }},
        GoodCase{"--data A --out -", [](const BatchCommand& c) { return c.toStandardOutput && c.folder.isEmpty(); }},
        GoodCase{"--out - --report r.csv list", [](const BatchCommand& c) { return c.toStandardOutput && c.input == QLatin1String("list"); }},
        GoodCase{"--report - --out /tmp/o -", [](const BatchCommand& c) { return !c.toStandardOutput && c.input == QLatin1String("-"); }},
        GoodCase{"--out /tmp/o LIST.CSV", [](const BatchCommand& c) { return c.csv; }},
        GoodCase{"--csv --data-column sku --out /tmp/o list", [](const BatchCommand& c) {
                     return c.csv && c.dataColumn == QLatin1String("sku");
                 }},
        GoodCase{"--symbology 20 --out /tmp/o l", [](const BatchCommand& c) { return c.settings.symbology == Symbology{BARCODE_CODE128}; }},
        GoodCase{"--symbology qr --out /tmp/o l", [](const BatchCommand& c) { return c.settings.symbology == Symbology{BARCODE_QRCODE}; }},
        GoodCase{"--symbology data&matrix --out /tmp/o l", [](const BatchCommand& c) { return c.settings.symbology == Symbology{BARCODE_DATAMATRIX}; }},
        GoodCase{"--format JPEG --out /tmp/o l", [](const BatchCommand& c) { return c.format == ExportFormat::JPG; }},
        GoodCase{"--format tiff --out /tmp/o l", [](const BatchCommand& c) { return c.format == ExportFormat::TIFF; }},
        GoodCase{"--format eps --out /tmp/o l", [](const BatchCommand& c) { return c.format == ExportFormat::PS; }},
        GoodCase{"--format Pdf --out /tmp/o l", [](const BatchCommand& c) { return c.format == ExportFormat::PDF; }},
        GoodCase{"--height 150 --whitespace 20 --border bind --border-width 10 --scale 0.01 --out /tmp/o l",
                 [](const BatchCommand& c) {
                     return c.settings.barHeight == 150 && c.settings.whitespace == 20 && c.settings.borderWidth == 10 &&
                            c.settings.scale == 0.01f;
                 }},
        GoodCase{"--vwhitespace 20 --quiet-zones --out /tmp/o l",
                 [](const BatchCommand& c) { return c.settings.verticalWhitespace == 20 && c.settings.quietZones; }},
        GoodCase{"--out /tmp/o l", [](const BatchCommand& c) {
                     return !c.settings.quietZones && c.settings.verticalWhitespace == 0; }},
        GoodCase{"--out /tmp/o l", [](const BatchCommand& c) {
                     return c.settings.dpi == 96 && c.settings.scale == 1.0f; // the first start's size
                 }},
        GoodCase{"--scale 12 --out /tmp/o l", [](const BatchCommand& c) { return c.settings.scale == 12.0f; }},
        // --dpi alone keeps the pixels and says how large they print.
        GoodCase{"--dpi 300 --out /tmp/o l", [](const BatchCommand& c) {
                     return c.settings.dpi == 300 && c.settings.scale == 1.0f &&
                            std::abs(c.settings.moduleMm - 2 * 25.4 / 300) < 1e-9;
                 }},
        GoodCase{"--dpi 300 --scale 2 --out /tmp/o l", [](const BatchCommand& c) {
                     return c.settings.dpi == 300 && c.settings.scale == 2.0f;
                 }},
        // --module-mm picks the nearest whole pixels at --dpi, in either order.
        GoodCase{"--module-mm 0.33 --dpi 600 --out /tmp/o l", [](const BatchCommand& c) {
                     return c.settings.dpi == 600 && c.settings.scale == 4.0f && c.settings.moduleMm == 0.33;
                 }},
        GoodCase{"--dpi 203 --module-mm 0.25 --out /tmp/o l", [](const BatchCommand& c) {
                     return c.settings.dpi == 203 && c.settings.scale == 1.0f;
                 }},
        GoodCase{"--module-mm 0.529 --out /tmp/o l", [](const BatchCommand& c) { return c.settings.scale == 1.0f; }},
        // A size whole pixels cannot give is written at the nearest whole pixels, with one note for stderr.
        GoodCase{"--module-mm 0.26 --dpi 203 --exact-size --out /tmp/o l",
                 [](const BatchCommand& c) { return c.settings.scale == 1.0f && c.sizeNotes.isEmpty(); }},
        GoodCase{"--dpi 203 --module-mm 0.33 --out /tmp/o l",
                 [](const BatchCommand& c) {
                     return c.settings.scale == 1.5f && c.settings.moduleMm == 0.33 &&
                            c.sizeNotes == QStringList{"--module-mm 0.33 is 0.375 mm (3 px) at 203 dpi, more than "
                                                       "10 % off: the files are written at 0.375 mm."};
                 }},
        GoodCase{"--module-mm 0.33 --out /tmp/o l",
                 [](const BatchCommand& c) { return c.settings.scale == 0.5f && c.sizeNotes.size() == 1; }},
        GoodCase{"--scale 0.7 --out /tmp/o l",
                 [](const BatchCommand& c) {
                     return c.settings.scale == 0.5f &&
                            c.sizeNotes == QStringList{"--scale 0.7 is written at 0.5, 1 px per module: scales "
                                                       "between whole pixels draw codes that do not read."};
                 }},
        GoodCase{"--scale 0.8 --out /tmp/o l",
                 [](const BatchCommand& c) { return c.settings.scale == 1.0f && c.sizeNotes.size() == 1; }},
        GoodCase{"--scale 1.5 --out /tmp/o l",
                 [](const BatchCommand& c) { return c.settings.scale == 1.5f && c.sizeNotes.isEmpty(); }},
        GoodCase{"--border box --rotate 270 --no-text --out /tmp/o l",
                 [](const BatchCommand& c) {
                     return c.settings.borderFlags == BARCODE_BOX && c.settings.rotation == 270 && !c.settings.showText;
                 }},
        GoodCase{"--foreground 0000ff --background FF8000 --out /tmp/o l",
                 [](const BatchCommand& c) {
                     return c.settings.foregroundColor == 0xFF0000 && c.settings.backgroundColor == 0x0080FF;
                 }},
        GoodCase{"--foreground #1F2A3C --background #ffffff --out /tmp/o l",
                 [](const BatchCommand& c) {
                     return c.settings.foregroundColor == 0x3C2A1F && c.settings.backgroundColor == 0xFFFFFF;
                 }},
        GoodCase{"--out /tmp/o l.csv", [](const BatchCommand& c) { return c.delimiter == CsvDelimiter::Detect; }},
        GoodCase{"--out /tmp/o l", [](const BatchCommand& c) { return c.pngColours == PngColourType::Truecolour; }},
        GoodCase{"--png indexed --out /tmp/o l",
                 [](const BatchCommand& c) { return c.pngColours == PngColourType::Indexed; }},
        GoodCase{"--format png --png Indexed --out /tmp/o l",
                 [](const BatchCommand& c) { return c.pngColours == PngColourType::Indexed; }},
        GoodCase{"--delimiter semicolon --out /tmp/o l.csv",
                 [](const BatchCommand& c) { return c.delimiter == CsvDelimiter::Semicolon; }},
        GoodCase{"--csv --delimiter TAB --out /tmp/o l", [](const BatchCommand& c) { return c.delimiter == CsvDelimiter::Tab; }},
        GoodCase{"--delimiter , --out /tmp/o l.csv", [](const BatchCommand& c) { return c.delimiter == CsvDelimiter::Comma; }},
        GoodCase{"--resume r.csv --report r.csv --out /tmp/o l", [](const BatchCommand& c) {
                     return c.resumeReport == QLatin1String("r.csv") && c.reportFile == QLatin1String("r.csv");
                 }},
        GoodCase{"--template {row:05}-{data} --out /tmp/o l", [](const BatchCommand& c) {
                     return c.names == NameSource::Template && c.nameTemplate == QLatin1String("{row:05}-{data}");
                 }},
        GoodCase{"--name-column sku --out /tmp/o l.csv", [](const BatchCommand& c) {
                     return c.names == NameSource::Column && c.nameTemplate == QLatin1String("sku");
                 }},
        GoodCase{"--names DATA --overwrite --quiet --report r.csv --shard 1/3 --out /tmp/o l",
                 [](const BatchCommand& c) {
                     return c.names == NameSource::Data && c.overwrite && c.quiet &&
                            c.reportFile == QLatin1String("r.csv") && c.shard.index == 1 && c.shard.count == 3;
                 }},
        GoodCase{"--jobs 2 --out /tmp/o l", [](const BatchCommand& c) { return c.jobs == 2; }},
        GoodCase{"--out /tmp/o l", [](const BatchCommand& c) { return c.jobs >= 1 && !c.verify; }},
        GoodCase{"--verify --out /tmp/o l", [](const BatchCommand& c) { return c.verify; }},
        GoodCase{"--list-symbologies", [](const BatchCommand& c) { return c.listSymbologies; }},
        GoodCase{"--help", [](const BatchCommand& c) { return c.showHelp; }},
        GoodCase{"-h", [](const BatchCommand& c) { return c.showHelp; }},
        GoodCase{"--version", [](const BatchCommand& c) { return c.showVersion && !c.showHelp; }},
        GoodCase{"-V", [](const BatchCommand& c) { return c.showVersion; }},
        // The short forms of the options people type most, and long options with "=".
        GoodCase{"-s 58 -f svg -o /tmp/o -j 2 -q -r r.csv l",
                 [](const BatchCommand& c) {
                     return c.settings.symbology == Symbology{BARCODE_QRCODE} && c.format == ExportFormat::SVG &&
                            c.folder == QLatin1String("/tmp/o/") && c.jobs == 2 && c.quiet &&
                            c.reportFile == QLatin1String("r.csv");
                 }},
        GoodCase{"--symbology=58 --format=svg --out=/tmp/o --jobs=2 --report=r.csv --border=box --border-width=3 l",
                 [](const BatchCommand& c) {
                     return c.settings.symbology == Symbology{BARCODE_QRCODE} && c.format == ExportFormat::SVG &&
                            c.folder == QLatin1String("/tmp/o/") && c.jobs == 2 &&
                            c.reportFile == QLatin1String("r.csv") && c.settings.borderWidth == 3;
                 }},
        GoodCase{"--report - --out /tmp/o l", [](const BatchCommand& c) { return c.reportFile == QLatin1String("-"); }},
        GoodCase{"--report - --out /tmp/o -", [](const BatchCommand& c) {
                     return c.reportFile == QLatin1String("-") && c.input == QLatin1String("-");
                 }},
        // A flag said twice says nothing new.
        GoodCase{"--quiet -q --out /tmp/o l", [](const BatchCommand& c) { return c.quiet; }}));

TEST(GoodOptions, MakeARelativeOutFolderAbsolute) {
    const BatchCommand command = parseBatchCommand(split("--out sub/../out l"));
    EXPECT_EQ(command.folder, QDir::currentPath() + QStringLiteral("/out/"));
}

// Options that do not parse: the arguments and the one line that says why.
struct BadCase {
    const char* arguments;
    const char* message;
};

void PrintTo(const BadCase& bad, std::ostream* stream) {
    *stream << bad.arguments;
}

class BadOptions : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadOptions, FailWithOneLineNamingTheOption) {
    try {
        parseBatchCommand(split(GetParam().arguments));
        ADD_FAILURE() << "parsed: " << GetParam().arguments;
    } catch (const AppError& error) {
        EXPECT_EQ(error.text(), QString::fromUtf8(GetParam().message)) << GetParam().arguments;
        EXPECT_FALSE(error.text().contains(QLatin1Char('\n')));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadOptions,
    ::testing::Values(
        BadCase{"--out /tmp/o",
                "The input is missing: give a text list, a .csv file or - for standard input."},
        BadCase{"--out /tmp/o a b", "Give one input, not 2: \"a\" and \"b\" ..."},
        BadCase{"--data A --out /tmp/o list",
                "--data gives the rows in place of an input: leave out \"list\"."},
        BadCase{"--data A --csv --out /tmp/o", "--csv applies to an input file, not to --data."},
        BadCase{"--data A --data-column x --out /tmp/o",
                "--data-column needs a CSV input (a .csv file or --csv)."},
        BadCase{
            "--data A --data B --out -",
            "--out - writes one file to standard output, but --data gives 2 rows: give one, or a folder."},
        BadCase{"--data A --out - --report -",
                "--out - and --report - both write to standard output: give the report a file."},
        BadCase{"--data A --out - --resume r.csv",
                "--resume needs --out a folder: standard output keeps no files to skip."},
        BadCase{"l", "--out is missing: give the folder to write the files into."},
        BadCase{"--bogus --out /tmp/o l", "Unknown option 'bogus'."},
        BadCase{"--out", "Missing value after '--out'."},
        BadCase{
            "--symbology code --out /tmp/o l",
            "--symbology \"code\" fits \"Code 11\", \"Code 128 (ISO 15417)\", \"Code 2 of 5 "
            "Data "
            "Logic\", \"Code 2 of 5 IATA\", \"Code 2 of 5 Industrial\", \"Code 2 of 5 Interleaved\", \"Code "
            "2 of 5 Matrix\", \"Code 39 (ISO 16388)\", \"Code 39 Extended\", \"Code 93\", \"Code 128 "
            "Subset B\", \"Code 16k\", \"Code 49\", \"Code One\", \"Code 32 (Italian Pharmacode)\"; type "
            "more of the name."},
        BadCase{"--symbology ean-1 --out /tmp/o l",
                "--symbology \"ean-1\" fits \"European Article Number "
                "(EAN)\", \"EAN-14\", \"GS1-128\"; type more of the name."},
        BadCase{"--symbology micro --out /tmp/o l", "--symbology \"micro\" fits \"MicroPDF417 (ISO 24728)\", "
                                                    "\"Micro QR Code\"; type more of the name."},
        BadCase{"--symbology 9999 --out /tmp/o l",
                "--symbology \"9999\" is no symbology; see --list-symbologies."},
        BadCase{"--symbology data --out /tmp/o l",
                "--symbology \"data\" fits \"Databar\", \"Data Matrix (ISO 16022)\"; type more of the name."},
        BadCase{"--symbology zebra --out /tmp/o l",
                "--symbology \"zebra\" is no symbology; see --list-symbologies."},
        BadCase{"--format webp --out /tmp/o l",
                "--format must be bmp, jpg, png, gif, tif, emf, svg, eps or pdf, not \"webp\"."},
        BadCase{"--height 0 --out /tmp/o l", "--height must be a whole number from 1 to 150, not \"0\"."},
        BadCase{"--height 151 --out /tmp/o l", "--height must be a whole number from 1 to 150, not \"151\"."},
        BadCase{"--height 5.5 --out /tmp/o l", "--height must be a whole number from 1 to 150, not \"5.5\"."},
        BadCase{"--whitespace 21 --out /tmp/o l",
                "--whitespace must be a whole number from 0 to 20, not \"21\"."},
        BadCase{"--vwhitespace 21 --out /tmp/o l",
                "--vwhitespace must be a whole number from 0 to 20, not \"21\"."},
        BadCase{"--border box --border-width 0 --out /tmp/o l",
                "--border-width must be a whole number from 1 to 10, not \"0\"."},
        BadCase{"--border-width 2 --out /tmp/o l",
                "--border-width applies only with --border bind or --border box."},
        BadCase{"--border none --border-width 2 --out /tmp/o l",
                "--border-width applies only with --border bind or --border box."},
        // A second value would otherwise win silently.
        BadCase{"--symbology DATA --symbology data&matrix --out /tmp/o l",
                "--symbology is given 2 times: give it once."},
        BadCase{"-f png --format=svg --out /tmp/o l", "--format is given 2 times: give it once."},
        BadCase{"--out a -o b -o c l", "--out is given 3 times: give it once."},
        BadCase{"--png indexed --png truecolour --out /tmp/o l", "--png is given 2 times: give it once."},
        BadCase{"--border frame --out /tmp/o l", "--border must be none, bind or box, not \"frame\"."},
        BadCase{
            "--foreground red --out /tmp/o l",
            "--foreground must be six hexadecimal digits RRGGBB or #RRGGBB, such as 1F2A3C, not \"red\"."},
        BadCase{
            "--background 12345G --out /tmp/o l",
            "--background must be six hexadecimal digits RRGGBB or #RRGGBB, such as 1F2A3C, not \"12345G\"."},
        // Six hexadecimal digits and nothing else: no prefix, sign or space that a number parser takes.
        BadCase{
            "--foreground 0x1234 --out /tmp/o l",
            "--foreground must be six hexadecimal digits RRGGBB or #RRGGBB, such as 1F2A3C, not \"0x1234\"."},
        BadCase{
            "--foreground +12345 --out /tmp/o l",
            "--foreground must be six hexadecimal digits RRGGBB or #RRGGBB, such as 1F2A3C, not \"+12345\"."},
        BadCase{
            "--foreground &12345 --out /tmp/o l",
            "--foreground must be six hexadecimal digits RRGGBB or #RRGGBB, such as 1F2A3C, not \" 12345\"."},
        BadCase{
            "--background #12345 --out /tmp/o l",
            "--background must be six hexadecimal digits RRGGBB or #RRGGBB, such as 1F2A3C, not \"#12345\"."},
        BadCase{"--background ##123456 --out /tmp/o l", "--background must be six hexadecimal digits RRGGBB "
                                                        "or #RRGGBB, such as 1F2A3C, not \"##123456\"."},
        BadCase{"--delimiter pipe --out /tmp/o l.csv",
                "--delimiter must be comma, semicolon or tab, not \"pipe\"."},
        BadCase{"--delimiter comma --out /tmp/o l", "--delimiter needs a CSV input (a .csv file or --csv)."},
        BadCase{"--png palette --out /tmp/o l", "--png must be truecolour or indexed, not \"palette\"."},
        BadCase{"--format gif --png indexed --out /tmp/o l",
                "--png applies to PNG files only, not to --format gif."},
        BadCase{"--png truecolour --format SVG --out /tmp/o l",
                "--png applies to PNG files only, not to --format SVG."},
        BadCase{"--rotate 45 --out /tmp/o l", "--rotate must be 0, 90, 180 or 270, not \"45\"."},
        BadCase{"--scale 12.5 --out /tmp/o l", "--scale must be a number from 0.01 to 12, not \"12.5\"."},
        BadCase{"--scale nan --out /tmp/o l", "--scale must be a number from 0.01 to 12, not \"nan\"."},
        BadCase{"--dpi 9 --out /tmp/o l", "--dpi must be a whole number from 10 to 4800, not \"9\"."},
        BadCase{"--dpi 300.5 --out /tmp/o l", "--dpi must be a whole number from 10 to 4800, not \"300.5\"."},
        BadCase{"--dpi 4801 --out /tmp/o l", "--dpi must be a whole number from 10 to 4800, not \"4801\"."},
        BadCase{"--module-mm 0 --out /tmp/o l",
                "--module-mm must be a width in mm above 0, such as 0.33, not \"0\"."},
        BadCase{"--module-mm wide --out /tmp/o l",
                "--module-mm must be a width in mm above 0, such as 0.33, not \"wide\"."},
        BadCase{"--module-mm inf --out /tmp/o l",
                "--module-mm must be a width in mm above 0, such as 0.33, not \"inf\"."},
        BadCase{
            "--module-mm 0.33 --exact-size --out /tmp/o l",
            "--module-mm 0.33 is 0.265 mm (1 px) at 96 dpi, more than 10 % off; change --dpi or leave out "
            "--exact-size."},
        BadCase{"--exact-size --dpi 600 --module-mm 2 --out /tmp/o l",
                "--module-mm 2 is 1.016 mm (24 px) at 600 dpi, more than 10 % off; change --dpi or leave out "
                "--exact-size."},
        BadCase{"--exact-size --scale 2 --out /tmp/o l", "--exact-size applies only with --module-mm."},
        BadCase{"--scale 2 --module-mm 0.5 --dpi 300 --out /tmp/o l",
                "--scale and --module-mm both set the size: give one of them."},
        BadCase{"--names title --out /tmp/o l",
                "--names must be number, data, column or template, not \"title\"."},
        BadCase{"--names template --out /tmp/o l",
                "--names template needs --template, such as --template '{row:05}-{data}'."},
        BadCase{"--names data --template {row} --out /tmp/o l",
                "--template applies only with --names template."},
        BadCase{"--template {nope} --out /tmp/o l",
                "--template: unknown field {nope} at position 1; the fields are {row}, {row:05}, {data}, "
                "{column:NAME}, {counter} and {date}."},
        BadCase{"--template {column:sku} --out /tmp/o l",
                "--template uses {column:sku}, which needs a CSV input."},
        BadCase{"--names column --out /tmp/o l.csv", "--names column needs --name-column NAME."},
        BadCase{"--name-column sku --out /tmp/o l",
                "--name-column needs a CSV input (a .csv file or --csv)."},
        BadCase{"--data-column sku --out /tmp/o l",
                "--data-column needs a CSV input (a .csv file or --csv)."},
        BadCase{"--shard 2/2 --out /tmp/o l",
                "--shard 2/2: K must be less than N; the shards of 2 are 0/2 to 1/2."},
        BadCase{"--jobs 0 --out /tmp/o l", "--jobs must be a whole number from 1 to 64, not \"0\"."},
        BadCase{"--jobs many --out /tmp/o l", "--jobs must be a whole number from 1 to 64, not \"many\"."},
        BadCase{"--shard half --out /tmp/o l",
                "--shard must be K/N with 0 <= K < N, such as 0/4, or slurm, not \"half\"."}));

// What a user typed with a line break in it is quoted with \n: every message stays one line.
TEST(BadOptions, QuoteLineBreaksSoThatTheMessageStaysOneLine) {
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"--shard", "0/2\n"}, "--shard must be K/N with 0 <= K < N, such as 0/4, or slurm, not \"0/2\\n\"."},
        {{"--template", "{da\nta}"},
         "--template: unknown field {da\\nta} at position 1; the fields are {row}, {row:05}, {data}, "
         "{column:NAME}, {counter} and {date}."},
        {{"--template", "{row:0\r\n5}"},
         "--template: the width \"0\\r\\n5\" of {row} at position 1 must be a number from 1 to 20, as in "
         "{row:05}."},
        {{"--names", "data\n"}, "--names must be number, data, column or template, not \"data\\n\"."},
        {{"--foreground", "12\t456"},
         "--foreground must be six hexadecimal digits RRGGBB or #RRGGBB, such as 1F2A3C, not \"12\\t456\"."},
        {{"--rotate", "9\u20290"}, "--rotate must be 0, 90, 180 or 270, not \"9\\u20290\"."},
        {{"--jobs", "2\n3"}, "--jobs must be a whole number from 1 to 64, not \"2\\n3\"."},
        {{"--format", "p\nng"},
         "--format must be bmp, jpg, png, gif, tif, emf, svg, eps or pdf, not \"p\\nng\"."},
        {{"--delimiter", ";\n", "--csv"}, "--delimiter must be comma, semicolon or tab, not \";\\n\"."},
        {{"--png", "indexed\n"}, "--png must be truecolour or indexed, not \"indexed\\n\"."},
    };
    for (const auto& [arguments, message] : cases) {
        try {
            parseBatchCommand(arguments + QStringList{QStringLiteral("--out"), QStringLiteral("/tmp/o"),
                                                      QStringLiteral("l")});
            ADD_FAILURE() << "parsed: " << arguments.join(QLatin1Char(' ')).toStdString();
        } catch (const AppError& error) {
            EXPECT_EQ(error.text(), QString::fromUtf8(message));
            EXPECT_FALSE(error.text().contains(QLatin1Char('\n')));
        }
    }
}

// An empty input name is refused by the options, before Qt is asked to open it.
// --data is bounded in rows and in characters per row; a list file takes more.
TEST(BadOptions, BoundTheDataRows) {
    QStringList arguments{QStringLiteral("--out"), QStringLiteral("/tmp/o")};
    for (qsizetype i = 0; i <= kMaxDataRows; ++i)
        arguments << QStringLiteral("--data") << QStringLiteral("x");
    try {
        parseBatchCommand(arguments.mid(0, arguments.size() - 2));
        parseBatchCommand(arguments);
        ADD_FAILURE() << "parsed more than kMaxDataRows rows";
    } catch (const AppError& error) {
        EXPECT_EQ(error.text(),
                  QStringLiteral("--data is given 1001 times, at most 1000: give more rows in a list "
                                 "file."));
    }
    const QStringList longRow{QStringLiteral("--out"),  QStringLiteral("/tmp/o"),
                              QStringLiteral("--data"), QStringLiteral("a"),
                              QStringLiteral("--data"), QString(kMaxDataCharacters + 1, QLatin1Char('x'))};
    try {
        parseBatchCommand(longRow.mid(0, 4) << QStringLiteral("--data") << QString(kMaxDataCharacters, u'x'));
        parseBatchCommand(longRow);
        ADD_FAILURE() << "parsed a row longer than kMaxDataCharacters";
    } catch (const AppError& error) {
        EXPECT_EQ(error.text(), QStringLiteral("--data number 2 has 10001 characters, at most 10000."));
    }
}

TEST(BadOptions, RefuseAnEmptyInput) {
    try {
        parseBatchCommand({QStringLiteral("--out"), QStringLiteral("/tmp/o"), QString()});
        ADD_FAILURE() << "parsed an empty input";
    } catch (const AppError& error) {
        EXPECT_EQ(
            error.text(),
            QStringLiteral("The input is empty: give a text list, a .csv file or - for standard input."));
    }
}

TEST(BadOptions, RefuseAnEmptyOutFolderAndReport) {
    for (const auto& [arguments, message] :
         {std::pair{QStringList{QStringLiteral("--out"), QString(), QStringLiteral("l")},
                    QStringLiteral("--out is empty: give the folder to write the files into.")},
          std::pair{QStringList{QStringLiteral("--out"), QStringLiteral("/tmp/o"), QStringLiteral("--report"),
                                QStringLiteral(" "), QStringLiteral("l")},
                    QStringLiteral("--report is empty: give the file to write the report into.")}}) {
        try {
            parseBatchCommand(arguments);
            ADD_FAILURE() << "parsed: " << arguments.join(QLatin1Char(' ')).toStdString();
        } catch (const AppError& error) {
            EXPECT_EQ(error.text(), message);
        }
    }
}

// The names people type, as --symbology takes them: the names they use, libzint's own as `zint -t` lists
// them, and the catalogue's.
struct NamedSymbology {
    const char* typed;
    int symbology;
};

void PrintTo(const NamedSymbology& named, std::ostream* stream) {
    *stream << named.typed;
}

class SymbologyNames : public ::testing::TestWithParam<NamedSymbology> {};

TEST_P(SymbologyNames, ChooseTheirSymbology) {
    const QStringList arguments{QStringLiteral("--symbology"), QString::fromUtf8(GetParam().typed),
                                QStringLiteral("--out"), QStringLiteral("/tmp/o"), QStringLiteral("l")};
    EXPECT_EQ(parseBatchCommand(arguments).settings.symbology, Symbology{GetParam().symbology});
}

INSTANTIATE_TEST_SUITE_P(
    Table, SymbologyNames,
    ::testing::Values(NamedSymbology{"EAN-13", BARCODE_EANX}, NamedSymbology{"EAN-8", BARCODE_EANX},
                      NamedSymbology{"ean13", BARCODE_EANX}, NamedSymbology{"ean", BARCODE_EANX},
                      NamedSymbology{"UPC-A", BARCODE_UPCA}, NamedSymbology{"upc-a", BARCODE_UPCA},
                      NamedSymbology{"UPC-E", BARCODE_UPCE}, NamedSymbology{"datamatrix", BARCODE_DATAMATRIX},
                      NamedSymbology{"qrcode", BARCODE_QRCODE},
                      NamedSymbology{"GS1 DataBar Omnidirectional", BARCODE_DBAR_OMN},
                      NamedSymbology{"ITF-14", BARCODE_ITF14}, NamedSymbology{"EANX", BARCODE_EANX},
                      NamedSymbology{"EANX_CHK", BARCODE_EANX_CHK}, NamedSymbology{"QRCODE", BARCODE_QRCODE},
                      NamedSymbology{"DATAMATRIX", BARCODE_DATAMATRIX},
                      NamedSymbology{"CODE128", BARCODE_CODE128},
                      NamedSymbology{"UPCA_CHK", BARCODE_UPCA_CHK},
                      NamedSymbology{"DBAR_EXPSTK", BARCODE_DBAR_EXPSTK},
                      NamedSymbology{"C25INTER", BARCODE_C25INTER}, NamedSymbology{"NVE18", BARCODE_NVE18},
                      NamedSymbology{"runes", BARCODE_AZRUNE}));

TEST(SymbologyFor, TakesNumberFullNameShortNameOrUniquePrefix) {
    EXPECT_EQ(symbologyFor(QStringLiteral("58")), Symbology{BARCODE_QRCODE});
    EXPECT_EQ(symbologyFor(QStringLiteral("code 128")), Symbology{BARCODE_CODE128});
    EXPECT_EQ(symbologyFor(QStringLiteral("QR CODE")), Symbology{BARCODE_QRCODE});
    EXPECT_EQ(symbologyFor(QStringLiteral("code 39")),
              Symbology{BARCODE_CODE39}); // also a prefix of "Code 39 Extended"
    EXPECT_EQ(symbologyFor(QStringLiteral("code 39 ext")), Symbology{BARCODE_EXCODE39});
    EXPECT_EQ(symbologyFor(QStringLiteral("Code 128 (ISO 15417)")), Symbology{BARCODE_CODE128});
    EXPECT_EQ(symbologyFor(QStringLiteral("micro qr")), Symbology{BARCODE_MICROQR});
}

TEST(SymbologyFor, FindsEveryEntryByItsNumberItsNameAndItsShortName) {
    for (const SymbologyEntry& entry : kSymbologyCatalogue) {
        const QString name = QLatin1String(entry.name);
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(symbologyFor(QString::number(entry.symbology.number())), entry.symbology);
        EXPECT_EQ(symbologyFor(name), entry.symbology);
        const QString shortName = name.section(QStringLiteral(" ("), 0, 0);
        const auto sameShortName = [&shortName](const SymbologyEntry& other) {
            return QString::fromLatin1(other.name).section(QStringLiteral(" ("), 0, 0) == shortName;
        };
        if (std::count_if(kSymbologyCatalogue.begin(), kSymbologyCatalogue.end(), sameShortName) == 1) {
            EXPECT_EQ(symbologyFor(shortName), entry.symbology);
        }
    }
}

TEST(SymbologyListing, ListsEveryEntryWithItsNumberAndFamilyInTheBoxsOrder) {
    const QStringList lines = symbologyListing().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), qsizetype(kSymbologyCatalogue.size()));
    EXPECT_EQ(lines.front(), QStringLiteral("18\tCodabar\tLinear"));
    EXPECT_TRUE(lines.contains(QStringLiteral("58\tQR Code (ISO 18004)\tMatrix")));
    EXPECT_TRUE(lines.contains(QStringLiteral("16\tGS1-128\tGS1")));
    EXPECT_EQ(lines.back(), QStringLiteral("28\tFlattermarken\tFlattermarken"));
}

} // namespace

} // namespace vantrel
