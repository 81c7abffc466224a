#include "app/InputEdit.h"

#include "app/FileDropFilter.h"
#include "datalist/DataListText.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <limits>

namespace vantrel {

namespace {

constexpr int kSingleLineHeight = 28;
// The classic default height of a memo box; the Data tab sizes its top panel from it.
constexpr int kMultiLineHeight = 89;
// A longer text is shown only in part and read-only, while the editor keeps it whole: laying out
// megabytes takes the controls minutes and gigabytes, and no symbology encodes more than a few thousand
// characters.
constexpr qsizetype kMaxShownLength = 100'000;
// Wrapping a line costs more than linear time in its length, so a box with a longer line does not wrap.
constexpr qsizetype kMaxWrappedLine = 10'000;

QString shownPart(const QString& text) {
    if (text.size() <= kMaxShownLength)
        return text;
    // A surrogate pair stays whole.
    return text.left(text.at(kMaxShownLength - 1).isHighSurrogate() ? kMaxShownLength - 1 : kMaxShownLength);
}

bool hasLineLongerThan(const QString& text, qsizetype limit) {
    qsizetype lineStart = 0;
    while (lineStart + limit < text.size()) {
        const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), lineStart);
        if (lineEnd < 0 || lineEnd - lineStart > limit)
            return true;
        lineStart = lineEnd + 1;
    }
    return false;
}

// The host panel gets a top-aligned column with the editor's margins the first time it hosts an editor.
QVBoxLayout* hostLayout(QWidget* parent) {
    if (auto* layout = qobject_cast<QVBoxLayout*>(parent->layout()))
        return layout;
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(8, 3, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    return layout;
}

} // namespace

InputEdit::InputEdit(QWidget* parent) : m_parent(parent) {
    createControl();
}

InputEdit::~InputEdit() {
    delete m_control;
}

void InputEdit::setType(SymbologyKind type) {
    m_type = type;
    if (m_control) {
        m_cachedText = controlText();
        delete m_control;
        m_control = nullptr;
    }
    createControl();
}

void InputEdit::createControl() {
    QFont font = m_parent->font();
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);

    m_shownText.clear();
    if (m_type == SymbologyKind::TwoDimensional) {
        auto* memo = new QPlainTextEdit(m_parent);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        memo->setFont(font);
        memo->setFixedHeight(kMultiLineHeight);
        QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [this] { controlChanged(); });
        m_control = memo;
    } else {
        auto* edit = new QLineEdit(m_parent);
        edit->setMaxLength(std::numeric_limits<int>::max()); // Qt's default cuts texts at 32767 characters
        edit->setFont(font);
        edit->setFixedHeight(kSingleLineHeight);
        QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { controlChanged(); });
        m_control = edit;
    }
    m_control->setObjectName(QStringLiteral("inputEditControl"));
    hostLayout(m_parent)->insertWidget(0, m_control);
    installDropFilter();
    m_control->show();
    setControlText(m_cachedText);
}

QString InputEdit::controlText() const {
    if (m_partShown)
        return m_cachedText;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(m_control))
        return memo->toPlainText();
    return static_cast<QLineEdit*>(m_control.data())->text();
}

void InputEdit::setControlText(const QString& text) {
    const QString shown = shownPart(text);
    m_partShown = shown.size() < text.size();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(m_control)) {
        memo->setReadOnly(m_partShown);
        const auto wrap =
            hasLineLongerThan(shown, kMaxWrappedLine) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth;
        // Wrapping goes off before a long line comes in, and on only once it has gone.
        if (wrap == QPlainTextEdit::NoWrap)
            memo->setLineWrapMode(wrap);
        // setPlainText reports a change even for the same text, and resets the cursor and undo history.
        if (memo->toPlainText() != shown)
            memo->setPlainText(shown);
        memo->setLineWrapMode(wrap);
    } else {
        auto* edit = static_cast<QLineEdit*>(m_control.data());
        edit->setReadOnly(m_partShown);
        edit->setText(shown);
    }
    const QString partShownHint = QCoreApplication::translate(
        "InputEdit",
        "The text has %1 characters; only the first %2 are shown, and it cannot be edited here.");
    m_control->setToolTip(m_partShown ? partShownHint.arg(text.size()).arg(shown.size()) : QString());
    // Two long texts may share the part shown, so the control need not report the change itself.
    controlChanged();
}

void InputEdit::controlChanged() {
    if (!m_control)
        return;
    const QString text = controlText();
    if (text == m_shownText)
        return;
    m_shownText = text;
    emit changed(m_control);
}

void InputEdit::acceptFileDrops() {
    m_acceptsFileDrops = true;
    installDropFilter();
}

void InputEdit::installDropFilter() {
    if (!m_acceptsFileDrops || !m_control ||
        dropTarget()->findChild<FileDropFilter*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    connect(new FileDropFilter(dropTarget()), &FileDropFilter::dropped, this, &InputEdit::fileDropped);
}

QWidget* InputEdit::dropTarget() const {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(m_control))
        return memo->viewport();
    return m_control;
}

void InputEdit::setText(const QString& text) {
    m_cachedText = text;
    setControlText(m_cachedText);
}

QString InputEdit::text() {
    m_cachedText = controlText();
    return m_cachedText;
}

void InputEdit::loadFromFile(const QString& path) {
    if (m_type != SymbologyKind::TwoDimensional)
        return;
    // The multi-line box turns every line end into "\n"; doing so here keeps text equal to what was set.
    QString text = readTextFile(path);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setText(text);
}

} // namespace vantrel
