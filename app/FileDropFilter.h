#pragma once

#include <QObject>
#include <QString>

class QMimeData;
class QWidget;

namespace vantrel {

// Takes files dragged onto a widget off the widget's own drop handling (a line edit would insert their
// address as text): a drag carrying URLs is accepted and its drop is reported by `dropped`; other drags, such
// as plain text, reach the widget as before. Owned by the widget it watches.
class FileDropFilter : public QObject {
    Q_OBJECT
public:
    // Watches `target` (for a scroll area, pass its viewport), which starts accepting drops.
    explicit FileDropFilter(QWidget* target);

    // The path of the one local file `mime` names; empty with `problem` set when it names none, several or
    // a file elsewhere than on this computer.
    static QString droppedFile(const QMimeData& mime, QString& problem);

signals:
    // The dropped local file's path, or an empty path and a one-line message saying why the drop names no
    // single local file.
    void dropped(const QString& path, const QString& problem);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vantrel
