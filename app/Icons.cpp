#include "app/Icons.h"

#include <QFile>
#include <QIconEngine>
#include <QPixmap>

// The resources live in a static library: registered once, before the first look-up. Outside every
// namespace, since Q_INIT_RESOURCE declares Qt's generated registering function where it stands.
static void initVantrelResources() {
    Q_INIT_RESOURCE(vantrel);
}

namespace vantrel {

namespace {

void registerResources() {
    static const bool registered = (initVantrelResources(), true);
    Q_UNUSED(registered);
}

// A bundled SVG picture read and parsed only when the icon is first drawn: Qt's SVG engine parses the file
// as soon as an icon is made, and most icons sit in menus that start-up never opens.
class BundledIconEngine : public QIconEngine {
public:
    explicit BundledIconEngine(QString path) : m_path(std::move(path)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // A vector picture has every size asked for, with no need to read it first.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // `size` in device pixels: QIcon has applied the screen's ratio already.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return loaded().pixmap(size, 1.0, mode, state);
    }
    QIconEngine* clone() const override { return new BundledIconEngine(m_path); }
    QString key() const override { return QStringLiteral("VantrelBundledSvg"); }

private:
    const QIcon& loaded() {
        if (m_icon.isNull())
            m_icon = QIcon(m_path);
        return m_icon;
    }

    QString m_path;
    QIcon m_icon;
};

} // namespace

QIcon themedIcon(const char* name) {
    registerResources();
    const QString themeName = QString::fromLatin1(name);
    const QString bundled = QStringLiteral(":/icons/%1.svg").arg(themeName);
    const QIcon fallback = QFile::exists(bundled) ? QIcon(new BundledIconEngine(bundled)) : QIcon();
    if (themeName.startsWith(QLatin1String("vantrel-")))
        return fallback;
    return QIcon::fromTheme(themeName, fallback);
}

QIcon programIcon() {
    registerResources();
    return QIcon(QStringLiteral(":/icons/vantrel.png"));
}

QPixmap programPixmap(int size) {
    registerResources();
    return QPixmap(QStringLiteral(":/icons/vantrel.png"))
        .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace vantrel
