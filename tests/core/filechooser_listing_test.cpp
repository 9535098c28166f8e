/*
 * Tests the chooser's listing rules. These cover name-pattern matching, splitting and building
 * pattern lists, what a file-type change does to the name box, the history list, the date ranges
 * behind each date choice, and searching for text in names and file lines. ListingFilter.Accepts
 * combines its patterns, date range and search text, and lets folders through whatever their name
 * or date. SearchFileLines reads a file in blocks. A match must lie within one line, may cross a
 * block boundary, and is found in Windows-1252 and UTF-8 files alike.
 */
#include "filechooser/listing_filter.h"

#include "fake_documents.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Matching ignores case and must use up the whole name. PatternSubject adds a "." to a name
// without an extension, so "README" matches "*.*". "ab" becomes "ab.", which "a?" cannot cover but
// "a?." can.
TEST(ChooserNamePatterns, MatchingTable) {
    struct Case {
        std::string_view fileName;
        std::string_view pattern;
        bool matches;
    };
    const Case cases[] = {
        {"index.html", "*.html", true},
        {"INDEX.HTML", "*.html", true},
        {"index.htm", "*.html", false},
        {"index.html", "*.htm", false},    // the name is not used up
        {"photo.2024.gif", "*.gif", true}, // the first "." is not the one
        {"a.b.c", "*.*", true},
        {"README", "*.*", true}, // a name without extension gets "."
        {"README", "*", true},
        {"ab", "a?", false}, // the name is matched as "ab."
        {"ab", "a?.", true},
        {"a", "a.?", false}, // "?" fails at the end of the name
        {"abc", "a*", true},
        {"abc", "*c*", true},
        {"netscape.exe", "netscape.exe", true},
        {"netscape.exe", "iexplore.exe", false},
        {"[a].htm", "[a].htm", true}, // brackets are plain characters
        {"a.htm", "[a].htm", false},
        {"index.htm", "index.htm?", false},
        {"x.tar.gz", "*.tar.*", true},
        {"aXbXc.htm", "*x?.htm", true},
    };
    for (const Case& c : cases) {
        // Each name goes through PatternSubject first, as the listing does, before it is matched.
        EXPECT_EQ(MatchesNamePattern(PatternSubject(c.fileName), c.pattern), c.matches)
            << c.fileName << " / " << c.pattern;
    }
}

TEST(ChooserNamePatterns, PatternListsAndFileTypeChanges) {
    // Entries are trimmed and lower-cased, and empty ones are dropped.
    EXPECT_EQ(SplitPatterns(" *.GIF ; *.jpg;;"), (std::vector<std::string>{"*.gif", "*.jpg"}));
    // "Tous les fichiers (*.*) | *.*" lists everything, not names starting with a blank.
    EXPECT_EQ(SplitPatterns(" *.*"), (std::vector<std::string>{"*.*"}));

    const auto open = FileChooserMode::OpenDocument;
    const auto save = FileChooserMode::SaveDocumentAs;
    // In an open mode a typed name becomes the only pattern, lower-cased, and an empty name falls
    // back to the type's patterns. A save mode always uses the type's patterns.
    EXPECT_EQ(BuildPatternList(open, "Index*", "*.html"), (std::vector<std::string>{"index*"}));
    EXPECT_EQ(BuildPatternList(open, "", "*.html"), (std::vector<std::string>{"*.html"}));
    EXPECT_EQ(BuildPatternList(save, "index", "*.html"), (std::vector<std::string>{"*.html"}));

    struct Case {
        FileChooserMode mode;
        std::string_view name;
        std::string_view typePatterns;
        std::string_view newName;
    };
    // In save modes the extension is replaced with that of the type's first pattern, so
    // "index.htm" with "*.html;*.htm;*.shtml" becomes "index.html". "*.*" keeps the name as it is.
    // A dot in a folder name is not taken as an extension. Other modes empty the box.
    const Case cases[] = {
        {save, "index.htm", "*.shtml", "index.shtml"},
        {save, "index", "*.asp", "index.asp"},
        {save, "C:\\a.b\\index", "*.cfm", "C:\\a.b\\index.cfm"},
        {save, "index.htm", "*.html;*.htm;*.shtml", "index.html"}, // first of several
        {save, "index.htm", "*.*", "index.htm"},
        {save, "", "*.shtml", ""},
        {FileChooserMode::SaveStyleSheetAs, "style.htm", "*.css", "style.css"},
        {open, "index.htm", "*.shtml", ""}, // other modes empty the box
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChangeFileType(c.mode, c.name, c.typePatterns, {}).nameText, c.newName)
            << c.name << " / " << c.typePatterns;
    }
    // The last argument holds the current patterns. Changing to the same list needs no new
    // listing, and changing to a different one does.
    const FileTypeChange same = ChangeFileType(open, "x", "*.htm", {"*.htm"});
    EXPECT_FALSE(same.relist);
    EXPECT_TRUE(ChangeFileType(open, "x", "*.gif", {"*.htm"}).relist);

    // Adding a name already in the history, or an empty one, leaves the list as it was.
    std::vector<std::string> history{"a"};
    RememberInHistory(history, "a");
    RememberInHistory(history, "b");
    RememberInHistory(history, "");
    EXPECT_EQ(history, (std::vector<std::string>{"a", "b"}));
}

