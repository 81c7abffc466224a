// Label documents as any program or page may hand them over: the input is a .vlabel file's bytes. A
// document is read, checked, filled from a row and written as PDF, ZPL and PNG; whatever it holds, reading
// refuses it with one line or the writers stay within the bounds a printer and a page hold.

#include "barcode/AppError.h"
#include "label/LabelDocumentFile.h"
#include "label/LabelOutput.h"
#include "tests/fuzz/FuzzGuiApplication.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/ScratchDir.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <optional>
#include <utility>

namespace vantrel {

namespace {

// One row holding a value under every column the document uses.
LabelRowSource OneRow(const LabelDocument& document) {
    auto given = std::make_shared<bool>(false);
    const QStringList columns = labelColumns(document);
    return [given, columns]() -> std::optional<LabelRow> {
        if (std::exchange(*given, true))
            return std::nullopt;
        QStringList fields;
        for (qsizetype i = 0; i < columns.size(); ++i)
            fields.append(QStringLiteral("Value %1").arg(i));
        return LabelRow{1, QStringLiteral("4006381333931"), columns, fields};
    };
}

void requireOneLine(const AppError& error) {
    requireFuzz(!error.text().isEmpty() && !error.text().contains(u'\n') &&
                    !error.text().contains(QChar(0x1B)),
                QStringLiteral("not one printable line: ") + error.text());
}

// Every field of the ZPL starts on the label, whose size is within ZPL's dots.
void checkZpl(const QByteArray& zpl) {
    const QRegularExpression size(QStringLiteral(R"(\^PW(\d+)\^LL(\d+))"));
    const QRegularExpressionMatch label = size.match(QString::fromLatin1(zpl));
    requireFuzz(label.hasMatch(), "no ^PW and ^LL");
    const int width = label.captured(1).toInt();
    const int height = label.captured(2).toInt();
    requireFuzz(width <= kMaxZplDots && height <= kMaxZplDots, "^PW or ^LL beyond ZPL's dots");
    const QRegularExpression origin(QStringLiteral(R"(\^FO(-?\d+),(-?\d+))"));
    for (QRegularExpressionMatchIterator it = origin.globalMatch(QString::fromLatin1(zpl)); it.hasNext();) {
        const QRegularExpressionMatch field = it.next();
        const int x = field.captured(1).toInt();
        const int y = field.captured(2).toInt();
        requireFuzz(x >= 0 && y >= 0 && x <= width && y <= height,
                    QStringLiteral("field off the label: ") + field.captured(0));
    }
}

} // namespace

} // namespace vantrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    ensureFuzzGuiApplication();
    LabelDocument document;
    try {
        document = labelDocumentFromJson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const AppError& error) {
        requireOneLine(error);
        return 0;
    }
    if (const QString problem = labelDocumentProblem(document); !problem.isEmpty()) {
        requireOneLine(AppError(problem));
        return 0;
    }
    // At 600 dpi the bound of ZPL's dots is within a page's 2 m: it refuses exactly what is beyond it.
    const bool beyondDots = std::max(dotsFromMm(document.sheet.labelWidth, 600),
                                     dotsFromMm(document.sheet.labelHeight, 600)) > kMaxZplDots;
    requireFuzz(labelOutputProblem(document, {LabelFormat::Zpl, 600}).isEmpty() != beyondDots,
                "the ZPL bound at 600 dpi");
    // Every copy is the same label: a few show what many would, in the fuzzer's time.
    document.copies = std::min(document.copies, 3);
    LabelOutput pdf{LabelFormat::Pdf};
    LabelOutput zpl{LabelFormat::Zpl, 203};
    LabelOutput png{LabelFormat::Png};
    png.imageDpi = 50;
    for (const LabelOutput& output : {pdf, zpl, png}) {
        LabelRunObserver observer;
        const QString file = scratchPath(QStringLiteral("labels"));
        try {
            writeLabels(file, document, output, OneRow(document), observer);
        } catch (const AppError& error) {
            requireOneLine(error);
            continue;
        }
        if (output.format == LabelFormat::Zpl) {
            QFile written(file);
            if (written.open(QIODevice::ReadOnly))
                checkZpl(written.readAll());
        }
    }
    return 0;
}
