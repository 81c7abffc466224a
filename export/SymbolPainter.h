#pragma once

// Draws a generated symbol onto any QPainter (a PDF, a printer, a preview) as vector shapes at a physical
// size, with the same geometry as the SVG writer: bars, EAN/UPC guards and digits, border, whitespace,
// Maxicode's bullseye and hexagons, in the symbol's colours.

#include <QPointF>
#include <QSizeF>
#include <QString>

#include "export/VectorLayout.h"

class QPainter;

namespace vantrel {

class SymbolPainter {
public:
    // Prepares the vector layout of `symbol`, which fixes its height, quiet zone and offsets in the symbol
    // as the vector writers do. `rotation` is 0, 90, 180 or 270 degrees, clockwise; `moduleMm` the width
    // of one module. The symbol must outlive this object and stay unchanged while it is used.
    SymbolPainter(zint_symbol& symbol, int rotation, double moduleMm);

    // Empty when the symbol can be drawn; otherwise why not: libzint's colour message, an empty drawing
    // (the symbol of a failed generation), an unsupported rotation or module width.
    QString error() const { return m_error; }

    // The drawing's size in mm once rotated; empty when error() is not.
    QSizeF size() const;

    // Draws with the drawing's top-left corner at `topLeftMm`, measured in mm from the origin of the
    // painter's current coordinate system, whose units are the device's pixels (so that a preview may
    // scale or move the painter first). Draws nothing when error() is not empty. Text is drawn as text, so
    // a PDF embeds its font.
    void paint(QPainter& painter, const QPointF& topLeftMm) const;

private:
    zint_symbol& m_symbol;
    VectorLayout m_layout;
    int m_rotation;
    double m_moduleMm;
    QSizeF m_upright; // mm
    QString m_error;
};

} // namespace vantrel
