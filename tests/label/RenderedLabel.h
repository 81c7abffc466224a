#pragma once

// Label files read back as users meet them: an SVG rendered by rsvg-convert, its text elements read as XML.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace vantrel {

// `svg` rendered at `dpi` on white.
inline QImage RenderSvgAt(const QString& svg, int dpi) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("render.png"));
    QProcess rsvg;
    rsvg.start(QStringLiteral("rsvg-convert"),
               {QStringLiteral("--background-color=white"), QStringLiteral("-d"), QString::number(dpi),
                QStringLiteral("-p"), QString::number(dpi), QStringLiteral("-o"), png, svg});
    EXPECT_TRUE(rsvg.waitForFinished(120000));
    EXPECT_EQ(rsvg.exitCode(), 0) << rsvg.readAllStandardError().toStdString();
    return QImage(png);
}

// The text of every <text> element of `svg`, in document order.
inline QStringList SvgTexts(const QString& svg) {
    QFile file(svg);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << svg.toStdString();
    QXmlStreamReader xml(&file);
    QStringList texts;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

} // namespace vantrel
