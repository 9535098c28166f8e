/*
 * Checks the user-defined palette buttons stored in qmark.ini. Multi-line values go through a
 * comma-separated, quoted list-of-lines encoding. Reading and saving map slots to sections Bouton1
 * to Bouton10 and leave the palette's own section alone. The tests also cover shortcut text, the
 * ten-slot configuration model with its validation warning, and running a button on a fixture
 * document as one undoable, repeatable command.
 */
#include "document_fixture.h"
#include "palette/custom_button_config.h"
#include "palette/custom_button_file.h"
#include "palette/custom_button_run.h"
#include "palette/line_list.h"
#include "palette/shortcut_text.h"
#include "settings/ini_file.h"
#include "temp_folder.h"
#include "text/tag_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace qm {
namespace {

// Both helpers fill CustomButton in order: title, shortcut, kind, content, end text.
CustomButton Block(std::string title, std::string content, std::string shortcut = "CTRL+1") {
    return {std::move(title), std::move(shortcut), CustomButtonKind::TextBlock, std::move(content), ""};
}
CustomButton Pair(std::string title, std::string start, std::string end) {
    return {std::move(title), "CTRL+SHIFT+2", CustomButtonKind::StartEndPair, std::move(start),
            std::move(end)};
}

// --- The list-of-lines encoding -----------------------------------------------

TEST(CustomButtonLineList, EncodesEachLineByTheQuotingRule) {
    // A line is quoted when it is empty or holds a blank, comma, quote or tab, and quotes inside
    // it are doubled. Lines are joined by commas, so no line gives "" while one empty line gives
    // "\"\"".
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::string value;
    } cases[] = {
        {"plain", {"<HR>", "<BR>"}, "<HR>,<BR>"},
        {"blank", {"<P ALIGN=left>"}, "\"<P ALIGN=left>\""},
        {"comma", {"a,b"}, "\"a,b\""},
        {"quotes doubled", {"<A HREF=\"x\">"}, "\"<A HREF=\"\"x\"\">\""},
        {"one empty line", {""}, "\"\""},
        {"empty line between", {"a", "", "b"}, "a,\"\",b"},
        {"no line", {}, ""},
        {"tab", {"a\tb"}, "\"a\tb\""},
    };
    // Every case is checked in both directions.
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeLineList(c.lines), c.value) << c.name;
        EXPECT_EQ(DecodeLineList(c.value), c.lines) << c.name;
    }
}

