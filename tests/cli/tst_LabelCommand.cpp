/*
 * Runs the label command end to end as a separate process on the shipped examples and on small
 * documents and CSV files written into a temporary folder, then checks its exit status, its error
 * lines and the files it writes or hands to lp. Output is read back through pdftotext, a PDF or
 * SVG renderer, a ZPL reader and two barcode decoders. Comparisons are made against what a direct
 * call to writeLabels writes, and across runs that differ only in --jobs or --shard. Several tests
 * are parameterized: over the examples, over refused documents, over format and shard mixes for
 * --jobs, and over formats for stopping a run with SIGINT.
 */
#include "cli/InputRows.h"
#include "label/LabelDocumentFile.h"
#include "label/LabelOutput.h"
#include "tests/cli/BatchProcess.h"
#include "tests/export/PdfRendering.h"
#include "tests/label/RenderedLabel.h"
#include "tests/label/ZplReader.h"
#include "tests/support/Decoder.h"
#include "tests/support/FakeLp.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

#include <optional>
#include <sys/stat.h>
#include <vector>

namespace vantrel {

namespace {

// Folder of the shipped examples, fixed at build time by the VANTREL_EXAMPLES_DIR macro; each
// example is a pair of NAME.vlabel and NAME.csv.
const QString kExamples = QStringLiteral(VANTREL_EXAMPLES_DIR);

// Joins a file name onto the examples folder with a forward slash, e.g. "shelf.csv" becomes
// kExamples + "/shelf.csv".
QString Example(const QString& name) {
    return kExamples + u'/' + name;
}

// Starts the command with these arguments in `folder` and blocks until it ends, returning its exit
// status and error text.
BatchFinished RunBatch(const QStringList& arguments, const QString& folder) {
    auto process = startBatchProcess(arguments, folder);
    return finishBatchProcess(*process);
}

// The rows of a CSV file as the command reads them.
std::vector<InputRow> RowsOf(const QString& csv) {
    InputRows rows(csv, true);
    std::vector<InputRow> all;
    // Reads until next() returns an empty optional, so the vector holds the rows in file order, as
    // the command's own reader yields them.
    while (std::optional<InputRow> row = rows.next())
        all.push_back(*row);
    return all;
}

// Text of a whole PDF as pdftotext lays it out; the tests search it for the strings each label
// should print.
QString PdfText(const QString& pdf) {
    QProcess pdftotext;
    // With "-" as the output file, pdftotext writes to standard output, which is read below
    // instead of a file.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Allows up to 60 seconds; a timeout fails the test here but still returns whatever output has
    // arrived.
    EXPECT_TRUE(pdftotext.waitForFinished(60000));
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace

// Parameterized by an example's base name, so each test runs once for "shelf" and once for
// "shipping".
class LabelCommandTest : public TempDirTest, public ::testing::WithParamInterface<const char*> {};

// Each example prints its CSV's second column as it stands in the file, in PDF and in ZPL.
TEST_P(LabelCommandTest, ExamplesPrintTheirSecondColumnAsItStands) {
    // The parameter is a plain C string such as "shelf" and builds both the .vlabel and .csv
    // paths.
    const QString name = QString::fromLatin1(GetParam());
    const std::vector<InputRow> rows = RowsOf(Example(name + QStringLiteral(".csv")));
    // At least three rows, so the per-row checks below cover more than a first and last label.
    ASSERT_GE(rows.size(), 3u);
    // Shared by the three runs below; each adds its own --format and --out.
    const QStringList common = {QStringLiteral("--label"), Example(name + QStringLiteral(".vlabel")),
                                Example(name + QStringLiteral(".csv"))};
    const BatchFinished pdfRun =
        RunBatch(common + QStringList{"--format", "pdf", "--out", path("labels.pdf")}, dir());
    ASSERT_EQ(pdfRun.exitCode, 0) << pdfRun.errors.toStdString();
    const QString text = PdfText(path("labels.pdf"));
    // field 1 is the CSV's second column; the PDF text must hold it verbatim, with no reformatting
    // by the label.
    for (const InputRow& row : rows)
        EXPECT_TRUE(text.contains(row.fields.at(1))) << row.fields.at(1).toStdString();

    const BatchFinished graphicsRun = RunBatch(
        common + QStringList{"--format", "zpl", "--zpl-text", "graphics", "--out", path("graphics.zpl")},
        dir());
    ASSERT_EQ(graphicsRun.exitCode, 0) << graphicsRun.errors.toStdString();
    // With --zpl-text graphics no ^A0 font command may appear, so text reaches the printer as
    // drawn pixels rather than printer-font text.
    EXPECT_FALSE(bytesOf(path("graphics.zpl")).contains("^A0"));

    const BatchFinished zplRun =
        RunBatch(common + QStringList{"--format", "zpl", "--dpi", "300", "--out", path("labels.zpl")}, dir());
    ASSERT_EQ(zplRun.exitCode, 0) << zplRun.errors.toStdString();
    const QList<ZplPage> labels = ReadZpl(bytesOf(path("labels.zpl")));
    // One ZPL label per CSV row, since the example documents print one copy each.
    ASSERT_EQ(labels.size(), qsizetype(rows.size()));
    // Labels and rows are matched by index, so this also checks that the ZPL keeps the CSV's row
    // order.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QStringList texts;
        for (const ZplText& field : labels[qsizetype(i)].texts)
            texts.append(field.text);
        EXPECT_TRUE(texts.contains(rows[i].fields.at(1))) << texts.join(" | ").toStdString();
    }
}

// The command writes what the label writer writes for any front end: the same ZPL bytes, the same PDF pages.
TEST_P(LabelCommandTest, TheCommandWritesTheLabelWritersBytes) {
    // Each example is run through the command and also through writeLabels in this process, and
    // the two outputs are compared.
    const QString name = QString::fromLatin1(GetParam());
    const QString csv = Example(name + QStringLiteral(".csv"));
    const LabelDocument document = readLabelDocument(Example(name + QStringLiteral(".vlabel")));
    for (const LabelFormat format : {LabelFormat::Pdf, LabelFormat::Zpl}) {
        // The output extension follows the format, giving command.pdf/direct.pdf and
        // command.zpl/direct.zpl.
        const QString extension = format == LabelFormat::Pdf ? QStringLiteral("pdf") : QStringLiteral("zpl");
        const BatchFinished run = RunBatch({"--label", Example(name + QStringLiteral(".vlabel")), "--format",
                                            extension, "--out", path("command." + extension), csv},
                                           dir());
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        // A fresh reader per format, because the row source below consumes it to the end.
        InputRows input(csv, true);
        // The columns the document refers to; their indexes are looked up once from the CSV header
        // and reused for each row.
        const QStringList columns = labelColumns(document);
        std::vector<int> indexes;
        for (const QString& column : columns)
            indexes.push_back(input.columnIndex(column));
        // Builds a LabelRow per CSV row with only the document's columns, in labelColumns order,
        // returning nullopt once the input is exhausted so writeLabels stops.
        const LabelRowSource rows = [&]() -> std::optional<LabelRow> {
            const std::optional<InputRow> row = input.next();
            if (!row)
                return std::nullopt;
            // The fields list starts empty and is filled in the same order as `columns`, so names
            // and values line up by index.
            LabelRow label{row->number, row->data, columns, {}};
            for (const int index : indexes)
                label.fields.append(row->fields.at(index));
            return label;
        };
        LabelRunObserver observer;
        writeLabels(path("direct." + extension), document, {format}, rows, observer);
        if (format == LabelFormat::Zpl) {
            // ZPL is plain text, so the two files must match byte for byte.
            EXPECT_EQ(bytesOf(path("command.zpl")), bytesOf(path("direct.zpl")));
            continue;
        }
        // Qt names and fills a font's subset by what the process drew before, so two processes' PDFs are
        // compared as they print and read.
        EXPECT_EQ(PdfText(path("command.pdf")), PdfText(path("direct.pdf")));
        // Pages 1 and 2 are rendered and compared as images, on top of the text comparison above.
        for (int page = 1; page <= 2; ++page)
            EXPECT_EQ(RenderPdfPage(path("command.pdf"), page), RenderPdfPage(path("direct.pdf"), page))
                << page;
    }
}

// Runs each parameterized LabelCommandTest once per shipped example.
INSTANTIATE_TEST_SUITE_P(Examples, LabelCommandTest, ::testing::Values("shelf", "shipping"));

// Fixture for the non-parameterized run tests; the folder helpers come from TempDirTest.
class LabelCommandRunTest : public TempDirTest {};

// A shard writes its own file, named with its index, holding the rows it takes.
TEST_F(LabelCommandRunTest, AShardWritesItsOwnFileNamedWithItsIndex) {
    // Two separate processes, each told its index out of two; both are given the same --out.
    for (const char* shard : {"0/2", "1/2"}) {
        const BatchFinished run = RunBatch({"--label", Example("shelf.vlabel"), "--format", "zpl", "--shard",
                                            shard, "--out", path("labels.zpl"), Example("shelf.csv")},
                                           dir());
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    }
    // The index is inserted before the extension, so one --out of labels.zpl gives labels-0.zpl
    // and labels-1.zpl and nothing else.
    EXPECT_EQ(filesIn(dir()), (QStringList{"labels-0.zpl", "labels-1.zpl"}));
    const std::vector<InputRow> rows = RowsOf(Example("shelf.csv"));
    const QList<ZplPage> odd = ReadZpl(bytesOf(path("labels-1.zpl")));
    // Shard 1 holds (n + 1) / 2 labels, the count of 0-based indexes 0, 2, 4 …; for 5 rows that is
    // 3.
    ASSERT_EQ(odd.size(), qsizetype((rows.size() + 1) / 2));
    // Its second label is the row at index 2, so shard 1 takes every other row starting from the
    // first.
    EXPECT_EQ(odd[1].texts.first().text, rows[2].fields.at(1));
}

// --format png writes one image per row, named with the row's number, at --dpi, each reading back.
TEST_F(LabelCommandRunTest, ImagesPerRowCarryTheRowsBarcode) {
    // One --out of shelf.png expands to shelf-N.png per row, N being the row's number.
    const BatchFinished run = RunBatch({"--label", Example("shelf.vlabel"), "--format", "png", "--dpi", "300",
                                        "--out", path("shelf.png"), Example("shelf.csv")},
                                       dir());
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const std::vector<InputRow> rows = RowsOf(Example("shelf.csv"));
    // Exactly one file per row and no other file in the folder.
    ASSERT_EQ(filesIn(dir()).size(), qsizetype(rows.size()));
    for (const InputRow& row : rows) {
        const QImage image(path(QStringLiteral("shelf-%1.png").arg(row.number)));
        ASSERT_FALSE(image.isNull()) << row.number;
        EXPECT_EQ(image.size(), QSize(827, 438)); // 70 x 37 mm at 300 dpi (826.8 x 437.01), rounded up
        // 300 dpi is 300 / 0.0254 ≈ 11811.02 dots per metre, which the PNG header stores as the
        // integer 11811.
        EXPECT_EQ(image.dotsPerMeterX(), 11811);
        // The band from pixel row 150 down to 437 (150 + 287), the full width; both decoders must
        // read it and return the row's data.
        const std::optional<DecodedBarcode> zxing = decodeWithZxing(image.copy(0, 150, 827, 287));
        const std::optional<DecodedBarcode> zbar = decodeWithZbar(image.copy(0, 150, 827, 287));
        ASSERT_TRUE(zxing && zbar) << row.number;
        EXPECT_EQ(zxing->text, row.data);
        EXPECT_EQ(zbar->text, row.data);
    }
}

// A label run of one file per row resumes as a batch does: the rows its report lists as written and those
// whose files exist are skipped, the others written, and the report taken up again lists every row.
TEST_F(LabelCommandRunTest, AFilePerRowRunResumesFromItsReport) {
    // The same resume scenario for each file-per-row format; PDF needs --per-row to write one file
    // per row.
    for (const char* format : {"png", "svg", "pdf"}) {
        const QString extension = QString::fromLatin1(format);
        const QString out = path(QStringLiteral("shelf.") + extension);
        const QString report = path(QStringLiteral("report-") + extension + QStringLiteral(".csv"));
        QStringList arguments{
            "--label", Example("shelf.vlabel"), "--format", format, "--out", out, "--report", report};
        if (extension == QLatin1String("pdf"))
            arguments << "--per-row";
        const BatchFinished first = RunBatch(arguments + QStringList{Example("shelf.csv")}, dir());
        ASSERT_EQ(first.exitCode, 0) << first.errors.toStdString();
        const QByteArray fullReport = bytesOf(report);
        const std::vector<InputRow> rows = RowsOf(Example("shelf.csv"));
        // One report line per row plus one more, e.g. 6 lines for 5 rows, counted by newlines.
        ASSERT_EQ(fullReport.count('\n'), qsizetype(rows.size()) + 1) << fullReport.toStdString();
        // As a run killed after its first row leaves them: row 1 listed and whole, the others not yet there.
        const QByteArray firstRecord =
            fullReport.left(fullReport.indexOf('\n', fullReport.indexOf('\n') + 1) + 1);
        writeBytes(report, firstRecord);
        const QString firstFile = path(QStringLiteral("shelf-1.") + extension);
        // Row 1's file gets content no run would write, so a rewrite on resume would be detected
        // below.
        writeBytes(firstFile, "row 1 as the first run left it");
        // Rows from index 1 on lose their files, as if the run had not reached them.
        for (std::size_t i = 1; i < rows.size(); ++i)
            QFile::remove(path(QStringLiteral("shelf-%1.").arg(rows[i].number) + extension));
        const BatchFinished resumed =
            RunBatch(arguments + QStringList{"--resume", report, Example("shelf.csv")}, dir());
        ASSERT_EQ(resumed.exitCode, 0) << resumed.errors.toStdString();
        // Row 1 is both listed in the report and present on disk, so resume leaves it untouched.
        EXPECT_EQ(bytesOf(firstFile), "row 1 as the first run left it") << format;
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_TRUE(QFile::exists(path(QStringLiteral("shelf-%1.").arg(rows[i].number) + extension)));
        // After resume the report holds the same bytes as the full run's report, the resumed rows
        // appended after row 1.
        EXPECT_EQ(bytesOf(report), fullReport) << format;
    }
}

// What each example's barcode reads as: its code, behind the SSCC's application identifier for shipping.
QString ExpectedData(const QString& example, const QString& code) {
    // Shipping barcodes carry the "00" identifier before the code, so the decoded text is compared
    // with that prefix; shelf codes are compared as they stand.
    return example == QLatin1String("shipping") ? QStringLiteral("00") + code : code;
}

QString WithoutGs1Marks(QString text) {
    // Strips every parenthesis and a leading "]C1", so decoders that add these marks to GS1 data
    // compare equal to the plain digits.
    return text.remove(QRegularExpression(QStringLiteral("[()]|^\\]C1")));
}

// --format svg and --format pdf --per-row write one file per row, named as the images are: each file's
// barcode reads back as its row's, and its text is there as text.
TEST_F(LabelCommandRunTest, SvgAndPdfPerRowCarryTheRowsBarcodeAndText) {
    // A format and the options it needs for one file per row.
    struct Case {
        const char* format;
        QStringList options;
    };
    for (const char* example : {"shelf", "shipping"}) {
        const std::vector<InputRow> rows = RowsOf(Example(example + QStringLiteral(".csv")));
        for (const Case& c : {Case{"svg", {}}, Case{"pdf", {"--per-row"}}}) {
            // Output name per example and format, e.g. "shelf-svg.svg" or "shipping-pdf.pdf"; %2
            // is used twice.
            const QString out = path(QStringLiteral("%1-%2.%2").arg(example, c.format));
            const BatchFinished run =
                RunBatch(QStringList{"--label", Example(example + QStringLiteral(".vlabel")), "--format",
                                     c.format, "--out", out, Example(example + QStringLiteral(".csv"))} +
                             c.options,
                         dir());
            ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
            for (const InputRow& row : rows) {
                // Derives each row's file name from --out and the row number, the same naming the
                // command applies.
                const QString file = labelImageName(out, row.number);
                const bool svg = QLatin1String(c.format) == QLatin1String("svg");
                // SVG is rasterized at 300 dpi and PDF rendered as a page, so both decoders can
                // read the barcode from pixels.
                const QImage picture = svg ? RenderSvgAt(file, 300) : RenderPdfPage(file);
                ASSERT_FALSE(picture.isNull()) << file.toStdString();
                const std::optional<DecodedBarcode> zxing = decodeWithZxing(picture);
                const std::optional<DecodedBarcode> zbar = decodeWithZbar(picture);
                ASSERT_TRUE(zxing && zbar) << file.toStdString();
                EXPECT_EQ(WithoutGs1Marks(zxing->text), ExpectedData(example, row.data));
                EXPECT_EQ(WithoutGs1Marks(zbar->text), ExpectedData(example, row.data));
                const QString second = row.fields.at(1);
                // SVG text is read from its text elements and PDF text through pdftotext, so the
                // second column must be real text, not only drawn shapes.
                if (svg)
                    EXPECT_TRUE(SvgTexts(file).contains(second)) << SvgTexts(file).join(" | ").toStdString();
                else
                    EXPECT_TRUE(PdfText(file).contains(second)) << second.toStdString();
            }
        }
    }
    // One file per row and format, besides the renderings read above.
    const QStringList written = QDir(dir()).entryList({"*.svg", "*.pdf"}, QDir::Files);
    // Counted after the loops: 2 formats × (shelf rows + shipping rows), every file ending in .svg
    // or .pdf in the folder.
    EXPECT_EQ(written.size(),
              qsizetype(2 * (RowsOf(Example("shelf.csv")).size() + RowsOf(Example("shipping.csv")).size())))
        << written.join(' ').toStdString();
}

// --printer hands the finished ZPL to lp, its arguments as a list: a queue's name reaches lp whole, never a
// shell. A fake lp on PATH records what it was given, or fails as lp does for an unknown queue.
TEST_F(LabelCommandRunTest, APrinterQueueTakesTheZplRaw) {
    // The fake lp goes into bin; prepending bin to PATH makes the command find it before any
    // installed lp.
    writeFakeLp(path("bin"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", path("bin") + u':' + environment.value("PATH"));
    // The fake lp writes its records under this folder; the test then reads "arguments" and
    // "printed.zpl" from it.
    environment.insert("LP_RECORD", dir());
    // The semicolon would start a second command under a shell; the check below needs it to arrive
    // as one argument and no "pwned" file to appear.
    const QString queue = QStringLiteral("shelf; touch pwned");
    auto process = startBatchProcess(
        {"--label", Example("shelf.vlabel"), "--format", "zpl", "--printer", queue, Example("shelf.csv")},
        dir(), environment);
    const BatchFinished run = finishBatchProcess(*process);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QStringList arguments =
        QString::fromUtf8(bytesOf(path("arguments"))).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(arguments.size(), 5);
    // -d names the queue and -o raw asks lp to pass the ZPL on unchanged; the fifth argument is
    // not checked.
    EXPECT_EQ(arguments.mid(0, 4), (QStringList{"-d", queue, "-o", "raw"}));
    // Every CSV row reaches lp as a label.
    EXPECT_EQ(ReadZpl(bytesOf(path("printed.zpl"))).size(), qsizetype(RowsOf(Example("shelf.csv")).size()));
    EXPECT_FALSE(QFile::exists(path("pwned")));

    auto failing = startBatchProcess(
        {"--label", Example("shelf.vlabel"), "--format", "zpl", "--printer", "unknown", Example("shelf.csv")},
        dir(), environment);
    const BatchFinished refused = finishBatchProcess(*failing);
    // lp's failure makes the status 1, and its message is passed on after the command's own line.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.errors,
              "vantrel-batch: --printer: lp could not send the labels to \"unknown\". lp: The printer "
              "or class does not exist.\n");

    // PATH now points at an empty folder, so no lp can be found at all.
    environment.insert("PATH", path("empty"));
    auto missing = startBatchProcess(
        {"--label", Example("shelf.vlabel"), "--format", "zpl", "--printer", "zebra", Example("shelf.csv")},
        dir(), environment);
    const BatchFinished withoutLp = finishBatchProcess(*missing);
    EXPECT_EQ(withoutLp.exitCode, 1);
    // A missing lp is reported with the package that provides it, also with status 1.
    EXPECT_EQ(withoutLp.errors,
              "vantrel-batch: --printer: lp could not send the labels to \"zebra\". lp is not "
              "installed (package cups-client).\n");
}

// Each bad document, column or option combination is refused with status 2 and a single error
// line, before any output is written.
TEST_F(LabelCommandRunTest, BadDocumentsColumnsAndOptionsGetOneLine) {
    // A text object with a field the reader does not accept, which must be reported by its path,
    // objects[0].size.
    writeBytes(path("unknown.vlabel"), R"({"version": 1, "objects": [{"type": "text", "size": 9}]})");
    writeBytes(path("newer.vlabel"), R"({"version": 7})");
    // A file with no CSV header, for the case where the label needs a named column.
    writeBytes(path("codes.txt"), "4006381333931\n");
    // A CSV with EAN and Product but without the Price column the shelf label reads.
    writeBytes(path("short.csv"), "EAN,Product\n4006381333931,Milk\n");
    const QString shelf = Example("shelf.vlabel");
    struct Case {
        QStringList arguments;
        QString message;
    };
    // Each case pairs arguments with a fragment that must appear in the error line; fragments are
    // substrings, so some stop before the end of the message.
    const std::vector<Case> cases = {
        {{"--label", path("unknown.vlabel"), "--out", path("l.pdf"), path("short.csv")},
         "objects[0].size: unknown field"},
        {{"--label", path("newer.vlabel"), "--out", path("l.pdf"), path("short.csv")},
         "version: 7 is newer than this version of Vantrel reads (1)"},
        {{"--label", path("missing.vlabel"), "--out", path("l.pdf"), path("short.csv")}, "Cannot read label"},
        {{"--label", shelf, "--out", path("l.pdf"), path("short.csv")},
         "No column \"Price\" in the CSV header"},
        {{"--label", shelf, "--out", path("l.pdf"), path("codes.txt")},
         "--label uses the column \"Product\", which needs a CSV input."},
        {{"--label", shelf, "--format", "eps", "--out", path("l.eps"), path("short.csv")},
         "--format with --label must be pdf, zpl, png or svg, not \"eps\"."},
        {{"--label", shelf, "--format", "svg", "--dpi", "300", "--out", path("l.svg"), path("short.csv")},
         "--dpi with --label applies to --format zpl and png only: an SVG has no resolution."},
        {{"--label", shelf, "--format", "zpl", "--per-row", "--out", path("l.zpl"), path("short.csv")},
         "--per-row applies to --format pdf, png and svg: ZPL goes to the printer as one file."},
        {{"--per-row", "--out", dir(), path("short.csv")}, "--per-row applies only with --label."},
        {{"--label", shelf, "--format", "zpl", "--dpi", "250", "--out", path("l.zpl"), path("short.csv")},
         "--dpi with --format zpl must be 203, 300 or 600, not \"250\"."},
        {{"--label", shelf, "--dpi", "300", "--out", path("l.pdf"), path("short.csv")},
         "--dpi with --label applies to --format zpl and png only"},
        {{"--label", shelf, "--symbology", "qr", "--out", path("l.pdf"), path("short.csv")},
         "--symbology does not apply with --label"},
        {{"--label", shelf, path("short.csv")}, "--out is missing: give the file to write the labels into."},
        {{"--label", shelf, "--printer", "zebra", path("short.csv")},
         "--printer sends ZPL only: give --format zpl."},
        {{"--label", shelf, "--format", "zpl", "--printer", "-h", path("short.csv")},
         "--printer must name a printer queue, not \"-h\"."},
        {{"--label", shelf, "--format", "zpl", "--printer", "zebra", "--out", path("l.zpl"),
          path("short.csv")},
         "--out and --printer both say where the labels go: give one of them."},
        {{"--printer", "zebra", "--out", dir(), path("short.csv")}, "--printer applies only with --label."},
        {{"--label", shelf, "--zpl-text", "graphics", "--out", path("l.pdf"), path("short.csv")},
         "--zpl-text applies to --format zpl only."},
        {{"--label", shelf, "--resume", path("r.csv"), "--out", path("l.pdf"), path("short.csv")},
         "--resume with --label applies to one file per row (--format png, svg, or pdf --per-row)"},
        {{"--label", shelf, "--format", "zpl", "--report", path("r.csv"), "--out", path("l.zpl"),
          path("short.csv")},
         "--report with --label applies to one file per row"},
        {{"--label", shelf, "--format", "zpl", "--zpl-text", "bitmap", "--out", path("l.zpl"),
          path("short.csv")},
         "--zpl-text must be font or graphics, not \"bitmap\"."},
    };
    for (const Case& c : cases) {
        const BatchFinished run = RunBatch(c.arguments, dir());
        EXPECT_EQ(run.exitCode, 2) << c.arguments.join(' ').toStdString();
        // Exactly one newline, so one line, whatever the message.
        EXPECT_EQ(run.errors.count(u'\n'), 1) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(c.message)) << run.errors.toStdString();
    }
    // Only the four inputs written above remain: no refused run created l.pdf or any other file.
    EXPECT_EQ(filesIn(dir()), (QStringList{"codes.txt", "newer.vlabel", "short.csv", "unknown.vlabel"}));
}

// A document of one 100 x 70 mm label holding `objects` (JSON), with `extra` fields at its top.
QByteArray LabelJson(const QByteArray& objects, const QByteArray& extra = QByteArray(),
                     const QByteArray& sheet = R"("pageWidth": 100, "pageHeight": 70, "labelWidth": 100,
                                                   "labelHeight": 70, "horizontalPitch": 100, "verticalPitch": 70)") {
    // Builds the JSON by concatenation: `extra` must end in ", " and `objects` is placed inside
    // the array as given, so callers pass valid fragments.
    return R"({"version": 1, )" + extra + R"("sheet": {)" + sheet + R"(}, "objects": [)" + objects + "]}";
}

// Left without its closing brace so cases can append more fields and close it themselves, e.g.
// kTextAt0 + "}".
const QByteArray kTextAt0 = R"({"type": "text", "text": "{code}", "x": 0, "y": 0, "width": 50, "height": 10)";

// One refused document: its name gives the written file, the format to request, and the expected
// message fragment.
struct HostileCase {
    const char* name;
    // Written to disk only when `file` is empty.
    QByteArray document; // written to <name>.vlabel; empty when `file` names what --label reads
    const char* format;
    QString message;
    // "fifo", "folder" and "large" are markers replaced by a path built in the test; any other
    // value, such as /dev/zero, is used as the path directly.
    QString file = {}; // what --label reads instead of the document: a device, a FIFO, a folder
};

// Parameterized over refused documents, one instantiation below per case.
class LabelHostileTest : public TempDirTest, public ::testing::WithParamInterface<HostileCase> {};

// A document beyond what a printer or a page holds is refused before anything is read or written: status
// 2, one line naming the field and the bound, no file, and no wait on a device or a pipe.
TEST_P(LabelHostileTest, IsRefusedInOneLineNamingTheBoundAndWritesNothing) {
    const HostileCase& c = GetParam();
    // A separate output folder, so the final check sees only what the command wrote.
    QDir(dir()).mkdir(QStringLiteral("out"));
    writeBytes(path("codes.csv"), "EAN,Product\n4006381333931,Milk\n");
    QString document = c.file;
    if (document == QLatin1String("fifo")) {
        document = path("fifo.vlabel");
        // A FIFO with no writer; a reader opening it would block, so the test can only end
        // promptly if the command refuses it before reading.
        ASSERT_EQ(::mkfifo(document.toLocal8Bit().constData(), 0600), 0);
    } else if (document == QLatin1String("folder")) {
        document = path("folder.vlabel");
        QDir(dir()).mkdir(QStringLiteral("folder.vlabel"));
    } else if (document == QLatin1String("large")) {
        // Sparse: 64 MiB and one byte of a document that would read as valid JSON up to there.
        document = path("large.vlabel");
        QFile large(document);
        ASSERT_TRUE(large.open(QIODevice::WriteOnly));
        // resize sets the length without writing data, giving a file one byte over 64 MiB.
        ASSERT_TRUE(large.resize(64 * 1024 * 1024 + 1));
    } else if (document.isEmpty()) {
        // The document is written under the case's name, e.g. text-box-1e6.vlabel.
        document = path(QString::fromLatin1(c.name) + QStringLiteral(".vlabel"));
        writeBytes(document, c.document);
    }
    const QString format = QString::fromLatin1(c.format);
    QStringList arguments = {
        "--label", document, "--format", format, "--out", path("out/labels." + format), path("codes.csv")};
    // ZPL and PNG runs ask for 600 dpi, the resolution the dot and pixel bounds in the cases are
    // computed at.
    if (format == QLatin1String("zpl") || format == QLatin1String("png"))
        arguments << "--dpi"
                  << "600";
    const BatchFinished run = RunBatch(arguments, dir());
    EXPECT_EQ(run.exitCode, 2) << run.errors.toStdString();
    EXPECT_EQ(run.errors.count(u'\n'), 1) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(c.message)) << run.errors.toStdString();
    // The error line must carry no raw escape character (0x1B), even when a field name in the
    // document contains one.
    EXPECT_FALSE(run.errors.contains(QChar(0x1B))) << run.errors.toStdString();
    // Nothing at all in out, not even a partial output.
    EXPECT_EQ(filesIn(path("out")), QStringList());
}

