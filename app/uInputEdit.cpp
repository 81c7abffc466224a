#include "uInputEdit.h"

#include "uDataListText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int kSingleLineHeight = 28;
// The classic default height of a memo box; the Data tab sizes its top panel from it.
constexpr int kMultiLineHeight = 89;

// The host panel gets a top-aligned column with the editor's margins the first time it hosts an editor.
QVBoxLayout* HostLayout(QWidget* parent) {
    if (auto* layout = qobject_cast<QVBoxLayout*>(parent->layout()))
        return layout;
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(8, 3, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    return layout;
}

} // namespace

TInputEdit::TInputEdit(QWidget* parent) : m_parent(parent) { CreateControl(); }

TInputEdit::~TInputEdit() { delete m_control; }

void TInputEdit::SetType(int type) {
    m_type = type;
    if (m_control) {
        m_cachedText = ControlText();
        delete m_control;
        m_control = nullptr;
    }
    CreateControl();
}

void TInputEdit::CreateControl() {
    QFont font = m_parent->font();
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);

    m_shownText.clear();
    if (m_type == 2) {
        auto* memo = new QPlainTextEdit(m_parent);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        memo->setFont(font);
        memo->setFixedHeight(kMultiLineHeight);
        QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [this] { ControlChanged(); });
        m_control = memo;
    } else {
        auto* edit = new QLineEdit(m_parent);
        edit->setFont(font);
        edit->setFixedHeight(kSingleLineHeight);
        QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { ControlChanged(); });
        m_control = edit;
    }
    m_control->setObjectName(QStringLiteral("inputEditControl"));
    HostLayout(m_parent)->insertWidget(0, m_control);
    m_control->show();
    SetControlText(m_cachedText);
}

QString TInputEdit::ControlText() const {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(m_control))
        return memo->toPlainText();
    return static_cast<QLineEdit*>(m_control.data())->text();
}

void TInputEdit::SetControlText(const QString& text) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(m_control)) {
        // setPlainText reports a change even for the same text, and resets the cursor and undo history.
        if (memo->toPlainText() != text)
            memo->setPlainText(text);
    } else {
        static_cast<QLineEdit*>(m_control.data())->setText(text);
    }
}

void TInputEdit::ControlChanged() {
    if (!m_control)
        return;
    const QString text = ControlText();
    if (text == m_shownText)
        return;
    m_shownText = text;
    if (onChange)
        onChange(m_control);
}

void TInputEdit::SetText(const QString& text) {
    m_cachedText = text;
    SetControlText(m_cachedText);
}

QString TInputEdit::GetText() {
    m_cachedText = ControlText();
    return m_cachedText;
}

void TInputEdit::LoadFromFile(const QString& path) {
    if (m_type != 2)
        return;
    // The multi-line box turns every line end into "\n"; doing so here keeps GetText equal to what was set.
    QString text = ReadTextFile(path);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    SetText(text);
}
