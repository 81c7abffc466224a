// The stack checker that the vector target trusts, compared with Ghostscript: hand-written documents
// for each of its rules, and the EPS of every input of the vector target's corpus.

#include "export/EpsWriter.h"
#include "tests/fuzz/EpsStackCheck.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

namespace {

// The operands the document leaves, as Ghostscript counts them after running it without an EPSF header
// (which would hide them); empty when Ghostscript stops with an error.
std::optional<int> ghostscriptDepth(const QString& file, const QByteArray& document) {
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("%!PS\n" + document + "\ncount ==\n");
    out.close();
    QProcess gs;
    gs.setProcessChannelMode(QProcess::MergedChannels);
    gs.start(QStringLiteral("gs"), {QStringLiteral("-dNODISPLAY"), QStringLiteral("-dBATCH"),
                                    QStringLiteral("-dNOPAUSE"), QStringLiteral("-q"), file});
    EXPECT_TRUE(gs.waitForFinished(60000));
    const QByteArray output = gs.readAll();
    if (gs.exitCode() != 0 || output.contains("Error"))
        return std::nullopt;
    bool isNumber = false;
    const int depth = output.trimmed().split('\n').last().trimmed().toInt(&isNumber);
    EXPECT_TRUE(isNumber) << output.toStdString();
    return depth;
}

void expectSameAsGhostscript(const QString& file, const QByteArray& document) {
    const EpsStackEffect effect = checkEpsStack(document);
    const std::optional<int> expected = ghostscriptDepth(file, document);
    if (!expected) {
        EXPECT_FALSE(effect.error.isEmpty()) << "Ghostscript stops, the checker does not";
        return;
    }
    EXPECT_EQ(effect.error, QString());
    EXPECT_EQ(effect.depth, *expected);
}

struct DocumentCase {
    const char* label;
    const char* document;
};

void PrintTo(const DocumentCase& c, std::ostream* os) {
    *os << c.label;
}

const DocumentCase kDocuments[] = {
    {"operandsLeft", "1 2 3 pop"},
    {"procedureDiscardsAPair", "/TE { pop pop } bind def 1 2 TE"},
    {"procedureCopiesAPair", "/TB { 2 copy } bind def 1 2 TB"},
    {"underflowInAProcedure", "/TE { pop pop } bind def 1 TE"},
    {"rectangleProcedure",
     "/TR { newpath 4 1 roll exch moveto 1 index 0 rlineto 0 exch rlineto neg 0 rlineto closepath fill } "
     "bind def 10 0 0 5 TR"},
    {"centredText", "matrix currentmatrix /Helvetica findfont 8 scalefont setfont 0 0 moveto 2 1 translate "
                    "0 rotate 0 0 moveto (A\\304) stringwidth pop -2 div 0 rmoveto (A\\304) show setmatrix"},
    {"latin1Reencoding",
     "/Helvetica findfont dup length dict begin { 1 index /FID ne { def } { pop pop } ifelse } forall "
     "/Encoding ISOLatin1Encoding def currentdict end /Helvetica-Latin1 exch definefont pop"},
    {"dictionaryCopy", "/Helvetica findfont dup length dict copy"},
    {"arraysAndDictionaries", "[ 1 2 3 ] 1 << /a 1 >>"},
    {"escapedParentheses", "(a\\)b) pop (\\(nested (x) \\)) pop"},
    {"commentsAreSkipped", "% 1 2 3\n4 %%BoundingBox: 0 0 1 1\n"},
    {"circle", "0 0 0 setrgbcolor 5 5 3 5 5 1 6 5 /TC { moveto 0 360 arc 360 0 arcn fill } bind def TC"},
};

class StackCheckDocument : public TempDirTest, public ::testing::WithParamInterface<DocumentCase> {};

TEST_P(StackCheckDocument, CountsAsGhostscriptDoes) {
    expectSameAsGhostscript(path(QStringLiteral("document.ps")), GetParam().document);
}

INSTANTIATE_TEST_SUITE_P(Rules, StackCheckDocument, ::testing::ValuesIn(kDocuments),
                         [](const ::testing::TestParamInfo<DocumentCase>& info) { return info.param.label; });

std::vector<std::string> vectorCorpus() {
    std::vector<std::string> names;
    for (const QString& name : QDir(QStringLiteral(VANTREL_VECTOR_CORPUS)).entryList(QDir::Files, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

class StackCheckCorpus : public TempDirTest, public ::testing::WithParamInterface<std::string> {};

// Each input is its own test, so that an input that crashes the generation fails alone.
TEST_P(StackCheckCorpus, CountsTheWritersEpsAsGhostscriptDoes) {
    QFile input(QDir(QStringLiteral(VANTREL_VECTOR_CORPUS)).filePath(QString::fromStdString(GetParam())));
    ASSERT_TRUE(input.open(QIODevice::ReadOnly));
    const QByteArray bytes = input.readAll();
    const FuzzCase fuzzCase =
        decodeFuzzCase(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    if (!generateBarcode(symbol, bitmap, fuzzCase.data, fuzzCase.settings, error))
        GTEST_SKIP() << "does not generate: " << error.toStdString();
    const QString eps = path(QStringLiteral("symbol.eps"));
    saveAsPs(eps, symbol.get());
    QFile document(eps);
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    expectSameAsGhostscript(path(QStringLiteral("run.ps")), document.readAll());
}

INSTANTIATE_TEST_SUITE_P(VectorCorpus, StackCheckCorpus, ::testing::ValuesIn(vectorCorpus()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (std::isalnum(static_cast<unsigned char>(c)) == 0)
                                     c = '_';
                             return name;
                         });

} // namespace

} // namespace vantrel
