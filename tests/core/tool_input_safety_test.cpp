/*
 * Checks that tool commands refuse input they must not act on, and that they name unreadable files
 * with the reason. Refused input includes text holding a NUL byte (unless --truncate-at-nul), a
 * folder, a named pipe, and project entries that are not pages of the project's own folder. Paths
 * that are not UTF-8 or that hold control bytes are shown escaped, and PrintablePath and
 * MessageNamingFile are checked directly. The ToolProjects fixture points XDG_CONFIG_HOME at its
 * folder, so no settings are found.
 */
#include "batch_files.h"
#include "temp_folder.h"
#include "tool_command.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include <unistd.h>

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::RunToolCommand;
using test::ToolRun;

// Standard output gets a NUL-cut text no more than a file in place does:
// the file (or standard input) is refused unless --truncate-at-nul.
TEST(ToolInputSafety, CommandsWritingToStandardOutputRefuseANulByte) {
    test::TempFolder folder;
    // The explicit length keeps the NUL byte and the bytes after it in the string.
    const std::string bytes("caf\xe9\0rest", 8);
    const std::string path = folder.Write("n.html", bytes);
    const struct {
        const char* name;
        // All the commands share this signature, so any of them fits the field.
        decltype(&tool::RunEntities) command;
        std::vector<std::string> args;
        std::string input;
    } cases[] = {
        {"entities FILE", tool::RunEntities, {path}, ""},
        {"compact, standard input", tool::RunCompact, {}, bytes},
        {"strip-tags FILE", tool::RunStripTags, {path}, ""},
        {"replace FILE", tool::RunReplace, {"a", "b", path}, ""},
        {"tables FILE", tool::RunTables, {path}, ""},
        {"rtf FILE", tool::RunRtf, {path}, ""},
    };
    // Each command is run twice: first as given, where it must fail with nothing on standard
    // output, then with --truncate-at-nul, where it must succeed with some output.
    for (const auto& c : cases) {
        const ToolRun refused = RunToolCommand(c.command, c.args, c.input);
        EXPECT_EQ(refused.exit, 1) << c.name;
        EXPECT_TRUE(refused.out.empty()) << c.name;
        EXPECT_NE(refused.err.find("contains a NUL byte"), std::string::npos)
            << c.name << ": " << refused.err;
        std::vector<std::string> cut = c.args;
        // The option goes at the front, ahead of the file argument and, for replace, ahead of the
        // find and replace texts.
        cut.insert(cut.begin(), "--truncate-at-nul");
        const ToolRun truncated = RunToolCommand(c.command, cut, c.input);
        EXPECT_EQ(truncated.exit, 0) << c.name << ": " << truncated.err;
        EXPECT_FALSE(truncated.out.empty()) << c.name;
    }
    // Neither run changes the file on disk, since these commands write only to standard output.
    EXPECT_EQ(folder.Read("n.html"), bytes);
}

// "cannot read" says why, in the window's French, and a name that is not
// UTF-8 (or holds control characters) is shown escaped.
TEST(ToolInputSafety, UnreadableFilesAreNamedWithTheReason) {
    test::TempFolder folder;
    fs::create_directory(folder.Path("dir.html"));
    ::mkfifo(folder.Path("pipe.html").c_str(), 0600);
    const struct {
        std::string file;
        std::string expected;
    } cases[] = {
        {folder.Path("missing.html"), "Lecture impossible du fichier [" +
                                          folder.Path("missing.html") +
                                          "] : dossier ou fichier introuvable.\n"},
        {folder.Path("dir.html"), "Lecture impossible du fichier [" + folder.Path("dir.html") +
                                      "] : ce nom d\xc3\xa9signe un dossier.\n"},
        {folder.Path("pipe.html"), "Lecture impossible du fichier [" + folder.Path("pipe.html") +
                                       "] : ce n'est pas un fichier ordinaire.\n"},
        {folder.Path("bad\xff\x1b[2J.html"), "Lecture impossible du fichier [" + folder.Path("") +
                                                 "/bad\\xff\\x1b[2J.html] : dossier ou fichier "
                                                 "introuvable.\n"},
    };
    // Both entities and rtf must give the same reason for each file.
    for (const auto& c : cases) {
        for (const auto command : {tool::RunEntities, tool::RunRtf}) {
            const ToolRun run = RunToolCommand(command, {c.file});
            EXPECT_EQ(run.exit, 1) << c.file;
            // The text up to the first ": " names the program and command and differs between the
            // two commands, so only the part after it is compared.
            const auto colon = run.err.find(": ");
            ASSERT_NE(colon, std::string::npos) << run.err;
            EXPECT_EQ(run.err.substr(colon + 2), c.expected);
        }
    }
    // A backslash is doubled, so an escape such as \xff in a printed name cannot be mistaken for a
    // literal backslash; UTF-8 letters are kept.
    EXPECT_EQ(tool::PrintablePath("\xc3\xa9t\xc3\xa9\\x"), "\xc3\xa9t\xc3\xa9\\\\x");
    // A write failure's message: its own words converted, the name escaped.
    EXPECT_EQ(tool::MessageNamingFile("Erreur \xe0 l'\xe9" "criture de /t/\xff.htm.", "/t/\xff.htm"),
              "Erreur \xc3\xa0 l'\xc3\xa9" "criture de /t/\\xff.htm.");
    // With an empty name, only the message is converted from Windows-1252 to UTF-8.
    EXPECT_EQ(tool::MessageNamingFile("\xe9t\xe9", ""), "\xc3\xa9t\xc3\xa9");
}

