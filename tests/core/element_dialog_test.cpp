// The machinery every element dialog shares: writing an element as one undo
// step, question 75 for a missing source file, and the help pages of the
// dialogs.

#include "app/help_topics.h"
#include "dialogs/element_insertion.h"
#include "dialogs/source_file_check.h"
#include "text/tag_reedit.h"
#include "document_fixture.h"
#include "temp_folder.h"

#include <filesystem>

namespace qm {
namespace {

using test::DocumentFixture;

// Adds nothing to DocumentFixture; the empty subclass only gives these tests their own suite name.
class ElementInsertion : public DocumentFixture {};

TEST_F(ElementInsertion, NewElementIsOneStepThatUndoRemoves) {
    Load("<P>avant</P>\r\n", 3);
    // Caret 3 is just after "<P>". With the last argument false, the four lines go in at the caret
    // as one step. After undo no step is left and the caret is back at 3.
    InsertElementLines(doc, {"<TABLE>\r\n", "<TR>\r\n", "</TR>\r\n", "</TABLE>\r\n"}, false);
    EXPECT_EQ(Text(), "<P><TABLE>\r\n<TR>\r\n</TR>\r\n</TABLE>\r\navant</P>\r\n");
    ExpectConverterClasses();
    doc.Undo();
    EXPECT_EQ(Text(), "<P>avant</P>\r\n");
    EXPECT_EQ(buffer.SelStart(), 3);
    EXPECT_FALSE(doc.UndoPossible());
    doc.Redo();
    EXPECT_EQ(Text(), "<P><TABLE>\r\n<TR>\r\n</TR>\r\n</TABLE>\r\navant</P>\r\n");
}

TEST_F(ElementInsertion, ReplacedElementComesBackWithItsSelection) {
    Load("x <A HREF=\"a.htm\">lien</A> y", 0);
    // This earlier step shifts the link one place right and must survive the undo below.
    doc.InsertMarkup("z", {}, UndoInsert, false, true); // an earlier step stays
    // Offset 3 is the "<" of the link, and 24 bytes are 16 for the start tag, 4 for "lien" and 4
    // for "</A>". With true, the lines replace that selection.
    Select(3, 24);
    InsertElementLines(doc, {"<A HREF=\"b.htm\">", "lien</A>"}, true);
    EXPECT_EQ(Text(), "zx <A HREF=\"b.htm\">lien</A> y");
    doc.Undo();
    EXPECT_EQ(Text(), "zx <A HREF=\"a.htm\">lien</A> y");
    EXPECT_EQ(buffer.SelStart(), 3);
    EXPECT_EQ(buffer.SelLength(), 24);
    EXPECT_TRUE(doc.UndoPossible());
}

// A dialog's text holds "&#N;" for what Windows-1252 lacks (FromQ): a UTF-8
// document receives the characters as typed, a Windows-1252 one the text as
// it is. Re-editing hands the dialog Windows-1252 text in both.
TEST_F(ElementInsertion, DialogTextEntersEachEncodingAsTyped) {
    const ElementLines lines = {"<A TITLE=\"\xe9 &#955;\" HREF=\"x\">", "&#20013;</A>"};
    Load("", 0);
    // The buffer starts in its default format, and the lines are stored byte for byte as given.
    InsertElementLines(doc, lines, false);
    EXPECT_EQ(Text(), "<A TITLE=\"\xe9 &#955;\" HREF=\"x\">&#20013;</A>");

    // After switching to UTF-8, the raw byte and both numeric references arrive as UTF-8
    // sequences.
    buffer.SetFormat({TextEncoding::Utf8, false, LineEndStyle::Lf});
    Load("", 0);
    InsertElementLines(doc, lines, false);
    const std::string utf8 = "<A TITLE=\"\xc3\xa9 \xce\xbb\" HREF=\"x\">\xe4\xb8\xad</A>";
    EXPECT_EQ(Text(), utf8);
    ExpectConverterClasses();

    Select(0, static_cast<int>(utf8.size()));
    std::string tagText;
    // Handing the selection back yields exactly the joined original lines. Reinserting them over
    // the selection reproduces the UTF-8 text, so the round trip is exact.
    EXPECT_TRUE(HandOverSelection(buffer, tagText, {"<A", "</A>"}));
    EXPECT_EQ(tagText, JoinElementLines(lines));
    InsertElementLines(doc, {tagText}, true);
    EXPECT_EQ(Text(), utf8);
}

TEST_F(ElementInsertion, NoLinesChangeNothing) {
    Load("abc", 1);
    // An empty list records no step. JoinElementLines simply concatenates its lines.
    InsertElementLines(doc, {}, false);
    EXPECT_EQ(Text(), "abc");
    EXPECT_FALSE(doc.UndoPossible());
    EXPECT_EQ(JoinElementLines({"a\r\n", "b"}), "a\r\nb");
}

TEST(ElementLineEnds, KeepOneLineEndBeforeALineEnd) {
    const struct {
        const char* following;
        ElementLines lines;
        ElementLines expected;
    } cases[] = {
        {"\r\nrest", {"<A>\r\n", "</A>\r\n"}, {"<A>\r\n", "</A>"}},
        {"\nrest", {"</A>\r\n"}, {"</A>"}},
        {" rest", {"</A>\r\n"}, {"</A>\r\n"}},
        {"", {"</A>\r\n"}, {"</A>\r\n"}},
        {"\r\n", {"</A>"}, {"</A>"}},
        {"\r\n", {}, {}},
    };
    // The last line's CR LF is dropped only when the following text starts with CR LF or LF. It is
    // kept before other text or at the end, and lines without one, or no lines at all, are left
    // alone.
    for (const auto& c : cases) {
        ElementLines lines = c.lines;
        KeepOneLineEndBefore(lines, c.following);
        EXPECT_EQ(lines, c.expected) << c.following;
    }
}

TEST(SourceFileCheck, AsksOnlyForMissingFilesAndNoKeepsTheDialog) {
    test::TempFolder folder;
    // The folder holds img/a.gif. The document path page.htm is only used to locate that folder
    // and is never written.
    std::filesystem::create_directories(folder.Path("img"));
    folder.Write("img/a.gif", "GIF89a");
    const std::string document = folder.Path("page.htm");
    test::FakePrompt prompt;
    // Relative names resolve against the document's folder, and a "#" fragment is ignored. An
    // absolute path is found even with a bare document name, and a directory does not count.
    EXPECT_TRUE(SourceFileExists(document, "img/a.gif"));
    EXPECT_TRUE(SourceFileExists(document, "img/a.gif#haut"));
    EXPECT_TRUE(SourceFileExists("SansNom.html", folder.Path("img/a.gif")));
    EXPECT_FALSE(SourceFileExists(document, "img"));
    EXPECT_TRUE(ConfirmSourceFile(prompt, document, "img/a.gif"));
    // An empty address is accepted without asking.
    EXPECT_TRUE(ConfirmSourceFile(prompt, document, ""));
    // Addresses with a scheme are not files of this disk; a drive letter is
    // no scheme.
    for (const char* address :
         {"http://exemple.fr/", "https://exemple.fr/a.png", "news:fr.comp", "mailto:a@b.fr"})
        EXPECT_TRUE(ConfirmSourceFile(prompt, document, address)) << address;
    // None of the calls above showed a prompt.
    EXPECT_TRUE(prompt.shown.empty());
    // A drive letter, or a colon after a slash, is not read as a scheme.
    EXPECT_FALSE(HasAddressScheme("C:/img/a.gif"));
    EXPECT_FALSE(HasAddressScheme("img/a:b.gif"));

    // Answers are queued before each call: No returns false so the dialog stays open, and Yes
    // returns true. Both prompts are recorded with the same question text and icon.
    prompt.QueueAnswer(Answer::No);
    EXPECT_FALSE(ConfirmSourceFile(prompt, document, "manque.gif"));
    prompt.QueueAnswer(Answer::Yes);
    EXPECT_TRUE(ConfirmSourceFile(prompt, document, "manque.gif"));
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[0].first, "Veuillez noter que le fichier source sp\xe9" "cifi\xe9 n'existe "
                                     "pas. Voulez-vous continuer quand m\xeame?");
    EXPECT_EQ(prompt.shown[0].second, MessageIcon::Question);
}

TEST(SourceFileCheck, AccentedAndForeignFileNamesAreFoundOnDisk) {
    // Dialog fields hold Windows-1252 text with "&#N;" for other characters;
    // the files carry UTF-8 names.
    test::TempFolder folder;
    // The files are written under UTF-8 names.
    folder.Write("\xc3\xa9t\xc3\xa9.png", "PNG");
    folder.Write("\xce\xbb\xe6\x97\xa5.png", "PNG");
    const std::string document = folder.Path("page.htm");
    // The single-byte spelling and the numeric-reference spelling both find those files.
    // SourceFilePath drops the fragment and returns the UTF-8 path.
    EXPECT_TRUE(SourceFileExists(document, "\xe9t\xe9.png"));
    EXPECT_TRUE(SourceFileExists(document, "&#955;&#26085;.png"));
    EXPECT_EQ(SourceFilePath(document, "\xe9t\xe9.png#haut"), folder.Path("\xc3\xa9t\xc3\xa9.png"));
    // A spelling without the accents does not match the accented file.
    EXPECT_FALSE(SourceFileExists(document, "ete.png"));
}

TEST(DialogHelp, EveryDialogTopicHasItsPage) {
    for (const char* topic : {"91", "lien-externe", "lien-interne", "image", "reference-javascript",
                              "image-coordonnees", "cadres", "proprietes-cadre", "listes",
                              "corps-du-document", "tete-du-document", "349", "applet-java",
                              "activex", "applets-predefinis", "module-enchasse",
                              "son-arriere-plan", "banniere"}) {
        // Every topic maps to aide/qmark/<topic>.html and resolves under the source data folder
        // with an empty notice.
        const HelpTarget target = DialogHelp(topic);
        EXPECT_EQ(HelpPageFor(target), std::string("aide/qmark/") + topic + ".html");
        const ResolvedHelp help = ResolveHelpPage(target, QM_SOURCE_DATA_DIR);
        EXPECT_EQ(help.page, std::string(QM_SOURCE_DATA_DIR) + "/aide/qmark/" + topic + ".html");
        EXPECT_EQ(help.notice, "");
    }
    // The form controls share one page, each with its part.
    const ResolvedHelp part = ResolveHelpPage(DialogHelp("elements-formulaire#384"), QM_SOURCE_DATA_DIR);
    EXPECT_EQ(part.page,
              std::string(QM_SOURCE_DATA_DIR) + "/aide/qmark/elements-formulaire.html#384");
    EXPECT_EQ(part.notice, "");
    // So do the pages of the head dialog.
    for (const char* page : {"base", "meta", "lien", "index"})
        EXPECT_EQ(ResolveHelpPage(DialogHelp(std::string("tete-du-document#") + page),
                                  QM_SOURCE_DATA_DIR)
                      .notice,
                  "")
            << page;
}

} // namespace
} // namespace qm
