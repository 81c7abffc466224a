/*
 * Tests for runBatchExport, which takes a BarcodeGenerator, a list of codes, BatchOptions and a
 * BatchObserver, writes one file per row into a folder and returns BatchCounts. Each test builds
 * options over a temporary folder from the TempDirTest fixture. It then checks the counts, the
 * names and bytes of the files left behind, and what the observer saw. RecordingObserver records
 * each rowDone, each point where pending events are processed, and can ask for a cancel.
 * VerifyingObserver intercepts each read-back verdict and can overwrite it to plant mismatches.
 * Several tests run the same batch on one and two jobs to show both produce the same files, names
 * and counts.
 */
#include "barcode/AppError.h"
#include "datalist/BatchExport.h"
#include "datalist/BatchFileNames.h"
#include "export/FileNames.h"
#include "tests/support/FileContents.h"
#include "tests/support/Gs1Cases.h"
#include "tests/support/PngPixels.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>

#include <zint.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vantrel {

namespace {

// Records when the run reports and asks, and cancels once a given number of rows is done.
class RecordingObserver : public BatchObserver {
public:
    // The default of -1 means cancelRequested never holds, because rows.size() is never negative.
    explicit RecordingObserver(int cancelAfterRows = -1) : m_cancelAfterRows(cancelAfterRows) {}

    // The run's reports are appended here, so rows.size() is the number of rows reported done so
    // far.
    void rowDone(const BatchCounts& counts) override { rows.push_back(counts); }
    void processPendingEvents() override { eventPoints.push_back(int(rows.size())); }
    // The check is an equality, so it holds only while exactly that many rows are reported; with 4
    // the run sees it after the fourth rowDone and stops with four files.
    bool cancelRequested() const override { return int(rows.size()) == m_cancelAfterRows; }

    std::vector<BatchCounts> rows;
    std::vector<int> eventPoints; // rows done when events were processed

private:
    int m_cancelAfterRows;
};

// Builds "C1" up to "C<count>", so with numbered names row n lands in n.png.
QStringList codes(int count) {
    QStringList codes;
    for (int i = 1; i <= count; ++i)
        codes << QStringLiteral("C%1").arg(i);
    return codes;
}

// Records each verdict and turns the given rows' into mismatches, as a misprint would.
class VerifyingObserver : public BatchObserver {
public:
    // The verdict is recorded before any planting, so verdicts shows what was actually decoded.
    // The replacement goes through the reference, so the run counts the planted DoesNotReadBack
    // instead.
    void rowVerified(int row, Verification& verification) override {
        verdicts.push_back({row, verification.verdict});
        if (plantedRows.contains(row)) {
            verification = Verification{};
            verification.verdict = Verdict::DoesNotReadBack;
            verification.failure = ReadBackFailure::NothingRead;
        }
    }

    // Rows are 1-based, matching the row numbers passed to rowVerified.
    QList<int> plantedRows;
    std::vector<std::pair<int, Verdict>> verdicts;
};

// Gives each test a fresh folder from TempDirTest and a generator set to Code 128.
class BatchRunTest : public TempDirTest {
protected:
    void SetUp() override { generator.set(&BarcodeSettings::symbology, Symbology{BARCODE_CODE128}); }
    // Fields in order: the folder with its trailing slash, the format, names from data off and
    // overwriting off.
    BatchOptions batchOptions(ExportFormat format = ExportFormat::PNG) const {
        return {folderWithDelimiter(dir()), format, false, false};
    }
    // Hidden files are listed too, so an unnamed file left behind by a writer would show up in the
    // comparison.
    QStringList files() const { return QDir(dir()).entryList(QDir::Files | QDir::Hidden); }

    BarcodeGenerator generator;
};

} // namespace

// An empty folder becomes the root "/", and a folder that already ends in a slash keeps just that
// one.
TEST(FolderWithDelimiter, AddsOneSlashAndMakesEmptyTheRoot) {
    EXPECT_EQ(folderWithDelimiter(QString()), QStringLiteral("/"));
    EXPECT_EQ(folderWithDelimiter(QStringLiteral("/tmp/out")), QStringLiteral("/tmp/out/"));
    EXPECT_EQ(folderWithDelimiter(QStringLiteral("/tmp/out/")), QStringLiteral("/tmp/out/"));
}

