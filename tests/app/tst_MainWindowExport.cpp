#include "tests/app/MainWindowFixture.h"
#include "tests/support/PngPixels.h"
#include "tests/support/ScriptedPrompts.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QSlider>
#include <QTemporaryDir>

namespace vantrel {

namespace {

// A window showing a good Code 128 barcode, with scripted prompts and a folder for the files.
class ExportTest : public MainWindowTest {
protected:
    ExportTest() {
        chooseSymbology("Code 128 (ISO 15417)");
        type(QStringLiteral("123"));
    }
    ~ExportTest() override {
        if (HasFailure())
            m_dir.setAutoRemove(false);
    }
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    static QByteArray contents(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeOld(const QString& file) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    QString question(const QString& file) const {
        return QStringLiteral("File ") + file + QStringLiteral(" is exists. Ovewrite?");
    }

    ScriptedPrompts m_prompts;
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ExportTest, RefusesWhileTheLastGenerationFailed) {
    actionNamed("clearAction")->trigger();
    for (const ExportFormatInfo& format : kExportFormats)
        actionNamed(format.actionName)->trigger();
    EXPECT_EQ(m_prompts.messages, QStringList(9, QStringLiteral("No image!")));
    EXPECT_EQ(m_prompts.kinds, std::vector<MessageKind>(9, MessageKind::Error));
    EXPECT_TRUE(m_prompts.filters.isEmpty()) << "no save dialog";
}

TEST_F(ExportTest, EveryFormatOffersItsFilterAndAppendsItsExtension) {
    for (const ExportFormatInfo& format : kExportFormats) {
        const QString base = path(format.filterLabel);
        m_prompts.fileNames = {std::optional<QString>(base)};
        actionNamed(format.actionName)->trigger();
        EXPECT_EQ(m_prompts.filters.last(), filterText(format.format));
        EXPECT_GT(QFileInfo(base + QString::fromLatin1(format.extension)).size(), 0) << format.caption;
    }
    EXPECT_TRUE(m_prompts.messages.isEmpty());
    EXPECT_EQ(QImage(path("PNG.png")).convertToFormat(QImage::Format_RGB888), m_internals.image());
}

// The zoom strip may stop between whole pixels per module; the file takes the nearest whole pixels, says so,
// and the preview keeps its zoom. A zoom on whole pixels writes the shown raster without a word.
TEST_F(ExportTest, ZoomBetweenWholePixelsIsWrittenAtTheNearestWholePixels) {
    const struct {
        int position; // scale = (200 - position) / 100
        float fileScale;
        const char* message;
    } cases[] = {
        {130, 0.5f,
         "Saved at scale 0.5, 1 px per module: the zoom's scale 0.7 lies between whole pixels, which draw "
         "codes that do not read."},
        {70, 1.5f,
         "Saved at scale 1.5, 3 px per module: the zoom's scale 1.3 lies between whole pixels, which draw "
         "codes that do not read."},
        {50, 1.5f, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        find<QSlider>("zoomSlider")->setValue(c.position);
        const float zoom = m_internals.settings().scale;
        m_prompts.messages.clear();
        const QString name = m_dir.filePath(QStringLiteral("zoom%1").arg(c.position));
        for (const char* format : {"exportPngAction", "exportSvgAction"}) {
            m_prompts.fileNames = {std::optional<QString>(name)};
            actionNamed(format)->trigger();
        }
        EXPECT_EQ(m_prompts.messages,
                  c.message ? QStringList(2, QString::fromLatin1(c.message)) : QStringList());
        BarcodeSettings fileSettings = m_internals.settings();
        fileSettings.scale = c.fileScale;
        BarcodeGenerator generator;
        QImage expected;
        QString error;
        ASSERT_TRUE(
            generator.generateBarcode(expected, m_internals.inputEdit().text(), fileSettings, error, 2));
        EXPECT_EQ(QImage(name + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB888), expected);
        EXPECT_EQ(m_internals.settings().scale, zoom) << "the preview keeps its zoom";
        const QString svg = QString::fromLatin1(contents(name + QStringLiteral(".svg")));
        const int dots = int(dotsPerModule(c.fileScale));
        EXPECT_TRUE(svg.contains(QStringLiteral(" width=\"%1.00\" height=").arg(dots))) << "a one-module bar";
    }
}

// "Indexed colours" writes the window's PNG as a palette image: the truecolour file's pixels by libpng in
// fewer bytes, read by both decoders, on whole pixels and at a zoom between them; other formats are
// untouched.
TEST_F(ExportTest, IndexedColoursWriteTheTruecolourPixelsInFewerBytes) {
    for (const int position : {100, 130}) { // scale 1, and 0.7 written at 0.5
        SCOPED_TRACE(position);
        find<QSlider>("zoomSlider")->setValue(position);
        const QString truecolour = m_dir.filePath(QStringLiteral("truecolour%1").arg(position));
        const QString indexed = m_dir.filePath(QStringLiteral("indexed%1").arg(position));
        for (const auto& [name, checked] : {std::pair{truecolour, false}, std::pair{indexed, true}}) {
            actionNamed("indexedPngAction")->setChecked(checked);
            for (const char* format : {"exportPngAction", "exportBmpAction"}) {
                m_prompts.fileNames = {std::optional<QString>(name)};
                actionNamed(format)->trigger();
            }
        }
        const QByteArray png = contents(indexed + QStringLiteral(".png"));
        expectIndexedTwin(png, contents(truecolour + QStringLiteral(".png")), "PNG");
        expectDecodersRead(png, QStringLiteral("123"), true, "PNG");
        EXPECT_EQ(contents(indexed + QStringLiteral(".bmp")), contents(truecolour + QStringLiteral(".bmp")));
    }
}

TEST_F(ExportTest, ANameWithAnExtensionIsUsedUnchanged) {
    m_prompts.fileNames = {std::optional<QString>(path("code.txt"))};
    actionNamed("exportPngAction")->trigger();
    EXPECT_TRUE(contents(path("code.txt")).startsWith("\x89PNG"));
    EXPECT_FALSE(QFileInfo::exists(path("code.txt.png")));
}

TEST_F(ExportTest, TheNextDialogOffersTheKeptNameWithTheChosenFormatsExtension) {
    struct Case {
        const char* first;
        const char* typed;
        const char* second;
        const char* offered;
    };
    const Case cases[] = {
        {"exportPngAction", "a.png", "exportGifAction", "a.gif"},
        {"exportJpgAction", "b.JPEG", "exportTiffAction", "b.tif"},
        {"exportJpgAction", "c.jpeg", "exportJpgAction", "c.jpeg"}, // the same format keeps its spelling
        {"exportSvgAction", "d.svg", "exportPsAction", "d.ps"},
        {"exportPngAction", "e.dat", "exportGifAction", "e.dat"}, // no format's extension: the user's choice
        {"exportPngAction", "f", "exportBmpAction", "f"},
        {"exportPngAction", "g.png/h", "exportGifAction", "g.png/h"}, // the dot belongs to a folder
    };
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("g.png")));
    for (const Case& c : cases) {
        m_prompts.fileNames = {std::optional<QString>(path(c.typed)), std::nullopt};
        actionNamed(c.first)->trigger();
        actionNamed(c.second)->trigger();
        EXPECT_EQ(m_prompts.startNames.last(), path(c.offered)) << c.typed << " then " << c.second;
    }
}

TEST_F(ExportTest, AcceptingTheOfferedNameWritesEachFormatUnderItsOwnExtension) {
    m_prompts.fileNames = {std::optional<QString>(path("a.png")), QString()};
    actionNamed("exportPngAction")->trigger();
    actionNamed("exportGifAction")->trigger();
    EXPECT_TRUE(contents(path("a.png")).startsWith("\x89PNG"));
    EXPECT_TRUE(contents(path("a.gif")).startsWith("GIF"));
    EXPECT_TRUE(m_prompts.messages.isEmpty()) << "no question: a.gif did not exist";
}

TEST_F(ExportTest, AskedAboutAnExistingFileYesReplacesItCancelKeepsIt) {
    const std::pair<MessageAnswer, bool> cases[] = {{MessageAnswer::Yes, true},
                                                    {MessageAnswer::Cancel, false}};
    for (const auto& [answer, replaced] : cases) {
        writeOld(path("code.png"));
        m_prompts.fileNames = {std::optional<QString>(path("code"))};
        m_prompts.answers = {answer};
        m_prompts.messages.clear();
        actionNamed("exportPngAction")->trigger();
        EXPECT_EQ(m_prompts.messages, QStringList({question(path("code.png"))}));
        EXPECT_EQ(m_prompts.kinds.back(), MessageKind::Confirmation);
        EXPECT_EQ(contents(path("code.png")) != "old", replaced);
    }
}

TEST_F(ExportTest, NoAsksForAnotherNameAndAsksAgainWhenThatExistsToo) {
    writeOld(path("code.gif"));
    writeOld(path("other.gif"));
    m_prompts.fileNames = {std::optional<QString>(path("code")), std::optional<QString>(path("other"))};
    m_prompts.answers = {MessageAnswer::No, MessageAnswer::Yes};
    actionNamed("exportGifAction")->trigger();
    EXPECT_EQ(m_prompts.messages, QStringList({question(path("code.gif")), question(path("other.gif"))}));
    EXPECT_EQ(contents(path("code.gif")), QByteArray("old"));
    EXPECT_TRUE(contents(path("other.gif")).startsWith("GIF"));
}

TEST_F(ExportTest, NoThenCancellingTheDialogAsksAboutTheSameFileAgain) {
    writeOld(path("code.bmp"));
    m_prompts.fileNames = {std::optional<QString>(path("code.bmp")), std::nullopt};
    m_prompts.answers = {MessageAnswer::No, MessageAnswer::Cancel};
    actionNamed("exportBmpAction")->trigger();
    EXPECT_EQ(m_prompts.messages, QStringList(2, question(path("code.bmp"))));
    EXPECT_EQ(m_prompts.filters.size(), 2);
    EXPECT_EQ(contents(path("code.bmp")), QByteArray("old"));
}

TEST_F(ExportTest, CancellingTheSaveDialogWritesNothing) {
    m_prompts.fileNames = {std::nullopt};
    actionNamed("exportSvgAction")->trigger();
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
    EXPECT_TRUE(m_prompts.messages.isEmpty());
}

TEST_F(ExportTest, ClipboardHoldsOnlyTheImageAfterACopy) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("earlier text"));
    actionNamed("copyToClipboardAction")->trigger();
    EXPECT_TRUE(m_prompts.messages.isEmpty());
    EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB888), m_internals.image());
    EXPECT_FALSE(clipboard->mimeData()->hasText());
}

