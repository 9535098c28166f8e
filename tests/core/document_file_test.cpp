/*
 * Tests reading and saving document files on disk. It covers line-end and NUL handling on read,
 * backup rotation, failure messages, temporary-file modes, stale temporaries and links on save,
 * and the path helpers for backups, floppy drives, disk space and read-only files. Each test works
 * in its own TempFolder and checks both the contents and the exact set of names left behind, so
 * any stray temporary or backup file fails the test. Two RAII helpers change process-wide state
 * for the length of one test: WriteFault sets the writer's test hook and Umask sets the process
 * umask, and each restores its state in its destructor.
 */
#include "editor/document_file.h"
#include "files/new_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// LF and a lone CR both become CR LF, every other byte is kept, and the text stops at the first
// NUL with hadNul set. fileSize is still the full size on disk: 8 for "ab\nc\0d\ne", whose text is
// only "ab\r\nc". Strings holding NUL are built with an explicit length, because a literal would
// end at the NUL.
TEST(ReadDocumentFile, KeepsBytesUpToNulAndMakesEveryLineEndCrLf) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
        bool hadNul;
    };
    const Case cases[] = {
        {"crlf kept", "a\r\nb", "a\r\nb", false},
        {"lf becomes crlf", "a\nb\n", "a\r\nb\r\n", false},
        {"lone cr ends a line", "a\rb\r", "a\r\nb\r\n", false},
        {"cp1252 bytes as they are", "\xe9t\xe9\r\n", "\xe9t\xe9\r\n", false},
        {"nul ends the text", std::string("ab\nc\0d\ne", 8), "ab\r\nc", true},
        {"nul first", std::string("\0abc", 4), "", true},
        {"empty file", "", "", false},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const auto content = ReadDocumentFile(folder.Write("doc.html", c.bytes));
        ASSERT_TRUE(content) << c.name;
        EXPECT_EQ(content->text, c.text) << c.name;
        EXPECT_EQ(content->hadNul, c.hadNul) << c.name;
        EXPECT_EQ(content->fileSize, c.bytes.size()) << c.name;
    }
}

// A missing path and a folder both give no content.
TEST(ReadDocumentFile, NothingForMissingFileOrFolder) {
    TempFolder folder;
    EXPECT_FALSE(ReadDocumentFile(folder.Path("missing.html")));
    EXPECT_FALSE(ReadDocumentFile(folder.Path()));
    const std::string locked = folder.Write("locked.html", "secret");
    fs::permissions(locked, fs::perms::all, fs::perm_options::remove);
    // The locked file is checked only if a plain ifstream also fails on it, since a user with full
    // rights can read it despite the cleared permissions.
    if (!std::ifstream(locked)) { // unless run with all rights
        EXPECT_FALSE(ReadDocumentFile(locked));
    }
}

// Fixture giving each test a fresh folder; Target is page.html inside it.
class SaveDocumentTextTest : public ::testing::Test {
  protected:
    std::string Target() const { return folder.Path("page.html"); }
    TempFolder folder;
};

// With backup on, the old page.html replaces page.bak and the older backup is gone. The new text
// has its LF turned into CR LF, and no temporary file may remain.
TEST_F(SaveDocumentTextTest, WritesCrLfTextAndRotatesTheBackup) {
    folder.Write("page.html", "old\r\n");
    folder.Write("page.bak", "older\r\n");
    const FileWriteResult result = SaveDocumentText(Target(), "new\nline\r\n", true);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(folder.Read("page.html"), "new\r\nline\r\n");
    EXPECT_EQ(folder.Read("page.bak"), "old\r\n");
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"page.bak", "page.html"}));
}

// A backup is rotated only when asked for and when the document already exists. The first save has
// nothing to back up, and the second passes false, so page.bak keeps its text.
TEST_F(SaveDocumentTextTest, WithoutBackupOrWithoutOldFileTheBackupIsLeftAlone) {
    folder.Write("page.bak", "older");
    ASSERT_TRUE(SaveDocumentText(Target(), "first", true).ok); // nothing to back up yet
    EXPECT_EQ(folder.Read("page.bak"), "older");
    ASSERT_TRUE(SaveDocumentText(Target(), "second", false).ok);
    EXPECT_EQ(folder.Read("page.html"), "second");
    EXPECT_EQ(folder.Read("page.bak"), "older");
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"page.bak", "page.html"}));
}

