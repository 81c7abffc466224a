#include "datalist/BatchSummary.h"

#include "tests/support/LanguageScope.h"

#include <gtest/gtest.h>

namespace vantrel {

TEST(SummaryText, CountsThenCancelAndErrors) {
    EXPECT_EQ(summaryText(3, 3, 0, false), QStringLiteral("Was saved 3 from 3 barcodes."));
    EXPECT_EQ(summaryText(20, 19, 1, false), QStringLiteral("Was saved 19 from 20 barcodes.\n1 errors."));
    EXPECT_EQ(summaryText(30, 11, 0, true), QStringLiteral("Canceled.\nWas saved 11 from 30 barcodes."));
    EXPECT_EQ(summaryText(30, 9, 2, true),
              QStringLiteral("Canceled.\nWas saved 9 from 30 barcodes.\n2 errors."));
    EXPECT_EQ(progressText(7, 20, 1), QStringLiteral("7 from 20. 1 errors."));
}

// Each language counts as its grammar does: French takes the singular for 0 and 1, German for 1 alone.
TEST(SummaryText, CountsTakeEachLanguagesPlural) {
    struct Case {
        const char* locale;
        int saved;
        int errors;
        const char* summary;
        const char* progress;
    };
    const Case cases[] = {
        {"fr_FR", 3, 0, "3 codes-barres enregistrés sur 3.", "3 sur 3. 0 erreur."},
        {"fr_FR", 1, 1, "1 code-barres enregistré sur 2.\n1 erreur.", "1 sur 2. 1 erreur."},
        {"fr_FR", 0, 2, "0 code-barres enregistré sur 2.\n2 erreurs.", "0 sur 2. 2 erreurs."},
        {"de_DE", 1, 1, "1 von 2 Barcodes gespeichert.\n1 Fehler.", "1 von 2. 1 Fehler."},
        {"de_DE", 0, 2, "0 von 2 Barcodes gespeichert.\n2 Fehler.", "0 von 2. 2 Fehler."},
    };
    for (const Case& test : cases) {
        const LanguageScope language{QLocale(QString::fromLatin1(test.locale))};
        ASSERT_TRUE(language.found()) << test.locale;
        const int total = test.saved + test.errors;
        EXPECT_EQ(summaryText(total, test.saved, test.errors, false), QString::fromUtf8(test.summary))
            << test.locale;
        EXPECT_EQ(progressText(test.saved, total, test.errors), QString::fromUtf8(test.progress))
            << test.locale;
    }
}

TEST(VerificationSummary, SaysAllReadBackOrListsTheFirstFiveMismatches) {
    const std::pair<QList<qint64>, QString> cases[] = {
        {{}, QStringLiteral("All files read back.")},
        {{7}, QStringLiteral("1 file does not read back: row 7.")},
        {{2, 9}, QStringLiteral("2 files do not read back: rows 2, 9.")},
        {{1, 2, 3, 4, 5}, QStringLiteral("5 files do not read back: rows 1, 2, 3, 4, 5.")},
        {{1, 2, 3, 4, 5, 600}, QStringLiteral("6 files do not read back: rows 1, 2, 3, 4, 5, \u2026.")},
    };
    for (const auto& [rows, text] : cases)
        EXPECT_EQ(verificationSummary(rows.size(), rows), text) << rows.size();
    // A long run keeps only the rows it names: the count alone says how many there were.
    EXPECT_EQ(verificationSummary(3'000'000'000, {1, 2, 3, 4, 5}),
              QStringLiteral("3000000000 files do not read back: rows 1, 2, 3, 4, 5, \u2026."));
}

TEST(VerdictNotes, NameTheRowsThatReadBackChangedOrWithWarnings) {
    ListedRows none;
    EXPECT_TRUE(verdictNotes(none, none).isEmpty());
    ListedRows changed;
    changed.add(3);
    ListedRows warned;
    for (qint64 row : {1, 2, 4, 8, 16, 32, 64})
        warned.add(row);
    EXPECT_EQ(warned.first, (QList<qint64>{1, 2, 4, 8, 16}));
    EXPECT_EQ(
        verdictNotes(changed, warned),
        (QStringList{QStringLiteral("1 file reads back as its symbology's rules change the data: row 3."),
                     QStringLiteral("7 files read back with warnings: rows 1, 2, 4, 8, 16, \u2026.")}));
    changed.add(5);
    EXPECT_EQ(verdictNotes(changed, none),
              QStringList{QStringLiteral(
                  "2 files read back as their symbology's rules change the data: rows 3, 5.")});
}

// Rows warned about are named under what their warning is, a line for each kind, rows with two under both.
TEST(VerdictNotes, NameWhatTheWarningsAre) {
    const QString lowBars = QStringLiteral("bars lower than the symbology's standard sets for the module");
    const QString red = QStringLiteral("contrast too low under a scanner's red light");
    WarnedRows warned;
    EXPECT_TRUE(verdictNotes(ListedRows{}, warned).isEmpty());
    for (qint64 row = 1; row <= 500; ++row)
        warned.add(row, {lowBars});
    warned.add(501, {lowBars, red});
    ListedRows changed;
    changed.add(7);
    EXPECT_EQ(
        verdictNotes(changed, warned),
        (QStringList{QStringLiteral("1 file reads back as its symbology's rules change the data: row 7."),
                     QStringLiteral("501 files read back with warnings: ") + lowBars +
                         QStringLiteral(": rows 1, 2, 3, 4, 5, \u2026."),
                     QStringLiteral("1 file reads back with a warning: ") + red +
                         QStringLiteral(": row 501.")}));
}

// libzint's message for each row that failed, unchanged, as many as the summary names.
TEST(FailedRowNotes, GiveEachNamedRowLibzintsMessage) {
    EXPECT_TRUE(failedRowNotes(0, {}).isEmpty());
    const QString invalid = QStringLiteral("Error 204: Invalid character in data (ISO/IEC 8859-1 only)");
    EXPECT_EQ(failedRowNotes(1, {{2, invalid}}), QStringList{QStringLiteral("row 2: ") + invalid});
    QList<FailedRow> first;
    for (qint64 row = 1; row <= kListedMismatchRows; ++row)
        first.append({row * 10, QStringLiteral("Warning 261: AI (17) position 3: Invalid month '13'")});
    const QStringList notes = failedRowNotes(6, first);
    ASSERT_EQ(notes.size(), kListedMismatchRows + 1);
    EXPECT_EQ(notes.first(), QStringLiteral("row 10: Warning 261: AI (17) position 3: Invalid month '13'"));
    EXPECT_EQ(notes.last(), QStringLiteral("\u2026"));
}

// The rows written with libzint's warning, under a line that counts them.
TEST(WarningRowNotes, CountTheRowsAndGiveEachNamedRowLibzintsWarning) {
    EXPECT_TRUE(warningRowNotes(0, {}).isEmpty());
    const QString eci = QStringLiteral("Warning 222: Encoded data includes ECI 7");
    EXPECT_EQ(warningRowNotes(1, {{3, eci}}), (QStringList{QStringLiteral("1 file written with a warning:"),
                                                           QStringLiteral("row 3: ") + eci}));
    QList<FailedRow> first;
    for (qint64 row = 1; row <= kListedMismatchRows; ++row)
        first.append({row, eci});
    const QStringList notes = warningRowNotes(7, first);
    ASSERT_EQ(notes.size(), kListedMismatchRows + 2);
    EXPECT_EQ(notes.first(), QStringLiteral("7 files written with warnings:"));
    EXPECT_EQ(notes.at(1), QStringLiteral("row 1: ") + eci);
    EXPECT_EQ(notes.last(), QStringLiteral("\u2026"));
}

} // namespace vantrel