TEST_F(ExportTest, ClipboardIsLeftAloneWhileTheLastGenerationFailed) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("earlier text"));
    actionNamed("clearAction")->trigger();
    actionNamed("copyToClipboardAction")->trigger();
    EXPECT_EQ(m_prompts.messages, QStringList({QStringLiteral("No image.")}));
    EXPECT_EQ(m_prompts.kinds, std::vector<MessageKind>({MessageKind::Plain}));
    EXPECT_EQ(clipboard->text(), QStringLiteral("earlier text"));
}

TEST_F(ExportTest, PdfCarriesTheTypedDataAsTitle) {
    chooseSymbology("QR Code (ISO 18004)");
    type(QStringLiteral("-QR"));
    m_prompts.fileNames = {std::optional<QString>(path("qr.pdf"))};
    actionNamed("exportPdfAction")->trigger();
    QByteArray title = "\xFE\xFF"; // PDF text strings in UTF-16, as Qt writes them
    const QString typed = m_internals.inputEdit().text();
    ASSERT_TRUE(typed.contains(QStringLiteral("QR")) && typed.contains(QStringLiteral("123")));
    for (QChar c : typed)
        title.append(char(0)).append(char(c.unicode()));
    const QByteArray bytes = contents(path("qr.pdf"));
    ASSERT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains(title) || bytes.contains(title.toHex().toUpper()));
}

} // namespace vantrel
