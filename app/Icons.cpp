#include "Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor kBlue(0x1d, 0x4f, 0x91);
const QColor kGreen(0x2e, 0x8b, 0x3a);
const QColor kRed(0xc0, 0x30, 0x30);
const QColor kGrey(0x50, 0x50, 0x50);

void arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::max(1.0, std::hypot(to.x() - from.x(), to.y() - from.y()));
    const QPointF n(-d.y(), d.x());
    p.drawLine(to, to - 4 * d + 3 * n);
    p.drawLine(to, to - 4 * d - 3 * n);
}

void page(QPainter& p, const QColor& line) {
    p.setPen(QPen(kGrey, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 1.5, 10, 13));
    p.setPen(QPen(line, 1));
    for (double y = 4.5; y < 13; y += 2.5)
        p.drawLine(QPointF(5.5, y), QPointF(11.5, y));
}

void rotateArrow(QPainter& p, bool left) {
    p.setPen(QPen(kBlue, 2, Qt::SolidLine, Qt::RoundCap));
    const QRectF circle(3, 3, 10, 10);
    p.drawArc(circle, left ? 60 * 16 : 120 * 16, left ? 270 * 16 : -270 * 16);
    const QPointF tip = left ? QPointF(10.5, 3.7) : QPointF(5.5, 3.7);
    p.setBrush(kBlue);
    p.setPen(Qt::NoPen);
    const double s = left ? 1 : -1;
    p.drawPolygon(QPolygonF({tip + QPointF(-4 * s, -3), tip + QPointF(-4 * s, 3), tip + QPointF(0.5 * s, 0)}));
}

void borderSquare(QPainter& p, bool top, bool sides) {
    p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 1, Qt::DotLine));
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    p.setPen(QPen(Qt::black, 2));
    if (top) {
        p.drawLine(QPointF(2, 2.5), QPointF(14, 2.5));
        p.drawLine(QPointF(2, 13.5), QPointF(14, 13.5));
    }
    if (sides) {
        p.drawLine(QPointF(2.5, 2), QPointF(2.5, 14));
        p.drawLine(QPointF(13.5, 2), QPointF(13.5, 14));
    }
}

void lens(QPainter& p, const QString& sign) {
    p.setPen(QPen(kGrey, 2));
    p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
    p.setPen(QPen(kBlue, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1.5, 1.5, 10, 10));
    p.setPen(QPen(kBlue, 1.5));
    if (sign == QLatin1String("1")) {
        p.drawLine(QPointF(5, 5), QPointF(6.5, 4));
        p.drawLine(QPointF(6.5, 4), QPointF(6.5, 9.5));
        return;
    }
    p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
    if (sign == QLatin1String("+"))
        p.drawLine(QPointF(6.5, 4), QPointF(6.5, 9));
}

void listRows(QPainter& p) {
    p.setPen(QPen(kGrey, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.5, 1.5, 11, 11));
    for (double y = 4.5; y < 12; y += 3)
        p.drawLine(QPointF(2.5, y), QPointF(9.5, y));
}

void badge(QPainter& p, const QColor& color, const QString& sign) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(7.5, 7.5, 8, 8));
    p.setPen(QPen(Qt::white, 1.5));
    p.drawLine(QPointF(9.5, 11.5), QPointF(13.5, 11.5));
    if (sign == QLatin1String("+"))
        p.drawLine(QPointF(11.5, 9.5), QPointF(11.5, 13.5));
}

void letter(QPainter& p, const QString& text, const QColor& color, const QRectF& box) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(box.height()));
    font.setBold(true);
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, Qt::AlignCenter, text);
}

