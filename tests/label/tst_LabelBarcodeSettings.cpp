#include "barcode/AppError.h"
#include "barcode/BarcodeSettingFields.h"
#include "label/LabelDocumentFile.h"
#include "label/LabelOutput.h"
#include "tests/export/PdfRendering.h"
#include "tests/label/LabelSamples.h"
#include "tests/support/BarcodeSettingsCases.h"
#include "tests/support/FileContents.h"
#include "tests/support/TempDir.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace vantrel {

namespace {

LabelDocument DocumentOf(const SettingsCase& c) {
    LabelDocument document;
    document.sheet = RollSheet(80, 80);
    LabelObject object = BarcodeAt(4, 4, Symbology{c.symbology}, QString::fromUtf8(c.data), 0.5);
    BarcodeSettings& settings = std::get<LabelBarcode>(object.content).settings;
    applyCase(c, settings);
    document.objects = {object};
    return document;
}

LabelRowSource TwoRows() {
    auto next = std::make_shared<int>(0);
    return [next]() -> std::optional<LabelRow> {
        if (*next == 2)
            return std::nullopt;
        ++*next;
        return LabelRow{*next,
                        QStringLiteral("CODE-%1").arg(*next),
                        {QStringLiteral("lot")},
                        {QStringLiteral("LOT4%1").arg(*next)}};
    };
}

QString ReadError(const QByteArray& json) {
    try {
        labelDocumentFromJson(json);
    } catch (const AppError& error) {
        return error.text();
    }
    return QStringLiteral("(read without error)");
}

// The first object of a document of `c` with `edit` applied to its JSON.
QByteArray EditedBarcode(const SettingsCase& c, const std::function<void(QJsonObject&)>& edit) {
    QJsonObject root = QJsonDocument::fromJson(labelDocumentToJson(DocumentOf(c))).object();
    QJsonArray objects = root.value("objects").toArray();
    QJsonObject barcode = objects.at(0).toObject();
    edit(barcode);
    objects.replace(0, barcode);
    root.insert("objects", objects);
    return QJsonDocument(root).toJson();
}

} // namespace

class LabelBarcodeSettingsTest : public TempDirTest, public ::testing::WithParamInterface<SettingsCase> {};

// What the designer draws from its document, the command draws from the saved file: every setting of the
// barcode is in the file and reads back as it was, in PDF, ZPL and PNG alike.
TEST_P(LabelBarcodeSettingsTest, TheSavedDocumentPrintsWhatTheDesignedOneDoes) {
    const LabelDocument designed = DocumentOf(GetParam());
    saveLabelDocument(path("saved.vlabel"), designed);
    const LabelDocument saved = readLabelDocument(path("saved.vlabel"));
    EXPECT_EQ(saved, designed);
    for (const LabelFormat format : {LabelFormat::Pdf, LabelFormat::Zpl, LabelFormat::Png}) {
        LabelOutput output;
        output.format = format;
        const QString extension = format == LabelFormat::Pdf   ? "pdf"
                                  : format == LabelFormat::Zpl ? "zpl"
                                                               : "png";
        LabelRunObserver observer;
        const LabelRunResult fromDesign =
            writeLabels(path("designed." + extension), designed, output, TwoRows(), observer);
        ASSERT_TRUE(fromDesign.failedRows.empty()) << fromDesign.failedRows.front().error.toStdString();
        ASSERT_EQ(fromDesign.labelsPlaced, 2);
        const LabelRunResult fromFile =
            writeLabels(path("saved." + extension), saved, output, TwoRows(), observer);
        EXPECT_EQ(fromFile.labelsPlaced, 2);
        if (format == LabelFormat::Pdf) {
            EXPECT_EQ(RenderPdfPage(path("designed.pdf")), RenderPdfPage(path("saved.pdf")));
        } else if (format == LabelFormat::Zpl) {
            EXPECT_EQ(readAll(path("designed.zpl")), readAll(path("saved.zpl")));
        } else {
            for (int row = 1; row <= 2; ++row)
                EXPECT_EQ(readAll(labelImageName(path("designed.png"), row)),
                          readAll(labelImageName(path("saved.png"), row)))
                    << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OptionFamilies, LabelBarcodeSettingsTest, ::testing::ValuesIn(kSettingsCases),
                         [](const ::testing::TestParamInfo<SettingsCase>& info) {
                             return std::string(info.param.name);
                         });

// A setting added to the table without a case above would go untested through the file.
TEST(LabelBarcodeSettings, TheCasesSetEverySettingOfTheTable) {
    for (const BarcodeSettingField& field : barcodeSettingFields()) {
        const bool set =
            std::any_of(std::begin(kSettingsCases), std::end(kSettingsCases), [&](const SettingsCase& c) {
                const LabelDocument document = DocumentOf(c);
                const BarcodeSettings& settings =
                    std::get<LabelBarcode>(document.objects[0].content).settings;
                return field.documentField == QLatin1String("symbology")
                           ? settings.symbology != BarcodeSettings().symbology
                           : takesSetting(settings.symbology, field) && !hasDefaultValue(field, settings);
            });
        EXPECT_TRUE(set) << field.documentField;
    }
}

// The fields are named as the command's options are, with the values a user types there.
TEST(LabelBarcodeSettings, FieldsCarryTheCommandsNamesAndValues) {
    const std::vector<std::pair<const char*, QJsonObject>> cases = {
        {"DataMatrixGs1", {{"gs1", true}, {"gsSeparator", true}, {"shape", "square"}}},
        {"QrErrorCorrectionSizeMask", {{"ecc", "H"}, {"size", 5}, {"mask", 3}}},
        {"QrEciStructuredAppend", {{"eci", 26}, {"structuredAppend", "2/3/17"}}},
        {"MicroQrNamedSize", {{"size", "M4"}, {"ecc", "M"}}},
        {"Gs1128CompositeTemplate", {{"composite", "[10]{column:lot}"}}},
        {"CommonSettings",
         {{"border", "box"},
          {"borderWidth", 2},
          {"foreground", "1F2A3C"},
          {"background", "FFFFEE"},
          {"scale", 2.5},
          {"dpi", 300},
          {"rotation", 90}}},
    };
    for (const auto& [name, expected] : cases) {
        const QJsonObject barcode =
            QJsonDocument::fromJson(labelDocumentToJson(DocumentOf(settingsCaseNamed(name))))
                .object()
                .value("objects")
                .toArray()
                .at(0)
                .toObject();
        for (auto field = expected.begin(); field != expected.end(); ++field)
            EXPECT_EQ(barcode.value(field.key()), field.value()) << name << " " << field.key().toStdString();
    }
}

// A document written before the options were kept reads with every other setting at its default.
TEST(LabelBarcodeSettings, AbsentFieldsKeepTheirDefaults) {
    const LabelDocument document = labelDocumentFromJson(R"({"version": 1, "objects": [{"type": "barcode",
        "x": 2, "y": 3, "width": 0, "height": 0, "data": "{code}", "symbology": 58, "moduleMm": 0.5,
        "barHeight": 40, "whitespace": 1, "showText": false, "rotation": 180}]})");
    const BarcodeSettings& settings = std::get<LabelBarcode>(document.objects.at(0).content).settings;
    BarcodeSettings expected;
    expected.symbology = Symbology{BARCODE_QRCODE};
    expected.moduleMm = 0.5;
    expected.barHeight = 40;
    expected.whitespace = 1;
    expected.showText = false;
    expected.rotation = 180;
    EXPECT_EQ(settings, expected);
}