TEST(ChooserDates, RangesOfTheChoices) {
    struct Case {
        CalendarDate today;
        DateChoice choice;
        CalendarDate from;
        CalendarDate to;
    };
    const CalendarDate sunday{2026, 12, 13};
    const CalendarDate monday{2026, 12, 14};
    // Weeks run Monday to Sunday. On a Sunday, this week is the six days before it plus the Sunday
    // itself. On a Monday, it runs to the coming Sunday. Ranges cross month and year ends, and a
    // month range follows February's length in a leap year.
    const Case cases[] = {
        // On a Sunday "cette semaine" is the six days before it and itself.
        {sunday, DateChoice::ThisWeek, {2026, 12, 7}, {2026, 12, 13}},
        {sunday, DateChoice::LastWeek, {2026, 11, 30}, {2026, 12, 6}},
        {monday, DateChoice::ThisWeek, {2026, 12, 14}, {2026, 12, 20}},
        {monday, DateChoice::LastWeek, {2026, 12, 7}, {2026, 12, 13}},
        {monday, DateChoice::Today, {2026, 12, 14}, {2026, 12, 14}},
        {{2027, 1, 1}, DateChoice::Yesterday, {2026, 12, 31}, {2026, 12, 31}},
        {{2027, 1, 1}, DateChoice::LastMonth, {2026, 12, 1}, {2026, 12, 31}},
        {{2027, 1, 1}, DateChoice::ThisWeek, {2026, 12, 28}, {2027, 1, 3}},
        {{2024, 3, 1}, DateChoice::LastMonth, {2024, 2, 1}, {2024, 2, 29}},
        {{2024, 2, 10}, DateChoice::ThisMonth, {2024, 2, 1}, {2024, 2, 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(DateChoiceText(c.choice)) + " " + std::to_string(c.today.day));
        const std::optional<DateRange> range = DateRangeFor(c.choice, c.today);
        ASSERT_TRUE(range);
        // A range starts at local midnight of its first day and ends at the last millisecond of
        // its last day, both bounds included.
        EXPECT_EQ(range->from, LocalTimestampOf(c.from));
        EXPECT_EQ(range->to, LocalTimestampOf(c.to, 23, 59, 59, 999));
    }
    // AnyTime sets no range.
    EXPECT_FALSE(DateRangeFor(DateChoice::AnyTime, sunday));
    test::FakeClock clock;
    // The overload that takes a clock uses the clock's today.
    EXPECT_EQ(DateRangeFor(DateChoice::Today, clock)->from, LocalTimestampOf(clock.today));
}

TEST(ChooserListingFilter, FoldersPatternsAndDateLimits) {
    ListingFilter filter;
    filter.SetPatterns({"*.htm"});
    filter.SetDateChoice(DateChoice::Today, {2026, 12, 14});
    const CalendarDate today{2026, 12, 14};
    const CalendarDate yesterday{2026, 12, 13};
    struct Case {
        ListedItem item;
        bool listed;
    };
    // A folder is listed whatever its date. A file must match a pattern and fall inside the range:
    // the last millisecond of today is in, while the previous day's last millisecond and the next
    // midnight are out.
    const Case cases[] = {
        {{"old", "", true, LocalTimestampOf({1999, 1, 1})}, true}, // folders always
        {{"a.htm", "", false, LocalTimestampOf(today)}, true},
        {{"a.htm", "", false, LocalTimestampOf(today, 23, 59, 59, 999)}, true},
        {{"a.htm", "", false, LocalTimestampOf(yesterday, 23, 59, 59, 999)}, false},
        {{"a.htm", "", false, LocalTimestampOf({2026, 12, 15})}, false},
        {{"a.gif", "", false, LocalTimestampOf(today, 12)}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(filter.Accepts(c.item), c.listed) << c.item.name << " " << c.item.lastWrite.ms;
    }
    // NewSearch clears the search text and resets the date choice to AnyTime, so the file dated
    // the next day passes again. The patterns stay, so a.htm still matches.
    filter.SetSearchText("x");
    filter.NewSearch();
    EXPECT_EQ(filter.SearchText(), "");
    EXPECT_EQ(filter.Choice(), DateChoice::AnyTime);
    EXPECT_TRUE(filter.Accepts({"a.htm", "", false, LocalTimestampOf({2026, 12, 15})}));
}

TEST(ChooserListingFilter, TextInTheNameOrInOneLineOfAnEditableFile) {
    test::TempFolder folder;
    // The line holds 65533 x characters, so "TaBle" takes offsets 65533 to 65537 and crosses the
    // 65536-byte mark.
    std::string longLine(64 * 1024 - 3, 'x');
    longLine += "TaBle"; // straddles the first read block
    struct Case {
        std::string name;
        std::string content; // none: the file is not written
        bool listed;
    };
    // A match in the name is enough, even for a type whose contents are not searched. File
    // contents are searched only for editable types, and a file without an extension is not one.
    const Case cases[] = {
        {"table.gif", "GIF89a", true}, // by its name
        {"page.html", "<p>\r\n<TABLE BORDER=1>\r\n", true},
        {"page.HTM", "<Table>", true},
        {"other.html", "<p>no such thing</p>", false},
        {"split.html", "<ta\r\nble>", false}, // the text must lie within one line
        {"split2.html", "<ta\nble>", false},
        {"data.dat", "table", false}, // not an editable type
        {"README", "table", false},   // no extension: not an editable type
        {"long.txt", longLine, true},
        {"missing.html", "", false}, // cannot be read
    };
    ListingFilter filter;
    filter.SetSearchText("table");
    for (const Case& c : cases) {
        // missing.html is never written, so reading it fails and it is not listed.
        const std::string path =
            c.name == "missing.html" ? folder.Path(c.name) : folder.Write(c.name, c.content);
        EXPECT_EQ(filter.Accepts({c.name, path, false, {}}), c.listed) << c.name;
    }
    EXPECT_EQ(SearchFileLines(folder.Path("missing.html"), "x"), FileTextSearch::Unreadable);

    // Accented words are found in Windows-1252 and in UTF-8 files alike.
    folder.Write("latin.html", "<p>Caf\xe9</p>");
    folder.Write("utf8.html", "<p>CAF\xc3\xa9</p>");
    // The search text is given in Windows-1252. In the UTF-8 file the same letter is written as
    // two bytes, and it is still found regardless of case. A plain "e" does not match the accented
    // letter.
    EXPECT_EQ(SearchFileLines(folder.Path("latin.html"), "caf\xe9"), FileTextSearch::Found);
    EXPECT_EQ(SearchFileLines(folder.Path("utf8.html"), "caf\xe9"), FileTextSearch::Found);
    EXPECT_EQ(SearchFileLines(folder.Path("utf8.html"), "cafe"), FileTextSearch::NotFound);

    // In UTF-8 files case is ignored beyond Windows-1252 too, for the
    // field's "&#N;" characters. A match is seen across every read block,
    // never across a line end.
    folder.Write("greek.html", "<p>\xc3\x89T\xc3\x89 \xce\x9b\xce\x8c\xce\x93\xce\x9f\xce\xa3</p>");
    // After 65535 x characters, the two-byte character takes offsets 65535 and 65536 and is split
    // across the 64 KiB mark. The search uses the other case of that character.
    folder.Write("block.html", std::string(64 * 1024 - 1, 'x') + "\xce\xbb");
    // "Caf" starts at offset 262142, so the word crosses the 256 KiB mark. The y run ends at
    // offset 524287, so the UTF-8 text starts exactly at 512 KiB, and "Y\xc9T\xe9" must join the
    // last y with it. No x is followed directly by a y, so "xy" is not found.
    folder.Write("straddle.html", std::string(256 * 1024 - 2, 'x') + "Caf\xe9 " +
                                      std::string(256 * 1024 - 3, 'y') + "\xc3\xa9t\xc3\xa9");
    // The line break splits "ca" from "fe", so neither the joined word nor a search text holding
    // the break is found. An empty search text always counts as found.
    folder.Write("lines.html", "<p>ca\r\nfe</p>\n<p>th\xe9</p>");
    // The first word shares a prefix with the search text but has a plain "a", so a partial match
    // must give way to the later matches. "X" followed by the accented text is also found, while
    // "b" followed by it occurs nowhere.
    folder.Write("anchor.html", "<p>chateaubriand X\xc3\xa2teaubriand Ch\xc3\x82TEAUbriand</p>");
    const struct {
        const char* file;
        const char* text;
        FileTextSearch result;
    } searchCases[] = {
        {"greek.html", "\xe9t\xe9", FileTextSearch::Found},
        {"greek.html", "&#955;&#972;&#947;&#959;&#962;", FileTextSearch::Found},
        {"greek.html", "&#955;&#945;", FileTextSearch::NotFound},
        {"block.html", "x&#923;", FileTextSearch::Found},
        {"straddle.html", "CAF\xc9", FileTextSearch::Found},
        {"straddle.html", "Y\xc9T\xe9", FileTextSearch::Found},
        {"straddle.html", "xy", FileTextSearch::NotFound},
        {"lines.html", "cafe", FileTextSearch::NotFound},
        {"lines.html", "ca\r\nfe", FileTextSearch::NotFound},
        {"lines.html", "TH\xc9", FileTextSearch::Found},
        {"lines.html", "", FileTextSearch::Found},
        {"anchor.html", "ch\xe2teaubriand", FileTextSearch::Found},
        {"anchor.html", "x\xe2teaubriand", FileTextSearch::Found},
        {"anchor.html", "b\xe2teaubriand", FileTextSearch::NotFound},
    };
    for (const auto& c : searchCases)
        EXPECT_EQ(SearchFileLines(folder.Path(c.file), c.text), c.result) << c.file << c.text;
}

} // namespace
} // namespace qm
