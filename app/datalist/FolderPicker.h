#pragma once

#include <QString>

class QWidget;

namespace vantrel {

// A modal folder chooser, created on the caller's stack and executed once.
class AbstractFolderPicker {
public:
    virtual ~AbstractFolderPicker() = default;

    // Shows the chooser; true when a folder was chosen and stored in `path`.
    virtual bool exec() = 0;

    QString path; // the chosen folder; empty until a choice was made
};

// The folder chooser of the desktop, asked through prompts() so that tests can answer it.
class FolderPicker : public AbstractFolderPicker {
public:
    // An empty `initialDir` preselects no folder.
    FolderPicker(QWidget* owner, QString title, QString initialDir);

    bool exec() override;

private:
    QWidget* m_owner;
    QString m_title;
    QString m_initialDir;
};

} // namespace vantrel
