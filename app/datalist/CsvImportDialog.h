#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QDialogButtonBox;

// "Import CSV": picks the column of a CSV file's header that holds the codes and, optionally, the one that
// names their files. Both choices are remembered by the columns' names and taken again when a later
// header has them.
class CsvImportDialog : public QDialog {
    Q_OBJECT
public:
    CsvImportDialog(QWidget* parent, const QStringList& header);

    // The chosen column's index in the header.
    int dataColumn() const;
    // The chosen name column's index in the header; -1 for none.
    int nameColumn() const;

    QComboBox* dataColumnBox;
    QComboBox* nameColumnBox; // "(none)" first, then the header's columns
    QDialogButtonBox* buttons;

private:
    void restoreChoices();
    void rememberChoices();

    QStringList m_header;
};