// Among the bounds below: 1500 mm at 600 dpi is 1500 / 25.4 × 600 ≈ 35433.07, reported as 35433
// for ZPL (over 32000) and 35434 for PNG, whose 35434² ≈ 1.26e9 pixels exceed 100000000.
INSTANTIATE_TEST_SUITE_P(
    Documents, LabelHostileTest,
    ::testing::Values(
        HostileCase{"text-box-1e6", LabelJson(R"({"type": "text", "width": 1e6, "height": 10})"), "zpl",
                    "objects[0].width: must be from 0 to 2000 mm, not 1000000."},
        HostileCase{"image-box-3m", LabelJson(R"({"type": "image", "png": "", "width": 10, "height": 3000})"),
                    "png", "objects[0].height: must be from 0 to 2000 mm, not 3000."},
        HostileCase{"text-at-1e308", LabelJson(R"({"type": "text", "x": 1e308, "width": 10, "height": 10})"),
                    "zpl", "objects[0].x: must be from -2000 to 2000 mm, not 1e+308."},
        HostileCase{"text-right-of-label",
                    LabelJson(R"({"type": "text", "x": 100, "width": 10, "height": 10})"), "pdf",
                    "objects[0]: lies wholly outside the label of 100 x 70 mm."},
        HostileCase{"box-above-label", LabelJson(R"({"type": "box", "y": -20, "width": 10, "height": 20})"),
                    "zpl", "objects[0]: lies wholly outside the label of 100 x 70 mm."},
        HostileCase{"point-size-1e308", LabelJson(kTextAt0 + R"(, "pointSize": 1e308})"), "pdf",
                    "objects[0].pointSize: must be from 1 to 500 pt, not 1e+308."},
        HostileCase{"point-size-0.5", LabelJson(kTextAt0 + R"(, "pointSize": 0.5})"), "zpl",
                    "objects[0].pointSize: must be from 1 to 500 pt, not 0.5."},
        HostileCase{"copies-1e9", LabelJson(kTextAt0 + "}", R"("copies": 1000000000, )"), "pdf",
                    "copies: must be from 1 to 99999, not 1000000000."},
        HostileCase{"copies-100000", LabelJson(kTextAt0 + "}", R"("copies": 100000, )"), "zpl",
                    "copies: must be from 1 to 99999, not 100000."},
        HostileCase{"copies-0", LabelJson(kTextAt0 + "}", R"("copies": 0, )"), "zpl",
                    "copies: must be from 1 to 99999, not 0."},
        HostileCase{
            "label-1km",
            LabelJson(kTextAt0 + "}", {},
                      R"("pageWidth": 1e6, "pageHeight": 1e6, "labelWidth": 1e6, "labelHeight": 1e6)"),
            "png", "sheet: The page and its labels must be at most 2000 mm a side."},
        HostileCase{
            "zpl-beyond-32000-dots",
            LabelJson(kTextAt0 + "}", {},
                      R"("pageWidth": 1500, "pageHeight": 70, "labelWidth": 1500, "labelHeight": 70)"),
            "zpl",
            "the label of 1500 x 70 mm is 35433 x 1654 dots at 600 dpi; ZPL takes at most 32000 dots "
            "a side."},
        HostileCase{
            "png-beyond-pixels",
            LabelJson(kTextAt0 + "}", {},
                      R"("pageWidth": 1500, "pageHeight": 1500, "labelWidth": 1500, "labelHeight": 1500)"),
            "png",
            "the label of 1500 x 1500 mm is 35434 x 35434 pixels at 600 dpi; an image takes at "
            "most 100000000 pixels."},
        HostileCase{"unknown-locale", LabelJson(kTextAt0 + "}", R"("locale": "xx_YY", )"), "pdf",
                    "locale: \"xx_YY\" is no locale Qt knows; write one such as \"de_DE\" or \"en_US\"."},
        HostileCase{"counter-beyond-bound",
                    LabelJson(R"({"type": "text", "text": "{counter:1:1:21}", "width": 50, "height": 10})"),
                    "zpl", "objects[0]: Name template: {counter:1:1:21} at position 1 must be"},
        HostileCase{"escaped-field-name", LabelJson(R"({"type": "line", "\u001b[31mred\nline": 1})"), "zpl",
                    "objects[0].\\u001B[31mred\\nline: unknown field"},
        HostileCase{"device", {}, "zpl", "not a regular file", QStringLiteral("/dev/zero")},
        HostileCase{"fifo", {}, "pdf", "not a regular file", QStringLiteral("fifo")},
        HostileCase{"folder", {}, "pdf", "not a regular file", QStringLiteral("folder")},
        HostileCase{"large",
                    {},
                    "zpl",
                    "larger than the 64 MiB a label document may take",
                    QStringLiteral("large")}));

// A file that does not fit on the disk (a small file-size limit, which the child inherits) is named as the
// system names it, with status 1 as a batch's rows without files; nothing is left behind.
TEST_F(LabelCommandRunTest, AFileThatDoesNotFitOnTheDiskSaysWhy) {
    // 300 rows, more than the 20000-byte file size limit below leaves room for.
    QByteArray csv = "EAN,Product,Price\n";
    for (int row = 1; row <= 300; ++row)
        csv += QStringLiteral("4006381333931,Item %1,1.99\n").arg(row).toUtf8();
    writeBytes(path("products.csv"), csv);
    for (const char* format : {"zpl", "pdf"}) {
        QDir(dir()).mkdir(QString::fromLatin1(format));
        BatchFinished run;
        {
            // The limit applies only inside this block; the child started within it inherits it,
            // and the test process gets its limit back when `small` goes out of scope.
            const FileSizeLimit small(20000);
            run = RunBatch({"--label", Example("shelf.vlabel"), "--format", format, "--out",
                            path(QString::fromLatin1(format) + "/labels." + format), path("products.csv")},
                           dir());
        }
        EXPECT_EQ(run.exitCode, 1) << format << run.errors.toStdString();
        EXPECT_EQ(run.errors.count(u'\n'), 1) << run.errors.toStdString();
        // The system's own message for a file over the size limit ends the single error line.
        EXPECT_TRUE(run.errors.trimmed().endsWith("File too large")) << run.errors.toStdString();
        // The partly written output is gone after the failure.
        EXPECT_EQ(filesIn(path(QString::fromLatin1(format))), QStringList()) << format;
    }
}

// A cell of 4 MB fails its row in one line naming the bound, without drawing it; the other rows print.
TEST_F(LabelCommandRunTest, ACellBeyondTheTextBoundFailsItsRow) {
    writeBytes(path("products.csv"),
               "EAN,Product,Price\n4006381333931," + QByteArray(4 << 20, 'x') + ",1\n4006381333931,Milk,2\n");
    const BatchFinished run = RunBatch(
        {"--label", Example("shelf.vlabel"), "--format", "zpl", "--out", path("l.zpl"), path("products.csv")},
        dir());
    EXPECT_EQ(run.exitCode, 1);
    // Only row 1 is named, with its object and the bound of 10000 characters.
    EXPECT_EQ(run.errors, "vantrel-batch: row 1: objects[0]: the text has 4194304 characters, more than the "
                          "10000 a label takes.\n");
    // Row 2 still prints, so the ZPL holds one label.
    EXPECT_EQ(ReadZpl(bytesOf(path("l.zpl"))).size(), 1);
}

// A row whose barcode cannot be made is named and makes the status 1; the other rows get their labels.
TEST_F(LabelCommandRunTest, ARowThatFailsIsNamedAndTheOthersWritten) {
    writeBytes(path("products.csv"),
               "EAN,Product,Price\n4006381333931,Milk,1\n4006381333932,Bread,2\n5901234123457,Tea,3\n");
    const BatchFinished run = RunBatch(
        {"--label", Example("shelf.vlabel"), "--format", "zpl", "--out", path("l.zpl"), path("products.csv")},
        dir());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.startsWith("vantrel-batch: row 2: ")) << run.errors.toStdString();
    // Two labels, from rows 1 and 3.
    EXPECT_EQ(ReadZpl(bytesOf(path("l.zpl"))).size(), 2);
}

