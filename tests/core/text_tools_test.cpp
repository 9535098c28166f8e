/*
 * Runs the tool's text commands (compact, strip-tags, replace, tables) through RunToolCommand with
 * arguments and standard input, and checks exit code, standard output and standard error. One
 * table-driven test covers reading standard input and writing standard output. The other tests
 * work on real files in a TempFolder, with XDG_CONFIG_HOME pointed at that folder so no settings
 * are found. Exit code 0 means success, 1 means a file failed, and 2 means bad usage with the
 * usage text on standard error.
 */
#include "temp_folder.h"
#include "tool_command.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace qm {
namespace {

using test::RunToolCommand;
using test::ToolRun;

// Each case names a command function, its arguments and input, and the expected output, report and
// exit code. In "replace whole word", "catalog" is skipped but "Cat" matches because case is
// ignored without --match-case, so the count is 2. In the --match-case case, the UTF-8 argument
// matches the Windows-1252 bytes of the input, while the upper-case form is left alone.
TEST(ToolTextCommands, StandardInputToStandardOutput) {
    const struct {
        const char* name;
        // Every command shares RunCompact's signature, so one pointer type fits them all.
        decltype(&tool::RunCompact) command;
        std::vector<std::string> args;
        // err is compared exactly only for a case that succeeds; a failing case need only print
        // the usage.
        std::string input, out, err;
        // Every failing case here expects 2, the code for bad usage such as an empty find text, a
        // missing replacement or an unknown option.
        int exit;
    } cases[] = {
        {"compact", tool::RunCompact, {}, "<P>\nHello\nworld</P>", "<P> Hello world</P>", "", 0},
        {"strip-tags",
         tool::RunStripTags,
         {"--truncate-at-nul", "-"},
         std::string("a <b>c</b>\0<i>", 14),
         "a c",
         "",
         0},
        {"replace whole word",
         tool::RunReplace,
         {"--whole-word", "cat", "dog"},
         "cat catalog Cat.\n",
         "dog catalog dog.\n",
         "2 remplacement(s) ont \xc3\xa9t\xc3\xa9 effectu\xc3\xa9(s).\n",
         0},
        {"replace match case, UTF-8 arguments",
         tool::RunReplace,
         {"--match-case", "\xc3\xa9t\xc3\xa9", "ete"},
         "\xe9t\xe9 \xc9T\xc9",
         "ete \xc9T\xc9",
         "1 remplacement(s) ont \xc3\xa9t\xc3\xa9 effectu\xc3\xa9(s).\n",
         0},
        {"replace in a UTF-8 text ignores Greek case, whole words",
         tool::RunReplace,
         {"--whole-word", "\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82", "x"},
         "\xce\x9b\xce\x8c\xce\x93\xce\x9f\xce\xa3 "
         "\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82\xce\xb1\n",
         "x \xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82\xce\xb1\n",
         "1 remplacement(s) ont \xc3\xa9t\xc3\xa9 effectu\xc3\xa9(s).\n",
         0},
        {"replace without find", tool::RunReplace, {"", "x"}, "abc", "", "", 2},
        {"replace missing arguments", tool::RunReplace, {"x"}, "abc", "", "", 2},
        {"tables: each table re-read, other bytes kept",
         tool::RunTables,
         {},
         "a<table><tr><td>x</td></tr></table>b<TABLE><TR><TD><TABLE></TABLE>",
         "a<TABLE BORDER=0>\r\n  <TR>\r\n    <TD>\r\nx\r\n    </TD>\r\n  </TR>\r\n"
         "</TABLE>\r\nb<TABLE><TR><TD><TABLE></TABLE>",
         "table 1: ok\ntable 2: 18 Quillmark ne peut reprendre des tableaux qui sont "
         "imbriqu\xc3\xa9s.\n",
         0},
        {"tables: a UTF-8 document keeps its characters",
         tool::RunTables,
         {},
         "\xef\xbb\xbf<table><tr><td>\xc3\xa9t\xc3\xa9 \xe2\x82\xac</td></tr></table>",
         "\xef\xbb\xbf<TABLE BORDER=0>\r\n  <TR>\r\n    <TD>\r\n\xc3\xa9t\xc3\xa9 "
         "\xe2\x82\xac\r\n    </TD>\r\n  </TR>\r\n</TABLE>\r\n",
         "table 1: ok\n",
         0},
        {"unknown option", tool::RunCompact, {"--bogus"}, "", "", "", 2},
    };
    // In the first tables case, the first table is rewritten in upper case with BORDER=0 and an
    // indented CRLF layout. The second table holds a nested table, so it is copied byte for byte
    // and reported with code 18. The bytes "a" and "b" around the tables pass through unchanged.
    for (const auto& c : cases) {
        const ToolRun run = RunToolCommand(c.command, c.args, c.input);
        EXPECT_EQ(run.exit, c.exit) << c.name;
        EXPECT_EQ(run.out, c.out) << c.name;
        // A usage failure's wording is not pinned down here, only that it contains "usage".
        if (c.exit == 0) EXPECT_EQ(run.err, c.err) << c.name;
        else EXPECT_NE(run.err.find("usage"), std::string::npos) << c.name;
    }
}

// A file that cannot be read gives exit 1, and the message is prefixed by the program and command
// name, with the path in brackets.
TEST(ToolTextCommands, UnreadableFileIsNamedWithExitOne) {
    const ToolRun run = RunToolCommand(tool::RunStripTags, {"/no/such/file.html"});
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(run.err,
              "qmark-tool strip-tags: Lecture impossible du fichier [/no/such/file.html] : "
              "dossier ou fichier introuvable.\n");
}

TEST(ToolTextCommands, InPlaceGoesOnPastAFailureAndReportsEachFile) {
    // XDG_CONFIG_HOME points at the temporary folder, so no settings are read and nothing is
    // backed up.
    test::TempFolder folder;
    ::setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1); // no settings: no backup
    const std::string a = folder.Write("a.html", "x  y");
    const std::string b = folder.Write("b.html", "xy");
    const std::string missing = folder.Path("missing.html");
    // The missing file sits between the two good ones, so b.html being reached proves the run goes
    // on past a failure.
    const ToolRun run = RunToolCommand(tool::RunCompact, {"-i", a, missing, b});
    EXPECT_EQ(run.exit, 1);
    // "x  y" loses its double space; "xy" has nothing to compact and stays as it is.
    EXPECT_EQ(folder.Read("a.html"), "x y");
    EXPECT_EQ(folder.Read("b.html"), "xy");
    // Each file processed gets its own line on standard error, its path followed by a newline.
    EXPECT_NE(run.err.find(a + "\n"), std::string::npos);
    EXPECT_NE(run.err.find("Lecture impossible du fichier [" + missing), std::string::npos);
    // The folder holds only the two pages: the run leaves no backup or other new file, and the
    // missing file is not created.
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"a.html", "b.html"}));
}

