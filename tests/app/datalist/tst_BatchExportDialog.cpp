/*
 * Drives BatchExportDialog, which writes one barcode file for each row of a code list into a
 * chosen folder, and checks its form, the files it writes and the summary it ends with. The
 * ExportDialogTest fixture clears the settings before each test, sets the generator to Code 128
 * and opens dialogs on the temporary folder. Its run helper clicks Ok and returns the last message
 * ScriptedPrompts recorded, which is the summary; runTo first picks the format, the naming and the
 * overwrite choice. Written files are read back by decoders, with SVG and PostScript rendered
 * first, and several tests compare the dialog's folder byte for byte with what the batch command
 * writes over the same list. Other tests cover folder checks, naming rules and templates,
 * remembered choices, stopping the threaded run, and the composite 2-D part.
 */
#include "app/RememberedFolders.h"
#include "app/datalist/BatchExportDialog.h"
#include "barcode/AppError.h"
#include "datalist/BatchFileNames.h"
#include "datalist/BatchSummary.h"
#include "datalist/CsvReader.h"
#include "datalist/DataListText.h"
#include "tests/support/Decoder.h"
#include "tests/support/Gs1Cases.h"
#include "tests/support/PngPixels.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <zint.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace vantrel {

namespace {

// Indexes into the format box, whose items run BMP, JPG, PNG, GIF, TIFF, EMF, SVG, PS, PDF; so 2
// is PNG, 6 is SVG and 7 is PS.
constexpr int kFormatPng = 2;
constexpr int kFormatSvg = 6;
constexpr int kFormatPs = 7;

// The whole file, or an empty array when the file cannot be opened, so a missing file reads as
// empty.
QByteArray readAll(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// The code a written file holds, read back by a real decoder; empty when it cannot be read.
QString decodedFile(const QString& file) {
    // Chooses how to read the file by its extension: SVG and PostScript are rendered to an image,
    // and any other file is loaded by QImage, which works out the raster format itself.
    QImage image;
    if (file.endsWith(QLatin1String(".svg")))
        image = renderSvgFile(file);
    else if (file.endsWith(QLatin1String(".ps")))
        image = renderEpsFile(file);
    else
        image = QImage(file);
    const std::optional<DecodedBarcode> decoded = decodeBarcode(image);
    return decoded ? decoded->text : QString();
}

class ExportDialogTest : public TempDirTest {
protected:
    void SetUp() override {
        QSettings().clear(); // the choices one test leaves are the next dialog's start
        // Code 128 is used unless a test sets another symbology or replaces the whole settings.
        generator.set(&BarcodeSettings::symbology, Symbology{BARCODE_CODE128});
    }

    // Replaces the dialog held in m_dialog, which deletes the one opened before. The returned
    // reference is valid only until the next open or the next assignment to m_dialog.
    BatchExportDialog& open(const QStringList& codes, const QString& folder) {
        m_dialog = std::make_unique<BatchExportDialog>(nullptr, generator, codesFromList(codes));
        m_dialog->folderEdit->setText(folder);
        m_dialog->show();
        return *m_dialog;
    }
    // Opens on the test's temporary folder.
    BatchExportDialog& open(const QStringList& codes) { return open(codes, dir()); }

    // Runs the export as a click on "Ok" and returns the summary (the last message shown).
    QString run(BatchExportDialog& dialog) {
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        // Empty when the run showed no message at all.
        return prompts.messages.isEmpty() ? QString() : prompts.messages.last();
    }

    // Ticking overwrite by a click asks a question, so a Yes is queued before the click to keep
    // the tick.
    QString runTo(const QStringList& codes, int format, bool fromData = false, bool overwrite = false) {
        BatchExportDialog& dialog = open(codes);
        dialog.formatBox->setCurrentIndex(format);
        dialog.dataNamesRadio->setChecked(fromData);
        if (overwrite) {
            prompts.answers.push_back(MessageAnswer::Yes);
            dialog.overwriteCheck->click();
        }
        return run(dialog);
    }

    // File names only, hidden ones included, sorted by name so that comparisons do not depend on
    // the order the run wrote the files.
    QStringList files(const QString& folder) const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QStringList files() const { return files(dir()); }

    ScriptedPrompts prompts;
    BarcodeGenerator generator;
    std::unique_ptr<BatchExportDialog> m_dialog;
};

} // namespace

// The dialog has a fixed size, with equal minimum and maximum. Its captions are bold while the
// radio texts are not, the editable format box starts at BMP, number names are chosen, the
// template field stays disabled until its rule is picked, and the progress controls are hidden
// until a run.
TEST_F(ExportDialogTest, StartsWithTheControlsAndTextsOfTheForm) {
    auto& dialog = open({"A"});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export Barcodes"));
    EXPECT_EQ(dialog.size(), QSize(361, 322));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.pathLabel->text(), QStringLiteral("Path:"));
    EXPECT_TRUE(dialog.pathLabel->font().bold());
    EXPECT_TRUE(dialog.formatLabel->font().bold());
    EXPECT_TRUE(dialog.namingGroup->font().bold());
    EXPECT_FALSE(dialog.dataNamesRadio->font().bold());
    EXPECT_EQ(dialog.folderEdit->toolTip(), QStringLiteral("Destination path."));
    EXPECT_EQ(dialog.browseButton->text(), QStringLiteral("Browse..."));
    EXPECT_EQ(dialog.formatBox->width(), 69);
    EXPECT_TRUE(dialog.formatBox->isEditable());
    QStringList items;
    for (int i = 0; i < dialog.formatBox->count(); ++i)
        items << dialog.formatBox->itemText(i);
    EXPECT_EQ(items, QStringList({"BMP", "JPG", "PNG", "GIF", "TIFF", "EMF", "SVG", "PS", "PDF"}));
    EXPECT_EQ(dialog.formatBox->currentText(), QStringLiteral("BMP"));
    EXPECT_EQ(dialog.namingGroup->title(), QStringLiteral("Filenames"));
    EXPECT_TRUE(dialog.numberNamesRadio->isChecked());
    EXPECT_EQ(dialog.dataNamesRadio->text(), QStringLiteral("From data"));
    EXPECT_EQ(dialog.columnNamesRadio->text(), QStringLiteral("Names from column"));
    EXPECT_EQ(dialog.templateNamesRadio->text(), QStringLiteral("Names from template"));
    EXPECT_EQ(dialog.templateEdit->text(), QStringLiteral("{row:05}-{data}"));
    EXPECT_FALSE(dialog.templateEdit->isEnabled());
    EXPECT_TRUE(dialog.templateErrorLabel->text().isEmpty());
    EXPECT_EQ(dialog.overwriteCheck->text(), QStringLiteral("Overwrite if exists"));
    EXPECT_FALSE(dialog.overwriteCheck->isChecked());
    EXPECT_FALSE(dialog.progressLabel->isVisible());
    EXPECT_FALSE(dialog.progressBar->isVisible());
    EXPECT_EQ(dialog.okButton->text(), QStringLiteral("Ok"));
    EXPECT_EQ(dialog.cancelButton->text(), QStringLiteral("Cancel"));
    // Each control must be findable by its object name.
    for (const char* name :
         {"pathLabel", "folderEdit", "browseButton", "formatLabel", "formatBox", "namingGroup",
          "numberNamesRadio", "dataNamesRadio", "columnNamesRadio", "templateNamesRadio", "templateEdit",
          "templateErrorLabel", "overwriteCheck", "progressLabel", "progressBar", "okButton", "cancelButton"})
        EXPECT_NE(dialog.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(ExportDialogTest, VerifiedRunListsTheFilesThatDoNotReadBackAndTheChoiceIsRemembered) {
    // Removes the remembered verify choice when the test ends, whatever the outcome.
    const auto forget = qScopeGuard([] { QSettings().remove(QStringLiteral("batch/verify")); });
    // After the settings were cleared, verification starts unticked.
    EXPECT_FALSE(open({"A"}).verifyCheck->isChecked());
    const struct {
        ColorValue foreground;
        int format;
        QString summary;
    } cases[] = {
        {0x000000, kFormatPng, QStringLiteral("Was saved 3 from 3 barcodes.\nAll files read back.")},
        {0x000000, kFormatSvg, QStringLiteral("Was saved 3 from 3 barcodes.\nAll files read back.")},
        {0xCCCCCC, kFormatPng,
         QStringLiteral("Was saved 3 from 3 barcodes.\n3 files do not read back: rows 1, 2, 3.")},
        // Red bars decode, but a till's red light does not see them.
        {0x0000FF, kFormatPng,
         QStringLiteral("Was saved 3 from 3 barcodes.\nAll files read back.\n3 files read back with "
                        "warnings: contrast too "
                        "low under a scanner's red light: rows 1, 2, 3.")},
    };
    // Black bars read back in both PNG and SVG. Light grey bars are written, but no file reads
    // back, so all three rows are listed.
    for (const auto& test : cases) {
        generator.set(&BarcodeSettings::foregroundColor, test.foreground);
        BatchExportDialog& dialog = open({"ONE-1", "TWO-2", "THREE-3"});
        dialog.formatBox->setCurrentIndex(test.format);
        dialog.verifyCheck->setChecked(true);
        EXPECT_EQ(run(dialog), test.summary);
    }
    // The check was ticked for the last run, so the next dialog starts ticked. Unticking it on
    // that dialog, with no run, is remembered as well.
    EXPECT_TRUE(open({"A"}).verifyCheck->isChecked());
    m_dialog->verifyCheck->setChecked(false);
    EXPECT_FALSE(open({"A"}).verifyCheck->isChecked());
}

// "Indexed colours" is a choice for PNG alone, however the format was picked, and off while a run goes on.
TEST_F(ExportDialogTest, IndexedColoursAreOfferedForPngOnly) {
    BatchExportDialog& dialog = open({"A"});
    // Beside the format, whole, and clear of the names.
    const QRect check = dialog.indexedPngCheck->geometry();
    // The check gets at least its size hint's width and sits below the format box's top edge.
    EXPECT_GE(check.width(), dialog.indexedPngCheck->sizeHint().width());
    EXPECT_GT(check.top(), dialog.formatBox->geometry().top());
    EXPECT_FALSE(check.intersects(dialog.namingGroup->geometry()));
    EXPECT_FALSE(check.intersects(dialog.overwriteCheck->geometry()));
    EXPECT_FALSE(dialog.indexedPngCheck->isEnabled()); // BMP comes first
    // Stepping through every format index, only PNG enables the check.
    for (int format = 0; format < dialog.formatBox->count(); ++format) {
        dialog.formatBox->setCurrentIndex(format);
        EXPECT_EQ(dialog.indexedPngCheck->isEnabled(), format == kFormatPng) << format;
    }
    dialog.formatBox->setCurrentIndex(kFormatPng);
    // setBusy(true), as during a run, disables the check even with PNG chosen, and setBusy(false)
    // enables it again.
    dialog.setBusy(true);
    EXPECT_FALSE(dialog.indexedPngCheck->isEnabled());
    dialog.setBusy(false);
    EXPECT_TRUE(dialog.indexedPngCheck->isEnabled());
    dialog.formatBox->lineEdit()->selectAll();
    QTest::keyClicks(dialog.formatBox->lineEdit(), QStringLiteral("PNGX")); // no format: writes BMP
    EXPECT_FALSE(dialog.indexedPngCheck->isEnabled());
    // Backspace turns "PNGX" back into "PNG", a listed format, so the check follows the typed text
    // and not just the chosen index.
    QTest::keyClick(dialog.formatBox->lineEdit(), Qt::Key_Backspace);
    EXPECT_TRUE(dialog.indexedPngCheck->isEnabled());
}

// Each open reads the choice the previous dialog left: ticked after one click, cleared after the
// next. PNG is chosen first because the check is disabled for BMP.
TEST_F(ExportDialogTest, IndexedColoursAreRemembered) {
    EXPECT_FALSE(open({"A"}).indexedPngCheck->isChecked());
    m_dialog->formatBox->setCurrentIndex(kFormatPng);
    m_dialog->indexedPngCheck->click();
    EXPECT_TRUE(open({"A"}).indexedPngCheck->isChecked());
    m_dialog->formatBox->setCurrentIndex(kFormatPng);
    m_dialog->indexedPngCheck->click();
    EXPECT_FALSE(open({"A"}).indexedPngCheck->isChecked());
}

// Indexed files hold the truecolour files' pixels in fewer bytes, and both decoders read them.
TEST_F(ExportDialogTest, IndexedRunWritesTheTruecolourPixelsInFewerBytes) {
    const QStringList codes = {"ONE-1", "TWO-2", "THREE-3"};
    for (const bool indexed : {false, true}) {
        // Separate folders, so the same name can be compared between the two sides.
        const QString folder = indexed ? QStringLiteral("indexed") : QStringLiteral("truecolour");
        BatchExportDialog& dialog = open(codes, path(folder));
        prompts.answers.push_back(MessageAnswer::Yes); // create the folder
        dialog.formatBox->setCurrentIndex(kFormatPng);
        dialog.indexedPngCheck->setChecked(indexed);
        EXPECT_EQ(run(dialog), QStringLiteral("Was saved 3 from 3 barcodes."));
    }
    EXPECT_EQ(files(path("indexed")), QStringList({"1.png", "2.png", "3.png"}));
    // Number names start at 1, so file r holds codes[r - 1].
    for (int row = 1; row <= 3; ++row) {
        const QString name = QStringLiteral("%1.png").arg(row);
        const QByteArray indexed = readAll(path(QStringLiteral("indexed/") + name));
        expectIndexedTwin(indexed, readAll(path(QStringLiteral("truecolour/") + name)), name.toStdString());
        expectDecodersRead(indexed, codes[row - 1], true, name.toStdString());
    }
}

// Return on the focused Ok button, Enter in the folder field and Escape on the dialog neither
// start a run nor close the dialog: the result stays 0, and there are no files and no messages.
TEST_F(ExportDialogTest, EnterAndEscapeNeitherRunNorClose) {
    auto& dialog = open({"A"});
    dialog.okButton->setFocus();
    QTest::keyClick(&dialog, Qt::Key_Return);
    QTest::keyClick(dialog.folderEdit, Qt::Key_Enter);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// Three runs into one folder: the first writes 1..3, the second finds those names taken and adds
// "_1" to each, and the third overwrites.
TEST_F(ExportDialogTest, NumbersThenUniqueNamesThenReplacesAndEveryFileDecodes) {
    const QStringList codes = {"ONE-1", "TWO-2", "THREE-3"};
    EXPECT_EQ(runTo(codes, kFormatPng), QStringLiteral("Was saved 3 from 3 barcodes."));
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(m_dialog->isVisible());
    // Once the run ends, the dialog is hidden and accepted while the label and the bar keep the
    // final count.
    EXPECT_EQ(m_dialog->progressLabel->text(), QStringLiteral("3 from 3. 0 errors."));
    EXPECT_EQ(m_dialog->progressBar->value(), 3);
    EXPECT_EQ(files(), QStringList({"1.png", "2.png", "3.png"}));

    runTo(codes, kFormatPng);
    EXPECT_EQ(files(), QStringList({"1.png", "1_1.png", "2.png", "2_1.png", "3.png", "3_1.png"}));

    // Before the overwriting run, 2.png is removed and 1.png is emptied. The run writes 1, 2 and 3
    // again and leaves the "_1" files alone, and every file decodes to its row's code.
    ASSERT_TRUE(QFile::remove(path("2.png")));
    ASSERT_TRUE(QFile(path("1.png")).resize(0));
    EXPECT_EQ(runTo(codes, kFormatPng, false, true), QStringLiteral("Was saved 3 from 3 barcodes."));
    EXPECT_EQ(files(), QStringList({"1.png", "1_1.png", "2.png", "2_1.png", "3.png", "3_1.png"}));
    for (int row = 0; row < 3; ++row) {
        for (const QString& name : {QStringLiteral("%1.png"), QStringLiteral("%1_1.png")})
            EXPECT_EQ(decodedFile(path(name.arg(row + 1))), codes[row]) << name.arg(row + 1).toStdString();
    }
    EXPECT_EQ(QImage(path("1.png")).size(), QImage(path("1_1.png")).size()); // no margin added
}

// Cleaning drops '/', ':' and the line break. A 30-character code is cut to its first 20,
// "ABCDEFGHIJKLMNOPQRST". "/:?<>|" has nothing left after cleaning, so it takes its row number, 3.
TEST_F(ExportDialogTest, NamesFromDataAreCleanedCutOrTheRowNumber) {
    const QStringList codes = {"AB/CD:12", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD", "/:?<>|", "LINE\nBREAK"};
    EXPECT_EQ(runTo(codes, kFormatPng, true), QStringLiteral("Was saved 4 from 4 barcodes."));
    EXPECT_EQ(files(), QStringList({"3.png", "ABCD12.png", "ABCDEFGHIJKLMNOPQRST.png", "LINEBREAK.png"}));
    EXPECT_EQ(decodedFile(path("ABCD12.png")), codes[0]);
    EXPECT_EQ(decodedFile(path("3.png")), codes[2]);
}

TEST_F(ExportDialogTest, EqualCleanedNamesAreNumberedOrReplaced) {
    // Both codes clean to "SAME1": row 1 takes the name and row 2 gets "_1".
    const QStringList codes = {"SAME/1", "SAME:1"};
    runTo(codes, kFormatPng, true);
    EXPECT_EQ(files(), QStringList({"SAME1.png", "SAME1_1.png"}));
    EXPECT_EQ(decodedFile(path("SAME1.png")), codes[0]);
    EXPECT_EQ(decodedFile(path("SAME1_1.png")), codes[1]);

    // Overwriting replaces the file from before the run, never one the run itself wrote.
    ASSERT_TRUE(QFile::remove(path("SAME1_1.png")));
    // With SAME1_1.png removed and SAME1.png emptied, overwriting replaces SAME1.png with row 1,
    // while row 2 still takes the suffix instead of replacing what row 1 has just written.
    ASSERT_TRUE(QFile(path("SAME1.png")).resize(0));
    EXPECT_EQ(runTo(codes, kFormatPng, true, true), QStringLiteral("Was saved 2 from 2 barcodes."));
    EXPECT_EQ(files(), QStringList({"SAME1.png", "SAME1_1.png"}));
    EXPECT_EQ(decodedFile(path("SAME1.png")), codes[0]);
    EXPECT_EQ(decodedFile(path("SAME1_1.png")), codes[1]);
}

// The window's zoom between whole pixels per module: the files take the nearest whole pixels, which both
// decoders read, and the summary says so.
TEST_F(ExportDialogTest, ZoomBetweenWholePixelsIsWrittenAtTheNearestWholePixels) {
    // Scale 0.7 falls between whole pixels per module. The summary reports scale 0.5, one pixel
    // per module, as the nearest whole size, and each of the two decoders must read the file on
    // its own.
    generator.set(&BarcodeSettings::scale, 0.7f);
    EXPECT_EQ(runTo({"Korvath"}, kFormatPng),
              QStringLiteral(
                  "Was saved 1 from 1 barcodes.\nWritten at scale 0.5, 1 px per module: the zoom's scale 0.7 "
                  "lies between whole pixels, which draw codes that do not read."));
    const QImage written(path("1.png"));
    const std::optional<DecodedBarcode> zxing = decodeWithZxing(written);
    const std::optional<DecodedBarcode> zbar = decodeWithZbar(written);
    EXPECT_EQ(zxing ? zxing->text : QString(), QStringLiteral("Korvath"));
    EXPECT_EQ(zbar ? zbar->text : QString(), QStringLiteral("Korvath"));
}

// The generator refuses row 2's code, so row 2 writes no file and the summary counts one error,
// quoting libzint's message for row 2. Row 3 keeps the name 3.png instead of moving up.
TEST_F(ExportDialogTest, RowThatFailsToGenerateKeepsItsNumberAndCountsAsError) {
    const QStringList codes = {"FIRST", QStringLiteral("\u0416"), "THIRD"};
    EXPECT_EQ(runTo(codes, kFormatPng), QStringLiteral("Was saved 2 from 3 barcodes.\n1 errors.\nrow 2: ") +
                                            libzintMessage(codes[1], generator.settings()));
    // The progress label counts the error too.
    EXPECT_EQ(m_dialog->progressLabel->text(), QStringLiteral("2 from 3. 1 errors."));
    EXPECT_EQ(files(), QStringList({"1.png", "3.png"}));
    EXPECT_EQ(decodedFile(path("3.png")), codes[2]);
}

// Rows libzint draws with a warning are written, read back, and named in the summary with the warning.
TEST_F(ExportDialogTest, RowsWithLibzintsWarningAreWrittenAndNamedInTheSummary) {
    // Data Matrix writes rows 1 and 3 with libzint's ECI warning and row 2 without one. All three
    // are written and decode, and only the warned rows are listed.
    generator.set(&BarcodeSettings::symbology, Symbology{BARCODE_DATAMATRIX});
    const QStringList codes = {QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442"), "ABC",
                               QStringLiteral("\u041C\u0438\u0440")};
    const QString eci = QStringLiteral("Warning 222: Encoded data includes ECI 7");
    EXPECT_EQ(runTo(codes, kFormatPng), QStringLiteral("Was saved 3 from 3 barcodes.\n2 files written with "
                                                       "warnings:\nrow 1: %1\nrow 3: %1")
                                            .arg(eci));
    EXPECT_EQ(files(), QStringList({"1.png", "2.png", "3.png"}));
    for (int row = 0; row < codes.size(); ++row)
        EXPECT_EQ(decodedFile(path(QStringLiteral("%1.png").arg(row + 1))), codes[row]);
}

// SVG and PostScript are drawn from each row's own symbol: the two files differ, each contains its
// own code's text, and each decodes to that code.
TEST_F(ExportDialogTest, VectorFormatsDrawEachRowsOwnSymbol) {
    const QStringList codes = {"VEC-ONE", "VEC-TWO"};
    for (const auto& [format, extension] : {std::pair{kFormatSvg, ".svg"}, std::pair{kFormatPs, ".ps"}}) {
        runTo(codes, format);
        const QString first = path(QStringLiteral("1") + extension);
        const QString second = path(QStringLiteral("2") + extension);
        EXPECT_NE(readAll(first), readAll(second)) << extension;
        EXPECT_TRUE(readAll(first).contains("VEC-ONE")) << extension;
        EXPECT_TRUE(readAll(second).contains("VEC-TWO")) << extension;
        EXPECT_EQ(decodedFile(first), codes[0]) << extension;
        EXPECT_EQ(decodedFile(second), codes[1]) << extension;
    }
}

// A typed format the box does not list writes BMP. The file is named 1.bmp, starts with the BMP
// signature "BM", and decodes.
TEST_F(ExportDialogTest, EditedFormatTextWritesBmp) {
    auto& dialog = open({"EDITED"});
    dialog.formatBox->setCurrentIndex(kFormatPng);
    dialog.formatBox->lineEdit()->selectAll();
    QTest::keyClicks(dialog.formatBox->lineEdit(), QStringLiteral("WEBP"));
    ASSERT_EQ(dialog.formatBox->currentText(), QStringLiteral("WEBP"));
    run(dialog);
    EXPECT_EQ(files(), QStringList({"1.bmp"}));
    EXPECT_EQ(readAll(path("1.bmp")).left(2), QByteArray("BM"));
    EXPECT_EQ(decodedFile(path("1.bmp")), QStringLiteral("EDITED"));
}

// A folder three levels deep that does not exist is created after a Yes to the warning, whose text
// shows the path ending in a slash.
TEST_F(ExportDialogTest, MissingFolderIsCreatedAfterYes) {
    const QString folder = path("one/two/three");
    auto& dialog = open({"DEEP"}, folder);
    prompts.answers = {MessageAnswer::Yes};
    EXPECT_EQ(run(dialog), QStringLiteral("Was saved 1 from 1 barcodes."));
    EXPECT_EQ(prompts.messages.first(),
              QStringLiteral("Directory ") + folder + QStringLiteral("/ is not exists.\nCreate?"));
    EXPECT_EQ(prompts.kinds.front(), MessageKind::Warning);
    EXPECT_EQ(files(folder), QStringList({"1.bmp"}));
}

// Declining, or agreeing when a regular file stands in the path, keeps the dialog open and
// unchanged: no progress shown, Ok still enabled, nothing written. When the folder cannot be
// created, an error follows the question.
TEST_F(ExportDialogTest, DeclinedOrFailedFolderKeepsTheDialogOpenAndWritesNothing) {
    QFile regular(path("file.txt"));
    ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
    regular.close();
    struct Case {
        const char* label;
        QString folder;
        MessageAnswer answer;
        QStringList messages;
    };
    const std::vector<Case> cases = {
        {"declined",
         path("missing/sub"),
         MessageAnswer::No,
         {QStringLiteral("Directory ") + path("missing/sub") + QStringLiteral("/ is not exists.\nCreate?")}},
        {"below a regular file",
         path("file.txt/sub"),
         MessageAnswer::Yes,
         {QStringLiteral("Directory ") + path("file.txt/sub") + QStringLiteral("/ is not exists.\nCreate?"),
          QStringLiteral("Unable to create dir!")}},
    };
    for (const Case& c : cases) {
        prompts.messages.clear();
        prompts.kinds.clear();
        auto& dialog = open({"X"}, c.folder);
        prompts.answers = {c.answer};
        run(dialog);
        EXPECT_EQ(prompts.messages, c.messages) << c.label;
        // The last message is an error only in the case that shows two messages.
        EXPECT_EQ(prompts.kinds.back(), c.messages.size() == 2 ? MessageKind::Error : MessageKind::Warning)
            << c.label;
        EXPECT_TRUE(dialog.isVisible()) << c.label;
        EXPECT_EQ(dialog.result(), 0) << c.label;
        EXPECT_FALSE(dialog.progressLabel->isVisible()) << c.label;
        EXPECT_TRUE(dialog.okButton->isEnabled()) << c.label;
    }
    // Declining created no part of missing/sub, and the regular file stands alone.
    EXPECT_FALSE(QFileInfo::exists(path("missing")));
    EXPECT_EQ(files(), QStringList({"file.txt"}));
}

TEST_F(ExportDialogTest, EmptyOrRelativePathIsRefusedAndWritesNothing) {
    const QString previousDir = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir())); // where a relative path would lead
    // Restores the working directory however the test ends.
    const auto restore = qScopeGuard([&previousDir] { QDir::setCurrent(previousDir); });
    const QString empty = QStringLiteral("Path is empty. Enter the folder to save the barcodes in.");
    // Blank text counts as empty, and "out" and "./" are relative. Each shows one warning, and the
    // dialog stays open with Ok enabled, before any folder question is asked.
    const std::vector<std::pair<QString, QString>> cases = {
        {QString(), empty},
        {QStringLiteral("   "), empty},
        {QStringLiteral("out"),
         QStringLiteral("Path \"out\" is not a full path. Enter a folder path that starts with \"/\".")},
        {QStringLiteral("./"),
         QStringLiteral("Path \"./\" is not a full path. Enter a folder path that starts with \"/\".")},
    };
    for (const auto& [folder, message] : cases) {
        prompts.messages.clear();
        prompts.kinds.clear();
        auto& dialog = open({"X"}, folder);
        run(dialog);
        EXPECT_EQ(prompts.messages, QStringList{message}) << folder.toStdString();
        EXPECT_EQ(prompts.kinds, std::vector<MessageKind>{MessageKind::Warning}) << folder.toStdString();
        EXPECT_TRUE(dialog.isVisible()) << folder.toStdString();
        EXPECT_TRUE(dialog.okButton->isEnabled()) << folder.toStdString();
    }
    // Nothing at all, not even a folder, appeared where a relative path would have led.
    EXPECT_EQ(QDir(dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// The run is on worker threads and its progress shows on a timer. However the run is stopped, by Cancel or
// by closing the window, it stops before its next row is named: the folder holds exactly the rows 1 to n
// the summary counts, and nothing the workers made ahead.
TEST_F(ExportDialogTest, CancelOrCloseStopsTheThreadedRunWithConsistentCounts) {
    const struct {
        const char* label;
        std::function<void(BatchExportDialog&)> stop;
    } cases[] = {
        {"Cancel", [](BatchExportDialog& dialog) { dialog.cancelButton->click(); }},
        {"close", [](BatchExportDialog& dialog) { dialog.close(); }},
    };
    generator.set(&BarcodeSettings::symbology,
                  Symbology{BARCODE_QRCODE}); // slow enough that a run outlasts a few progress ticks
    // 3000 rows, so that the stop lands long before the last row.
    constexpr int kRows = 3000;
    QStringList codes;
    for (int i = 1; i <= kRows; ++i)
        codes << QStringLiteral("https://example.com/item/%1").arg(i);
    for (const auto& test : cases) {
        const QString folder = path(QString::fromLatin1(test.label));
        ASSERT_TRUE(QDir().mkpath(folder));
        auto& dialog = open(codes, folder);
        dialog.formatBox->setCurrentIndex(kFormatPng);
        int updates = 0;
        bool busyDuringRun = false;
        // Progress zero is skipped. The first non-zero value checks the busy state and queues the
        // stop, and every later value is only counted.
        QObject::connect(dialog.progressBar, &QProgressBar::valueChanged, &dialog, [&](int value) {
            if (value == 0 || ++updates > 1)
                return;
            // Busy means Ok and the naming group disabled, Cancel enabled, and a wait cursor
            // overriding the application's cursor.
            busyDuringRun = !dialog.okButton->isEnabled() && !dialog.namingGroup->isEnabled() &&
                            dialog.cancelButton->isEnabled() && QApplication::overrideCursor() &&
                            QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            // Queued rather than called, so the stop reaches the dialog from the event loop, as a
            // user's click or close would.
            QTimer::singleShot(0, &dialog, [&] { test.stop(dialog); });
        });
        const QString summary = run(dialog);
        // The bar's final value is the number of files saved, and the summary, the label and the
        // folder are each checked against it.
        const int saved = dialog.progressBar->value();
        EXPECT_EQ(summary, QStringLiteral("Canceled.\nWas saved %1 from %2 barcodes.").arg(saved).arg(kRows))
            << test.label;
        EXPECT_TRUE(busyDuringRun) << test.label;
        EXPECT_GT(saved, 0) << test.label;
        EXPECT_EQ(dialog.progressLabel->text(), progressText(saved, kRows, 0)) << test.label;
        // The timer fires only when the run lets events in, after every tenth row: never once per row.
        EXPECT_LE(updates, saved / 10 + 2) << test.label;
        // Exactly 1.png to n.png, sorted as the listing is, with no other entry of any kind,
        // hidden or system.
        QStringList expected;
        for (int row = 1; row <= saved; ++row)
            expected << QStringLiteral("%1.png").arg(row);
        expected.sort();
        EXPECT_EQ(QDir(folder).entryList(
                      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
                  expected)
            << test.label;
        // The last counted file is complete and decodes to its row's code.
        EXPECT_EQ(decodedFile(QDir(folder).filePath(QStringLiteral("%1.png").arg(saved))), codes[saved - 1])
            << test.label;
        // Stopping a run still accepts the dialog and removes the wait cursor.
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << test.label;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << test.label;
        EXPECT_TRUE(dialog.okButton->isEnabled()) << test.label;
    }
}

TEST_F(ExportDialogTest, WriterErrorEndsTheRunKeepsEarlierFilesAndShowsNoSummary) {
    // The folder takes the name that data names give row 2. With overwrite on, writing over it
    // fails, and startExport throws AppError.
    ASSERT_TRUE(QDir(dir()).mkdir(QStringLiteral("B.png"))); // a folder where the second file should go
    auto& dialog = open({"A", "B", "C"});
    dialog.formatBox->setCurrentIndex(kFormatPng);
    dialog.dataNamesRadio->setChecked(true);
    prompts.answers = {MessageAnswer::Yes};
    dialog.overwriteCheck->click();
    // The application's handler shows the error; here the test stands in for it.
    QString error;
    try {
        // Called directly rather than through a click, so the exception reaches this catch.
        dialog.startExport();
    } catch (const AppError& raised) {
        error = raised.text();
    }
    EXPECT_TRUE(error.contains(path("B.png"))) << error.toStdString();
    EXPECT_EQ(prompts.messages.size(), 1); // the overwrite question, no summary
    // The run ended after row 1: one saved and no errors counted, the dialog accepted and hidden,
    // Ok enabled and no wait cursor left.
    EXPECT_EQ(dialog.progressLabel->text(), QStringLiteral("1 from 3. 0 errors."));
    EXPECT_EQ(files(), QStringList({"A.png"})); // no partial or temporary file left
    EXPECT_EQ(decodedFile(path("A.png")), QStringLiteral("A"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.okButton->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Ticking asks the overwrite question: No leaves the box clear and Yes ticks it. Clearing it asks
// nothing, so two questions are shown in all.
TEST_F(ExportDialogTest, TickingOverwriteAsksAndNoClearsIt) {
    auto& dialog = open({"A"});
    prompts.answers = {MessageAnswer::No, MessageAnswer::Yes};
    dialog.overwriteCheck->click();
    EXPECT_FALSE(dialog.overwriteCheck->isChecked());
    dialog.overwriteCheck->click();
    EXPECT_TRUE(dialog.overwriteCheck->isChecked());
    dialog.overwriteCheck->click(); // clearing asks nothing
    EXPECT_FALSE(dialog.overwriteCheck->isChecked());
    const QString question = QStringLiteral("Are you sure that you want to overwrite existing files?");
    EXPECT_EQ(prompts.messages, QStringList({question, question}));
    EXPECT_EQ(prompts.kinds.front(), MessageKind::Warning);
}

TEST_F(ExportDialogTest, BrowsedFolderIsKeptForTheNextDialog) {
    // Forgets the remembered folder, so the dialog starts at the current directory; the same call
    // at the end leaves nothing behind for other tests.
    rememberFolder(RememberedFolder::BatchExport, QString());
    m_dialog = std::make_unique<BatchExportDialog>(nullptr, generator, codesFromList({"A"}));
    EXPECT_EQ(m_dialog->folderEdit->text(), QDir::currentPath());

    const QString chosen = path(QStringLiteral("\u0416\u00E9 folder"));
    // Browse takes one queued folder answer per click: nullopt cancels, and the second answer
    // gives a folder whose name is not plain ASCII.
    prompts.folders = {std::nullopt, chosen};
    m_dialog->browseButton->click(); // cancelled: nothing changes
    EXPECT_EQ(m_dialog->folderEdit->text(), QDir::currentPath());
    EXPECT_TRUE(rememberedFolder(RememberedFolder::BatchExport).isEmpty());
    m_dialog->browseButton->click();
    EXPECT_EQ(prompts.folderTitles.last(), QStringLiteral("Select save dir"));
    // The folder picker opens with the given caption at the folder currently in the field.
    EXPECT_EQ(prompts.folderStarts.last(), QDir::currentPath());
    EXPECT_EQ(m_dialog->folderEdit->text(), chosen);

    // A new dialog starts at the chosen folder, so browsing alone remembers it, without a run.
    m_dialog = std::make_unique<BatchExportDialog>(nullptr, generator, codesFromList({"A"}));
    EXPECT_EQ(m_dialog->folderEdit->text(), chosen);
    rememberFolder(RememberedFolder::BatchExport, QString());
}

// A folder typed into the field is remembered once a run has written there.
TEST_F(ExportDialogTest, TheFolderOfARunIsKeptForTheNextDialog) {
    const QString typed = path(QStringLiteral("typed"));
    ASSERT_TRUE(QDir().mkpath(typed));
    open({"A"}, typed);
    run(*m_dialog);
    EXPECT_EQ(files(typed).size(), 1);
    m_dialog = std::make_unique<BatchExportDialog>(nullptr, generator, codesFromList({"A"}));
    EXPECT_EQ(m_dialog->folderEdit->text(), typed);
}

// Cancel with no run going hides and rejects the dialog without any message.
TEST_F(ExportDialogTest, CancelWithoutARunCloses) {
    auto& dialog = open({"A"});
    QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// With an empty list, exportAllCodes opens no dialog; it calls the given callback, named here for
// showing the data list, and shows a plain message.
TEST(ExportSeparatedFiles, EmptyListShowsTheDataListAndAMessage) {
    ScriptedPrompts prompts;
    BarcodeGenerator generator;
    bool shown = false;
    exportAllCodes(nullptr, generator, codesFromList({}), [&shown] { shown = true; });
    EXPECT_TRUE(shown);
    EXPECT_EQ(prompts.messages, QStringList({"Data List is empty."}));
    EXPECT_EQ(prompts.kinds.front(), MessageKind::Plain);
}

// The queued lambda finds the modal dialog that exportAllCodes opened and cancels it. QPointer
// notes the dialog without keeping it alive and becomes null once the dialog is deleted.
TEST(ExportSeparatedFiles, OpensTheDialogModallyAndDestroysIt) {
    ScriptedPrompts prompts;
    BarcodeGenerator generator;
    QPointer<QDialog> seen;
    bool wasModal = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<BatchExportDialog*>(QApplication::activeModalWidget());
        seen = dialog;
        wasModal = dialog != nullptr;
        if (dialog)
            dialog->cancelButton->click();
    });
    bool shown = false;
    exportAllCodes(nullptr, generator, codesFromList({"A"}), [&shown] { shown = true; });
    // With rows to export, the callback is not called.
    EXPECT_FALSE(shown);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_TRUE(wasModal);
    EXPECT_TRUE(seen.isNull()); // destroyed when the command returned
}

namespace {

// A list as the data list holds it after a CSV import with the name column "label".
BatchCodes labelledCodes(const QStringList& codes, const QStringList& names) {
    // nameAt copies the names list and answers by index; nameColumn is the header the dialog
    // quotes in its texts.
    BatchCodes rows = codesFromList(codes);
    rows.nameAt = [names](int index) { return names.at(index); };
    rows.nameColumn = QStringLiteral("label");
    return rows;
}

} // namespace

// Without a name column, the column rule is disabled, its tooltip says why, and no column label is
// shown. With one, the rule is enabled and names its column.
TEST_F(ExportDialogTest, NamesFromColumnAreOfferedOnlyForAListWithANameColumn) {
    auto& plain = open({"A"});
    EXPECT_FALSE(plain.columnNamesRadio->isEnabled());
    EXPECT_EQ(plain.columnNamesRadio->toolTip(),
              QStringLiteral("Import a CSV file with a name column to name files by it."));
    EXPECT_FALSE(plain.columnNameLabel->isVisibleTo(&plain)) << "no column, no line for it";

    m_dialog = std::make_unique<BatchExportDialog>(nullptr, generator, labelledCodes({"A"}, {"a"}));
    EXPECT_TRUE(m_dialog->columnNamesRadio->isEnabled());
    EXPECT_EQ(m_dialog->columnNamesRadio->toolTip(),
              QStringLiteral("File names will be the values of the column \"label\"."));
    EXPECT_EQ(m_dialog->columnNameLabel->text(), QStringLiteral("\"label\""))
        << "the choice says which column it takes";
    // A 27-character column name is cut in the label to its first 11 characters and an ellipsis,
    // while the tooltip keeps it whole.
    BatchCodes long_ = labelledCodes({"A"}, {"a"});
    long_.nameColumn = QStringLiteral("Artikelbezeichnung im Lager");
    const BatchExportDialog longName(nullptr, generator, long_);
    EXPECT_EQ(longName.columnNameLabel->text(), QStringLiteral("\"Artikelbeze\u2026\""));
    EXPECT_EQ(longName.columnNamesRadio->toolTip(),
              QStringLiteral("File names will be the values of the column \"Artikelbezeichnung im Lager\"."));
    // A run disables every naming choice and gives back only those that apply.
    m_dialog->folderEdit->setText(dir());
    m_dialog->show();
    bool enabledDuringRun = true;
    // Each progress value records whether the column rule is enabled, so the last record comes
    // from the run's final value.
    QObject::connect(m_dialog->progressBar, &QProgressBar::valueChanged, m_dialog.get(),
                     [&] { enabledDuringRun = m_dialog->columnNamesRadio->isEnabled(); });
    run(*m_dialog);
    EXPECT_FALSE(enabledDuringRun);
    // After the run, the column rule is enabled again. The template field stays disabled because
    // number names are still chosen.
    EXPECT_TRUE(m_dialog->columnNamesRadio->isEnabled());
    EXPECT_FALSE(m_dialog->templateEdit->isEnabled());
}

// A template that cannot name the list's files shows why in one line as it is typed, and Ok shows the
// same line and writes nothing.
TEST_F(ExportDialogTest, BadTemplateShowsOneLineAndRunsNothing) {
    const struct {
        QString text;
        bool withNames;
        QString problem;
    } cases[] = {
        {QString(), false, QStringLiteral("Name template: the template is empty.")},
        {QStringLiteral("{row:05}-{nope}"), false,
         QStringLiteral(
             "Name template: unknown field {nope} at position 10; the fields are {row}, {row:05}, {data}, "
             "{column:NAME}, {counter} and {date}.")},
        {QStringLiteral("{row:0}"), false,
         QStringLiteral(
             "Name template: the width \"0\" of {row} at position 1 must be a number from 1 to 20, as in "
             "{row:05}.")},
        {QStringLiteral("a/{data}"), false,
         QStringLiteral("Name template: character \"/\" at position 2 cannot be part of a file name.")},
        {QStringLiteral("{data"), false,
         QStringLiteral(
             "Name template: the field that opens at position 1 has no \"}\"; write {{ for a brace.")},
        {QStringLiteral("{column:sku}"), false,
         QStringLiteral(
             "Name template: {column:sku} needs a list imported from a CSV file with a name column.")},
        {QStringLiteral("{column:sku}"), true,
         QStringLiteral("Name template: the list has no column \"sku\"; its name column is \"label\".")},
    };
    // Each case picks the template rule and types into an emptied field. The line below must show
    // the problem at once, and Ok must show it again as one warning.
    for (const auto& test : cases) {
        prompts.messages.clear();
        prompts.kinds.clear();
        m_dialog = std::make_unique<BatchExportDialog>(
            nullptr, generator, test.withNames ? labelledCodes({"A"}, {"a"}) : codesFromList({"A"}));
        BatchExportDialog& dialog = *m_dialog;
        dialog.folderEdit->setText(dir());
        dialog.show();
        dialog.templateNamesRadio->click();
        dialog.templateEdit->selectAll();
        QTest::keyClick(dialog.templateEdit, Qt::Key_Delete);
        QTest::keyClicks(dialog.templateEdit, test.text);
        // Positions count from 1: in "{row:05}-{nope}" the unknown field opens at the tenth
        // character, and in "a/{data}" the slash is the second.
        EXPECT_EQ(dialog.templateErrorLabel->text(), test.problem) << test.text.toStdString();
        run(dialog);
        EXPECT_EQ(prompts.messages, QStringList{test.problem}) << test.text.toStdString();
        EXPECT_EQ(prompts.kinds, std::vector<MessageKind>{MessageKind::Warning}) << test.text.toStdString();
        EXPECT_TRUE(dialog.isVisible()) << test.text.toStdString();
        // Another rule needs no template.
        dialog.numberNamesRadio->click();
        // Leaving the template rule clears its line and disables the field.
        EXPECT_TRUE(dialog.templateErrorLabel->text().isEmpty()) << test.text.toStdString();
        EXPECT_FALSE(dialog.templateEdit->isEnabled()) << test.text.toStdString();
    }
    EXPECT_TRUE(files().isEmpty());
}

// Each new dialog reads the rule and template the last one left, without a run: first the typed
// template comes back with its field enabled, then the data rule.
TEST_F(ExportDialogTest, NamingRuleAndTemplateAreRemembered) {
    auto& first = open({"A"});
    first.templateNamesRadio->click();
    first.templateEdit->selectAll();
    QTest::keyClicks(first.templateEdit, QStringLiteral("{row:03}"));
    EXPECT_TRUE(open({"A"}).templateNamesRadio->isChecked());
    EXPECT_EQ(m_dialog->templateEdit->text(), QStringLiteral("{row:03}"));
    EXPECT_TRUE(m_dialog->templateEdit->isEnabled());

    m_dialog->dataNamesRadio->click();
    EXPECT_TRUE(open({"A"}).dataNamesRadio->isChecked());

    // Names from the column fall back to numbers for a list without names, and come back with one.
    m_dialog = std::make_unique<BatchExportDialog>(nullptr, generator, labelledCodes({"A"}, {"a"}));
    m_dialog->columnNamesRadio->click();
    // This open replaces the labelled dialog. Its stored column choice shows as number names on a
    // plain list, and the labelled dialog after it picks the column rule again.
    EXPECT_TRUE(open({"A"}).numberNamesRadio->isChecked());
    m_dialog = std::make_unique<BatchExportDialog>(nullptr, generator, labelledCodes({"A"}, {"a"}));
    EXPECT_TRUE(m_dialog->columnNamesRadio->isChecked());
}

namespace {

// A CSV list whose names meet, whose codes clean to the same names and with a row that cannot be
// generated: what makes the order of names and the suffixes matter.
const QByteArray kLabelledList = "sku,label,code\r\n"
                                 "A1,\"a, b\",ONE\r\n"
                                 "A2,\"a, b\",TWO\r\n"
                                 "A3,,ONE/\r\n"
                                 "A4,\"x\"\"y\",FOUR\r\n"
                                 "A5,\"x\"\"y\",\"\xD0\x96\"\r\n"
                                 "A6,\"li\nne\",SIX\r\n"
                                 "A7,a/ b,\"SEV,EN\"\r\n";

// One naming rule run both ways: the radio button and template picked in the dialog, and the
// arguments that ask the batch command for the same rule.
struct CommandNaming {
    const char* label;
    const char* radio;
    QString templateText;
    QStringList arguments;
    int format;
    QStringList files; // besides the one from before the run; empty to compare with the command only
    // Ticks the dialog's indexed-PNG check; the matching case passes "--png indexed" to the
    // command.
    bool indexedPng = false;
};

// Maps every file name, hidden ones included, to its bytes, so two folders compare equal only when
// they hold the same names with the same contents.
std::map<QString, QByteArray> folderContents(const QString& folder) {
    std::map<QString, QByteArray> contents;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        contents[name] = readAll(QDir(folder).filePath(name));
    return contents;
}

} // namespace

// The dialog writes the files, names and bytes of the command run with --jobs 1 over the same CSV list,
// whichever rule names them; collisions get suffixes and a file from before the run is kept.
TEST_F(ExportDialogTest, WritesTheFilesOfTheCommandWithOneJob) {
    // The list is written as CSV, then read back with its code and label columns, so the dialog
    // gets the codes and names the command reads from the same file.
    QFile csv(path(QStringLiteral("list.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write(kLabelledList);
    csv.close();
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    CsvReader reader(csv);
    const CsvColumns columns = readCsvColumns(reader, reader.columnIndex(QStringLiteral("code")),
                                              reader.columnIndex(QStringLiteral("label")));
    // Row 5 cannot be generated, so six files are written. Under data names, "ONE/" cleans to
    // "ONE" and takes "_1". Under column names, the earlier "a, b" file pushes rows 1 and 2 to
    // "_1" and "_2", row 3's empty label gives "3", and "x\"y" cleans to "xy".
    const std::vector<CommandNaming> cases = {
        {"number", "numberNamesRadio", QString(), {"--names", "number"}, kFormatPng, {}},
        {"data",
         "dataNamesRadio",
         QString(),
         {"--names", "data"},
         kFormatPng,
         {"FOUR.png", "ONE.png", "ONE_1.png", "SEV,EN.png", "SIX.png", "TWO.png"}},
        {"column",
         "columnNamesRadio",
         QString(),
         {"--names", "column", "--name-column", "label"},
         kFormatPng,
         {"3.png", "a b.png", "a, b_1.png", "a, b_2.png", "line.png", "xy.png"}},
        {"template",
         "templateNamesRadio",
         QStringLiteral("L-{column:label}"),
         {"--names", "template", "--template", "L-{column:label}"},
         kFormatSvg,
         {"L-.svg", "L-a b.svg", "L-a, b.svg", "L-a, b_1.svg", "L-line.svg", "L-xy.svg"}},
        {"row and data",
         "templateNamesRadio",
         QStringLiteral("{row:05}-{data}"),
         {"--names", "template", "--template", "{row:05}-{data}"},
         kFormatPng,
         {}},
        {"indexed",
         "numberNamesRadio",
         QString(),
         {"--names", "number", "--png", "indexed"},
         kFormatPng,
         {},
         true},
    };
    for (const CommandNaming& test : cases) {
        const QString extension = test.format == kFormatSvg ? QStringLiteral(".svg") : QStringLiteral(".png");
        // A file named as row 1's column name would be, holding "older", is written before the run
        // in both folders. With overwrite off, it must survive untouched.
        const QString earlier = QStringLiteral("a, b") + extension;
        std::map<QString, QByteArray> written[2];
        for (const QString& side : {QStringLiteral("dialog"), QStringLiteral("command")}) {
            const QString folder = path(QString::fromLatin1(test.label) + QLatin1Char('-') + side);
            ASSERT_TRUE(QDir().mkpath(folder));
            QFile file(QDir(folder).filePath(earlier));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("older");
            file.close();
        }

        // Each case gets a new dialog over the same rows and names.
        m_dialog = std::make_unique<BatchExportDialog>(nullptr, generator,
                                                       labelledCodes(columns.codes, columns.names));
        BatchExportDialog& dialog = *m_dialog;
        dialog.folderEdit->setText(path(QString::fromLatin1(test.label) + QStringLiteral("-dialog")));
        dialog.show();
        dialog.formatBox->setCurrentIndex(test.format);
        dialog.indexedPngCheck->setChecked(test.indexedPng);
        dialog.findChild<QRadioButton*>(QString::fromLatin1(test.radio))->click();
        if (!test.templateText.isEmpty()) {
            dialog.templateEdit->selectAll();
            QTest::keyClicks(dialog.templateEdit, test.templateText);
        }
        // Both sides save 6 of 7, and the summary quotes libzint's message for row 5.
        EXPECT_EQ(run(dialog), QStringLiteral("Was saved 6 from 7 barcodes.\n1 errors.\nrow 5: ") +
                                   libzintMessage(columns.codes.at(4), generator.settings()))
            << test.label;
        written[0] = folderContents(dialog.folderEdit->text());

        QProcess command;
        command.setWorkingDirectory(dir());
        // Runs in the temporary folder, so "list.csv" and the relative --out folder are found
        // there.
        command.start(QStringLiteral(VANTREL_BATCH_EXE),
                      test.arguments +
                          QStringList{"--jobs", "1", "--symbology", "20", "--data-column", "code", "--format",
                                      extension.mid(1), "--out",
                                      QString::fromLatin1(test.label) + QStringLiteral("-command"),
                                      "list.csv"});
        ASSERT_TRUE(command.waitForFinished(120000)) << test.label;
        // Exit code 1 goes with the one failed row.
        EXPECT_EQ(command.exitCode(), 1) << test.label; // the row that cannot be generated
        written[1] = folderContents(path(QString::fromLatin1(test.label) + QStringLiteral("-command")));

        QStringList names;
        for (const auto& [name, bytes] : written[0])
            names.append(name);
        // Seven names: the six written and the earlier file, which still holds its bytes.
        EXPECT_EQ(names.size(), 7) << test.label;
        EXPECT_TRUE(names.contains(earlier)) << test.label;
        EXPECT_EQ(written[0][earlier], QByteArray("older")) << test.label;
        if (!test.files.isEmpty()) {
            QStringList expected = test.files + QStringList{earlier};
            expected.sort();
            EXPECT_EQ(names, expected) << test.label;
        }
        // Names and bytes must match the command's folder exactly.
        EXPECT_TRUE(written[0] == written[1]) << test.label;
    }
}

} // namespace vantrel

namespace vantrel {

// The options the window's panel sets reach the dialog through its generator, and it writes what the
// command writes with the same options.
TEST_F(ExportDialogTest, WritesTheFilesOfTheCommandWithTheSymbologysOptions) {
    // Two codes as a plain text list, one per line, for the command to read.
    const QStringList codes{QStringLiteral("https://example.com/a"), QStringLiteral("second")};
    QFile list(path(QStringLiteral("list.txt")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(codes.join(QLatin1Char('\n')).toUtf8());
    list.close();
    BarcodeSettings levelH;
    levelH.symbology = Symbology{BARCODE_QRCODE};
    // Error correction 4 set in the QR options reaches the dialog through the generator, and the
    // command given "--ecc H" must write the same bytes.
    levelH.options[Symbology{BARCODE_QRCODE}].errorCorrection = 4;
    generator.setSettings(levelH);
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("dialog"))));
    BatchExportDialog& dialog = open(codes, path(QStringLiteral("dialog")));
    dialog.formatBox->setCurrentIndex(kFormatPng);
    EXPECT_EQ(run(dialog), QStringLiteral("Was saved 2 from 2 barcodes."));

    QProcess command;
    command.setWorkingDirectory(dir());
    command.start(QStringLiteral(VANTREL_BATCH_EXE),
                  {"--symbology", "qr", "--ecc", "H", "--out", "command", "list.txt"});
    ASSERT_TRUE(command.waitForFinished(120000));
    EXPECT_EQ(command.exitCode(), 0) << command.readAllStandardError().toStdString();
    const auto written = folderContents(path(QStringLiteral("dialog")));
    EXPECT_EQ(written.size(), 2u);
    EXPECT_TRUE(written == folderContents(path(QStringLiteral("command"))));

    // With the options cleared, the same first code comes out narrower, which shows that the
    // option really reached the dialog's files.
    BarcodeSettings automaticLevel = levelH;
    automaticLevel.options.clear();
    generator.setSettings(automaticLevel);
    QImage automatic;
    QString error;
    ASSERT_TRUE(generator.generateBarcode(automatic, codes.first(), generator.settings(), error));
    EXPECT_GT(QImage(path(QStringLiteral("dialog/1.png"))).width(), automatic.width()) << "level H is larger";
}

// A list of 17-digit SSCCs with the check digits completed: every row written, the choice remembered.
TEST_F(ExportDialogTest, CompletesCheckDigitsAndRemembersTheChoice) {
    // GS1 QR with 17-digit SSCCs, one written with brackets and one with parentheses. Without
    // completion, libzint refuses both rows, and the summary quotes each message.
    BarcodeSettings gs1;
    gs1.symbology = Symbology{BARCODE_QRCODE};
    gs1.options[Symbology{BARCODE_QRCODE}].gs1 = true;
    generator.setSettings(gs1);
    const QStringList codes{QStringLiteral("[00]10614141000000012"), QStringLiteral("(00)00950600013400001")};
    EXPECT_EQ(runTo(codes, kFormatPng),
              QStringLiteral("Was saved 0 from 2 barcodes.\n2 errors.\nrow 1: %1\nrow 2: %2")
                  .arg(libzintMessage(codes[0], gs1), libzintMessage(codes[1], gs1)));

    BatchExportDialog& dialog = open(codes, path(QStringLiteral("completed")));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("completed"))));
    EXPECT_FALSE(dialog.completeCheckDigitsCheck->isChecked());
    dialog.formatBox->setCurrentIndex(kFormatPng);
    // With check digits completed, both rows are written. Row 1 reads back as "00", its 17 digits
    // and the check digit 5.
    dialog.completeCheckDigitsCheck->setChecked(true);
    EXPECT_EQ(run(dialog), QStringLiteral("Was saved 2 from 2 barcodes."));
    const std::optional<DecodedBarcode> read =
        decodeWithZbar(QImage(path(QStringLiteral("completed/1.png"))));
    ASSERT_TRUE(read) << files(path(QStringLiteral("completed"))).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(read->text, QStringLiteral("00106141410000000125"));
    // A new dialog starts ticked, so the choice was remembered.
    EXPECT_TRUE(open(codes).completeCheckDigitsCheck->isChecked());
}

// Each GS1 element string of the table as a list of its own: the summary names the row with libzint's
// message unchanged, or counts its file written.
TEST_F(ExportDialogTest, SummaryGivesLibzintsVerdictOnEachElementString) {
    // Each GS1 case runs as a one-row list in its own folder. libzintMessage's text must contain
    // the table's error, and the summary must either quote that message unchanged or count one
    // file written.
    generator.setSettings(gs1Settings(Symbology{BARCODE_GS1_128}));
    for (const Gs1Case& row : kGs1Cases) {
        const QString text = QString::fromUtf8(row.text);
        const QString message = libzintMessage(text, generator.settings());
        EXPECT_TRUE(message.contains(QString::fromUtf8(row.error))) << row.name;
        const QString folder = path(QString::fromLatin1(row.name));
        ASSERT_TRUE(QDir().mkpath(folder));
        BatchExportDialog& dialog = open({text}, folder);
        dialog.formatBox->setCurrentIndex(kFormatPng);
        EXPECT_EQ(run(dialog),
                  message.isEmpty()
                      ? QStringLiteral("Was saved 1 from 1 barcodes.")
                      : QStringLiteral("Was saved 0 from 1 barcodes.\n1 errors.\nrow 1: ") + message)
            << row.name;
    }
}

} // namespace vantrel

namespace vantrel {

// A composite symbology: the dialog offers the window's 2-D part for every row, takes an edit of it, and
// writes what the command writes with that part, in a raster and a vector format.
TEST_F(ExportDialogTest, WritesTheFilesOfTheCommandWithTheTwoDimensionalPart) {
    // EAN codes with a composite part. The dialog shows the window's "[10]WINDOW" and then takes a
    // part typed for this run only.
    const QStringList codes{QStringLiteral("331234567890"), QStringLiteral("950600013435")};
    QFile list(path(QStringLiteral("list.txt")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(codes.join(QLatin1Char('\n')).toUtf8());
    list.close();
    BarcodeSettings composite;
    composite.symbology = Symbology{BARCODE_EANX_CC};
    composite.options[Symbology{BARCODE_EANX_CC}].composite = QStringLiteral("[10]WINDOW");
    generator.setSettings(composite);
    // PNG and SVG are each compared with the command given the same typed part.
    for (const auto& [format, extension] : {std::pair{kFormatPng, "png"}, std::pair{kFormatSvg, "svg"}}) {
        const QString folder = path(QStringLiteral("dialog-%1").arg(QLatin1String(extension)));
        ASSERT_TRUE(QDir().mkpath(folder));
        BatchExportDialog& dialog = open(codes, folder);
        ASSERT_TRUE(dialog.compositeEdit->isVisible());
        EXPECT_EQ(dialog.compositeEdit->text(), QStringLiteral("[10]WINDOW"));
        dialog.compositeEdit->clear();
        QTest::keyClicks(dialog.compositeEdit, QStringLiteral("[10]LOT-9[21]S1"));
        dialog.formatBox->setCurrentIndex(format);
        EXPECT_EQ(run(dialog), QStringLiteral("Was saved 2 from 2 barcodes."));

        QProcess command;
        command.setWorkingDirectory(dir());
        command.start(QStringLiteral(VANTREL_BATCH_EXE),
                      {"--symbology", "130", "--composite", "[10]LOT-9[21]S1", "--format", extension, "--out",
                       QStringLiteral("command-%1").arg(QLatin1String(extension)), "list.txt"});
        ASSERT_TRUE(command.waitForFinished(120000));
        EXPECT_EQ(command.exitCode(), 0) << command.readAllStandardError().toStdString();
        const auto written = folderContents(folder);
        EXPECT_EQ(written.size(), 2u);
        EXPECT_TRUE(written ==
                    folderContents(path(QStringLiteral("command-%1").arg(QLatin1String(extension)))))
            << extension;
    }
    // The window's own part is left as it was.
    EXPECT_EQ(generator.settings().currentOptions().composite, QStringLiteral("[10]WINDOW"));
    // Zbar reads the linear part of row 1: the 12 digits completed with check digit 3.
    const std::optional<DecodedBarcode> linear =
        decodeWithZbar(QImage(path(QStringLiteral("dialog-png/1.png"))));
    ASSERT_TRUE(linear);
    EXPECT_EQ(linear->text, QStringLiteral("3312345678903"));
}

// The 2-D part field is hidden for Code 128 and shown, with its placeholder, for GS1-128
// composite.
TEST_F(ExportDialogTest, OffersTheTwoDimensionalPartForCompositeSymbologiesOnly) {
    EXPECT_FALSE(open({QStringLiteral("A")}).compositeEdit->isVisible());
    generator.set(&BarcodeSettings::symbology, Symbology{BARCODE_GS1_128_CC});
    BatchExportDialog& dialog = open({QStringLiteral("[01]12345678901231")});
    EXPECT_TRUE(dialog.compositeEdit->isVisible());
    EXPECT_EQ(dialog.compositeEdit->placeholderText(), QStringLiteral("[99]1234-abcd"));
}

} // namespace vantrel