// Draws `glyph` in a 16 x 16 coordinate system.
void paintGlyph(QPainter& p, Glyph glyph) {
    switch (glyph) {
    case Glyph::Export:
        p.setPen(QPen(kGrey, 1.5));
        p.drawPolyline(QPolygonF({{1.5, 9}, {1.5, 14.5}, {14.5, 14.5}, {14.5, 9}}));
        p.setPen(QPen(kBlue, 2));
        arrow(p, {8, 1.5}, {8, 11});
        break;
    case Glyph::Print:
        p.setPen(QPen(kGrey, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(kGrey);
        p.drawRect(QRectF(1.5, 6.5, 13, 6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
        break;
    case Glyph::Clear:
        p.setPen(QPen(kRed, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        break;
    case Glyph::ShowText:
        letter(p, QStringLiteral("T"), kBlue, QRectF(0, 0, 16, 14));
        p.setPen(QPen(kGrey, 1));
        p.drawLine(QPointF(2, 15.5), QPointF(14, 15.5));
        break;
    case Glyph::Border:
    case Glyph::BorderAll:
        borderSquare(p, true, true);
        break;
    case Glyph::BorderNone:
        borderSquare(p, false, false);
        break;
    case Glyph::BorderTopBottom:
        borderSquare(p, true, false);
        break;
    case Glyph::RotateLeft:
    case Glyph::RotateRight:
        rotateArrow(p, glyph == Glyph::RotateLeft);
        break;
    case Glyph::BackgroundColor:
    case Glyph::ForegroundColor:
        p.setPen(QPen(kGrey, 1));
        p.setBrush(glyph == Glyph::BackgroundColor ? QColor(0xff, 0xe0, 0x60) : Qt::white);
        p.drawRect(QRectF(1.5, 1.5, 9, 9));
        p.setBrush(glyph == Glyph::ForegroundColor ? kRed : Qt::white);
        p.drawRect(QRectF(5.5, 5.5, 9, 9));
        break;
    case Glyph::Clipboard:
        p.setPen(QPen(kGrey, 1));
        p.setBrush(QColor(0xc8, 0xa0, 0x60));
        p.drawRect(QRectF(2.5, 2.5, 11, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 4.5, 7, 9));
        p.setBrush(kGrey);
        p.drawRect(QRectF(5.5, 1.5, 5, 2));
        break;
    case Glyph::Exit:
        p.setPen(QPen(kGrey, 1.5));
        p.drawPolyline(QPolygonF({{9, 1.5}, {2, 1.5}, {2, 14.5}, {9, 14.5}}));
        p.setPen(QPen(kRed, 2));
        arrow(p, {6, 8}, {14.5, 8});
        break;
    case Glyph::Website:
        p.setPen(QPen(kBlue, 1.2));
        p.setBrush(QColor(0xd8, 0xe8, 0xff));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(5, 1.5, 6, 13));
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        break;
    case Glyph::About:
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        letter(p, QStringLiteral("i"), Qt::white, QRectF(0, 1, 16, 14));
        break;
    case Glyph::ZoomIn:
        lens(p, QStringLiteral("+"));
        break;
    case Glyph::ZoomOut:
        lens(p, QStringLiteral("-"));
        break;
    case Glyph::ZoomNormal:
        lens(p, QStringLiteral("1"));
        break;
    case Glyph::ListView:
        listRows(p);
        break;
    case Glyph::ListAdd:
        listRows(p);
        badge(p, kGreen, QStringLiteral("+"));
        break;
    case Glyph::ListRemove:
        listRows(p);
        badge(p, kRed, QStringLiteral("-"));
        break;
    case Glyph::ListEdit:
        listRows(p);
        p.setPen(QPen(QColor(0xe0, 0x90, 0x20), 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(8, 14), QPointF(15, 7));
        p.setPen(QPen(kGrey, 1));
        p.drawLine(QPointF(6.5, 15.5), QPointF(8, 14));
        break;
    case Glyph::ListSequence:
        letter(p, QStringLiteral("123"), kBlue, QRectF(-1, 3, 18, 10));
        break;
    case Glyph::ListClear:
        listRows(p);
        p.setPen(QPen(kRed, 2));
        p.drawLine(QPointF(8.5, 8.5), QPointF(14.5, 14.5));
        p.drawLine(QPointF(14.5, 8.5), QPointF(8.5, 14.5));
        break;
    case Glyph::ListExportText:
    case Glyph::ListImportText:
        page(p, kGrey);
        p.setPen(QPen(glyph == Glyph::ListExportText ? kGreen : kBlue, 2));
        if (glyph == Glyph::ListExportText)
            arrow(p, {8, 9}, {15, 9});
        else
            arrow(p, {15, 9}, {8, 9});
        break;
    case Glyph::ListExportAll:
        p.translate(-1, -1);
        page(p, kGrey);
        p.translate(3, 2);
        page(p, kBlue);
        break;
    }
}

QPixmap glyphPixmap(Glyph glyph, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    paintGlyph(painter, glyph);
    return pixmap;
}

} // namespace

QIcon themedIcon(const char* themeName, Glyph glyph) {
    const QString name = QString::fromLatin1(themeName);
    if (!name.isEmpty() && QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    QIcon icon;
    icon.addPixmap(glyphPixmap(glyph, 16));
    icon.addPixmap(glyphPixmap(glyph, 32));
    return icon;
}

QIcon programIcon() {
    Q_INIT_RESOURCE(vantrel);
    return QIcon(QStringLiteral(":/icons/vantrel.png"));
}

QPixmap programPixmap(int size) {
    Q_INIT_RESOURCE(vantrel);
    return QPixmap(QStringLiteral(":/icons/vantrel.png")).scaled(size, size, Qt::KeepAspectRatio,
                                                                   Qt::SmoothTransformation);
}
