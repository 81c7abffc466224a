/*
 * Drives AddCodeDialog as a user would and checks its fixed caption, size and button texts. It
 * also checks how the symbology kind swaps the editor between one line and several while keeping
 * the typed code, and that Escape leaves the dialog open while Cancel, Add and Enter close it.
 * Keyboard tests queue their keystrokes on a zero-delay timer so that they run inside exec's event
 * loop, once the dialog is shown modal. The last test lays the dialog out at the desktop font and
 * at one and a half times it, and checks that no caption, text, editor or button is cut short or
 * overlaps another.
 */
#include "app/InputEdit.h"
#include "app/datalist/AddCodeDialog.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScaledFont.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace vantrel {

namespace {

// Finds a descendant by object name, or null when no descendant has that name; the tests use the
// result without checking it.
template <typename T> T* child(QWidget* parent, const char* name) {
    return parent->findChild<T*>(QLatin1String(name));
}

// The widget's rectangle in `ancestor`'s coordinates, found by mapping its top left corner and
// keeping its size. This lets children of different parents, such as a label inside the group box
// and a button on the dialog, be compared in one space.
QRect rectIn(QWidget* widget, QWidget* ancestor) {
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

} // namespace

// A new dialog is in mode 0, which goes with the "Add" text on its default button. The code starts
// empty.
TEST(AddCodeDialog, StartsInAddModeWithItsCaptionAndSize) {
    AddCodeDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Add code");
    EXPECT_EQ(dialog.size(), QSize(313, 180));
    EXPECT_EQ(dialog.mode(), 0);
    auto* ok = child<QPushButton>(&dialog, "okButton");
    EXPECT_EQ(ok->text(), "Add");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(child<QPushButton>(&dialog, "cancelButton")->text(), "Cancel");
    EXPECT_EQ(dialog.code(), "");
}

// Each case gives the dialog's height, the code group's height and the editor host's height for a
// kind, and whether its editor takes several lines. The width stays 313 for every kind.
TEST(AddCodeDialog, KindSetsEditorAndHeights) {
    struct Case {
        SymbologyKind kind;
        bool multiLine;
        int height, groupHeight, panelHeight;
    };
    AddCodeDialog shared; // switched back and forth, it keeps its text
    AddCodeDialog* dialog = &shared;
    dialog->setCode(QStringLiteral("abc"));
    using enum SymbologyKind;
    // Linear, then two-dimensional, then linear again: the third case checks that the heights
    // shrink back after growing and that "abc" survives two editor swaps.
    for (const Case& c : {Case{Linear, false, 160, 90, 36}, Case{TwoDimensional, true, 208, 141, 97},
                          Case{Linear, false, 160, 90, 36}}) {
        SCOPED_TRACE(c.multiLine ? "two-dimensional" : "linear");
        dialog->setKind(c.kind);
        EXPECT_EQ(dialog->height(), c.height);
        EXPECT_EQ(dialog->width(), 313);
        EXPECT_EQ(child<QGroupBox>(dialog, "codeGroup")->height(), c.groupHeight);
        EXPECT_EQ(child<QWidget>(dialog, "editorHost")->height(), c.panelHeight);
        QWidget* control = dialog->codeEdit().control();
        // The multi-line editor's control is a QPlainTextEdit and the single-line one is something
        // else, so a cast tells the two apart.
        EXPECT_EQ(qobject_cast<QPlainTextEdit*>(control) != nullptr, c.multiLine);
        EXPECT_EQ(dialog->code(), "abc");
    }
}

// Mode 1 changes only the default button's text, to "Save"; the caption stays "Add code", and
// setting mode 0 again brings back "Add". The charset is shown as given, in bold.
TEST(AddCodeDialog, EditModeReadsSaveButKeepsTheCaption) {
    AddCodeDialog dialog;
    dialog.setMode(1);
    dialog.setCharset(QStringLiteral("\"0\"..\"9\""));
    dialog.setCode(QStringLiteral("123"));
    EXPECT_EQ(child<QPushButton>(&dialog, "okButton")->text(), "Save");
    EXPECT_EQ(dialog.windowTitle(), "Add code");
    EXPECT_EQ(child<QLabel>(&dialog, "charsetLabel")->text(), "\"0\"..\"9\"");
    EXPECT_TRUE(child<QLabel>(&dialog, "charsetLabel")->font().bold());
    EXPECT_EQ(dialog.code(), "123");
    dialog.setMode(0);
    EXPECT_EQ(child<QPushButton>(&dialog, "okButton")->text(), "Add");
}

// Each case opens a fresh dialog with exec. The queued lambda types "AB", presses Escape and
// records whether the dialog is still shown, then clicks the case's button; exec must return that
// button's result.
TEST(AddCodeDialog, EscapeDoesNotCloseButCancelAndAddDo) {
    struct Case {
        const char* button;
        int result;
    };
    for (const Case& c : {Case{"cancelButton", QDialog::Rejected}, Case{"okButton", QDialog::Accepted}}) {
        AddCodeDialog dialog;
        dialog.setKind(SymbologyKind::Linear);
        bool openAfterEscape = false;
        QString typed;
        // Queued with a zero delay so that it runs once exec has started its loop and the dialog
        // is visible; called directly, the keys would arrive before the dialog opened.
        QTimer::singleShot(0, [&] {
            QTest::keyClicks(dialog.codeEdit().control(), "AB");
            QTest::keyClick(&dialog, Qt::Key_Escape);
            openAfterEscape = dialog.isVisible();
            QTest::mouseClick(child<QPushButton>(&dialog, c.button), Qt::LeftButton);
        });
        EXPECT_EQ(dialog.exec(), c.result) << c.button;
        EXPECT_TRUE(openAfterEscape) << c.button;
        // The typed code is still readable after either button has closed the dialog.
        EXPECT_EQ(dialog.code(), "AB");
    }
}

// Return is sent to the editor control itself rather than to the dialog, and it must still accept
// with the typed text.
TEST(AddCodeDialog, EnterInTheCodeAccepts) {
    AddCodeDialog dialog;
    dialog.setKind(SymbologyKind::Linear);
    QTimer::singleShot(0, [&] {
        QTest::keyClicks(dialog.codeEdit().control(), "X1");
        QTest::keyClick(dialog.codeEdit().control(), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.code(), "X1");
}

// Every mix of font factor, kind and charset builds and shows a fresh dialog, so that the layout
// is computed before anything is measured.
TEST(AddCodeDialog, CharsetLineFitsAtTheDesktopFontAndOneAndAHalfTimesIt) {
    // A short charset and a long one; the long one makes the charset label break onto more lines.
    const QString charsets[] = {
        QStringLiteral("ASCII 0-127 + ISO 8859-1"),
        QStringLiteral(R"("0".."9", "A".."Z", "-", ".", Space, "*", "$", "/", "+", "%")")};
    for (const double factor : {1.0, 1.5}) {
        const ScaledFont font(factor);
        for (const SymbologyKind kind : {SymbologyKind::Linear, SymbologyKind::TwoDimensional}) {
            for (const QString& charset : charsets) {
                AddCodeDialog dialog;
                dialog.setKind(kind);
                dialog.setCharset(charset);
                dialog.show();
                const std::string where = std::to_string(factor) + " kind " + std::to_string(int(kind)) +
                                          " " + charset.toStdString();
                // A larger font may grow the dialog past its default size, which differs by kind,
                // but it must never shrink below that size.
                EXPECT_GE(dialog.width(), 313) << where;
                EXPECT_GE(dialog.height(), kind == SymbologyKind::Linear ? 160 : 208) << where;
                auto* label = child<QLabel>(&dialog, "charsetCaption");
                auto* text = child<QLabel>(&dialog, "charsetLabel");
                // The caption gets at least its size hint's width, and the charset text gets at
                // least the height its width needs, so that no wrapped line is clipped.
                EXPECT_GE(label->width(), label->sizeHint().width()) << where;
                EXPECT_GE(text->height(), text->heightForWidth(text->width())) << where;
                const QRect labelRect = rectIn(label, &dialog);
                const QRect textRect = rectIn(text, &dialog);
                // The caption and the charset text sit side by side without overlapping.
                EXPECT_FALSE(labelRect.intersects(textRect)) << where;
                auto* group = child<QGroupBox>(&dialog, "codeGroup");
                const QRect groupRect = rectIn(group, &dialog);
                const QRect editorRect = rectIn(dialog.codeEdit().control(), &dialog);
                // The caption, the charset text and the editor all lie inside the code group, and
                // both buttons lie inside the dialog but outside the group.
                for (const QRect& inside : {labelRect, textRect, editorRect})
                    EXPECT_TRUE(groupRect.contains(inside)) << where;
                for (const char* name : {"okButton", "cancelButton"}) {
                    auto* button = child<QPushButton>(&dialog, name);
                    EXPECT_GE(button->width(), button->sizeHint().width()) << where << name;
                    EXPECT_TRUE(dialog.rect().contains(rectIn(button, &dialog))) << where << name;
                    EXPECT_FALSE(groupRect.intersects(rectIn(button, &dialog))) << where << name;
                }
            }
        }
    }
}

} // namespace vantrel
