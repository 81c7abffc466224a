#pragma once

#include "barcode/SymbologyCatalogue.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace vantrel {

class FileDropFilter;

// The input box that is either a single-line edit (type 1) or a multi-line text box (type 2) and keeps its
// text across a switch. It is no widget itself: it owns the control it shows on its host panel and
// re-creates that control on every setType.
class InputEdit : public QObject {
    Q_OBJECT
public:
    // Creates a single-line edit (type 1, 28 pixels high) on `parent`, which owns and lays it out.
    explicit InputEdit(QWidget* parent);
    ~InputEdit() override;

    // Replaces the control by a multi-line text box (2) or a single-line edit (any other value), keeping
    // the text. Always creates a new control, so a non-empty text raises a change.
    void setType(SymbologyKind type);
    SymbologyKind type() const { return m_type; }

    // Shows `text`; the same text as shown raises no change. A text of more than 100,000 characters is
    // kept whole but only its start is shown, read-only; the multi-line box does not wrap a text with a
    // line of more than 10,000 characters.
    void setText(const QString& text);
    // The control's current text (line breaks of the multi-line box as "\n").
    QString text();

    // Type 2 only: replaces the text by the text of the file at `path` (byte-order mark, else UTF-8, else
    // Windows-1252), each line end (CR LF, CR or LF) as "\n", a final one included. Does nothing with
    // type 1. Throws AppError when the file cannot be read; the text stays as it was.
    void loadFromFile(const QString& path);

    // From now on a file dropped onto the control, whichever type, is reported by fileDropped. Until then
    // the control handles drops itself.
    void acceptFileDrops();

    // The QLineEdit or QPlainTextEdit now shown.
    QWidget* control() const { return m_control; }
    // The widget that receives drops onto the control: the multi-line box's viewport, else the control.
    QWidget* dropTarget() const;

signals:
    // The shown text really changed: typing, pasting, setText with another text, setType of a non-empty
    // text, loadFromFile. `sender` is the control.
    void changed(QWidget* sender);
    // A file dropped onto the control after acceptFileDrops, with its local path, or with an empty path and
    // a one-line message when the drop names no single local file (FileDropFilter).
    void fileDropped(const QString& path, const QString& problem);

private:
    void createControl();
    QString controlText() const;
    void setControlText(const QString& text);
    void controlChanged();
    void installDropFilter();

    SymbologyKind m_type = SymbologyKind::Linear;
    QWidget* m_parent;
    QPointer<QWidget> m_control; // gone if the host panel was destroyed first
    QString m_cachedText;
    bool m_partShown = false; // the text is too long to show whole: the control shows its start, read-only
    QString m_shownText;      // what the control showed at its last change: changes are reported against it
    bool m_acceptsFileDrops = false;
};

} // namespace vantrel
