#include "AddSequenceDialog.h"

#include "AddCodeDialog.h"
#include "Prompts.h"
#include "Sequence.h"
#include "WaitCursor.h"

#include <QAbstractListModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeView>
#include <QVBoxLayout>

// The dialog's list of plain, editable texts under the single column "Code".
class ScratchListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_codes.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return m_codes.at(index.row());
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid() || role != Qt::EditRole)
            return false;
        m_codes[index.row()] = value.toString();
        emit dataChanged(index, index);
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return QStringLiteral("Code");
        return {};
    }

    const QStringList& codes() const { return m_codes; }
    void Append(const QStringList& codes) {
        if (codes.isEmpty())
            return;
        beginInsertRows({}, rowCount(), rowCount() + int(codes.size()) - 1);
        m_codes.append(codes);
        endInsertRows();
    }
    void Remove(int row) {
        beginRemoveRows({}, row, row);
        m_codes.removeAt(row);
        endRemoveRows();
    }
    void Clear() {
        beginResetModel();
        m_codes.clear();
        endResetModel();
    }

private:
    QStringList m_codes;
};

namespace {

// Lets only digits be typed; keys that type no printable character (arrows, Delete, Backspace, Tab,
// Return) still work, so focus moves and the default button stay usable, and text pasted from the
// context menu is not filtered.
class DigitsOnlyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.isEmpty() || key->key() == Qt::Key_Delete)
            return false;
        const QChar typed = text.at(0);
        const bool passes = text.size() == 1 && ((typed >= u'0' && typed <= u'9') || !typed.isPrint());
        return !passes;
    }
};

QPushButton* MakeButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

QLineEdit* MakeEdit(const char* name, int width, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFixedWidth(width);
    return edit;
}

const QString kCaption = QStringLiteral("Add Sequence");

} // namespace

AddSequenceDialog::AddSequenceDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kCaption);
    setModal(true);
    setSizeGripEnabled(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(CreateRangeBox());
    column->addWidget(CreateListBox(), 1);
    column->addWidget(CreateBottomBar());
    resize(425, 342);
}

AddSequenceDialog::~AddSequenceDialog() = default;

QWidget* AddSequenceDialog::CreateRangeBox() {
    auto* box = new QGroupBox(QStringLiteral("Add Sequential Data"), this);
    box->setObjectName(QStringLiteral("GroupBox1"));
    box->setFixedHeight(105);
    auto* grid = new QGridLayout(box);
    edPrefix = MakeEdit("edPrefix", 215, box);
    edCodeFrom = MakeEdit("edCodeFrom", 88, box);
    edCodeTo = MakeEdit("edCodeTo", 88, box);
    edSuffix = MakeEdit("edSuffix", 215, box);
    auto* digitsOnly = new DigitsOnlyFilter(this);
    edCodeFrom->installEventFilter(digitsOnly);
    edCodeTo->installEventFilter(digitsOnly);
    btnGenerate = MakeButton(QStringLiteral("Generate"), "btnGenerate", box);
    connect(btnGenerate, &QPushButton::clicked, this, &AddSequenceDialog::btnGenerateClick);

    grid->addWidget(new QLabel(QStringLiteral("Prefix :"), box), 0, 0);
    grid->addWidget(edPrefix, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("From :"), box), 1, 0);
    grid->addWidget(edCodeFrom, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("To :"), box), 1, 2, Qt::AlignRight);
    grid->addWidget(edCodeTo, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Suffix :"), box), 2, 0);
    grid->addWidget(edSuffix, 2, 1, 1, 3);
    grid->addWidget(btnGenerate, 2, 4);
    grid->setColumnStretch(5, 1);
    return box;
}

QWidget* AddSequenceDialog::CreateListBox() {
    auto* box = new QGroupBox(QStringLiteral("Data List"), this);
    box->setObjectName(QStringLiteral("GroupBox2"));
    auto* column = new QVBoxLayout(box);

    m_scratch = new ScratchListModel(this);
    lvDataList = new QTreeView(box);
    lvDataList->setObjectName(QStringLiteral("lvDataList"));
    lvDataList->setModel(m_scratch);
    lvDataList->setRootIsDecorated(false);
    lvDataList->setUniformRowHeights(true);
    lvDataList->setSelectionMode(QAbstractItemView::SingleSelection);
    lvDataList->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::SelectedClicked);
    lvDataList->header()->setStretchLastSection(false);
    lvDataList->setColumnWidth(0, 250);
    column->addWidget(lvDataList, 1);

    auto* buttons = new QHBoxLayout;
    btnAddRow = MakeButton(QStringLiteral("Add row"), "btnAddRow", box);
    btnDeleteRow = MakeButton(QStringLiteral("Delete row"), "btnDeleteRow", box);
    btnDeleteAll = MakeButton(QStringLiteral("Delete all"), "btnDeleteAll", box);
    connect(btnAddRow, &QPushButton::clicked, this, &AddSequenceDialog::btnAddRowClick);
    connect(btnDeleteRow, &QPushButton::clicked, this, &AddSequenceDialog::btnDeleteRowClick);
    connect(btnDeleteAll, &QPushButton::clicked, m_scratch, &ScratchListModel::Clear);
    buttons->addWidget(btnAddRow);
    buttons->addWidget(btnDeleteRow);
    buttons->addWidget(btnDeleteAll);
    buttons->addStretch(1);
    column->addLayout(buttons);
    return box;
}