// BackupPathFor("notes.bak") is the document itself, so the save must end with the new text rather
// than the old text copied over it as a backup.
TEST_F(SaveDocumentTextTest, FileNamedLikeItsBackupKeepsTheNewText) {
    const std::string path = folder.Write("notes.bak", "old");
    ASSERT_TRUE(SaveDocumentText(path, "new", true).ok);
    EXPECT_EQ(folder.Read("notes.bak"), "new");
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"notes.bak"}));
}

// Each row arranges one obstacle in a fresh folder and then saves with backup on. The save must
// fail and its error must contain namedFile, which is the backup's name in the first row.
// page.html must keep its text and the folder its names. In the accented row, the UTF-8 file name
// must appear as Windows-1252 bytes right after a slash and just before the closing bracket.
TEST_F(SaveDocumentTextTest, FailuresLeaveFileAndBackupIntactAndNameTheFile) {
    struct Case {
        const char* name;
        // A plain function pointer, so every arrange lambda must capture nothing.
        void (*arrange)(const TempFolder&);
        const char* target;
        const char* namedFile;
    };
    const Case cases[] = {
        {"backup name is a folder",
         [](const TempFolder& f) { fs::create_directories(f.Path("page.bak/inside")); },
         "page.html", "page.bak"},
        {"target is a folder",
         [](const TempFolder& f) { fs::create_directory(f.Path("dir.html")); }, "dir.html",
         "dir.html"},
        {"read-only target",
         [](const TempFolder& f) {
             fs::permissions(f.Path("page.html"),
                             fs::perms::owner_write | fs::perms::group_write |
                                 fs::perms::others_write,
                             fs::perm_options::remove);
         },
         "page.html", "page.html"},
        {"missing folder", [](const TempFolder&) {}, "nofolder/page.html", "page.html"},
        // The UTF-8 name reads in the message's Windows-1252 text.
        {"accented target is a folder",
         [](const TempFolder& f) { fs::create_directory(f.Path("\xc3\xa9t\xc3\xa9.html")); },
         "\xc3\xa9t\xc3\xa9.html", "/\xe9t\xe9.html]"},
    };
    for (const Case& c : cases) {
        TempFolder f;
        f.Write("page.html", "good\r\n");
        f.Write("other.bak", "kept");
        c.arrange(f);
        const std::set<std::string> before = f.Names();
        const FileWriteResult result = SaveDocumentText(f.Path(c.target), "lost?", true);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_NE(result.error.find(c.namedFile), std::string::npos)
            << c.name << ": " << result.error;
        EXPECT_EQ(f.Read("page.html"), "good\r\n") << c.name;
        EXPECT_EQ(f.Names(), before) << c.name; // no temporary file left behind
    }
}

// With no write permission on the folder, the temporary file cannot be created. The error must
// name page.html and contain the French access-denied text, and nothing may be left behind.
TEST_F(SaveDocumentTextTest, ReadOnlyFolderFailsWithoutLeftovers) {
    folder.Write("page.html", "good");
    const std::string sub = folder.Path();
    fs::permissions(sub, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // If the probe file opens, permissions are not enforced for this user, so the write bit is
    // restored before skipping to let TempFolder remove the folder.
    if (std::ofstream(folder.Path("probe"))) {
        fs::permissions(sub, fs::perms::owner_write, fs::perm_options::add);
        GTEST_SKIP() << "permissions are not enforced for this user";
    }
    const FileWriteResult result = SaveDocumentText(Target(), "new", true);
    // Restored right after the save and before any check, so the folder stays removable whatever
    // the checks find.
    fs::permissions(sub, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("page.html"), std::string::npos);
    EXPECT_NE(result.error.find("acc\xe8s refus\xe9"), std::string::npos) << result.error;
    EXPECT_EQ(folder.Read("page.html"), "good");
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"page.html"}));
}

// Makes chosen writes of the safe writer fail (or observes them) for one test.
class WriteFault {
  public:
    // Holds no state of its own; the hook stays installed until the destructor installs an empty
    // one, so later tests write normally.
    explicit WriteFault(NewFile::WriteFault fault) {
        NewFile::SetWriteFaultForTests(std::move(fault));
    }
    ~WriteFault() { NewFile::SetWriteFaultForTests({}); }
};

// Restores the process's umask when the test ends.
class Umask {
  public:
    // ::umask returns the previous mask, which is kept and put back on destruction.
    explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
    ~Umask() { ::umask(saved_); }

  private:
    mode_t saved_;
};

// symlink_status reports a link's own mode rather than its target's, and the mask keeps only the
// permission bits.
fs::perms ModeOf(const fs::path& path) {
    return fs::symlink_status(path).permissions() & fs::perms::mask;
}

