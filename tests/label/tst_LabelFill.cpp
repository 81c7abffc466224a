#include "barcode/AppError.h"
#include "label/LabelFill.h"
#include "tests/label/LabelSamples.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace vantrel {

TEST(LabelFill, FillsEveryTemplateFromTheRowsColumnsAsTheyStand) {
    LabelFiller filler(ShelfLabel());
    const QStringList header = {"EAN", "Product", "Price", "Lot"};
    QString error;
    EXPECT_TRUE(
        filler.fill(RowOf(4, "4006381333931", header,
                          {"4006381333931", "Crème fraîche / 200 g: extra long product name beyond twenty",
                           "1.99", "../L7"}),
                    error));
    EXPECT_EQ(filler.text(0), "Crème fraîche / 200 g: extra long product name beyond twenty");
    EXPECT_EQ(filler.text(1), "Price 1.99");
    EXPECT_EQ(filler.text(2), "Lot ../L7");
    EXPECT_EQ(filler.text(3), "4006381333931");
    // A row shorter than its header leaves the missing columns empty.
    EXPECT_TRUE(filler.fill(RowOf(5, "1", header, {"1", "Milk"}), error));
    EXPECT_EQ(filler.text(1), "Price ");
}

TEST(LabelFill, ListsTheColumnsAndNamesTheObjectOfABadTemplate) {
    EXPECT_EQ(labelColumns(ShelfLabel()), (QStringList{"Product", "Price", "Lot"}));
    EXPECT_EQ(labelColumns(ShippingLabel()), (QStringList{"Name", "City"}));
    LabelDocument bad = ShelfLabel();
    bad.objects.push_back(TextAt(QRectF(0, 0, 5, 5), QStringLiteral("{colum:Lot}")));
    EXPECT_EQ(
        labelDocumentProblem(bad),
        "objects[4]: Name template: unknown field {colum:Lot} at position 1; the fields are {row}, {row:05}, "
        "{data}, {column:NAME}, {counter} and {date}.");
    EXPECT_THROW(LabelFiller{bad}, AppError);
    LabelDocument flat = ShelfLabel();
    flat.objects[1].rect.setHeight(0);
    EXPECT_EQ(labelDocumentProblem(flat), "objects[1]: width and height must be above 0 mm.");
    EXPECT_TRUE(labelDocumentProblem(ShippingLabel()).isEmpty());
}

// A column is found as the command finds a CSV column: exactly, else ignoring case; one the header lacks
// is named with the columns there are.
TEST(LabelFill, ColumnsAreFoundAsTheCommandFindsThem) {
    LabelDocument document = ShelfLabel();
    const QStringList header = {"ean", "PRODUCT", "price", "Lot", "lot"};
    LabelFiller filler(document);
    QString error;
    ASSERT_TRUE(filler.fill(RowOf(1, "1", header, {"1", "Milk", "1.99", "L7", "l8"}), error));
    EXPECT_EQ(filler.text(0), "Milk");
    EXPECT_EQ(filler.text(1), "Price 1.99");
    EXPECT_EQ(filler.text(2), "Lot L7");
    EXPECT_EQ(labelColumnsProblem(document, header), QString());
    EXPECT_EQ(labelColumnsProblem(document, {"EAN", "Product", "Lot"}),
              "No column \"Price\" in the CSV header; its columns are \"EAN\", \"Product\", \"Lot\".");
    EXPECT_EQ(labelColumnsProblem(document, {"Product", "price", "PRICE", "Lot"}),
              "Column \"Price\" is not one column: 2 columns of the header are named so.");
}

// A text filled beyond the bound fails its row naming the object; one at the bound fills.
TEST(LabelFill, ATextBeyondTheBoundFailsItsRow) {
    LabelFiller filler(ShelfLabel());
    const QStringList header = {"EAN", "Product", "Price", "Lot"};
    QString error;
    const QString atBound(kMaxLabelTextCharacters, u'x');
    EXPECT_TRUE(filler.fill(RowOf(1, "1", header, {"1", atBound}), error)) << error.toStdString();
    EXPECT_EQ(filler.text(0), atBound);
    EXPECT_FALSE(filler.fill(RowOf(2, "1", header, {"1", atBound + u'x'}), error));
    EXPECT_EQ(error, "objects[0]: the text has 10001 characters, more than the 10000 a label takes.");
}

struct BoundCase {
    const char* name;
    std::function<void(LabelDocument&)> change;
    QString problem; // empty: the document at this value is writable
    friend void PrintTo(const BoundCase& param, std::ostream* out) { *out << param.name; }
};

class LabelBoundsTest : public ::testing::TestWithParam<BoundCase> {};

// Every bound of a document, just inside and just outside, on the shelf label of 70 x 40 mm whose object 0
// is a text and object 3 a barcode.
TEST_P(LabelBoundsTest, HoldsJustInsideAndNamesTheFieldJustOutside) {
    LabelDocument document = ShelfLabel();
    GetParam().change(document);
    EXPECT_EQ(labelDocumentProblem(document), GetParam().problem);
}

