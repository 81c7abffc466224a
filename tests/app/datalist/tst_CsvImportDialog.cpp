#include "CsvImportDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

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
