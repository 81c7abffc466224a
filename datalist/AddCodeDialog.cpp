#include "AddCodeDialog.h"

#include "InputEdit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kClientWidth = 313;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 6;
constexpr int kEdge = 8;

} // namespace

// Layouts place the controls: the planned sizes are minimums, so that a larger desktop font gets room.
AddCodeDialog::AddCodeDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Add code"));
    setModal(true);

    gpCode = new QGroupBox(QStringLiteral("Code"), this);
    gpCode->setObjectName(QStringLiteral("gpCode"));
    auto* column = new QVBoxLayout(gpCode);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    edPanel = new QWidget(gpCode);
    edPanel->setObjectName(QStringLiteral("edPanel"));
    // The input editor adds its control to this column, inside these margins.
    auto* editorColumn = new QVBoxLayout(edPanel);
    editorColumn->setContentsMargins(8, 2, 2, 2);
    editorColumn->setSpacing(0);
    editorColumn->addStretch(1);
    column->addWidget(edPanel);

    auto* charsetPanel = new QWidget(gpCode);
    charsetPanel->setObjectName(QStringLiteral("charsetPanel"));
    auto* label1 = new QLabel(QStringLiteral("Charset: "), charsetPanel);
    label1->setObjectName(QStringLiteral("Label1"));
    lblCharset = new QLabel(charsetPanel);
    lblCharset->setObjectName(QStringLiteral("lblCharset"));
    QFont bold = lblCharset->font();
    bold.setBold(true);
    lblCharset->setFont(bold);
    lblCharset->setWordWrap(true); // a long character set takes more lines, not more width
    lblCharset->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* charsetLine = new QHBoxLayout(charsetPanel);
    charsetLine->setContentsMargins(9, 6, 4, 0);
    charsetLine->setSpacing(0);
    charsetLine->addWidget(label1, 0, Qt::AlignTop);
    charsetLine->addWidget(lblCharset, 1);
    column->addWidget(charsetPanel, 1);

    btnOkAction = new QPushButton(QStringLiteral("Add"), this);
    btnOkAction->setObjectName(QStringLiteral("btnOkAction"));
    btnOkAction->setDefault(true);
    connect(btnOkAction, &QPushButton::clicked, this, &QDialog::accept);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(kEdge, 0, kEdge, kEdge);
    buttons->setSpacing(kButtonGap);
    buttons->addStretch(1);
    for (QPushButton* button : {btnOkAction, btnCancel}) {
        button->setMinimumSize(kButtonWidth, kButtonHeight);
        buttons->addWidget(button);
    }

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto* groupFrame = new QVBoxLayout;
    groupFrame->setContentsMargins(2, 1, 2, 1);
    groupFrame->addWidget(gpCode);
    page->addLayout(groupFrame);
    page->addStretch(1);
    page->addLayout(buttons);

    m_codeEdit = std::make_unique<InputEdit>(edPanel);
    SetKind(1);
    FitToContents(180);
}

AddCodeDialog::~AddCodeDialog() = default;

void AddCodeDialog::SetCharset(const QString& charset) {
    lblCharset->setText(charset);
    FitToContents(m_plannedHeight);
}

void AddCodeDialog::SetKind(int kind) {
    m_codeEdit->SetType(kind);
    edPanel->setFixedHeight(m_codeEdit->control()->height() + 8);
    gpCode->setMinimumHeight(kind == 1 ? 90 : 141);
    FitToContents(kind == 1 ? 160 : 208);
}

void AddCodeDialog::FitToContents(int plannedHeight) {
    m_plannedHeight = plannedHeight;
    // Inner layouts first: each passes its new size up, which a dialog not shown yet does not do itself.
    QWidget* const panels[] = {lblCharset->parentWidget(), gpCode, this};
    for (QWidget* panel : panels)
        panel->layout()->activate();
    QLayout* page = layout();
    const int width = std::max(kClientWidth, page->minimumSize().width());
    const int height =
        page->hasHeightForWidth() ? page->totalHeightForWidth(width) : page->totalSizeHint().height();
    setFixedSize(width, std::max(plannedHeight, height));
    page->activate(); // places the controls now, also while the dialog is not shown yet
}

void AddCodeDialog::SetMode(int mode) {
    m_mode = mode;
    btnOkAction->setText(mode == 1 ? QStringLiteral("Save") : QStringLiteral("Add"));
}

void AddCodeDialog::SetCode(const QString& code) { m_codeEdit->SetText(code); }

QString AddCodeDialog::GetCode() { return m_codeEdit->GetText(); }

void AddCodeDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
