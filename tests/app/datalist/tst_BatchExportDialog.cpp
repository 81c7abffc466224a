#include "Decoder.h"
#include "ScriptedPrompts.h"
#include "TempDir.h"
#include "AppError.h"
#include "BatchExportDialog.h"
#include "RememberedFolders.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <zint.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kFormatPng = 2;
constexpr int kFormatSvg = 6;
constexpr int kFormatPs = 7;

QByteArray readAll(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// The code a written file holds, read back by a real decoder; empty when it cannot be read.
QString decodedFile(const QString& file) {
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
        generator.settings.symbology = BARCODE_CODE128;
        rememberFolder(RememberedFolder::BatchExport, QString()); // as on a first start
    }

    BatchExportDialog& open(const QStringList& codes, const QString& folder) {
        m_dialog = std::make_unique<BatchExportDialog>(nullptr, generator, codesFromList(codes));
        m_dialog->folderEdit->setText(folder);
        m_dialog->show();
        return *m_dialog;
    }
    BatchExportDialog& open(const QStringList& codes) { return open(codes, dir()); }

    // Runs the export as a click on "Ok" and returns the summary (the last message shown).
    QString run(BatchExportDialog& dialog) {
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        return prompts.messages.isEmpty() ? QString() : prompts.messages.last();
    }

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

    QStringList files(const QString& folder) const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QStringList files() const { return files(dir()); }

    ScriptedPrompts prompts;
    BarcodeGenerator generator;
    std::unique_ptr<BatchExportDialog> m_dialog;
};

} // namespace

