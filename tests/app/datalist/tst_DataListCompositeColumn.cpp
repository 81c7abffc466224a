// A data list whose CSV file holds each row's 2-D part, for the composite symbologies: the import dialog's
// choice, the rows' statuses, the row loaded into the window and the batch export all take the row's own
// part, as vantrel-batch --composite-column does.
#include "app/datalist/BatchExportDialog.h"
#include "app/datalist/CsvImportDialog.h"
#include "app/datalist/DataListController.h"
#include "datalist/CsvReader.h"
#include "export/ExportFormats.h"
#include "tests/app/datalist/DataListFixture.h"
#include "tests/support/Decoder.h"
#include "tests/support/FileContents.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempDir.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTest>

#include <zint.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

namespace vantrel {

namespace {

// The input box as the window's: it holds the code a row loads.
class RecordedInput : public CodeInput {
public:
    QString text() override { return m_text; }
    void setText(const QString& text) override { m_text = text; }

private:
    QString m_text;
};

// Three rows of one symbology; the second row's 2-D part is empty.
struct CompositeListCase {
    const char* label;
    Symbology symbology;
    QStringList codes;
    QStringList parts;
    QStringList linearRead; // the first and third rows' linear parts as both decoders read them
};

const CompositeListCase kCases[] = {
    {"ean13_cc_a",
     Symbology{BARCODE_EANX_CC},
     {"331234567890", "950600013435", "501234567890"},
     {"[10]LOT-1[21]A", "", "[99]Second,row-3"},
     {"3312345678903", "5012345678900"}},
    {"gs1_128_cc_a",
     Symbology{BARCODE_GS1_128_CC},
     {"[01]12345678901231", "[01]95060001343523", "[01]05012345678900"},
     {"[10]A1", "", "[21]S7"},
     {"0112345678901231", "0105012345678900"}},
    {"gs1_128_cc_b",
     Symbology{BARCODE_GS1_128_CC},
     {"[01]12345678901231", "[01]95060001343523", "[01]05012345678900"},
     {"[10]ABCDEFGHIJKLMNOPQRST[21]12345678901234567890", "", "[91]ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"},
     {"0112345678901231", "0105012345678900"}},
};

void PrintTo(const CompositeListCase& test, std::ostream* out) {
    *out << test.label;
}

// RFC 4180 fields: the 2-D parts may hold commas.
QByteArray csvOf(const CompositeListCase& test) {
    QByteArray csv = "code,name,2-D part\n";
    for (qsizetype row = 0; row < test.codes.size(); ++row)
        csv += test.codes.at(row).toUtf8() + ",row-" + QByteArray::number(row + 1) + ",\"" +
               test.parts.at(row).toUtf8() + "\"\n";
    return csv;
}

std::map<QString, QByteArray> folderContents(const QString& folder) {
    std::map<QString, QByteArray> contents;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        contents[name] = withoutPdfCreationTime(readAll(QDir(folder).filePath(name)));
    return contents;
}

// The file drawn as an image for the decoders; nothing for the formats no reader here draws (their bytes are
// the command's, whose own tests read them back).
std::optional<QImage> imageOf(const QString& file, ExportFormat format) {
    switch (format) {
    case ExportFormat::SVG:
        return renderSvgFile(file);
    case ExportFormat::PS:
        return renderEpsFile(file);
    case ExportFormat::PNG:
    case ExportFormat::GIF:
        return QImage(file);
    default:
        return std::nullopt;
    }
}

// A list view with its controller, whose host generates with the case's composite symbology.
class CompositeListFixture : public TempDirTest {
protected:
    virtual const CompositeListCase& test() const = 0;

    void SetUp() override {
        QSettings().clear();
        settings.symbology = test().symbology;
        controller = std::make_unique<DataListController>(
            &view, input,
            DataListHost{[] { return SymbologyKind::Linear; }, [] { return QStringLiteral("GS1"); },
                         [this] { return settings; }, [] { return false; }, [] { return false; }});
        QObject::connect(controller.get(), &DataListController::compositePartLoaded,
                         [this](const QString& part) { loadedParts.append(part); });
        view.resize(600, 300);
        view.show();
    }

