// `vantrel FILE...`: the files named on the command line, sorted and opened in the window.
#include "app/CommandLine.h"
#include "app/datalist/DataListController.h"
#include "datalist/DataListModel.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/ScriptedPrompts.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

namespace vantrel {

namespace {

struct SortCase {
    const char* name;
    QStringList arguments;
    QStringList dataLists;
    QStringList labelDocuments;
    QStringList refused;

    friend void PrintTo(const SortCase& param, std::ostream* out) { *out << param.name; }
};

const QString kNotOpened = QStringLiteral(
    ": not a file Vantrel opens; it opens data lists (.txt, .csv) and label documents (.vlabel).");

class SortFilesTest : public ::testing::TestWithParam<SortCase> {};

} // namespace

// By extension, in any case of letters; anything else is refused with a line that names it.
TEST_P(SortFilesTest, SortsByExtension) {
    const SortCase& c = GetParam();
    const FilesToOpen files = sortFilesToOpen(c.arguments);
    EXPECT_EQ(files.dataLists, c.dataLists);
    EXPECT_EQ(files.labelDocuments, c.labelDocuments);
    EXPECT_EQ(files.refused, c.refused);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, SortFilesTest,
    ::testing::Values(
        SortCase{"none", {}, {}, {}, {}}, SortCase{"list", {"codes.txt"}, {"codes.txt"}, {}, {}},
        SortCase{"csvAndLabel", {"/tmp/Shelf.CSV", "a b.vlabel"}, {"/tmp/Shelf.CSV"}, {"a b.vlabel"}, {}},
        SortCase{"several",
                 {"1.csv", "2.txt", "x.vlabel", "y.VLABEL"},
                 {"1.csv", "2.txt"},
                 {"x.vlabel", "y.VLABEL"},
                 {}},
        SortCase{"unknownExtension",
                 {"logo.png", "README"},
                 {},
                 {},
                 {"logo.png" + kNotOpened, "README" + kNotOpened}},
        SortCase{"unknownOption",
                 {"--open", "codes.txt"},
                 {"codes.txt"},
                 {},
                 {"--open: no such option; vantrel --help lists them."}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// A window that opens files as the command line gives them; the dialogs they bring up are taken as a
// user would: the CSV file's columns accepted, the label designer's title noted and the designer closed.
class OpenFilesTest : public MainWindowTest {
protected:
    void openFiles(const QStringList& arguments) {
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, &m_form, [this] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (modal == nullptr)
                return;
            if (modal->objectName() == QStringLiteral("labelDesigner")) {
                m_designerTitles.append(modal->windowTitle());
                modal->close();
            } else {
                modal->accept();
            }
        });
        answerer.start(10);
        m_form.openFiles(sortFilesToOpen(arguments));
    }
    int rows() { return m_internals.dataList().model().rowCount(); }

    ScriptedPrompts m_prompts;
    QStringList m_designerTitles;
    const QDir m_examples{QStringLiteral(VANTREL_EXAMPLES_DIR)};
};

} // namespace

// An example's list and its label document, as a file manager passes them: the list's rows fill the data
// list, and the designer opens with the document.
TEST_F(OpenFilesTest, OpensAListAndALabelDocument) {
    openFiles({m_examples.filePath(QStringLiteral("shelf.csv")),
               m_examples.filePath(QStringLiteral("shelf.vlabel"))});
    EXPECT_EQ(rows(), 4);
    EXPECT_EQ(m_designerTitles, QStringList(QStringLiteral("Labels - shelf.vlabel")));
    EXPECT_TRUE(m_prompts.messages.isEmpty()) << m_prompts.messages.join(QLatin1Char('|')).toStdString();
}

// Of several, the first list and the first document open; one message names the rest and what was refused.
TEST_F(OpenFilesTest, OpensTheFirstOfEachKindAndNamesTheOthers) {
    const QString shelf = m_examples.filePath(QStringLiteral("shelf.csv"));
    const QString shipping = m_examples.filePath(QStringLiteral("shipping.csv"));
    const QString shelfLabel = m_examples.filePath(QStringLiteral("shelf.vlabel"));
    const QString shippingLabel = m_examples.filePath(QStringLiteral("shipping.vlabel"));
    openFiles({shelf, shelfLabel, QStringLiteral("logo.png"), shipping, shippingLabel});
    EXPECT_EQ(rows(), 4) << "the shelf's rows only";
    EXPECT_EQ(m_designerTitles, QStringList(QStringLiteral("Labels - shelf.vlabel")));
    ASSERT_EQ(m_prompts.messages.size(), 1);
    EXPECT_EQ(
        m_prompts.messages[0],
        QStringLiteral("logo.png") + kNotOpened +
            QStringLiteral("\nOnly the first data list and the first label document open; not opened: ") +
            shipping + QStringLiteral(", ") + shippingLabel);
}

// A file that cannot be read gets one line naming it, and nothing opens in its place.
TEST_F(OpenFilesTest, AFileThatCannotBeReadIsNamedInOneLine) {
    const QTemporaryDir dir;
    for (const char* name : {"missing.txt", "missing.vlabel"}) {
        m_prompts.messages.clear();
        const QString path = dir.path() + QLatin1Char('/') + QLatin1String(name);
        openFiles({path});
        ASSERT_EQ(m_prompts.messages.size(), 1) << name;
        EXPECT_TRUE(m_prompts.messages[0].contains(path)) << m_prompts.messages[0].toStdString();
        EXPECT_FALSE(m_prompts.messages[0].contains(QLatin1Char('\n')))
            << m_prompts.messages[0].toStdString();
    }
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(m_designerTitles.isEmpty());
}

} // namespace vantrel
