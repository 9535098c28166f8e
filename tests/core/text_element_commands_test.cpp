// The font, rule and spacer commands: what they take from the selection and
// how their elements enter the document, each as one undo step.

#include "dialogs/text/font_reader.h"
#include "dialogs/text/rule_model.h"
#include "dialogs/text/spacer_model.h"
#include "dialogs/text/text_element_commands.h"
#include "document_fixture.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using TextElementCommandTest = test::DocumentFixture;

// The font command keeps a selection without a whole FONT element, to wrap
// it; the rule command, like every element command, collapses it.
TEST_F(TextElementCommandTest, PreparingTheCommands) {
    using Prepare = bool (*)(EditBuffer&, std::string&);
    struct Case {
        const char* name;
        Prepare prepare;
        const char* text;
        bool found;
        const char* tagText;
        int selStart;
        int selLength;
    };
    const Prepare font = PrepareFontSelection;
    const Prepare rule = PrepareRuleSelection;
    const Case cases[] = {
        {"font in the selection", font, "ab <font size=2>x</FONT> cd", true,
         "<font size=2>x</FONT>", 3, 21},
        {"first end tag", font, "<FONT SIZE=2>a<FONT>b</FONT>c</FONT>", true,
         "<FONT SIZE=2>a<FONT>b</FONT>", 0, 28},
        {"font without end tag", font, "x <FONT SIZE=2>y", false, "", 0, 16},
        {"end before start", font, "</FONT> <FONT>", false, "", 0, 14},
        {"no font", font, "abc", false, "", 0, 3},
        {"rule in the selection", rule, "ab <hr size=3> cd", true, "<hr size=3>", 3, 11},
        {"rule without >", rule, "x <HR SIZE=3", false, "", 0, 0},
        {"no rule", rule, "<P>x</P>", false, "", 0, 0},
    };
    for (const Case& c : cases) {
        Load(c.text);
        Select(0, static_cast<int>(std::string(c.text).size()));
        std::string tagText = "old";
        EXPECT_EQ(c.prepare(buffer, tagText), c.found) << c.name;
        EXPECT_EQ(tagText, c.tagText) << c.name;
        EXPECT_EQ(buffer.SelStart(), c.selStart) << c.name;
        EXPECT_EQ(buffer.SelLength(), c.selLength) << c.name;
    }
    Load("abc", 1);
    std::string tagText = "old";
    EXPECT_FALSE(PrepareFontSelection(buffer, tagText));
    EXPECT_EQ(tagText, "");
}

TEST_F(TextElementCommandTest, NewFontWrapsTheSelection) {
    FontModel m;
    m.size = "5";
    m.styles[static_cast<std::size_t>(FontStyleTag::B)] = true;
    Load("un mot ici");
    Select(3, 3);
    WriteFontElement(doc, m, false);
    EXPECT_EQ(Text(), "un <FONT SIZE=5><B>mot</B></FONT> ici");
    ExpectOneUndo("un mot ici", 3, 3);

    // No selection: the texts surround the caret.
    Load("ab", 1);
    WriteFontElement(doc, m, false);
    EXPECT_EQ(Text(), "a<FONT SIZE=5><B></B></FONT>b");
    ExpectOneUndo("ab", 1, 0);

    // A base font with its defaults writes nothing and records nothing.
    FontModel base;
    base.baseFont = true;
    Load("ab");
    Select(0, 2);
    WriteFontElement(doc, base, false);
    EXPECT_EQ(Text(), "ab");
    EXPECT_FALSE(doc.UndoPossible());
}

TEST_F(TextElementCommandTest, ReeditedFontKeepsItsContent) {
    const std::string before = "x <FONT SIZE=2><B>abc</B></FONT> y";
    Load(before);
    Select(0, static_cast<int>(before.size()));
    std::string tagText;
    ASSERT_TRUE(PrepareFontSelection(buffer, tagText));
    FontModel m = ReadFont(tagText);
    EXPECT_TRUE(m.Ticked(FontStyleTag::B));
    m.size = "4";
    WriteFontElement(doc, m, true);
    EXPECT_EQ(Text(), "x <FONT SIZE=4><B>abc</B></FONT> y");
    ExpectOneUndo(before, 2, 30);
}

TEST_F(TextElementCommandTest, ReeditInUtf8KeepsTheContentBytes) {
    // "é" as UTF-8 and a reference typed on purpose both stay as written.
    const std::string before = "<FONT SIZE=2>\xc3\xa9 &#955;</FONT>";
    Load(before);
    buffer.SetFormat({TextEncoding::Utf8, false, LineEndStyle::CrLf});
    Select(0, static_cast<int>(before.size()));
    std::string tagText;
    ASSERT_TRUE(PrepareFontSelection(buffer, tagText));
    FontModel m = ReadFont(tagText);
    m.faces = {"\xc9toile"}; // a face with an accent, in the dialog's text
    WriteFontElement(doc, m, true);
    EXPECT_EQ(Text(), "<FONT FACE=\"\xc3\x89toile\" SIZE=2>\xc3\xa9 &#955;</FONT>");
}

TEST_F(TextElementCommandTest, RulesAsOneStep) {
    Load("ab", 1);
    RuleModel half;
    half.width = "50";
    half.align = RuleAlign::Left;
    WriteRuleElement(doc, half, false);
    EXPECT_EQ(Text(), "a<HR WIDTH=50% ALIGN=left>b");
    ExpectOneUndo("ab", 1, 0);

    Load("x<HR SIZE=3>y");
    Select(1, 11);
    WriteRuleElement(doc, ReadRule("<HR SIZE=3>"), true);
    EXPECT_EQ(Text(), "x<HR SIZE=3>y");
    ExpectOneUndo("x<HR SIZE=3>y", 1, 11);
}

TEST_F(TextElementCommandTest, SpacerWrapsTheSelection) {
    Load("un mot");
    Select(3, 3);
    WriteSpacerElement(doc, {20, 0, 0});
    EXPECT_EQ(Text(), "un <SPACER TYPE=block WIDTH=20 ALIGN=bottom>mot</SPACER>");
    ExpectOneUndo("un mot", 3, 3);
}

} // namespace
} // namespace qm
