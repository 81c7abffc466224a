#pragma once

#include <QLocale>

namespace vantrel {

// Installs the translations of the program's own texts and of Qt's dialogs for the locale's languages
// (from LANGUAGE, LC_ALL, LC_MESSAGES and LANG by default), replacing those a previous call installed.
// Needs a QCoreApplication. A language without a catalogue, English among them, keeps the source texts.
// Returns whether the program's own catalogue was found.
bool installTranslations(const QLocale& locale = QLocale());

} // namespace vantrel