// Every GS1 element string of the table as one list: the rows libzint refuses are counted with its message
// unchanged, in row order, and take no file; the valid ones, in either bracket style, are written.
TEST_F(BatchRunTest, FailedRowsCarryLibzintsMessage) {
    // The table is run as GS1-128 under the shared GS1 settings, so libzint's answer here matches
    // what the batch will get.
    generator.setSettings(gs1Settings(Symbology{BARCODE_GS1_128}));
    QStringList list;
    QList<FailedRow> refused;
    QStringList written;
    // The expected outcome of each row is decided by asking libzint directly. list.size() after
    // the append is the 1-based row, so the third case is named 3.png or refused as row 3.
    for (const Gs1Case& row : kGs1Cases) {
        list << QString::fromUtf8(row.text);
        const QString message = libzintMessage(list.last(), generator.settings());
        if (message.isEmpty())
            written << QStringLiteral("%1.png").arg(list.size());
        else
            refused.append({list.size(), message});
    }
    RecordingObserver observer;
    const BatchCounts counts = runBatchExport(generator, codesFromList(list), batchOptions(), observer);
    // Every refused row is counted, but failedRows keeps at most kListedMismatchRows of them, in
    // row order.
    EXPECT_EQ(counts.errors, refused.size());
    ASSERT_EQ(counts.failedRows.size(), std::min(refused.size(), kListedMismatchRows));
    for (qsizetype i = 0; i < counts.failedRows.size(); ++i) {
        EXPECT_EQ(counts.failedRows[i].row, refused[i].row);
        EXPECT_EQ(counts.failedRows[i].error, refused[i].error);
    }
    QStringList names = files();
    names.sort();
    EXPECT_EQ(names, written);
}

TEST_F(BatchRunTest, ProcessesEventsAfterRowsOneElevenTwentyOne) {
    RecordingObserver observer;
    // With 23 rows the run processes events after rows 1, 11 and 21, that is after the first row
    // and then every ten.
    const BatchCounts counts = runBatchExport(generator, codesFromList(codes(23)), batchOptions(), observer);
    EXPECT_EQ(counts.total, 23);
    EXPECT_EQ(counts.saved, 23);
    EXPECT_EQ(counts.errors, 0);
    EXPECT_EQ(observer.rows.size(), 23u);
    EXPECT_EQ(observer.eventPoints, std::vector<int>({1, 11, 21}));
    EXPECT_EQ(files().size(), 23);
}

TEST_F(BatchRunTest, CancelStopsBeforeTheNextRow) {
    // The cancel is seen after the fourth row is reported, so rows 5 to 10 are never written, yet
    // total still counts all 10.
    RecordingObserver observer(4);
    const BatchCounts counts = runBatchExport(generator, codesFromList(codes(10)), batchOptions(), observer);
    EXPECT_EQ(counts.saved, 4);
    EXPECT_EQ(counts.total, 10);
    EXPECT_EQ(files(), QStringList({"1.png", "2.png", "3.png", "4.png"}));
}

// The workers generate with generators of their own: the window's symbol, which its SVG and EPS exports
// write, stays the one it shows.
TEST_F(BatchRunTest, LeavesTheGeneratorsOwnSymbolAlone) {
    BarcodeBitmap shown;
    QString error;
    // This fills the generator's own symbol with "SHOWN" before the batch runs.
    ASSERT_TRUE(generator.generateBarcode(shown, QStringLiteral("SHOWN"), generator.settings(), error));
    RecordingObserver observer;
    runBatchExport(generator, codesFromList({"FIRST", "LAST"}), batchOptions(ExportFormat::SVG), observer);
    ASSERT_NE(generator.symbol(), nullptr);
    // After a batch of FIRST and LAST, the generator's symbol text must still read SHOWN.
    EXPECT_STREQ(reinterpret_cast<const char*>(generator.symbol()->text), "SHOWN");
}

// The window's zoom may sit between whole pixels per module; the dialog's files, as the command's, never do.
TEST_F(BatchRunTest, WritesAZoomBetweenWholePixelsAtTheNearestWholePixels) {
    RecordingObserver observer;
    // Each window zoom is paired with the scale the file must be written at: 0.7 becomes 0.5, 1.3
    // becomes 1.5 and 2.0 stays 2.0.
    for (const auto& [zoom, written] :
         {std::pair{0.7f, 0.5f}, std::pair{1.3f, 1.5f}, std::pair{2.0f, 2.0f}}) {
        SCOPED_TRACE(zoom);
        generator.set(&BarcodeSettings::scale, zoom);
        BatchOptions options = batchOptions();
        // Overwriting lets every pass replace 1.png, where otherwise later passes would write
        // 1_1.png, 1_2.png.
        options.overwriteExisting = true;
        ASSERT_EQ(runBatchExport(generator, codesFromList({"Korvath"}), options, observer).saved, 1);
        BarcodeSettings whole = generator.settings();
        whole.scale = written;
        SymbolPtr symbol;
        BarcodeBitmap expected;
        QString error;
        // The expected pixel size comes from generating the same code directly at the rounded
        // scale.
        ASSERT_TRUE(generateBarcode(symbol, expected, QStringLiteral("Korvath"), whole, error));
        EXPECT_EQ(QImage(QDir(dir()).filePath(QStringLiteral("1.png"))).size(), expected.size());
        EXPECT_EQ(generator.settings().scale, zoom) << "the window keeps its zoom";
    }
}

