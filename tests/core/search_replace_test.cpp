/*
 * Tests the search and replace layer at three levels: the text function ReplaceAllInText with its
 * case and whole-word rules, the combo-box history, FindInDocument stepping through one
 * MemoryBuffer with a FindState, and SearchCommands working over the documents of a document
 * manager. The SearchOverDocuments tests open files written to a temporary folder through the
 * fixture's manager. Any answer a command will ask for is queued on the fake prompt before that
 * command runs. The tests then check the returned indices of changed documents, the buffer texts
 * and the messages the prompt recorded, in order.
 */
#include "app/document_manager.h"
#include "app/search_commands.h"
#include "document_manager_fixture.h"
#include "editor/memory_buffer.h"
#include "fake_documents.h"
#include "fake_platform.h"
#include "fake_text_services.h"
#include "temp_folder.h"
#include "text/combo_history.h"
#include "text/find_in_document.h"
#include "text/word_rule.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// The first option flag keeps case and the second asks for whole words. Letters, accented ones
// included, and digits join a word, while brackets, full stops and the underscore bound one. The
// count is the number of replacements made. Replacing "a" by "aa" in "aa" gives 2, not more, so
// inserted text is never searched again. In the last row the match at 1 is rejected because 'x'
// precedes it; the scan moves on and takes the overlapping match at 3, giving "xa-Z".
TEST(ReplaceAllInText, CountsAndWholeWordAndCase) {
    struct Case {
        const char* name;
        std::string text, find, replacement;
        SearchOptions options;
        std::string out;
        int count;
    };
    const Case cases[] = {
        {"whole word keeps catalog", "cat catalog cat.", "cat", "dog", {false, true},
         "dog catalog dog.", 2},
        {"case off", "CAT Cat cat", "cat", "x", {false, false}, "x x x", 3},
        {"case on", "CAT Cat cat", "cat", "x", {true, false}, "CAT Cat x", 1},
        {"accented case off", "\xc9T\xc9 \xe9t\xe9", "\xe9t\xe9", "x", {false, false}, "x x", 2},
        {"accented letters are letters", "\xe9" "cat cat\xe0", "cat", "x", {false, true},
         "\xe9" "cat cat\xe0", 0},
        {"digits are word characters", "1cat cat2 cat", "cat", "x", {false, true},
         "1cat cat2 x", 1},
        {"punctuation bounds a word", "(cat)_cat", "cat", "x", {false, true}, "(x)_x", 2},
        {"no occurrence", "abc", "z", "y", {}, "abc", 0},
        {"replacement contains find", "aa", "a", "aa", {}, "aaaa", 2},
        {"empty replacement", "a-b-c", "-", "", {}, "abc", 2},
        {"non-counting overlap then counting", "xa-a-a", "a-a", "Z", {false, true}, "xa-Z", 1},
    };
    // Each expectation carries the row's name, so a failure names its case.
    for (const Case& c : cases) {
        const ReplaceAllResult r = ReplaceAllInText(c.text, c.find, c.replacement, c.options);
        EXPECT_EQ(r.text, c.out) << c.name;
        EXPECT_EQ(r.count, c.count) << c.name;
    }
}

