#pragma once

#include "datalist/CsvReader.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;
class QDialogButtonBox;
class QLabel;

namespace vantrel {

// A CSV file's header read with a delimiter, and the delimiter that reading used (the detected one for
// CsvDelimiter::Detect).
struct CsvHeader {
    QStringList names;
    CsvDelimiter delimiter = CsvDelimiter::Comma;
};
// Reads the file's header again with `delimiter`; throws AppError as CsvReader does.
using CsvHeaderReader = std::function<CsvHeader(CsvDelimiter delimiter)>;

// "Import CSV": picks the column of a CSV file's header that holds the codes and, optionally, the one that
// names their files and, for a composite symbology, the one with each row's 2-D part. The choices are
// remembered by the columns' names and taken again when a later header has them. Given a CsvHeaderReader, it
// also shows the delimiter: "Detect" with the one detected from the header line, or comma, semicolon or tab
// chosen by hand; the choice is remembered and the columns follow it.
class CsvImportDialog : public QDialog {
    Q_OBJECT
public:
    CsvImportDialog(QWidget* parent, const QStringList& header, const CsvHeaderReader& readHeader = {});

    // The chosen column's index in the header.
    int dataColumn() const;
    // The chosen name column's index in the header; -1 for none.
    int nameColumn() const;
    // Enables the 2-D part column's choice, for a composite symbology; it starts disabled.
    void offerCompositeColumn(bool offered);
    // The chosen 2-D part column's index in the header; -1 for none or while not offered.
    int compositeColumn() const;
    // The delimiter the columns were read with (never Detect).
    CsvDelimiter delimiter() const { return m_delimiter; }

    // The delimiter choice remembered from the last import: Detect until one was chosen by hand.
    static CsvDelimiter rememberedDelimiter();

    QComboBox* delimiterBox; // "Detect (…)", "Comma", "Semicolon", "Tab"; hidden without a CsvHeaderReader
    QComboBox* dataColumnBox;
    QComboBox* nameColumnBox;      // "(none)" first, then the header's columns
    QComboBox* compositeColumnBox; // as nameColumnBox; enabled by offerCompositeColumn
    QLabel* problemLabel; // why the header cannot be read with the chosen delimiter; hidden when it can
    QDialogButtonBox* buttons;

private:
    static QString detectedName(CsvDelimiter delimiter);
    void fillDelimiters();
    void readColumns();
    void fillColumns();
    void restoreChoices();
    void rememberChoices();

    CsvHeaderReader m_readHeader;
    QStringList m_header;
    CsvDelimiter m_delimiter = CsvDelimiter::Comma;
};

} // namespace vantrel
