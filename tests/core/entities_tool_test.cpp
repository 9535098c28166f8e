/*
 * Runs the command-line entities tool in-process through test::RunToolCommand and checks its exit
 * code, standard output and standard error, all captured in a ToolRun. With no file, or with "-",
 * the tool reads standard input and writes the converted text to standard output, with a count
 * line on standard error. With -i it rewrites each named file and prints one count line per file,
 * in argument order. File tests build their files in a TempFolder and read them back to check
 * bytes, line ends, byte-order marks, symbolic links, and that no extra files were left behind.
 * The NUL-byte refusal is also checked for two other in-place commands.
 */
#include "temp_folder.h"
#include "tool_command.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace qm {
namespace {

using test::ToolRun;

// Lets each test pass only its arguments and, optionally, the bytes sent to standard input. The
// empty default suits runs that work on files.
ToolRun RunEntitiesTool(const std::vector<std::string>& args, const std::string& input = {}) {
    return test::RunToolCommand(tool::RunEntities, args, input);
}

TEST(ToolEntities, ConvertsStandardInputAsAnOpenedDocument) {
    // The explicit length 18 keeps the NUL and "tail" inside the first input. --truncate-at-nul
    // drops everything from the NUL on, and the byte inside the HTML comment is not converted, so
    // only one conversion is counted. In the second case "&amp;eacute;" ends as a single byte and
    // counts two returns, with CR LF kept. A reverse run with nothing to undo still prints a zero
    // count and exits 0.
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string out;
        std::string err;
    } cases[] = {
        {{"--truncate-at-nul"},
         std::string("caf\xe9\n<!--\xe9-->\0tail", 18),
         "caf&eacute;\n<!--\xe9-->",
         "1 conversion(s) a/ont été effectuée(s).\n"},
        {{"--reverse", "-"},
         "&amp;eacute;\r\n",
         "\xe9\r\n",
         "2 retour(s) de conversion a/ont été effectué(s).\n"},
        {{"--reverse"}, "plain", "plain", "0 retour(s) de conversion a/ont été effectué(s).\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunEntitiesTool(c.args, c.input);
        EXPECT_EQ(run.exit, 0);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(ToolEntities, ConvertsFilesInPlaceAndLeavesUnchangedOnesUntouched) {
    test::TempFolder folder;
    // The two convertible bytes give the count of 2 reported for this file.
    const std::string changed = folder.Write("a.html", "\xe9t\xe9\n");
    const std::string unchanged = folder.Write("b.html", "plain\nlines\n");
    // With -i nothing goes to standard output. Counts go to standard error, one line per file in
    // argument order, including a zero line for the file that had nothing to convert.
    const ToolRun run = RunEntitiesTool({"-i", changed, unchanged});
    EXPECT_EQ(run.exit, 0);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(run.err, changed + ": 2 conversion(s) a/ont été effectuée(s).\n" + unchanged +
                           ": 0 conversion(s) a/ont été effectuée(s).\n");
    EXPECT_EQ(folder.Read("a.html"), "&eacute;t&eacute;\n"); // LF kept
    EXPECT_EQ(folder.Read("b.html"), "plain\nlines\n"); // not rewritten with CR LF
    // Only the two written files remain, so writing in place leaves no temporary or backup file in
    // the folder.
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"a.html", "b.html"}));

    // Reversing the file restores its first bytes, so the two directions undo each other on this
    // text.
    EXPECT_EQ(RunEntitiesTool({"--reverse", "-i", changed}).exit, 0);
    EXPECT_EQ(folder.Read("a.html"), "\xe9t\xe9\n");
}

