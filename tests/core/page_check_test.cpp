/*
 * Exercises the page check at three levels. It checks the pure helpers that turn a finding into a
 * report line and a line/column into a buffer offset. It checks CheckPageText on whole pages,
 * looking at level, position, French message and the name of any element dropped by HTML5. It also
 * runs the command-line tool through RunToolCommand on files written into a fresh temporary
 * folder, on standard input, and on a project file. Those runs look at the exact output lines, the
 * exit status and the error stream.
 */
#include "check/page_check.h"
#include "temp_folder.h"
#include "tidy_page_check.h"
#include "tool_command.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qm {
namespace {

using test::RunToolCommand;
using test::ToolRun;

// A page expected to give no finding at all; its lines end in CR LF.
constexpr const char* kCleanPage =
    "<!DOCTYPE html>\r\n<html lang=\"fr\"><head><meta charset=\"utf-8\"><title>t</title></head>\r\n"
    "<body><p>ok</p></body></html>\r\n";

// The page's third line holds `body`.
std::string PageWithBody(std::string_view body) {
    return std::string("<!DOCTYPE html>\r\n<html lang=\"fr\"><head><meta charset=\"utf-8\">"
                       "<title>t</title></head>\r\n<body>") +
           std::string(body) + "</body></html>\r\n";
}

// Returns the first finding whose message contains words, or nullptr. The pointer points into
// findings, so it is valid only while that vector lives.
const CheckFinding* FindingContaining(const std::vector<CheckFinding>& findings,
                                      std::string_view words) {
    const auto found = std::find_if(findings.begin(), findings.end(), [&](const CheckFinding& f) {
        return f.message.find(words) != std::string::npos;
    });
    return found == findings.end() ? nullptr : &*found;
}

// A report line is "path:line:column: word: message", where the word is "erreur" for an error and
// "avertissement" for a warning. "-" stands for standard input.
TEST(PageCheckReport, ReportLinesAndErrorState) {
    const CheckFinding error{CheckLevel::Error, 3, 14, "<foo> n'est pas reconnue!", ""};
    const CheckFinding warning{CheckLevel::Warning, 12, 1, "absence de </b> avant </p>", ""};
    EXPECT_EQ(CheckReportLine("site/a.html", error),
              "site/a.html:3:14: erreur: <foo> n'est pas reconnue!");
    EXPECT_EQ(CheckReportLine("-", warning), "-:12:1: avertissement: absence de </b> avant </p>");
    // Warnings alone, or no findings at all, are not an error; a single Error-level finding
    // anywhere is.
    EXPECT_FALSE(HasCheckError({}));
    EXPECT_FALSE(HasCheckError({warning, warning}));
    EXPECT_TRUE(HasCheckError({warning, error}));
}

// Positions as the check counts them: lines end at CR LF, LF or a lone CR;
// columns are characters, whatever bytes a character takes.
TEST(PageCheckReport, LineAndColumnToBufferPosition) {
    struct Case {
        const char* name;
        std::string text;
        TextEncoding encoding;
        int line, column, position;
    };
    const Case cases[] = {
        {"start", "ab\r\ncd", TextEncoding::Windows1252, 1, 1, 0},
        {"second line after CR LF", "ab\r\ncd", TextEncoding::Windows1252, 2, 2, 5},
        {"after a lone LF", "ab\ncd", TextEncoding::Windows1252, 2, 1, 3},
        {"after a lone CR", "ab\rcd", TextEncoding::Windows1252, 2, 2, 4},
        {"column past the line end stays on the line", "ab\r\ncd", TextEncoding::Windows1252, 1, 9, 2},
        {"line past the end", "ab\r\ncd", TextEncoding::Windows1252, 7, 1, 6},
        {"UTF-8 characters count one column", "\xc3\xa9\xe4\xb8\xad" "x", TextEncoding::Utf8, 1, 3, 5},
        {"Windows-1252 bytes count one column", "\xe9\xe9x", TextEncoding::Windows1252, 1, 3, 2},
        {"line zero is the start", "ab", TextEncoding::Utf8, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PositionOfLineColumn(c.text, c.encoding, c.line, c.column), c.position) << c.name;
}

TEST(PageCheckTidy, CleanPageHasNoFinding) {
    // A page with no findings gives an empty vector, not an informational entry.
    EXPECT_EQ(CheckPageText(kCleanPage, TextEncoding::Utf8), std::vector<CheckFinding>{});
}

// An unknown element is an error, a missing ALT a warning, both in French
// and at the character where they stand, in either encoding; a tab counts
// one column.
TEST(PageCheckTidy, FindingsInFrenchAtTheirPlace) {
    for (const auto& [body, encoding] :
         {std::pair<std::string, TextEncoding>{"<p>\xc3\xa9t\xc3\xa9 <foo>x</foo></p>\r\n\t<img src=\"a.png\">",
                                               TextEncoding::Utf8},
          {"<p>\xe9t\xe9 <foo>x</foo></p>\r\n\t<img src=\"a.png\">", TextEncoding::Windows1252}}) {
        const std::vector<CheckFinding> findings = CheckPageText(PageWithBody(body), encoding);
        const CheckFinding* unknown = FindingContaining(findings, "<foo> n'est pas reconnu");
        ASSERT_NE(unknown, nullptr) << body;
        EXPECT_EQ(unknown->level, CheckLevel::Error);
        EXPECT_EQ(std::pair(unknown->line, unknown->column), std::pair(3, 14));
        const CheckFinding* alt = FindingContaining(findings, "alt");
        ASSERT_NE(alt, nullptr);
        EXPECT_EQ(alt->level, CheckLevel::Warning);
        EXPECT_EQ(std::pair(alt->line, alt->column), std::pair(4, 2));
        // Findings come ordered by line, then column. No message holds a newline, because the tool
        // prints one line per finding.
        EXPECT_TRUE(std::is_sorted(findings.begin(), findings.end(), [](auto& a, auto& b) {
            return std::pair(a.line, a.column) < std::pair(b.line, b.column);
        }));
        for (const CheckFinding& finding : findings)
            EXPECT_EQ(finding.message.find('\n'), std::string::npos) << finding.message;
    }
}

// Elements HTML5 dropped are named as such, so that a page that holds them
// on purpose can tell them from other findings; other findings name none.
TEST(PageCheckTidy, ElementsWithoutHtml5FormAreNamed) {
    // Each element is expected to produce at least one finding whose noHtml5Element names it in
    // lower case.
    const std::pair<const char*, const char*> cases[] = {
        {"<applet code=\"a.class\">x</applet>", "applet"},
        {"<marquee>x</marquee>", "marquee"},
        {"<blink>x</blink>", "blink"},
        {"<multicol cols=\"2\">x</multicol>", "multicol"},
        {"<bgsound src=\"a.wav\">", "bgsound"},
    };
    for (const auto& [body, element] : cases) {
        const std::vector<CheckFinding> findings =
            CheckPageText(PageWithBody(body), TextEncoding::Utf8);
        EXPECT_TRUE(std::any_of(findings.begin(), findings.end(),
                                [&](const CheckFinding& f) { return f.noHtml5Element == element; }))
            << body;
    }
    // This frames page must give exactly three findings, in document order, each naming its
    // element, and nothing else.
    const std::string frames =
        "<!DOCTYPE html>\r\n<html lang=\"fr\"><head><meta charset=\"utf-8\"><title>t</title></head>\r\n"
        "<frameset cols=\"50%,50%\"><frame src=\"a.htm\"><frame src=\"b.htm\"></frameset></html>";
    std::vector<std::string> named;
    for (const CheckFinding& finding : CheckPageText(frames, TextEncoding::Utf8))
        named.push_back(finding.noHtml5Element);
    EXPECT_EQ(named, (std::vector<std::string>{"frameset", "frame", "frame"}));
    // An IMG without ALT and a CENTER still give findings, but none of them names an element.
    for (const CheckFinding& finding :
         CheckPageText(PageWithBody("<img src=\"a.png\"><center>x</center>"), TextEncoding::Utf8))
        EXPECT_EQ(finding.noHtml5Element, "") << finding.message;
}

// A NUL byte does not hide the rest of the page from the check.
TEST(PageCheckTidy, TextAfterANulByteIsChecked) {
    // The explicit length 22 keeps the NUL byte and the text after it. Constructing from the bare
    // literal would stop at "\0" and drop the <foo> element.
    const std::string page = PageWithBody(std::string("<p>a\0b</p><foo>x</foo>", 22));
    EXPECT_NE(FindingContaining(CheckPageText(page, TextEncoding::Utf8), "<foo>"), nullptr);
}

// Each test gets its own temporary folder, so the files written by one test are never seen by
// another.
class ToolCheck : public ::testing::Test {
  protected:
    test::TempFolder folder;
};

// One line per finding, each file named; the exit status is 1 when a file
// has an error or cannot be read, 0 for warnings alone, 2 for a misuse.
TEST_F(ToolCheck, ReportsEveryFileAndExitsOnErrors) {
    const std::string clean = folder.Write("clean.html", kCleanPage);
    const std::string warned = folder.Write("warned.html", PageWithBody("<img src=\"a.png\">"));
    const std::string wrong = folder.Write("wrong.html", PageWithBody("<foo>x</foo>"));

    // The clean file prints nothing. The warning alone leaves the exit status at 0, and the output
    // line ends with "\n".
    const ToolRun onlyWarnings = RunToolCommand(tool::RunCheck, {clean, warned});
    EXPECT_EQ(onlyWarnings.exit, 0) << onlyWarnings.err;
    EXPECT_EQ(onlyWarnings.out,
              warned + ":3:7: avertissement: <img> absence d'attribut \"alt\"\n");

    // Files are reported in argument order, so the warned file's line starts the output at offset
    // 0.
    const ToolRun withError = RunToolCommand(tool::RunCheck, {warned, wrong});
    EXPECT_EQ(withError.exit, 1);
    EXPECT_EQ(withError.out.find(warned + ":3:7: avertissement: "), 0u) << withError.out;
    EXPECT_NE(withError.out.find(wrong + ":3:7: erreur: <foo> n'est pas reconnu"),
              std::string::npos)
        << withError.out;

    // A file that cannot be read is reported on the error stream and makes the status 1, even
    // though the other file is clean.
    const ToolRun missing = RunToolCommand(tool::RunCheck, {folder.Path("none.html"), clean});
    EXPECT_EQ(missing.exit, 1);
    EXPECT_NE(missing.err.find("Lecture impossible du fichier [" + folder.Path("none.html") + "]"),
              std::string::npos)
        << missing.err;

    // Both "-i" given with a file and an unknown option end with status 2.
    EXPECT_EQ(RunToolCommand(tool::RunCheck, {"-i", clean}).exit, 2);
    EXPECT_EQ(RunToolCommand(tool::RunCheck, {"--bogus"}).exit, 2);
    // The check never writes.
    EXPECT_EQ(folder.Read("wrong.html"), PageWithBody("<foo>x</foo>"));
}

TEST_F(ToolCheck, ReadsStandardInputAndProjects) {
    // With no file arguments the page comes from standard input and is named "-" in the report.
    const ToolRun input = RunToolCommand(tool::RunCheck, {}, PageWithBody("<foo>x</foo>"));
    EXPECT_EQ(input.exit, 1);
    EXPECT_EQ(input.out.find("-:3:7: erreur: "), 0u) << input.out;

    const std::string wrong = folder.Write("wrong.html", PageWithBody("<foo>x</foo>"));
    folder.Write("clean.htm", kCleanPage);
    folder.Write("picture.png", "png");
    // The project lists names relative to its own folder, one per CR LF line.
    const std::string project = folder.Write("site.proj", "clean.htm\r\nwrong.html\r\npicture.png\r\n1");
    const ToolRun run = RunToolCommand(tool::RunCheck, {"--project", project});
    EXPECT_EQ(run.exit, 1);
    EXPECT_NE(run.out.find(wrong + ":3:7: erreur: "), std::string::npos) << run.out;
    // The clean page gives no line at all. The picture is refused on the error stream as "not a
    // page" instead of being checked.
    EXPECT_EQ(run.out.find("clean.htm:"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("picture.png: not a page"), std::string::npos) << run.err;
}

} // namespace
} // namespace qm
