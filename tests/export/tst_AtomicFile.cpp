/*
 * Tests the atomic save helpers two ways, chosen by the test parameter: writeFileAtomically with
 * bytes it holds, and writeViaTemporaryFile, which hands a temporary path to a callback that
 * writes it. Every check runs in TempDirTest's folder and compares that folder's exact listing, so
 * a temporary file left behind after a success, a refusal or a kill fails the test. The Saving
 * tests cover a kill mid-write, read-only targets, kept modes and the umask, symlinks and a link
 * loop. The UnnamedFile tests cover writeUnnamed, whose PendingFile has no name in the folder
 * until nameAsNew or nameReplacing gives it one.
 */
#include "barcode/AppError.h"
#include "export/AtomicFile.h"
#include "tests/support/FileContents.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>

namespace vantrel {

namespace {

// Uses lstat, not stat, so a symlink reports its own mode and not its target's; masking with 07777
// keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
mode_t modeOf(const QString& path) {
    // Zero-initialised, so if lstat fails the mode read back is 0.
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

void setMode(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// The target is stored as given; a relative target resolves against the link's own folder, not the
// current directory.
void makeSymlink(const QString& target, const QString& link) {
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
}

// The text of the AppError that `action` raises; empty when it raises none.
QString errorOf(const std::function<void()>& action) {
    // Only AppError is caught; any other exception reaches gtest and fails the test.
    try {
        action();
    } catch (const AppError& error) {
        return error.text();
    }
    return QString();
}

// The expected messages take the reason from strerror in the local encoding, so they match the
// system's wording for the current locale.
QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The two ways a writer saves: bytes it holds, or a library writing a path of its own.
struct SaveCase {
    const char* name;
    void (*save)(const QString& fileName, const QByteArray& bytes);
};

// gtest calls this to print the parameter in failure messages.
void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

// The second entry stands in for a library that writes its own path: any failed open, short write
// or failed flush becomes an AppError, as a writer would report it.
const SaveCase kSaves[] = {
    {"bytes", [](const QString& fileName, const QByteArray& bytes) { writeFileAtomically(fileName, bytes); }},
    {"path writer",
     [](const QString& fileName, const QByteArray& bytes) {
         writeViaTemporaryFile(fileName, [&bytes](const QString& tempPath) {
             QFile file(tempPath);
             if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
                 throw AppError(file.errorString());
         });
     }},
};

class Saving : public TempDirTest, public ::testing::WithParamInterface<SaveCase> {
protected:
    // Each TEST_P goes through this, so every Saving test runs once for each entry of kSaves.
    void saveFile(const QString& fileName, const QByteArray& bytes) const {
        GetParam().save(fileName, bytes);
    }
};

const QByteArray kPrevious("the previous file");
// Longer than kPrevious, so a replaced file changes its size as well as its content.
const QByteArray kNew("the new file, longer than the previous one");

} // namespace

// A process killed by the file-size limit dies between two writes; whatever it leaves is what a crash
// or a kill at that moment would leave.
TEST_P(Saving, KilledMidWriteLeavesTheNameFreeOrThePreviousFileWholeAndNothingElse) {
    // The fast style forks the process as it stands instead of re-running the test binary.
    GTEST_FLAG_SET(death_test_style, "fast"); // the child must write into this test's folder
    // The first pass has no file at the name, the second has kPrevious there, so both outcomes in
    // the test's name are checked.
    for (const bool existing : {false, true}) {
        const QString file = path(QStringLiteral("label.bin"));
        if (existing)
            writeAll(file, kPrevious);
        // The child saves 65536 bytes under a 4096-byte limit, so the kernel sends SIGXFSZ during
        // a write; a normal exit or another signal fails the expectation.
        EXPECT_EXIT(
            {
                const FileSizeLimit limit(4096, false);
                saveFile(file, QByteArray(65536, 'x'));
            },
            ::testing::KilledBySignal(SIGXFSZ), "");
        // Only the previous file, or nothing, may remain: a partial temporary file left by the
        // killed child would show up here.
        EXPECT_EQ(entries(dir()), existing ? QStringList{QStringLiteral("label.bin")} : QStringList())
            << existing;
        EXPECT_EQ(readAll(file), existing ? kPrevious : QByteArray()) << existing;
    }
}

// Mode 0444 makes the file unwritable; the save must fail with the EACCES reason and leave the
// content, the mode and the folder listing as they were.
TEST_P(Saving, ReadOnlyFileIsRefusedWithTheSystemsReasonAndKept) {
    const QString file = path(QStringLiteral("label.bin"));
    writeAll(file, kPrevious);
    setMode(file, 0444);
    EXPECT_EQ(errorOf([&] { saveFile(file, kNew); }),
              QStringLiteral("Cannot create file \"%1\". %2").arg(file, systemReason(EACCES)));
    EXPECT_EQ(readAll(file), kPrevious);
    EXPECT_EQ(modeOf(file), mode_t(0444));
    EXPECT_EQ(entries(dir()), QStringList{QStringLiteral("label.bin")});
}

TEST_P(Saving, ReplacedFileKeepsItsModeAndNewFileGetsTheUmasks) {
    const QString existing = path(QStringLiteral("kept.bin"));
    writeAll(existing, kPrevious);
    setMode(existing, 0604);
    // Umask 027 turns a new file's 0666 into 0640, which the last checks expect; the replaced file
    // keeps its 0604 even though this mask would clear the other-read bit, so its mode is carried
    // over and not taken from the umask.
    const mode_t previousMask = ::umask(027);
    saveFile(existing, kNew);
    saveFile(path(QStringLiteral("new.bin")), kNew);
    ::umask(previousMask);
    EXPECT_EQ(readAll(existing), kNew);
    EXPECT_EQ(modeOf(existing), mode_t(0604));
    EXPECT_EQ(readAll(path(QStringLiteral("new.bin"))), kNew);
    EXPECT_EQ(modeOf(path(QStringLiteral("new.bin"))), mode_t(0640));
    EXPECT_EQ(entries(dir()), QStringList({QStringLiteral("kept.bin"), QStringLiteral("new.bin")}));
}

TEST_P(Saving, SymlinkIsWrittenThroughAndKept) {
    ASSERT_TRUE(QDir(dir()).mkdir(QStringLiteral("real")));
    struct Case {
        const char* label;
        QString link;
        QString linkTarget; // as stored in the link
        QString written;    // the file at the end of the links
        bool targetExists;
    };
    // The cases run in order: "link to a link" goes c.bin to a.bin to real/a.bin, so it relies on
    // the first case's link; the dangling link's target is created by the save.
    const Case cases[] = {
        {"relative link to a file", path(QStringLiteral("a.bin")), QStringLiteral("real/a.bin"),
         path(QStringLiteral("real/a.bin")), true},
        {"absolute link to a file", path(QStringLiteral("b.bin")), path(QStringLiteral("real/b.bin")),
         path(QStringLiteral("real/b.bin")), true},
        {"link to a link", path(QStringLiteral("c.bin")), QStringLiteral("a.bin"),
         path(QStringLiteral("real/a.bin")), true},
        {"dangling link", path(QStringLiteral("d.bin")), QStringLiteral("real/d.bin"),
         path(QStringLiteral("real/d.bin")), false},
    };
    for (const Case& c : cases) {
        // Cases a and c end at the same file, so it is seeded only once.
        if (c.targetExists && !QFileInfo::exists(c.written))
            writeAll(c.written, kPrevious);
        makeSymlink(c.linkTarget, c.link);
        // Appending the label gives each case different content, so a write landing on the wrong
        // file in a chain shows.
        saveFile(c.link, kNew + c.label);
        EXPECT_TRUE(QFileInfo(c.link).isSymLink()) << c.label;
        // canonicalFilePath follows every link, so equality shows the link still leads to the
        // written file.
        EXPECT_EQ(QFileInfo(c.link).canonicalFilePath(), QFileInfo(c.written).canonicalFilePath()) << c.label;
        EXPECT_EQ(readAll(c.written), kNew + c.label) << c.label;
    }
    // Exactly the three targets, d.bin among them, and no temporary file next to them.
    EXPECT_EQ(entries(path(QStringLiteral("real"))),
              QStringList({QStringLiteral("a.bin"), QStringLiteral("b.bin"), QStringLiteral("d.bin")}));
}

TEST_P(Saving, SymlinkLoopIsRefusedWithTheSystemsReason) {
    // The link points at itself, so resolving it fails with ELOOP and the link must be the only
    // entry left.
    makeSymlink(QStringLiteral("loop.bin"), path(QStringLiteral("loop.bin")));
    EXPECT_EQ(errorOf([&] { saveFile(path(QStringLiteral("loop.bin")), kNew); }),
              QStringLiteral("Cannot create file \"%1\". %2")
                  .arg(path(QStringLiteral("loop.bin")), systemReason(ELOOP)));
    EXPECT_EQ(entries(dir()), QStringList{QStringLiteral("loop.bin")});
}

// Without a name generator gtest suffixes the tests 0 and 1; PrintTo supplies the names in
// messages.
INSTANTIATE_TEST_SUITE_P(BothWays, Saving, ::testing::ValuesIn(kSaves));

using UnnamedFile = TempDirTest;

TEST_F(UnnamedFile, HasNoNameUntilNamedAndLeavesNothingWhenDropped) {
    // The callback saves through writeFileAtomically, yet while the PendingFile is held the folder
    // stays empty, and dropping it leaves nothing.
    std::unique_ptr<PendingFile> file =
        writeUnnamed([&] { writeFileAtomically(path(QStringLiteral("given.bin")), kNew); });
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(entries(dir()), QStringList());
    file.reset();
    EXPECT_EQ(entries(dir()), QStringList());
    // A callback that saves nothing yields no PendingFile.
    EXPECT_EQ(writeUnnamed([] {}), nullptr);
}

TEST_F(UnnamedFile, TakesOnlyAFreeNameNeverASymlinkOrAFile) {
    ASSERT_TRUE(QDir(dir()).mkdir(QStringLiteral("real")));
    writeAll(path(QStringLiteral("file.bin")), kPrevious);
    makeSymlink(QStringLiteral("real/missing.bin"), path(QStringLiteral("dangling.bin")));
    makeSymlink(QStringLiteral("file.bin"), path(QStringLiteral("link.bin")));
    // An existing file, a dangling link, a link to a file and a folder are each refused by
    // nameAsNew.
    for (const QString& name : {QStringLiteral("file.bin"), QStringLiteral("dangling.bin"),
                                QStringLiteral("link.bin"), QStringLiteral("real")}) {
        auto file = writeUnnamed([&] { writeFileAtomically(path(name), kNew); });
        EXPECT_FALSE(file->nameAsNew(path(name))) << name.toStdString();
    }
    auto file = writeUnnamed([&] { writeFileAtomically(path(QStringLiteral("free.bin")), kNew); });
    EXPECT_TRUE(file->nameAsNew(path(QStringLiteral("free.bin"))));
    // Dropping a named file keeps it: free.bin holds kNew afterwards.
    file.reset();
    EXPECT_EQ(readAll(path(QStringLiteral("free.bin"))), kNew);
    EXPECT_EQ(readAll(path(QStringLiteral("file.bin"))), kPrevious);
    // The dangling link's target was never created through it.
    EXPECT_EQ(entries(path(QStringLiteral("real"))), QStringList());
    EXPECT_EQ(entries(dir()),
              QStringList({QStringLiteral("dangling.bin"), QStringLiteral("file.bin"),
                           QStringLiteral("free.bin"), QStringLiteral("link.bin"), QStringLiteral("real")}));
}

TEST_F(UnnamedFile, ReplacingNeverWritesThroughASymlinkAndRefusesAReadOnlyFile) {
    writeAll(path(QStringLiteral("target.bin")), kPrevious);
    makeSymlink(QStringLiteral("target.bin"), path(QStringLiteral("link.bin")));
    auto file = writeUnnamed([&] { writeFileAtomically(path(QStringLiteral("link.bin")), kNew); });
    // Replacing puts a regular file at the link's own name rather than writing into the link's
    // target, which keeps kPrevious.
    file->nameReplacing(path(QStringLiteral("link.bin")));
    EXPECT_FALSE(QFileInfo(path(QStringLiteral("link.bin"))).isSymLink());
    EXPECT_EQ(readAll(path(QStringLiteral("link.bin"))), kNew);
    EXPECT_EQ(readAll(path(QStringLiteral("target.bin"))), kPrevious);

    // The read-only file is refused with EACCES; dropping the still-unnamed file then leaves only
    // the two earlier entries.
    setMode(path(QStringLiteral("target.bin")), 0444);
    file = writeUnnamed([&] { writeFileAtomically(path(QStringLiteral("target.bin")), kNew); });
    EXPECT_EQ(errorOf([&] { file->nameReplacing(path(QStringLiteral("target.bin"))); }),
              QStringLiteral("Cannot create file \"%1\". %2")
                  .arg(path(QStringLiteral("target.bin")), systemReason(EACCES)));
    file.reset();
    EXPECT_EQ(readAll(path(QStringLiteral("target.bin"))), kPrevious);
    EXPECT_EQ(entries(dir()), QStringList({QStringLiteral("link.bin"), QStringLiteral("target.bin")}));
}

} // namespace vantrel
