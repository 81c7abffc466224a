/*
 * Checks AddCodeDialog, the modal dialog for entering one code. The tests cover its caption, sizes
 * and button texts, and how SetKind swaps between a single-line and a multi-line editor while
 * keeping the text. They also check how SetMode relabels the OK button, which keys and buttons
 * close the dialog, and that its layout holds at a larger font. Widgets are found by object name.
 * The interactive tests queue their key and mouse events with a zero-delay timer, so the events
 * run inside exec()'s event loop.
 */
#include "QtPrinters.h"
#include "ScaledFont.h"
#include "AddCodeDialog.h"
#include "InputEdit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// findChild returns null when no child has that name and type.
template <typename T> T* Child(QWidget* parent, const char* name) {
    return parent->findChild<T*>(QLatin1String(name));
}

// Maps the widget's top-left corner into the ancestor's coordinates and keeps the widget's size,
// so rectangles at different nesting depths can be compared.
QRect RectIn(QWidget* widget, QWidget* ancestor) {
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

} // namespace

TEST(AddCodeDialog, StartsInAddModeWithItsCaptionAndSize) {
    AddCodeDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Add code");
    EXPECT_EQ(dialog.size(), QSize(313, 180));
    EXPECT_EQ(dialog.mode(), 0);
    auto* ok = Child<QPushButton>(&dialog, "btnOkAction");
    EXPECT_EQ(ok->text(), "Add");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(Child<QPushButton>(&dialog, "btnCancel")->text(), "Cancel");
    EXPECT_EQ(dialog.GetCode(), "");
}

TEST(AddCodeDialog, KindSetsEditorAndHeights) {
    struct Case {
        int kind;
        bool multiLine;
        int height, groupHeight, panelHeight;
    };
    AddCodeDialog shared; // switched back and forth, it keeps its text
    AddCodeDialog* dialog = &shared;
    dialog->SetCode(QStringLiteral("abc"));
    // Kind 1 comes back after kind 2, to show that the heights and the editor return to the
    // single-line values rather than just changing once.
    for (const Case& c : {Case{1, false, 160, 90, 36}, Case{2, true, 208, 141, 97}, Case{1, false, 160, 90, 36}}) {
        dialog->SetKind(c.kind);
        EXPECT_EQ(dialog->height(), c.height) << c.kind;
        EXPECT_EQ(dialog->width(), 313);
        EXPECT_EQ(Child<QGroupBox>(dialog, "gpCode")->height(), c.groupHeight) << c.kind;
        EXPECT_EQ(Child<QWidget>(dialog, "edPanel")->height(), c.panelHeight) << c.kind;
        QWidget* control = dialog->codeEdit().control();
        // The multi-line kind puts a QPlainTextEdit behind codeEdit(); the single-line kind puts
        // some other control there.
        EXPECT_EQ(qobject_cast<QPlainTextEdit*>(control) != nullptr, c.multiLine) << c.kind;
        EXPECT_EQ(dialog->GetCode(), "abc");
    }
}

TEST(AddCodeDialog, EditModeReadsSaveButKeepsTheCaption) {
    AddCodeDialog dialog;
    // Mode 1 relabels the OK button Save but leaves the window caption as Add code.
    dialog.SetMode(1);
    dialog.SetCharset(QStringLiteral("\"0\"..\"9\""));
    dialog.SetCode(QStringLiteral("123"));
    EXPECT_EQ(Child<QPushButton>(&dialog, "btnOkAction")->text(), "Save");
    EXPECT_EQ(dialog.windowTitle(), "Add code");
    EXPECT_EQ(Child<QLabel>(&dialog, "lblCharset")->text(), "\"0\"..\"9\"");
    EXPECT_TRUE(Child<QLabel>(&dialog, "lblCharset")->font().bold());
    EXPECT_EQ(dialog.GetCode(), "123");
    dialog.SetMode(0);
    EXPECT_EQ(Child<QPushButton>(&dialog, "btnOkAction")->text(), "Add");
}