TEST_F(BatchRunTest, WriterErrorPassesOnAfterTheEarlierFiles) {
    // A directory named 3.png can't be replaced by a file even when overwriting. So row 3 throws
    // AppError after rows 1 and 2 are reported and written.
    ASSERT_TRUE(QDir(dir()).mkdir(QStringLiteral("3.png")));
    RecordingObserver observer;
    BatchOptions options = batchOptions();
    options.overwriteExisting = true;
    EXPECT_THROW(runBatchExport(generator, codesFromList(codes(5)), options, observer), AppError);
    EXPECT_EQ(observer.rows.size(), 2u);
    EXPECT_EQ(files(), QStringList({"1.png", "2.png"}));
}

// On two threads the rows after the failing one are already written unnamed; none of them takes a name.
TEST_F(BatchRunTest, WriterErrorOnTwoThreadsLeavesOnlyTheEarlierFiles) {
    ASSERT_TRUE(QDir(dir()).mkdir(QStringLiteral("3.png")));
    RecordingObserver observer;
    BatchOptions options = batchOptions();
    options.overwriteExisting = true;
    // Two jobs can have rows past 3 produced before the failure surfaces; the assertions show none
    // of them ends up named.
    options.jobs = 2;
    EXPECT_THROW(runBatchExport(generator, codesFromList(codes(40)), options, observer), AppError);
    EXPECT_EQ(observer.rows.size(), 2u);
    EXPECT_EQ(files(), QStringList({"1.png", "2.png"}));
}

// Codes alike in their first 20 characters give one name; each row still gets a file of its own, and a
// file from before the run is replaced once, when overwriting.
TEST_F(BatchRunTest, NamesFromDataNeverOverwriteAFileOfTheSameRun) {
    // All three share the 20-character prefix "PRODUCT-CODE-2024-00", which is the name every row
    // starts from.
    const QStringList codes = {"PRODUCT-CODE-2024-0001", "PRODUCT-CODE-2024-0002", "PRODUCT-CODE-2024-0003"};
    for (const bool overwrite : {false, true}) {
        const QString folder = path(overwrite ? QStringLiteral("overwriting") : QStringLiteral("keeping"));
        ASSERT_TRUE(QDir().mkpath(folder));
        // An empty file already holding the shared name before the run.
        QFile previous(folder + QStringLiteral("/PRODUCT-CODE-2024-00.png"));
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.close();
        RecordingObserver observer;
        const BatchOptions options{folderWithDelimiter(folder), ExportFormat::PNG, true, overwrite};
        EXPECT_EQ(runBatchExport(generator, codesFromList(codes), options, observer).saved, 3) << overwrite;
        QStringList expected = {"PRODUCT-CODE-2024-00.png", "PRODUCT-CODE-2024-00_1.png",
                                "PRODUCT-CODE-2024-00_2.png"};
        // Without overwriting, the earlier file keeps its name and the three rows take _1, _2 and
        // _3. With overwriting, row 1 replaces it, so it gains bytes, and rows 2 and 3 take _1 and
        // _2.
        if (!overwrite)
            expected << QStringLiteral("PRODUCT-CODE-2024-00_3.png");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), expected) << overwrite;
        EXPECT_EQ(previous.size() > 0, overwrite) << overwrite;
    }
}

// Every row after the first finds its name taken by the run; the search for a free one is short
// each time, so the window is asked to repaint only after the rows 1, 11, 21, ...
TEST_F(BatchRunTest, EqualNamesNeedNoLongSearch) {
    RecordingObserver observer;
    BatchOptions options = batchOptions();
    options.namesFromData = true;
    // Sixty identical codes make each row search past every earlier suffix. The event points still
    // fall every ten rows, so the search never adds extra event processing.
    const BatchCounts counts =
        runBatchExport(generator, codesFromList(QStringList(60, QStringLiteral("SAME"))), options, observer);
    EXPECT_EQ(counts.saved, 60);
    EXPECT_EQ(observer.eventPoints, std::vector<int>({1, 11, 21, 31, 41, 51}));
    EXPECT_EQ(files().size(), 60);
}

