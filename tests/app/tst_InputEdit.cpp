#include "app/InputEdit.h"
#include "barcode/AppError.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace vantrel {

namespace {

// An editor on a shown host panel that counts its change notifications.
class InputEditTest : public TempDirTest {
protected:
    InputEditTest() {
        m_host.resize(300, 120);
        QObject::connect(&m_edit, &InputEdit::changed, &m_edit, [this](QWidget* sender) {
            ++m_changes;
            m_sender = sender;
        });
        m_host.show();
    }

    QString writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QWidget m_host;
    InputEdit m_edit{&m_host};
    int m_changes = 0;
    QWidget* m_sender = nullptr;
};

} // namespace

TEST_F(InputEditTest, StartsAsASingleLineEditPlacedWithItsMargins) {
    auto* edit = qobject_cast<QLineEdit*>(m_edit.control());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(m_edit.type(), SymbologyKind::Linear);
    EXPECT_EQ(edit->height(), 28);
    QTest::qWait(0);
    EXPECT_EQ(edit->geometry().topLeft(), QPoint(8, 3));
    EXPECT_EQ(edit->width(), m_host.width() - 8);
    EXPECT_FALSE(edit->font().bold());
}

TEST_F(InputEditTest, SwitchingTypesKeepsTheTypedText) {
    QTest::keyClicks(m_edit.control(), QStringLiteral("abc"));
    EXPECT_EQ(m_changes, 3);
    m_edit.setType(SymbologyKind::TwoDimensional);
    auto* memo = qobject_cast<QPlainTextEdit*>(m_edit.control());
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abc"));
    EXPECT_EQ(memo->height(), 89);
    m_edit.setType(SymbologyKind::Linear);
    auto* edit = qobject_cast<QLineEdit*>(m_edit.control());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
    EXPECT_EQ(m_edit.text(), QStringLiteral("abc"));
}

TEST_F(InputEditTest, SetTypeAlwaysRecreatesTheControlAndRaisesAChangeForText) {
    const std::vector<std::pair<QString, int>> cases = {{QString(), 0}, {QStringLiteral("x"), 1}};
    for (const auto& [text, changes] : cases) {
        m_edit.setText(text);
        m_changes = 0;
        const QPointer<QWidget> before = m_edit.control();
        m_edit.setType(SymbologyKind::Linear);
        EXPECT_TRUE(before.isNull());
        EXPECT_EQ(m_changes, changes) << text.toStdString();
        if (changes) {
            EXPECT_EQ(m_sender, m_edit.control());
        }
    }
}

TEST_F(InputEditTest, SetTextRaisesAChangeOnlyForAnotherText) {
    for (const SymbologyKind type : {SymbologyKind::Linear, SymbologyKind::TwoDimensional}) {
        m_edit.setType(type);
        m_edit.setText(QStringLiteral("one"));
        m_changes = 0;
        m_edit.setText(QStringLiteral("one"));
        EXPECT_EQ(m_changes, 0) << "type " << int(type);
        m_edit.setText(QStringLiteral("two"));
        EXPECT_EQ(m_changes, 1) << "type " << int(type);
        EXPECT_EQ(m_edit.text(), QStringLiteral("two"));
    }
}

TEST_F(InputEditTest, LoadsTheWholeTextOfAFileWhateverItsMark) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    const std::vector<Case> files = {
        {"utf8-bom",
         QByteArray("\xEF\xBB\xBF"
                    "caf\xC3\xA9\r\nB\r\n"),
         QStringLiteral("caf\u00E9\nB\n")},
        {"utf16le-bom",
         QByteArray("\xFF\xFE"
                    "c\0a\0f\0\xE9\0\r\0\n\0B\0",
                    16),
         QStringLiteral("caf\u00E9\nB")},
        {"utf16le-bom, final CR LF",
         QByteArray("\xFF\xFE"
                    "\x16\x04"
                    "a\0\r\0\n\0b\0\r\0\n\0",
                    14),
         QStringLiteral("\u0416a\nb\n")},
        {"utf16be-bom",
         QByteArray("\xFE\xFF"
                    "\0c\0a\0f\0\xE9\0\n\0B",
                    14),
         QStringLiteral("caf\u00E9\nB")},
        {"utf8", QByteArray("caf\xC3\xA9\rB"), QStringLiteral("caf\u00E9\nB")},
        {"windows-1252", QByteArray("caf\xE9\nB\n"), QStringLiteral("caf\u00E9\nB\n")},
        {"empty lines and a final lone CR", QByteArray("\r\n\nA\r\rB\r"), QStringLiteral("\n\nA\n\nB\n")},
    };
    m_edit.setType(SymbologyKind::TwoDimensional);
    for (const Case& c : files) {
        m_edit.setText(QString());
        m_changes = 0;
        m_edit.loadFromFile(writeFile(QStringLiteral("loaded.txt"), c.bytes));
        EXPECT_EQ(m_edit.text(), c.text) << c.name;
        EXPECT_EQ(m_changes, 1) << c.name;
    }
}

