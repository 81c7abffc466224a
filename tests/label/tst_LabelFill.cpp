#include "barcode/AppError.h"
#include "label/LabelFill.h"
#include "tests/label/LabelSamples.h"

#include <gtest/gtest.h>

namespace vantrel {

TEST(LabelFill, FillsEveryTemplateFromTheRowsColumnsAsTheyStand) {
    LabelFiller filler(ShelfLabel());
    const QStringList header = {"EAN", "Product", "Price", "Lot"};
    filler.fill(RowOf(
        4, "4006381333931", header,
        {"4006381333931", "Crème fraîche / 200 g: extra long product name beyond twenty", "1.99", "../L7"}));
    EXPECT_EQ(filler.text(0), "Crème fraîche / 200 g: extra long product name beyond twenty");
    EXPECT_EQ(filler.text(1), "Price 1.99");
    EXPECT_EQ(filler.text(2), "Lot ../L7");
    EXPECT_EQ(filler.text(3), "4006381333931");
    // A row shorter than its header leaves the missing columns empty.
    filler.fill(RowOf(5, "1", header, {"1", "Milk"}));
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
        "{data} and {column:NAME}.");
    EXPECT_THROW(LabelFiller{bad}, AppError);
    LabelDocument flat = ShelfLabel();
    flat.objects[1].rect.setHeight(0);
    EXPECT_EQ(labelDocumentProblem(flat), "objects[1]: width and height must be above 0 mm.");
    EXPECT_TRUE(labelDocumentProblem(ShippingLabel()).isEmpty());
}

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
