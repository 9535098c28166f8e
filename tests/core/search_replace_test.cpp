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
    for (const Case& c : cases) {
        const ReplaceAllResult r = ReplaceAllInText(c.text, c.find, c.replacement, c.options);
        EXPECT_EQ(r.text, c.out) << c.name;
        EXPECT_EQ(r.count, c.count) << c.name;
    }
}

TEST(RememberComboText, EightEntriesMostRecentFirstNoDuplicates) {
    std::vector<std::string> history;
    for (int i = 0; i < 10; ++i) RememberComboText(history, std::to_string(i));
    EXPECT_EQ(history, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2"}));
    RememberComboText(history, "5");
    RememberComboText(history, "");
    EXPECT_EQ(history, (std::vector<std::string>{"5", "9", "8", "7", "6", "4", "3", "2"}));
    RememberComboText(history, "A");
    RememberComboText(history, "a"); // exact comparison: both kept
    EXPECT_EQ(history[0], "a");
    EXPECT_EQ(history[1], "A");
}

// The find loop on one buffer: which match each successive Find selects.
class FindLoop : public ::testing::Test {
protected:
    void Load(const std::string& text, int caret) {
        buffer.Replace(0, buffer.Length(), text, {});
        buffer.SetSelection(caret, 0);
        state = {};
    }
    // One click on "Trouver": the selected match's start, or -1.
    int Click(const FindRequest& request) {
        state.PrepareSearch(buffer, request.text);
        if (!FindInDocument(buffer, state, request)) {
            state.SearchStart = -1;
            return -1;
        }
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

TEST_F(FindLoop, FromStartGoesRoundOnceFromTheCaret) {
    Load("ab ab ab ab", 4); // matches at 0, 3, 6, 9; caret inside the second
    FindRequest r{"ab", true, false, {}};
    EXPECT_EQ(Clicks(r, 6), (std::vector<int>{6, 9, 0, 3, -1, 6}));
}

TEST_F(FindLoop, DownwardsStopsAtTheEnd) {
    Load("ab ab ab", 3);
    FindRequest r{"ab", false, false, {}};
    EXPECT_EQ(Clicks(r, 3), (std::vector<int>{3, 6, -1}));
}

TEST_F(FindLoop, SelectionScopeAndWholeWordAndCase) {
    Load("Chat chat chaton CHAT", 0);
    buffer.SetSelection(5, 11); // "chat chaton"
    EXPECT_EQ(Click({"CHAT", false, true, {}}), 5);
    buffer.SetSelection(10, 11); // "chaton CHAT"
    EXPECT_EQ(Click({"chat", false, true, {false, true}}), 17);
    buffer.SetSelection(10, 6); // "chaton"
    EXPECT_EQ(Click({"chat", false, true, {false, true}}), -1);
    buffer.SetSelection(0, 0);
    EXPECT_EQ(Click({"chat", false, false, {true, false}}), 5);
    EXPECT_EQ(Click({"chat", false, false, {true, false}}), 10);
    EXPECT_EQ(Click({"chat", false, false, {true, false}}), -1);
}

TEST_F(FindLoop, CaseIgnoredOverAccentedLetters) {
    Load("caf\xe9 CAF\xc9", 1);
    EXPECT_EQ(Clicks({"CAF\xc9", true, false, {}}, 3), (std::vector<int>{5, 0, -1}));
    EXPECT_EQ(Click({"caf\xe9", false, false, {true, false}}), -1);
}

// Search and replace over documents of a document manager.
class SearchOverDocuments : public test::DocumentManagerFixture {
protected:
    void Open(const std::string& name, const std::string& text) {
        manager->OpenDocument(folder.Write(name, text));
    }
    std::string Text(int i) { return manager->At(i).buffer->Text(); }
    std::string LastMessage() { return prompt.shown.empty() ? "" : prompt.shown.back().first; }

    test::FakeProject project;
    NoProject noProject;
};

TEST_F(SearchOverDocuments, ReplaceAllOverOpenDocumentsIsOneStepEach) {
    Open("a.html", "cat catalog cat.");
    Open("b.html", "no match");
    Open("c.html", "Cat");
    SearchCommands search(*manager, noProject, prompt);
    test::FakeProgress progress;
    const auto changed =
        search.ReplaceAll({"cat", "dog", {false, true}}, SearchScope::OpenDocuments, true, &progress);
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

TEST_F(SearchOverDocuments, DialogWordsAreFoundInBothEncodings) {
    Open("u.html", "caf\xc3\xa9 et caf\xc3\xa9");
    Open("w.html", "un caf\xe9");
    SearchCommands search(*manager, noProject, prompt);
    manager->Activate(0);
    manager->Active()->buffer->SetSelection(0, 0);
    EXPECT_TRUE(search.Find({"caf\xe9", "", {}}, true, false).found);
    EXPECT_EQ(manager->Active()->buffer->SelectedText(), "caf\xc3\xa9");
    const auto changed = search.ReplaceAll({"caf\xe9", "th\xe9", {}}, SearchScope::OpenDocuments,
                                           true, nullptr);
    EXPECT_EQ(changed, (std::vector<int>{0, 1}));
    EXPECT_EQ(Text(0), "th\xc3\xa9 et th\xc3\xa9");
    EXPECT_EQ(Text(1), "un th\xe9");
}

TEST_F(SearchOverDocuments, ReplaceAllAfterTheCaretAndWithoutMatches) {
    Open("a.html", "x x x");
    manager->Active()->buffer->SetSelection(2, 0);
    SearchCommands search(*manager, noProject, prompt);
    EXPECT_EQ(search.ReplaceAll({"x", "y", {}}, SearchScope::ActiveDocument, false, nullptr),
              std::vector<int>{0});
    EXPECT_EQ(Text(0), "x y y");
    EXPECT_TRUE(search.ReplaceAll({"q", "y", {}}, SearchScope::ActiveDocument, true, nullptr).empty());
    EXPECT_EQ(LastMessage(), "Recherche termin\xe9"
                             "e. 0 remplacement(s) ont \xe9t\xe9 effectu\xe9(s).");
}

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

    project.files = {folder.Path("b.html")};
    manager->Activate(0);
    EXPECT_TRUE(search.FindInFiles({"cat", "", {}}, SearchScope::ProjectDocuments).found);
    EXPECT_EQ(manager->ActiveIndex(), 1);
    EXPECT_EQ(search.ReplaceAll({"cat", "dog", {}}, SearchScope::ProjectDocuments, true, nullptr),
              std::vector<int>{1});
    EXPECT_EQ(Text(0), "cat");
}

TEST_F(SearchOverDocuments, SelectionScopeWithoutSelectionWarns) {
    Open("a.html", "cat");
    SearchCommands search(*manager, noProject, prompt);
    EXPECT_FALSE(search.Find({"cat", "", {}}, true, true).found);
    EXPECT_EQ(LastMessage(), "Aucune s\xe9lection de texte.");
}

} // namespace
} // namespace qm
