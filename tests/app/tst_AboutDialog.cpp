/*
 * Tests the about dialog: its title, minimum size, icon, description text and link styling, that
 * its four children fit their size hints inside the dialog without overlapping at two font scales,
 * that the link underlines on hover and hands its address to the https handler, and that Ok
 * accepts and hides it. UrlCatcher stands in for the browser by taking over the https scheme for
 * as long as it lives.
 */
#include "app/AboutDialog.h"
#include "app/LinkLabel.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScaledFont.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace vantrel {

namespace {

// Receives the addresses that would go to the browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // QDesktopServices matches the slot by the string "open", so renaming the slot silently stops
    // the catching.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    // Unregistering keeps later tests from reaching a destroyed catcher.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

TEST(AboutForm, ShowsTheIconTheTextAndTheAddress) {
    AboutDialog about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    EXPECT_GE(about.width(), 363);
    EXPECT_GE(about.height(), 153);
    auto* icon = about.findChild<QLabel*>(QStringLiteral("iconLabel"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->pixmap().size(), QSize(64, 64));
    auto* text = about.findChild<QLabel*>(QStringLiteral("descriptionLabel"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("Vantrel is efficient to generate barcodes \n"
                                           "comprises of linear and 2 dimensional symbologies"));
    EXPECT_GE(text->width(), 267);
    EXPECT_GE(text->height(), 39);
    auto* site = about.findChild<LinkLabel*>(QStringLiteral("siteLink"));
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->text(), QString::fromLatin1(kWebSite));
    EXPECT_EQ(site->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(site->cursor().shape(), Qt::PointingHandCursor);
}

TEST(AboutForm, EveryTextFitsItsBoxAtTheDesktopFontAndOneAndAHalfTimesIt) {
    // A new dialog is built for each factor, so it lays out under the font that ScaledFont sets
    // for that pass.
    for (const double factor : {1.0, 1.5}) {
        const ScaledFont font(factor);
        AboutDialog about;
        // Showing the dialog makes the layout assign real geometries before they are checked.
        about.show();
        std::vector<QRect> placed;
        for (const char* name : {"iconLabel", "descriptionLabel", "siteLink", "okButton"}) {
            auto* child = about.findChild<QWidget*>(QLatin1String(name));
            ASSERT_NE(child, nullptr) << name;
            EXPECT_GE(child->width(), child->sizeHint().width()) << name << " at " << factor;
            EXPECT_GE(child->height(), child->sizeHint().height()) << name << " at " << factor;
            EXPECT_TRUE(about.rect().contains(child->geometry())) << name << " at " << factor;
            // Each child is checked against those already placed, so every pair of the four is
            // compared once.
            for (const QRect& other : placed)
                EXPECT_FALSE(child->geometry().intersects(other)) << name << " at " << factor;
            placed.push_back(child->geometry());
        }
    }
}

TEST(AboutForm, SiteLabelUnderlinesOnHoverAndOpensTheAddress) {
    UrlCatcher catcher;
    AboutDialog about;
    about.show();
    auto* site = about.findChild<LinkLabel*>(QStringLiteral("siteLink"));
    // Enter and Leave are sent straight to the label, so the result does not depend on where the
    // pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(site, &enter);
    EXPECT_TRUE(site->font().underline());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(site, &leave);
    EXPECT_FALSE(site->font().underline());
    QTest::mouseClick(site, Qt::LeftButton);
    // Exactly one address is expected, so a doubled open on one click fails here.
    EXPECT_EQ(catcher.opened, QList<QUrl>({QUrl(QString::fromLatin1(kWebSite))}));
}

TEST(AboutForm, OkClosesTheBox) {
    AboutDialog about;
    about.show();
    auto* ok = about.findChild<QPushButton*>(QStringLiteral("okButton"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("Ok"));
    ok->click();
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

} // namespace vantrel

#include "tst_AboutDialog.moc"
