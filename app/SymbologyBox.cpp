#include "app/SymbologyBox.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStandardItemModel>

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
    auto* finder = new QCompleter(rows, this);
    finder->setCaseSensitivity(Qt::CaseInsensitive);
    finder->setFilterMode(Qt::MatchContains);
    finder->setCompletionMode(QCompleter::PopupCompletion);
    finder->setMaxVisibleItems(20);
    setCompleter(finder);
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
    return true;
}

void SymbologyBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (lineEdit()->text() != itemText(currentIndex()))
        lineEdit()->setText(itemText(currentIndex()));
}

} // namespace vantrel