TEST_F(ExportDialogTest, StartsWithTheControlsAndTextsOfTheForm) {
    auto& dialog = open({"A"});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export Barcodes"));
    EXPECT_EQ(dialog.size(), QSize(361, 238));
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
    EXPECT_EQ(dialog.overwriteCheck->text(), QStringLiteral("Overwrite if exists"));
    EXPECT_FALSE(dialog.overwriteCheck->isChecked());
    EXPECT_FALSE(dialog.progressLabel->isVisible());
    EXPECT_FALSE(dialog.progressBar->isVisible());
    EXPECT_EQ(dialog.okButton->text(), QStringLiteral("Ok"));
    EXPECT_EQ(dialog.cancelButton->text(), QStringLiteral("Cancel"));
    for (const char* name : {"pathLabel", "folderEdit", "browseButton", "formatLabel", "formatBox", "namingGroup",
                             "numberNamesRadio", "dataNamesRadio", "overwriteCheck", "progressLabel",
                             "progressBar", "okButton", "cancelButton"})
        EXPECT_NE(dialog.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(ExportDialogTest, VerifiedRunListsTheFilesThatDoNotReadBackAndTheChoiceIsRemembered) {
    const auto forget = qScopeGuard([] { QSettings().remove(QStringLiteral("batch/verify")); });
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
    };
    for (const auto& test : cases) {
        generator.settings.foregroundColor = test.foreground;
        BatchExportDialog& dialog = open({"ONE-1", "TWO-2", "THREE-3"});
        dialog.formatBox->setCurrentIndex(test.format);
        dialog.verifyCheck->setChecked(true);
        EXPECT_EQ(run(dialog), test.summary);
    }
    EXPECT_TRUE(open({"A"}).verifyCheck->isChecked());
    m_dialog->verifyCheck->setChecked(false);
    EXPECT_FALSE(open({"A"}).verifyCheck->isChecked());
}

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

TEST_F(ExportDialogTest, NumbersThenUniqueNamesThenReplacesAndEveryFileDecodes) {
    const QStringList codes = {"ONE-1", "TWO-2", "THREE-3"};
    EXPECT_EQ(runTo(codes, kFormatPng), QStringLiteral("Was saved 3 from 3 barcodes."));
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(m_dialog->progressLabel->text(), QStringLiteral("3 from 3. 0 errors."));
    EXPECT_EQ(m_dialog->progressBar->value(), 3);
    EXPECT_EQ(files(), QStringList({"1.png", "2.png", "3.png"}));

    runTo(codes, kFormatPng);
    EXPECT_EQ(files(), QStringList({"1.png", "1_1.png", "2.png", "2_1.png", "3.png", "3_1.png"}));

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

TEST_F(ExportDialogTest, NamesFromDataAreCleanedCutOrTheRowNumber) {
    const QStringList codes = {"AB/CD:12", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD", "/:?<>|", "LINE\nBREAK"};
    EXPECT_EQ(runTo(codes, kFormatPng, true), QStringLiteral("Was saved 4 from 4 barcodes."));
    EXPECT_EQ(files(), QStringList({"3.png", "ABCD12.png", "ABCDEFGHIJKLMNOPQRST.png", "LINEBREAK.png"}));
    EXPECT_EQ(decodedFile(path("ABCD12.png")), codes[0]);
    EXPECT_EQ(decodedFile(path("3.png")), codes[2]);
}

TEST_F(ExportDialogTest, EqualCleanedNamesAreNumberedOrReplaced) {
    const QStringList codes = {"SAME/1", "SAME:1"};
    runTo(codes, kFormatPng, true);
    EXPECT_EQ(files(), QStringList({"SAME1.png", "SAME1_1.png"}));
    EXPECT_EQ(decodedFile(path("SAME1.png")), codes[0]);
    EXPECT_EQ(decodedFile(path("SAME1_1.png")), codes[1]);

    // Overwriting replaces the file from before the run, never one the run itself wrote.
    ASSERT_TRUE(QFile::remove(path("SAME1_1.png")));
    ASSERT_TRUE(QFile(path("SAME1.png")).resize(0));
    EXPECT_EQ(runTo(codes, kFormatPng, true, true), QStringLiteral("Was saved 2 from 2 barcodes."));
    EXPECT_EQ(files(), QStringList({"SAME1.png", "SAME1_1.png"}));
    EXPECT_EQ(decodedFile(path("SAME1.png")), codes[0]);
    EXPECT_EQ(decodedFile(path("SAME1_1.png")), codes[1]);
}

TEST_F(ExportDialogTest, RowThatFailsToGenerateKeepsItsNumberAndCountsAsError) {
    const QStringList codes = {"FIRST", QStringLiteral("\u0416"), "THIRD"};
    EXPECT_EQ(runTo(codes, kFormatPng), QStringLiteral("Was saved 2 from 3 barcodes.\n1 errors."));
    EXPECT_EQ(m_dialog->progressLabel->text(), QStringLiteral("2 from 3. 1 errors."));
    EXPECT_EQ(files(), QStringList({"1.png", "3.png"}));
    EXPECT_EQ(decodedFile(path("3.png")), codes[2]);
}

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

TEST_F(ExportDialogTest, MissingFolderIsCreatedAfterYes) {
    const QString folder = path("one/two/three");
    auto& dialog = open({"DEEP"}, folder);
    prompts.answers = {MessageAnswer::Yes};
    EXPECT_EQ(run(dialog), QStringLiteral("Was saved 1 from 1 barcodes."));
    EXPECT_EQ(prompts.messages.first(), QStringLiteral("Directory ") + folder + QStringLiteral("/ is not exists.\nCreate?"));
    EXPECT_EQ(prompts.kinds.front(), MessageKind::Warning);
    EXPECT_EQ(files(folder), QStringList({"1.bmp"}));
}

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
        {"declined", path("missing/sub"), MessageAnswer::No,
         {QStringLiteral("Directory ") + path("missing/sub") + QStringLiteral("/ is not exists.\nCreate?")}},
        {"below a regular file", path("file.txt/sub"), MessageAnswer::Yes,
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
        EXPECT_EQ(prompts.kinds.back(), c.messages.size() == 2 ? MessageKind::Error : MessageKind::Warning) << c.label;
        EXPECT_TRUE(dialog.isVisible()) << c.label;
        EXPECT_EQ(dialog.result(), 0) << c.label;
        EXPECT_FALSE(dialog.progressLabel->isVisible()) << c.label;
        EXPECT_TRUE(dialog.okButton->isEnabled()) << c.label;
    }
    EXPECT_FALSE(QFileInfo::exists(path("missing")));
    EXPECT_EQ(files(), QStringList({"file.txt"}));
}

TEST_F(ExportDialogTest, EmptyOrRelativePathIsRefusedAndWritesNothing) {
    const QString previousDir = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir())); // where a relative path would lead
    const auto restore = qScopeGuard([&previousDir] { QDir::setCurrent(previousDir); });
    const QString empty = QStringLiteral("Path is empty. Enter the folder to save the barcodes in.");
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
    EXPECT_EQ(QDir(dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(ExportDialogTest, CancelIsTakenAfterTheEleventhRowAndStillSummarises) {
    QStringList codes;
    for (int i = 1; i <= 30; ++i)
        codes << QStringLiteral("ROW%1").arg(i);
    auto& dialog = open(codes);
    dialog.formatBox->setCurrentIndex(kFormatPng);
    bool busyDuringRun = false;
    // Clicked after row 5, the click waits for the next moment events are processed: after row 11.
    QObject::connect(dialog.progressBar, &QProgressBar::valueChanged, &dialog, [&](int value) {
        if (value != 5)
            return;
        busyDuringRun = !dialog.okButton->isEnabled() && dialog.cancelButton->isEnabled() &&
                        QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        QTimer::singleShot(0, dialog.cancelButton, [&dialog] { dialog.cancelButton->click(); });
    });
    EXPECT_EQ(run(dialog), QStringLiteral("Canceled.\nWas saved 11 from 30 barcodes."));
    EXPECT_TRUE(busyDuringRun);
    EXPECT_EQ(files().size(), 11);
    EXPECT_TRUE(QFileInfo::exists(path("11.png")));
    EXPECT_EQ(dialog.progressLabel->text(), QStringLiteral("11 from 30. 0 errors."));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(dialog.okButton->isEnabled());
}

TEST_F(ExportDialogTest, ClosingTheWindowDuringARunCancelsIt) {
    auto& dialog = open({"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8"});
    QObject::connect(dialog.progressBar, &QProgressBar::valueChanged, &dialog, [&dialog](int value) {
        if (value == 3)
            dialog.close();
    });
    EXPECT_EQ(run(dialog), QStringLiteral("Canceled.\nWas saved 3 from 8 barcodes."));
    EXPECT_EQ(files().size(), 3);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ExportDialogTest, WriterErrorEndsTheRunKeepsEarlierFilesAndShowsNoSummary) {
    ASSERT_TRUE(QDir(dir()).mkdir(QStringLiteral("B.png"))); // a folder where the second file should go
    auto& dialog = open({"A", "B", "C"});
    dialog.formatBox->setCurrentIndex(kFormatPng);
    dialog.dataNamesRadio->setChecked(true);
    prompts.answers = {MessageAnswer::Yes};
    dialog.overwriteCheck->click();
    // The application's handler shows the error; here the test stands in for it.
    QString error;
    try {
        dialog.startExport();
    } catch (const AppError& raised) {
        error = raised.text();
    }
    EXPECT_TRUE(error.contains(path("B.png"))) << error.toStdString();
    EXPECT_EQ(prompts.messages.size(), 1); // the overwrite question, no summary
    EXPECT_EQ(dialog.progressLabel->text(), QStringLiteral("1 from 3. 0 errors."));
    EXPECT_EQ(files(), QStringList({"A.png"})); // no partial or temporary file left
    EXPECT_EQ(decodedFile(path("A.png")), QStringLiteral("A"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.okButton->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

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
    rememberFolder(RememberedFolder::BatchExport, QString());
    m_dialog = std::make_unique<BatchExportDialog>(nullptr, generator, codesFromList({"A"}));
    EXPECT_EQ(m_dialog->folderEdit->text(), QDir::currentPath());

    const QString chosen = path(QStringLiteral("\u0416\u00E9 folder"));
    prompts.folders = {std::nullopt, chosen};
    m_dialog->browseButton->click(); // cancelled: nothing changes
    EXPECT_EQ(m_dialog->folderEdit->text(), QDir::currentPath());
    EXPECT_TRUE(rememberedFolder(RememberedFolder::BatchExport).isEmpty());
    m_dialog->browseButton->click();
    EXPECT_EQ(prompts.folderTitles.last(), QStringLiteral("Select save dir"));
    EXPECT_EQ(prompts.folderStarts.last(), QDir::currentPath());
    EXPECT_EQ(m_dialog->folderEdit->text(), chosen);

    m_dialog = std::make_unique<BatchExportDialog>(nullptr, generator, codesFromList({"A"}));
    EXPECT_EQ(m_dialog->folderEdit->text(), chosen);
    rememberFolder(RememberedFolder::BatchExport, QString());
}

TEST_F(ExportDialogTest, TheFolderOfARunIsKeptForTheNextDialog) {
    const QString typed = path(QStringLiteral("typed"));
    ASSERT_TRUE(QDir().mkpath(typed));
    open({"A"}, typed);
    run(*m_dialog);
    EXPECT_EQ(files(typed).size(), 1);
    m_dialog = std::make_unique<BatchExportDialog>(nullptr, generator, codesFromList({"A"}));
    EXPECT_EQ(m_dialog->folderEdit->text(), typed);
}

TEST_F(ExportDialogTest, CancelWithoutARunCloses) {
    auto& dialog = open({"A"});
    QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST(ExportSeparatedFiles, EmptyListShowsTheDataListAndAMessage) {
    ScriptedPrompts prompts;
    BarcodeGenerator generator;
    bool shown = false;
    exportAllCodes(nullptr, generator, codesFromList({}), [&shown] { shown = true; });
    EXPECT_TRUE(shown);
    EXPECT_EQ(prompts.messages, QStringList({"Data List is empty."}));
    EXPECT_EQ(prompts.kinds.front(), MessageKind::Plain);
}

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
    EXPECT_FALSE(shown);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_TRUE(wasModal);
    EXPECT_TRUE(seen.isNull()); // destroyed when the command returned
}