// A row whose text cannot fit is placed and named with its object, exit status 0; text the printer's font
// lacks is drawn as graphics, said once for the run whatever the number of rows.
TEST_F(LabelCommandRunTest, TextThatDoesNotFitAndTextDrawnAsGraphicsAreSaid) {
    LabelDocument document;
    // A one-label sheet whose values are used as given.
    document.sheet = {50, 20, 1, 1, 50, 20, 0, 0, 50, 20, {}, {}, {}};
    LabelText text;
    text.text = QStringLiteral("{column:Name}");
    text.fit = TextFit::Wrap;
    // One wrapping text box of 46 × 6 mm placed 2 mm from the corner, filled from the Name column.
    document.objects = {{QRectF(2, 2, 46, 6), text}};
    saveLabelDocument(path("text.vlabel"), document);
    // Row 2 repeats a 40-character sentence 20 times, too much for the box; rows 3 and 4 use
    // Cyrillic and Greek text.
    writeBytes(path("names.csv"), "Code,Name\n1,Milk\n2," +
                                      QByteArray("Whole milk pasteurised and homogenised. ").repeated(20) +
                                      "\n3,Молоко\n4,Γάλα\n");
    for (const char* format : {"pdf", "zpl"}) {
        const BatchFinished run = RunBatch({"--label", path("text.vlabel"), "--format", format, "--out",
                                            path("names.out"), path("names.csv")},
                                           dir());
        EXPECT_EQ(run.exitCode, 0) << format;
        QStringList expected;
        // Only ZPL gets the font warning, naming the first such row, 3, even though row 4 also
        // needs it; PDF output has no such line.
        if (QLatin1String(format) == QLatin1String("zpl"))
            expected << QStringLiteral(
                "vantrel-batch: Row 3 has text in a script the printer's font lacks: such "
                "text is drawn as graphics in the document's font.");
        expected << QStringLiteral("vantrel-batch: row 2: objects[0]: text does not fit its box at 5 pt.");
        // The lines must match this list exactly and in order, so the warning for row 2's text
        // comes after the script line in ZPL.
        EXPECT_EQ(run.errors.trimmed().split(u'\n'), expected) << format;
    }
}