TEST_F(BatchRunTest, SymlinkIsATakenNameAndNeverWrittenThrough) {
    QTemporaryDir elsewhere;
    const QString outside = QDir(elsewhere.path()).filePath(QStringLiteral("outside.png"));
    ASSERT_TRUE(QFile(outside).open(QIODevice::WriteOnly));
    // 1.png starts as a symlink to an empty file in another folder.
    ASSERT_TRUE(QFile::link(outside, path(QStringLiteral("1.png"))));
    for (const bool overwrite : {false, true}) {
        RecordingObserver observer;
        BatchOptions options = batchOptions();
        options.overwriteExisting = overwrite;
        EXPECT_EQ(runBatchExport(generator, codesFromList(codes(1)), options, observer).saved, 1)
            << overwrite;
        // The file behind the link must stay empty on both passes.
        EXPECT_EQ(QFileInfo(outside).size(), 0) << overwrite;
    }
    // The first pass, not overwriting, treats the link as taken and writes 1_1.png. The second,
    // overwriting, replaces the link with a real 1.png, and 1_1.png remains from the first pass.
    EXPECT_EQ(files(), QStringList({"1.png", "1_1.png"}));
    EXPECT_FALSE(QFileInfo(path(QStringLiteral("1.png"))).isSymLink())
        << "overwriting replaced the link itself";
}

// Each writer's file, whether the writer holds its bytes or a library fills a path, is written unnamed
// and then named; nothing else is left in the folder.
TEST_F(BatchRunTest, EveryFormatsFileTakesItsName) {
    for (const ExportFormatInfo& info : kExportFormats) {
        const ExportFormat format = info.format;
        // Each format gets its own folder, named by the format's integer value, so leftovers of
        // one can't mask another.
        const QString folder = path(QString::number(int(format)));
        ASSERT_TRUE(QDir().mkpath(folder));
        RecordingObserver observer;
        const BatchOptions options{folderWithDelimiter(folder), format, false, false};
        EXPECT_EQ(runBatchExport(generator, codesFromList({"ROW"}), options, observer).saved, 1)
            << info.caption;
        // AllEntries also catches directories, and Hidden catches dot-files, so any leftover from
        // an unnamed write would make the count exceed one.
        const QStringList entries =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        ASSERT_EQ(entries.size(), 1) << info.caption;
        EXPECT_EQ(fileExtension(entries.first()), extensionFor(format)) << info.caption;
        // More than 100 bytes is a floor showing the file was actually filled, not just created.
        EXPECT_GT(QFileInfo(QDir(folder).filePath(entries.first())).size(), 100) << info.caption;
    }
}

// A QR Code prints no text of its own, so only the row's code can name the PDF.
TEST_F(BatchRunTest, EveryPdfCarriesItsRowsCodeAsTitle) {
    generator.set(&BarcodeSettings::symbology, Symbology{BARCODE_QRCODE});
    RecordingObserver observer;
    const QStringList codes = {"FIRST-ROW", "SECOND-ROW"};
    EXPECT_EQ(
        runBatchExport(generator, codesFromList(codes), batchOptions(ExportFormat::PDF), observer).saved, 2);
    for (int row = 0; row < codes.size(); ++row) {
        QFile pdf(path(QString::number(row + 1) + QStringLiteral(".pdf")));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << row;
        // The title is built as a byte-order mark followed by a zero high byte and the character's
        // low byte. That encodes only characters below 256, which covers these ASCII codes.
        QByteArray title = "\xFE\xFF"; // PDF text strings in UTF-16, as Qt writes them
        for (QChar c : codes[row])
            title.append(char(0)).append(char(c.unicode()));
        const QByteArray bytes = pdf.readAll();
        // Either the raw UTF-16 bytes or their upper-case hex form is accepted as the title.
        EXPECT_TRUE(bytes.contains(title) || bytes.contains(title.toHex().toUpper())) << row;
    }
}