QWidget* AddSequenceDialog::CreateBottomBar() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFixedHeight(41);
    auto* row = new QHBoxLayout(panel);
    row->addWidget(new QLabel(QStringLiteral("Charset: "), panel));
    lblCharset = new QLabel(panel);
    lblCharset->setObjectName(QStringLiteral("lblCharset"));
    QFont bold = lblCharset->font();
    bold.setBold(true);
    lblCharset->setFont(bold);
    row->addWidget(lblCharset, 1);
    btnAdd = MakeButton(QStringLiteral("Add"), "btnAdd", panel);
    btnAdd->setDefault(true);
    btnCancel = MakeButton(QStringLiteral("Cancel"), "btnCancel", panel);
    connect(btnAdd, &QPushButton::clicked, this, &AddSequenceDialog::btnAddClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(btnAdd);
    row->addWidget(btnCancel);
    return panel;
}

void AddSequenceDialog::SetCharset(const QString& charset) { lblCharset->setText(charset); }

void AddSequenceDialog::EnableButtons(bool enabled) {
    for (QPushButton* button : {btnGenerate, btnDeleteRow, btnDeleteAll, btnAdd, btnCancel})
        button->setEnabled(enabled);
}

QStringList AddSequenceDialog::Codes() const { return m_scratch->codes(); }

void AddSequenceDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AddSequenceDialog::btnGenerateClick() {
    const std::int32_t from = ParseSequenceBound(edCodeFrom->text());
    const std::int32_t to = ParseSequenceBound(edCodeTo->text());
    switch (CheckSequenceRange(from, to, m_scratch->rowCount())) {
    case SequenceRangeCheck::NotAscending:
        prompts().ShowMessage(this, MessageKind::Plain, SequenceNotAscendingMessage(), MessageButtons::Ok);
        return;
    case SequenceRangeCheck::TooLarge:
        prompts().ShowMessage(this, MessageKind::Warning, SequenceTooLargeMessage(), MessageButtons::Ok);
        return;
    case SequenceRangeCheck::NeedsConfirmation:
        if (prompts().ShowMessage(this, MessageKind::Warning, SequenceConfirmMessage(),
                                  MessageButtons::OkCancel) != MessageAnswer::Ok)
            return;
        break;
    case SequenceRangeCheck::Ok:
        break;
    }

    WaitCursor wait;
    EnableButtons(false);
    setWindowTitle(kCaption + QStringLiteral(" [WAIT]"));
    const auto restore = qScopeGuard([this] {
        setWindowTitle(kCaption);
        EnableButtons(true);
    });
    m_scratch->Append(SequenceCodes(edPrefix->text(), from, to, edSuffix->text()));
}

void AddSequenceDialog::btnAddRowClick() {
    AddCodeDialog dialog(this);
    dialog.SetCharset(lblCharset->text());
    dialog.SetKind(m_kind);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString code = dialog.GetCode();
    if (code.isEmpty())
        return;
    int row = int(m_scratch->codes().indexOf(code));
    lvDataList->clearSelection();
    if (row < 0) {
        row = m_scratch->rowCount();
        m_scratch->Append({code});
    }
    SelectScratchRow(row);
}

void AddSequenceDialog::SelectScratchRow(int row) {
    const QModelIndex index = m_scratch->index(row, 0);
    lvDataList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    lvDataList->scrollTo(index);
}

void AddSequenceDialog::btnDeleteRowClick() {
    const QModelIndexList selected = lvDataList->selectionModel()->selectedRows();
    if (!selected.isEmpty())
        m_scratch->Remove(selected.constFirst().row());
}

void AddSequenceDialog::btnAddClick() {
    if (m_scratch->rowCount() == 0)
        btnGenerateClick();
    accept();
}
