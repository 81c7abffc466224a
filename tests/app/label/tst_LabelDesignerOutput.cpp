#include "app/RememberedSettings.h"
#include "app/label/LabelDesigner.h"
#include "datalist/DataListModel.h"
#include "label/LabelDocumentFile.h"
#include "tests/cli/BatchProcess.h"
#include "tests/export/PdfRendering.h"
#include "tests/label/LabelSamples.h"
#include "tests/support/FakeLp.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>

#include <gtest/gtest.h>
#include <zint.h>

#include <memory>

namespace vantrel {

namespace {

BatchFinished RunBatch(const QStringList& arguments, const QString& folder) {
    auto process = startBatchProcess(arguments, folder);
    return finishBatchProcess(*process);
}

QString PdfText(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(60000));
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// A label with a barcode and a text over the code, read by the designer and by the command from one file,
// over the same codes as the data list and as a text file.
class LabelDesignerOutputTest : public TempDirTest {
protected:
    LabelDesignerOutputTest() : m_store(path(QStringLiteral("labels.ini")), QSettings::IniFormat) {
        const QStringList codes{QStringLiteral("A-1001"), QStringLiteral("B-2002"), QStringLiteral("C-3003")};
        m_list.appendNewCodes(codes);
        writeBytes(path("codes.txt"), codes.join(u'\n').toUtf8() + '\n');
        LabelDocument document = BarcodeOnly();
        document.sheet = RollSheet(80, 40);
        document.objects.push_back(TextAt(QRectF(5, 30, 70, 7), QStringLiteral("Lot {code}"), 11));
        saveLabelDocument(path("label.vlabel"), document);
    }

    std::unique_ptr<LabelDesigner> open() {
        auto designer = std::make_unique<LabelDesigner>(nullptr, m_list, 0, BarcodeSettings(), &m_file);
        EXPECT_TRUE(designer->openFile(path("label.vlabel")));
        return designer;
    }

    QSettings m_store;
    SettingsFile m_file{m_store};
    DataListModel m_list;
    ScriptedPrompts m_prompts;
};

} // namespace

// Save PDF writes what vantrel-batch --label writes: the same text and the same pages. Qt names and fills a
// font's subset by what the process drew before, so two processes' PDFs are compared as they print and read.
TEST_F(LabelDesignerOutputTest, SavePdfWritesWhatTheCommandWrites) {
    const BatchFinished run = RunBatch(
        {"--label", path("label.vlabel"), "--format", "pdf", "--out", path("command.pdf"), path("codes.txt")},
        dir());
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    auto designer = open();
    m_prompts.fileNames = {std::optional<QString>(path("designer.pdf"))};
    designer->savePdf();
    ASSERT_EQ(m_prompts.messages.size(), 1);
    EXPECT_EQ(m_prompts.kinds[0], MessageKind::Information) << m_prompts.messages[0].toStdString();
    EXPECT_TRUE(PdfText(path("designer.pdf")).contains(QStringLiteral("Lot B-2002")));
    EXPECT_EQ(PdfText(path("designer.pdf")), PdfText(path("command.pdf")));
    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(RenderPdfPage(path("designer.pdf"), page), RenderPdfPage(path("command.pdf"), page))
            << page;
}

// The designer finds a column as the command does, ignoring case, and refuses one the list lacks before
// anything is written, naming it and the columns there are.
TEST_F(LabelDesignerOutputTest, ColumnsFollowTheCommandsRule) {
    DataListModel list;
    list.appendNewRows({QStringLiteral("A-1"), QStringLiteral("B-2")},
                       CsvRecords{{QStringLiteral("code"), QStringLiteral("name")},
                                  0,
                                  {{QStringLiteral("A-1"), QStringLiteral("Anna")},
                                   {QStringLiteral("B-2"), QStringLiteral("Bert")}}});
    LabelDocument document = BarcodeOnly();
    document.sheet = RollSheet(80, 40);
    document.objects.push_back(TextAt(QRectF(5, 30, 70, 7), QStringLiteral("To {column:Name}"), 11));
    saveLabelDocument(path("named.vlabel"), document);
    document.objects.push_back(TextAt(QRectF(5, 20, 70, 7), QStringLiteral("{column:Preis}"), 11));
    saveLabelDocument(path("priced.vlabel"), document);
    LabelDesigner designer(nullptr, list, 0, BarcodeSettings(), &m_file);

    ASSERT_TRUE(designer.openFile(path("priced.vlabel")));
    m_prompts.fileNames = {std::optional<QString>(path("priced.pdf"))};
    designer.savePdf();
    ASSERT_EQ(m_prompts.messages.size(), 1);
    EXPECT_EQ(m_prompts.kinds[0], MessageKind::Warning);
    EXPECT_EQ(m_prompts.messages[0],
              "No column \"Preis\" in the CSV header; its columns are \"code\", \"name\".");
    EXPECT_FALSE(QFile::exists(path("priced.pdf")));

    ASSERT_TRUE(designer.openFile(path("named.vlabel")));
    m_prompts.fileNames = {std::optional<QString>(path("named.pdf"))};
    designer.savePdf();
    ASSERT_EQ(m_prompts.messages.size(), 2);
    EXPECT_EQ(m_prompts.kinds[1], MessageKind::Information) << m_prompts.messages[1].toStdString();
    EXPECT_TRUE(PdfText(path("named.pdf")).contains(QStringLiteral("To Bert")));
}

// A document holding copies up to the bound opens as it is: the panel takes every count a document may hold.
TEST_F(LabelDesignerOutputTest, CopiesUpToTheBoundOpenAsTheyAre) {
    LabelDocument document = readLabelDocument(path("label.vlabel"));
    document.copies = kMaxLabelCopies;
    saveLabelDocument(path("copies.vlabel"), document);
    auto designer = open();
    ASSERT_TRUE(designer->openFile(path("copies.vlabel")));
    EXPECT_EQ(designer->document().copies, kMaxLabelCopies);
    EXPECT_FALSE(designer->isModified());
}

struct ZplCase {
    const char* name;
    int dpi;
    bool graphics;

