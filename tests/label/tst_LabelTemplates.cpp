#include "label/LabelTemplates.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantrel {

namespace {

// Where Debian's glabels-data puts the database; scripts/test installs it.
const QString kInstalled = QStringLiteral("/usr/share/libglabels-3.0/templates");

const LabelTemplateList& Installed() {
    static const LabelTemplateList list = readLabelTemplates({kInstalled});
    return list;
}

QByteArray PaperSizes() {
    QFile file(kInstalled + QStringLiteral("/paper-sizes.xml"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr double kMm = 0.05;

} // namespace

// Every template of the installed database reads: 1,126 of their own and 630 equivalents, less the two
// whose values are no lengths (an empty x0, a corner "in" without a number), each skipped with one line.
TEST(LabelTemplates, ReadEveryInstalledTemplateButTheTwoMalformedOnes) {
    const LabelTemplateList& list = Installed();
    ASSERT_FALSE(list.templates.empty()) << "glabels-data is not installed in " << kInstalled.toStdString();
    EXPECT_EQ(list.templates.size(), 1756u - 2u);
    ASSERT_EQ(list.warnings.size(), 2) << list.warnings.join(u'\n').toStdString();
    EXPECT_TRUE(
        list.warnings.at(0).contains(QLatin1String("online-templates.xml:1586: template \"Online Labels "
                                                   "OL320 (rectangle)\" skipped: round \"in\" is no length")))
        << list.warnings.at(0).toStdString();
    EXPECT_TRUE(list.warnings.at(1).contains(QLatin1String(
        "zweckform-iso-templates.xml:165: template \"Zweckform 3490\" skipped: x0 \"\" is no length")))
        << list.warnings.at(1).toStdString();
    // The data's own faults: labels past the page (some by a hair, a few by a wrong pitch) or over one
    // another. They are read as they are; choosing one names the fault, as a sheet made by hand would.
    const QStringList unusable{QStringLiteral("Avery 8666"),          QStringLiteral("Avery J8666"),
                               QStringLiteral("Connect KF10647"),     QStringLiteral("Endisch B200147A5"),
                               QStringLiteral("Hema Etiketten"),      QStringLiteral("Herma 4464"),
                               QStringLiteral("Herma 4620"),          QStringLiteral("Hisago ELM024"),
                               QStringLiteral("Hisago GB865"),        QStringLiteral("Hisago OP3005"),
                               QStringLiteral("Hisago OP3010"),       QStringLiteral("Hisago OP3015"),
                               QStringLiteral("JAC 10542"),           QStringLiteral("JAC 5229"),
                               QStringLiteral("Online Labels OL100"), QStringLiteral("Online Labels OL250"),
                               QStringLiteral("PEARL VM-5217"),       QStringLiteral("PEARL VM-5517"),
                               QStringLiteral("Rayfilm 7001"),        QStringLiteral("Zweckform 3475")};
    int equivalents = 0;
    int shapes[4] = {};
    for (const LabelTemplate& entry : list.templates) {
        SCOPED_TRACE(labelTemplateName(entry).toStdString());
        EXPECT_EQ(labelSheetProblem(entry.sheet).isEmpty(), !unusable.contains(labelTemplateName(entry)))
            << labelSheetProblem(entry.sheet).toStdString();
        equivalents += entry.equivalentOf.isEmpty() ? 0 : 1;
        ++shapes[int(entry.shape)];
    }
    EXPECT_EQ(equivalents, 630);
    // With their equivalents, less the two skipped rectangles.
    EXPECT_EQ(shapes[int(LabelShape::Rectangle)], 1486 - 2);
    EXPECT_EQ(shapes[int(LabelShape::Round)], 100);
    EXPECT_EQ(shapes[int(LabelShape::Ellipse)], 25);
    EXPECT_EQ(shapes[int(LabelShape::Cd)], 145);
}

// Well-known sheets against the geometry their makers publish, in mm: page, grid, label size, the first
// label's corner and the pitches. Where gLabels' data departs from the published sheet by more than
// 0.05 mm the row says so and holds the data's value, converted by hand from the file's unit.
TEST(LabelTemplates, GiveTheSheetsTheirPublishedGeometry) {
    const struct {
        const char* name;
        double pageWidth, pageHeight;
        int columns, rows;
        double labelWidth, labelHeight, left, top, horizontalPitch, verticalPitch;
        LabelShape shape;
        const char* departure;
    } cases[] = {
        // Avery publishes 63.5 x 38.1 mm, 7.25 mm left, 15.15 mm top; the data has 181.4 pt wide labels
        // from 21.2 pt and 43.9 pt.
        {"Avery L7160", 210, 297, 3, 7, 63.99, 38.1, 7.48, 15.49, 66.04, 38.1, LabelShape::Rectangle,
         "width, left, top"},
        {"Avery J8160", 210, 297, 3, 7, 63.99, 38.1, 7.48, 15.49, 66.04, 38.1, LabelShape::Rectangle,
         "width, left, top"},
        // Published 4.65 mm left and 101.6 mm across; the data has 9.5 pt and 292 pt.
        {"Avery L7163", 210, 297, 2, 7, 99.1, 38.1, 3.35, 15.17, 103.01, 38.1, LabelShape::Rectangle,
         "left, across"},
        // Published 10.7 mm top; the data has 30.9 pt.
        {"Avery L7651", 210, 297, 5, 13, 38.1, 21.2, 4.7, 10.9, 40.6, 21.2, LabelShape::Rectangle, "top"},
        // 2 5/8 x 1 in, 30 to a US Letter sheet; published 3/16 in left and 2.75 in across, the data
        // spreads the columns by 5/32 in.
        {"Avery 5160", 215.9, 279.4, 3, 10, 66.675, 25.4, 3.969, 12.7, 70.644, 25.4, LabelShape::Rectangle,
         "left, across"},
        {"Avery 8160", 215.9, 279.4, 3, 10, 66.675, 25.4, 3.969, 12.7, 70.644, 25.4, LabelShape::Rectangle,
         "left, across"},
        {"Avery 5163", 215.9, 279.4, 2, 5, 101.6, 50.8, 4.128, 12.7, 106.363, 50.8, LabelShape::Rectangle,
         ""},
        {"Avery 5167", 215.9, 279.4, 4, 20, 44.45, 12.7, 7.144, 12.7, 52.388, 12.7, LabelShape::Rectangle,
         ""},
        // CD labels of 117 mm, two to an A4 sheet.
        {"Avery L7676", 210, 297, 1, 2, 117.0, 117.0, 46.5, 22.0, 121.0, 137.0, LabelShape::Cd, ""},
        // Round labels of 2.5 in, twelve to a US Letter sheet.
        {"Avery 5294", 215.9, 279.4, 3, 4, 63.5, 63.5, 5.334, 10.795, 69.85, 63.881, LabelShape::Round, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LabelTemplate* entry = findLabelTemplate(Installed(), QString::fromLatin1(c.name));
        ASSERT_NE(entry, nullptr);
        const LabelSheet& sheet = entry->sheet;
        EXPECT_NEAR(sheet.pageWidth, c.pageWidth, kMm);
        EXPECT_NEAR(sheet.pageHeight, c.pageHeight, kMm);
        EXPECT_EQ(sheet.columns, c.columns);
        EXPECT_EQ(sheet.rows, c.rows);
        EXPECT_NEAR(sheet.labelWidth, c.labelWidth, kMm);
        EXPECT_NEAR(sheet.labelHeight, c.labelHeight, kMm);
        EXPECT_NEAR(sheet.leftMargin, c.left, kMm);
        EXPECT_NEAR(sheet.topMargin, c.top, kMm);
        if (c.columns > 1) {
            EXPECT_NEAR(sheet.horizontalPitch, c.horizontalPitch, kMm);
        }
        EXPECT_NEAR(sheet.verticalPitch, c.verticalPitch, kMm);
        EXPECT_EQ(entry->shape, c.shape);
        EXPECT_EQ(sheet.brand + u' ' + sheet.part, QString::fromLatin1(c.name));
    }
}

// Equivalents are entries of their own that carry the sheet of the part they name, through a chain of
// them too (Herma 10801 names 4608, which names 4102).
TEST(LabelTemplates, GiveEquivalentsTheSheetOfThePartTheyName) {
    const LabelTemplate* chained = findLabelTemplate(Installed(), QStringLiteral("herma 10801"));
    const LabelTemplate* base = findLabelTemplate(Installed(), QStringLiteral("Herma 4102"));
    ASSERT_NE(chained, nullptr);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(chained->equivalentOf, QStringLiteral("4608"));
    EXPECT_EQ(chained->sheet.part, QStringLiteral("10801"));
    LabelSheet sameGeometry = chained->sheet;
    sameGeometry.part = base->sheet.part;
    EXPECT_EQ(sameGeometry, base->sheet);
    EXPECT_EQ(chained->description, base->description);
}

// A template's every layout is a grid of its own: staggered and mixed sheets place all their labels.
TEST(LabelTemplates, KeepEveryLayoutOfATemplate) {
    const LabelTemplate* mixed = findLabelTemplate(Installed(), QStringLiteral("JAC 987349-2"));
    ASSERT_NE(mixed, nullptr);
    ASSERT_EQ(mixed->sheet.moreGrids.size(), 2u);
    EXPECT_EQ(mixed->sheet.labelsPerPage(), 5);
    EXPECT_NEAR(labelRect(mixed->sheet, 0).left(), 133.5, kMm);
    EXPECT_NEAR(labelRect(mixed->sheet, 2).top(), 216.5, kMm);
    EXPECT_NEAR(labelRect(mixed->sheet, 4).left(), 5.5, kMm);
    EXPECT_NEAR(labelRect(mixed->sheet, 4).top(), 130, kMm);
    // Given twice in the data: printed once.
    const LabelTemplate* doubled = findLabelTemplate(Installed(), QStringLiteral("Sattleford VM-6356"));
    ASSERT_NE(doubled, nullptr);
    EXPECT_TRUE(doubled->sheet.moreGrids.empty());
    EXPECT_EQ(doubled->sheet.labelsPerPage(), 5);
}

// The list reads as a catalogue: by brand, then part, a part's numbers by their value and not by the
// locale's collation, which may know no numbers.
TEST(LabelTemplates, ListTheSheetsByBrandAndPartNumbersByValue) {
    const auto position = [](const char* name) {
        const LabelTemplate* entry = findLabelTemplate(Installed(), QString::fromLatin1(name));
        EXPECT_NE(entry, nullptr) << name;
        return entry ? entry - Installed().templates.data() : -1;
    };
    EXPECT_LT(position("Avery 5160"), position("Avery 8160"));
    EXPECT_LT(position("Avery 8160"), position("Avery 15160"));
    EXPECT_LT(position("Avery 15160"), position("Avery L7160"));
    EXPECT_LT(position("Avery L7160"), position("Herma 4102"));
}

TEST(LabelTemplates, FindSheetsByEveryWordOfASearch) {
    const struct {
        const char* filter;
        const char* found;
        bool matches;
    } cases[] = {
        {"L7160", "Avery L7160", true},
        {"Avery 5160", "Avery 5160", true},
        {"avery l7160", "Avery L7160", true},
        {"cd a4", "Avery L7676", true},
        {"round", "Avery 5294", true},
        {"Herma 5160", "Avery 5160", false},
        {"", "Avery 5160", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        const LabelTemplate* entry = findLabelTemplate(Installed(), QString::fromLatin1(c.found));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(labelTemplateMatches(*entry, QString::fromLatin1(c.filter)), c.matches);
    }
}

// Hostile or broken files: each bad template is skipped with one line naming the file, its line and the
// fault, the templates around it are read, and nothing reads beyond its bounds.
TEST(LabelTemplates, SkipABrokenTemplateWithOneLineAndReadTheRest) {
    const QByteArray good = "<Template brand=\"Test\" part=\"Good\" size=\"A4\"><Label-rectangle id=\"0\" "
                            "width=\"50mm\" height=\"20mm\"><Layout nx=\"2\" ny=\"3\" x0=\"1cm\" y0=\"10mm\" "
                            "dx=\"60mm\" dy=\"0.8in\"/></Label-rectangle></Template>\n";
    const struct {
        const char* name;
        QByteArray broken;
        const char* warning;
    } cases[] = {
        {"no number",
         R"(<Template brand="B" part="1" size="A4"><Label-round id="0" radius="mm"><Layout nx="1" ny="1"/></Label-round></Template>)",
         "radius \"mm\" is no length"},
        {"unknown unit",
         R"(<Template brand="B" part="1" size="A4"><Label-round id="0" radius="3ft"><Layout nx="1" ny="1"/></Label-round></Template>)",
         "radius \"3ft\" is no length"},
        {"negative",
         R"(<Template brand="B" part="1" size="A4"><Label-round id="0" radius="-3mm"><Layout nx="1" ny="1"/></Label-round></Template>)",
         "not within 0 to 2000 mm"},
        {"huge",
         R"(<Template brand="B" part="1" size="A4"><Label-round id="0" radius="1e300"><Layout nx="1" ny="1"/></Label-round></Template>)",
         "not within 0 to 2000 mm"},
        {"no layout",
         R"(<Template brand="B" part="1" size="A4"><Label-round id="0" radius="10mm"/></Template>)",
         "no layout"},
        {"grid beyond bound",
         R"(<Template brand="B" part="1" size="A4"><Label-round id="0" radius="1pt"><Layout nx="1001" ny="1" dx="2pt"/></Label-round></Template>)",
         "nx \"1001\" is not a count from 1 to 1000"},
        {"count of zero",
         R"(<Template brand="B" part="1" size="A4"><Label-round id="0" radius="1pt"><Layout nx="0" ny="1"/></Label-round></Template>)",
         "nx \"0\" is not a count"},
        {"unknown paper",
         R"(<Template brand="B" part="1" size="A99"><Label-round id="0" radius="1mm"><Layout nx="1" ny="1"/></Label-round></Template>)",
         "unknown paper size \"A99\""},
        {"no brand",
         R"(<Template part="1" size="A4"><Label-round id="0" radius="1mm"><Layout nx="1" ny="1"/></Label-round></Template>)",
         "needs a brand and a part"},
        {"no shape", R"(<Template brand="B" part="1" size="A4"><Meta category="label"/></Template>)",
         "no label shape"},
        {"two shapes",
         R"(<Template brand="B" part="1" size="A4"><Label-round id="0" radius="1mm"><Layout nx="1" ny="1"/></Label-round><Label-round id="1" radius="1mm"><Layout nx="1" ny="1"/></Label-round></Template>)",
         "more than one label shape"},
        {"too many layouts",
         "<Template brand=\"B\" part=\"1\" size=\"A4\"><Label-round id=\"0\" radius=\"1pt\">" +
             QByteArray("<Layout nx=\"1\" ny=\"1\" x0=\"1\"/><Layout nx=\"1\" ny=\"1\" x0=\"2\"/>")
                 .repeated(9) +
             "</Label-round></Template>",
         "more than 16 layouts"},
        {"no equivalent", R"(<Template brand="B" part="1" equiv="nowhere"/>)", nullptr},
        {"own page",
         R"(<Template brand="B" part="1" width="4in" height="abc"><Label-round id="0" radius="1mm"><Layout nx="1" ny="1"/></Label-round></Template>)",
         "height \"abc\" is no length"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray xml = "<?xml version=\"1.0\"?>\n<Glabels-templates>\n" + good + c.broken + "\n" +
                               QByteArray(good).replace("Good", "After") + "</Glabels-templates>\n";
        const LabelTemplateList list = readLabelTemplateXml(xml, QStringLiteral("test.xml"), PaperSizes());
        if (!c.warning) {
            EXPECT_EQ(list.templates.size(), 3u); // the equivalent waits to be resolved
            continue;
        }
        ASSERT_EQ(list.templates.size(), 2u);
        EXPECT_EQ(list.templates.at(0).sheet.part, QStringLiteral("Good"));
        EXPECT_EQ(list.templates.at(1).sheet.part, QStringLiteral("After"));
        ASSERT_EQ(list.warnings.size(), 1);
        EXPECT_TRUE(
            list.warnings.front().startsWith(QLatin1String("test.xml:4: template \"B 1\" skipped: ")) ||
            list.warnings.front().startsWith(QLatin1String("test.xml:4: template \"1\" skipped: ")))
            << list.warnings.front().toStdString();
        EXPECT_TRUE(list.warnings.front().contains(QLatin1String(c.warning)))
            << list.warnings.front().toStdString();
        EXPECT_FALSE(list.warnings.front().contains(u'\n'));
    }
}

// The good template's lengths in every unit: 1 cm, 10 mm, 60 mm, 0.8 in, and the grid of 2 x 3.
TEST(LabelTemplates, ReadLengthsInEveryUnit) {
    const QByteArray xml = R"(<Glabels-templates xmlns="http://glabels.org/xmlns/3.0/">
<Template brand="T" part="1" width="72pt" height="6pc"><Label-ellipse id="0" width="1cm" height="28.3465"><Layout nx="1" ny="1" x0="0.5in"/></Label-ellipse></Template>
</Glabels-templates>)";
    const LabelTemplateList list = readLabelTemplateXml(xml, QStringLiteral("t.xml"), PaperSizes());
    ASSERT_EQ(list.templates.size(), 1u) << list.warnings.join(u'\n').toStdString();
    const LabelSheet& sheet = list.templates.front().sheet;
    EXPECT_NEAR(sheet.pageWidth, 25.4, 1e-9);
    EXPECT_NEAR(sheet.pageHeight, 25.4, 1e-9);
    EXPECT_NEAR(sheet.labelWidth, 10, 1e-9);
    EXPECT_NEAR(sheet.labelHeight, 10, 1e-4);
    EXPECT_NEAR(sheet.leftMargin, 12.7, 1e-9);
    EXPECT_EQ(list.templates.front().shape, LabelShape::Ellipse);
    EXPECT_TRUE(list.templates.front().paperName.isEmpty());
}

// Files that are no template files at all: one line, no templates, no hang.
TEST(LabelTemplates, RefuseFilesThatAreNoTemplatesWithOneLine) {
    const struct {
        const char* name;
        QByteArray xml;
    } cases[] = {
        {"empty", ""},
        {"binary", QByteArray("\x00\xff\xfe", 3)},
        {"other root", "<Glabels-paper-sizes/>"},
        {"cut short", "<Glabels-templates><Template brand=\"A\" part=\"1\" size=\"A4\"><Label-round"},
        {"entity bomb",
         "<!DOCTYPE t [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
         "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]><Glabels-templates><Template brand=\"&e;\" "
         "part=\"1\"/></Glabels-templates>"},
        {"deep", "<Glabels-templates><Template brand=\"A\" part=\"1\">" + QByteArray("<x>").repeated(100000) +
                     QByteArray("</x>").repeated(100000) + "</Template></Glabels-templates>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LabelTemplateList list = readLabelTemplateXml(c.xml, QStringLiteral("bad.xml"), PaperSizes());
        EXPECT_LE(list.templates.size(), 1u);
        ASSERT_GE(list.warnings.size(), 1);
        for (const QString& warning : list.warnings)
            EXPECT_FALSE(warning.contains(u'\n')) << warning.toStdString();
    }
}

// The user's own templates beside the installed ones; theirs wins over an installed one of the same name.
TEST(LabelTemplates, ReadTheUsersTemplatesFirst) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile own(folder.filePath(QStringLiteral("mine.template")));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write(
        R"(<Glabels-templates><Template brand="Avery" part="L7160" size="A4" _description="Mine"><Label-rectangle id="0" width="60mm" height="30mm"><Layout nx="1" ny="1"/></Label-rectangle></Template></Glabels-templates>)");
    own.close();
    const LabelTemplateList list = readLabelTemplates({folder.path(), kInstalled});
    const LabelTemplate* entry = findLabelTemplate(list, QStringLiteral("Avery L7160"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->description, QStringLiteral("Mine"));
    EXPECT_EQ(list.templates.size(), 1756u - 2u);
    EXPECT_TRUE(list.warnings.join(u'\n').contains(QLatin1String("\"Avery L7160\" is given more than once")))
        << list.warnings.join(u'\n').toStdString();
}

} // namespace vantrel
