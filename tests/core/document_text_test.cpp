/*
 * Tests the pieces of document text handling that need no window. It covers building a new
 * document from head fields and two flags, finding and rewriting the last-modification stamp line,
 * accepted extensions and dialog filters, text import with optional line breaks, and the recent
 * files and projects lists. Lines and LineAt turn between line lists and CRLF text, so expected
 * positions can be written as line numbers.
 */
#include "editor/file_types.h"
#include "editor/memory_buffer.h"
#include "editor/modification_stamp.h"
#include "text/new_document.h"
#include "editor/recent_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace qm {
namespace {

// Every line, the last one included, gets a CRLF.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// Returns line number line, counted from zero, without its CRLF. It uses the same
// LineStartPosition that FindStampUpdate's start is compared with.
std::string LineAt(const std::string& text, int line) {
    const int start = LineStartPosition(text, line);
    return text.substr(start, text.find("\r\n", start) - start);
}

TEST(NewDocument, TemplateWithoutPrologAndComment) {
    // The fields are given as title, description, author and keywords. The output writes the
    // Author META before Description, and the quotes in the title are copied unchanged.
    const HeadFields fields{"Mon \"titre\"", "Une page", "Anne", "html, page"};
    EXPECT_EQ(NewDocumentText(fields, false, false, "12/12/26"),
              Lines({"<HTML>", "<HEAD>", "<TITLE>Mon \"titre\"</TITLE>",
                     "<META NAME=\"Author\" CONTENT=\"Anne\">",
                     "<META NAME=\"Description\" CONTENT=\"Une page\">",
                     "<META NAME=\"Keywords\" CONTENT=\"html, page\">", "</HEAD>", "<BODY>", "", "",
                     "</BODY>", "</HTML>"}));
}

TEST(NewDocument, FlagsAddLinesAndTheCaretStaysOnTheFirstEmptyBodyLine) {
    struct Case {
        bool prolog, comment;
        int caretLine;
    };
    for (const Case c : {Case{false, false, 8}, Case{true, false, 9}, Case{false, true, 13},
                         Case{true, true, 14}}) {
        const std::string text = NewDocumentText({}, c.prolog, c.comment, "12/12/2026");
        const int caret = NewDocumentCaretLine(text);
        EXPECT_EQ(caret, c.caretLine) << c.prolog << c.comment;
        EXPECT_EQ(LineAt(text, caret - 1), "<BODY>");
        EXPECT_EQ(LineAt(text, caret), "");
    }
    const std::string both = NewDocumentText({}, true, true, "12/12/2026");
    EXPECT_EQ(LineAt(both, 0), "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">");
    EXPECT_EQ(LineAt(both, 1), "<!-- *************************************************");
    EXPECT_EQ(LineAt(both, 2), "        EDITEUR QUILLMARK");
    EXPECT_EQ(LineAt(both, 3), "        DATE DE CREATION: 12/12/2026");
    EXPECT_EQ(LineAt(both, 4), "        DERNIERE MODIFICATION: 12/12/2026");
    EXPECT_EQ(LineAt(both, 5), "************************************************** -->");
    // The template's own stamp is the one a later save brings up to date.
    EXPECT_FALSE(FindStampUpdate(both, "12/12/2026"));
    const auto update = FindStampUpdate(both, "13/12/2026");
    ASSERT_TRUE(update);
    EXPECT_EQ(update->line, 4);
}

TEST(ModificationStamp, UpdatesATwoOrFourDigitYearDateOnLineThreeOrFour) {
    const std::string stamp = "        DERNIERE MODIFICATION: 01/01/2026";
    const std::string oldStamp = "        DERNIERE MODIFICATION: 01/01/26";
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::optional<int> line;
    };
    const Case cases[] = {
        {"line 3", {"a", "b", "c", stamp, "x"}, 3},
        {"two-digit year of an older stamp", {"a", "b", "c", oldStamp, "x"}, 3},
        {"line 4 when line 3 lacks the label",
         {"a", "b", "c", "d", "\tderniere modification: 01/01/2026  "},
         4},
        {"today's date already", {"a", "b", "c", "DERNIERE MODIFICATION: 12/12/2026"}, std::nullopt},
        {"9-character date", {"a", "b", "c", "  DERNIERE MODIFICATION: 1/01/2026"}, std::nullopt},
        {"label on line 3 with wrong length wins over line 4",
         {"a", "b", "c", "DERNIERE MODIFICATION: 1/1/26", stamp},
         std::nullopt},
        {"label not at the start",
         {"a", "b", "c", "x DERNIERE MODIFICATION: 1/1/2026"},
         std::nullopt},
        {"no line 4", {"a", "b", "c", "d"}, std::nullopt},
        {"two lines", {stamp, stamp}, std::nullopt},
        {"line 2 is not looked at", {"a", "b", stamp, "d", "e"}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::string text = Lines(c.lines);
        const auto update = FindStampUpdate(text, "12/12/2026");
        ASSERT_EQ(update.has_value(), c.line.has_value()) << c.name;
        if (!update)
            continue;
        EXPECT_EQ(update->line, *c.line) << c.name;
        // Whatever the old line's indentation, case or trailing blanks were, the new line is eight
        // spaces, the upper-case label and the date.
        EXPECT_EQ(update->newLine, "        DERNIERE MODIFICATION: 12/12/2026") << c.name;
        EXPECT_EQ(update->start, LineStartPosition(text, *c.line)) << c.name;
        // The length covers the whole old line, without its CRLF.
        EXPECT_EQ(update->length, static_cast<int>(c.lines[*c.line].size())) << c.name;
    }
}

TEST(ModificationStamp, ApplyKeepsSelectionOnTheSameTextAndTheFirstVisibleLine) {
    const std::string text =
        Lines({"<!--", "a", "b", "    DERNIERE MODIFICATION: 01/01/26", "-->", "end"});
    MemoryBuffer buffer(text, CharClass::Comment);
    const int endPos = static_cast<int>(text.find("end"));
    buffer.SetSelection(endPos, 3);
    buffer.SetFirstVisibleLine(2);
    // The stamp line grows from 35 to 41 characters. The selection must move by 6 to still cover
    // "end".
    ASSERT_TRUE(ApplyStampUpdate(buffer, "12/12/2026"));
    EXPECT_EQ(LineAt(buffer.Text(), 3), "        DERNIERE MODIFICATION: 12/12/2026");
    EXPECT_EQ(buffer.SelectedText(), "end");
    EXPECT_EQ(buffer.FirstVisibleLine(), 2);
    EXPECT_EQ(buffer.ClassAt(LineStartPosition(buffer.Text(), 3)), CharClass::Comment);
    // The line now carries this date, so a second call finds nothing to change.
    EXPECT_FALSE(ApplyStampUpdate(buffer, "12/12/2026"));
}

// The check ignores case, and only the extension of the last path component counts. A trailing dot
// or a partial name such as "ht" is rejected.
TEST(FileTypes, AcceptedExtensionsIgnoreCaseButNeedAnExtension) {
    const std::pair<const char*, bool> cases[] = {
        {"/d/a.html", true},
        {"C:\\D\\A.HTM", true},
        {"x.shtml", true},
        {"x.asp", true},
        {"x.cfm", true},
        {"x.Txt", true},
        {"x.css", true},
        {"prog.exe", false},
        {"README", false},
        {"a.", false},
        {"a.ht", false},
        {"a.ml", false},
        {"dir.html/readme", false},
        {"a.html.bak", false},
    };
    for (const auto& [path, accepted] : cases)
        EXPECT_EQ(HasAcceptedExtension(path), accepted) << path;
}

TEST(FileTypes, FiltersAreDescriptionPatternPairs) {
    for (int id = kFirstFileTypeFilter; id <= kLastFileTypeFilter; ++id) {
        const std::string_view filter = FileTypeFilter(id);
        ASSERT_FALSE(filter.empty()) << id;
        // n pairs joined by '|' give 2n - 1 bars, which is always odd.
        EXPECT_EQ(std::count(filter.begin(), filter.end(), '|') % 2, 1) << id;
    }
    EXPECT_EQ(FileTypeFilter(3007), "Fichiers de projet HTML (*.proj) |*.proj");
    // The literal is split because "d" is a hex digit and would otherwise be read as part of the
    // \xe9 escape.
    EXPECT_EQ(FileTypeFilter(3004).substr(0, 17), "Fichiers m\xe9"
                                                  "dias (");
    EXPECT_TRUE(FileTypeFilter(3002).ends_with("Tous les fichiers (*.*) | *.*"));
    EXPECT_TRUE(FileTypeFilter(2999).empty());
    EXPECT_TRUE(FileTypeFilter(3011).empty());
}

// Only a lower-case ".txt" on the file name itself counts.
TEST(FileTypes, ImportAddsBreaksOnlyForLowerCaseTxt) {
    EXPECT_TRUE(IsTxtImport("/d/notes.txt"));
    EXPECT_FALSE(IsTxtImport("/d/NOTES.TXT"));
    EXPECT_FALSE(IsTxtImport("/d.txt/notes"));
    struct Case {
        const char* text;
        bool breaks;
        const char* inserted;
    };
    // Every line ends in CRLF, including the last, and a lone CR also ends a line. With breaks,
    // "<BR>" goes before each line end, empty lines included. Empty text stays empty.
    const Case cases[] = {
        {"a\r\nb\r\n", false, "a\r\nb\r\n"},
        {"a\nb", true, "a<BR>\r\nb<BR>\r\n"},
        {"a\r\n\r\nb", true, "a<BR>\r\n<BR>\r\nb<BR>\r\n"},
        {"a\rb", false, "a\r\nb\r\n"},
        {"", true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImportText(c.text, c.breaks), c.inserted) << c.text;
}

// Eight entries are kept: after nine adds, f1 has been pushed out and f9 is first.
TEST(RecentList, NinthFilePushesTheOldestOutAndKnownPathsMoveUp) {
    RecentList files(RecentList::kFileCapacity);
    for (int i = 1; i <= 9; ++i)
        files.Add("/d/f" + std::to_string(i) + ".html");
    ASSERT_EQ(files.Paths().size(), 8u);
    EXPECT_EQ(files.Paths().front(), "/d/f9.html");
    EXPECT_EQ(files.Paths().back(), "/d/f2.html");

    // A path already listed moves to the front and is not duplicated.
    files.Add("/d/f5.html");
    EXPECT_EQ(files.Paths(),
              (std::vector<std::string>{"/d/f5.html", "/d/f9.html", "/d/f8.html", "/d/f7.html",
                                        "/d/f6.html", "/d/f4.html", "/d/f3.html", "/d/f2.html"}));
    // f5 is already first, so nothing changes. F5 differs in case, so it becomes a new first
    // entry.
    files.Add("/d/f5.html");
    files.Add("/d/F5.html"); // exact comparison: another entry
    EXPECT_EQ(files.Paths()[0], "/d/F5.html");
    EXPECT_EQ(files.Paths()[1], "/d/f5.html");
    // An empty path is ignored.
    files.Add("");
    EXPECT_EQ(files.Paths()[0], "/d/F5.html");

    // Captions number entries from 1 after "&". An index past the end gives an empty caption.
    EXPECT_EQ(files.Caption(0), "&1 /d/F5.html");
    EXPECT_EQ(files.Caption(7), "&8 /d/f3.html");
    EXPECT_EQ(files.Caption(8), "");
    EXPECT_EQ(RecentList::PathFromCaption(files.Caption(1)), "/d/f5.html");
    EXPECT_EQ(RecentList::PathFromCaption("&1"), "");
}

TEST(RecentList, LoadAndSaveKeepOrderAndCapacity) {
    RecentList projects(RecentList::kProjectCapacity);
    // Empty paths and repeats are skipped, and loading stops at the capacity of 4. Loading
    // replaces the whole list.
    projects.Load({"", "a.proj", "b.proj", "a.proj", "c.proj", "d.proj", "e.proj"});
    EXPECT_EQ(projects.Paths(), (std::vector<std::string>{"a.proj", "b.proj", "c.proj", "d.proj"}));
    projects.Load({"x.proj"});
    // Save pads the list with empty strings up to its capacity.
    EXPECT_EQ(projects.Save(), (std::vector<std::string>{"x.proj", "", "", ""}));
    RecentList empty(RecentList::kFileCapacity);
    EXPECT_TRUE(empty.Empty());
    EXPECT_EQ(empty.Save().size(), 8u);
}

} // namespace
} // namespace qm