TEST_F(BatchRunTest, VerifiedRunReadsEveryRowBackAndCountsPlantedMismatches) {
    // Code 128 PNG; 1,000 rows take about a second, under the sanitizers several.
    constexpr int kRows = 1000;
    // One case plants nothing; the other plants the third, the middle and the last row.
    const struct { QList<int> planted; } cases[] = {{{}}, {{3, 500, kRows}}};
    for (const auto& test : cases) {
        QTemporaryDir folder;
        VerifyingObserver observer;
        observer.plantedRows = test.planted;
        BatchOptions options{folderWithDelimiter(folder.path()), ExportFormat::PNG, false, false};
        options.verify = true;
        const BatchCounts counts = runBatchExport(generator, codesFromList(codes(kRows)), options, observer);
        EXPECT_EQ(counts.saved, kRows);
        ASSERT_EQ(observer.verdicts.size(), size_t(kRows));
        // One verdict per row, in row order, each Verified, because the observer records before
        // planting.
        for (int row = 1; row <= kRows; ++row) {
            EXPECT_EQ(observer.verdicts[row - 1].first, row);
            EXPECT_EQ(observer.verdicts[row - 1].second, Verdict::Verified) << row;
        }
        EXPECT_EQ(counts.mismatches, test.planted.size());
        // Three planted rows are within the listed limit, so mismatchRows lists them all.
        EXPECT_EQ(counts.mismatchRows, test.planted);
    }
}

TEST_F(BatchRunTest, VerifiesVectorFormatsFromTheSymbolsRasterAndSkipsUnwrittenRows) {
    for (const ExportFormat format : {ExportFormat::SVG, ExportFormat::PS, ExportFormat::PDF}) {
        QTemporaryDir folder;
        VerifyingObserver observer;
        BatchOptions options{folderWithDelimiter(folder.path()), format, false, false};
        options.verify = true;
        // The middle code is not Code 128 data, so it is an error and has no file to verify.
        const BatchCounts counts = runBatchExport(
            generator, codesFromList({QStringLiteral("A1"), QStringLiteral("\u0416"), QStringLiteral("B2")}),
            options, observer);
        // The middle row fails to generate, so it counts as an error and is never decoded; rows 1
        // and 3 are verified from the symbol's raster.
        EXPECT_EQ(counts.errors, 1) << int(format);
        EXPECT_EQ(counts.mismatches, 0) << int(format);
        const std::vector<std::pair<int, Verdict>> expected = {{1, Verdict::Verified},
                                                               {3, Verdict::Verified}};
        EXPECT_EQ(observer.verdicts, expected) << int(format);
    }
}

TEST_F(BatchRunTest, UnverifiedRunDecodesNothing) {
    VerifyingObserver observer;
    const BatchCounts counts = runBatchExport(generator, codesFromList(codes(3)), batchOptions(), observer);
    EXPECT_EQ(counts.saved, 3);
    // Without options.verify, rowVerified is never called.
    EXPECT_TRUE(observer.verdicts.empty());
    EXPECT_EQ(counts.mismatches, 0);
}

TEST_F(BatchRunTest, KeepsOnlyTheMismatchingRowsTheSummaryNames) {
    VerifyingObserver observer;
    // Seven planted mismatches are all counted, but mismatchRows keeps only the first five.
    observer.plantedRows = {2, 3, 5, 7, 11, 13, 17};
    BatchOptions options = batchOptions();
    options.verify = true;
    const BatchCounts counts = runBatchExport(generator, codesFromList(codes(20)), options, observer);
    EXPECT_EQ(counts.mismatches, 7);
    EXPECT_EQ(counts.mismatchRows, QList<int>({2, 3, 5, 7, 11}));
}