// Ten insertions keep only the last eight, newest first, so "0" and "1" are dropped. Remembering
// "5" again moves it to the front and closes its old gap, so the size stays eight. The empty
// string changes nothing.
TEST(RememberComboText, EightEntriesMostRecentFirstNoDuplicates) {
    std::vector<std::string> history;
    for (int i = 0; i < 10; ++i) RememberComboText(history, std::to_string(i));
    EXPECT_EQ(history, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2"}));
    RememberComboText(history, "5");
    RememberComboText(history, "");
    EXPECT_EQ(history, (std::vector<std::string>{"5", "9", "8", "7", "6", "4", "3", "2"}));
    RememberComboText(history, "A");
    RememberComboText(history, "a"); // exact comparison: both kept
    // "a" was remembered last, so it leads, and "A" survives next to it.
    EXPECT_EQ(history[0], "a");
    EXPECT_EQ(history[1], "A");
}

// The find loop on one buffer: which match each successive Find selects.
class FindLoop : public ::testing::Test {
protected:
    // Replaces the whole buffer and leaves a zero-length selection at the caret. The FindState is
    // reset so that no search start carries over from an earlier load.
    void Load(const std::string& text, int caret) {
        buffer.Replace(0, buffer.Length(), text, {});
        buffer.SetSelection(caret, 0);
        state = {};
    }
    // One click on "Trouver": the selected match's start, or -1.
    int Click(const FindRequest& request) {
        // Called before every find with the request's text, as each dialog click would be.
        state.PrepareSearch(buffer, request.text);
        if (!FindInDocument(buffer, state, request)) {
            // A failed find clears the search start, so the next click begins a new round from the
            // current selection instead of ending at once.
            state.SearchStart = -1;
            return -1;
        }
        // A successful find selects the match, so the selection start is the match position.
        return buffer.SelStart();
    }
    std::vector<int> Clicks(const FindRequest& request, int n) {
        std::vector<int> got;
        for (int i = 0; i < n; ++i) got.push_back(Click(request));
        return got;
    }
    MemoryBuffer buffer;
    FindState state;
};

// The second request flag makes the search go round once from the caret.
TEST_F(FindLoop, FromStartGoesRoundOnceFromTheCaret) {
    // The caret at 4 lies past the start of the match at 3, so the round runs 6, 9, wraps to 0,
    // reaches 3 and then reports -1 at the caret. The reset in Click lets the sixth click start
    // again at 6.
    Load("ab ab ab ab", 4); // matches at 0, 3, 6, 9; caret inside the second
    FindRequest r{"ab", true, false, {}};
    EXPECT_EQ(Clicks(r, 6), (std::vector<int>{6, 9, 0, 3, -1, 6}));
}

// With the round flag off the search only runs down. A match starting exactly at the caret (3)
// counts, and after 6 it stops without wrapping.
TEST_F(FindLoop, DownwardsStopsAtTheEnd) {
    Load("ab ab ab", 3);
    FindRequest r{"ab", false, false, {}};
    EXPECT_EQ(Clicks(r, 3), (std::vector<int>{3, 6, -1}));
}

// The third request flag limits the search to the selection. The second SetSelection argument is a
// length: (5, 11) covers "chat chaton".
TEST_F(FindLoop, SelectionScopeAndWholeWordAndCase) {
    Load("Chat chat chaton CHAT", 0);
    buffer.SetSelection(5, 11); // "chat chaton"
    // Case is ignored, so "CHAT" matches the lowercase word at 5 inside the selection.
    EXPECT_EQ(Click({"CHAT", false, true, {}}), 5);
    buffer.SetSelection(10, 11); // "chaton CHAT"
    // Whole word skips "chaton" at 10 and finds the uppercase word at 17, case ignored.
    EXPECT_EQ(Click({"chat", false, true, {false, true}}), 17);
    buffer.SetSelection(10, 6); // "chaton"
    // The selection holds only "chaton", which whole word rejects.
    EXPECT_EQ(Click({"chat", false, true, {false, true}}), -1);
    // With no scope and case kept, the steps run 5, then 10 inside "chaton" since whole word is
    // off. The uppercase word at 17 differs in case, so the third click fails.
    buffer.SetSelection(0, 0);
    EXPECT_EQ(Click({"chat", false, false, {true, false}}), 5);
    EXPECT_EQ(Click({"chat", false, false, {true, false}}), 10);
    EXPECT_EQ(Click({"chat", false, false, {true, false}}), -1);
}

TEST_F(FindLoop, CaseIgnoredOverAccentedLetters) {
    // The two words differ only in case. The caret at 1 is inside the first, so the round finds
    // the second at 5, wraps to 0 and then ends.
    Load("caf\xe9 CAF\xc9", 1);
    EXPECT_EQ(Clicks({"CAF\xc9", true, false, {}}, 3), (std::vector<int>{5, 0, -1}));
    // With case kept, the downward search finds no exact occurrence after the current selection.
    EXPECT_EQ(Click({"caf\xe9", false, false, {true, false}}), -1);
}

// UTF-8 text: letters of Latin-1, Latin Extended-A, Greek and Cyrillic match
// in either case, every letter counts for the whole-word rule, and no match
// starts or ends inside a character.
TEST(ReplaceAllInText, Utf8CaseAndWholeWord) {
    // Both option sets use the UTF-8 encoding. The first ignores case and the second asks for
    // whole words with case ignored.
    constexpr SearchOptions anyCase{false, false, TextEncoding::Utf8};
    constexpr SearchOptions word{false, true, TextEncoding::Utf8};
    struct Case {
        const char* name;
        std::string text, find;
        SearchOptions options;
        std::string out;
        int count;
    };
    // Every row replaces with "x", so the expected text shows exactly which spans matched. Rows
    // whose output keeps some characters prove that those characters did not match.
    const Case cases[] = {
        {"Latin-1", "\xc3\x89T\xc3\x89 \xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9", anyCase, "x x", 2},
        {"y diaeresis pairs with Y diaeresis", "\xc5\xb8 \xc3\xbf", "\xc3\xbf", anyCase, "x x", 2},
        {"Latin Extended-A", "\xc5\x92uvre \xc5\x93UVRE \xc4\x8c\xc4\x8d", "\xc5\x93uvre", anyCase,
         "x x \xc4\x8c\xc4\x8d", 2},
        {"Latin Extended-A odd pairs", "\xc4\xb9 \xc4\xba", "\xc4\xba", anyCase, "x x", 2},
        {"Latin Extended-B pinyin", "\xc7\x8e \xc7\x8d", "\xc7\x8e", anyCase, "x x", 2},
        {"Latin Extended-B hooked b", "\xc9\x93 \xc6\x81", "\xc9\x93", anyCase, "x x", 2},
        {"Latin Extended-B digraphs", "\xc7\x86 \xc7\x85 \xc7\x84", "\xc7\x86", anyCase, "x x x",
         3},
        {"Latin Extended Additional", "\xe1\xba\xa1 \xe1\xba\xa0", "\xe1\xba\xa1", anyCase, "x x",
         2},
        {"Greek with final sigma and tonos",
         "\xce\x9b\xce\x8c\xce\x93\xce\x9f\xce\xa3 "
         "\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82",
         "\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82", anyCase, "x x", 2},
        {"Cyrillic", "\xd0\x9c\xd0\x98\xd0\xa0 \xd0\xbc\xd0\xb8\xd1\x80 \xd0\x81\xd1\x91",
         "\xd0\xbc\xd0\xb8\xd1\x80", anyCase, "x x \xd0\x81\xd1\x91", 2},
        {"case on stays exact",
         "\xc3\x89 \xc3\xa9",
         "\xc3\xa9",
         {true, false, TextEncoding::Utf8},
         "\xc3\x89 x",
         1},
        {"no match inside a character", "\xe4\xb8\xad \xc4\xb8", "\xc4\xb8", anyCase,
         "\xe4\xb8\xad x", 1},
        {"accented letter bounds no word",
         "\xc3\xa9"
         "cat cat\xce\xbb cat",
         "cat", word,
         "\xc3\xa9"
         "cat cat\xce\xbb x",
         1},
        {"CJK is a word character",
         "\xe4\xb8\xad"
         "cat",
         "cat", word,
         "\xe4\xb8\xad"
         "cat",
         0},
        {"punctuation and spaces bound words",
         "\xc2\xab"
         "cat\xc2\xbb \xe2\x80\x94"
         "cat",
         "cat", word, "\xc2\xabx\xc2\xbb \xe2\x80\x94x", 2},
        {"Greek whole word", "\xce\xb1\xce\xb2 \xce\xb1", "\xce\x91", word, "\xce\xb1\xce\xb2 x",
         1},
    };
    // The replacement is fixed here, unlike the first table, since these rows test matching only.
    for (const Case& c : cases) {
        const ReplaceAllResult r = ReplaceAllInText(c.text, c.find, "x", c.options);
        EXPECT_EQ(r.text, c.out) << c.name;
        EXPECT_EQ(r.count, c.count) << c.name;
    }
}

// Search and replace over documents of a document manager.
class SearchOverDocuments : public test::DocumentManagerFixture {
protected:
    // Each call opens a new document, so documents get indices 0, 1, 2 in the order they are
    // opened.
    void Open(const std::string& name, const std::string& text) {
        manager->OpenDocument(folder.Write(name, text));
    }
    // Reads document i's buffer through the manager, by index.
    std::string Text(int i) { return manager->At(i).buffer->Text(); }
    // Returns an empty string when nothing was shown, so tests can compare without checking size
    // first.
    std::string LastMessage() { return prompt.shown.empty() ? "" : prompt.shown.back().first; }

    // The tests fill its file list as needed. SearchCommands built with noProject report that no
    // project is open.
    test::FakeProject project;
    NoProject noProject;
};

// The whole-word search over three documents asks once, naming 3 files, before changing anything.
// Only documents 0 and 2 change: "catalog" is kept and "Cat" matches with case ignored. Document 1
// stays unmodified. The report counts all 3 replacements and carries a warning icon. One Undo
// restores all of document 0, so each document's replacements form a single undo step.
TEST_F(SearchOverDocuments, ReplaceAllOverOpenDocumentsIsOneStepEach) {
    Open("a.html", "cat catalog cat.");
    Open("b.html", "no match");
    Open("c.html", "Cat");
    SearchCommands search(*manager, noProject, prompt);
    test::FakeProgress progress;
    prompt.QueueAnswer(Answer::Yes);
    const auto changed =
        search.ReplaceAll({"cat", "dog", {false, true}}, SearchScope::OpenDocuments, true, &progress);
    EXPECT_EQ(prompt.shown.front().first, ReplaceInFilesQuestion({"cat", "dog", {false, true}}, 3));
    EXPECT_EQ(prompt.shown.front().second, MessageIcon::Question);
    EXPECT_EQ(changed, (std::vector<int>{0, 2}));
    EXPECT_EQ(Text(0), "dog catalog dog.");
    EXPECT_EQ(Text(1), "no match");
    EXPECT_FALSE(manager->At(1).buffer->Modified());
    EXPECT_EQ(Text(2), "dog");
    EXPECT_EQ(LastMessage(), "Recherche termin\xe9"
                             "e. 3 remplacement(s) ont \xe9t\xe9 effectu\xe9(s).");
    EXPECT_EQ(prompt.shown.back().second, MessageIcon::Warning);
    manager->At(0).editor->Undo();
    EXPECT_EQ(Text(0), "cat catalog cat.");
}

// The dialog word comes in single-byte form. It must match the multibyte form in u.html and the
// single-byte form in w.html, and each document receives the replacement in its own form.
TEST_F(SearchOverDocuments, DialogWordsAreFoundInBothEncodings) {
    Open("u.html", "caf\xc3\xa9 et caf\xc3\xa9");
    Open("w.html", "un caf\xe9");
    SearchCommands search(*manager, noProject, prompt);
    manager->Activate(0);
    manager->Active()->buffer->SetSelection(0, 0);
    EXPECT_TRUE(search.Find({"caf\xe9", "", {}}, true, false).found);
    EXPECT_EQ(manager->Active()->buffer->SelectedText(), "caf\xc3\xa9");
    prompt.QueueAnswer(Answer::Yes);
    const auto changed = search.ReplaceAll({"caf\xe9", "th\xe9", {}}, SearchScope::OpenDocuments,
                                           true, nullptr);
    EXPECT_EQ(changed, (std::vector<int>{0, 1}));
    EXPECT_EQ(Text(0), "th\xc3\xa9 et th\xc3\xa9");
    EXPECT_EQ(Text(1), "un th\xe9");
}

// Replacing over several files first says what will happen: the texts, the
// number of files and the options in force; "Non" changes nothing.
TEST_F(SearchOverDocuments, ReplaceAllOverFilesAsksWithItsOptions) {
    struct Case {
        const char* name;
        SearchOptions options;
        std::string question;
    };
    const Case cases[] = {
        {"case ignored", {false, false},
         "Remplacer \xab Lucie \xbb par \xab L\xe9" "a \xbb dans 2 fichier(s)?\r\n\r\n"
         "Majuscules et minuscules: confondues.\r\nMot entier seulement: non."},
        {"case kept, whole word", {true, true},
         "Remplacer \xab Lucie \xbb par \xab L\xe9" "a \xbb dans 2 fichier(s)?\r\n\r\n"
         "Majuscules et minuscules: distingu\xe9" "es.\r\nMot entier seulement: oui."},
    };
    // The question is built from the fields and the file count. Only its options lines change with
    // the two flags.
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceInFilesQuestion({"Lucie", "L\xe9" "a", c.options}, 2), c.question)
            << c.name;

    Open("a.html", "Lucie <A HREF=\"mailto:lucie@exemple.fr\">");
    Open("b.html", "Lucie");
    SearchCommands search(*manager, noProject, prompt);
    // With "No", ReplaceAll returns no indices and leaves both texts as they were.
    prompt.QueueAnswer(Answer::No);
    EXPECT_TRUE(search.ReplaceAll({"Lucie", "L\xe9" "a", {}}, SearchScope::OpenDocuments, true,
                                  nullptr)
                    .empty());
    EXPECT_EQ(Text(0), "Lucie <A HREF=\"mailto:lucie@exemple.fr\">");
    EXPECT_EQ(Text(1), "Lucie");
    ASSERT_EQ(prompt.shown.size(), 1u); // the question, and no report
    // One document needs no question.
    EXPECT_EQ(search.ReplaceAll({"Lucie", "x", {}}, SearchScope::ActiveDocument, true, nullptr)
                  .size(),
              1u);
    // The one new message is the report; no question was added.
    EXPECT_EQ(prompt.shown.size(), 2u);
}

