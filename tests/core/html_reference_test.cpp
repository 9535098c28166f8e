// The HTML command reference: reading its file, the letter navigation, the
// splitting of a command and its insertion, and the file shipped with the
// program.

#include "document_fixture.h"
#include "palette/html_reference.h"
#include "temp_folder.h"

#include <algorithm>
#include <filesystem>

namespace qm {
namespace {

// Gives each command icon 1 and an empty description, which is enough for the navigation and
// splitting tests, as they look only at the command text.
std::vector<HtmlReferenceEntry> Entries(std::initializer_list<const char*> commands) {
    std::vector<HtmlReferenceEntry> entries;
    for (const char* command : commands)
        entries.push_back({1, command, {}});
    return entries;
}

TEST(HtmlReference, ReadsPairsAndSkipsWhatIsNoCommand) {
    const HtmlReference reference = ReadHtmlReference("1<B></B>\r\n"
                                                      " Texte en gras.\r\n"
                                                      "\r\n"
                                                      "2<HR>\n"
                                                      "0<!-- -->\r\n"
                                                      " \r\n"
                                                      " une description orpheline\r\n"
                                                      "x<BAD>\r\n"
                                                      " ignor\xe9\r\n"
                                                      "9\r\n"
                                                      "1<I></I>");
    // Descriptions come from indented lines after a command; "<HR>" and "<!-- -->" keep empty
    // ones, the orphan after a blank line is dropped, "x<BAD>" and its indented line are skipped,
    // and the bare "9" gives no entry.
    const std::vector<HtmlReferenceEntry> expected = {
        {1, "<B></B>", "Texte en gras."}, {2, "<HR>", ""}, {0, "<!-- -->", ""}, {1, "<I></I>", ""}};
    EXPECT_EQ(reference.entries, expected);
    // Lines are counted from 1, the LF-only "2<HR>" counting as one line: "x<BAD>" is the eighth.
    // The bare "9" is not named in the error.
    EXPECT_EQ(reference.error, "Ligne 8 illisible : \"x<BAD>\"");
    EXPECT_EQ(HtmlReferenceStatus(4), "4 balises HTML");
    EXPECT_TRUE(ReadHtmlReference("").entries.empty());
}

// With no "ref" folder at all, the one prompt is informational and names the expected file.
TEST(HtmlReference, MissingAndMalformedFilesAreTold) {
    test::TempFolder folder;
    test::FakePrompt prompt;
    EXPECT_TRUE(LoadHtmlReference(folder.Path(), prompt).entries.empty());
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].first.find("htmldesc.ref"), std::string::npos);
    EXPECT_EQ(prompt.shown[0].second, MessageIcon::Information);

    std::filesystem::create_directories(folder.Path("ref"));
    // The third line "<P>" lacks a leading digit, so the first pair still loads while one warning
    // names that line.
    folder.Write("ref/htmldesc.ref", "1<B></B>\r\n Gras\r\n<P>\r\n");
    test::FakePrompt warned;
    EXPECT_EQ(LoadHtmlReference(folder.Path(), warned).entries.size(), 1u);
    ASSERT_EQ(warned.shown.size(), 1u);
    EXPECT_EQ(warned.shown[0].second, MessageIcon::Warning);
    EXPECT_NE(warned.shown[0].first.find("Ligne 3"), std::string::npos);
}

TEST(HtmlReference, LetterNavigation) {
    // Index 0 starts with "!" and so matches no letter; "<CENTER></CENTER>" is the only C at index
    // 5.
    const auto entries = Entries({"<!-- -->", "<A HREF=\"\"></A>", "<B></B>", "<BASE>", "<BR>",
                                  "<CENTER></CENTER>", "<HR>", "<I></I>"});
    struct Case {
        const char* name;
        int selected;
        char letter;
        int target;
    } cases[] = {
        {"first B", -1, 'B', 2},
        {"B again moves on", 2, 'B', 3},
        {"and on", 3, 'B', 4},
        {"the last B starts over", 4, 'B', 2},
        {"from another letter", 6, 'B', 2},
        {"no D: the next letter", 0, 'D', 6},
        {"past the end: the last", 0, 'Z', 7},
        {"A", 5, 'A', 1},
    };
    // Repeating a letter cycles 2, 3, 4 and back to 2. A letter with no command (D) lands on the
    // first later letter, "<HR>" at 6. One past all letters (Z) lands on the last entry, 7.
    for (const Case& c : cases)
        EXPECT_EQ(HtmlReferenceLetterTarget(entries, c.selected, c.letter), c.target) << c.name;
    // An empty list has no target, whatever the letter.
    EXPECT_EQ(HtmlReferenceLetterTarget({}, -1, 'A'), -1);
}

TEST(HtmlReference, SplitCommands) {
    struct Case {
        const char* command;
        HtmlCommandTexts texts;
    } cases[] = {
        {"<B></B>", {"<B>", "</B>"}},
        {"<A HREF=\"\"></A>", {"<A HREF=\"\">", "</A>"}},
        {"<HR>", {"<HR>", ""}},
        {"<!-- -->", {"<!-- ", " -->"}},
        {"<!DOCTYPE HTML>", {"<!DOCTYPE HTML>", ""}},
        {"<UL><LI></UL>", {"<UL>", "<LI></UL>"}},
    };
    // The cut falls after the first tag's ">", so "<UL><LI></UL>" keeps "<LI>" in its closing
    // part. A comment splits at its inner spaces instead, and a lone tag gets an empty closing
    // part.
    for (const Case& c : cases)
        EXPECT_EQ(SplitHtmlCommand(c.command), c.texts) << c.command;
}

class HtmlCommandInsertion : public test::DocumentFixture {};

TEST_F(HtmlCommandInsertion, PairsWrapAndSingleTagsGoInFront) {
    Load("un mot", 0);
    // Select takes a start and a length here, so this selects "mot".
    Select(3, 3);
    InsertHtmlCommand(doc, "<B></B>");
    EXPECT_EQ(Text(), "un <B>mot</B>");
    doc.Undo();
    EXPECT_EQ(Text(), "un mot");

    Select(3, 3);
    InsertHtmlCommand(doc, "<HR>");
    EXPECT_EQ(Text(), "un <HR>mot");
    EXPECT_EQ(buffer.SelectedText(), "mot");
    // Each insertion is one undo step: a single Undo restores the text and leaves no history.
    doc.Undo();
    EXPECT_EQ(Text(), "un mot");
    EXPECT_FALSE(doc.UndoPossible());
}

TEST(HtmlReference, ShippedFileIsWholeAndInOrder) {
    test::FakePrompt prompt;
    const HtmlReference reference = LoadHtmlReference(QM_SOURCE_DATA_DIR, prompt);
    EXPECT_TRUE(prompt.shown.empty());
    ASSERT_GT(reference.entries.size(), 80u);
    std::string previous;
    for (const HtmlReferenceEntry& entry : reference.entries) {
        EXPECT_FALSE(entry.description.empty()) << entry.command;
        EXPECT_TRUE(entry.icon >= 0 && entry.icon <= 2) << entry.command;
        // The letter navigation needs the tags in order.
        const std::string key = entry.command.substr(1, 3);
        EXPECT_LE(previous, key) << entry.command;
        previous = key;
    }
}

} // namespace
} // namespace qm