namespace {

// Every file of `folder` by name, with its bytes.
std::map<QString, QByteArray> folderContents(const QString& folder) {
    std::map<QString, QByteArray> contents;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        QFile file(QDir(folder).filePath(name));
        // An unopenable file is stored as a placeholder, so the map still shows the name.
        contents[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    return contents;
}

// Codes and names that meet, rows that fail and a file from before the run: what makes the order of names
// matter.
BatchCodes collidingRows() {
    static const QStringList codes = {"SAME", "SAME", QStringLiteral("\u0416"), "OTHER", "SAME/", "X",
                                      "Y",    "Z"};
    static const QStringList names = {"a", "a", "b", "", "a", "A:", "A", "a"};
    BatchCodes rows = codesFromList(codes);
    // nameAt is indexed from 0, while rows and file names count from 1.
    rows.nameAt = [](int index) { return names.at(index); };
    // The column name "label" is what the Column source and the {column:label} template look up.
    rows.nameColumn = QStringLiteral("label");
    return rows;
}

struct NamingCase {
    const char* label;
    // With no template, names come from the row number, or from the code when namesFromData is
    // set.
    std::optional<NameTemplate> naming;
    bool namesFromData;
    QStringList files;
};

// Traced examples. By number, the seeded 1.png pushes row 1 to 1_1.png and row 3 leaves no 3.png.
// By data, rows 1, 2 and 5 become SAME_1 to SAME_3 behind the seeded SAME.png. By column, the
// empty label of row 4 falls back to 4.png. By template, row 5 gives SAME-a_2.
std::vector<NamingCase> namingCases() {
    return {
        {"number",
         std::nullopt,
         false,
         {"1.png", "1_1.png", "2.png", "4.png", "5.png", "6.png", "7.png", "8.png"}},
        {"data",
         std::nullopt,
         true,
         {"OTHER.png", "SAME.png", "SAME_1.png", "SAME_2.png", "SAME_3.png", "X.png", "Y.png", "Z.png"}},
        {"column",
         NameTemplate::forSource(NameSource::Column, QStringLiteral("label")),
         false,
         {"4.png", "A.png", "A_1.png", "a.png", "a_1.png", "a_2.png", "a_3.png"}},
        {"template",
         NameTemplate(QStringLiteral("{data}-{column:label}")),
         false,
         {"OTHER-.png", "SAME-a.png", "SAME-a_1.png", "SAME-a_2.png", "X-A.png", "Y-A.png", "Z-a.png"}},
    };
}

} // namespace

// Two workers write the files, names and counts of one; names from the list's column and from templates
// are cleaned like names from data and collisions get suffixes.
TEST_F(BatchRunTest, NamesByEveryRuleAreTheSameOnOneAndTwoThreads) {
    for (const NamingCase& test : namingCases()) {
        std::map<QString, QByteArray> written[2];
        for (const int jobs : {1, 2}) {
            const QString folder =
                path(QStringLiteral("%1-%2").arg(QString::fromLatin1(test.label)).arg(jobs));
            ASSERT_TRUE(QDir().mkpath(folder));
            // Each folder is seeded with an empty file holding the first name the run would
            // choose. Since overwriting is off, it must survive and push its row to a suffix.
            QFile earlier(folder +
                          (test.namesFromData ? QStringLiteral("/SAME.png") : QStringLiteral("/1.png")));
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.close();
            BatchOptions options{folderWithDelimiter(folder), ExportFormat::PNG, test.namesFromData, false};
            options.jobs = jobs;
            options.naming = test.naming;
            RecordingObserver observer;
            const BatchCounts counts = runBatchExport(generator, collidingRows(), options, observer);
            // Seven of the eight rows are saved and one is an error, and all eight are reported
            // done.
            EXPECT_EQ(counts.saved, 7) << test.label << jobs;
            EXPECT_EQ(counts.total, 8) << test.label << jobs;
            EXPECT_EQ(counts.errors, 1) << test.label << jobs;
            EXPECT_EQ(counts.done, 8) << test.label << jobs;
            EXPECT_EQ(observer.rows.size(), 8u) << test.label << jobs;
            written[jobs - 1] = folderContents(folder);
        }
        QStringList names;
        for (const auto& [name, bytes] : written[0])
            names.append(name);
        QStringList expected = test.files;
        // The seeded file is expected alongside the written ones; it is added only when the case's
        // list doesn't already name it.
        if (!expected.contains(test.namesFromData ? QStringLiteral("SAME.png") : QStringLiteral("1.png")))
            expected.append(test.namesFromData ? QStringLiteral("SAME.png") : QStringLiteral("1.png"));
        expected.sort();
        EXPECT_EQ(names, expected) << test.label;
        // The two thread counts must leave identical maps of name to bytes, not just the same
        // names.
        EXPECT_TRUE(written[0] == written[1]) << test.label;
    }
}

// A cancel on two threads stops before the next row is named: the rows the workers made ahead leave
// nothing behind, and the folder holds exactly the files counted.
TEST_F(BatchRunTest, CancelOnTwoThreadsLeavesExactlyTheFilesCounted) {
    // The three cancel points are a first row, a middle one and one deep into the 40 rows, so
    // workers are likely to have made rows ahead.
    for (const int cancelAfter : {1, 7, 30}) {
        QTemporaryDir folder;
        RecordingObserver observer(cancelAfter);
        BatchOptions options{folderWithDelimiter(folder.path()), ExportFormat::PNG, false, false};
        options.jobs = 2;
        const BatchCounts counts = runBatchExport(generator, codesFromList(codes(40)), options, observer);
        // done equals the cancel point, because the cancel is seen right after that many rows are
        // reported.
        EXPECT_EQ(counts.done, cancelAfter);
        EXPECT_EQ(counts.saved, cancelAfter);
        QStringList expected;
        for (int row = 1; row <= cancelAfter; ++row)
            expected << QStringLiteral("%1.png").arg(row);
        // Sorted so the expectation has the same name order as entryList returns, for example
        // "10.png" before "2.png".
        expected.sort();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  expected)
            << cancelAfter;
    }
}
// PNG rows of symbols drawn as their module grid are built from the grid, and upright linear ones with their
// text from short bars; verified, they are decoded from the same pixels, and every file reads back by ZXing
// and zbar, truecolour and indexed.
TEST_F(BatchRunTest, VerifiesPngRowsBuiltFromTheModuleGrid) {
    const struct {
        const char* label;
        Symbology symbology;
        bool showText;
        int rotation;
        QString code;
        QString read; // what the decoders give, where it differs from the code
    } cases[] = {
        {"QR Code",
         Symbology{BARCODE_QRCODE},
         true,
         0,
         QStringLiteral("https://shop.example.com/p/ITEM-000001"),
         {}},
        {"QR Code turned 90",
         Symbology{BARCODE_QRCODE},
         true,
         90,
         QStringLiteral("https://shop.example.com/p/ITEM-2"),
         {}},
        {"Code 128 without text, turned 180",
         Symbology{BARCODE_CODE128},
         false,
         180,
         QStringLiteral("ITEM-000003"),
         {}},
        {"Code 128 with its text", Symbology{BARCODE_CODE128}, true, 0, QStringLiteral("ITEM-000004"), {}},
        {"Code 39 with its text", Symbology{BARCODE_CODE39}, true, 0, QStringLiteral("ITEM-6"), {}},
        {"GS1-128 with its text", Symbology{BARCODE_GS1_128}, true, 0,
         QStringLiteral("[01]09506000134352[21]00000005"), QStringLiteral("01095060001343522100000005")},
    };
    for (const auto& c : cases) {
        for (const PngColourType colours : {PngColourType::Truecolour, PngColourType::Indexed}) {
            const std::string label =
                std::string(c.label) + (colours == PngColourType::Indexed ? " indexed" : "");
            QTemporaryDir folder;
            // A fresh generator per case and colour type, so one case's rotation or text setting
            // can't leak into the next.
            BarcodeGenerator grid;
            grid.set(&BarcodeSettings::symbology, c.symbology);
            grid.set(&BarcodeSettings::showText, c.showText);
            grid.set(&BarcodeSettings::rotation, c.rotation);
            VerifyingObserver observer;
            BatchOptions options{folderWithDelimiter(folder.path()), ExportFormat::PNG, false, false};
            options.verify = true;
            options.pngColours = colours;
            const BatchCounts counts = runBatchExport(grid, codesFromList({c.code}), options, observer);
            EXPECT_EQ(counts.saved, 1) << label;
            EXPECT_EQ(counts.mismatches, 0) << label;
            const std::vector<std::pair<int, Verdict>> expected = {{1, Verdict::Verified}};
            EXPECT_EQ(observer.verdicts, expected) << label;
            const QByteArray png = readAll(folder.filePath(QStringLiteral("1.png")));
            // 3 and 2 are the PNG header's colour types for palette and truecolour images.
            EXPECT_EQ(pngColourType(png), colours == PngColourType::Indexed ? 3 : 2) << label;
            // The decoders must read the file, giving the GS1 case's element string without its
            // brackets.
            expectDecodersRead(png, c.read.isEmpty() ? c.code : c.read, true, label);
        }
    }
}

