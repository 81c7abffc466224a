// GS1 element strings in the window as users meet them: typed into the input, libzint's message in the
// status bar unchanged, a valid string verified; imported into the data list, each row's comment libzint's
// message. Controls are found by their object names.
#include "app/StatusPanel.h"
#include "app/datalist/CsvImportDialog.h"
#include "app/datalist/DataListController.h"
#include "datalist/DataListModel.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/Gs1Cases.h"
#include "tests/support/ScriptedPrompts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>
#include <zint.h>

namespace vantrel {

namespace {

constexpr const char* kGs1128 = "GS1-128";

class MainWindowGs1 : public MainWindowTest {
protected:
    // Types `text` over whatever the input holds, as a user replacing it does.
    void retype(const QString& text) {
        QWidget* control = find<QWidget>("inputEditControl");
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(control, Qt::Key_Delete);
        QTest::keyClicks(control, text);
    }
};

class MainWindowGs1Input : public MainWindowGs1, public testing::WithParamInterface<Gs1Case> {};

TEST_P(MainWindowGs1Input, StatusBarShowsLibzintsMessageUnchanged) {
    const Gs1Case& row = GetParam();
    chooseSymbology(kGs1128);
    retype(QString::fromUtf8(row.text));
    const QString message =
        libzintMessage(QString::fromUtf8(row.text), gs1Settings(Symbology{BARCODE_GS1_128}));
    EXPECT_TRUE(message.contains(QString::fromUtf8(row.error))) << message.toStdString();
    auto* status = find<StatusPanel>("statusMessage");
    if (!message.isEmpty()) {
        EXPECT_EQ(status->text(), message);
        return;
    }
    EXPECT_EQ(status->text(), QStringLiteral("Ready"));
    // The decoder reads the elements back in whichever bracket style they were typed.
    auto* verdict = find<StatusPanel>("verdictLabel");
    EXPECT_TRUE(QTest::qWaitFor([verdict] { return verdict->text() == QLatin1String("Verified"); }, 10000))
        << verdict->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(ElementStrings, MainWindowGs1Input, testing::ValuesIn(kGs1Cases),
                         [](const testing::TestParamInfo<Gs1Case>& info) {
                             return std::string(info.param.name);
                         });

// A composite's verdict says that only its linear part was read.
TEST_F(MainWindowGs1, CompositeVerdictLeavesTheTwoDimensionalPartUnverified) {
    chooseSymbology("Composite GS1-128");
    retype(QStringLiteral("[01]12345678901231"));
    auto* verdict = find<StatusPanel>("verdictLabel");
    const QString expected = QStringLiteral(
        "Verified with warnings: 2-D part not verified (the decoder reads the linear part only)");
    EXPECT_TRUE(QTest::qWaitFor([&] { return verdict->text() == expected; }, 10000))
        << verdict->text().toStdString();
}

// Every element string of the table imported as a list: each row's comment is libzint's message, or "OK".
TEST_F(MainWindowGs1, DataListCommentsAreLibzintsMessages) {
    chooseSymbology(kGs1128);
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("elements.txt"));
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const Gs1Case& row : kGs1Cases)
            file.write(QByteArray(row.text) + '\n');
    }
    ScriptedPrompts prompts;
    prompts.fileNames = {list};
    find<QAction>("importTextFileAction")->trigger();
    const auto* model = qobject_cast<const DataListModel*>(find<QAbstractItemView>("dataListView")->model());
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->rowCount(), int(std::size(kGs1Cases)));
    const auto stamped = [model] {
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->info(row).status == DataListStatus::None)
                return false;
        return true;
    };
    ASSERT_TRUE(QTest::qWaitFor(stamped, 60000));
    for (int row = 0; row < model->rowCount(); ++row) {
        const Gs1Case& gs1 = kGs1Cases[row];
        const QString message =
            libzintMessage(QString::fromUtf8(gs1.text), gs1Settings(Symbology{BARCODE_GS1_128}));
        EXPECT_EQ(model->info(row).status, message.isEmpty() ? DataListStatus::Ok : DataListStatus::Error)
            << gs1.name;
        EXPECT_EQ(model->info(row).message, message.isEmpty() ? QStringLiteral("OK") : message) << gs1.name;
    }
}

// A list whose CSV file holds each row's 2-D part: a selected row shows its part in the 2-D component and
// previews its own symbol, and the window stamps its result only into the row whose part it holds.
TEST_F(MainWindowGs1, SelectedRowPreviewsItsOwnTwoDimensionalPart) {
    chooseSymbology("Composite EAN");
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("rows.csv"));
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ean,cc\n331234567890,[10]LOT-1\n950600013435,[21]S2\n");
    }
    ScriptedPrompts prompts;
    prompts.fileNames = {list};
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CsvImportDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->compositeColumnBox->setCurrentText(QStringLiteral("cc"));
        QTest::mouseClick(dialog->buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    find<QAction>("importTextFileAction")->trigger();
    auto* view = find<QAbstractItemView>("dataListView");
    const auto* model = qobject_cast<const DataListModel*>(view->model());
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->rowCount(), 2);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_internals.dataList().isRefreshingStatuses(); }, 60000));

    BarcodeSettings engine = m_internals.settings();
    engine.options.clear();
    for (const int row : {1, 0}) {
        SCOPED_TRACE(row);
        const QString code = model->code(row);
        const QString part = model->roleValue(row, DataListColumnRole::CompositePart);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(model->index(row, DataListModel::Column::Code)).center());
        EXPECT_EQ(m_internals.inputEdit().text(), code);
        EXPECT_EQ(find<QLineEdit>("compositeEdit")->text(), part);
        QImage expected;
        SymbolPtr symbol;
        QString error;
        ASSERT_TRUE(generateBarcode(symbol, expected, code, withCompositeComponent(engine, part), error));
        EXPECT_EQ(raster(code), expected);
        EXPECT_EQ(model->info(row).message, QStringLiteral("OK"));
    }
    // A 2-D part typed in the window is not the row's: its error stays out of the row's comment.
    auto* edit = find<QLineEdit>("compositeEdit");
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("[99"));
    EXPECT_TRUE(m_internals.hasError());
    EXPECT_EQ(model->info(0).status, DataListStatus::Ok);
    EXPECT_EQ(model->info(0).message, QStringLiteral("OK"));
}

} // namespace

} // namespace vantrel
