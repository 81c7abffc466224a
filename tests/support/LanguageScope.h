#pragma once

#include "translations/Translations.h"

#include <QLocale>

namespace vantrel {

// A language for the length of a scope, as a user's locale would set it: the program's and Qt's catalogues
// and the default locale, whose numbers widgets and labels show. The previous locale comes back at the
// end, also when a test fails.
class LanguageScope {
public:
    explicit LanguageScope(const QLocale& locale) {
        QLocale::setDefault(locale);
        m_found = installTranslations(locale);
    }
    ~LanguageScope() {
        QLocale::setDefault(m_previous);
        installTranslations(m_previous);
    }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
    // Whether the program's own catalogue was found for the language.
    bool found() const { return m_found; }

private:
    QLocale m_previous;
    bool m_found = false;
};

} // namespace vantrel