    // Imports `csv` (by default the case's) through the dialog, picking its columns as a user does.
    void importThroughDialog(const QByteArray& csv = {}) {
        const QString file = path(QStringLiteral("rows.csv"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(csv.isEmpty() ? csvOf(test()) : csv);
        out.close();
        bool offered = false;
        whenModal([&offered](QWidget* widget) {
            auto* dialog = qobject_cast<CsvImportDialog*>(widget);
            ASSERT_NE(dialog, nullptr);
            offered = dialog->compositeColumnBox->isEnabled();
            dialog->dataColumnBox->setCurrentText(QStringLiteral("code"));
            dialog->nameColumnBox->setCurrentText(QStringLiteral("name"));
            dialog->compositeColumnBox->setCurrentText(QStringLiteral("2-D part"));
            QTest::mouseClick(dialog->buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        controller->importTextFileFrom(file);
        EXPECT_TRUE(offered);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !controller->isRefreshingStatuses(); }, 60000));
    }

    // Writes the list through the export dialog into `folder` in `format`; returns the summary.
    QString exportThroughDialog(const QString& folder, ExportFormat format) {
        BarcodeGenerator generator;
        generator.setSettings(settings);
        BatchExportDialog dialog(nullptr, generator, listCodes(controller->model(), settings.symbology));
        EXPECT_FALSE(dialog.compositeEdit->isEnabled());
        EXPECT_TRUE(dialog.compositeEdit->toolTip().contains(QLatin1String("\"2-D part\"")));
        dialog.folderEdit->setText(folder);
        dialog.formatBox->setCurrentText(QString::fromLatin1(formatInfo(format).batchItem));
        dialog.show();
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        return prompts.messages.isEmpty() ? QString() : prompts.messages.last();
    }

    ScriptedPrompts prompts;
    BarcodeSettings settings;
    QTableView view;
    RecordedInput input;
    std::unique_ptr<DataListController> controller;
    QStringList loadedParts;
};

class DataListCompositeColumn : public CompositeListFixture,
                                public ::testing::WithParamInterface<CompositeListCase> {
protected:
    const CompositeListCase& test() const override { return GetParam(); }
};

class DataListCompositeExport
    : public CompositeListFixture,
      public ::testing::WithParamInterface<std::tuple<CompositeListCase, ExportFormat>> {
protected:
    const CompositeListCase& test() const override { return std::get<0>(GetParam()); }
    static ExportFormat format() { return std::get<1>(GetParam()); }
    // The files' extension without its dot, as --format takes it.
    static QString extension() { return QString::fromLatin1(formatInfo(format()).extension + 1); }
};

} // namespace

TEST_P(DataListCompositeExport, EveryRowTakesItsOwnTwoDimensionalPart) {
    importThroughDialog();
    const DataListModel& model = controller->model();
    ASSERT_EQ(model.codes(), test().codes);
    EXPECT_EQ(model.columnForRole(DataListColumnRole::CompositePart), QStringLiteral("2-D part"));

    // The statuses are each row's own: the empty 2-D part is libzint's error, like any invalid row.
    EXPECT_EQ(model.info(0).status, DataListStatus::Ok) << model.info(0).message.toStdString();
    EXPECT_EQ(model.info(1).status, DataListStatus::Error);
    EXPECT_EQ(model.info(1).message, QStringLiteral("Error 779: No composite data in 2D component"));
    EXPECT_EQ(model.info(2).status, DataListStatus::Ok) << model.info(2).message.toStdString();

    // A row loaded into the input sends its 2-D part first.
    view.selectRow(0);
    EXPECT_EQ(input.text(), test().codes.at(0));
    ASSERT_FALSE(loadedParts.isEmpty());
    EXPECT_EQ(loadedParts.constLast(), test().parts.at(0));

    const QString folder = path(QStringLiteral("dialog"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString summary = exportThroughDialog(folder, format());
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Was saved 2 from 3 barcodes."))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QLatin1String("No composite data in 2D component")))
        << summary.toStdString();

    QProcess command;
    command.setWorkingDirectory(dir());
    command.start(QStringLiteral(VANTREL_BATCH_EXE),
                  {"--symbology", QString::number(test().symbology.number()), "--data-column", "code",
                   "--composite-column", "2-D part", "--format", extension(), "--out", "command",
                   "rows.csv"});
    ASSERT_TRUE(command.waitForFinished(120000));
    EXPECT_EQ(command.exitCode(), 1); // the row with the empty 2-D part
    const auto written = folderContents(folder);
    EXPECT_EQ(written.size(), 2u);
    EXPECT_TRUE(written == folderContents(path(QStringLiteral("command"))));

    for (int index = 0; index < 2; ++index) {
        const QString file =
            QDir(folder).filePath(QStringLiteral("%1.%2").arg(index * 2 + 1).arg(extension()));
        const std::optional<QImage> image = imageOf(file, format());
        if (!image)
            continue;
        const std::optional<DecodedBarcode> zxing = decodeWithZxing(*image);
        ASSERT_TRUE(zxing) << file.toStdString();
        EXPECT_EQ(zxing->text, test().linearRead.at(index));
        const std::optional<DecodedBarcode> zbar = decodeWithZbar(*image);
        ASSERT_TRUE(zbar) << file.toStdString();
        EXPECT_EQ(zbar->text, test().linearRead.at(index));
    }
}

// The list saved as CSV keeps the 2-D part column, so that the file imports again with the same parts.
TEST_P(DataListCompositeColumn, SavedListKeepsTheTwoDimensionalParts) {
    importThroughDialog();
    const QString saved = path(QStringLiteral("saved.csv"));
    prompts.fileNames.push_back(saved);
    controller->exportTextFile();
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    CsvReader reader(file, TextStreamDecoder::kChunkBytes);
    EXPECT_EQ(reader.header(), QStringList({"code", "name", "2-D part"}));
    QStringList parts;
    while (const std::optional<CsvRecord> record = reader.next())
        parts.append(record->fields.at(2));
    EXPECT_EQ(parts, test().parts);
}

// One linear code with a 2-D part a row, as a GS1 composite list holds one product's lots: each part is a row
// of its own with its own status, and the export writes each; a row repeating code and part adds nothing.
TEST_P(DataListCompositeColumn, RowsOfOneCodeWithTheirOwnPartsStayApart) {
    const QByteArray code = test().codes.at(0).toUtf8();
    const QByteArray parts[] = {test().parts.at(0).toUtf8(), "", test().parts.at(2).toUtf8(),
                                test().parts.at(0).toUtf8()};
    QByteArray csv = "code,name,2-D part\n";
    for (const QByteArray& part : parts)
        csv += code + ",lot,\"" + part + "\"\n";
    importThroughDialog(csv);
    const DataListModel& model = controller->model();
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.info(0).status, DataListStatus::Ok) << model.info(0).message.toStdString();
    EXPECT_EQ(model.info(1).status, DataListStatus::Error);
    EXPECT_EQ(model.info(1).message, QStringLiteral("Error 779: No composite data in 2D component"));
    EXPECT_EQ(model.info(2).status, DataListStatus::Ok) << model.info(2).message.toStdString();

    const QString folder = path(QStringLiteral("dialog"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString summary = exportThroughDialog(folder, ExportFormat::PNG);
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Was saved 2 from 3 barcodes."))) << summary.toStdString();
    const auto written = folderContents(folder);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_NE(written.begin()->second, std::next(written.begin())->second);
}

INSTANTIATE_TEST_SUITE_P(Symbologies, DataListCompositeColumn, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

INSTANTIATE_TEST_SUITE_P(SymbologiesAndWriters, DataListCompositeExport,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(ExportFormat::PNG, ExportFormat::GIF,
                                                              ExportFormat::TIFF, ExportFormat::SVG,
                                                              ExportFormat::PS, ExportFormat::EMF,
                                                              ExportFormat::PDF)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).label) + "_" +
                                    (formatInfo(std::get<1>(info.param)).extension + 1);
                         });

} // namespace vantrel
