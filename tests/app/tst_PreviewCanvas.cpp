// The preview on a HiDPI screen: this program runs at a device pixel ratio of 2 throughout.
#include "app/PreviewCanvas.h"
#include "tests/app/MainWindowFixture.h"

#include <QScrollArea>

namespace vantrel {

namespace {

// Read by QGuiApplication, which the test main creates after every static initialiser has run.
const bool kScaledScreen = qputenv("QT_SCALE_FACTOR", "2");

QImage qrPicture() {
    BarcodeGenerator generator;
    generator.set(&BarcodeSettings::symbology, Symbology{58}); // QR Code
    QImage picture;
    QString error;
    EXPECT_TRUE(generator.generateBarcode(picture, QStringLiteral("Vantrel"), generator.settings(), error, 2))
        << error.toStdString();
    MainWindowTestAccess::drawCornerMarks(picture);
    return picture;
}

// The canvas as it reaches the screen, in device pixels.
QImage devicePixels(QWidget& canvas) {
    const QPixmap grabbed = canvas.grab();
    EXPECT_EQ(grabbed.devicePixelRatio(), 2.0);
    return grabbed.toImage().convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel that is not white: the picture, whose corner marks are black.
QRect inkedArea(const QImage& shown) {
    QRect area;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                area |= QRect(x, y, 1, 1);
    return area;
}

// Empty when `shown` holds `picture` at `factor` device pixels per pixel with black and white only; else
// what differs.
std::string sharpnessFault(const QImage& shown, const QImage& picture, int factor) {
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y) & 0xFFFFFF;
            if (pixel != 0 && pixel != 0xFFFFFF)
                return "a blended pixel at " + std::to_string(x) + "," + std::to_string(y);
        }
    const QRect area = inkedArea(shown);
    if (area.size() != picture.size() * factor)
        return "the picture takes " + std::to_string(area.width()) + " device pixels across";
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (shown.pixel(area.x() + x, area.y() + y) != source.pixel(x / factor, y / factor))
                return "a module edge off at " + std::to_string(x) + "," + std::to_string(y);
    return {};
}

} // namespace

TEST(PreviewCanvasTest, EveryFactorLandsOnWholeDevicePixelsWithoutBlending) {
    ASSERT_TRUE(kScaledScreen);
    const QImage picture = qrPicture();
    PreviewCanvas canvas(&picture, nullptr);
    canvas.show();
    ASSERT_EQ(canvas.devicePixelRatioF(), 2.0);
    EXPECT_EQ(canvas.unmagnifiedFactor(), 2);
    for (int factor : {1, 2, 3, 5}) {
        canvas.setMagnification(factor);
        canvas.resize(canvas.sizeFor(factor));
        const QSize device = picture.size() * factor;
        EXPECT_EQ(canvas.size(), QSize((device.width() + 1) / 2, (device.height() + 1) / 2)) << factor;
        EXPECT_EQ(sharpnessFault(devicePixels(canvas), picture, factor), "") << "factor " << factor;
    }
}

TEST_F(MainWindowTest, PreviewFillsThePaneInDevicePixelsAndStaysSharpAtRatioTwo) {
    ASSERT_EQ(m_form.devicePixelRatioF(), 2.0);
    chooseSymbology("QR Code (ISO 18004)");
    m_internals.inputEdit().setText(QStringLiteral("Vantrel"));
    const QSize pane = find<QScrollArea>("previewScroll")->viewport()->size() * 2;
    const QSize picture = m_internals.previewImage().size();
    const int factor = m_internals.previewMagnification();
    EXPECT_LE(picture.width() * factor, pane.width());
    EXPECT_LE(picture.height() * factor, pane.height());
    EXPECT_TRUE(picture.width() * (factor + 1) > pane.width() ||
                picture.height() * (factor + 1) > pane.height());
    EXPECT_EQ(sharpnessFault(devicePixels(*find<QWidget>("preview")), m_internals.previewImage(), factor),
              "");

    actionNamed("fillPreviewAction")->trigger();
    EXPECT_EQ(m_internals.previewMagnification(), 2) << "1:1 is one preview pixel per logical pixel";
    EXPECT_EQ(sharpnessFault(devicePixels(*find<QWidget>("preview")), m_internals.previewImage(), 2), "");
    actionNamed("fillPreviewAction")->trigger();
}

} // namespace vantrel