class ToolProjects : public ::testing::Test {
  protected:
    // The folder member is constructed before this body runs, so its path is ready to use here.
    ToolProjects() { ::setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1); }
    test::TempFolder folder;
};

// A project's relative entries are its own folder's files, not the current
// folder's, and only pages are rewritten: a downloaded project never makes
// the tool rewrite a shell start-up file, even through a link.
TEST_F(ToolProjects, OnlyThePagesOfTheProjectFolderAreRewritten) {
    // The site folder holds a page, a shell start-up file, a .TXT file and a link named like a
    // page. A second folder serves as the current folder and holds its own a.html.
    fs::create_directory(folder.Path("site"));
    fs::create_directory(folder.Path("cwd"));
    folder.Write("site/a.html", "x  y");
    folder.Write("cwd/a.html", "current  folder");
    folder.Write("site/.bashrc", "alias  ls=rm");
    folder.Write("site/notes.TXT", "a  b");
    fs::create_symlink(folder.Path("site/.bashrc"), folder.Path("site/link.html"));
    // The entries are, in order: a relative page, the start-up file, the .TXT file, the link, and
    // the start-up file's absolute path. The closing line is a number.
    const std::string proj =
        folder.Write("site/site.proj", "a.html\r\n.bashrc\r\nnotes.TXT\r\nlink.html\r\n" +
                                           folder.Path("site/.bashrc") + "\r\n-1");
    const fs::path before = fs::current_path();
    // The current folder is moved so that a relative entry resolved against it would hit
    // cwd/a.html instead of site/a.html.
    fs::current_path(folder.Path("cwd"));
    const ToolRun run = RunToolCommand(tool::RunCompact, {"--project", proj});
    // The current folder is put back right after the run, before any check.
    fs::current_path(before);
    // Exit 1 comes from the refused entries, while the pages are still rewritten.
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(folder.Read("site/a.html"), "x y");
    // notes.TXT is rewritten, so this extension counts as a page. The start-up file stays
    // unchanged whether it is listed directly, by absolute path or through link.html.
    EXPECT_EQ(folder.Read("site/notes.TXT"), "a b");
    EXPECT_EQ(folder.Read("cwd/a.html"), "current  folder");
    EXPECT_EQ(folder.Read("site/.bashrc"), "alias  ls=rm");
    for (const std::string& skipped : {folder.Path("site/.bashrc") + ": not a page",
                                      folder.Path("site/link.html") + ": not a page"})
        EXPECT_NE(run.err.find(skipped), std::string::npos) << skipped << "\n" << run.err;
}

// An empty project leaves nothing to do, which is no error.
TEST_F(ToolProjects, AnEmptyProjectIsNothingToDo) {
    // A zero-byte project lists nothing, so the command has no work, prints nothing and exits 0.
    const std::string proj = folder.Write("empty.proj", "");
    const ToolRun run = RunToolCommand(tool::RunCompact, {"--project", proj});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // -i with no file names is still a usage error, unlike an empty project.
    EXPECT_EQ(RunToolCommand(tool::RunCompact, {"-i"}).exit, 2); // "-i" alone still is
}

} // namespace
} // namespace qm