// The dialog's fields hold "&#N;" for what Windows-1252 lacks: a UTF-8
// document is searched for the characters themselves, case ignored (Find,
// Replace, F3 and Replace all), and the replacement goes in as typed.
TEST_F(SearchOverDocuments, DialogWordsFindOtherCaseAndScriptsInUtf8) {
    Open("u.html", "\xc3\x89t\xc3\xa9 \xce\x9b\xcf\x8c\xce\xb3\xce\xbf\xcf\x82 "
                   "\xce\xbb\xce\x8c\xce\x93\xce\x9f\xce\xa3");
    SearchCommands search(*manager, noProject, prompt);
    EditBuffer& buffer = *manager->Active()->buffer;
    buffer.SetSelection(0, 0);
    const std::string logos = "&#955;&#972;&#947;&#959;&#962;"; // as FromQ gives it
    // Case is ignored, so the uppercase single-byte word finds the document's first word at 0.
    EXPECT_TRUE(search.Find({"\xc9T\xc9", "", {}}, true, false).found);
    EXPECT_EQ(buffer.SelStart(), 0);
    // The numeric references are read as characters and match the first occurrence, though its
    // case differs.
    EXPECT_TRUE(search.Find({logos, "", {}}, true, false).found);
    EXPECT_EQ(buffer.SelectedText(), "\xce\x9b\xcf\x8c\xce\xb3\xce\xbf\xcf\x82");
    // Repeat continues from the selection to the next occurrence, in the other case.
    EXPECT_TRUE(search.Repeat({logos, "", {}}, false, false, false).found);
    EXPECT_EQ(buffer.SelectedText(), "\xce\xbb\xce\x8c\xce\x93\xce\x9f\xce\xa3");
    buffer.SetSelection(0, 0);
    // Both occurrences, whatever their case, get the same replacement text. Its numeric reference
    // and single-byte character are both written as UTF-8 for this document.
    search.ReplaceAll({logos, "&#955;\x80", {false, true}}, SearchScope::ActiveDocument, true,
                      nullptr);
    EXPECT_EQ(Text(0), "\xc3\x89t\xc3\xa9 \xce\xbb\xe2\x82\xac \xce\xbb\xe2\x82\xac");
}

