#include "Icons.h"

#include <QFile>
#include <QPixmap>

// The resources live in a static library: registered once, before the first look-up. Outside the anonymous
// namespace, since Q_INIT_RESOURCE declares the registering function where it stands.
static void initVantrelResources() { Q_INIT_RESOURCE(vantrel); }

namespace {

void registerResources() {
    static const bool registered = (initVantrelResources(), true);
    Q_UNUSED(registered);
}

} // namespace

QIcon themedIcon(const char* name) {
    registerResources();
    const QString themeName = QString::fromLatin1(name);
    const QString bundled = QStringLiteral(":/icons/%1.svg").arg(themeName);
    // Loaded lazily by Qt's SVG icon engine: nothing is drawn until a menu or tool bar shows the icon.
    const QIcon fallback = QFile::exists(bundled) ? QIcon(bundled) : QIcon();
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
    return QPixmap(QStringLiteral(":/icons/vantrel.png")).scaled(size, size, Qt::KeepAspectRatio,
                                                                   Qt::SmoothTransformation);
}
