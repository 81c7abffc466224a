#include "barcode/AppError.h"
#include "label/LabelDocumentFile.h"
#include "tests/label/LabelSamples.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vantrel {

namespace {

LabelDocument EveryKindOfObject() {
    LabelDocument document = ShippingLabel();
    document.firstSlot = 3;
    document.copies = 2;
    document.locale = QStringLiteral("fr_FR");
    LabelText turned;
    turned.text = QStringLiteral("{{turned}} {row:04}");
    turned.fontFamily = QStringLiteral("DejaVu Serif");
    turned.pointSize = 7.5;
    turned.bold = true;
    turned.italic = true;
    turned.alignment = TextAlignment::Right;
    turned.fit = TextFit::Wrap;
    turned.rotation = 270;
    document.objects.push_back({QRectF(80.5, 20, 6, 40), turned});
    return document;
}

// A sheet bought by name with a second, staggered grid: the names and the grids travel with the geometry.
LabelDocument OnABoughtSheet() {
    LabelDocument document = BarcodeOnly();
    document.sheet = {210,   297,       1, 2, 80, 39, 5.5, 133.5, 80, 211, {{1, 1, 130, 5.5, 80, 37}},
                      "JAC", "987349-2"};
    return document;
}

QByteArray Edited(const std::function<void(QJsonObject&)>& edit) {
    QJsonObject root = QJsonDocument::fromJson(labelDocumentToJson(EveryKindOfObject())).object();
    edit(root);
    return QJsonDocument(root).toJson();
}

QString ReadError(const QByteArray& json) {
    try {
        labelDocumentFromJson(json);
    } catch (const AppError& error) {
        return error.text();
    }
    return QStringLiteral("(read without error)");
}

} // namespace

class LabelDocumentFileTest : public TempDirTest {};

TEST_F(LabelDocumentFileTest, SavedDocumentsReadBackEqualAndAsTheSameBytes) {
    for (const LabelDocument& document :
         {LabelDocument(), BarcodeOnly(), ShelfLabel(), EveryKindOfObject(), OnABoughtSheet()}) {
        const QString file = path(QStringLiteral("label.vlabel"));
        saveLabelDocument(file, document);
        const LabelDocument read = readLabelDocument(file);
        EXPECT_EQ(read, document);
        EXPECT_EQ(labelDocumentToJson(read), labelDocumentToJson(document));
    }
}