// What either control shows, and whether the user can edit it there.
static QString shownText(QWidget* control) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        return memo->toPlainText();
    return static_cast<QLineEdit*>(control)->text();
}
static bool isShownReadOnly(QWidget* control) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        return memo->isReadOnly();
    return static_cast<QLineEdit*>(control)->isReadOnly();
}

TEST_F(InputEditTest, KeepsAVeryLongTextWholeAndShowsItsStartReadOnly) {
    struct Case {
        SymbologyKind type;
        qsizetype length;
        bool partShown;
    };
    using enum SymbologyKind;
    const std::vector<Case> cases = {
        {Linear, 50'000, false}, {TwoDimensional, 50'000, false},   {Linear, 100'000, false},
        {Linear, 100'001, true}, {TwoDimensional, 3'000'000, true},
    };
    for (const Case& c : cases) {
        const QString text = QString(c.length - 1, u'x') + QLatin1Char('!');
        m_edit.setType(c.type);
        m_edit.setText(QString());
        m_changes = 0;
        m_edit.setText(text);
        const std::string label = std::to_string(int(c.type)) + "/" + std::to_string(c.length);
        EXPECT_TRUE(m_edit.text() == text) << label;
        EXPECT_EQ(m_changes, 1) << label;
        EXPECT_EQ(isShownReadOnly(m_edit.control()), c.partShown) << label;
        const QString shown = shownText(m_edit.control());
        EXPECT_EQ(shown.size(), std::min<qsizetype>(c.length, 100'000)) << label;
        EXPECT_TRUE(text.startsWith(shown)) << label;

        // Another long text with the same start is still a change, and a switch keeps it whole.
        m_edit.setText(text + QLatin1Char('?'));
        EXPECT_EQ(m_changes, 2) << label;
        m_edit.setType(c.type == Linear ? TwoDimensional : Linear);
        EXPECT_TRUE(m_edit.text() == text + QLatin1Char('?')) << label;
        m_edit.setText(QStringLiteral("short"));
        EXPECT_FALSE(isShownReadOnly(m_edit.control())) << label;
        EXPECT_EQ(shownText(m_edit.control()), "short") << label;
    }
}

TEST_F(InputEditTest, TheMultiLineBoxDoesNotWrapAVeryLongLine) {
    m_edit.setType(SymbologyKind::TwoDimensional);
    auto* memo = qobject_cast<QPlainTextEdit*>(m_edit.control());
    ASSERT_NE(memo, nullptr);
    struct Case {
        QString text;
        QPlainTextEdit::LineWrapMode wrap;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("short\nlines"), QPlainTextEdit::WidgetWidth},
        {QString(10'000, u'x') + QStringLiteral("\n") + QString(10'000, u'y'), QPlainTextEdit::WidgetWidth},
        {QStringLiteral("a\n") + QString(10'001, u'x') + QStringLiteral("\nb"), QPlainTextEdit::NoWrap},
        {QStringLiteral("a"), QPlainTextEdit::WidgetWidth},
    };
    for (const Case& c : cases) {
        m_edit.setText(c.text);
        EXPECT_EQ(memo->lineWrapMode(), c.wrap) << c.text.size();
    }
}

TEST_F(InputEditTest, AMissingFileThrowsAndKeepsTheText) {
    m_edit.setType(SymbologyKind::TwoDimensional);
    m_edit.setText(QStringLiteral("kept"));
    m_changes = 0;
    EXPECT_THROW(m_edit.loadFromFile(path(QStringLiteral("missing.txt"))), AppError);
    EXPECT_EQ(m_edit.text(), QStringLiteral("kept"));
    EXPECT_EQ(m_changes, 0);
}

TEST_F(InputEditTest, LoadFromFileDoesNothingForTheSingleLineEdit) {
    m_edit.setText(QStringLiteral("kept"));
    m_changes = 0;
    m_edit.loadFromFile(writeFile(QStringLiteral("a.txt"), "other"));
    EXPECT_EQ(m_edit.text(), QStringLiteral("kept"));
    EXPECT_EQ(m_changes, 0);
}

TEST_F(InputEditTest, WithoutAListenerChangesAreDropped) {
    QObject::disconnect(&m_edit, &InputEdit::changed, nullptr, nullptr);
    QTest::keyClicks(m_edit.control(), QStringLiteral("ab"));
    EXPECT_EQ(m_edit.text(), QStringLiteral("ab"));
}

} // namespace vantrel
