#include "editor/coloured_rtf.h"
#include "editor/document_file.h"
#include "fake_platform.h"
#include "temp_folder.h"
#include "tool_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace qm {
namespace {

struct ToolRun {
    int exit;
    std::string out;
    std::string err;
};

ToolRun RunRtfTool(const std::vector<std::string>& args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = tool::RunRtf(args, in, out, err);
    return {code, out.str(), err.str()};
}

TEST(ToolRtf, ReadsStandardInputUpToNulWithTheChosenStartClass) {
    const DisplayStyles defaults;
    const ToolRun run =
        RunRtfTool({"--start", "comment", "--truncate-at-nul"}, std::string("a-->b\0tail", 10));
    EXPECT_EQ(run.exit, 0);
    EXPECT_EQ(run.out, BuildColouredRtf("a-->b", CharClass::Comment, defaults)->rtf);
}

// A UTF-8 page's characters come out as RTF Unicode escapes, in text and in
// tags alike, and no byte beyond ASCII is left; a Windows-1252 page keeps its
// bytes. A progress step never cuts a character.
TEST(ToolRtf, Utf8CharactersBecomeUnicodeEscapes) {
    const std::string page =
        "<P TITLE=\"\xce\xbb\">\xc3\xa9t\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x98\x80</P>";
    const std::string rtf = RunRtfTool({}, page).out;
    for (const char* escape : {"TITLE=\"\\u955?\">", "\\u233?t\\u233? \\u20013? \\u-10179?\\u-8704?"})
        EXPECT_NE(rtf.find(escape), std::string::npos) << escape << "\n" << rtf;
    EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char c) { return (c & 0x80) == 0; }));
    EXPECT_NE(RunRtfTool({}, "\xe9t\xe9").out.find("\xe9t\xe9"), std::string::npos);

    const DisplayStyles defaults;
    test::FakeProgress progress;
    const std::string longPage = std::string(1023, 'x') + "\xc3\xa9" + std::string(2000, 'y');
    EXPECT_EQ(BuildColouredRtf(longPage, CharClass::Text, defaults, &progress, TextEncoding::Utf8)->rtf,
              BuildColouredRtf(longPage, CharClass::Text, defaults, nullptr, TextEncoding::Utf8)->rtf);
}

// The tool reads a file exactly as the editor opens it: a lone CR ends a
// line, a NUL ends the text (when asked to cut there), from a file or from
// standard input.
TEST(ToolRtf, ReadsFilesAsTheEditorOpensThem) {
    const DisplayStyles defaults;
    test::TempFolder folder;
    const std::pair<std::string, std::string> cases[] = {
        {"a\rb", "a\r\nb"},
        {"a\nb\r\nc\r", "a\r\nb\r\nc\r\n"},
        {std::string("a\rb\0c\rd", 7), "a\r\nb"},
    };
    for (const auto& [bytes, opened] : cases) {
        const std::string expected = BuildColouredRtf(opened, CharClass::Text, defaults)->rtf;
        ASSERT_EQ(ReadDocumentFile(folder.Write("page.html", bytes))->text, opened);
        EXPECT_EQ(RunRtfTool({"--truncate-at-nul", folder.Path("page.html")}, "").out, expected)
            << opened;
        EXPECT_EQ(RunRtfTool({"--truncate-at-nul"}, bytes).out, expected) << opened;
    }
    EXPECT_NE(RunRtfTool({}, "a\rb").out.find("a\\par b"), std::string::npos)
        << RunRtfTool({}, "a\rb").out;
}

TEST(ToolRtf, ReportsBadArgumentsAndUnreadableFiles) {
    EXPECT_EQ(RunRtfTool({"--start", "bold"}, "").exit, 2);
    const ToolRun missing = RunRtfTool({"/no/such/file.html"}, "");
    EXPECT_EQ(missing.exit, 1);
    EXPECT_EQ(missing.err, "qmark-tool rtf: Lecture impossible du fichier [/no/such/file.html] : "
                           "dossier ou fichier introuvable.\n");
    EXPECT_TRUE(missing.out.empty());
}

} // namespace
} // namespace qm
