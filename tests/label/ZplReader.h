#pragma once

// A small ZPL reader of its own for the tests: it knows only what a label of ours may hold (^FO, ^GFA,
// ^GB, ^A0 text in a ^FB block with ^FH escapes, ^PW and ^LL), and draws the graphic fields and boxes into a
// bitmap, one pixel a dot, so that the barcodes can be decoded from what a printer would print.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>

namespace vantrel {

struct ZplText {
    QPoint origin; // dots
    QString text;  // ^FB's line breaks (\&) as '\n'
    int heightDots = 0;
    int blockLines = 0; // the lines its ^FB holds at most
};

struct ZplPage {
    QImage bitmap; // white, black where the printer prints
    QList<ZplText> texts;
    QList<QRect> graphics; // each ^GFA field's place and size in dots
};

inline QString ZplFieldText(const QByteArray& data) {
    QByteArray bytes;
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (data[i] == '_' && i + 2 < data.size()) {
            bytes += char(data.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            bytes += data[i];
        }
    }
    return QString::fromUtf8(bytes);
}

// The bytes of a ^GFA field's ASCII `data` in rows of `bytesPerRow`, its compression undone: a count
// ('G'..'Y' = 1..19, 'g'..'z' = 20..400, added up) repeats the hex digit after it, ',' fills the rest of the
// row with 0, ':' repeats the row above. '!', whose fill readers disagree on, must not occur.
inline QByteArray ZplGraphicBytes(const QByteArray& data, int bytesPerRow) {
    const qsizetype rowDigits = 2 * qsizetype(bytesPerRow);
    QByteArray hex;
    QByteArray row;
    int count = 0;
    const auto endRow = [&] {
        EXPECT_EQ(row.size(), rowDigits) << "a row of the wrong length in " << data.constData();
        hex += row;
        row.clear();
    };
    for (const char c : data) {
        if (c >= 'G' && c <= 'Y') {
            count += c - 'G' + 1;
        } else if (c >= 'g' && c <= 'z') {
            count += 20 * (c - 'g' + 1);
        } else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) {
            row += QByteArray(std::max(count, 1), c);
            count = 0;
        } else if (c == ',') {
            row = row.leftJustified(rowDigits, '0');
        } else if (c == ':') {
            EXPECT_TRUE(row.isEmpty() && hex.size() >= rowDigits)
                << "':' not at the start of a row after one";
            row = hex.right(rowDigits);
        } else {
            ADD_FAILURE() << "'" << c << "' in a ^GFA field";
        }
        if (rowDigits > 0 && row.size() >= rowDigits)
            endRow();
    }
    EXPECT_EQ(count, 0) << "a count without its digit";
    if (!row.isEmpty())
        endRow();
    return QByteArray::fromHex(hex);
}

// The labels of `zpl`, each ^XA ... ^XZ as one page.
inline QList<ZplPage> ReadZpl(const QByteArray& zpl) {
    QList<ZplPage> pages;
    ZplPage page;
    QPoint origin;
    int fontHeight = 0;
    int blockLines = 0;
    int width = 0;
    int height = 0;
    for (const QByteArray& raw : zpl.split('^')) {
        const QByteArray command = raw.trimmed();
        if (command.startsWith("XA")) {
            page = ZplPage();
        } else if (command.startsWith("PW")) {
            width = command.mid(2).toInt();
        } else if (command.startsWith("LL")) {
            height = command.mid(2).toInt();
            page.bitmap = QImage(width, height, QImage::Format_Grayscale8);
            page.bitmap.fill(255);
        } else if (command.startsWith("FO")) {
            const QList<QByteArray> xy = command.mid(2).split(',');
            origin = QPoint(xy.value(0).toInt(), xy.value(1).toInt());
        } else if (command.startsWith("A0")) {
            fontHeight = command.mid(3).split(',').value(1).toInt();
        } else if (command.startsWith("FB")) {
            blockLines = command.mid(2).split(',').value(1).toInt();
        } else if (command.startsWith("FD")) {
            // A printer reads ^FH's escapes first, then the block's own: two backslashes for one, a
            // backslash before '&' for a line break.
            const QString data = ZplFieldText(command.mid(2));
            QString text;
            for (qsizetype i = 0; i < data.size(); ++i) {
                if (data[i] == u'\\' && i + 1 < data.size() &&
                    (data[i + 1] == u'\\' || data[i + 1] == u'&')) {
                    text += data[i + 1] == u'&' ? u'\n' : u'\\';
                    ++i;
                } else {
                    text += data[i];
                }
            }
            page.texts.append({origin, text, fontHeight, blockLines});
        } else if (command.startsWith("GFA")) {
            // Three counts, then the data, whose compression uses commas too.
            const QList<QByteArray> parts = command.mid(4).split(',');
            const int bytesPerRow = parts.value(2).toInt();
            const QByteArray data = parts.mid(3).join(',');
            const QByteArray bits = ZplGraphicBytes(data, bytesPerRow);
            EXPECT_EQ(bits.size(), parts.value(0).toInt());
            EXPECT_EQ(bits.size(), parts.value(1).toInt());
            EXPECT_LE(bits.size(), 99999) << "a printer cuts a field's counts down to 99,999";
            const int rows = bytesPerRow > 0 ? int(bits.size()) / bytesPerRow : 0;
            page.graphics.append(QRect(origin, QSize(bytesPerRow * 8, rows)));
            for (int y = 0; y < rows; ++y) {
                for (int x = 0; x < bytesPerRow * 8; ++x) {
                    const bool set = (uchar(bits[y * bytesPerRow + x / 8]) >> (7 - x % 8)) & 1;
                    if (set && page.bitmap.rect().contains(origin + QPoint(x, y)))
                        page.bitmap.scanLine(origin.y() + y)[origin.x() + x] = 0;
                }
            }
        } else if (command.startsWith("GB")) {
            const QList<QByteArray> whT = command.mid(2).split(',');
            const int w = whT.value(0).toInt();
            const int h = whT.value(1).toInt();
            const int t = whT.value(2).toInt();
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const bool border = x < t || y < t || x >= w - t || y >= h - t;
                    if (border && page.bitmap.rect().contains(origin + QPoint(x, y)))
                        page.bitmap.scanLine(origin.y() + y)[origin.x() + x] = 0;
                }
            }
        } else if (command.startsWith("XZ")) {
            pages.append(page);
        }
    }
    return pages;
}

} // namespace vantrel
