#include "app/datalist/AddSequenceDialog.h"

#include "app/Prompts.h"
#include "app/datalist/AddCodeDialog.h"
#include "app/datalist/WaitCursor.h"
#include "datalist/Sequence.h"

#include <QAbstractListModel>
#include <QCoreApplication>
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

namespace vantrel {

// The dialog's list of plain, editable texts under the single column "Code".
class ScratchListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_codes.size());
    }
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
            return QCoreApplication::translate("vantrel::AddSequenceDialog", "Code");
        return {};
    }

    const QStringList& codes() const { return m_codes; }
    void append(const QStringList& codes) {
        if (codes.isEmpty())
            return;
        beginInsertRows({}, rowCount(), rowCount() + int(codes.size()) - 1);
        m_codes.append(codes);
        endInsertRows();
    }
    void remove(int row) {
        beginRemoveRows({}, row, row);
        m_codes.removeAt(row);
        endRemoveRows();
    }
    void clear() {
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

QPushButton* makeButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

QLineEdit* makeEdit(const char* name, int width, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFixedWidth(width);
    return edit;
}

QString caption() {
    return QCoreApplication::translate("vantrel::AddSequenceDialog", "Add Sequence");
}

} // namespace

AddSequenceDialog::AddSequenceDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(caption());
    setModal(true);
    setSizeGripEnabled(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(createRangeBox());
    column->addWidget(createListBox(), 1);
    column->addWidget(createBottomBar());
    resize(425, 342);
}

AddSequenceDialog::~AddSequenceDialog() = default;

QWidget* AddSequenceDialog::createRangeBox() {
    auto* box = new QGroupBox(tr("Add Sequential Data"), this);
    box->setObjectName(QStringLiteral("rangeGroup"));
    box->setFixedHeight(105);
    auto* grid = new QGridLayout(box);
    m_prefixEdit = makeEdit("prefixEdit", 215, box);
    m_fromEdit = makeEdit("fromEdit", 88, box);
    m_toEdit = makeEdit("toEdit", 88, box);
    m_suffixEdit = makeEdit("suffixEdit", 215, box);
    auto* digitsOnly = new DigitsOnlyFilter(this);
    m_fromEdit->installEventFilter(digitsOnly);
    m_toEdit->installEventFilter(digitsOnly);
    m_generateButton = makeButton(tr("Generate"), "generateButton", box);
    connect(m_generateButton, &QPushButton::clicked, this, &AddSequenceDialog::generate);

    grid->addWidget(new QLabel(tr("Prefix :"), box), 0, 0);
    grid->addWidget(m_prefixEdit, 0, 1, 1, 3);
    grid->addWidget(new QLabel(tr("From :"), box), 1, 0);
    grid->addWidget(m_fromEdit, 1, 1);
    grid->addWidget(new QLabel(tr("To :"), box), 1, 2, Qt::AlignRight);
    grid->addWidget(m_toEdit, 1, 3);
    grid->addWidget(new QLabel(tr("Suffix :"), box), 2, 0);
    grid->addWidget(m_suffixEdit, 2, 1, 1, 3);
    grid->addWidget(m_generateButton, 2, 4);
    grid->setColumnStretch(5, 1);
    return box;
}

QWidget* AddSequenceDialog::createListBox() {
    auto* box = new QGroupBox(tr("Data List"), this);
    box->setObjectName(QStringLiteral("scratchGroup"));
    auto* column = new QVBoxLayout(box);

    m_scratch = new ScratchListModel(this);
    m_scratchView = new QTreeView(box);
    m_scratchView->setObjectName(QStringLiteral("scratchView"));
    m_scratchView->setModel(m_scratch);
    m_scratchView->setRootIsDecorated(false);
    m_scratchView->setUniformRowHeights(true);
    m_scratchView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_scratchView->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::SelectedClicked);
    m_scratchView->header()->setStretchLastSection(false);
    m_scratchView->setColumnWidth(0, 250);
    column->addWidget(m_scratchView, 1);

    auto* buttons = new QHBoxLayout;
    m_addRowButton = makeButton(tr("Add row"), "addRowButton", box);
    m_deleteRowButton = makeButton(tr("Delete row"), "deleteRowButton", box);
    m_deleteAllButton = makeButton(tr("Delete all"), "deleteAllButton", box);
    connect(m_addRowButton, &QPushButton::clicked, this, &AddSequenceDialog::addRow);
    connect(m_deleteRowButton, &QPushButton::clicked, this, &AddSequenceDialog::deleteRow);
    connect(m_deleteAllButton, &QPushButton::clicked, m_scratch, &ScratchListModel::clear);
    buttons->addWidget(m_addRowButton);
    buttons->addWidget(m_deleteRowButton);
    buttons->addWidget(m_deleteAllButton);
    buttons->addStretch(1);
    column->addLayout(buttons);
    return box;
}