// The third ReplaceAll argument false starts at the caret. With the caret at 2, the first "x" is
// kept and the two after it change, and document 0 is reported as changed.
TEST_F(SearchOverDocuments, ReplaceAllAfterTheCaretAndWithoutMatches) {
    Open("a.html", "x x x");
    manager->Active()->buffer->SetSelection(2, 0);
    SearchCommands search(*manager, noProject, prompt);
    EXPECT_EQ(search.ReplaceAll({"x", "y", {}}, SearchScope::ActiveDocument, false, nullptr),
              std::vector<int>{0});
    EXPECT_EQ(Text(0), "x y y");
    // With no match the result is empty, yet a report of 0 replacements is still shown, with no
    // question for a single document.
    EXPECT_TRUE(search.ReplaceAll({"q", "y", {}}, SearchScope::ActiveDocument, true, nullptr).empty());
    EXPECT_EQ(LastMessage(), "Recherche termin\xe9"
                             "e. 0 remplacement(s) ont \xe9t\xe9 effectu\xe9(s).");
}

// Replace swaps the selected match and selects the next one at 4. Repeat in replace mode swaps
// that selection and moves to 8. The last Repeat swaps the final match and, finding no more,
// reports that replacing is done.
TEST_F(SearchOverDocuments, ReplaceThenSelectsTheNextAndRepeatReplaces) {
    Open("a.html", "cat cat cat");
    SearchCommands search(*manager, noProject, prompt);
    const SearchFields fields{"cat", "dog", {}};
    EXPECT_TRUE(search.Find(fields, true, false).found); // selects the first
    SearchOutcome o = search.Replace(fields, true, false);
    EXPECT_TRUE(o.replaced);
    EXPECT_TRUE(o.found);
    EXPECT_EQ(Text(0), "dog cat cat");
    EXPECT_EQ(manager->Active()->buffer->SelStart(), 4);
    o = search.Repeat(fields, true, true, false); // F3 in replace mode
    EXPECT_EQ(Text(0), "dog dog cat");
    EXPECT_EQ(manager->Active()->buffer->SelStart(), 8);
    search.Repeat(fields, true, true, false);
    EXPECT_EQ(Text(0), "dog dog dog");
    EXPECT_EQ(LastMessage(), "Remplacement termin\xe9.");
}

