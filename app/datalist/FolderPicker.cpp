/*
 * Asks prompts() for a folder; only when one is chosen is it stored in path, and a cancel returns
 * false with path unchanged.
 */
#include "app/datalist/FolderPicker.h"

#include "app/Prompts.h"

#include <utility>

namespace vantrel {

FolderPicker::FolderPicker(QWidget* owner, QString title, QString initialDir)
    : m_owner(owner), m_title(std::move(title)), m_initialDir(std::move(initialDir)) {}

bool FolderPicker::exec() {
    const std::optional<QString> folder = prompts().askFolder(m_owner, m_title, m_initialDir);
    if (!folder)
        return false;
    path = *folder;
    return true;
}

} // namespace vantrel