TEST(LabelBarcodeSettings, SettingsTheSymbologyDoesNotAllowAreRefusedByName) {
    const SettingsCase& qr = settingsCaseNamed("QrErrorCorrectionSizeMask");
    const SettingsCase& code128 = settingsCaseNamed("CommonSettings");
    const auto set = [](const char* key, const QJsonValue& value) {
        return [key, value](QJsonObject& barcode) { barcode.insert(key, value); };
    };
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {EditedBarcode(qr, set("ecc", "Z")), "objects[0].ecc: must be L, M, Q or H, not \"Z\"."},
        {EditedBarcode(qr, set("size", 41)), "objects[0].size: must be from 1 to 40, not \"41\"."},
        {EditedBarcode(qr, set("eci", "KOI8")),
         "objects[0].eci: must be ISO-8859-1 (3), ISO-8859-2 (4), ISO-8859-3 (5), ISO-8859-4 (6), ISO-8859-5 "
         "(7), ISO-8859-6 (8), ISO-8859-7 (9), ISO-8859-8 (10), ISO-8859-9 (11), ISO-8859-10 (12), "
         "ISO-8859-11 (13), ISO-8859-13 (15), ISO-8859-14 (16), ISO-8859-15 (17), ISO-8859-16 (18), "
         "Shift_JIS (20), Windows-1250 (21), Windows-1251 (22), Windows-1252 (23), Windows-1256 (24), "
         "UTF-16BE (25), UTF-8 (26), ASCII (27), Big5 (28), GB2312 (29), EUC-KR (30), GBK (31), GB18030 "
         "(32), UTF-16LE (33), UTF-32BE (34), UTF-32LE (35), ISO-646 (170), binary (899), not \"KOI8\"."},
        {EditedBarcode(qr, set("gs1", "yes")), "objects[0].gs1: must be true or false."},
        {EditedBarcode(qr, set("mask", true)), "objects[0].mask: must be a name or a number."},
        {EditedBarcode(qr, set("structuredAppend", "4/3")),
         "objects[0].structuredAppend: must be K/N or K/N/ID with K from 1 to N, N at least 2, an ID of "
         "printable ASCII, not \"4/3\"."},
        {EditedBarcode(code128, set("ecc", "H")),
         "objects[0].ecc: Code 128 (ISO 15417) does not take this setting."},
        {EditedBarcode(code128, set("border", "frame")),
         "objects[0].border: must be none, bind or box, not \"frame\"."},
        {EditedBarcode(code128, set("foreground", "12345G")),
         "objects[0].foreground: must be six hexadecimal digits RRGGBB, not \"12345G\"."},
        {EditedBarcode(code128, set("barHeight", 151)),
         "objects[0].barHeight: must be from 1 to 150, not \"151\"."},
        {EditedBarcode(code128, set("rotation", 45)),
         "objects[0].rotation: must be 0, 90, 180 or 270, not \"45\"."},
        {EditedBarcode(code128, set("symbology", 9999)),
         "objects[0].symbology: must be a number of --list-symbologies, not \"9999\"."},
        {EditedBarcode(code128, set("scale", 0)), "objects[0].scale: must be from 0.01 to 12, not \"0\"."},
    };
    for (const auto& [json, message] : cases)
        EXPECT_EQ(ReadError(json), message);
}

} // namespace vantrel