// With the caret at 0, the first call finds the match in document 0. The next call skips document
// 1, which has no match, and activates document 2. The third call reports completion without
// wrapping back, and document 2 stays active.
TEST_F(SearchOverDocuments, FilesPageWalksTheTabsThenStops) {
    Open("a.html", "one cat");
    Open("b.html", "none");
    Open("c.html", "cat two");
    manager->Activate(0);
    manager->Active()->buffer->SetSelection(0, 0);
    SearchCommands search(*manager, noProject, prompt);
    const SearchFields fields{"cat", "", {}};
    EXPECT_TRUE(search.FindInFiles(fields, SearchScope::OpenDocuments).found);
    EXPECT_EQ(manager->ActiveIndex(), 0);
    EXPECT_TRUE(search.FindInFiles(fields, SearchScope::OpenDocuments).found);
    EXPECT_EQ(manager->ActiveIndex(), 2);
    EXPECT_FALSE(search.FindInFiles(fields, SearchScope::OpenDocuments).found);
    EXPECT_EQ(LastMessage(), "Recherche termin\xe9"
                             "e.");
    EXPECT_EQ(manager->ActiveIndex(), 2);
}

// The messages come in the order they are checked: no project, a project with no files, then
// project files none of which are open. Activating document 0 before each call starts the walk
// outside the project.
TEST_F(SearchOverDocuments, ProjectScopeMessagesAndProjectDocumentsOnly) {
    Open("a.html", "cat");
    Open("b.html", "cat");
    SearchCommands none(*manager, noProject, prompt);
    none.FindInFiles({"cat", "", {}}, SearchScope::ProjectDocuments);
    EXPECT_EQ(LastMessage(), "Aucun projet n'est ouvert.");

    SearchCommands search(*manager, project, prompt);
    search.FindInFiles({"cat", "", {}}, SearchScope::ProjectDocuments);
    EXPECT_EQ(LastMessage(), "Aucun fichier dans le projet.");
    project.files = {folder.Path("elsewhere.html")};
    manager->Activate(0);
    search.FindInFiles({"cat", "", {}}, SearchScope::ProjectDocuments);
    EXPECT_EQ(LastMessage(), "Aucun fichier du projet n'est ouvert.");

    // Once only b.html is in the project, Find moves to index 1 and ReplaceAll touches only that
    // document, so document 0 keeps its text.
    project.files = {folder.Path("b.html")};
    manager->Activate(0);
    EXPECT_TRUE(search.FindInFiles({"cat", "", {}}, SearchScope::ProjectDocuments).found);
    EXPECT_EQ(manager->ActiveIndex(), 1);
    prompt.QueueAnswer(Answer::Yes);
    EXPECT_EQ(search.ReplaceAll({"cat", "dog", {}}, SearchScope::ProjectDocuments, true, nullptr),
              std::vector<int>{1});
    EXPECT_EQ(Text(0), "cat");
}

// The third Find argument asks for the selection scope. With an empty selection Find fails and
// warns instead of searching.
TEST_F(SearchOverDocuments, SelectionScopeWithoutSelectionWarns) {
    Open("a.html", "cat");
    SearchCommands search(*manager, noProject, prompt);
    EXPECT_FALSE(search.Find({"cat", "", {}}, true, true).found);
    EXPECT_EQ(LastMessage(), "Aucune s\xe9lection de texte.");
}

} // namespace
} // namespace qm
