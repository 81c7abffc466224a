#include "app/datalist/AddCodeDialog.h"

#include "app/InputEdit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vantrel {

namespace {

constexpr int kClientWidth = 313;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 6;
constexpr int kEdge = 8;

} // namespace

// Layouts place the controls: the planned sizes are minimums, so that a larger desktop font gets room.
AddCodeDialog::AddCodeDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Add code"));
    setModal(true);

    m_codeGroup = new QGroupBox(tr("Code"), this);
    m_codeGroup->setObjectName(QStringLiteral("codeGroup"));
    auto* column = new QVBoxLayout(m_codeGroup);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_editorHost = new QWidget(m_codeGroup);
    m_editorHost->setObjectName(QStringLiteral("editorHost"));
    // The input editor adds its control to this column, inside these margins.
    auto* editorColumn = new QVBoxLayout(m_editorHost);
    editorColumn->setContentsMargins(8, 2, 2, 2);
    editorColumn->setSpacing(0);
    editorColumn->addStretch(1);
    column->addWidget(m_editorHost);

    auto* charsetPanel = new QWidget(m_codeGroup);
    charsetPanel->setObjectName(QStringLiteral("charsetPanel"));
    auto* charsetCaption = new QLabel(tr("Charset: "), charsetPanel);
    charsetCaption->setObjectName(QStringLiteral("charsetCaption"));
    m_charsetLabel = new QLabel(charsetPanel);
    m_charsetLabel->setObjectName(QStringLiteral("charsetLabel"));
    QFont bold = m_charsetLabel->font();
    bold.setBold(true);
    m_charsetLabel->setFont(bold);
    m_charsetLabel->setWordWrap(true); // a long character set takes more lines, not more width
    m_charsetLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* charsetLine = new QHBoxLayout(charsetPanel);
    charsetLine->setContentsMargins(9, 6, 4, 0);
    charsetLine->setSpacing(0);
    charsetLine->addWidget(charsetCaption, 0, Qt::AlignTop);
    charsetLine->addWidget(m_charsetLabel, 1);
    column->addWidget(charsetPanel, 1);

    m_okButton = new QPushButton(tr("Add"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(kEdge, 0, kEdge, kEdge);
    buttons->setSpacing(kButtonGap);
    buttons->addStretch(1);
    for (QPushButton* button : {m_okButton, m_cancelButton}) {
        button->setMinimumSize(kButtonWidth, kButtonHeight);
        buttons->addWidget(button);
    }

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto* groupFrame = new QVBoxLayout;
    groupFrame->setContentsMargins(2, 1, 2, 1);
    groupFrame->addWidget(m_codeGroup);
    page->addLayout(groupFrame);
    page->addStretch(1);
    page->addLayout(buttons);

    m_codeEdit = std::make_unique<InputEdit>(m_editorHost);
    setKind(SymbologyKind::Linear);
    fitToContents(180);
}

AddCodeDialog::~AddCodeDialog() = default;

void AddCodeDialog::setCharset(const QString& charset) {
    m_charsetLabel->setText(charset);
    fitToContents(m_plannedHeight);
}

void AddCodeDialog::setKind(SymbologyKind kind) {
    m_codeEdit->setType(kind);
    m_editorHost->setFixedHeight(m_codeEdit->control()->height() + 8);
    const bool linear = kind == SymbologyKind::Linear;
    m_codeGroup->setMinimumHeight(linear ? 90 : 141);
    fitToContents(linear ? 160 : 208);
}

void AddCodeDialog::fitToContents(int plannedHeight) {
    m_plannedHeight = plannedHeight;
    // Inner layouts first: each passes its new size up, which a dialog not shown yet does not do itself.
    QWidget* const panels[] = {m_charsetLabel->parentWidget(), m_codeGroup, this};
    for (QWidget* panel : panels)
        panel->layout()->activate();
    QLayout* page = layout();
    const int width = std::max(kClientWidth, page->minimumSize().width());
    const int height =
        page->hasHeightForWidth() ? page->totalHeightForWidth(width) : page->totalSizeHint().height();
    setFixedSize(width, std::max(plannedHeight, height));
    page->activate(); // places the controls now, also while the dialog is not shown yet
}

void AddCodeDialog::setMode(int mode) {
    m_mode = mode;
    m_okButton->setText(mode == 1 ? tr("Save") : tr("Add"));
}

void AddCodeDialog::setCode(const QString& code) {
    m_codeEdit->setText(code);
}

QString AddCodeDialog::code() {
    return m_codeEdit->text();
}

void AddCodeDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vantrel