// Another user must never be able to read the text while it is written: the
// temporary file is owner-only from its creation (even with a umask of 0),
// and the file and its backup end with the document's own mode.
TEST_F(SaveDocumentTextTest, TemporaryCopyIsOwnerOnlyAndTheResultKeepsTheDocumentsMode) {
    // A umask of 0 lets any mode the writer requests through unmasked, so a temporary created
    // wider than owner read/write would show it. An existing document's mode must carry over to
    // both the result and page.bak. A new document ends with 0666.
    const Umask open(0);
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    const auto groupRead = ownerOnly | fs::perms::group_read;
    struct Case {
        const char* name;
        std::optional<fs::perms> existing;
        fs::perms final;
    } cases[] = {
        {"private document", ownerOnly, ownerOnly},
        {"group-readable document", groupRead, groupRead},
        {"new document gets the usual mode", std::nullopt, fs::perms(0666)},
    };
    for (const Case& c : cases) {
        TempFolder f;
        const std::string path = f.Path("page.html");
        if (c.existing) {
            f.Write("page.html", "old");
            fs::permissions(path, *c.existing);
        }
        std::vector<std::pair<std::string, fs::perms>> seen;
        {
            // The observer records each written temporary's name and mode and returns no error, so
            // the save goes ahead.
            const WriteFault observe([&](const fs::path& written) {
                seen.emplace_back(written.filename().string(), ModeOf(written));
                return std::error_code();
            });
            ASSERT_TRUE(SaveDocumentText(path, "secret", true).ok) << c.name;
        }
        // Guards against the hook never running, which would let the loop below pass with nothing
        // checked.
        ASSERT_FALSE(seen.empty()) << c.name;
        for (const auto& [file, mode] : seen) {
            EXPECT_NE(file.find(".~qm"), std::string::npos) << c.name << ": " << file;
            EXPECT_EQ(mode, ownerOnly) << c.name << ": " << file;
        }
        EXPECT_EQ(ModeOf(path), c.final) << c.name;
        if (c.existing) {
            EXPECT_EQ(ModeOf(f.Path("page.bak")), c.final) << c.name;
        }
    }
}

// Leftovers of an interrupted save of this file go with the next save; a
// link planted under a temporary name is neither followed nor removed, and
// other names stay.
TEST_F(SaveDocumentTextTest, TemporaryNamesNeverFollowLinksAndOwnLeftoversGo) {
    // Temporaries are named after the document with ".~qm" plus digits. The regular files ~qm1 and
    // ~qm12 are removed as leftovers. ~qm0 is a link and is neither written through nor removed.
    // ~qmx has no digits, and other.html's leftover belongs to another document, so both stay as
    // well.
    const std::string victim = folder.Write("victim.txt", "victim");
    folder.Write("page.html", "old");
    fs::create_symlink(victim, folder.Path("page.html.~qm0"));
    folder.Write("page.html.~qm1", "stale");
    folder.Write("page.html.~qm12", "stale");
    folder.Write("page.html.~qmx", "not ours");
    folder.Write("other.html.~qm1", "another file's");
    ASSERT_TRUE(SaveDocumentText(Target(), "new", false).ok);
    EXPECT_EQ(folder.Read("page.html"), "new");
    EXPECT_EQ(folder.Read("victim.txt"), "victim");
    EXPECT_EQ(folder.Names(),
              (std::set<std::string>{"other.html.~qm1", "page.html", "page.html.~qm0",
                                     "page.html.~qmx", "victim.txt"}));
    EXPECT_TRUE(fs::is_symlink(folder.Path("page.html.~qm0")));
}

// A page reached through a symbolic link (or a chain of them, relative or
// absolute) is saved into the file the link names; the links stay.
TEST_F(SaveDocumentTextTest, SavingThroughALinkWritesItsTargetAndKeepsTheLink) {
    // relative.html names its target by a relative path, and chain.html names relative.html by an
    // absolute path. Each save must write real/page.html and leave the link as a link.
    fs::create_directory(folder.Path("real"));
    folder.Write("real/page.html", "old");
    fs::create_symlink("real/page.html", folder.Path("relative.html"));
    fs::create_symlink(folder.Path("relative.html"), folder.Path("chain.html"));
    for (const char* link : {"relative.html", "chain.html"}) {
        ASSERT_TRUE(SaveDocumentText(folder.Path(link), std::string("via ") + link, true).ok);
        EXPECT_TRUE(fs::is_symlink(folder.Path(link))) << link;
        EXPECT_EQ(folder.Read("real/page.html"), std::string("via ") + link) << link;
    }
    // The backup is named after the link, not the target, and holds the text written by the
    // previous save; real/ gains no backup.
    EXPECT_EQ(folder.Read("chain.bak"), "via relative.html"); // the backup sits beside the link
    EXPECT_EQ(folder.Names("real"), std::set<std::string>{"page.html"});
}

