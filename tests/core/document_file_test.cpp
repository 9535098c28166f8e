#include "editor/document_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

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

TEST(ReadDocumentFile, NothingForMissingFileOrFolder) {
    TempFolder folder;
    EXPECT_FALSE(ReadDocumentFile(folder.Path("missing.html")));
    EXPECT_FALSE(ReadDocumentFile(folder.Path()));
    const std::string locked = folder.Write("locked.html", "secret");
    fs::permissions(locked, fs::perms::all, fs::perm_options::remove);
    if (!std::ifstream(locked)) { // unless run with all rights
        EXPECT_FALSE(ReadDocumentFile(locked));
    }
}

class SaveDocumentTextTest : public ::testing::Test {
  protected:
    std::string Target() const { return folder.Path("page.html"); }
    TempFolder folder;
};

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

TEST_F(SaveDocumentTextTest, WithoutBackupOrWithoutOldFileTheBackupIsLeftAlone) {
    folder.Write("page.bak", "older");
    ASSERT_TRUE(SaveDocumentText(Target(), "first", true).ok); // nothing to back up yet
    EXPECT_EQ(folder.Read("page.bak"), "older");
    ASSERT_TRUE(SaveDocumentText(Target(), "second", false).ok);
    EXPECT_EQ(folder.Read("page.html"), "second");
    EXPECT_EQ(folder.Read("page.bak"), "older");
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"page.bak", "page.html"}));
}

TEST_F(SaveDocumentTextTest, FileNamedLikeItsBackupKeepsTheNewText) {
    const std::string path = folder.Write("notes.bak", "old");
    ASSERT_TRUE(SaveDocumentText(path, "new", true).ok);
    EXPECT_EQ(folder.Read("notes.bak"), "new");
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"notes.bak"}));
}

TEST_F(SaveDocumentTextTest, FailuresLeaveFileAndBackupIntactAndNameTheFile) {
    struct Case {
        const char* name;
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

TEST_F(SaveDocumentTextTest, ReadOnlyFolderFailsWithoutLeftovers) {
    folder.Write("page.html", "good");
    const std::string sub = folder.Path();
    fs::permissions(sub, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    if (std::ofstream(folder.Path("probe"))) {
        fs::permissions(sub, fs::perms::owner_write, fs::perm_options::add);
        GTEST_SKIP() << "permissions are not enforced for this user";
    }
    const FileWriteResult result = SaveDocumentText(Target(), "new", true);
    fs::permissions(sub, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("page.html"), std::string::npos);
    EXPECT_NE(result.error.find("acc\xe8s refus\xe9"), std::string::npos) << result.error;
    EXPECT_EQ(folder.Read("page.html"), "good");
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"page.html"}));
}

TEST(DocumentFilePaths, BackupNamesAndPathTests) {
    const std::pair<std::string, std::string> backups[] = {
        {"C:\\site\\page.html", "C:\\site\\page.bak"},
        {"/site/a.b.htm", "/site/a.b.bak"},
        {"/site.d/readme", "/site.d/readme.bak"},
        {"page", "page.bak"},
    };
    for (const auto& [path, backup] : backups)
        EXPECT_EQ(BackupPathFor(path), backup) << path;

    const std::pair<const char*, bool> floppies[] = {
        {"A:\\page.htm", true},         {"b:/page.htm", true},   {"A:", true},
        {"C:\\page.htm", false},        {"/A:/page.htm", false}, {"a:page.htm", false},
        {"/media/floppy/a.htm", false},
    };
    for (const auto& [path, floppy] : floppies)
        EXPECT_EQ(IsFloppyPath(path), floppy) << path;

    EXPECT_FALSE(HasDirectoryPart("SansNom.html"));
    EXPECT_TRUE(HasDirectoryPart("C:\\page.html"));
    EXPECT_TRUE(HasDirectoryPart("/home/page.html"));
}

TEST(DocumentFilePaths, DiskSpaceCountsTheRoomTheOldFileGivesBack) {
    EXPECT_FALSE(LacksDiskSpace(100, 50, 0));
    EXPECT_TRUE(LacksDiskSpace(10, 50, 0));
    EXPECT_FALSE(LacksDiskSpace(10, 50, 45));
    EXPECT_FALSE(LacksDiskSpace(0, 10, 20)); // a shorter text needs no room
}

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
