#include "label/LabelDocumentFile.h"
#include "label/LabelTemplates.h"
#include "tests/cli/BatchProcess.h"
#include "tests/label/LabelSamples.h"
#include "tests/label/PdfWords.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace vantrel {

namespace {

struct Listing {
    int exitCode;
    QString output;
    QString errors;
};

Listing RunBatch(const QStringList& arguments, const QString& folder) {
    auto process = startBatchProcess(arguments, folder);
    const BatchFinished finished = finishBatchProcess(*process);
    return {finished.exitCode, QString::fromLocal8Bit(process->readAllStandardOutput()), finished.errors};
}

// The page's size in mm as pdfinfo reads it.
QSizeF PdfPageMm(const QString& pdf) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(pdfinfo.waitForFinished(60000));
    static const QRegularExpression size(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"));
    const QRegularExpressionMatch match = size.match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    EXPECT_TRUE(match.hasMatch());
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) * (25.4 / 72);
}

} // namespace

class LabelSheetCommandTest : public TempDirTest {};

// --list-sheets prints the installed sheets whose text holds every word given after it, one a line.
TEST_F(LabelSheetCommandTest, ListsTheSheetsThatHoldEveryWord) {
    const struct {
        QStringList words;
        const char* line; // a line the listing holds, from its start; nullptr for an empty listing
        int lines;        // -1: any number
    } cases[] = {
        {{"L7160"}, "Avery L7160\tA4\t", 1},
        {{"Avery", "5160"}, "Avery 5160\tUS Letter\t", -1},
        {{"avery", "L7676"}, "Avery L7676\tA4\t117 mm round\t2\tCD\tCD/DVD Labels", 1},
        {{"nosuchsheet"}, nullptr, 0},
        {{}, "Avery L7163\tA4\t", int(1756 - 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.join(' ').toStdString());
        const Listing listing = RunBatch(QStringList{"--list-sheets"} + c.words, dir());
        EXPECT_EQ(listing.exitCode, 0) << listing.errors.toStdString();
        const QStringList lines = listing.output.split(u'\n', Qt::SkipEmptyParts);
        if (c.lines >= 0) {
            EXPECT_EQ(lines.size(), c.lines) << listing.output.toStdString();
        }
        if (c.line) {
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
                return line.startsWith(QLatin1String(c.line));
            })) << listing.output.toStdString();
        }
        // The two malformed templates of the installed data, one line each.
        EXPECT_EQ(listing.errors.count(u'\n'), 2) << listing.errors.toStdString();
    }
}

TEST_F(LabelSheetCommandTest, AnUnknownSheetOrOneWithoutALabelIsRefusedInOneLine) {
    saveLabelDocument(path("label.vlabel"), BarcodeOnly());
    QFile rows(path("rows.txt"));
    ASSERT_TRUE(rows.open(QIODevice::WriteOnly));
    rows.write("A1\n");
    rows.close();
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"--label", "label.vlabel", "--sheet", "Avery L99999", "--out", "out.pdf", "rows.txt"},
         "vantrel-batch: --sheet: there is no sheet \"Avery L99999\"; --list-sheets prints the sheets there "
         "are.\n"},
        {{"--sheet", "Avery L7160", "--out", "out", "rows.txt"},
         "vantrel-batch: --sheet applies only with --label.\n"},
    };
    for (const auto& c : cases) {
        const Listing run = RunBatch(c.arguments, dir());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.errors.endsWith(QLatin1String(c.message))) << run.errors.toStdString();
        EXPECT_FALSE(QFile::exists(path("out.pdf")));
    }
}

// --sheet puts a document's labels on a bought sheet: pdfinfo reads the sheet's paper, and pdftotext finds
// each row's text where the template places its label, at the same offset from every label's corner:
// A4 and US Letter, rectangles and CD labels.
TEST_F(LabelSheetCommandTest, PlacesEveryLabelWhereTheBoughtSheetHasIt) {
    LabelDocument document;
    document.objects.push_back(TextAt(QRectF(2, 2, 24, 8), QStringLiteral("{code}"), 9));
    saveLabelDocument(path("label.vlabel"), document);
    for (const char* name : {"Avery L7160", "Avery 5160", "Avery L7676"}) {
        SCOPED_TRACE(name);
        const LabelTemplate* bought = findLabelTemplate(installedLabelTemplates(), QString::fromLatin1(name));
        ASSERT_NE(bought, nullptr);
        const LabelSheet& sheet = bought->sheet;
        QFile rows(path("rows.txt"));
        ASSERT_TRUE(rows.open(QIODevice::WriteOnly));
        for (int slot = 0; slot < sheet.labelsPerPage(); ++slot)
            rows.write(QStringLiteral("L%1\n").arg(slot, 2, 10, QLatin1Char('0')).toLatin1());
        rows.close();
        const Listing run = RunBatch(
            {"--label", "label.vlabel", "--sheet", name, "--format", "pdf", "--out", "out.pdf", "rows.txt"},
            dir());
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        const QSizeF page = PdfPageMm(path("out.pdf"));
        EXPECT_NEAR(page.width(), sheet.pageWidth, 0.05);
        EXPECT_NEAR(page.height(), sheet.pageHeight, 0.05);
        const std::vector<PdfWord> words = PdfWords(path("out.pdf"), 1);
        ASSERT_EQ(int(words.size()), sheet.labelsPerPage());
        const QPointF offset = words.front().boxMm.topLeft() - labelRect(sheet, 0).topLeft();
        EXPECT_GT(offset.x(), 1.9);
        EXPECT_LT(offset.x(), 3);
        EXPECT_GT(offset.y(), 1.9);
        EXPECT_LT(offset.y(), 4);
        for (const PdfWord& word : words) {
            const int slot = word.text.mid(1).toInt();
            const QPointF corner = word.boxMm.topLeft() - offset;
            EXPECT_NEAR(corner.x(), labelRect(sheet, slot).left(), 0.05) << word.text.toStdString();
            EXPECT_NEAR(corner.y(), labelRect(sheet, slot).top(), 0.05) << word.text.toStdString();
        }
    }
}

} // namespace vantrel
