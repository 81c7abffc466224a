#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

namespace vantrel {

class DataListModel;

// A copy of a data list whose rows were never saved, kept in a file of its own so that a crash or a kill
// does not lose them. Written a while after the last change, so that typing into a large list does not
// write it at every key; in the background, one write after the other; atomically, so that the file only
// ever holds a whole list. At most kMaxRows rows are kept.
class DataListBackup : public QObject {
public:
    static constexpr int kDelayMs = 1500;
    static constexpr qsizetype kMaxRows = 1'000'000;

    DataListBackup(const DataListModel& model, QString fileName, QObject* parent = nullptr);
    // Waits for a write under way: the file is whole when the program ends.
    ~DataListBackup() override;

    // The rows changed: they are written after kDelayMs without a further change, or the file is removed
    // when the list is empty.
    void listChanged();
    // The rows are saved or given up: the file goes.
    void discard();
    // Waits until what was asked of the background is done (tests; the destructor).
    void waitForWrites();

    const QString& fileName() const { return m_fileName; }
    // The codes of the backup at `fileName`; empty when there is none or it cannot be read.
    static QStringList read(const QString& fileName);

private:
    void write();

    const DataListModel& m_model;
    QString m_fileName;
    QTimer m_delay;
    QThreadPool m_writer;
};

} // namespace vantrel