// A counter counts every label placed, copies included, and two shards count as the whole run does; prices
// are written as the document's locale writes them and the date is the run's. In ZPL each copy is a label of
// its own, since ^PQ would repeat the first copy's number.
TEST_F(LabelCommandRunTest, CountersCountEveryLabelAsOneRunWould) {
    LabelDocument document;
    document.sheet = {50, 20, 1, 1, 50, 20, 0, 0, 50, 20, {}, {}, {}};
    // Three copies of each row, so five rows give 15 labels.
    document.copies = 3;
    document.locale = QStringLiteral("de_DE");
    LabelText text;
    // A counter, the Price column formatted with two decimals, and the current year, all in one
    // text.
    text.text = QStringLiteral("No {counter:100:1:4} {column:Price:%.2f} {date:yyyy}");
    document.objects = {{QRectF(2, 2, 46, 6), text}};
    saveLabelDocument(path("count.vlabel"), document);
    writeBytes(path("prices.csv"), "Code,Price\n1,1.5\n2,2\n3,0.25\n4,10\n5,7\n");
    // Prices as the de_DE locale writes them, with a comma as decimal mark, e.g. 1.5 becomes
    // "1,50".
    const QStringList prices = {"1,50", "2,00", "0,25", "10,00", "7,00"};
    const QString year = QString::number(QDate::currentDate().year());
    QStringList expected;
    // Counter values run 100 + row × 3 + copy, zero-padded to four digits: row 0 gives 0100–0102,
    // row 4 gives 0112–0114.
    for (int row = 0; row < 5; ++row)
        for (int copy = 0; copy < 3; ++copy)
            expected << QStringLiteral("No %1 %2 %3")
                            .arg(100 + row * 3 + copy, 4, 10, QLatin1Char('0'))
                            .arg(prices[row], year);
    const QStringList common = {"--label", path("count.vlabel"), path("prices.csv")};
    // Collects the first text of every ZPL label, one per label, in file order.
    const auto zplTexts = [](const QString& file) {
        QStringList texts;
        for (const ZplPage& page : ReadZpl(bytesOf(file)))
            texts << page.texts.first().text;
        return texts;
    };

    const BatchFinished whole =
        RunBatch(common + QStringList{"--format", "zpl", "--out", path("whole.zpl")}, dir());
    ASSERT_EQ(whole.exitCode, 0) << whole.errors.toStdString();
    EXPECT_EQ(zplTexts(path("whole.zpl")), expected);
    // No ^PQ quantity command, so copies are written as separate labels, each with its own
    // counter.
    EXPECT_FALSE(bytesOf(path("whole.zpl")).contains("^PQ"));
    QStringList sharded;
    for (const char* shard : {"0/2", "1/2"}) {
        const BatchFinished run = RunBatch(
            common + QStringList{"--format", "zpl", "--shard", shard, "--out", path("part.zpl")}, dir());
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    }
    sharded << zplTexts(path("part-0.zpl")) << zplTexts(path("part-1.zpl"));
    // Sorting is enough to match `expected`, as every entry starts "No " with a four-digit
    // counter, so string order is counter order.
    sharded.sort();
    EXPECT_EQ(sharded, expected);

    const BatchFinished pdf =
        RunBatch(common + QStringList{"--format", "pdf", "--out", path("whole.pdf")}, dir());
    ASSERT_EQ(pdf.exitCode, 0) << pdf.errors.toStdString();
    const QString pdfText = PdfText(path("whole.pdf"));
    // The PDF must contain each of the 15 expected lines.
    for (const QString& label : expected)
        EXPECT_TRUE(pdfText.contains(label)) << label.toStdString();

    // A price that is no number fails its row alone, in one line naming the object and the value.
    writeBytes(path("bad.csv"), "Code,Price\n1,1.5\n2,free\n3,2\n");
    const BatchFinished bad = RunBatch(
        {"--label", path("count.vlabel"), "--format", "zpl", "--out", path("bad.zpl"), path("bad.csv")},
        dir());
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.errors, "vantrel-batch: row 2: objects[0]: {column:Price}: \"free\" is not a number.\n");
    // Rows 1 and 3 print with 3 copies each: 2 × 3 = 6 labels.
    EXPECT_EQ(ReadZpl(bytesOf(path("bad.zpl"))).size(), 6);
}

