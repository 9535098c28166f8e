/*
 * Tests the core texts and helpers behind the main frame: tab captions, message and caption
 * wording with paths converted to program text, and status-bar panels. It also covers path
 * splitting and normalisation, help lookup for the word at the caret, and tip-of-the-day numbering
 * and loading. It finishes with checks on files shipped with the program. Tests that touch the
 * disk use a TempFolder as their own directory. ShippedData reads from the QM_SOURCE_DATA_DIR
 * folder.
 */
#include "base/frame_texts.h"
#include "app/help_topics.h"
#include "base/path_names.h"
#include "app/tip_of_the_day.h"
#include "editor/memory_buffer.h"
#include "temp_folder.h"
#include "base/ansi_case.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

TEST(FrameTexts, TabTextIsTheNameBeforeTheFirstDotCutToEightCharacters) {
    // The tab text is the file name up to its first dot. A name longer than eight characters keeps
    // eight and adds "~", so "abcdefghij" becomes "abcdefgh~", while an eight-character "abcdefgh"
    // stays whole. A dot in a folder name, as in "/site.d/noext", does not count.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\site\\abcdefghij.html", "abcdefgh~"},
        {"/site/a.b.html", "a"},
        {"/site/indexprincipal.html", "indexpri~"},
        {"abcdefgh.htm", "abcdefgh"},
        {"/site.d/noext", "noext"},
        {"SansNom.html", "SansNom"},
    };
    for (const auto& [path, tab] : cases)
        EXPECT_EQ(TabTextFor(path), tab) << path;
}

TEST(FrameTexts, TabTextCutsNamesByCharactersNotBytes) {
    // The same rule counted in characters rather than bytes. The third case has exactly eight
    // three-byte characters and so stays uncut.
    const std::pair<std::string, std::string> cases[] = {
        {"/x/\xc3\xa9t\xc3\xa9 \xce\xbb.html", "\xc3\xa9t\xc3\xa9 \xce\xbb"},
        // Nine characters: the cut falls after the eighth, not inside one.
        {"/x/\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82\xce\xbb\xcf\x8c\xce\xb3\xce\xbf.htm",
         "\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82\xce\xbb\xcf\x8c\xce\xb3~"},
        {"/x/\xe6\x97\xa5\xe6\x9c\xac\xe6\x97\xa5\xe6\x9c\xac\xe6\x97\xa5\xe6\x9c\xac"
         "\xe6\x97\xa5\xe6\x9c\xac.html",
         "\xe6\x97\xa5\xe6\x9c\xac\xe6\x97\xa5\xe6\x9c\xac\xe6\x97\xa5\xe6\x9c\xac"
         "\xe6\x97\xa5\xe6\x9c\xac"},
        // A byte that is not UTF-8 counts as one character and is kept.
        {"/x/ab\xe9"
         "cdefghi.htm",
         "ab\xe9"
         "cdefg~"},
    };
    for (const auto& [path, tab] : cases)
        EXPECT_EQ(TabTextFor(path), tab) << path;
}

// Paths are UTF-8; messages are program text (Windows-1252 with "&#N;").
TEST(FrameTexts, PathsInMessagesAndCaptionsBecomeProgramText) {
    const std::pair<std::string, std::string> names[] = {
        {"a.htm", "a.htm"},
        {"\xc3\xa9t\xc3\xa9 \xce\xbb.html", "\xe9t\xe9 &#955;.html"},
        {"\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82", "&#955;&#972;&#947;&#959;&#962;"},
        {"\xe6\x97\xa5\xe6\x9c\xac", "&#26085;&#26412;"},
        {"bad\xff\xe9.htm", "bad\xff\xe9.htm"},
    };
    // Every message builder must show the same converted form of a path. The last case, bytes that
    // are not valid UTF-8, passes through unchanged.
    for (const auto& [path, shown] : names) {
        EXPECT_EQ(PathForMessage(path), shown) << path;
        EXPECT_EQ(NotReadableMessage("/s/" + path),
                  "[/s/" + shown + "] n'existe pas ou il est proteg\xe9 d'acc\xe8s.");
        const std::string main = MainWindowCaption("/s/" + path);
        EXPECT_EQ(main, "Quillmark - [/s/" + shown + "]");
        // The caption is fed back to SaveChangesQuestion, which drops the program name and keeps "
        // - [path]" after "document ", hence the two spaces.
        EXPECT_EQ(SaveChangesQuestion(main),
                  "Voulez-vous sauvegarder les changements au document  - [/s/" + shown + "]?");
        EXPECT_EQ(OverwriteQuestion(path),
                  "Voulez-vous sauvegarder par dessus le document [" + shown + "]?");
    }
}

