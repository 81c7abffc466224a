// gLabels template files as any user or package may leave them: the input is one file's bytes. Whatever it
// holds, the reader keeps what it reads within the bounds of a sheet and says every skip in one line.

#include "label/LabelTemplates.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    static const QByteArray paperSizes = R"(<Glabels-paper-sizes>
<Paper-size id="A4" _name="A4" width="210mm" height="297mm"/>
<Paper-size id="US-Letter" _name="US Letter" width="8.5in" height="11in"/>
</Glabels-paper-sizes>)";
    const LabelTemplateList list =
        readLabelTemplateXml(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                             QStringLiteral("fuzz.xml"), paperSizes);
    requireFuzz(list.warnings.size() <= kMaxTemplateWarnings + 1, "more warnings than the bound");
    for (const QString& warning : list.warnings)
        requireFuzz(!warning.contains(u'\n'), QStringLiteral("not one line: ") + warning);
    for (const LabelTemplate& entry : list.templates) {
        if (!entry.equivalentOf.isEmpty())
            continue;
        const LabelSheet& sheet = entry.sheet;
        requireFuzz(sheet.labelWidth >= 0 && sheet.labelWidth <= kMaxSheetSideMm && sheet.pageWidth >= 0 &&
                        sheet.pageWidth <= kMaxSheetSideMm && sheet.columns >= 1 &&
                        sheet.columns <= kMaxSheetLabelsAcross && sheet.rows >= 1 &&
                        sheet.rows <= kMaxSheetLabelsAcross &&
                        sheet.moreGrids.size() < std::size_t(kMaxSheetGrids),
                    QStringLiteral("beyond the bounds: ") + labelTemplateName(entry));
        // Every label of a sheet within the bounds can be placed.
        if (labelSheetProblem(sheet).isEmpty())
            labelRect(sheet, sheet.labelsPerPage() - 1);
    }
    return 0;
}
