/*
 * Drives the editor document through the shared fixture: Load sets text and caret, and Type,
 * Press, Select and Caret act as the user would. Each test then checks the text, the class string
 * from Classes(), the selection or the undo ring. Classes() gives one digit per character; in
 * these expectations 1 marks a tag, 2 a comment and 0 plain text. The groups cover colouring while
 * typing, how runs of keys merge into undo steps, generated markup, clipboard and deletion
 * commands, and drag and drop.
 */
#include "document_fixture.h"

namespace qm {
namespace {

using Doc = test::DocumentFixture;

// --- Typing and colouring -------------------------------------------------

TEST_F(Doc, TypedTagIsTagColouredAndTextAfterItIsText) {
    // The three characters of "<b>" are 1 and the x after them is 0, so the tag ends at its
    // closing bracket.
    Type("<b>x");
    EXPECT_EQ(Text(), "<b>x");
    EXPECT_EQ(Classes(), "1110");
}

TEST_F(Doc, TypingACommentOpenerColoursUpToTheExistingCloser) {
    // With the caret at 0, "<!--" is typed one character at a time, so colouring is checked while
    // the opener is still incomplete.
    Load("abc-->def", 0);
    for (char c : std::string("<!--")) {
        Type(std::string(1, c));
        ExpectConverterClasses();
    }
    // The text is now "<!--abc-->def", 13 characters: the ten up to and including "-->" are 2, and
    // "def" is 0.
    EXPECT_EQ(Classes(), "2222222222000");
    // Offset 13 is the end of the text, so " <i>" is typed after a closed comment.
    Caret(13);
    Type(" <i>");
    ExpectConverterClasses();
}

TEST_F(Doc, EnterInsideATagKeepsBothHalvesTagColoured) {
    // Caret 8 sits between "href=" and "x". All twelve characters of "<a href=\r\nx>" stay 1,
    // including the CR LF inside the tag, and only the final t is 0.
    Load("<a href=x>t", 8);
    Press(KeyCode::Enter);
    EXPECT_EQ(Text(), "<a href=\r\nx>t");
    EXPECT_EQ(Classes(), "1111111111110");
}

TEST_F(Doc, BackspaceThatJoinsACommentOpener) {
    // Caret 2 is after "<x". Removing the x joins "<" and "!--" into an opener, so all ten
    // characters turn 2.
    Load("<x!--abc-->", 2);
    Press(KeyCode::Backspace);
    EXPECT_EQ(Text(), "<!--abc-->");
    EXPECT_EQ(Classes(), "2222222222");
}

TEST_F(Doc, EnterInsideACommentOpenerSplitsIt) {
    // Caret 1 splits "<" from "!--", so no opener remains. The 1s then run from "<" to the ">" of
    // "-->", twelve characters in all.
    Load("<!--abc-->t", 1);
    Press(KeyCode::Enter);
    EXPECT_EQ(Text(), "<\r\n!--abc-->t");
    EXPECT_EQ(Classes(), "1111111111110");
}

TEST_F(Doc, TypingInsideACloserBreaksIt) {
    // Caret 6 is between the two dashes of "-->", so "-x->" closes nothing. The comment then runs
    // to the end, and offset 12, the last ">" of "<i>", is comment.
    Load("<!--a-->b<i>", 6);
    Type("x");
    EXPECT_EQ(Text(), "<!--a-x->b<i>");
    ExpectConverterClasses();
    EXPECT_EQ(buffer.ClassAt(12), CharClass::Comment);
}

// --- Typing runs and undo -------------------------------------------------

TEST_F(Doc, ThreeBackspacesAreOneStepAndACaretMoveStartsAnother) {
    // Three Backspaces from the end make one step. Moving the caret to 1 closes that run, so the
    // next Backspace is a second step, and two undos empty the ring.
    Load("abcdef", 6);
    Press(KeyCode::Backspace);
    Press(KeyCode::Backspace);
    Press(KeyCode::Backspace);
    Caret(1);
    Press(KeyCode::Backspace);
    EXPECT_EQ(Text(), "bc");
    doc.Undo();
    EXPECT_EQ(Text(), "abc");
    doc.Undo();
    EXPECT_EQ(Text(), "abcdef");
    EXPECT_FALSE(doc.UndoPossible());
}

TEST_F(Doc, TypingMovingAndTypingAgainMakesTwoSteps) {
    // The caret move between the two bursts of typing splits them into two undo steps.
    Type("abc");
    Caret(1);
    Type("d");
    EXPECT_EQ(Text(), "adbc");
    doc.Undo();
    EXPECT_EQ(Text(), "abc");
    doc.Undo();
    EXPECT_EQ(Text(), "");
}

TEST_F(Doc, OverwriteTypingIsUndoneInOneStep) {
    Load("abc", 0);
    // Insert switches to overwrite mode: the shared flag becomes false and exactly one display
    // event is recorded. "XY" then replaces "ab" in a single step.
    Press(KeyCode::Insert);
    EXPECT_FALSE(shared.insertMode);
    EXPECT_EQ(events.insertModeShown, std::vector<bool>{false});
    Type("XY");
    EXPECT_EQ(Text(), "XYc");
    doc.Undo();
    EXPECT_EQ(Text(), "abc");
    doc.Redo();
    EXPECT_EQ(Text(), "XYc");
}

TEST_F(Doc, EnterRunIsOneStepAndRestoresTheReplacedSelection) {
    // Selecting "bc" (start 1, length 2) and pressing Enter twice gives one step that counts two
    // line breaks. Undoing it restores both the text and that selection.
    Load("abcd", 1);
    Select(1, 2);
    Press(KeyCode::Enter);
    Press(KeyCode::Enter);
    EXPECT_EQ(Text(), "a\r\n\r\nd");
    EXPECT_EQ(doc.Ring().UndoCurrent().lineBreaks, 2);
    doc.Undo();
    EXPECT_EQ(Text(), "abcd");
    EXPECT_EQ(buffer.SelStart(), 1);
    EXPECT_EQ(buffer.SelLength(), 2);
    doc.Redo();
    EXPECT_EQ(Text(), "a\r\n\r\nd");
}

TEST_F(Doc, CtrlShiftJIsEnter) {
    Load("ab", 1);
    // This key event, a Character with two modifier flags set and 'J', inserts CR LF at caret 1 as
    // Enter does.
    doc.HandleKey({KeyCode::Character, true, true, false, 'J'});
    EXPECT_EQ(Text(), "a\r\nb");
}

TEST_F(Doc, DeleteAtALineEndJoinsTheLinesAndUndoRestoresTheBreak) {
    // Caret 2 sits before the CR LF, and Delete removes both bytes of the pair together.
    Load("ab\r\ncd", 2);
    Press(KeyCode::Delete);
    EXPECT_EQ(Text(), "abcd");
    doc.Undo();
    EXPECT_EQ(Text(), "ab\r\ncd");
}

TEST_F(Doc, DeleteWithoutSelectionUndoesToACaretWithoutSelection) {
    // The step is flagged oneCharacter. Undo puts the caret back at 3 with an empty selection.
    Load("abcdef", 3);
    Press(KeyCode::Delete);
    EXPECT_EQ(Text(), "abcef");
    EXPECT_TRUE(doc.Ring().UndoCurrent().oneCharacter);
    doc.Undo();
    EXPECT_EQ(Text(), "abcdef");
    EXPECT_EQ(buffer.Caret(), 3);
    EXPECT_EQ(buffer.SelLength(), 0);
}

TEST_F(Doc, DeleteAtTheVeryEndChangesNothing) {
    // Caret 4 is the end of the four-byte text, so Delete has nothing to remove and records no
    // step.
    Load("ab\r\n", 4);
    Press(KeyCode::Delete);
    EXPECT_EQ(Text(), "ab\r\n");
    EXPECT_FALSE(doc.UndoPossible());
}

TEST_F(Doc, BackspaceAtALineStartJoinsLinesAsItsOwnStep) {
    // Caret 4 is just after the CR LF. The join is recorded as an UndoLineJoin step, and undo
    // returns the caret to 4.
    Load("ab\r\ncd", 4);
    Press(KeyCode::Backspace);
    EXPECT_EQ(Text(), "abcd");
    EXPECT_EQ(doc.Ring().UndoCurrent().kind, UndoLineJoin);
    doc.Undo();
    EXPECT_EQ(Text(), "ab\r\ncd");
    EXPECT_EQ(buffer.Caret(), 4);
}

TEST_F(Doc, BackspaceAtAWrapPointPutsBackTheSameCharacter) {
    Load("abcdefgh", 4);
    // With four wrap columns, caret 4 falls where "abcd" wraps to "efgh". Backspace there still
    // removes the real character d, and undo puts it back.
    buffer.SetWrapColumns(4);
    Press(KeyCode::Backspace);
    EXPECT_EQ(Text(), "abcefgh");
    doc.Undo();
    EXPECT_EQ(Text(), "abcdefgh");
}

TEST_F(Doc, BackspaceOverASelectionActsAsDelete) {
    // The selection "bcd" is removed as UndoDeleteSelection, and undo selects it again.
    Load("abcdef", 1);
    Select(1, 3);
    Press(KeyCode::Backspace);
    EXPECT_EQ(Text(), "aef");
    EXPECT_EQ(doc.Ring().UndoCurrent().kind, UndoDeleteSelection);
    doc.Undo();
    EXPECT_EQ(buffer.SelectedText(), "bcd");
}

TEST_F(Doc, CtrlBackspaceAndCtrlDeleteRemoveWords) {
    Load("one two three", 7);
    // Ctrl+Backspace at 7, the end of "two", removes that word and leaves two blanks.
    Press(KeyCode::Backspace, false, true);
    EXPECT_EQ(Text(), "one  three");
    Caret(4);
    // One character goes on key down, the rest of the next word on release.
    Press(KeyCode::Delete, false, true);
    // From caret 4 the key-down step removed the second blank and the release step removed
    // "three". They are separate steps, so two undos are needed.
    EXPECT_EQ(Text(), "one ");
    doc.Undo();
    EXPECT_EQ(Text(), "one three");
    doc.Undo();
    EXPECT_EQ(Text(), "one  three");
}

TEST_F(Doc, CtrlBackspaceStretchesASelectionOneWordLeftThenDeletesIt) {
    const struct {
        int selStart, selLength;
        const char* result;
        const char* removed;
    } cases[] = {
        {8, 3, "one ee", "two thr"}, // selection at a word start: the word before joins
        {5, 1, "one o three", "tw"}, // inside a word: back to its start
        {4, 4, "three", "one two "}, // a whole word selected: the one before joins
    };
    // Every case reloads the text, selects its range and presses Ctrl+Backspace. Undo then
    // restores the text with the removed span selected, which shows how far the selection was
    // stretched.
    for (const auto& c : cases) {
        Load("one two three", 0);
        Select(c.selStart, c.selLength);
        Press(KeyCode::Backspace, false, true);
        EXPECT_EQ(Text(), c.result) << c.removed;
        doc.Undo();
        EXPECT_EQ(Text(), "one two three");
        EXPECT_EQ(buffer.SelectedText(), c.removed);
    }
}

TEST_F(Doc, TabWithASelectionGoesToTheSelectionStart) {
    Load("abcd", 1);
    Select(1, 2);
    // With "bc" selected, the tab goes in at offset 1 and the selected text stays.
    Press(KeyCode::Tab);
    EXPECT_EQ(Text(), "a\tbcd");
    doc.Undo();
    EXPECT_EQ(Text(), "abcd");
}

TEST_F(Doc, ShiftF3TogglesTheCaseOfTheSelection) {
    Load("<Table>", 1);
    Select(1, 5);
    // Selection 1..5 is "Table" without its brackets. The first press gives upper case and the
    // second lower case, and the selection is kept both times. The last case shows that bytes
    // above 127 change case too.
    Press(KeyCode::F3, true);
    EXPECT_EQ(Text(), "<TABLE>");
    EXPECT_EQ(buffer.SelStart(), 1);
    EXPECT_EQ(buffer.SelLength(), 5);
    Press(KeyCode::F3, true);
    EXPECT_EQ(Text(), "<table>");
    Load("\xe9t\xe9", 0);
    Select(0, 3);
    Press(KeyCode::F3, true);
    EXPECT_EQ(Text(), "\xc9T\xc9");
}

TEST_F(Doc, F1AsksForHelpOnTheCommand) {
    // F1 with no further setup records one help request.
    Press(KeyCode::F1);
    EXPECT_EQ(events.helpCalls, 1);
}

// --- Generated text ---------------------------------------------------------

TEST_F(Doc, InsertMarkupWithoutSelectionPutsTheCaretBetweenStartAndEnd) {
    Load("ab", 1);
    // Caret 1 ends up at 4, just after "<B>", so typed text goes between the start and end pieces.
    // The remembered command keeps both pieces.
    doc.InsertMarkup("<B>", "</B>", UndoInsert, true, true);
    EXPECT_EQ(Text(), "a<B></B>b");
    EXPECT_EQ(buffer.Caret(), 4);
    ExpectConverterClasses();
    EXPECT_EQ(shared.lastCommand.starts, std::vector<std::string>{"<B>"});
    EXPECT_EQ(shared.lastCommand.ends, std::vector<std::string>{"</B>"});
    doc.Undo(); // the end text goes with the start text
    EXPECT_EQ(Text(), "ab");
}

TEST_F(Doc, WrappingASelectionAndUndoingLeavesItSelected) {
    Load("a word b", 2);
    Select(2, 4);
    // The selection follows "word" to offset 5 after the wrap, and it stays on "word" through undo
    // and redo.
    doc.InsertMarkup("<B>", "</B>", UndoWrap, true, true);
    EXPECT_EQ(Text(), "a <B>word</B> b");
    EXPECT_EQ(buffer.SelectedText(), "word");
    ExpectConverterClasses();
    doc.Undo();
    EXPECT_EQ(Text(), "a word b");
    EXPECT_EQ(buffer.SelectedText(), "word");
    doc.Redo();
    EXPECT_EQ(Text(), "a <B>word</B> b");
    EXPECT_EQ(buffer.SelectedText(), "word");
}

TEST_F(Doc, WrappingInACommentOpenerColoursTheContent) {
    Load("x a-->b y", 2);
    Select(2, 5);
    // The selected "a-->b" already holds a closer, so after wrapping, the comment opened by "<!--"
    // ends at that inner "-->".
    doc.InsertMarkup("<!--", "-->", UndoWrap, false, true);
    EXPECT_EQ(Text(), "x <!--a-->b--> y");
    ExpectConverterClasses();
}

TEST_F(Doc, ContinuedInsertionsAreUndoneAsOneStep) {
    Load("<P>old</P>", 0);
    Select(0, 10);
    // A final argument of true opens a step that replaces the whole selection. The two calls with
    // false continue it, so one undo brings back the original text and its selection.
    doc.InsertMarkup("<TABLE>\r\n", "", UndoReplaceTag, false, true);
    doc.InsertMarkup("<TR>\r\n", "", UndoReplaceTag, false, false);
    doc.InsertMarkup("</TABLE>", "", UndoReplaceTag, false, false);
    EXPECT_EQ(Text(), "<TABLE>\r\n<TR>\r\n</TABLE>");
    doc.Undo();
    EXPECT_EQ(Text(), "<P>old</P>");
    EXPECT_EQ(buffer.SelectedText(), "<P>old</P>");
}

TEST_F(Doc, AWrapContinuedByFurtherPiecesIsUndoneInOneStep) {
    Load("a word b", 2);
    Select(2, 4);
    doc.InsertMarkup("<B>", "</B>", UndoWrap, true, true);
    // The continuing piece goes in after "<B>", still ahead of "word". UndoCount stays 1, and undo
    // restores the selection to start 2 and length 4.
    doc.InsertMarkup("\r\n<P>", "", UndoInsert, true, false);
    EXPECT_EQ(Text(), "a <B>\r\n<P>word</B> b");
    EXPECT_EQ(buffer.SelectedText(), "word");
    EXPECT_EQ(doc.Ring().UndoCount(), 1);
    ExpectConverterClasses();
    doc.Undo();
    EXPECT_EQ(Text(), "a word b");
    EXPECT_EQ(buffer.SelStart(), 2);
    EXPECT_EQ(buffer.SelLength(), 4);
    ExpectConverterClasses();
    doc.Redo();
    EXPECT_EQ(Text(), "a <B>\r\n<P>word</B> b");
    EXPECT_EQ(buffer.SelectedText(), "word");
}

TEST_F(Doc, RememberedCommandCollectsEveryPiece) {
    doc.InsertMarkup("<A>", "", UndoInsert, true, true);
    doc.InsertMarkup("<B>", "</B>", UndoInsert, true, false);
    // Continuing calls append their start pieces to the remembered command. A call with true
    // starts it afresh with "<C>" alone.
    EXPECT_EQ(shared.lastCommand.starts, (std::vector<std::string>{"<A>", "<B>"}));
    doc.InsertMarkup("<C>", "", UndoInsert, true, true);
    EXPECT_EQ(shared.lastCommand.starts, std::vector<std::string>{"<C>"});
}

TEST_F(Doc, NewStepAfterUndoDropsTheRedo) {
    Type("ab");
    doc.Undo();
    // After the undo a redo is pending, but the new step drops it, so the Redo that follows
    // changes nothing.
    doc.InsertMarkup("x", "", UndoInsert, false, true);
    EXPECT_FALSE(doc.RedoPossible());
    doc.Redo();
    EXPECT_EQ(Text(), "x");
}

TEST_F(Doc, WholeTextChangeUndoesAndRedoesExactly) {
    Load("caf\xe9 <b>", 0);
    // The whole-text replacement is one step, and undo and redo restore the exact bytes and their
    // colouring.
    doc.ReplaceWholeText("caf&eacute; <b>");
    EXPECT_EQ(Text(), "caf&eacute; <b>");
    ExpectConverterClasses();
    doc.Undo();
    EXPECT_EQ(Text(), "caf\xe9 <b>");
    ExpectConverterClasses();
    doc.Redo();
    EXPECT_EQ(Text(), "caf&eacute; <b>");
}

// --- Clipboard and deletion commands ---------------------------------------

TEST_F(Doc, CutCopyPasteAndTheirKeys) {
    Load("hello world", 0);
    Select(0, 5);
    // Copying records no step. The paste is recorded as UndoReplaceTag, and the cut removes "hello
    // " into the clipboard.
    Press(KeyCode::Insert, false, true); // Ctrl+Insert copies
    EXPECT_EQ(clipboard.GetText(), "hello");
    Select(6, 5);
    Press(KeyCode::Insert, true); // Shift+Insert pastes over the selection
    EXPECT_EQ(Text(), "hello hello");
    EXPECT_EQ(doc.Ring().UndoCurrent().kind, UndoReplaceTag);
    Select(0, 6);
    Press(KeyCode::Delete, true); // Shift+Delete cuts
    EXPECT_EQ(Text(), "hello");
    EXPECT_EQ(clipboard.GetText(), "hello ");
    Caret(5);
    clipboard.SetText("\nline\r");
    // A lone LF and a lone CR each become CR LF. The three undos then reverse the paste click, the
    // cut and the key paste in that order.
    doc.PasteClick(); // pasted line ends become CR LF
    EXPECT_EQ(Text(), "hello\r\nline\r\n");
    doc.Undo();
    doc.Undo();
    doc.Undo();
    EXPECT_EQ(Text(), "hello world");
}

TEST_F(Doc, EffacerDeletesTheSelectionAsAStep) {
    Load("a<b>c", 1);
    Select(1, 3);
    // Removing "<b>" leaves two plain characters, and undo brings back the tag colouring "01110".
    doc.EffacerClick();
    EXPECT_EQ(Text(), "ac");
    EXPECT_EQ(Classes(), "00");
    doc.Undo();
    EXPECT_EQ(Text(), "a<b>c");
    EXPECT_EQ(Classes(), "01110");
}

// --- Drag and drop ------------------------------------------------------------

TEST_F(Doc, DraggedTextMovesOrCopiesAndUndoes) {
    Load("abc <i> def", 4);
    Select(4, 3);
    // The first flag false makes this drag a move. Drop offset 11 is the end of the original text,
    // so "<i>" goes after "def" and stays selected.
    doc.MouseDownInText(false, false);
    ASSERT_TRUE(doc.DropText(11));
    EXPECT_EQ(Text(), "abc  def<i>");
    EXPECT_EQ(buffer.SelectedText(), "<i>");
    ExpectConverterClasses();
    doc.Undo();
    EXPECT_EQ(Text(), "abc <i> def");
    EXPECT_EQ(buffer.SelectedText(), "<i>");
    doc.Redo();
    EXPECT_EQ(Text(), "abc  def<i>");

    Load("xy ab", 3);
    Select(3, 2);
    // With the first flag true the drag copies: "ab" is inserted at 0 and recorded as
    // UndoDragCopy.
    doc.MouseDownInText(true, false);
    ASSERT_TRUE(doc.DropText(0));
    EXPECT_EQ(Text(), "abxy ab");
    EXPECT_EQ(doc.Ring().UndoCurrent().kind, UndoDragCopy);
    doc.Undo();
    EXPECT_EQ(Text(), "xy ab");
    // Offset 4 lies inside the span 3..5 that was dragged, so the drop is refused.
    EXPECT_FALSE(doc.DropText(4)); // onto itself: nothing
}

TEST_F(Doc, LeftMarginClickSelectsTheLine) {
    Load("one\r\ntwo\r\n", 0);
    // Offset 6 is inside the second line, and the selection covers "two" without its line break.
    doc.SelectLineAt(6);
    EXPECT_EQ(buffer.SelectedText(), "two");
}

} // namespace
} // namespace qm
