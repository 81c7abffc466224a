#include "app/RecentFiles.h"

#include "app/Prompts.h"
#include "app/RememberedSettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>

namespace vantrel {

RecentFiles::RecentFiles(const RememberedSetting& setting) : m_setting(&setting) {}

QStringList RecentFiles::paths() const {
    // A hand-edited file may hold anything: only distinct, non-empty texts are listed.
    QStringList paths;
    for (const QString& path : SettingsFile().value(*m_setting).toStringList())
        if (!path.isEmpty() && !paths.contains(path) && paths.size() < kMaxCount)
            paths.append(path);
    return paths;
}

void RecentFiles::add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList listed = paths();
    listed.removeAll(absolute);
    listed.prepend(absolute);
    store(listed.mid(0, kMaxCount));
}

void RecentFiles::remove(const QString& path) {
    QStringList listed = paths();
    listed.removeAll(path);
    store(listed);
}

void RecentFiles::store(const QStringList& paths) const {
    if (paths.isEmpty())
        SettingsFile().remove(*m_setting);
    else
        SettingsFile().setValue(*m_setting, paths);
}

namespace {

void openRecent(RecentFiles files, const QString& path, QWidget* parent,
                const std::function<void(const QString&)>& open) {
    if (!QFileInfo(path).isFile()) {
        files.remove(path);
        prompts().showMessage(parent, MessageKind::Error,
                              QCoreApplication::translate(
                                  "RecentFiles", "File %1 no longer exists; it was removed from the list.")
                                  .arg(path),
                              MessageButtons::Ok);
        return;
    }
    open(path);
}

} // namespace

void attachRecentFilesMenu(QMenu* menu, const RecentFiles& files, QWidget* parent,
                           std::function<void(const QString& path)> open, std::function<bool()> canOpen) {
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [menu, files, parent, open = std::move(open), canOpen = std::move(canOpen)] {
                         menu->clear();
                         const QStringList paths = files.paths();
                         const bool enabled = !canOpen || canOpen();
                         for (qsizetype i = 0; i < paths.size(); ++i) {
                             const QString& path = paths.at(i);
                             // Numbered as their mnemonics; "&" in a path would mark one of its own.
                             QAction* entry = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
                                 QString(path).replace(QLatin1Char('&'), QStringLiteral("&&"))));
                             entry->setEnabled(enabled);
                             QObject::connect(entry, &QAction::triggered, menu, [files, path, parent, open] {
                                 openRecent(files, path, parent, open);
                             });
                         }
                         if (paths.isEmpty())
                             menu->addAction(QCoreApplication::translate("RecentFiles", "No recent files"))
                                 ->setEnabled(false);
                     });
}

} // namespace vantrel
