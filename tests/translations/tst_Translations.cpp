// The catalogues: complete for every text the sources hand to tr(), and installed for the locale's language,
// with Qt's own for its dialogs.
#include "tests/support/LanguageScope.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>

namespace vantrel {

namespace {

class CatalogueTest : public TempDirTest, public ::testing::WithParamInterface<const char*> {};

} // namespace

// lupdate over the sources into a copy of the catalogue: it finds no new text, and the copy has no
// unfinished or empty translation.
TEST_P(CatalogueTest, EveryTextHasItsTranslation) {
    const QString language = QString::fromLatin1(GetParam());
    const QString catalogue = QStringLiteral(VANTREL_SOURCE_DIR "/translations/vantrel_%1.ts").arg(language);
    const QString copy = path(QStringLiteral("vantrel_%1.ts").arg(language));
    ASSERT_TRUE(QFile::copy(catalogue, copy)) << catalogue.toStdString();
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(VANTREL_SOURCE_DIR));
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(VANTREL_LUPDATE),
                  {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete"),
                   // Includes name their folder from the source root, as the build's do.
                   QStringLiteral("-I"), QStringLiteral("."), QStringLiteral("app"), QStringLiteral("cli"),
                   QStringLiteral("barcode"), QStringLiteral("export"), QStringLiteral("datalist"),
                   QStringLiteral("label"), QStringLiteral("-ts"), copy});
    ASSERT_TRUE(lupdate.waitForFinished(300000));
    const QString report = QString::fromUtf8(lupdate.readAll());
    ASSERT_EQ(lupdate.exitCode(), 0) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("(0 new and"))) << report.toStdString();

    QFile updated(copy);
    ASSERT_TRUE(updated.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(updated.readAll());
    EXPECT_FALSE(text.contains(QStringLiteral("type=\"unfinished\""))) << language.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("type=\"vanished\""))) << language.toStdString();
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("<translation>\\s*</translation>"))))
        << language.toStdString();
}

// Every placeholder of a source text comes back in its translation, so that no argument is lost or repeated.
TEST_P(CatalogueTest, TranslationsKeepThePlaceholders) {
    const QString language = QString::fromLatin1(GetParam());
    QFile catalogue(QStringLiteral(VANTREL_SOURCE_DIR "/translations/vantrel_%1.ts").arg(language));
    ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(catalogue.readAll());
    const QRegularExpression message(
        QStringLiteral("<source>(.*?)</source>\\s*<translation>(.*?)</translation>"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression placeholder(QStringLiteral("%L?\\d"));
    const auto placeholders = [&](const QString& in) {
        QStringList found;
        for (const QRegularExpressionMatch& match : placeholder.globalMatch(in))
            found << match.captured();
        found.sort();
        return found;
    };
    // A text with a count has one translation per plural form, each with every placeholder but %n.
    const QRegularExpression pluralForm(QStringLiteral("<numerusform>(.*?)</numerusform>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    int messages = 0;
    for (const QRegularExpressionMatch& match : message.globalMatch(text)) {
        ++messages;
        QStringList translations;
        for (const QRegularExpressionMatch& form : pluralForm.globalMatch(match.captured(2)))
            translations << form.captured(1);
        if (translations.isEmpty())
            translations << match.captured(2);
        for (const QString& translation : translations)
            EXPECT_EQ(placeholders(translation), placeholders(match.captured(1)))
                << language.toStdString() << ": " << match.captured(1).toStdString();
    }
    EXPECT_GT(messages, 200);
}

INSTANTIATE_TEST_SUITE_P(Languages, CatalogueTest, ::testing::Values("de", "fr"));

namespace {

struct LocaleCase {
    const char* locale;
    bool ownCatalogue;
    const char* menu;     // the program's own text
    const char* qtCancel; // Qt's own text, from its catalogue
};

class InstalledTranslationsTest : public ::testing::TestWithParam<LocaleCase> {};

} // namespace

// The locale picks the catalogue, built into the program, and Qt's own beside it; English and the C
// locale keep the source texts.
TEST_P(InstalledTranslationsTest, TheLocalesLanguageIsShown) {
    const LocaleCase& test = GetParam();
    const LanguageScope scope{QLocale(QString::fromLatin1(test.locale))};
    EXPECT_EQ(scope.found(), test.ownCatalogue) << test.locale;
    EXPECT_EQ(QCoreApplication::translate("vantrel::MainWindow", "&File"), QString::fromUtf8(test.menu))
        << test.locale;
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(test.qtCancel))
        << test.locale;
}

INSTANTIATE_TEST_SUITE_P(Locales, InstalledTranslationsTest,
                         ::testing::Values(LocaleCase{"de_DE", true, "&Datei", "Abbrechen"},
                                           LocaleCase{"de_AT", true, "&Datei", "Abbrechen"},
                                           LocaleCase{"fr_FR", true, "&Fichier", "Annuler"},
                                           LocaleCase{"fr_CA", true, "&Fichier", "Annuler"},
                                           LocaleCase{"en_US", false, "&File", "Cancel"},
                                           LocaleCase{"C", false, "&File", "Cancel"}),
                         [](const auto& info) { return std::string(info.param.locale); });

// A second language replaces the first rather than stacking on it, and English takes every text back.
TEST(InstalledTranslations, ALaterLanguageReplacesTheEarlierOne) {
    const LanguageScope english{QLocale::c()};
    installTranslations(QLocale(QStringLiteral("de_DE")));
    installTranslations(QLocale(QStringLiteral("fr_FR")));
    EXPECT_EQ(QCoreApplication::translate("vantrel::MainWindow", "&Help"), QStringLiteral("&Aide"));
    installTranslations(QLocale(QStringLiteral("en_GB")));
    EXPECT_EQ(QCoreApplication::translate("vantrel::MainWindow", "&Help"), QStringLiteral("&Help"));
}

} // namespace vantrel