TEST(AddCodeDialog, EscapeDoesNotCloseButCancelAndAddDo) {
    struct Case {
        const char* button;
        int result;
    };
    for (const Case& c : {Case{"btnCancel", QDialog::Rejected}, Case{"btnOkAction", QDialog::Accepted}}) {
        AddCodeDialog dialog;
        dialog.SetKind(1);
        bool openAfterEscape = false;
        QString typed;
        // exec() blocks in its own event loop, so these events are queued to run once that loop
        // starts. Escape goes to the dialog, and visibility is sampled before a button ends the
        // dialog.
        QTimer::singleShot(0, [&] {
            QTest::keyClicks(dialog.codeEdit().control(), "AB");
            QTest::keyClick(&dialog, Qt::Key_Escape);
            openAfterEscape = dialog.isVisible();
            QTest::mouseClick(Child<QPushButton>(&dialog, c.button), Qt::LeftButton);
        });
        EXPECT_EQ(dialog.exec(), c.result) << c.button;
        EXPECT_TRUE(openAfterEscape) << c.button;
        // The typed text is still readable after Cancel, so GetCode does not depend on how the
        // dialog closed.
        EXPECT_EQ(dialog.GetCode(), "AB");
    }
}

TEST(AddCodeDialog, EnterInTheCodeAccepts) {
    AddCodeDialog dialog;
    dialog.SetKind(1);
    QTimer::singleShot(0, [&] {
        QTest::keyClicks(dialog.codeEdit().control(), "X1");
        // Return in the single-line editor accepts the dialog without a click on the OK button.
        QTest::keyClick(dialog.codeEdit().control(), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetCode(), "X1");
}

TEST(AddCodeDialog, CharsetLineFitsAtTheDesktopFontAndOneAndAHalfTimesIt) {
    const QString charsets[] = {
        QStringLiteral("ASCII 0-127 + ISO 8859-1"),
        QStringLiteral(R"("0".."9", "A".."Z", "-", ".", Space, "*", "$", "/", "+", "%")")};
    for (const double factor : {1.0, 1.5}) {
        // Each factor is applied through a ScaledFont that stays alive for its loop iteration, and
        // every kind and charset is tried under it.
        const ScaledFont font(factor);
        for (const int kind : {1, 2}) {
            for (const QString& charset : charsets) {
                AddCodeDialog dialog;
                dialog.SetKind(kind);
                dialog.SetCharset(charset);
                // Showing the dialog makes its layout assign geometry, which the size and
                // rectangle checks below read.
                dialog.show();
                const std::string where = std::to_string(factor) + " kind " + std::to_string(kind) + " " +
                                          charset.toStdString();
                EXPECT_GE(dialog.width(), 313) << where;
                EXPECT_GE(dialog.height(), kind == 1 ? 160 : 208) << where;
                auto* label = Child<QLabel>(&dialog, "Label1");
                auto* text = Child<QLabel>(&dialog, "lblCharset");
                // A label narrower than its size hint would cut off its text. The charset label
                // must be at least as tall as its wrapped text needs at its current width.
                EXPECT_GE(label->width(), label->sizeHint().width()) << where;
                EXPECT_GE(text->height(), text->heightForWidth(text->width())) << where;
                const QRect labelRect = RectIn(label, &dialog);
                const QRect textRect = RectIn(text, &dialog);
                EXPECT_FALSE(labelRect.intersects(textRect)) << where;
                auto* group = Child<QGroupBox>(&dialog, "gpCode");
                const QRect groupRect = RectIn(group, &dialog);
                const QRect editorRect = RectIn(dialog.codeEdit().control(), &dialog);
                for (const QRect& inside : {labelRect, textRect, editorRect})
                    EXPECT_TRUE(groupRect.contains(inside)) << where;
                // Both buttons must keep their hinted width, stay inside the dialog and stay clear
                // of the code group.
                for (const char* name : {"btnOkAction", "btnCancel"}) {
                    auto* button = Child<QPushButton>(&dialog, name);
                    EXPECT_GE(button->width(), button->sizeHint().width()) << where << name;
                    EXPECT_TRUE(dialog.rect().contains(RectIn(button, &dialog))) << where << name;
                    EXPECT_FALSE(groupRect.intersects(RectIn(button, &dialog))) << where << name;
                }
            }
        }
    }
}
