// Editing a UTF-8 document: every key, selection and clipboard step works on
// whole characters, and a Windows-1252 document keeps its byte rules.

#include "document_fixture.h"
#include "base/utf8.h"

namespace qm {
namespace {

// é (2 bytes), α (2), 中 (3), 😀 (4)
constexpr const char* kE = "\xc3\xa9";
constexpr const char* kAlpha = "\xce\xb1";
constexpr const char* kHan = "\xe4\xb8\xad";
constexpr const char* kSmile = "\xf0\x9f\x98\x80";

// Every document starts in UTF-8 with CRLF line ends. Chars joins the given pieces, so byte
// offsets in the tests can be counted from the character sizes.
class Utf8Doc : public test::DocumentFixture {
protected:
    Utf8Doc() { buffer.SetFormat({TextEncoding::Utf8, false, LineEndStyle::CrLf}); }
    std::string Chars(std::initializer_list<const char*> parts) {
        std::string text;
        for (const char* part : parts) text += part;
        return text;
    }
};

TEST_F(Utf8Doc, BackspaceAndDeleteRemoveWholeCharactersAndUndoPutsThemBack) {
    const std::string text = Chars({"a", kE, kAlpha, kHan, kSmile, "b"});
    // "a é α 中 😀 b" is 1+2+2+3+4+1 = 13 bytes, so the caret starts at byte 12. Three backspaces
    // remove 4, 3 and 2 bytes, and the text stays valid UTF-8 after each.
    Load(text, static_cast<int>(text.size()) - 1); // caret before "b"
    for (const char* gone : {kSmile, kHan, kAlpha}) {
        Press(KeyCode::Backspace);
        EXPECT_TRUE(CheckUtf8(Text()).valid) << gone;
    }
    EXPECT_EQ(Text(), Chars({"a", kE, "b"}));
    Caret(1);
    Press(KeyCode::Delete);
    EXPECT_EQ(Text(), "ab");
    // Two undos restore everything: one for the delete and one for the run of backspaces.
    doc.Undo();
    doc.Undo();
    EXPECT_EQ(Text(), text);
}

// 中 takes bytes 1 to 3. A selection starting at 2 moves back to 1 and covers its 3 bytes exactly,
// and a caret at 3 moves to 1.
TEST_F(Utf8Doc, PositionsInsideACharacterMoveToItsStart) {
    Load(Chars({"a", kHan, "b"}), 0);
    Select(2, 2); // starts inside 中, ends inside 中 + 1
    EXPECT_EQ(buffer.SelStart(), 1);
    EXPECT_EQ(buffer.SelLength(), 3);
    EXPECT_EQ(buffer.SelectedText(), kHan);
    Caret(3);
    EXPECT_EQ(buffer.Caret(), 1);
    // Byte 4 is column 2 because columns count characters, not bytes.
    EXPECT_EQ(buffer.DisplayPosition(4).column, 2); // after "a中": two characters
}

// Typing é and 😀 makes one undo step. In overwrite mode, "z" replaces all 3 bytes of 中, not just
// one.
TEST_F(Utf8Doc, TypedBytesOfOneCharacterMakeOneStepAndOverwriteReplacesACharacter) {
    Load(Chars({kHan, "x"}), 0);
    Type(Chars({kE, kSmile}));
    EXPECT_EQ(Text(), Chars({kE, kSmile, kHan, "x"}));
    doc.Undo();
    EXPECT_EQ(Text(), Chars({kHan, "x"}));
    Press(KeyCode::Insert); // overwrite mode
    Type("z");
    EXPECT_EQ(Text(), "zx"); // the whole of 中 is replaced
    doc.Undo();
    EXPECT_EQ(Text(), Chars({kHan, "x"}));
}

TEST_F(Utf8Doc, BackspaceAtAWrapPointRemovesTheWholeCharacter) {
    // "ab", α and é are four characters, so the display line breaks at byte 6, before "cd". Byte 5
    // falls inside é.
    Load(Chars({"ab", kAlpha, kE, "cd"}), 6); // wraps after four characters
    buffer.SetWrapColumns(4);
    ASSERT_TRUE(buffer.IsDisplayLineStart(6));
    EXPECT_FALSE(buffer.IsDisplayLineStart(5));
    // Backspace at the wrap point removes both bytes of é, not one.
    Press(KeyCode::Backspace);
    EXPECT_EQ(Text(), Chars({"ab", kAlpha, "cd"}));
    doc.Undo();
    EXPECT_EQ(Text(), Chars({"ab", kAlpha, kE, "cd"}));
}

// Shift+F3 turns é into É (C3 89) and back again. α and 中 are left as they are.
TEST_F(Utf8Doc, CaseToggleChangesLettersWithoutBreakingSequences) {
    Load(Chars({"a", kE, kAlpha, kHan}), 0);
    Select(0, buffer.Length());
    Press(KeyCode::F3, true);
    EXPECT_EQ(Text(), Chars({"A\xc3\x89", kAlpha, kHan})); // α has no Windows-1252 case pair here
    Select(0, buffer.Length());
    Press(KeyCode::F3, true);
    EXPECT_EQ(Text(), Chars({"a", kE, kAlpha, kHan}));
}

// Copy places the document's UTF-8 bytes on the clipboard, and a pasted 😀 arrives as its four
// bytes.
TEST_F(Utf8Doc, ClipboardCarriesUtf8BothWays) {
    Load(Chars({kE, kHan}), 0);
    Select(0, buffer.Length());
    doc.CopyClick();
    EXPECT_EQ(clipboard.GetText(), Chars({kE, kHan}));
    Caret(buffer.Length());
    clipboard.SetText(kSmile);
    doc.PasteClick();
    EXPECT_EQ(Text(), Chars({kE, kHan, kSmile}));
}

using Windows1252Doc = test::DocumentFixture;

// The default fixture is Windows-1252. The E9 byte is copied as UTF-8 é. On paste, é becomes E9
// again, while α, which has no Windows-1252 byte, becomes the reference &#945;.
TEST_F(Windows1252Doc, ClipboardConvertsAndKeepsReferences) {
    Load("\xe9", 0);
    Select(0, 1);
    doc.CopyClick();
    EXPECT_EQ(clipboard.GetText(), kE); // the clipboard speaks UTF-8
    Caret(1);
    clipboard.SetText(std::string(kE) + kAlpha);
    doc.PasteClick();
    EXPECT_EQ(Text(), "\xe9\xe9&#945;");
}

} // namespace
} // namespace qm