LabelText& TextOf(LabelDocument& document) {
    return std::get<LabelText>(document.objects[0].content);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, LabelBoundsTest,
    ::testing::Values(
        BoundCase{"copies-99999", [](LabelDocument& d) { d.copies = 99999; }, {}},
        BoundCase{"copies-100000", [](LabelDocument& d) { d.copies = 100000; },
                  "copies: must be from 1 to 99999, not 100000."},
        BoundCase{"copies-0", [](LabelDocument& d) { d.copies = 0; },
                  "copies: must be from 1 to 99999, not 0."},
        BoundCase{"point-size-1", [](LabelDocument& d) { TextOf(d).pointSize = 1; }, {}},
        BoundCase{"point-size-500", [](LabelDocument& d) { TextOf(d).pointSize = 500; }, {}},
        BoundCase{"point-size-0.99", [](LabelDocument& d) { TextOf(d).pointSize = 0.99; },
                  "objects[0].pointSize: must be from 1 to 500 pt, not 0.99."},
        BoundCase{"point-size-500.5", [](LabelDocument& d) { TextOf(d).pointSize = 500.5; },
                  "objects[0].pointSize: must be from 1 to 500 pt, not 500.5."},
        BoundCase{"width-2000", [](LabelDocument& d) { d.objects[0].rect.setWidth(2000); }, {}},
        BoundCase{"width-2000.01", [](LabelDocument& d) { d.objects[0].rect.setWidth(2000.01); },
                  "objects[0].width: must be from 0 to 2000 mm, not 2000.01."},
        BoundCase{"x-minus-1999-reaching-in",
                  [](LabelDocument& d) {
                      d.objects[0].rect = {-1999, 0, 2000, 5};
                  },
                  {}},
        BoundCase{"x-minus-2000.5",
                  [](LabelDocument& d) {
                      d.objects[0].rect = {-2000.5, 0, 2000, 5};
                  },
                  "objects[0].x: must be from -2000 to 2000 mm, not -2000.5."},
        BoundCase{"barcode-x-1e308", [](LabelDocument& d) { d.objects[3].rect.moveLeft(1e308); },
                  "objects[3].x: must be from -2000 to 2000 mm, not 1e+308."},
        BoundCase{"partly-left-of-label", [](LabelDocument& d) { d.objects[0].rect.moveLeft(-10); }, {}},
        BoundCase{"wholly-left-of-label",
                  [](LabelDocument& d) {
                      d.objects[0].rect = {-10, 0, 10, 5};
                  },
                  "objects[0]: lies wholly outside the label of 70 x 40 mm."},
        BoundCase{"wholly-below-label",
                  [](LabelDocument& d) {
                      d.objects[0].rect = {0, 40, 10, 5};
                  },
                  "objects[0]: lies wholly outside the label of 70 x 40 mm."},
        BoundCase{"box-thickness-negative",
                  [](LabelDocument& d) {
                      d.objects.push_back({QRectF(0, 0, 5, 5), LabelBox{-1}});
                  },
                  "objects[4].thickness: must be from 0 to 2000 mm, not -1."},
        BoundCase{
            "label-2000-mm",
            [](LabelDocument& d) { d.sheet = {2000, 2000, 1, 1, 2000, 2000, 0, 0, 2000, 2000, {}, {}, {}}; },
            {}},
        BoundCase{"label-2000.5-mm",
                  [](LabelDocument& d) {
                      d.sheet = {2000.5, 2000.5, 1, 1, 2000.5, 2000.5, 0, 0, 2000.5, 2000.5, {}, {}, {}};
                  },
                  "sheet: The page and its labels must be at most 2000 mm a side."}));

TEST(LabelFill, TakesADataListRowWithEveryKeptColumn) {
    DataListModel model;
    model.appendNewCodes({"A-1", "B-2"});
    const LabelRow plain = labelRowOf(model, 1);
    EXPECT_EQ(plain.number, 2);
    EXPECT_EQ(plain.code, "B-2");
    EXPECT_TRUE(plain.header.isEmpty());

    model.clear();
    model.appendNewRows(
        {"A-1", "B-2"},
        {{"Code", "Product", "Price"}, 0, {{"A-1", "Apples", "1.10"}, {"B-2", "Bread", "2.20"}}});
    model.setNameColumn(QStringLiteral("Product"));
    model.setCode(1, QStringLiteral("B-3"));
    const LabelRow named = labelRowOf(model, 1);
    EXPECT_EQ(named.code, "B-3");
    EXPECT_EQ(named.value(QStringLiteral("Product")), "Bread");
    EXPECT_EQ(named.value(QStringLiteral("Price")), "2.20");
    EXPECT_EQ(named.value(QStringLiteral("Code")), "B-3");
    EXPECT_EQ(named.value(QStringLiteral("Lot")), "");
}

} // namespace vantrel