TEST(LabelDocumentFile, UnknownFieldsAndNewerVersionsAreRefusedByName) {
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {Edited([](QJsonObject& root) { root.insert("margin", 2); }),
         "margin: unknown field; this version of Vantrel does not know what it means."},
        {Edited([](QJsonObject& root) {
             QJsonObject sheet = root.value("sheet").toObject();
             sheet.insert("gap", 1);
             root.insert("sheet", sheet);
         }),
         "sheet.gap: unknown field; this version of Vantrel does not know what it means."},
        {Edited([](QJsonObject& root) {
             QJsonArray objects = root.value("objects").toArray();
             QJsonObject text = objects.at(1).toObject();
             text.insert("colour", "red");
             objects.replace(1, text);
             root.insert("objects", objects);
         }),
         "objects[1].colour: unknown field; this version of Vantrel does not know what it means."},
        {Edited([](QJsonObject& root) { root.insert("version", 2); }),
         "version: 2 is newer than this version of Vantrel reads (1); update Vantrel to open it."},
        {Edited([](QJsonObject& root) { root.remove("version"); }),
         "version: missing: this is no label document."},
        {Edited([](QJsonObject& root) { root.insert("copies", "two"); }), "copies: must be a number."},
        {Edited([](QJsonObject& root) { root.insert("copies", 1.5); }), "copies: must be a whole number."},
        {Edited([](QJsonObject& root) {
             QJsonArray objects = root.value("objects").toArray();
             QJsonObject text = objects.at(1).toObject();
             text.insert("alignment", "middle");
             objects.replace(1, text);
             root.insert("objects", objects);
         }),
         "objects[1].alignment: must be one of left, center, right, not \"middle\"."},
        {Edited([](QJsonObject& root) {
             QJsonArray objects = root.value("objects").toArray();
             objects.append(QJsonObject{{"type", "ellipse"}});
             root.insert("objects", objects);
         }),
         "objects[7].type: must be barcode, text, line, box or image, not \"ellipse\"."},
        {Edited([](QJsonObject& root) {
             QJsonArray objects = root.value("objects").toArray();
             objects.append(QJsonObject{{"type", "text"}, {"rotation", 45}});
             root.insert("objects", objects);
         }),
         "objects[7].rotation: must be 0, 90, 180 or 270."},
        {Edited([](QJsonObject& root) {
             QJsonArray objects = root.value("objects").toArray();
             QJsonObject image = objects.at(3).toObject();
             image.insert("svg", image.value("png"));
             objects.replace(3, image);
             root.insert("objects", objects);
         }),
         "objects[3].svg: an image has png or svg, not both."},
        {Edited([](QJsonObject& root) {
             QJsonArray objects = root.value("objects").toArray();
             QJsonObject barcode = objects.at(5).toObject();
             barcode.insert("sizing", "stretch");
             objects.replace(5, barcode);
             root.insert("objects", objects);
         }),
         "objects[5].sizing: must be one of module, fit, not \"stretch\"."},
        {Edited([](QJsonObject& root) {
             QJsonObject sheet = root.value("sheet").toObject();
             sheet.insert("moreGrids", QJsonArray{QJsonObject{{"columns", 2}, {"gap", 1}}});
             root.insert("sheet", sheet);
         }),
         "sheet.moreGrids[0].gap: unknown field; this version of Vantrel does not know what it means."},
        {Edited([](QJsonObject& root) {
             QJsonObject sheet = root.value("sheet").toObject();
             sheet.insert("moreGrids", QJsonArray{1});
             root.insert("sheet", sheet);
         }),
         "sheet.moreGrids[0]: must be an object."},
        {Edited([](QJsonObject& root) {
             QJsonObject sheet = root.value("sheet").toObject();
             QJsonArray grids;
             for (int i = 0; i < 100000; ++i)
                 grids.append(QJsonObject());
             sheet.insert("moreGrids", grids);
             root.insert("sheet", sheet);
         }),
         "sheet.moreGrids: A sheet takes at most 16 grids of labels."},
        {Edited([](QJsonObject& root) {
             QJsonObject sheet = root.value("sheet").toObject();
             sheet.insert("brand", 7);
             root.insert("sheet", sheet);
         }),
         "sheet.brand: must be a text."},
        {"[1, 2]", "not a label document: no JSON object."},
    };
    for (const auto& [json, message] : cases)
        EXPECT_EQ(ReadError(json), message) << json.toStdString();
}

// A file written before sheets had names and further grids reads as a sheet of one's own with one grid,
// and a sheet that has neither writes the same bytes as then.
TEST(LabelDocumentFile, ASheetWithoutNamesOrMoreGridsKeepsItsFields) {
    const QJsonObject sheet =
        QJsonDocument::fromJson(labelDocumentToJson(BarcodeOnly())).object().value("sheet").toObject();
    EXPECT_EQ(sheet.keys(),
              QStringList({"columns", "horizontalPitch", "labelHeight", "labelWidth", "leftMargin",
                           "pageHeight", "pageWidth", "rows", "topMargin", "verticalPitch"}));
    const LabelDocument read = labelDocumentFromJson(labelDocumentToJson(BarcodeOnly()));
    EXPECT_TRUE(read.sheet.brand.isEmpty());
    EXPECT_TRUE(read.sheet.part.isEmpty());
    EXPECT_TRUE(read.sheet.moreGrids.empty());
    const QJsonObject bought =
        QJsonDocument::fromJson(labelDocumentToJson(OnABoughtSheet())).object().value("sheet").toObject();
    EXPECT_EQ(bought.value("brand").toString(), "JAC");
    EXPECT_EQ(bought.value("part").toString(), "987349-2");
    EXPECT_EQ(bought.value("moreGrids").toArray().size(), 1);
}

TEST_F(LabelDocumentFileTest, AFileThatCannotBeReadNamesItsPath) {
    const QString file = path(QStringLiteral("broken.vlabel"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("{\"version\": 1, \"objects\": [");
    out.close();
    try {
        readLabelDocument(file);
        ADD_FAILURE() << "no error";
    } catch (const AppError& error) {
        EXPECT_TRUE(error.text().startsWith(
            QStringLiteral("Cannot read label \"%1\". not a label document: ").arg(file)))
            << error.what();
    }
    EXPECT_THROW(readLabelDocument(path(QStringLiteral("missing.vlabel"))), AppError);
}

} // namespace vantrel
