#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QMenu;
class QWidget;

namespace vantrel {

struct RememberedSetting;

// A most-recent-first list of files kept in the application's settings under one key, so that every
// copy made with that key sees the same list.
class RecentFiles {
public:
    static constexpr int kMaxCount = 8;

    // remembered::kRecentLoaded (File -> Recent Files) or kRecentImported (Data List -> Recent Imports).
    explicit RecentFiles(const RememberedSetting& setting);

    // At most kMaxCount absolute paths, most recent first, without repeats; empty when none is stored.
    QStringList paths() const;
    // Puts `path` (made absolute) at the top, moving it there if it was listed, and drops the oldest past
    // kMaxCount.
    void add(const QString& path);
    void remove(const QString& path);

private:
    void store(const QStringList& paths) const;

    const RememberedSetting* m_setting;
};

// Makes `menu` list `files` each time it opens: one entry per path, numbered from "&1 ", or a disabled
// "No recent files". An
// entry whose file has gone is removed with a message over `parent`; any other is handed to `open`. The
// entries are disabled while `canOpen` (when set) returns false; the menu itself stays enabled, so that
// the items after it are always the same number of arrow key presses away.
void attachRecentFilesMenu(QMenu* menu, const RecentFiles& files, QWidget* parent,
                           std::function<void(const QString& path)> open, std::function<bool()> canOpen = {});

} // namespace vantrel