TEST(FrameTexts, StatusPanels) {
    EXPECT_EQ(CaretPanelText(1, 1), " Ligne      1    Col      1");
    EXPECT_EQ(CaretPanelText(1234567, 80), " Ligne 1234567    Col     80");
    // Wrapped rows are counted by the panel; its tip gives the file's place.
    EXPECT_EQ(CaretPanelTip(53458, 52159, 12),
              "Ligne 52159, colonne 12 du fichier (la barre compte les lignes affich\xe9" "es)");
    // When the panel row and the file line are equal, there is no tip.
    EXPECT_EQ(CaretPanelTip(7, 7, 3), "");
    EXPECT_EQ(ModifiedPanelText(true), "Modifi\xe9");
    EXPECT_EQ(ModifiedPanelText(false), "");
    EXPECT_EQ(InsertModePanelText(true), "Ins\xe9rer");
    EXPECT_EQ(InsertModePanelText(false), "Ecraser");
}

TEST(FrameTexts, MessagesNameTheFileExactly) {
    const std::string main = MainWindowCaption("C:\\site\\a.htm");
    EXPECT_EQ(main, "Quillmark - [C:\\site\\a.htm]");
    // An empty path gives only the program name, with no brackets.
    EXPECT_EQ(MainWindowCaption(""), "Quillmark");
    // The builders differ in how they set off the path: the read-only and save-all texts use no
    // brackets, and the import progress pads the byte count.
    const std::pair<std::string, std::string> cases[] = {
        {SaveChangesQuestion(main),
         "Voulez-vous sauvegarder les changements au document  - [C:\\site\\a.htm]?"},
        {SaveChangesQuestion("Quillmark"), "Voulez-vous sauvegarder les changements au document ?"},
        {AlreadyOpenQuestion("/s/a.htm"),
         "[/s/a.htm] est d\xe9j\xe0 ouvert, voulez-vous l'ouvrir de nouveau?"},
        {NotReadableMessage("/s/a.htm"),
         "[/s/a.htm] n'existe pas ou il est proteg\xe9 d'acc\xe8s."},
        {ReadOnlyMessage("/s/a.htm"), "/s/a.htm est en lecture seulement."},
        {OverwriteQuestion("a.htm"), "Voulez-vous sauvegarder par dessus le document [a.htm]?"},
        {SaveAllOverwriteQuestion("a.htm"),
         "Voulez-vous sauvegarder par dessus le document a.htm?"},
        {DiskFullMessage("a.htm"), "Il n'y a pas assez d'espace sur le disque pour l'\xe9"
                                   "criture du fichier [a.htm]"},
        {AboutVersionText("12/12/26"), "Version  2.54c - 12/12/26"},
        {ImportProgressText(1234), "  1234 octets."},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(PathNames, SplitsBothForms) {
    struct Case {
        const char* path;
        const char* name;
        const char* folder;
        const char* extension;
    };
    // A bare drive "C:" is the folder of "C:f.htm", and a trailing separator gives an empty name.
    // Only the last dot starts the extension, so "f.tar.gz" gives ".gz".
    const Case cases[] = {
        {"C:\\dir\\f.htm", "f.htm", "C:\\dir", ".htm"},
        {"/dir/sub/f.tar.gz", "f.tar.gz", "/dir/sub", ".gz"},
        {"/f.htm", "f.htm", "/", ".htm"},
        {"C:\\f.htm", "f.htm", "C:\\", ".htm"},
        {"C:f.htm", "f.htm", "C:", ".htm"},
        {"f.htm", "f.htm", "", ".htm"},
        {"/dir.d/readme", "readme", "/dir.d", ""},
        {"/dir/", "", "/dir", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileNameOf(c.path), c.name) << c.path;
        EXPECT_EQ(DirectoryOf(c.path), c.folder) << c.path;
        EXPECT_EQ(ExtensionOf(c.path), c.extension) << c.path;
    }
}

TEST(PathNames, LongPathIsAbsoluteAndNormalised) {
    struct Case {
        const char* path;
        const char* current;
        const char* expected;
    };
    // current resolves relative paths. "D:f.htm" on another drive uses that drive's root, "\x"
    // keeps the current drive, a matching drive letter is compared without regard to case, ".."
    // above the root stays at the root, and an empty path stays empty.
    const Case cases[] = {
        {"C:\\a\\.\\b\\..\\f.htm", "", "C:\\a\\f.htm"},
        {"f.htm", "C:\\dir", "C:\\dir\\f.htm"},
        {"..\\up\\f.htm", "C:\\dir\\sub", "C:\\dir\\up\\f.htm"},
        {"\\x\\f.htm", "D:\\dir", "D:\\x\\f.htm"},
        {"c:f.htm", "C:\\dir", "C:\\dir\\f.htm"},
        {"D:f.htm", "C:\\dir", "D:\\f.htm"},
        {"C:/mixed/seps\\f.htm", "", "C:\\mixed\\seps\\f.htm"},
        {"\\\\server\\share\\a\\..\\f.htm", "", "\\\\server\\share\\f.htm"},
        {"/no-such-qm-dir/../x//y/./f.htm", "", "/x/y/f.htm"},
        {"../../..", "/no-such-qm-dir", "/"},
        {"", "/dir", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToLongPath(c.path, c.current), c.expected) << c.path;
}

TEST(PathNames, LongPathUsesTheListedSpellingOfExistingComponents) {
    // Builds a real Site/Index.html in the temp folder, so the on-disk spelling can be compared.
    TempFolder folder;
    fs::create_directory(folder.Path("Site"));
    folder.Write("Site/Index.html", "x");
    const std::string real = folder.Path() + "/Site/Index.html";
    EXPECT_EQ(ToLongPath(folder.Path() + "/Site/./Index.html", "/"), real);
    EXPECT_EQ(ToLongPath("../Site/Index.html", folder.Path() + "/Site"), real);
    // Where names ignore case the listed spelling comes back; where they do
    // not, a differently spelt name is another, missing file and stays as given.
    const std::string other = folder.Path() + "/site/index.html";
    EXPECT_EQ(ToLongPath(other, "/"), fs::exists(other) ? real : other);
}

TEST(HelpTopics, WordAroundTheCaretOnItsLine) {
    struct Case {
        const char* text;
        int caret;
        const char* word;
    };
    // The caret is a character offset, and the word touching it on either side is taken and
    // upper-cased. Offset 0, before "<", gives nothing, and so does a caret between two spaces.
    // "\r\n" separates lines, so offset 2 ends "ab" and offset 4 starts "cd".
    const Case cases[] = {
        {"<h3>Titre</h3>", 2, "H3"},
        {"<h3>Titre</h3>", 1, "H3"},
        {"<h3>Titre</h3>", 0, ""},
        {"alert('x');", 3, "ALERT"},
        {"a  b", 2, ""},
        {"ab\r\ncd", 2, "AB"},
        {"ab\r\ncd", 4, "CD"},
        {"x \xe9t\xe9 y", 3, "\xc9T\xc9"},
    };
    for (const Case& c : cases) {
        MemoryBuffer buffer(c.text);
        EXPECT_EQ(WordForHelp(buffer, c.caret), c.word) << c.text << " @" << c.caret;
    }
}

TEST(HelpTopics, TagNamesJavaScriptWordsAndBlanks) {
    using Kind = HelpTarget::Kind;
    struct Case {
        const char* word;
        Kind kind;
        int context;
        const char* page;
    };
    // Known tag names map to a numeric reference context and to a page named after it; tags may
    // share one, as H3 and H6 share 64. Any other non-empty word becomes a JavaScript keyword,
    // with non-ASCII bytes percent-encoded in the anchor. An empty word opens the contents.
    const Case cases[] = {
        {"H3", Kind::ReferenceContext, 64, "aide/refer/64.html"},
        {"H6", Kind::ReferenceContext, 64, "aide/refer/64.html"},
        {"BASE", Kind::ReferenceContext, 236, "aide/refer/236.html"},
        {"STRIKE", Kind::ReferenceContext, 92, "aide/refer/92.html"},
        {"AREA", Kind::ReferenceContext, 281, "aide/refer/281.html"},
        {"ALERT", Kind::JavaScriptKeyword, 0, "aide/javascr/index.html#ALERT"},
        {"H7", Kind::JavaScriptKeyword, 0, "aide/javascr/index.html#H7"},
        {"\xc9T\xc9", Kind::JavaScriptKeyword, 0, "aide/javascr/index.html#%C3%89T%C3%89"},
        {"", Kind::Finder, 0, "aide/index.html"},
    };
    for (const Case& c : cases) {
        const HelpTarget target = HelpOnWord(c.word);
        EXPECT_EQ(target.kind, c.kind) << c.word;
        EXPECT_EQ(target.context, c.context) << c.word;
        EXPECT_EQ(HelpPageFor(target), c.page) << c.word;
    }
    EXPECT_EQ(HelpOnWord("ALERT").keyword, "ALERT");
    EXPECT_EQ(ReferenceContextFor("h3"), 0); // names are compared upper-cased
    EXPECT_EQ(HelpPageFor(HelpContents()), "aide/index.html");
}

TEST(HelpTopics, MissingPagesFallBackToTheContents) {
    TempFolder folder;
    fs::create_directories(folder.Path("aide/javascr"));
    folder.Write("aide/index.html", "");
    folder.Write("aide/javascr/index.html", "<dt id=\"ALERT\">alert(message)</dt>");
    const std::string root = folder.Path();
    // Resolution checks that the page exists under the root. A root with or without a trailing
    // slash gives the same path.
    const ResolvedHelp keyword = ResolveHelpPage(HelpOnWord("ALERT"), root);
    EXPECT_EQ(keyword.page, root + "/aide/javascr/index.html#ALERT");
    EXPECT_EQ(keyword.notice, "");
    // A tag without its reference page: the contents, and a line that says so.
    const ResolvedHelp missing = ResolveHelpPage(HelpOnWord("H3"), root + "/");
    EXPECT_EQ(missing.page, root + "/aide/index.html");
    EXPECT_EQ(missing.notice, "Aucune page de r\xe9" "f\xe9rence n'existe encore pour la balise H3.");
    EXPECT_EQ(ResolveHelpPage(HelpContents(), root).notice, "");
    // Once the reference page exists, the same lookup resolves to it with no notice.
    fs::create_directories(folder.Path("aide/refer"));
    folder.Write("aide/refer/64.html", "");
    const ResolvedHelp found = ResolveHelpPage(HelpOnWord("H3"), root);
    EXPECT_EQ(found.page, root + "/aide/refer/64.html");
    EXPECT_EQ(found.notice, "");
}

// A JavaScript word opens its own entry; a word without one lists the
// entries whose names contain it, and a word that no entry contains opens
// the reference with a line that says so.
TEST(HelpTopics, JavaScriptWordsWithoutTheirOwnEntry) {
    TempFolder folder;
    fs::create_directories(folder.Path("aide/javascr"));
    // A small JavaScript index whose <dt id> anchors are the lookup keys. The "&amp;" in one
    // heading lets the result page prove that headings are copied as written.
    folder.Write(
        "aide/javascr/index.html",
        "<dl>\n<dt id=\"SETDATE\">setDate(jour)</dt>\n<dd>...</dd>\n"
        "<dt id=\"GETDAY\">getDay()</dt>\n<dt id=\"GETDATE\">getDate()</dt>\n"
        "<dt id=\"DATE\">Date</dt>\n<dt id=\"ALERT\">alert(message &amp; titre)</dt>\n</dl>");
    const std::string root = folder.Path();
    const std::string reference = root + "/aide/javascr/index.html";
    struct Case {
        const char* word;
        const char* page;
        std::vector<std::string> matches;
        std::string notice;
    };
    // Partial matches come in alphabetical order of id, not in file order: "DAT" gives DATE,
    // GETDATE, SETDATE, although SETDATE comes first in the file.
    const Case cases[] = {
        {"DATE", "#DATE", {}, ""},
        {"ALERT", "#ALERT", {}, ""},
        {"GET", "", {"GETDATE", "GETDAY"}, PartialMatchesNotice("GET")},
        {"DAT", "", {"DATE", "GETDATE", "SETDATE"}, PartialMatchesNotice("DAT")},
        {"ONCLICK", "", {}, NoKeywordNotice("ONCLICK")},
        {"\xc9T\xc9", "", {}, NoKeywordNotice("\xc9T\xc9")},
    };
    for (const Case& c : cases) {
        const ResolvedHelp help = ResolveHelpPage(HelpOnWord(c.word), root);
        EXPECT_EQ(help.page, reference + c.page) << c.word;
        EXPECT_EQ(help.notice, c.notice) << c.word;
        std::vector<std::string> ids;
        for (const KeywordEntry& entry : help.matches)
            ids.push_back(entry.id);
        EXPECT_EQ(ids, c.matches) << c.word;
        // keyword is set only when there is a list of partial matches; an exact entry leaves it
        // empty.
        EXPECT_EQ(help.keyword, c.matches.empty() ? "" : c.word) << c.word;
    }
    EXPECT_EQ(NoKeywordNotice("XYZ"), "Aucune entr\xe9"
                                      "e de la r\xe9"
                                      "f\xe9rence JavaScript ne "
                                      "contient \xab XYZ \xbb ; voici l'index complet.");

    // The result page links each entry to its section, with its heading as written.
    const ResolvedHelp found = ResolveHelpPage(HelpOnWord("ALER"), root);
    const std::string page =
        KeywordResultsPage("ALER", found.matches, "file:///aide/javascr/index.html");
    EXPECT_NE(
        page.find(
            "<a href=\"file:///aide/javascr/index.html#ALERT\">alert(message &amp; titre)</a>"),
        std::string::npos)
        << page;
    EXPECT_NE(page.find("1 entr\xc3\xa9"
                        "e de la r\xc3\xa9"
                        "f\xc3\xa9rence"),
              std::string::npos)
        << page;
    // The style sheet is linked relative to the reference's folder taken from the given base URL.
    EXPECT_NE(page.find("href=\"file:///aide/javascr/../qmark/aide.css\""), std::string::npos);
    // A word is shown as text, never as markup.
    EXPECT_NE(KeywordResultsPage("A<B", {}, "x").find("A&lt;B"), std::string::npos);
}

TEST(TipOfTheDay, NumbersWrapAndTheNextOneIsStored) {
    // WrapTipNumber keeps numbers within 1..count: 0 and below go to count, and anything above
    // count goes to 1.
    const std::pair<int, int> wraps[] = {{3, 3}, {0, 5}, {-2, 5}, {6, 1}, {100, 1}, {5, 5}};
    for (const auto& [number, wrapped] : wraps)
        EXPECT_EQ(WrapTipNumber(number, 5), wrapped) << number;

    // The number 7 with three tips wraps to 1. Previous from tip 1 wraps to tip 3, shown as "3/3".
    // NumberToStore is the tip after the one shown: 1 after tip 3, and 3 once two Nexts land on
    // tip 2.
    TipOfTheDay tips({"un", "deux", "trois"}, 7);
    EXPECT_EQ(tips.Number(), 1);
    tips.Previous();
    EXPECT_EQ(tips.Text(), "trois");
    EXPECT_EQ(tips.CounterText(), "3/3");
    EXPECT_EQ(tips.NumberToStore(), 1);
    tips.Next();
    tips.Next();
    EXPECT_EQ(tips.Text(), "deux");
    EXPECT_EQ(tips.NumberToStore(), 3);
}

TEST(TipOfTheDay, LoadsLinesAndFallsBackToOneMessage) {
    TempFolder folder;
    // The blank line is skipped, and both "\r\n" and "\n" end a line.
    const std::string path = folder.Write("astuces.ref", "un\r\n\r\ndeux \xe9t\xe9\nTrois");
    EXPECT_EQ(LoadTips(path), (std::vector<std::string>{"un", "deux \xe9t\xe9", "Trois"}));
    // A file holding only a line break, or no file at all, gives the single kNoTipsText entry, so
    // the counter reads "1/1".
    const std::vector<std::string> fallback{std::string(kNoTipsText)};
    EXPECT_EQ(LoadTips(folder.Write("empty.ref", "\r\n")), fallback);
    EXPECT_EQ(LoadTips(folder.Path("missing.ref")), fallback);
    TipOfTheDay one(LoadTips(folder.Path("missing.ref")), 4);
    EXPECT_EQ(one.CounterText(), "1/1");
}

// The files shipped beside the program.
std::string ShippedData(const std::string& name) {
    return std::string(QM_SOURCE_DATA_DIR) + "/" + name;
}

TEST(ShippedData, TipsAreWindows1252LinesAndKeywordAnchorsAreUpperCase) {
    const std::vector<std::string> tips = LoadTips(ShippedData("ref/astuces.ref"));
    EXPECT_GE(tips.size(), 25u);
    for (const std::string& tip : tips) {
        // UTF-8 accents would show as two odd characters each.
        EXPECT_EQ(tip.find('\xc3'), std::string::npos) << tip;
        // Each shipped tip must stay under 200 bytes.
        EXPECT_LT(tip.size(), 200u) << tip;
    }

    std::ifstream in(ShippedData("aide/javascr/index.html"));
    const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    int anchors = 0;
    // Finds every "<dt id=\"" by searching again one past each hit; start skips the marker's 8
    // characters to reach the id.
    for (std::size_t pos = page.find("<dt id=\""); pos != std::string::npos;
         pos = page.find("<dt id=\"", pos + 1)) {
        const std::size_t start = pos + 8;
        const std::string id = page.substr(start, page.find('"', start) - start);
        ++anchors;
        // F1 looks words up upper-cased, letters and digits only.
        EXPECT_EQ(id, AnsiUpperCase(id));
        // Ids must be upper-case letters and digits only, matching how the lookup word is formed.
        EXPECT_EQ(id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
    }
    EXPECT_GE(anchors, 50);
    EXPECT_NE(page.find("<dt id=\"ALERT\">"), std::string::npos);
    // The contents page that help on an empty word opens must be among the shipped files.
    EXPECT_TRUE(fs::exists(ShippedData(HelpPageFor(HelpContents()))));
}

} // namespace
} // namespace qm
