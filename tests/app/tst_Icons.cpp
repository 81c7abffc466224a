// The window's icons: the desktop theme's where it has them, else the pictures bundled in the resources.
#include "app/Icons.h"
#include "app/MainWindow.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QToolButton>

namespace vantrel {

namespace {

// Counts the pixels an icon paints at `size`: zero for a null or fully transparent picture.
int paintedPixels(const QIcon& icon, int size) {
    const QImage picture = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    int painted = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            painted += qAlpha(picture.pixel(x, y)) > 0;
    return painted;
}

class IconsTest : public TempDirTest {
protected:
    // A theme in the test's folder holding red 16-pixel pictures of `names`; empty `names` is no theme.
    void useTheme(const QStringList& names) {
        QIcon::setThemeSearchPaths({dir()});
        QIcon::setFallbackSearchPaths({});
        if (names.isEmpty()) {
            QIcon::setThemeName(QString());
            return;
        }
        QDir(dir()).mkpath(QStringLiteral("test/16x16/actions"));
        QFile index(path(QStringLiteral("test/index.theme")));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write(
            "[Icon Theme]\nName=test\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
        index.close();
        QImage red(16, 16, QImage::Format_RGB32);
        red.fill(Qt::red);
        for (const QString& name : names)
            ASSERT_TRUE(red.save(path(QStringLiteral("test/16x16/actions/%1.png").arg(name))));
        QIcon::setThemeName(QStringLiteral("test"));
    }
};

} // namespace

TEST_F(IconsTest, EveryActionMenuAndButtonHasAPictureWithoutAnIconTheme) {
    useTheme({});
    MainWindow window;
    int actions = 0;
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->objectName().isEmpty() || action->isSeparator())
            continue; // Qt's own actions: tool bar toggles, separators
        ++actions;
        EXPECT_GT(paintedPixels(action->icon(), 16), 20) << action->objectName().toStdString();
    }
    EXPECT_GE(actions, 35);
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        if (!menu->objectName().isEmpty()) {
            EXPECT_GT(paintedPixels(menu->icon(), 16), 20) << menu->objectName().toStdString();
        }
    }
    for (QToolButton* button : window.findChildren<QToolButton*>()) {
        const QString name = button->objectName();
        // Qt's own buttons (the tab bar's scroll arrows, "qt_..." ones) draw style arrows, not icons.
        if (!name.isEmpty() && name.front().isLower() && !name.startsWith(QLatin1String("qt_"))) {
            EXPECT_GT(paintedPixels(button->icon(), 16), 20) << button->objectName().toStdString();
        }
    }
}

TEST_F(IconsTest, EveryBundledPictureDrawsAtSixteenAndTwentyFourPixelsAndAtRatioTwo) {
    useTheme({});
    int pictures = 0;
    themedIcon("edit-copy"); // registers the resources
    for (QDirIterator it(QStringLiteral(":/icons"), {QStringLiteral("*.svg")}); it.hasNext();) {
        const QString name = QFileInfo(it.next()).completeBaseName();
        ++pictures;
        const QIcon icon = themedIcon(name.toLatin1().constData());
        for (int size : {16, 24}) {
            EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)) << name.toStdString();
            EXPECT_GT(paintedPixels(icon, size), size) << name.toStdString() << " at " << size;
        }
        const QPixmap sharp = icon.pixmap(QSize(16, 16), 2.0); // a HiDPI screen draws it at its own pixels
        EXPECT_EQ(sharp.size(), QSize(32, 32)) << name.toStdString();
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0) << name.toStdString();
    }
    EXPECT_GE(pictures, 30);
    EXPECT_TRUE(themedIcon("no-such-icon").isNull());
}

TEST_F(IconsTest, ThemeIconsComeFirstExceptForTheProgramsOwnNames) {
    useTheme({QStringLiteral("edit-copy"), QStringLiteral("vantrel-border-all")});
    const struct {
        const char* name;
        bool fromTheme;
    } cases[] = {{"edit-copy", true}, {"zoom-in", false}, {"vantrel-border-all", false}};
    for (const auto& c : cases) {
        const QImage picture = themedIcon(c.name).pixmap(16, 16).toImage();
        ASSERT_FALSE(picture.isNull()) << c.name;
        EXPECT_EQ(picture.pixel(8, 8) == qRgb(255, 0, 0), c.fromTheme) << c.name;
    }
}

} // namespace vantrel
