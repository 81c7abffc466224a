/*
 * Test helpers that read a PDF back through external tools. Ghostscript gives the first page's
 * MediaBox and renders a page to a grey PNG, and pdfinfo gives the page size. The programs are
 * started by name, each run waits up to two minutes, and failures are reported through gtest
 * expectations rather than exceptions. A caller therefore still gets a value after a failed run,
 * such as a zero size or an image that did not load.
 */
#pragma once

// Reading PDFs back as users meet them: through Ghostscript.

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace vantrel {

// Returns standard output; a nonzero exit fails the test with standard error attached.
inline QString runGhostscript(const QStringList& arguments) {
    QProcess gs;
    gs.start(QStringLiteral("gs"), arguments);
    EXPECT_TRUE(gs.waitForFinished(120000));
    EXPECT_EQ(gs.exitCode(), 0) << gs.readAllStandardError().toStdString();
    return QString::fromLocal8Bit(gs.readAllStandardOutput());
}

// The first page's MediaBox in points, as Ghostscript reads it.
inline QSizeF MediaBox(const QString& pdf) {
    // The -c program opens the file itself with runpdfbegin and prints the MediaBox array with ==,
    // which needs -dNOSAFER so that Ghostscript may open the file.
    const QString printed = runGhostscript(
        {QStringLiteral("-dNODISPLAY"), QStringLiteral("-q"), QStringLiteral("-dNOSAFER"),
         QStringLiteral("-c"),
         QStringLiteral("(%1) (r) file runpdfbegin 1 pdfgetpage /MediaBox pget pop == quit").arg(pdf)});
    static const QRegularExpression box(QStringLiteral("\\[\\s*(\\S+)\\s+(\\S+)\\s+(\\S+)\\s+(\\S+)\\s*\\]"));
    const QRegularExpressionMatch match = box.match(printed);
    EXPECT_TRUE(match.hasMatch()) << printed.toStdString();
    // The box is [llx lly urx ury], so width and height are differences: [0 0 612 792] gives 612 x
    // 792.
    return {match.captured(3).toDouble() - match.captured(1).toDouble(),
            match.captured(4).toDouble() - match.captured(2).toDouble()};
}

// The first page's size in points as pdfinfo prints it ("Page size:       82.08 x 43.2 pts").
inline QSizeF PdfinfoPageSize(const QString& pdf) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(pdfinfo.waitForFinished(120000));
    const QString printed = QString::fromLocal8Bit(pdfinfo.readAllStandardOutput());
    // The pattern needs the unit pts, so a size printed any other way gives no match and a zero
    // size.
    static const QRegularExpression size(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"));
    const QRegularExpressionMatch match = size.match(printed);
    EXPECT_TRUE(match.hasMatch()) << printed.toStdString();
    return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

// Page `page` (from 1) at `dpi` in grey.
inline QImage RenderPdfPage(const QString& pdf, int page = 1, int dpi = 300) {
    const QString png = pdf + QStringLiteral(".page%1.png").arg(page);
    // The PNG is written next to the PDF and named after it and the page. FirstPage and LastPage
    // are both set to page, so only that page is rendered, and the file is then loaded back.
    runGhostscript({QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                    QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pnggray"),
                    QStringLiteral("-r%1").arg(dpi), QStringLiteral("-dFirstPage=%1").arg(page),
                    QStringLiteral("-dLastPage=%1").arg(page), QStringLiteral("-sOutputFile=") + png, pdf});
    return QImage(png);
}

} // namespace vantrel
