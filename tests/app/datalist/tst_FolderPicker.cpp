/*
 * Checks that FolderPicker asks for a folder through the scripted prompts with its title, owner
 * and start folder, stores the chosen path, and on cancel returns false and keeps the last path.
 */
#include "app/datalist/FolderPicker.h"
#include "tests/support/ScriptedPrompts.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace vantrel {

TEST(FolderPicker, AsksWithTitleOwnerAndStartAndStoresTheChoice) {
    ScriptedPrompts prompts;
    QWidget owner;
    const QString chosen = QStringLiteral("/tmp/\u0416\u4E2D \u00E9t\u00E9"); // beyond any 8-bit code page
    // One scripted answer. The picker reaches these prompts without being handed them.
    prompts.folders = {chosen};
    FolderPicker picker(&owner, QStringLiteral("Select save dir"), QStringLiteral("/srv/\u0416"));
    ASSERT_TRUE(picker.exec());
    EXPECT_EQ(picker.path, chosen);
    EXPECT_EQ(prompts.folderTitles, QStringList({"Select save dir"}));
    EXPECT_EQ(prompts.folderStarts, QStringList({QStringLiteral("/srv/\u0416")}));
}

TEST(FolderPicker, CancelReturnsFalseAndKeepsThePath) {
    ScriptedPrompts prompts;
    // A chosen folder, then nullopt, which answers the second ask as a cancel.
    prompts.folders = {QStringLiteral("/first"), std::nullopt};
    // Held through the AbstractFolderPicker base; exec and path are reached from it.
    std::unique_ptr<AbstractFolderPicker> picker =
        std::make_unique<FolderPicker>(nullptr, QString(), QString());
    ASSERT_TRUE(picker->exec());
    EXPECT_FALSE(picker->exec());
    EXPECT_EQ(picker->path, QStringLiteral("/first"));
    EXPECT_EQ(prompts.folderStarts, QStringList({QString(), QString()})); // no folder preselected
}

} // namespace vantrel
