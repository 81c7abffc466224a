#pragma once

// The label documents the label tests share: a barcode alone, a barcode with three text fields, and a
// shipping label with a box, a line, an image and an SSCC as GS1-128.

#include "label/LabelDocument.h"
#include "label/LabelFill.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <zint.h>

namespace vantrel {

inline LabelSheet RollSheet(double width, double height) {
    return {width, height, 1, 1, width, height, 0, 0, width, height, {}, {}, {}};
}

inline LabelObject BarcodeAt(double x, double y, Symbology symbology, const QString& data,
                             double moduleMm = 0.381) {
    LabelBarcode barcode;
    barcode.settings.symbology = symbology;
    barcode.settings.moduleMm = moduleMm;
    barcode.settings.barHeight = 40;
    barcode.settings.showText = false;
    barcode.data = data;
    return {QRectF(x, y, 0, 0), barcode};
}

inline LabelObject TextAt(const QRectF& rect, const QString& text, double pointSize = 10) {
    LabelText content;
    content.text = text;
    content.pointSize = pointSize;
    return {rect, content};
}

// A black square on white, with a white middle, as a PNG.
inline QByteArray SquarePng() {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter(&image).fillRect(10, 10, 20, 20, Qt::white);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A black L on a transparent ground as an SVG of 40 x 40 units: a bar down the left quarter and one along
// the bottom quarter, so that a turned or mirrored drawing shows.
inline QByteArray LShapeSvg() {
    return QByteArrayLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
  <rect x="0" y="0" width="10" height="40" fill="#000"/>
  <rect x="0" y="30" width="40" height="10" fill="#000"/>
</svg>
)");
}

// Whether the L of LShapeSvg is dark at the point `x`, `y` of its 40 x 40 units.
inline bool LShapeIsDarkAt(double x, double y) {
    return x < 10 || y > 30;
}

inline LabelDocument BarcodeOnly() {
    LabelDocument document;
    document.sheet = RollSheet(80, 30);
    document.objects = {BarcodeAt(5, 4, Symbology{BARCODE_CODE128}, QStringLiteral("{code}"))};
    return document;
}

inline LabelDocument ShelfLabel() {
    LabelDocument document;
    document.sheet = RollSheet(70, 40);
    document.objects = {
        TextAt(QRectF(3, 2, 64, 7), QStringLiteral("{column:Product}"), 12),
        TextAt(QRectF(3, 10, 30, 6), QStringLiteral("Price {column:Price}"), 10),
        TextAt(QRectF(36, 10, 31, 6), QStringLiteral("Lot {column:Lot}"), 9),
        BarcodeAt(4, 19, Symbology{BARCODE_EANX}, QStringLiteral("{code}"), 0.33),
    };
    return document;
}

inline LabelDocument ShippingLabel() {
    LabelDocument document;
    document.sheet = RollSheet(100, 70);
    document.objects = {
        {QRectF(1, 1, 98, 68), LabelBox{0.5}},
        TextAt(QRectF(4, 3, 60, 6), QStringLiteral("{column:Name}"), 11),
        TextAt(QRectF(4, 10, 60, 6), QStringLiteral("{column:City}"), 11),
        {QRectF(70, 3, 12, 12), LabelImage{SquarePng()}},
        {QRectF(2, 20, 96, 0.5), LabelLine{}},
        BarcodeAt(6, 25, Symbology{BARCODE_GS1_128}, QStringLiteral("[00]{code}"), 0.381),
    };
    return document;
}

inline LabelRow RowOf(qint64 number, const QString& code, const QStringList& header,
                      const QStringList& fields) {
    return {number, code, header, fields};
}

} // namespace vantrel