QWidget* AddSequenceDialog::createBottomBar() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("bottomBar"));
    panel->setFixedHeight(41);
    auto* row = new QHBoxLayout(panel);
    row->addWidget(new QLabel(tr("Charset: "), panel));
    m_charsetLabel = new QLabel(panel);
    m_charsetLabel->setObjectName(QStringLiteral("charsetLabel"));
    QFont bold = m_charsetLabel->font();
    bold.setBold(true);
    m_charsetLabel->setFont(bold);
    row->addWidget(m_charsetLabel, 1);
    m_addButton = makeButton(tr("Add"), "addButton", panel);
    m_addButton->setDefault(true);
    m_cancelButton = makeButton(tr("Cancel"), "cancelButton", panel);
    connect(m_addButton, &QPushButton::clicked, this, &AddSequenceDialog::addToDataList);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(m_addButton);
    row->addWidget(m_cancelButton);
    return panel;
}

void AddSequenceDialog::setCharset(const QString& charset) {
    m_charsetLabel->setText(charset);
}

void AddSequenceDialog::setButtonsEnabled(bool enabled) {
    for (QPushButton* button :
         {m_generateButton, m_deleteRowButton, m_deleteAllButton, m_addButton, m_cancelButton})
        button->setEnabled(enabled);
}

QStringList AddSequenceDialog::codes() const {
    return m_scratch->codes();
}

void AddSequenceDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AddSequenceDialog::generate() {
    const std::int32_t from = parseSequenceBound(m_fromEdit->text());
    const std::int32_t to = parseSequenceBound(m_toEdit->text());
    switch (checkSequenceRange(from, to, m_scratch->rowCount())) {
    case SequenceRangeCheck::NotAscending:
        prompts().showMessage(this, MessageKind::Plain, sequenceNotAscendingMessage(), MessageButtons::Ok);
        return;
    case SequenceRangeCheck::TooLarge:
        prompts().showMessage(this, MessageKind::Warning, sequenceTooLargeMessage(), MessageButtons::Ok);
        return;
    case SequenceRangeCheck::NeedsConfirmation:
        if (prompts().showMessage(this, MessageKind::Warning, sequenceConfirmMessage(),
                                  MessageButtons::OkCancel) != MessageAnswer::Ok)
            return;
        break;
    case SequenceRangeCheck::Ok:
        break;
    }

    WaitCursor wait;
    setButtonsEnabled(false);
    setWindowTitle(caption() + tr(" [WAIT]"));
    const auto restore = qScopeGuard([this] {
        setWindowTitle(caption());
        setButtonsEnabled(true);
    });
    m_scratch->append(sequenceCodes(m_prefixEdit->text(), from, to, m_suffixEdit->text()));
}

void AddSequenceDialog::addRow() {
    AddCodeDialog dialog(this);
    dialog.setCharset(m_charsetLabel->text());
    dialog.setKind(m_kind);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString code = dialog.code();
    if (code.isEmpty())
        return;
    int row = int(m_scratch->codes().indexOf(code));
    m_scratchView->clearSelection();
    if (row < 0) {
        row = m_scratch->rowCount();
        m_scratch->append({code});
    }
    selectScratchRow(row);
}

void AddSequenceDialog::selectScratchRow(int row) {
    const QModelIndex index = m_scratch->index(row, 0);
    m_scratchView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_scratchView->scrollTo(index);
}

void AddSequenceDialog::deleteRow() {
    const QModelIndexList selected = m_scratchView->selectionModel()->selectedRows();
    if (!selected.isEmpty())
        m_scratch->remove(selected.constFirst().row());
}

void AddSequenceDialog::addToDataList() {
    if (m_scratch->rowCount() == 0)
        generate();
    accept();
}

} // namespace vantrel
