/*
 * A modal dialog for entering one code: a group box holds a panel for the input editor above a
 * panel that shows the charset in bold, and Add and Cancel sit at the bottom right. SetKind passes
 * the kind to the editor and then fixes the panel, group box and dialog heights from the editor's
 * control, so the editor must exist before it runs. SetMode only relabels the confirm button, and
 * SetCode and GetCode pass text straight through to the editor.
 */
#include "uAddCode.h"

#include "uInputEdit.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kClientWidth = 313;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 6;
constexpr int kEdge = 8;

} // namespace

TfrmAddCode::TfrmAddCode(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Add code"));
    setModal(true);
    setFixedSize(kClientWidth, 180);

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
    label1->move(9, 6);
    lblCharset = new QLabel(charsetPanel);
    lblCharset->setObjectName(QStringLiteral("lblCharset"));
    QFont bold = lblCharset->font();
    bold.setBold(true);
    lblCharset->setFont(bold);
    lblCharset->move(60, 6);
    // The charset panel takes stretch 1, so it absorbs any spare height in the group box; the
    // editor panel's height is fixed by SetKind.
    column->addWidget(charsetPanel, 1);

    btnOkAction = new QPushButton(QStringLiteral("Add"), this);
    btnOkAction->setObjectName(QStringLiteral("btnOkAction"));
    btnOkAction->setDefault(true);
    connect(btnOkAction, &QPushButton::clicked, this, &QDialog::accept);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    m_codeEdit = std::make_unique<TInputEdit>(edPanel);
    SetKind(1);
    setFixedSize(kClientWidth, 180);
}

TfrmAddCode::~TfrmAddCode() = default;

void TfrmAddCode::SetCharset(const QString& charset) {
    lblCharset->setText(charset);
    // The label is placed with move rather than a layout, so it has to resize itself to fit the
    // new text.
    lblCharset->adjustSize();
}

void TfrmAddCode::SetKind(int kind) {
    m_codeEdit->SetType(kind);
    edPanel->setFixedHeight(m_codeEdit->control()->height() + 8);
    // Kind 1 gives a 160-pixel dialog with a 90-pixel group box, and any other kind gives 208 and
    // 141.
    setFixedSize(kClientWidth, kind == 1 ? 160 : 208);
    gpCode->setGeometry(2, 1, kClientWidth - 4, kind == 1 ? 90 : 141);
}

void TfrmAddCode::SetMode(int mode) {
    m_mode = mode;
    btnOkAction->setText(mode == 1 ? QStringLiteral("Save") : QStringLiteral("Add"));
}

void TfrmAddCode::SetCode(const QString& code) { m_codeEdit->SetText(code); }

QString TfrmAddCode::GetCode() { return m_codeEdit->GetText(); }

void TfrmAddCode::keyPressEvent(QKeyEvent* event) {
    // Escape is accepted and dropped here, so QDialog never handles it and the dialog stays open.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmAddCode::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The buttons are anchored to the bottom right. For a 313 by 160 dialog, the row top is 160 -
    // 8 - 25 = 127, Cancel starts at 313 - 8 - 75 = 230, and Add starts at 230 - 6 - 75 = 149.
    const int top = height() - kEdge - kButtonHeight;
    const int cancelLeft = width() - kEdge - kButtonWidth;
    btnCancel->setGeometry(cancelLeft, top, kButtonWidth, kButtonHeight);
    btnOkAction->setGeometry(cancelLeft - kButtonGap - kButtonWidth, top, kButtonWidth, kButtonHeight);
}
