// The colour the user types into the standard colour dialog, as RRGGBB or #RRGGBB, is the colour chosen.
#include "app/Prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace vantrel {

namespace {

// Types `text` into the open colour dialog's hexadecimal field and accepts the dialog.
void typeIntoColorDialog(const QString& text) {
    QTimer::singleShot(0, [text] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (QLineEdit* field : dialog->findChildren<QLineEdit*>()) {
            if (!field->text().startsWith(QLatin1Char('#')))
                continue; // the hexadecimal field is the one that shows "#RRGGBB"
            field->selectAll();
            QTest::keyClicks(field, text);
            QTest::keyClick(field, Qt::Key_Tab);
        }
        dialog->accept();
    });
}

TEST(PromptsColor, TakesSixHexadecimalDigitsWithOrWithoutTheHashSign) {
    for (const char* typed : {"1F2A3C", "#1F2A3C", "1f2a3c"}) {
        typeIntoColorDialog(QString::fromLatin1(typed));
        const std::optional<QColor> chosen = prompts().askColor(nullptr, Qt::white);
        ASSERT_TRUE(chosen) << typed;
        EXPECT_EQ(chosen->name(), QStringLiteral("#1f2a3c")) << typed;
    }
}

} // namespace

} // namespace vantrel
