#include "app/datalist/CsvImportDialog.h"

#include <QBuffer>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

namespace vantrel {

namespace {

QStringList items(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

class CsvImportDialogTest : public ::testing::Test {
protected:
    void SetUp() override { QSettings().clear(); }

    // Picks the columns by their positions and confirms, as a user's OK does.
    static void confirm(CsvImportDialog& dialog, int data, int name) {
        dialog.dataColumnBox->setCurrentIndex(data);
        dialog.nameColumnBox->setCurrentIndex(name + 1);
        dialog.buttons->button(QDialogButtonBox::Ok)->click();
    }
};

} // namespace

TEST_F(CsvImportDialogTest, OffersEveryColumnAndNoNameColumnAtFirst) {
    CsvImportDialog dialog(nullptr, {"sku", "", "code, main"});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Import CSV"));
    EXPECT_EQ(items(dialog.dataColumnBox), QStringList({"sku", "Column 2", "code, main"}));
    EXPECT_EQ(items(dialog.nameColumnBox), QStringList({"(none)", "sku", "Column 2", "code, main"}));
    EXPECT_EQ(dialog.dataColumn(), 0);
    EXPECT_EQ(dialog.nameColumn(), -1);
    confirm(dialog, 2, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.dataColumn(), 2);
    EXPECT_EQ(dialog.nameColumn(), 1);
}

// The choices are remembered by the columns' names, wherever a later header has them.
TEST_F(CsvImportDialogTest, RemembersTheChosenColumnsByName) {
    const struct {
        const char* label;
        QStringList header;
        int data;
        int name;
    } cases[] = {
        {"same header", {"sku", "label", "code"}, 2, 1},
        {"other order", {"code", "extra", "label", "sku"}, 0, 2},
        {"neither column", {"a", "b"}, 0, -1},
    };
    CsvImportDialog first(nullptr, {"sku", "label", "code"});
    confirm(first, 2, 1);
    for (const auto& test : cases) {
        CsvImportDialog dialog(nullptr, test.header);
        EXPECT_EQ(dialog.dataColumn(), test.data) << test.label;
        EXPECT_EQ(dialog.nameColumn(), test.name) << test.label;
        dialog.buttons->button(QDialogButtonBox::Cancel)->click(); // a cancel remembers nothing
    }
    CsvImportDialog withoutNames(nullptr, {"sku", "label", "code"});
    confirm(withoutNames, 0, -1);
    CsvImportDialog later(nullptr, {"sku", "label", "code"});
    EXPECT_EQ(later.dataColumn(), 0);
    EXPECT_EQ(later.nameColumn(), -1);
}

// The 2-D part column is offered for a composite symbology only, with none chosen at first; the choice is
// remembered by the column's name, and a dialog that did not offer it leaves the remembered one alone.
TEST_F(CsvImportDialogTest, OffersTheCompositePartColumnForCompositeSymbologiesAndRemembersIt) {
    const QStringList header{"ean", "2-D part", "name"};
    CsvImportDialog plain(nullptr, header);
    EXPECT_FALSE(plain.compositeColumnBox->isEnabled());
    EXPECT_EQ(items(plain.compositeColumnBox), QStringList({"(none)", "ean", "2-D part", "name"}));
    plain.compositeColumnBox->setCurrentIndex(2);
    EXPECT_EQ(plain.compositeColumn(), -1);

    CsvImportDialog first(nullptr, header);
    first.offerCompositeColumn(true);
    EXPECT_TRUE(first.compositeColumnBox->isEnabled());
    EXPECT_EQ(first.compositeColumn(), -1);
    first.compositeColumnBox->setCurrentIndex(2);
    confirm(first, 0, -1);
    EXPECT_EQ(first.compositeColumn(), 1);

    const struct {
        const char* label;
        QStringList header;
        bool offered;
        int composite;
    } cases[] = {
        {"reopened", header, true, 1},
        {"other order", {"2-D part", "ean"}, true, 0},
        {"column missing", {"ean", "name"}, true, -1},
        {"not offered", header, false, -1},
    };
    for (const auto& test : cases) {
        CsvImportDialog dialog(nullptr, test.header);
        dialog.offerCompositeColumn(test.offered);
        EXPECT_EQ(dialog.compositeColumn(), test.composite) << test.label;
        dialog.buttons->button(QDialogButtonBox::Cancel)->click();
    }
    CsvImportDialog notOffered(nullptr, header);
    confirm(notOffered, 0, -1);
    CsvImportDialog again(nullptr, header);
    again.offerCompositeColumn(true);
    EXPECT_EQ(again.compositeColumn(), 1);
    again.compositeColumnBox->setCurrentIndex(0);
    confirm(again, 0, -1);
    CsvImportDialog forgotten(nullptr, header);
    forgotten.offerCompositeColumn(true);
    EXPECT_EQ(forgotten.compositeColumn(), -1);
}

namespace {

// A header read as CsvReader reads it, from the bytes of a file's first line.
CsvHeaderReader headerOf(const QByteArray& bytes) {
    return [bytes](CsvDelimiter delimiter) {
        QBuffer file;
        file.setData(bytes);
        file.open(QIODevice::ReadOnly);
        const CsvReader reader(file, TextStreamDecoder::kChunkBytes, delimiter);
        return CsvHeader{reader.header(), reader.delimiter()};
    };
}

} // namespace

// The delimiter detected from the header line shows, can be changed (the columns follow it) and is
// remembered for the next import.
TEST_F(CsvImportDialogTest, ShowsTheDetectedDelimiterAndRemembersAChangedOne) {
    const QByteArray semicolons = "sku;data;label, long\n1;A;x\n";
    CsvImportDialog dialog(nullptr, {}, headerOf(semicolons));
    EXPECT_FALSE(dialog.delimiterBox->isHidden());
    EXPECT_EQ(items(dialog.delimiterBox), QStringList({"Detect (semicolon)", "Comma", "Semicolon", "Tab"}));
    EXPECT_EQ(dialog.delimiterBox->currentIndex(), 0);
    EXPECT_EQ(items(dialog.dataColumnBox), QStringList({"sku", "data", "label, long"}));
    EXPECT_EQ(dialog.delimiter(), CsvDelimiter::Semicolon);

    dialog.delimiterBox->setCurrentText(QStringLiteral("Comma"));
    EXPECT_EQ(items(dialog.dataColumnBox), QStringList({"sku;data;label", " long"}));
    EXPECT_EQ(dialog.delimiter(), CsvDelimiter::Comma);
    dialog.delimiterBox->setCurrentText(QStringLiteral("Semicolon"));
    confirm(dialog, 1, -1);
    EXPECT_EQ(CsvImportDialog::rememberedDelimiter(), CsvDelimiter::Semicolon);

    CsvImportDialog later(nullptr, {}, headerOf("a,b\tc\n"));
    EXPECT_EQ(later.delimiterBox->currentText(), QStringLiteral("Semicolon"));
    EXPECT_EQ(items(later.dataColumnBox), QStringList({"a,b\tc"}));
    later.delimiterBox->setCurrentText(QStringLiteral("Detect (comma)"));
    confirm(later, 1, -1);
    EXPECT_EQ(CsvImportDialog::rememberedDelimiter(), CsvDelimiter::Detect);
}

// A delimiter under which the header cannot be read leaves nothing to pick and says why.
TEST_F(CsvImportDialogTest, SaysWhyAHeaderCannotBeReadWithTheChosenDelimiter) {
    CsvImportDialog dialog(nullptr, {}, headerOf("\"a\";b;c,d\n"));
    EXPECT_TRUE(dialog.problemLabel->isHidden());
    dialog.delimiterBox->setCurrentText(QStringLiteral("Comma"));
    EXPECT_FALSE(dialog.problemLabel->isHidden());
    EXPECT_TRUE(
        dialog.problemLabel->text().startsWith(QLatin1String("CSV line 1: text follows the closing quote")))
        << dialog.problemLabel->text().toStdString();
    EXPECT_EQ(dialog.dataColumnBox->count(), 0);
    EXPECT_FALSE(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());
}

// Without a way to read the header again there is no delimiter to choose.
TEST_F(CsvImportDialogTest, HidesTheDelimiterWithoutAHeaderReader) {
    CsvImportDialog dialog(nullptr, {"a", "b"});
    EXPECT_TRUE(dialog.delimiterBox->isHidden());
}

} // namespace vantrel
