#include "app/RememberedSettings.h"

#include "barcode/BarcodeSettingsStore.h"

#include <QSettings>

namespace vantrel {

namespace {

QVariant initialValue(const RememberedSetting& setting) {
    if (!setting.initial)
        return {};
    const QString text = QString::fromUtf8(setting.initial);
    switch (setting.kind) {
    case StoredKind::Bool:
        return text == QLatin1String("true");
    case StoredKind::Number:
        return text.toDouble();
    case StoredKind::Text:
        return text;
    case StoredKind::TextList:
        return QStringList{text};
    case StoredKind::Bytes:
        return text.toUtf8();
    }
    return {};
}

QString keyOf(const RememberedSetting& setting) {
    return QString::fromLatin1(setting.key);
}

} // namespace

SettingsFile::SettingsFile() : m_own(std::make_unique<QSettings>()), m_store(*m_own) {}

SettingsFile::SettingsFile(QSettings& store) : m_store(store) {}

SettingsFile::~SettingsFile() = default;

bool SettingsFile::contains(const RememberedSetting& setting) const {
    return m_store.contains(keyOf(setting));
}

QVariant SettingsFile::value(const RememberedSetting& setting) const {
    return value(setting, initialValue(setting));
}

QVariant SettingsFile::value(const RememberedSetting& setting, const QVariant& fallback) const {
    return m_store.value(keyOf(setting), fallback);
}

void SettingsFile::setValue(const RememberedSetting& setting, const QVariant& value) {
    m_store.setValue(keyOf(setting), value);
}

void SettingsFile::remove(const RememberedSetting& setting) {
    m_store.remove(keyOf(setting));
}

BarcodeSettings SettingsFile::barcodeSettings() const {
    return loadBarcodeSettings(m_store);
}

void SettingsFile::setBarcodeSettings(const BarcodeSettings& settings) {
    saveBarcodeSettings(m_store, settings);
}

void SettingsFile::clear() {
    m_store.clear();
}

void SettingsFile::sync() {
    m_store.sync();
}

} // namespace vantrel