// The editor's reading stops at a NUL byte: writing that back would lose the
// rest of the file, so -i refuses it unless told to cut it there.
TEST(ToolEntities, InPlaceRefusesAFileWithANulUnlessToldToCutIt) {
    test::TempFolder folder;
    // The length 10 keeps the NUL and the bytes after it, which would be lost if the file were cut
    // there.
    const std::string bytes("caf\xe9\0rest\xe9", 10);
    const std::string path = folder.Write("n.html", bytes);
    const std::string plain = folder.Write("p.html", "\xe9");
    // The NUL file comes first to show that a refusal does not stop the run: the exit is 1, but
    // the later file is still converted.
    const ToolRun refused = RunEntitiesTool({"-i", path, plain});
    EXPECT_EQ(refused.exit, 1);
    EXPECT_NE(refused.err.find(path + " contains a NUL byte"), std::string::npos) << refused.err;
    EXPECT_EQ(folder.Read("n.html"), bytes);
    EXPECT_EQ(folder.Read("p.html"), "&eacute;"); // the other file was still converted
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"n.html", "p.html"}));

    // With the flag, the tail after the NUL is dropped and the part before it is converted.
    const ToolRun cut = RunEntitiesTool({"-i", "--truncate-at-nul", path});
    EXPECT_EQ(cut.exit, 0) << cut.err;
    EXPECT_EQ(folder.Read("n.html"), "caf&eacute;");
    // Every in-place command shares the rule.
    for (const auto command : {tool::RunCompact, tool::RunStripTags}) {
        // The file is written again before each command because the cut run above replaced its
        // bytes.
        folder.Write("n.html", bytes);
        const ToolRun other = test::RunToolCommand(command, {"-i", path});
        EXPECT_EQ(other.exit, 1);
        EXPECT_NE(other.err.find(path + " contains a NUL byte"), std::string::npos) << other.err;
        EXPECT_EQ(folder.Read("n.html"), bytes);
    }
    // Even without a character to convert, a cut file is written cut.
    folder.Write("n.html", std::string("ab\0c", 4));
    EXPECT_EQ(RunEntitiesTool({"-i", "--truncate-at-nul", path}).exit, 0);
    EXPECT_EQ(folder.Read("n.html"), "ab");
}

// In place through a symbolic link: the linked file changes, the link stays.
TEST(ToolEntities, InPlaceThroughALinkWritesTheLinkedFile) {
    test::TempFolder folder;
    const std::string real = folder.Write("real.html", "\xe9");
    const std::string link = folder.Path("link.html");
    // The relative target resolves against the link's own folder, so the link points at the file
    // in the same TempFolder.
    std::filesystem::create_symlink("real.html", link);
    EXPECT_EQ(RunEntitiesTool({"-i", link}).exit, 0);
    // The link is still a link afterwards, so the converted text went to its target instead of
    // replacing the link with a plain file.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(folder.Read("real.html"), "&eacute;");
}

TEST(ToolEntities, ReportsBadArgumentsAndUnreadableFiles) {
    test::TempFolder folder;
    const std::string good = folder.Write("good.html", "\xe9");
    const std::string missing = folder.Path("missing.html");
    const struct {
        std::vector<std::string> args;
        int exit;
    } cases[] = {
        {{"--bogus"}, 2},           {{"-i"}, 2}, {{good, good}, 2}, {{missing}, 1},
        {{"-i", missing, good}, 1},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunEntitiesTool(c.args);
        // Failures are tagged with the first argument so the failing case can be told apart.
        EXPECT_EQ(run.exit, c.exit) << c.args[0];
        EXPECT_TRUE(run.out.empty()) << c.args[0];
        EXPECT_FALSE(run.err.empty()) << c.args[0];
    }
    // The readable file after the missing one was still converted.
    EXPECT_EQ(folder.Read("good.html"), "&eacute;");
}

TEST(ToolEntities, Utf8FilesStayUtf8WithTheirMarkAndLineEnds) {
    test::TempFolder folder;
    // The text starts with a byte-order mark, followed by a two-byte UTF-8 character and a
    // three-byte one. Only the two-byte one is converted, and the mark, the other character and
    // the LF stay as they are.
    const std::string page = folder.Write("u.html", "\xEF\xBB\xBF\xc3\xa9 \xe4\xb8\xad\n");
    ASSERT_EQ(RunEntitiesTool({"-i", page}).exit, 0);
    EXPECT_EQ(folder.Read("u.html"), "\xEF\xBB\xBF&eacute; \xe4\xb8\xad\n");
    ASSERT_EQ(RunEntitiesTool({"--reverse", "-i", page}).exit, 0);
    EXPECT_EQ(folder.Read("u.html"), "\xEF\xBB\xBF\xc3\xa9 \xe4\xb8\xad\n");
}

} // namespace
} // namespace qm