    friend void PrintTo(const ZplCase& param, std::ostream* out) { *out << param.name; }
};

class LabelDesignerZplTest : public LabelDesignerOutputTest, public ::testing::WithParamInterface<ZplCase> {};

// Save ZPL at each resolution, with text in the printer's font or as graphics, writes the command's bytes,
// and the choice is kept for the next time.
TEST_P(LabelDesignerZplTest, SaveZplWritesTheCommandsBytes) {
    const ZplCase& zpl = GetParam();
    QStringList arguments{"--label", path("label.vlabel"),     "--format", "zpl",
                          "--dpi",   QString::number(zpl.dpi), "--out",    path("command.zpl")};
    if (zpl.graphics)
        arguments << "--zpl-text"
                  << "graphics";
    const BatchFinished run = RunBatch(arguments << path("codes.txt"), dir());
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    {
        auto designer = open();
        auto* dpis = designer->findChild<QComboBox*>(QStringLiteral("zplDpiBox"));
        dpis->setCurrentIndex(dpis->findData(zpl.dpi));
        emit dpis->activated(dpis->currentIndex());
        designer->findChild<QCheckBox*>(QStringLiteral("zplGraphicsCheck"))->setChecked(zpl.graphics);
        m_prompts.fileNames = {std::optional<QString>(path("designer"))};
        designer->saveZpl();
        ASSERT_EQ(m_prompts.messages.size(), 1);
        EXPECT_EQ(m_prompts.kinds[0], MessageKind::Information) << m_prompts.messages[0].toStdString();
    }
    EXPECT_EQ(bytesOf(path("designer.zpl")), bytesOf(path("command.zpl")));
    auto again = open();
    EXPECT_EQ(again->findChild<QComboBox*>(QStringLiteral("zplDpiBox"))->currentData().toInt(), zpl.dpi);
    EXPECT_EQ(again->findChild<QCheckBox*>(QStringLiteral("zplGraphicsCheck"))->isChecked(), zpl.graphics);
}

INSTANTIATE_TEST_SUITE_P(Choices, LabelDesignerZplTest,
                         ::testing::Values(ZplCase{"Font203", 203, false}, ZplCase{"Graphics300", 300, true},
                                           ZplCase{"Font600", 600, false}),
                         [](const ::testing::TestParamInfo<ZplCase>& info) {
                             return std::string(info.param.name);
                         });

// The queue takes the finished ZPL raw through lp, its name as one argument, never through a shell; a name
// lp would take for an option, and lp's own refusal, end in a message. A fake lp on PATH records its call.
TEST_F(LabelDesignerOutputTest, APrinterQueueTakesTheZplRaw) {
    writeFakeLp(path("bin"));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", path("bin").toLocal8Bit() + ':' + oldPath);
    qputenv("LP_RECORD", dir().toLocal8Bit());
    auto designer = open();
    auto* queue = designer->findChild<QLineEdit*>(QStringLiteral("queueEdit"));

    const QString name = QStringLiteral("shelf; touch pwned");
    queue->setText(name);
    designer->sendZplToPrinter();
    ASSERT_EQ(m_prompts.messages.size(), 1);
    EXPECT_EQ(m_prompts.kinds[0], MessageKind::Information) << m_prompts.messages[0].toStdString();
    const QStringList arguments =
        QString::fromUtf8(bytesOf(path("arguments"))).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(arguments.size(), 5);
    EXPECT_EQ(arguments.mid(0, 4), (QStringList{"-d", name, "-o", "raw"}));
    RunBatch(
        {"--label", path("label.vlabel"), "--format", "zpl", "--out", path("command.zpl"), path("codes.txt")},
        dir());
    EXPECT_EQ(bytesOf(path("printed.zpl")), bytesOf(path("command.zpl")));
    EXPECT_FALSE(QFile::exists(path("pwned")));
    EXPECT_EQ(m_store.value(QStringLiteral("labels/printerQueue")).toString(), name);

    const struct {
        QString queue;
        MessageKind kind;
        const char* message;
    } refusals[] = {
        {QStringLiteral("unknown"), MessageKind::Error,
         "The labels could not be sent to unknown: lp: The printer or class does not exist."},
        {QStringLiteral("-h"), MessageKind::Warning, "\"-h\" is not a printer queue's name."},
        {QString(), MessageKind::Warning, "Enter the printer queue's name on the Sheet tab."},
    };
    for (const auto& [refused, kind, message] : refusals) {
        QFile::remove(path("arguments"));
        m_prompts.messages.clear();
        m_prompts.kinds.clear();
        queue->setText(refused);
        designer->sendZplToPrinter();
        ASSERT_EQ(m_prompts.messages.size(), 1) << refused.toStdString();
        EXPECT_EQ(m_prompts.kinds[0], kind);
        EXPECT_EQ(m_prompts.messages[0], QString::fromLatin1(message));
        EXPECT_EQ(QFile::exists(path("arguments")), refused == QStringLiteral("unknown"))
            << "lp was asked only then";
    }
    qputenv("PATH", oldPath);
}

} // namespace vantrel
