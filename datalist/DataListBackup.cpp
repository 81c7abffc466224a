#include "datalist/DataListBackup.h"

#include "barcode/AppError.h"
#include "datalist/CsvReader.h"
#include "datalist/DataListModel.h"
#include "datalist/DataListText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vantrel {

DataListBackup::DataListBackup(const DataListModel& model, QString fileName, QObject* parent)
    : QObject(parent), m_model(model), m_fileName(std::move(fileName)) {
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &DataListBackup::write);
    // One write after the other: an older copy never lands over a newer one.
    m_writer.setMaxThreadCount(1);
}

DataListBackup::~DataListBackup() {
    waitForWrites();
}

void DataListBackup::listChanged() {
    m_delay.start();
}

void DataListBackup::discard() {
    m_delay.stop();
    m_writer.start([name = m_fileName] { QFile::remove(name); });
}

void DataListBackup::waitForWrites() {
    m_writer.waitForDone();
}

void DataListBackup::write() {
    if (m_model.rowCount() == 0) {
        discard();
        return;
    }
    QStringList codes = m_model.codes();
    if (codes.size() > kMaxRows)
        codes.resize(kMaxRows);
    m_writer.start([name = m_fileName, codes = std::move(codes)] {
        try {
            QDir().mkpath(
                QFileInfo(name).absolutePath()); // the settings' folder, before they were first saved
            writeCsvFile(name, codes);
        } catch (const AppError&) {
            // A copy that cannot be written leaves the previous one; the rows themselves are still in the
            // window, which asks before they are closed.
        }
    });
}

QStringList DataListBackup::read(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList codes;
    try {
        CsvReader reader(file);
        while (codes.size() < kMaxRows) {
            const std::optional<CsvRecord> record = reader.next();
            if (!record)
                break;
            codes.append(record->fields.value(0));
        }
    } catch (const AppError&) {
        // The rows read before a fault are what can be had back.
    }
    return codes;
}

} // namespace vantrel
