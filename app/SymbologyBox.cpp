#include "app/SymbologyBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <map>

namespace vantrel {

namespace {

QStandardItem* familyHeading(SymbologyFamily family) {
    auto* heading = new QStandardItem(QCoreApplication::translate("SymbologyCatalogue", familyName(family)));
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    // Not selectable: the arrow keys and the list pass over it.
    heading->setFlags(Qt::NoItemFlags);
    return heading;
}

// The box's entries that the typed text names, closest first.
class NamedEntries : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setTyped(const QString& text) {
        m_rank.clear();
        const std::vector<SymbologyMatch> found = symbologiesNamed(text);
        for (std::size_t i = 0; i < found.size(); ++i)
            m_rank.emplace(found[i].entry->symbology.number(), int(i));
        invalidate();
        sort(0);
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        return rank(sourceModel()->index(row, 0, parent)).has_value();
    }
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
        return rank(left) < rank(right);
    }

private:
    std::optional<int> rank(const QModelIndex& index) const {
        const QVariant number = index.data(Qt::UserRole);
        const auto found = number.isValid() ? m_rank.find(number.toInt()) : m_rank.end();
        return found == m_rank.end() ? std::nullopt : std::optional(found->second);
    }

    std::map<int, int> m_rank; // libzint's number -> place in the closest-first list
};

// Lists the rows the model gives, in its order: the filtering and ranking are the model's. The completer's
// own filter looks at a role nothing sets, so that it marks no row current and Return without a choice
// comes to the box; what it writes into the line edit is the entry's name.
class EntryCompleter : public QCompleter {
public:
    explicit EntryCompleter(QAbstractItemModel* entries, QObject* parent) : QCompleter(entries, parent) {
        setCompletionMode(QCompleter::UnfilteredPopupCompletion);
        setCompletionRole(kNoRole);
        setMaxVisibleItems(20);
    }

    QString pathFromIndex(const QModelIndex& index) const override { return index.data().toString(); }

private:
    static constexpr int kNoRole = Qt::UserRole + 1;
};

} // namespace

SymbologyBox::SymbologyBox(QWidget* parent) : QComboBox(parent) {
    auto* rows = new QStandardItemModel(this);
    for (std::size_t i = 0; i < kSymbologyCatalogue.size(); ++i) {
        const SymbologyEntry& row = kSymbologyCatalogue[i];
        if (i == 0 || kSymbologyCatalogue[i - 1].family != row.family)
            rows->appendRow(familyHeading(row.family));
        auto* item = new QStandardItem(QString::fromLatin1(row.name));
        item->setData(row.symbology.number(), Qt::UserRole);
        item->setToolTip(QCoreApplication::translate("SymbologyCatalogue", familyName(row.family)));
        rows->appendRow(item);
    }
    setModel(rows);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    auto* named = new NamedEntries(this);
    named->setSourceModel(rows);
    auto* finder = new EntryCompleter(named, this);
    setCompleter(finder);
    // Before the completer's own filter on its list, which would drop a Return without a choice.
    finder->popup()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, named, &NamedEntries::setTyped);
    connect(lineEdit(), &QLineEdit::returnPressed, this, &SymbologyBox::takeClosest);
    lineEdit()->setPlaceholderText(tr("Type part of a name"));
}

const SymbologyEntry* SymbologyBox::entry() const {
    const QVariant number = currentData(Qt::UserRole);
    return number.isValid() ? catalogueEntry(Symbology{number.toInt()}) : nullptr;
}

bool SymbologyBox::selectSymbology(Symbology symbology) {
    const int index = findData(symbology.number(), Qt::UserRole);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    showCurrentName();
    return true;
}

void SymbologyBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    showCurrentName();
}

bool SymbologyBox::eventFilter(QObject* watched, QEvent* event) {
    QAbstractItemView* list = completer()->popup();
    if (watched == list && event->type() == QEvent::KeyPress && !list->currentIndex().isValid()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            list->hide();
            takeClosest();
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void SymbologyBox::takeClosest() {
    const QAbstractItemView* list = completer()->popup();
    const QString typed = lineEdit()->text();
    // A row chosen in the list is the completer's to take.
    if ((list->isVisible() && list->currentIndex().isValid()) || typed == itemText(currentIndex()))
        return;
    const std::vector<SymbologyMatch> found = symbologiesNamed(typed);
    const int index = found.empty() ? -1 : findData(found.front().entry->symbology.number(), Qt::UserRole);
    if (index < 0) {
        showCurrentName();
        return;
    }
    setCurrentIndex(index);
    showCurrentName();
    emit activated(index);
    emit textActivated(itemText(index));
}

void SymbologyBox::showCurrentName() {
    if (lineEdit()->text() != itemText(currentIndex()))
        lineEdit()->setText(itemText(currentIndex()));
}

} // namespace vantrel
