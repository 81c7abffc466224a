#pragma once

#include "barcode/BarcodeGenerator.h"
#include "label/LabelDocument.h"
#include "label/LabelFill.h"
#include "label/LabelOutput.h"
#include "label/LabelRun.h"

#include <QDialog>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QSpinBox;
class QTabWidget;

namespace vantrel {

class DataListModel;
class LabelCanvas;
class LabelPropertyPanel;
class LabelSheetPanel;
class LabelSheetPreview;
class SettingsFile;

// The label designer: one label of a document at true size, its objects added from the tool bar, moved
// and resized by mouse or by number, every edit undoable; the sheet on a tab of its own; the document read
// and written as a .vlabel file; and the labels of every row of the data list written as PDF sheets or
// ZPL, printed, or sent to a printer queue. The canvas is filled with one row of the list. Output settings
// are kept in `store` (the application's settings when null).
class LabelDesigner : public QDialog {
    Q_OBJECT
public:
    LabelDesigner(QWidget* parent, const DataListModel& list, int previewRow, const BarcodeSettings& barcode,
                  SettingsFile* store = nullptr);
    ~LabelDesigner() override;

    const LabelDocument& document() const { return m_document; }
    // The file the document was read from or last saved to; empty for a new one.
    const QString& fileName() const { return m_fileName; }
    // True when the document holds edits not saved.
    bool isModified() const { return !m_undo.isClean(); }

    // File menu. Each asks first whether to save unsaved edits; a refused or failed step keeps them.
    void newDocument();
    void openDocument();
    // Reads `fileName`; false, after a message naming the file and the problem, when it cannot.
    bool openFile(const QString& fileName);
    bool save();
    bool saveAs();

    // Outputs over every row of the list, each with progress and Cancel and a summary at the end.
    void savePdf();
    void saveZpl();
    void sendZplToPrinter();
    void print();
    // Lays the sheets onto a printer already set up (used by print()); nothing when the printer could not
    // be started or finished.
    std::optional<LabelRunResult> printTo(QPrinter& printer);

protected:
    void reject() override;

private:
    void buildActions();
    void buildLayout();
    QWidget* buildOutputFields();
    void applyDocument(const LabelDocument& document);
    void change(const LabelDocument& after, const QString& text, const QString& mergeKey = QString());
    void addObject(const LabelContent& content, const QRectF& rect, const QString& text);
    // Where a new object of `size` (mm) goes: the free place nearest the middle of the visible label, on a
    // grid over the label; on a full label, the place that covers least of the other objects.
    QRectF freePlace(const QSizeF& size) const;
    void addImage();
    void deleteSelected();
    void onObjectPlaced(int index, const QRectF& rect);
    void onObjectEdited(const LabelObject& object, const QString& field);
    void onSheetEdited();
    void showSelection(int index);
    void refreshCanvas();
    void updateTitle();
    // False when the user cancels; true when there was nothing to save, it was saved, or dropped.
    bool maybeSave();
    bool writeTo(const QString& fileName);
    void takeDocument(const LabelDocument& document, const QString& fileName);
    // An empty document on the sheet last used.
    LabelDocument rememberedSheetDocument() const;
    LabelRow previewRow() const;
    LabelRowSource rowSource() const;
    // Why no output can be made: a document that cannot be written, or an empty list. Shown as a
    // warning; false then.
    bool readyForOutput();
    LabelOutput zplOutput() const;
    void saveOutputSettings() const;
    // Zooms the canvas by `step` and keeps the zoom for the next time.
    void zoom(const std::function<void(LabelCanvas&)>& step);
    // Writes the ZPL of every row to `fileName`; nothing when it failed (after a message).
    std::optional<LabelRunResult> writeZpl(const QString& fileName, const QString& progressText);

    const DataListModel& m_list;
    BarcodeSettings m_barcode;
    std::unique_ptr<SettingsFile> m_ownStore;
    SettingsFile* m_store;
    LabelDocument m_document;
    QString m_fileName;
    QString m_pdfName;
    QString m_zplName;
    QUndoStack m_undo;
    LabelCanvas* m_canvas;
    LabelPropertyPanel* m_properties;
    LabelSheetPanel* m_sheet;
    LabelSheetPreview* m_sheetPreview;
    QTabWidget* m_tabs;
    QSpinBox* m_rowSpin;
    QLabel* m_problem;
    QComboBox* m_zplDpiBox;
    QCheckBox* m_zplGraphicsCheck;
    QLineEdit* m_queueEdit;
};

} // namespace vantrel