// The batch writes every file straight from libzint's raster, verifying or not: each file is still the one
// the main window's export writes from a copied raster.
struct RasterUseCase {
    const char* label;
    BarcodeSettings settings;
    QString code;
};

// Starts from default settings, sets the symbology, then lets the case change just the fields it
// needs.
BarcodeSettings settingsWith(Symbology symbology, const std::function<void(BarcodeSettings&)>& change) {
    BarcodeSettings settings;
    settings.symbology = symbology;
    change(settings);
    return settings;
}

// The parameter is an index into kExportFormats.
class BatchRasterUse : public TempDirTest, public ::testing::WithParamInterface<int> {};

TEST_P(BatchRasterUse, WritesTheBytesOfACopiedRaster) {
    const auto format = ExportFormat(GetParam());
    const std::vector<RasterUseCase> cases = {
        {"Code 128", settingsWith(Symbology{BARCODE_CODE128}, [](BarcodeSettings&) {}), "ABC-123"},
        {"QR Code turned 90",
         settingsWith(Symbology{BARCODE_QRCODE}, [](BarcodeSettings& s) { s.rotation = 90; }),
         "https://example.com/42"},
        {"GS1-128 boxed, colours",
         settingsWith(Symbology{BARCODE_GS1_128},
                      [](BarcodeSettings& s) {
                          s.borderFlags = BARCODE_BOX;
                          s.whitespace = 2;
                          s.foregroundColor = 0x402010;
                          s.backgroundColor = 0xE0F0FF;
                      }),
         "[01]09506000134352[21]00000001"},
        {"DataBar Expanded, scale 2",
         settingsWith(Symbology{BARCODE_DBAR_EXP}, [](BarcodeSettings& s) { s.scale = 2.0f; }),
         "[01]09506000134352[21]00000002"},
        {"UPC-A with add-on", settingsWith(Symbology{BARCODE_UPCA}, [](BarcodeSettings&) {}),
         "12345678901+12345"},
        {"EAN-13 with add-on, bound, low",
         settingsWith(Symbology{BARCODE_EANX},
                      [](BarcodeSettings& s) {
                          s.borderFlags = BARCODE_BIND;
                          s.borderWidth = 3;
                          s.barHeight = 2;
                      }),
         "501234567890+12"},
        {"Data Matrix boxed, whitespace, colours",
         settingsWith(Symbology{BARCODE_DATAMATRIX},
                      [](BarcodeSettings& s) {
                          s.borderFlags = BARCODE_BOX;
                          s.whitespace = 4;
                          s.foregroundColor = 0x402010;
                          s.backgroundColor = 0xE0F0FF;
                      }),
         "DM-0001"},
        {"PDF417 small, no text, turned 270",
         settingsWith(Symbology{BARCODE_PDF417},
                      [](BarcodeSettings& s) {
                          s.scale = 0.5f;
                          s.showText = false;
                          s.rotation = 270;
                      }),
         "PDF417 row"},
    };
    // PNG both ways: truecolour and indexed.
    const std::vector<PngColourType> pngKinds =
        format == ExportFormat::PNG ? std::vector{PngColourType::Truecolour, PngColourType::Indexed}
                                    : std::vector{PngColourType::Truecolour};
    for (const RasterUseCase& c : cases) {
        for (const PngColourType pngColours : pngKinds) {
            const std::string label =
                std::string(c.label) + (pngColours == PngColourType::Indexed ? " indexed" : "");
            BarcodeGenerator reference;
            reference.setSettings(c.settings);
            BarcodeBitmap copied;
            QString error;
            // The reference is generated by its own generator into a copied bitmap and written
            // through writeRowFile, the same path as the window's export.
            ASSERT_TRUE(reference.generateBarcode(copied, c.code, c.settings, error)) << label;
            const QString expectedFile = path(QStringLiteral("expected") + extensionFor(format));
            writeRowFile(copied, expectedFile, {format, pngColours}, reference, c.code);
            // The PDF creation time is removed from both sides, so files written at different
            // moments compare equal.
            const QByteArray expected = withoutPdfCreationTime(readAll(expectedFile));
            ASSERT_FALSE(expected.isEmpty()) << label;

            // The batch must match the reference byte for byte whether it verifies or not; each
            // setting writes into its own folder.
            for (const bool verify : {false, true}) {
                const QString folder =
                    path(QStringLiteral("%1-%2").arg(QString::fromStdString(label)).arg(verify));
                ASSERT_TRUE(QDir().mkpath(folder));
                BarcodeGenerator generator;
                generator.setSettings(c.settings);
                BatchOptions options{folderWithDelimiter(folder), format, false, false};
                options.verify = verify;
                options.pngColours = pngColours;
                // A plain BatchObserver is used, since this test checks only the written bytes.
                BatchObserver silent;
                const BatchCounts counts =
                    runBatchExport(generator, codesFromList({c.code}), options, silent);
                EXPECT_EQ(counts.saved, 1) << label << " verify " << verify;
                EXPECT_EQ(
                    withoutPdfCreationTime(readAll(folder + QStringLiteral("/1") + extensionFor(format))),
                    expected)
                    << label << " verify " << verify;
            }
        }
    }
}

// Each instance is named after its format's batchItem.
INSTANTIATE_TEST_SUITE_P(EveryFormat, BatchRasterUse, ::testing::Range(0, int(kExportFormats.size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(kExportFormats[std::size_t(info.param)].batchItem);
                         });

} // namespace vantrel
