#include "translations/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QList>
#include <QPointer>
#include <QTranslator>

namespace vantrel {

namespace {

QList<QPointer<QTranslator>>& installedTranslators() {
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

void removeInstalledTranslators() {
    for (const QPointer<QTranslator>& translator : installedTranslators())
        delete translator.data();
    installedTranslators().clear();
}

// The first folder that holds the catalogue wins: an installed copy beside the program, so that a
// translator can replace it, then the one built into the program.
bool installFirstFound(const QLocale& locale, const QString& name, const QStringList& folders) {
    for (const QString& folder : folders) {
        auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
        if (translator->load(locale, name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator.get());
            installedTranslators().append(translator.release());
            return true;
        }
    }
    return false;
}

} // namespace

bool installTranslations(const QLocale& locale) {
    removeInstalledTranslators();
    installFirstFound(locale, QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .absoluteFilePath(QStringLiteral("../share/vantrel/translations"));
    return installFirstFound(locale, QStringLiteral("vantrel"),
                             {installed, QStringLiteral(":/translations")});
}

} // namespace vantrel
