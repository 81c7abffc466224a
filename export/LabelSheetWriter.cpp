#include "export/LabelSheetWriter.h"

#include "export/AtomicFile.h"
#include "export/FileNames.h"
#include "export/PdfWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <utility>

namespace vantrel {

namespace {

// Ends the writing inside the temporary file's callback, so that nothing takes the target's name.
struct NothingToKeep {};

} // namespace

LabelPageComposer::LabelPageComposer(const BarcodeSettings& settings, LabelCodes codes,
                                     const LabelLayout& layout, LabelRunObserver& observer)
    : m_settings(settings), m_codes(std::move(codes)), m_layout(layout), m_observer(observer) {
    m_layout.copies = std::max(1, m_layout.copies);
}

bool LabelPageComposer::advanceToPlaceableCode() {
    while (m_copiesLeft == 0 && m_nextCode < m_codes.count) {
        if (m_observer.cancelRequested()) {
            m_result.cancelled = true;
            return false;
        }
        const int index = m_nextCode++;
        BarcodeBitmap bitmap;
        QString error;
        // Labels are drawn from the symbol: its raster would only be made to be thrown away.
        if (generateBarcode(m_symbol, bitmap, m_codes.codeAt(index), m_settings, error, 0, RasterUse::None)) {
            const SymbolPainter drawing(*m_symbol, m_settings.rotation, m_layout.moduleMm);
            error = drawing.error();
            if (error.isEmpty())
                error = labelFitProblem(m_layout.sheet.labelSize(), drawing.size(), m_layout.marginMm,
                                        m_layout.moduleMm, m_settings.dpi);
        }
        if (error.isEmpty())
            m_copiesLeft = m_layout.copies;
        else
            m_result.failedRows.push_back({index + 1, error});
        m_observer.codeDone(m_nextCode, m_codes.count);
    }
    return m_copiesLeft > 0;
}

bool LabelPageComposer::hasNextPage() {
    return !m_result.cancelled && advanceToPlaceableCode();
}

void LabelPageComposer::paintNextPage(QPainter& painter) {
    const LabelSheet& sheet = m_layout.sheet;
    const int page = placeLabel(sheet, m_layout.firstSlot, m_labelIndex).page;
    // One drawing per code, for all its copies: preparing the layout is the costly part.
    while (advanceToPlaceableCode()) {
        const LabelPlacement placement = placeLabel(sheet, m_layout.firstSlot, m_labelIndex);
        if (placement.page != page)
            break;
        const SymbolPainter drawing(*m_symbol, m_settings.rotation, m_layout.moduleMm);
        drawing.paint(painter, barcodeTopLeft(placement.rect, drawing.size()));
        --m_copiesLeft;
        ++m_labelIndex;
        ++m_result.labelsPlaced;
    }
    m_result.pages = page + 1;
}

LabelRunResult writeLabelSheetPdf(const QString& fileName, const BarcodeSettings& settings,
                                  const LabelCodes& codes, const LabelLayout& layout,
                                  LabelRunObserver& observer) {
    if (const QString problem = labelSheetProblem(layout.sheet); !problem.isEmpty())
        raiseFileError(fileName, problem);
    LabelPageComposer composer(settings, codes, layout, observer);
    try {
        writeViaTemporaryFile(fileName, [&](const QString& tempPath) {
            // Our own file, so that a failed write (a full disk) shows: QPdfWriter reports none.
            QFile file(tempPath);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                raiseFileError(fileName, file.errorString());
            QPdfWriter writer(&file);
            setUpPdfWriter(writer, layout.sheet.pageSize(), QStringLiteral("Labels"));
            if (!composer.hasNextPage())
                throw NothingToKeep();
            QPainter painter;
            if (!painter.begin(&writer))
                raiseFileError(fileName, QCoreApplication::translate("LabelSheetWriter",
                                                                     "The PDF could not be started."));
            composer.paintNextPage(painter);
            while (composer.hasNextPage()) {
                writer.newPage();
                composer.paintNextPage(painter);
            }
            if (composer.result().cancelled)
                throw NothingToKeep();
            if (!painter.end())
                raiseFileError(fileName, QCoreApplication::translate("LabelSheetWriter",
                                                                     "The PDF could not be completed."));
            if (!file.flush() || file.error() != QFileDevice::NoError)
                raiseFileError(fileName, file.errorString());
            file.close();
        });
    } catch (const NothingToKeep&) {
        LabelRunResult result = composer.result();
        result.labelsPlaced = 0;
        result.pages = 0;
        return result;
    }
    return composer.result();
}

} // namespace vantrel
