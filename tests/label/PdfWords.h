#pragma once

// The words of a PDF page with their boxes in mm, as pdftotext reads them.

#include "barcode/PhysicalSize.h"

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace vantrel {

struct PdfWord {
    QString text;
    QRectF boxMm;
};

// The words of `page` (from 1) with their boxes, as pdftotext reads them.
inline std::vector<PdfWord> PdfWords(const QString& pdf, int page) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                     QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(60000));
    EXPECT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    const double mmPerPoint = kMmPerInch / kPointsPerInch;
    for (const QRegularExpressionMatch& match : word.globalMatch(html)) {
        const QPointF topLeft(match.captured(1).toDouble() * mmPerPoint,
                              match.captured(2).toDouble() * mmPerPoint);
        const QPointF bottomRight(match.captured(3).toDouble() * mmPerPoint,
                                  match.captured(4).toDouble() * mmPerPoint);
        words.push_back({match.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}

} // namespace vantrel
