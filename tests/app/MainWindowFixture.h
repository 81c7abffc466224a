#pragma once

#include "app/InputEdit.h"
#include "app/MainWindow.h"
#include "tests/app/MainWindowTestAccess.h"
#include "tests/support/QtPrinters.h"

#include <QAction>
#include <QComboBox>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace vantrel {

// A shown main window with helpers that act as the user would, and a count of the generations it ran
// (through the signal every generation emits).
// Settings cleared before the window reads them: every window starts as on a first start.
struct ForgottenSettings {
    ForgottenSettings() { QSettings().clear(); }
};

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() {
        // Counted after the window's own listener, which stamps the data list.
        QObject::connect(&m_form, &MainWindow::generated, &m_form,
                         [this](bool isError, const QString& message) {
                             ++m_generations;
                             m_lastIsError = isError;
                             m_lastMessage = message;
                         });
        m_form.show();
    }

    template <typename T> T* find(const char* name) {
        T* widget = m_form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // The window's action of that object name ("addCodeAction").
    QAction* actionNamed(const char* name) { return find<QAction>(name); }
    // The whole text of the status panel of that object name.
    QString statusText(const char* name) { return statusPanelText(m_form, name); }

    // Picks an entry of a combo box the way a click in its list does.
    void choose(const char* comboName, const QString& text) {
        auto* combo = find<QComboBox>(comboName);
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    void chooseSymbology(const char* name) { choose("symbologyBox", QString::fromLatin1(name)); }

    // Draws the bars in `color` from the next generation on, as settings applied from outside do.
    void setForeground(ColorValue color) {
        BarcodeSettings settings = m_internals.settings();
        settings.foregroundColor = color;
        m_internals.applyBarcodeSettings(settings);
    }

    void type(const QString& text) { QTest::keyClicks(m_internals.inputEdit().control(), text); }

    // The raster generateBarcode makes for `text` with the window's current settings.
    QImage raster(const QString& text) {
        BarcodeGenerator generator;
        QImage bitmap;
        QString error;
        EXPECT_TRUE(generator.generateBarcode(bitmap, text, m_internals.settings(), error))
            << error.toStdString();
        return bitmap;
    }

    ForgottenSettings m_forgotten;
    MainWindow m_form;
    MainWindowTestAccess m_internals{m_form};
    int m_generations = 0;
    bool m_lastIsError = false;
    QString m_lastMessage;
};

} // namespace vantrel
