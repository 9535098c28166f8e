/*
 * Tests the INI reader and writer. Parse turns text into sections and keys, which Get looks up
 * with names in any case. Set and Remove edit them in place, and Serialize writes them back in the
 * order they were first seen. The disk tests drive LoadIniFile and SaveIniFile inside a
 * TempFolder. A missing file loads as empty, while a folder in its place is an error. A save
 * replaces the whole file, follows a symbolic link, keeps the file's permissions, and leaves
 * nothing behind when a write fails part way.
 */
#include "settings/ini_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Each case parses its own text and asks for one key. nullopt means the key must be absent, while
// "" means it is present with an empty value; the streamed name tells which case failed.
TEST(IniFile, ReadsToleratingBadLinesAndLineEnds) {
    struct Case {
        const char* name;
        std::string text;
        const char* section;
        const char* key;
        std::optional<std::string> expected;
    };
    // The table fixes these rules. With a repeated key the first value wins. A header that reopens
    // a section adds to it. Lines starting with ; or # are comments. A line without = and a header
    // without ] are skipped without changing the current section, so k after "[B" still lands in
    // A. Keys before any header are dropped. The "binary noise" text is built with an explicit
    // length of 12 so that its NUL byte is kept.
    const Case cases[] = {
        {"crlf", "[A]\r\nk=v\r\n", "A", "k", "v"},
        {"lone cr", "[A]\rk=v\rj=w", "A", "j", "w"},
        {"bom", "\xEF\xBB\xBF[A]\nk=v\n", "A", "k", "v"},
        {"blanks trimmed", "  [ A ]  \n  k  =  two words  \n", "A", "k", "two words"},
        {"any case", "[Police]\nNom=Arial\n", "POLICE", "nom", "Arial"},
        {"empty value", "[A]\nk=\n", "A", "k", ""},
        {"equals in value", "[A]\nk=a=b\n", "A", "k", "a=b"},
        {"quotes kept", "[A]\nk=\"a, b\",c\n", "A", "k", "\"a, b\",c"},
        {"first of twice", "[A]\nk=1\nk=2\n", "A", "k", "1"},
        {"section resumed", "[A]\nk=1\n[B]\n[A]\nj=2\n", "A", "j", "2"},
        {"comment", "[A]\n;k=1\n#k=2\n", "A", "k", std::nullopt},
        {"no equals", "[A]\ngarbage line\nk=v\n", "A", "k", "v"},
        {"before a section", "k=v\n[A]\n", "A", "k", std::nullopt},
        {"unclosed header", "[A]\n[B\nk=v\n", "A", "k", "v"},
        {"binary noise", std::string("[A]\n\0\xff=\x01\nk=v", 12), "A", "k", "v"},
        {"missing section", "[A]\nk=v\n", "B", "k", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IniFile::Parse(c.text).Get(c.section, c.key), c.expected) << c.name;
}

// Section and key names match in any case, so Set("b", "X") updates the existing x of [B] and
// keeps the spelling already stored. New keys go after a section's existing keys, and a new
// section goes after the last one.
TEST(IniFile, SetKeepsOrderAndSerializedTextReadsBack) {
    IniFile file = IniFile::Parse("[B]\nx=1\ny=2\n[A]\nz=3\n");
    file.Set("b", "X", "changed");
    file.Set("A", "new", "4");
    file.Set("C", "k", "  padded  ");
    // Remove reports whether the key was there: true the first time, false once it is gone.
    EXPECT_TRUE(file.Remove("B", "y"));
    EXPECT_FALSE(file.Remove("B", "y"));
    const std::string text = file.Serialize();
    // Sections are separated by one blank line and the text ends with a single newline. The padded
    // value is written without its outer spaces, matching the trimming that Parse applies.
    EXPECT_EQ(text, "[B]\nx=changed\n\n[A]\nz=3\nnew=4\n\n[C]\nk=padded\n");
    // Parsing the serialized text and serializing again gives the same bytes, so the format is a
    // fixed point of the round trip.
    EXPECT_EQ(IniFile::Parse(text).Serialize(), text);
}

TEST(IniFile, ValueCannotForgeLines) {
    IniFile file;
    // By the time the file is reread, each CR and each LF in the value has become one space. The
    // value therefore stays on one line, and the would-be [Police] header is read back as plain
    // value text.
    file.Set("Browser", "Name", "/bin/x\r\n[Police]\nNom=Evil");
    const IniFile reread = IniFile::Parse(file.Serialize());
    EXPECT_FALSE(reread.Get("Police", "Nom").has_value());
    EXPECT_EQ(reread.Get("Browser", "Name"), "/bin/x  [Police] Nom=Evil");
}

// A missing file is not an error: ok() holds, found is false and no sections are loaded.
TEST(IniFileDisk, MissingFileIsEmptyAndUnreadableIsAnError) {
    TempFolder folder;
    const IniLoadResult missing = LoadIniFile(folder.Path("none.ini"));
    EXPECT_TRUE(missing.ok());
    EXPECT_FALSE(missing.found);
    EXPECT_TRUE(missing.file.Sections().empty());

    // Naming the folder itself makes the read fail, which LoadIniFile reports through ok() rather
    // than as an empty file.
    const IniLoadResult folderInstead = LoadIniFile(folder.Path());
    EXPECT_FALSE(folderInstead.ok());
}

TEST(IniFileDisk, SaveCreatesFoldersAndReplacesTheWholeFile) {
    TempFolder folder;
    // Neither folder exists yet. SaveIniFile returns "" on success and an error message otherwise.
    const fs::path path = fs::path(folder.Path()) / "Orvanne" / "Quillmark.ini";
    IniFile file;
    file.Set("A", "k", "long value that will shrink");
    ASSERT_EQ(SaveIniFile(path, file), "");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    file.Set("A", "k", "v");
    // The new value is shorter than the old one, so the check below catches any leftover tail of
    // the earlier text.
    ASSERT_EQ(SaveIniFile(path, file), "");
    EXPECT_EQ(folder.Read("Orvanne/Quillmark.ini"), "[A]\nk=v\n");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // Nothing but the file is left in its folder.
    EXPECT_EQ(folder.Names("Orvanne"), std::set<std::string>{"Quillmark.ini"});
}

TEST(IniFileDisk, SaveThroughALinkReplacesTheLinkedFile) {
    TempFolder folder;
    const std::string real = folder.Write("real.ini", "[A]\nk=old\n");
    const fs::path link = folder.Path("link.ini");
    fs::create_symlink(real, link);
    IniFile file;
    file.Set("A", "k", "new");
    // The save goes through the link: the target gets the new text and the link is not swapped for
    // a regular file.
    ASSERT_EQ(SaveIniFile(link, file), "");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(folder.Read("real.ini"), "[A]\nk=new\n");
}

// A write that fails half way (here: the file size limit, which holds even
// for root) must leave the old file whole and no temporary file behind.
TEST(IniFileDisk, FailedWriteLeavesTheOldFileIntact) {
    TempFolder folder;
    const std::string old = "[A]\nk=old\n";
    const std::string path = folder.Write("settings.ini", old);
    IniFile big;
    // 100000 bytes is far beyond the 4096-byte size limit set below, so the write must fail part
    // way.
    big.Set("A", "k", std::string(100000, 'x'));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, a write over the limit fails with an error instead of ending the test
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string error = SaveIniFile(path, big);
    // The limit and the handler are restored before any expectation runs, so later tests write
    // without the limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_NE(error, "");
    EXPECT_EQ(folder.Read("settings.ini"), old);
    // Names lists the whole folder, so a temporary file left by the failed save would show up
    // here.
    EXPECT_EQ(folder.Names(), std::set<std::string>{"settings.ini"});
}

TEST(IniFileDisk, UnwritablePlaceIsReportedNotThrown) {
    TempFolder folder;
    const std::string plainFile = folder.Write("file", "x");
    // Folders cannot be made under a regular file. Both bad targets must come back as non-empty
    // messages, without an exception.
    EXPECT_NE(SaveIniFile(fs::path(plainFile) / "sub" / "a.ini", IniFile()), "");
    EXPECT_NE(SaveIniFile(folder.Path(), IniFile()), ""); // a folder is the target
}

} // namespace
} // namespace qm