// A full disk while the backup is copied is reported as such, naming the
// backup, exactly as for the document itself; nothing changes on disk.
TEST_F(SaveDocumentTextTest, FullDiskWhileCopyingTheBackupIsReportedAsDiskFull) {
    // The first pass fails the backup's temporary and the second fails the document's. In both
    // passes the message is the same French disk-full text, naming the file being written, and
    // both files and the folder's names are left unchanged.
    folder.Write("page.html", "good");
    folder.Write("page.bak", "older");
    for (const char* failing : {"page.bak", "page.html"}) {
        const std::string prefix = std::string(failing) + ".~qm";
        const WriteFault full([&](const fs::path& written) {
            // rfind with position 0 is a starts-with test on the temporary's name.
            return written.filename().string().rfind(prefix, 0) == 0
                       ? std::make_error_code(std::errc::no_space_on_device)
                       : std::error_code();
        });
        const FileWriteResult result = SaveDocumentText(Target(), "new", true);
        EXPECT_FALSE(result.ok) << failing;
        EXPECT_EQ(result.error, "Enregistrement impossible du fichier [" + folder.Path(failing) +
                                    "] : espace disque insuffisant.");
        EXPECT_EQ(folder.Read("page.html"), "good");
        EXPECT_EQ(folder.Read("page.bak"), "older");
        EXPECT_EQ(folder.Names(), (std::set<std::string>{"page.bak", "page.html"}));
    }
}

TEST(DocumentFilePaths, BackupNamesAndPathTests) {
    // The last extension of the file name is replaced by ".bak", or ".bak" is appended when the
    // name has none; a dot in a folder name such as site.d does not count.
    const std::pair<std::string, std::string> backups[] = {
        {"C:\\site\\page.html", "C:\\site\\page.bak"},
        {"/site/a.b.htm", "/site/a.b.bak"},
        {"/site.d/readme", "/site.d/readme.bak"},
        {"page", "page.bak"},
    };
    for (const auto& [path, backup] : backups)
        EXPECT_EQ(BackupPathFor(path), backup) << path;

    // True only for drive A or B, in either case, at the very start and followed by nothing or a
    // separator; "a:page.htm" and a drive letter after a slash are false.
    const std::pair<const char*, bool> floppies[] = {
        {"A:\\page.htm", true},         {"b:/page.htm", true},   {"A:", true},
        {"C:\\page.htm", false},        {"/A:/page.htm", false}, {"a:page.htm", false},
        {"/media/floppy/a.htm", false},
    };
    for (const auto& [path, floppy] : floppies)
        EXPECT_EQ(IsFloppyPath(path), floppy) << path;

    // True when the name contains a backslash or slash separator.
    EXPECT_FALSE(HasDirectoryPart("SansNom.html"));
    EXPECT_TRUE(HasDirectoryPart("C:\\page.html"));
    EXPECT_TRUE(HasDirectoryPart("/home/page.html"));
}

// The three numbers act as free space, new size and old size. Room is lacking only when free space
// plus the old file's size is below the new size: 10 plus 45 covers 50, and 0 plus 20 covers 10.
TEST(DocumentFilePaths, DiskSpaceCountsTheRoomTheOldFileGivesBack) {
    EXPECT_FALSE(LacksDiskSpace(100, 50, 0));
    EXPECT_TRUE(LacksDiskSpace(10, 50, 0));
    EXPECT_FALSE(LacksDiskSpace(10, 50, 45));
    EXPECT_FALSE(LacksDiskSpace(0, 10, 20)); // a shorter text needs no room
}

// A missing file is not read-only; only clearing the owner's write bit on an existing file makes
// it so.
TEST(DocumentFilePaths, ReadOnlyOnlyForExistingFilesWithoutWriteBit) {
    TempFolder folder;
    const std::string path = folder.Write("a.html", "x");
    EXPECT_FALSE(IsReadOnlyFile(path));
    EXPECT_FALSE(IsReadOnlyFile(folder.Path("missing.html")));
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_TRUE(IsReadOnlyFile(path));
}

} // namespace
} // namespace qm