// An EAN-13 with its check digit, from twelve digits.
QString Ean13(qint64 twelveDigits) {
    // Pads to twelve digits with leading zeros.
    const QString digits = QStringLiteral("%1").arg(twelveDigits, 12, 10, QLatin1Char('0'));
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i)
        sum += digits.at(i).digitValue() * (i % 2 == 0 ? 1 : 3);
    // The check digit brings the sum up to the next multiple of ten: (10 − 89 % 10) % 10 = 1,
    // giving 4006381333931; a sum already ending in 0 gives 0.
    return digits + QString::number((10 - sum % 10) % 10);
}

// One run mix for the jobs test: format, optional shard, and whether PDF writes a file per row.
struct JobsCase {
    const char* format;
    const char* shard;   // empty for every row
    bool perRow = false; // --per-row: a PDF file for each row
};

// Parameterized over the JobsCase values listed below.
class LabelJobsTest : public TempDirTest, public ::testing::WithParamInterface<JobsCase> {};

// --jobs 2 and 4 write what --jobs 1 writes, in row order over several windows of rows, and name a bad row
// in the middle the same way; with --shard 1/2, which takes that row, the shard's own file.
TEST_P(LabelJobsTest, AnyNumberOfJobsWritesWhatOneJobWrites) {
    const QString format = QString::fromLatin1(GetParam().format);
    const QString shard = QString::fromLatin1(GetParam().shard);
    QByteArray csv = "EAN,Product,Price\n";
    for (int row = 1; row <= 150; ++row) {
        // Row 75 gets a code with a wrong check digit, so the same middle row fails in each run;
        // the others get valid EAN-13 codes.
        const QString code = row == 75 ? QStringLiteral("4006381333932") : Ean13(400638100000 + row);
        // The product is quoted with an embedded comma and doubled quotes, e.g. "Item 3,
        // ""boxed""", so quoted CSV fields are exercised under several jobs.
        csv +=
            QStringLiteral("%1,\"Item %2, \"\"boxed\"\"\",%3.99\n").arg(code).arg(row).arg(row % 10).toUtf8();
    }
    writeBytes(path("products.csv"), csv);
    // Shard 1/2 writes labels-1.<ext>, as the shard test above shows; a run without a shard writes
    // labels.<ext>.
    const QString suffix = shard.isEmpty() ? QString() : QStringLiteral("-1");
    std::vector<BatchFinished> runs;
    for (const int jobs : {1, 2, 4}) {
        const QString folder = QStringLiteral("jobs%1").arg(jobs);
        QDir(dir()).mkdir(folder);
        QStringList arguments = {"--label",
                                 Example("shelf.vlabel"),
                                 "--format",
                                 format,
                                 "--jobs",
                                 QString::number(jobs),
                                 "--out",
                                 path(folder + "/labels." + format),
                                 path("products.csv")};
        if (!shard.isEmpty())
            arguments << "--shard" << shard;
        if (format == "png")
            arguments << "--dpi"
                      << "100";
        if (GetParam().perRow)
            arguments << "--per-row";
        // The same arguments for each of 1, 2 and 4 jobs, each into its own folder.
        runs.push_back(RunBatch(arguments, dir()));
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // Each run fails only through row 75, so each has status 1 and the same error text as the
        // one-job run.
        EXPECT_EQ(runs[i].exitCode, 1) << runs[i].errors.toStdString();
        EXPECT_EQ(runs[i].errors, runs[0].errors);
    }
    EXPECT_TRUE(runs[0].errors.startsWith("vantrel-batch: row 75: ")) << runs[0].errors.toStdString();
    const QString first = path("jobs1/labels" + suffix + "." + format);
    for (const char* folder : {"jobs2", "jobs4"}) {
        SCOPED_TRACE(folder);
        const QString other = path(QString::fromLatin1(folder) + "/labels" + suffix + "." + format);
        if (format == "zpl") {
            // 150 rows less the failing one give 149 labels; shard 1/2 takes the 75 odd rows, and
            // without row 75 that leaves 74.
            EXPECT_EQ(ReadZpl(bytesOf(first)).size(), shard.isEmpty() ? 149 : 74);
            EXPECT_EQ(bytesOf(other), bytesOf(first));
        } else if (format == "pdf" && !GetParam().perRow) {
            EXPECT_EQ(PdfText(other), PdfText(first));
            // Pages 1 and 4 of the combined PDF are rendered and compared.
            for (const int page : {1, 4})
                EXPECT_EQ(RenderPdfPage(other, page), RenderPdfPage(first, page)) << page;
        } else {
            const QStringList files = filesIn(path("jobs1"));
            EXPECT_EQ(files.size(), shard.isEmpty() ? 149 : 74);
            // The same file names in both folders, so no row is missing or numbered differently.
            EXPECT_EQ(filesIn(path(QString::fromLatin1(folder))), files);
            for (qsizetype i = 0; i < files.size(); ++i) {
                const QString mine = path(QString::fromLatin1(folder) + u'/' + files[i]);
                const QString theirs = path("jobs1/" + files[i]);
                // Qt names a PDF's font subset by what the process drew before: PDFs compare as they read,
                // a sample of them, as reading each takes a process.
                if (format != "pdf") {
                    ASSERT_EQ(bytesOf(mine), bytesOf(theirs)) << files[i].toStdString();
                } else if (i % 25 == 0 || i == files.size() - 1) {
                    ASSERT_EQ(PdfText(mine), PdfText(theirs)) << files[i].toStdString();
                }
            }
        }
    }
}