TEST(CustomButtonLineList, DecodesWhatOtherWritersLeave) {
    // An unclosed quote takes the rest of the value, commas included; blanks around commas are
    // dropped; a trailing comma adds an empty last line.
    EXPECT_EQ(DecodeLineList("\"unclosed, value"), std::vector<std::string>{"unclosed, value"});
    EXPECT_EQ(DecodeLineList("a , b"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(DecodeLineList("a,"), (std::vector<std::string>{"a", ""}));
}

TEST(CustomButtonLineList, RandomLinesSurviveTheRoundTrip) {
    std::mt19937 random(4242);
    // The alphabet holds every character that triggers quoting, plus a byte above 127. The fixed
    // seed gives 300 repeatable lists of 1 to 4 short lines.
    const std::string alphabet = "ab ,\"\t<>=\xe9;'";
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> lines(random() % 4 + 1);
        for (auto& line : lines)
            for (int n = random() % 6; n > 0; --n)
                line += alphabet[random() % alphabet.size()];
        ASSERT_EQ(DecodeLineList(EncodeLineList(lines)), lines) << EncodeLineList(lines);
    }
}

// --- qmark.ini ------------------------------------------------------------------

TEST(CustomButtonFile, KeepsBlanksCommasQuotesAndEmptyLinesThroughTheFile) {
    test::TempFolder folder;
    const auto file = std::filesystem::path(folder.Path("qmark.ini"));
    folder.Write("qmark.ini", "[Bouton]\nNom1=Gras\n");
    CustomButtonSet buttons;
    // Leading and trailing blanks, commas, quotes, a byte above 127 and an empty line between CR
    // LFs all have to survive the ini encoding.
    buttons[0] = Block("Signature", "  Jean, \"le\" r\xe9" "dacteur\r\n\r\n<HR>, fin ");
    buttons[1] = Pair("Span", "<SPAN STYLE=\"color:red\">", "</SPAN>");
    buttons[2] = {"Vide", "SHIFT+A", CustomButtonKind::OtherTextBlock, "\r\n\r\nx", ""};
    ASSERT_EQ(SaveCustomButtons(file, buttons), "");

    // Reading the saved file must give back all three buttons field for field.
    EXPECT_EQ(LoadCustomButtons(file), buttons);
    const IniFile written = IniFile::Parse(folder.Read("qmark.ini"));
    EXPECT_EQ(written.Get("Bouton", "Nom1"), "Gras") << "the palette's section stays";
    // The second slot, a start/end pair, is written with icon 2, and reading treats Icone=2 as a
    // pair. Nom takes a fixed bitmap name.
    EXPECT_EQ(written.Get("Bouton2", "Nom"), "BMP_CUSTOM3");
    EXPECT_EQ(written.Get("Bouton2", "Icone"), "2");
    EXPECT_EQ(written.Get("Bouton2", "ContenuFin"), "</SPAN>");
    // A text block's empty end text is written as the encoding of one empty line.
    EXPECT_EQ(written.Get("Bouton1", "ContenuFin"), "\"\"");
    // All ten sections are written even when unused, with empty values.
    EXPECT_EQ(written.Get("Bouton10", "Indice"), "") << "free slots are written empty";
    EXPECT_EQ(written.Get("Bouton10", "Contenu"), "");
}

TEST(CustomButtonFile, ReadingStopsAtTheFirstEmptyTitleAndMissingIconIsTheFirst) {
    // Indice holds the title. The empty title in Bouton2 ends reading, so Bouton3 is skipped
    // although it is complete. Bouton1 has no Icone and reads as a text block, and its "a,b"
    // becomes two lines joined by CR LF.
    const IniFile ini = IniFile::Parse("[Bouton1]\nIndice=Un\nContenu=a,b\n"
                                       "[Bouton2]\nIndice=\nContenu=x\n"
                                       "[Bouton3]\nIndice=Trois\nIcone=2\nContenu=x\n");
    const CustomButtonSet buttons = ReadCustomButtons(ini);
    EXPECT_EQ(UsedButtonCount(buttons), 1u);
    EXPECT_EQ(buttons[0].kind, CustomButtonKind::TextBlock);
    EXPECT_EQ(buttons[0].content, "a\r\nb");
    EXPECT_FALSE(buttons[2].InUse());
}

TEST(CustomButtonFile, StartEndPairKeepsOnlyTheFirstLineOfItsStart) {
    // Only the first encoded line of a pair's start is kept. Icon 9 is not a known kind and falls
    // back to a text block.
    const IniFile ini = IniFile::Parse("[Bouton1]\nIndice=P\nIcone=2\nContenu=<B>,<I>\n"
                                       "ContenuFin=</B>\n[Bouton2]\nIndice=Q\nIcone=9\n");
    const CustomButtonSet buttons = ReadCustomButtons(ini);
    EXPECT_EQ(buttons[0].content, "<B>");
    EXPECT_EQ(buttons[0].endText, "</B>");
    EXPECT_EQ(buttons[1].kind, CustomButtonKind::TextBlock) << "an unknown icon reads as the first";
}

TEST(CustomButtonFile, MissingOrUnreadableFileGivesNoButtonsAndIsNotOverwritten) {
    test::TempFolder folder;
    std::string error;
    // A missing file is not an error: no buttons and an empty error string.
    EXPECT_EQ(UsedButtonCount(LoadCustomButtons(folder.Path("none.ini"), &error)), 0u);
    EXPECT_EQ(error, "");

    // A folder in the file's place cannot be read: no buttons, and saving
    // refuses rather than replace it.
    std::filesystem::create_directory(folder.Path("qmark.ini"));
    EXPECT_EQ(UsedButtonCount(LoadCustomButtons(folder.Path("qmark.ini"), &error)), 0u);
    EXPECT_NE(error, "");
    CustomButtonSet buttons;
    buttons[0] = Block("A", "x");
    // Saving reports an error string and leaves the folder in place.
    EXPECT_NE(SaveCustomButtons(folder.Path("qmark.ini"), buttons), "");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("qmark.ini")));
}

TEST(CustomButtonFile, LivesBesideTheSettingsFile) {
    // The file sits in a fixed subfolder of the settings folder. An empty settings folder gives an
    // empty path.
    EXPECT_EQ(ProgramIniFile("/home/u/.config"), std::filesystem::path("/home/u/.config/Orvanne/qmark.ini"));
    EXPECT_EQ(ProgramIniFile(""), std::filesystem::path());
}

