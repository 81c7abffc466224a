#include "app/FileDropFilter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace vantrel {

FileDropFilter::FileDropFilter(QWidget* target) : QObject(target) {
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

QString FileDropFilter::droppedFile(const QMimeData& mime, QString& problem) {
    const QList<QUrl> urls = mime.urls();
    if (urls.size() != 1) {
        problem = urls.isEmpty()
                      ? QCoreApplication::translate("vantrel::FileDropFilter", "The drop holds no file.")
                      : QCoreApplication::translate("vantrel::FileDropFilter",
                                                    "Drop one file at a time: %1 files were dropped.")
                            .arg(urls.size());
        return {};
    }
    const QUrl& url = urls.constFirst();
    if (!url.isLocalFile()) {
        problem = QCoreApplication::translate("vantrel::FileDropFilter",
                                              "Only files on this computer can be dropped: %1")
                      .arg(url.toDisplayString());
        return {};
    }
    problem.clear();
    return QDir::toNativeSeparators(url.toLocalFile());
}

bool FileDropFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!drag->mimeData()->hasUrls())
            break;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData()->hasUrls())
            break;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        QString problem;
        const QString path = droppedFile(*drop->mimeData(), problem);
        emit dropped(path, problem);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vantrel