// Formats with and without shard 1/2, plus per-row PDF without a shard.
INSTANTIATE_TEST_SUITE_P(FormatsAndShards, LabelJobsTest,
                         ::testing::Values(JobsCase{"zpl", ""}, JobsCase{"pdf", ""}, JobsCase{"png", ""},
                                           JobsCase{"svg", ""}, JobsCase{"pdf", "", true},
                                           JobsCase{"zpl", "1/2"}, JobsCase{"pdf", "1/2"},
                                           JobsCase{"png", "1/2"}, JobsCase{"svg", "1/2"}));

// Waits until `process` catches `signal` (its handler is in place, as /proc shows); false when it ends or a
// minute passes first. A wait for a state, not a measure of speed.
bool WaitForSignalHandler(const QProcess& process, int signal) {
    // One minute from now on the monotonic clock, unaffected by changes to the wall-clock time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    const QString status = QStringLiteral("/proc/%1/status").arg(process.processId());
    while (std::chrono::steady_clock::now() < deadline && process.state() != QProcess::NotRunning) {
        for (const QByteArray& line : bytesOf(status).split('\n')) {
            // SigCgt is a hex mask of the signals the process catches, bit N−1 for signal N; for
            // SIGINT (2) that is bit 1.
            if (line.startsWith("SigCgt:") &&
                (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1)
                return true;
        }
        // Polls /proc every 20 ms until the handler shows, the process ends or the deadline
        // passes.
        QThread::msleep(20);
    }
    return false;
}

// One stop scenario: the format and where the rows come from.
struct StopCase {
    const char* format;
    bool heldPipe; // the rows come through a pipe that stays open; else from a long file
};

// Parameterized over the StopCase values listed below.
class LabelStopTest : public TempDirTest, public ::testing::WithParamInterface<StopCase> {};

// SIGINT stops a run on two jobs with status 130: images up to the last row counted, each whole and without
// a gap, and no PDF or ZPL file at all, also while the run waits for rows from a pipe.
TEST_P(LabelStopTest, SigintStopsTheRunAndLeavesNoPartialFile) {
    const QString format = QString::fromLatin1(GetParam().format);
    // Many more rows than the run can finish before the signal, so SIGINT lands mid-run.
    constexpr int kRows = 20000;
    QByteArray csv = "EAN,Product,Price\n";
    for (int row = 1; row <= kRows; ++row)
        csv += QStringLiteral("%1,Item %2,1.99\n").arg(Ean13(400638100000 + row)).arg(row).toUtf8();
    QDir(dir()).mkdir(QStringLiteral("out"));
    QStringList arguments = {"--label", Example("shelf.vlabel"),     "--format", format, "--jobs", "2",
                             "--out",   path("out/labels." + format)};
    if (format == "png")
        arguments << "--dpi"
                  << "100";
    if (GetParam().heldPipe) {
        // "--csv -" reads the rows from the process's standard input, which the test writes and
        // never closes.
        arguments << "--csv"
                  << "-";
    } else {
        writeBytes(path("products.csv"), csv);
        arguments << path("products.csv");
    }
    const std::unique_ptr<QProcess> process = startBatchProcess(arguments, dir());
    if (GetParam().heldPipe) {
        // The header and every whole row before the one with "Item 30,", cut at the newline that
        // precedes it, so the run holds rows to work on and then waits for more.
        process->write(csv.left(csv.lastIndexOf('\n', csv.indexOf("Item 30,")) + 1)); // 28 whole rows
        ASSERT_TRUE(process->waitForBytesWritten(60000));
        // Until the handler is in place, SIGINT would end the process by default, so the test
        // waits for it before signalling.
        ASSERT_TRUE(WaitForSignalHandler(*process, SIGINT));
    } else {
        // For PNG from a file, at least 20 images must exist before the signal.
        ASSERT_TRUE(waitForFiles(path("out"), 20, *process));
    }
    ASSERT_EQ(::kill(pid_t(process->processId()), SIGINT), 0);
    const BatchFinished finished = finishBatchProcess(*process);
    // 130 is 128 + 2, the shell convention for a process stopped by SIGINT.
    EXPECT_EQ(finished.exitCode, 130) << finished.errors.toStdString();
    const QStringList written = filesIn(path("out"));
    // Only the last error line is checked; earlier lines are not.
    const QString last = finished.errors.trimmed().section(u'\n', -1);
    if (format != "png") {
        EXPECT_TRUE(written.isEmpty()) << written.join(' ').toStdString();
        EXPECT_EQ(last, "vantrel-batch: Stopped: no file was written.");
        return;
    }
    EXPECT_EQ(last, QStringLiteral("vantrel-batch: Stopped: %1 files were written, each whole; no other was "
                                   "started.")
                        .arg(written.size()));
    // At least the 20 files awaited, and fewer than all rows, or the signal arrived too late to
    // test anything.
    ASSERT_GE(written.size(), 20);
    ASSERT_LT(written.size(), kRows) << "the signal came after the run";
    // Files are numbered 1 to N with no gap, so the rows written are the first N of the input.
    for (int row = 1; row <= written.size(); ++row) {
        const QString name = QStringLiteral("labels-%1.png").arg(row);
        ASSERT_TRUE(written.contains(name)) << name.toStdString();
    }
    // The highest-numbered file still loads, so the last image written is complete.
    EXPECT_FALSE(QImage(path("out/labels-%1.png").arg(written.size())).isNull());
}

// PNG reads a long file; ZPL and PDF read a held pipe.
INSTANTIATE_TEST_SUITE_P(Formats, LabelStopTest,
                         ::testing::Values(StopCase{"png", false}, StopCase{"zpl", true},
                                           StopCase{"pdf", true}));

} // namespace vantrel