// --- Shortcuts --------------------------------------------------------------------

TEST(CustomButtonShortcut, BoxTextFollowsTheHeldModifiersAndKey) {
    // The box text needs at least one modifier and a character key. A key of 0, such as F2 or no
    // key at all, gives empty text.
    struct Case {
        const char* name;
        bool ctrl, shift;
        char key;
        const char* text;
    } cases[] = {
        {"ctrl shift 7", true, true, '7', "CTRL+SHIFT+7"},
        {"7 alone", false, false, '7', ""},
        {"ctrl F2", true, false, 0, ""},
        {"ctrl only", true, false, 0, ""},
        {"shift letter", false, true, 'K', "SHIFT+K"},
        {"ctrl letter", true, false, 'Z', "CTRL+Z"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortcutBoxText(c.ctrl, c.shift, c.key), c.text) << c.name;
}

TEST(CustomButtonShortcut, TextGivesTheKeyCombination) {
    // CTRL and SHIFT are the only accepted modifiers, at least one is required, and the key must
    // follow the last '+'.
    EXPECT_EQ(ShortcutFromText("CTRL+SHIFT+7"), (ShortcutKey{true, true, '7'}));
    EXPECT_EQ(ShortcutFromText("SHIFT+A"), (ShortcutKey{false, true, 'A'}));
    EXPECT_EQ(ShortcutFromText("CTRL+0"), (ShortcutKey{true, false, '0'}));
    EXPECT_EQ(ShortcutFromText("A"), std::nullopt);
    EXPECT_EQ(ShortcutFromText("ALT+A"), std::nullopt);
    EXPECT_EQ(ShortcutFromText("CTRL+"), std::nullopt);
    EXPECT_EQ(ShortcutFromText(""), std::nullopt);
}

// --- The configuration model ------------------------------------------------------

TEST(CustomButtonConfigModel, NewButtonsGetTheirSlotNumberAsShortcutAndTenStopsAdding) {
    // Slot n gets CTRL+n, so the tenth slot gets CTRL+0 through n % 10. Once ten slots are used,
    // Add refuses until one is removed.
    CustomButtonConfig config{CustomButtonSet{}};
    for (int n = 1; n <= 10; ++n) {
        CustomButtonProperties properties = config.NewButtonProperties();
        EXPECT_EQ(properties.shortcut, "CTRL+" + std::to_string(n % 10));
        EXPECT_TRUE(properties.title.empty());
        EXPECT_EQ(properties.kind, CustomButtonKind::TextBlock);
        properties.title = "B" + std::to_string(n);
        properties.content = "x";
        ASSERT_TRUE(config.Add(properties));
    }
    EXPECT_FALSE(config.CanAdd());
    EXPECT_FALSE(config.Add(config.NewButtonProperties()));
    config.Remove(0);
    EXPECT_TRUE(config.CanAdd());
}

TEST(CustomButtonConfigModel, RemovingTheSecondOfThreeMovesTheThirdUp) {
    CustomButtonSet buttons;
    buttons[0] = Block("Un", "1");
    buttons[1] = Block("Deux", "2");
    buttons[2] = Pair("Trois", "<B>", "</B>");
    CustomButtonConfig config(buttons);
    // Removing shifts the later slots up one, leaving the last used slot free.
    config.Remove(1);
    EXPECT_EQ(config.Count(), 2u);
    EXPECT_EQ(config.Buttons()[1], buttons[2]);
    EXPECT_FALSE(config.Buttons()[2].InUse());
}

TEST(CustomButtonConfigModel, PropertiesStoreTheBoxTextWithoutItsFinalLineBreak) {
    CustomButtonConfig config{CustomButtonSet{}};
    // The box text "a\nb\n" is stored as "a\r\nb": the final line break is dropped and LF becomes
    // CR LF. A non-pair kind ignores the start and end texts.
    CustomButtonProperties properties{"Bloc", "CTRL+1", CustomButtonKind::OtherTextBlock,
                                      "a\nb\n", "ignored", "ignored"};
    config.Add(properties);
    EXPECT_EQ(config.Buttons()[0], (CustomButton{"Bloc", "CTRL+1", CustomButtonKind::OtherTextBlock,
                                                 "a\r\nb", ""}));
    properties.kind = CustomButtonKind::StartEndPair;
    properties.startText = "<S>";
    properties.endText = "</S>";
    // For a pair, startText is stored in content and read back from it by PropertiesOf.
    config.Update(0, properties);
    EXPECT_EQ(config.Buttons()[0].content, "<S>");
    EXPECT_EQ(config.Buttons()[0].endText, "</S>");
    EXPECT_EQ(config.PropertiesOf(0).startText, "<S>");
}

TEST(CustomButtonConfigModel, IncompletePropertiesAreRefusedWithTheWarning) {
    const CustomButtonProperties complete{"T", "CTRL+1", CustomButtonKind::TextBlock, "x", "", ""};
    struct Case {
        const char* name;
        CustomButtonProperties properties;
        bool accepted;
    } cases[] = {
        {"complete", complete, true},
        {"no title", {"", "CTRL+1", CustomButtonKind::TextBlock, "x", "", ""}, false},
        {"no shortcut", {"T", "", CustomButtonKind::TextBlock, "x", "", ""}, false},
        {"only a line break", {"T", "CTRL+1", CustomButtonKind::TextBlock, "\n", "", ""}, false},
        {"pair complete", {"T", "CTRL+1", CustomButtonKind::StartEndPair, "", "<B>", "</B>"}, true},
        {"pair without end", {"T", "CTRL+1", CustomButtonKind::StartEndPair, "x", "<B>", ""}, false},
    };
    for (const Case& c : cases) {
        test::FakePrompt prompt;
        EXPECT_EQ(AcceptProperties(c.properties, prompt), c.accepted) << c.name;
        ASSERT_EQ(prompt.shown.size(), c.accepted ? 0u : 1u) << c.name;
        if (!c.accepted) {
            EXPECT_EQ(prompt.shown[0].first,
                      "Veuillez sp\xe9" "cifier un titre, un raccourci et un contenu \xe0 ce bouton.");
            EXPECT_EQ(prompt.shown[0].second, MessageIcon::Warning);
        }
    }
}

// --- Running a button ---------------------------------------------------------------

class CustomButtonRun : public test::DocumentFixture {};

TEST_F(CustomButtonRun, ThreeLineBlockReplacesTheSelectionAsOneStep) {
    Load("abcdef");
    Select(2, 2);
    // "cd" is replaced. The caret lands after the 15 inserted bytes at 2 + 15 = 17, with nothing
    // selected.
    RunCustomButton(doc, Block("Bloc", "un\r\ndeux\r\ntrois"));
    EXPECT_EQ(Text(), "abun\r\ndeux\r\ntroisef");
    EXPECT_EQ(buffer.SelStart(), 17);
    EXPECT_EQ(buffer.SelLength(), 0);
    doc.Undo();
    EXPECT_EQ(Text(), "abcdef");
}

TEST_F(CustomButtonRun, SpanPairWrapsTheSelectionWhichStaysSelected) {
    Load("un mot ici");
    Select(3, 3);
    RunCustomButton(doc, Pair("Span", "<SPAN CLASS=\"x\">", "</SPAN>"));
    EXPECT_EQ(Text(), "un <SPAN CLASS=\"x\">mot</SPAN> ici");
    // The selection moves past the 16-byte start text, from 3 to 19, and keeps its length of 3.
    EXPECT_EQ(buffer.SelStart(), 19);
    EXPECT_EQ(buffer.SelLength(), 3);
}

TEST_F(CustomButtonRun, IsRepeatedByRepeatLastCommand) {
    Load("ab");
    Caret(1);
    RunCustomButton(doc, Block("Bloc", "<HR>"));
    ASSERT_TRUE(CanRepeatLastCommand(shared.lastCommand));
    // The run was recorded as the last command. Repeating it inserts again at the caret, which now
    // sits after the first "<HR>".
    RepeatLastCommand(doc, shared.lastCommand);
    EXPECT_EQ(Text(), "a<HR><HR>b");
}

TEST(CustomButtonLookup, FindsAUsedSlotByItsTitle) {
    CustomButtonSet buttons;
    buttons[0] = Block("Un", "1");
    buttons[1] = Block("Deux", "2");
    EXPECT_EQ(FindButtonByTitle(buttons, "Deux"), 1u);
    // An empty title never matches, even though free slots have empty titles.
    EXPECT_EQ(FindButtonByTitle(buttons, ""), std::nullopt);
    EXPECT_EQ(FindButtonByTitle(buttons, "Trois"), std::nullopt);
}

} // namespace
} // namespace qm