// In in-place mode every tables report line is prefixed by the file's path. A file with no table
// gets a line with just its name.
TEST(ToolTextCommands, TablesInPlaceNameTheFileOnEveryReportLine) {
    test::TempFolder folder;
    ::setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
    // The first table carries ROWSPAN=2. The second table's TD tag is never closed with ">", so
    // its HTML is invalid.
    const std::string a = folder.Write(
        "a.html", "<TABLE><TR><TD ROWSPAN=2>x</TD></TR></TABLE>\r\n<TABLE><TR><TD X=1</TR></TABLE>");
    const std::string none = folder.Write("none.html", "<P>\r\n");
    const ToolRun run = RunToolCommand(tool::RunTables, {"-i", a, none});
    EXPECT_EQ(run.exit, 0) << run.err;
    // Only the first table is rewritten; the invalid second table and the CRLF between the two
    // tables are kept.
    const std::string normalised = "<TABLE BORDER=0>\r\n  <TR>\r\n    <TD>\r\nx\r\n    "
                                   "</TD>\r\n  </TR>\r\n</TABLE>\r\n<TABLE><TR><TD X=1</TR></TABLE>";
    EXPECT_EQ(folder.Read("a.html"), normalised);
    EXPECT_EQ(folder.Read("none.html"), "<P>\r\n");
    // The first table's line carries a bare code, 108, with no text, while the invalid table gets
    // code 90 and its message. The exit code is still 0.
    EXPECT_EQ(run.err, a + ": table 1: 108\n" + a +
                           ": table 2: 90 Attention, le code HTML de ce tableau est invalide. "
                           "Quillmark ne peut reprendre un code contenant des erreurs.\n" +
                           none + "\n");
    // A second run finds the tables as the first one wrote them: no change.
    EXPECT_EQ(RunToolCommand(tool::RunTables, {"-i", a}).exit, 0);
    // Rewriting the already-normalised file gives the same bytes, so the rewrite is stable.
    EXPECT_EQ(folder.Read("a.html"), normalised);
}

// A project file lists its pages one per CRLF-separated line and ends with a numeric line. Replace
// rewrites each listed page and reports a count per file: "cat" gives 1, and "Cat cat" gives 2
// because case is ignored.
TEST(ToolTextCommands, ProjectOptionRewritesEveryProjectFile) {
    test::TempFolder folder;
    ::setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
    const std::string a = folder.Write("a.html", "cat");
    const std::string b = folder.Write("b.htm", "Cat cat");
    const std::string proj = folder.Write("site.proj", a + "\r\n" + b + "\r\n1");
    const ToolRun run = RunToolCommand(tool::RunReplace, {"--project", proj, "cat", "dog"});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(folder.Read("a.html"), "dog");
    EXPECT_EQ(folder.Read("b.htm"), "dog dog");
    EXPECT_EQ(run.err, a + ": 1 remplacement(s) ont \xc3\xa9t\xc3\xa9 effectu\xc3\xa9(s).\n" + b +
                           ": 2 remplacement(s) ont \xc3\xa9t\xc3\xa9 effectu\xc3\xa9(s).\n");

    // A project file whose last line is not a number is refused with exit 1, and the project file
    // itself is left unchanged.
    folder.Write("bad.proj", "x\r\nnot a number");
    const ToolRun bad = RunToolCommand(tool::RunCompact, {"--project", folder.Path("bad.proj")});
    EXPECT_EQ(bad.exit, 1);
    EXPECT_NE(bad.err.find("n'est pas un projet valide"), std::string::npos);
    EXPECT_EQ(folder.Read("bad.proj"), "x\r\nnot a number");
}

} // namespace
} // namespace qm
