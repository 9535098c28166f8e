/*
 * Checks the project file format through three functions. WriteProjectText joins the paths with
 * CRLF and adds the master index as the last line. ParseProjectText turns text back into content
 * or an error that names the project. ReadProjectFile reads from disk and resolves relative
 * entries against the project's folder. A ProjectReadResult carries either content or an error
 * message, and the tests check each branch.
 */
#include "project/project_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Empty content writes an empty text with no index line, yet it still parses back to no paths and
// the same master index. Non-ASCII UTF-8 bytes in a path survive the round trip unchanged.
TEST(ProjectFile, WritesTheFormatAndReadsItBack) {
    const ProjectFileContent two{{"C:\\site\\index.html", "C:\\site\\news.html"}, 0};
    EXPECT_EQ(WriteProjectText(two), "C:\\site\\index.html\r\nC:\\site\\news.html\r\n0");
    EXPECT_EQ(WriteProjectText({}), "");
    const ProjectFileContent three{{"/s/a.html", "/s/b.htm", "/s/\xc3\xa9t\xc3\xa9.html"}, 1};
    for (const ProjectFileContent& c : {two, three, ProjectFileContent{}, ProjectFileContent{{"/x"}, -1}}) {
        const ProjectReadResult read = ParseProjectText(WriteProjectText(c), "p.proj");
        ASSERT_TRUE(read.content) << read.error;
        EXPECT_EQ(read.content->paths, c.paths);
        EXPECT_EQ(read.content->masterIndex, c.masterIndex);
    }
}

// A relative entry names a file beside the project, whatever the current
// folder; full paths and Windows paths stay as written.
TEST(ProjectFile, RelativeEntriesAreTakenAgainstTheProjectsFolder) {
    // sub/../b.htm is normalised to b.htm beside the project. Absolute POSIX and drive-letter
    // paths are kept as written.
    test::TempFolder folder;
    const std::string proj =
        folder.Write("p.proj", "a.html\r\nsub/../b.htm\r\n/abs/c.html\r\nC:\\site\\d.html\r\n-1");
    const ProjectReadResult read = ReadProjectFile(proj);
    ASSERT_TRUE(read.content) << read.error;
    EXPECT_EQ(read.content->paths,
              (std::vector<std::string>{folder.Path("a.html"), folder.Path("b.htm"), "/abs/c.html",
                                        "C:\\site\\d.html"}));
}

TEST(ProjectFile, ToleratesLfLinesAndAFinalLineEnd) {
    // The last line is taken as the index after the final CRLF is stripped. Bare LF line ends
    // separate entries just as well.
    const ProjectReadResult read = ParseProjectText("/a.html\n/b.html\n1\r\n", "p.proj");
    ASSERT_TRUE(read.content);
    EXPECT_EQ(read.content->paths, (std::vector<std::string>{"/a.html", "/b.html"}));
    EXPECT_EQ(read.content->masterIndex, 1);
}

// Every refusal names the project in brackets and gives a reason. The index must lie between -1
// and the path count minus one, so 1 with one path and 0 with no paths are out of range. A last
// line like 1x counts as not a number even though it could be a path. A value too large to hold is
// also reported as a bad last line, not as out of range.
TEST(ProjectFile, MalformedTextsAreRefusedWithAMessage) {
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"binary", std::string("/a.html\r\n\0\x01\x02", 12), "binaires"},
        {"non-numeric last line", "/a.html\r\n/b.html", "derni\xe8re ligne"},
        {"index line removed and number-like path", "/a.html\r\n1x", "derni\xe8re ligne"},
        {"index out of range", "/a.html\r\n1", "hors limites"},
        {"index below -1", "/a.html\r\n-2", "hors limites"},
        {"index without files", "0", "hors limites"},
        {"huge line", std::string(5000, 'a') + "\r\n0", "trop longue"},
        {"index overflow", "/a.html\r\n99999999999999999999", "derni\xe8re ligne"},
    };
    for (const auto& c : cases) {
        const ProjectReadResult read = ParseProjectText(c.text, "site.proj");
        EXPECT_FALSE(read.content) << c.name;
        EXPECT_NE(read.error.find("[site.proj]"), std::string::npos) << c.name;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.name << ": " << read.error;
    }
}

// An empty line names no file: it is left out (the caller tells the user
// as for a missing file), and the master index, which counts it, with it.
TEST(ProjectFile, EmptyPathLinesAreLeftOut) {
    // skippedEmptyLines tells the caller to report the gap. The index counts empty lines, so any
    // skip resets it to -1. The final text is refused because 2 is out of range even counting the
    // empty line.
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> paths;
        int master;
        bool skipped;
    } cases[] = {
        {"between paths", "/a.html\r\n\r\n/b.html\r\n1", {"/a.html", "/b.html"}, -1, true},
        {"index on the empty line's place", "/a.html\r\n\r\n1", {"/a.html"}, -1, true},
        {"none", "/a.html\r\n/b.html\r\n1", {"/a.html", "/b.html"}, 1, false},
    };
    for (const auto& c : cases) {
        const ProjectReadResult read = ParseProjectText(c.text, "site.proj");
        ASSERT_TRUE(read.content) << c.name << ": " << read.error;
        EXPECT_EQ(read.content->paths, c.paths) << c.name;
        EXPECT_EQ(read.content->masterIndex, c.master) << c.name;
        EXPECT_EQ(read.content->skippedEmptyLines, c.skipped) << c.name;
    }
    EXPECT_FALSE(ParseProjectText("/a.html\r\n\r\n2", "site.proj").content);
}

TEST(ProjectFile, AHundredMegabyteFileIsRefusedUnreadAndUnchanged) {
    test::TempFolder folder;
    const std::string path = folder.Path("big.proj");
    {
        // Seeking to one byte short of 100 MiB and writing one byte makes a file of exactly that
        // size. The reader must refuse it as too large while leaving its size unchanged.
        std::ofstream out(path, std::ios::binary);
        out.seekp(100 * 1024 * 1024 - 1);
        out.put('a');
    }
    const ProjectReadResult read = ReadProjectFile(path);
    EXPECT_FALSE(read.content);
    EXPECT_NE(read.error.find("trop volumineux"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(path), 100u * 1024 * 1024);
    EXPECT_NE(ReadProjectFile(folder.Path("none.proj")).error.find("n'existe pas"),
              std::string::npos);
}

} // namespace
} // namespace qm
