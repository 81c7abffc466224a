/*
 * Tests two ways of saving: WriteFileAtomically with the bytes in hand, and WriteViaTemporaryFile
 * with a callback that writes a temporary path. It also tests the PendingFile that WriteUnnamed
 * returns. Each test works in TempDirTest's folder and judges the outcome from outside, using the
 * sorted directory listing, file contents, lstat modes, symlink resolution and the text of any
 * AppError. The Saving suite runs once per entry of kSaves, so both ways must keep the same rules:
 * a kill leaves the previous file whole or no file at all; read-only files and symlink loops are
 * refused with the system's message; and modes and symlinks survive a replace. The unnamed-file
 * tests require that what WriteUnnamed's action saves stays nameless until NameAsNew or
 * NameReplacing names it.
 */
#include "FileSizeLimit.h"
#include "TempDir.h"
#include "AppError.h"
#include "FileNames.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>

namespace {

// A missing or unreadable file reads as empty, so a test can expect empty bytes for a name that
// must not exist.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An ASSERT in a void helper returns only from the helper. The calling test goes on, with the
// failure recorded.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Everything in `dir`, hidden temporary files included.
QStringList Entries(const QString& dir) {
    // Sorted by name, so the result compares directly with literal lists.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// lstat reports the link itself rather than its target. The mask keeps the permission, setuid,
// setgid and sticky bits and drops the file type. A failed lstat leaves the zeroed struct and so
// gives 0.
mode_t ModeOf(const QString& path) {
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

void SetMode(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

void Symlink(const QString& target, const QString& link) {
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
}

// The text of the AppError that `action` raises; empty when it raises none.
QString ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const AppError& error) {
        return error.text();
    }
    return QString();
}

// The system's message for an errno value, used as the expected tail of the error texts below.
QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The two ways a writer saves: bytes it holds, or a library writing a path of its own.
struct SaveCase {
    const char* name;
    void (*save)(const QString& fileName, const QByteArray& bytes);
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

// The path-writer entry turns any open, write or flush failure into an AppError, so both entries
// report failures to the tests in the same way.
const SaveCase kSaves[] = {
    {"bytes", [](const QString& fileName, const QByteArray& bytes) { WriteFileAtomically(fileName, bytes); }},
    {"path writer",
     [](const QString& fileName, const QByteArray& bytes) {
         WriteViaTemporaryFile(fileName, [&bytes](const QString& tempPath) {
             QFile file(tempPath);
             if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
                 throw AppError(file.errorString());
         });
     }},
};

class Saving : public TempDirTest, public ::testing::WithParamInterface<SaveCase> {
protected:
    // Runs the way of saving chosen by the test parameter, so each TEST_P body checks both.
    void Save(const QString& fileName, const QByteArray& bytes) const { GetParam().save(fileName, bytes); }
};

const QByteArray kPrevious("the previous file");
const QByteArray kNew("the new file, longer than the previous one");

} // namespace

// A process killed by the file-size limit dies between two writes; whatever it leaves is what a crash
// or a kill at that moment would leave.
TEST_P(Saving, KilledMidWriteLeavesTheNameFreeOrThePreviousFileWholeAndNothingElse) {
    GTEST_FLAG_SET(death_test_style, "fast"); // the child must write into this test's folder
    // The first pass has no file at the name and expects nothing left at all. The second writes
    // kPrevious first and expects it whole. The first pass leaves no file behind, so the second
    // starts clean.
    for (const bool existing : {false, true}) {
        const QString file = path(QStringLiteral("label.bin"));
        if (existing)
            WriteAll(file, kPrevious);
        // The 65536-byte payload is sixteen times the 4096 given to FileSizeLimit. The child must
        // therefore die of SIGXFSZ partway through writing, rather than return or throw.
        EXPECT_EXIT(
            {
                const FileSizeLimit limit(4096, false);
                Save(file, QByteArray(65536, 'x'));
            },
            ::testing::KilledBySignal(SIGXFSZ), "");
        // Only the parent's view counts: no temporary entry beside the name, and the name either
        // absent or still holding the previous bytes.
        EXPECT_EQ(Entries(dir()), existing ? QStringList{QStringLiteral("label.bin")} : QStringList()) << existing;
        EXPECT_EQ(ReadAll(file), existing ? kPrevious : QByteArray()) << existing;
    }
}

TEST_P(Saving, ReadOnlyFileIsRefusedWithTheSystemsReasonAndKept) {
    const QString file = path(QStringLiteral("label.bin"));
    WriteAll(file, kPrevious);
    // With the file made read-only, the save must fail with EACCES's text. Content, mode and
    // listing must stay exactly as they were, with no temporary file left.
    SetMode(file, 0444);
    EXPECT_EQ(ErrorOf([&] { Save(file, kNew); }),
              QStringLiteral("Cannot create file \"%1\". %2").arg(file, Reason(EACCES)));
    EXPECT_EQ(ReadAll(file), kPrevious);
    EXPECT_EQ(ModeOf(file), mode_t(0444));
    EXPECT_EQ(Entries(dir()), QStringList{QStringLiteral("label.bin")});
}

TEST_P(Saving, ReplacedFileKeepsItsModeAndNewFileGetsTheUmasks) {
    const QString existing = path(QStringLiteral("kept.bin"));
    WriteAll(existing, kPrevious);
    SetMode(existing, 0604);
    // Under umask 027 a new file gets 0666 minus 027, which is 0640. The replaced file must keep
    // its own 0604 instead of the mask's result. The old mask is restored before the checks, so
    // later tests see the usual one.
    const mode_t previousMask = ::umask(027);
    Save(existing, kNew);
    Save(path(QStringLiteral("new.bin")), kNew);
    ::umask(previousMask);
    EXPECT_EQ(ReadAll(existing), kNew);
    EXPECT_EQ(ModeOf(existing), mode_t(0604));
    EXPECT_EQ(ReadAll(path(QStringLiteral("new.bin"))), kNew);
    EXPECT_EQ(ModeOf(path(QStringLiteral("new.bin"))), mode_t(0640));
    EXPECT_EQ(Entries(dir()), QStringList({QStringLiteral("kept.bin"), QStringLiteral("new.bin")}));
}

TEST_P(Saving, SymlinkIsWrittenThroughAndKept) {
    ASSERT_TRUE(QDir(dir()).mkdir(QStringLiteral("real")));
    // Each case names the link, the text stored in it and the regular file that the save must
    // reach through it.
    struct Case {
        const char* label;
        QString link;
        QString linkTarget; // as stored in the link
        QString written;    // the file at the end of the links
        bool targetExists;
    };
    // Order matters here. The link to a link points at a.bin from the first case, and the dangling
    // link's target only appears when the save creates it.
    const Case cases[] = {
        {"relative link to a file", path(QStringLiteral("a.bin")), QStringLiteral("real/a.bin"),
         path(QStringLiteral("real/a.bin")), true},
        {"absolute link to a file", path(QStringLiteral("b.bin")), path(QStringLiteral("real/b.bin")),
         path(QStringLiteral("real/b.bin")), true},
        {"link to a link", path(QStringLiteral("c.bin")), QStringLiteral("a.bin"), path(QStringLiteral("real/a.bin")),
         true},
        {"dangling link", path(QStringLiteral("d.bin")), QStringLiteral("real/d.bin"),
         path(QStringLiteral("real/d.bin")), false},
    };
    for (const Case& c : cases) {
        // The link-to-a-link case writes to real/a.bin, which already exists, so it is not reset
        // to kPrevious.
        if (c.targetExists && !QFileInfo::exists(c.written))
            WriteAll(c.written, kPrevious);
        Symlink(c.linkTarget, c.link);
        // Appending the label makes each case's content distinct, so a write that lands on another
        // case's file is caught.
        Save(c.link, kNew + c.label);
        EXPECT_TRUE(QFileInfo(c.link).isSymLink()) << c.label;
        EXPECT_EQ(QFileInfo(c.link).canonicalFilePath(), QFileInfo(c.written).canonicalFilePath()) << c.label;
        EXPECT_EQ(ReadAll(c.written), kNew + c.label) << c.label;
    }
    // The folder must end with exactly these three targets: the dangling link's target is created,
    // and no save leaves a temporary file.
    EXPECT_EQ(Entries(path(QStringLiteral("real"))),
              QStringList({QStringLiteral("a.bin"), QStringLiteral("b.bin"), QStringLiteral("d.bin")}));
}

TEST_P(Saving, SymlinkLoopIsRefusedWithTheSystemsReason) {
    // A link that names itself never resolves. The save must fail with ELOOP's text and leave only
    // the link.
    Symlink(QStringLiteral("loop.bin"), path(QStringLiteral("loop.bin")));
    EXPECT_EQ(ErrorOf([&] { Save(path(QStringLiteral("loop.bin")), kNew); }),
              QStringLiteral("Cannot create file \"%1\". %2").arg(path(QStringLiteral("loop.bin")), Reason(ELOOP)));
    EXPECT_EQ(Entries(dir()), QStringList{QStringLiteral("loop.bin")});
}

INSTANTIATE_TEST_SUITE_P(BothWays, Saving, ::testing::ValuesIn(kSaves));

using UnnamedFile = TempDirTest;

TEST_F(UnnamedFile, HasNoNameUntilNamedAndLeavesNothingWhenDropped) {
    // The action's save to given.bin must create no entry, because the content lives only in the
    // returned PendingFile. Dropping that object must leave nothing behind. An action that saves
    // nothing yields nullptr.
    std::unique_ptr<PendingFile> file =
        WriteUnnamed([&] { WriteFileAtomically(path(QStringLiteral("given.bin")), kNew); });
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Entries(dir()), QStringList());
    file.reset();
    EXPECT_EQ(Entries(dir()), QStringList());
    EXPECT_EQ(WriteUnnamed([] {}), nullptr);
}

TEST_F(UnnamedFile, TakesOnlyAFreeNameNeverASymlinkOrAFile) {
    ASSERT_TRUE(QDir(dir()).mkdir(QStringLiteral("real")));
    WriteAll(path(QStringLiteral("file.bin")), kPrevious);
    Symlink(QStringLiteral("real/missing.bin"), path(QStringLiteral("dangling.bin")));
    Symlink(QStringLiteral("file.bin"), path(QStringLiteral("link.bin")));
    // An existing file, a dangling link, a link to a file and a directory are all taken names.
    // NameAsNew must refuse each one and must not write through the dangling link into real.
    for (const QString& name : {QStringLiteral("file.bin"), QStringLiteral("dangling.bin"), QStringLiteral("link.bin"),
                               QStringLiteral("real")}) {
        auto file = WriteUnnamed([&] { WriteFileAtomically(path(name), kNew); });
        EXPECT_FALSE(file->NameAsNew(path(name))) << name.toStdString();
    }
    auto file = WriteUnnamed([&] { WriteFileAtomically(path(QStringLiteral("free.bin")), kNew); });
    // A free name is accepted, and the file stays after the PendingFile is dropped.
    EXPECT_TRUE(file->NameAsNew(path(QStringLiteral("free.bin"))));
    file.reset();
    EXPECT_EQ(ReadAll(path(QStringLiteral("free.bin"))), kNew);
    EXPECT_EQ(ReadAll(path(QStringLiteral("file.bin"))), kPrevious);
    EXPECT_EQ(Entries(path(QStringLiteral("real"))), QStringList());
    EXPECT_EQ(Entries(dir()), QStringList({QStringLiteral("dangling.bin"), QStringLiteral("file.bin"),
                                           QStringLiteral("free.bin"), QStringLiteral("link.bin"),
                                           QStringLiteral("real")}));
}

TEST_F(UnnamedFile, ReplacingNeverWritesThroughASymlinkAndRefusesAReadOnlyFile) {
    WriteAll(path(QStringLiteral("target.bin")), kPrevious);
    Symlink(QStringLiteral("target.bin"), path(QStringLiteral("link.bin")));
    auto file = WriteUnnamed([&] { WriteFileAtomically(path(QStringLiteral("link.bin")), kNew); });
    // The link entry itself is replaced by a regular file, and the file it pointed to keeps its
    // bytes.
    file->NameReplacing(path(QStringLiteral("link.bin")));
    EXPECT_FALSE(QFileInfo(path(QStringLiteral("link.bin"))).isSymLink());
    EXPECT_EQ(ReadAll(path(QStringLiteral("link.bin"))), kNew);
    EXPECT_EQ(ReadAll(path(QStringLiteral("target.bin"))), kPrevious);

    SetMode(path(QStringLiteral("target.bin")), 0444);
    // Reassigning drops the previous PendingFile, which has already been named.
    file = WriteUnnamed([&] { WriteFileAtomically(path(QStringLiteral("target.bin")), kNew); });
    // Against a read-only file the replace is refused with EACCES's text. After the pending file
    // is dropped, the target keeps kPrevious and no temporary entry remains.
    EXPECT_EQ(ErrorOf([&] { file->NameReplacing(path(QStringLiteral("target.bin"))); }),
              QStringLiteral("Cannot create file \"%1\". %2").arg(path(QStringLiteral("target.bin")), Reason(EACCES)));
    file.reset();
    EXPECT_EQ(ReadAll(path(QStringLiteral("target.bin"))), kPrevious);
    EXPECT_EQ(Entries(dir()), QStringList({QStringLiteral("link.bin"), QStringLiteral("target.bin")}));
}
