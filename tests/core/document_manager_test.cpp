/*
 * Tests the document manager, which keeps the open document windows and carries out new, open,
 * close, save, encoding changes, import and reopen. Dialogs and prompts are scripted by
 * DocumentManagerFixture. Each test queues prompt answers and dialog results before the call that
 * consumes them, then checks the windows, the files on disk and the messages recorded in
 * prompt.shown. Where the manager replaces a buffer's text as a whole, ClassDigits of the buffer
 * must still equal ConverterDigits of its text.
 */
#include "app/document_manager.h"
#include "class_check.h"
#include "document_manager_fixture.h"
#include "editor/memory_buffer.h"
#include "text/new_document.h"
#include "fake_documents.h"
#include "fake_platform.h"
#include "temp_folder.h"
#include "base/line_ends.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

class Manager : public test::DocumentManagerFixture {
protected:
    // Text of the document at the given index, in window order.
    std::string Text(int index) { return manager->At(index).buffer->Text(); }
    void Type(const std::string& text) { manager->Active()->editor->TypeText(text); }
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        // prompt.shown holds text and icon pairs; only the texts are compared.
        for (const auto& [text, icon] : prompt.shown) texts.push_back(text);
        return texts;
    }

};

TEST_F(Manager, NewDocumentUsesTheTemplateAndPutsTheCaretOnTheEmptyLine) {
    manager->options.prolog = true;
    manager->options.comment = true;
    dialogs.headFields.push_back(HeadFields{"Titre", "Desc", "Moi", "a, b"});
    ASSERT_TRUE(manager->NewDocument("SansNom.html"));
    DocumentWindow& doc = *manager->Active();
    EXPECT_EQ(doc.caption, "SansNom.html");
    EXPECT_TRUE(doc.buffer->Modified());
    EXPECT_EQ(doc.buffer->DisplayPosition(doc.buffer->Caret()).line, 14);
    EXPECT_NE(Text(0).find("        DATE DE CREATION: 12/12/2026\r\n"), std::string::npos);
    EXPECT_EQ(test::ClassDigits(*doc.buffer), test::ConverterDigits(Text(0)));

    manager->options = {false, false, false};
    dialogs.headFields.push_back(HeadFields{});
    manager->NewDocument("SansNom.html");
    EXPECT_EQ(Text(1).substr(0, 8), "<HTML>\r\n");
    // No head fields are queued for this call, so the dialog counts as cancelled and no third
    // document is made.
    EXPECT_FALSE(manager->NewDocument("SansNom.html")); // dialog cancelled
    EXPECT_EQ(manager->Count(), 2);
}

// The first open turns LF into CR LF and leaves the buffer unmodified. Opening the same path again
// asks first: No keeps one window, and Yes opens a second copy with the same text.
TEST_F(Manager, OpeningTheSameFileAgainAsksFirst) {
    const std::string path = folder.Write("a.html", "<p>\nx");
    ASSERT_TRUE(manager->OpenDocument(path));
    EXPECT_EQ(Text(0), "<p>\r\nx");
    EXPECT_FALSE(manager->Active()->buffer->Modified());
    prompt.QueueAnswer(Answer::No);
    manager->OpenDocument(path);
    EXPECT_EQ(manager->Count(), 1);
    prompt.QueueAnswer(Answer::Yes);
    manager->OpenDocument(path);
    EXPECT_EQ(manager->Count(), 2);
    EXPECT_EQ(Text(1), Text(0));
    EXPECT_EQ(Shown()[0], "[" + path + "] est d\xe9j\xe0 ouvert, voulez-vous l'ouvrir de nouveau?");
}

// Only the missing .html yields a message; the batch still opens b.htm, and tool.exe adds neither
// a document nor a message.
TEST_F(Manager, MissingFileIsReportedAndTheBatchGoesOn) {
    const std::string good = folder.Write("b.htm", "b");
    manager->OpenBatch({folder.Path("missing.html"), folder.Path("tool.exe"), good}, true);
    EXPECT_EQ(manager->Count(), 1);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], "[" + folder.Path("missing.html") +
                              "] n'existe pas ou il est proteg\xe9 d'acc\xe8s.");
}

// After the middle of three documents is closed, index 1 holds 3.html, both through At and after
// activating it.
TEST_F(Manager, ClosingTheMiddleDocumentRenumbersTheOthers) {
    for (const char* name : {"1.html", "2.html", "3.html"})
        manager->OpenDocument(folder.Write(name, name));
    manager->Activate(1);
    ASSERT_TRUE(manager->CloseActiveDocument());
    ASSERT_EQ(manager->Count(), 2);
    EXPECT_EQ(manager->At(1).caption, folder.Path("3.html"));
    manager->Activate(1);
    EXPECT_EQ(manager->Active()->caption, folder.Path("3.html"));
}

// Typing goes to the last opened document, so only 2.html is modified and asked about. Cancel
// stops the exit with both windows kept and closing still false. The expected question contains
// two spaces before the dash.
TEST_F(Manager, CancelDuringExitKeepsEveryDocument) {
    manager->OpenDocument(folder.Write("1.html", "one"));
    manager->OpenDocument(folder.Write("2.html", "two"));
    Type("x");
    prompt.QueueAnswer(Answer::Cancel);
    EXPECT_FALSE(manager->CloseAllForExit());
    EXPECT_EQ(manager->Count(), 2);
    EXPECT_FALSE(manager->closing);
    EXPECT_EQ(Shown().back(), "Voulez-vous sauvegarder les changements au document  - [" +
                                  folder.Path("2.html") + "]?");

    prompt.QueueAnswer(Answer::No);
    EXPECT_TRUE(manager->CloseAllForExit());
    EXPECT_EQ(manager->Count(), 0);
    EXPECT_TRUE(manager->closing);
    EXPECT_EQ(folder.Read("2.html"), "two"); // No did not save
}

// Yes to the save question, then no name in Save As: the document must stay
// open and modified, and the program must not close.
TEST_F(Manager, CancelledSaveAsAfterYesCancelsTheCloseAndTheExit) {
    // No chosen file is queued, so each Save As offered after Yes ends without a name, and both
    // the close and the exit fail.
    dialogs.headFields.push_back(HeadFields{});
    manager->NewDocument("SansNom.html");
    prompt.QueueAnswer(Answer::Yes); // save changes? (no name chosen: Save As cancelled)
    EXPECT_FALSE(manager->CloseActiveDocument());
    ASSERT_EQ(manager->Count(), 1);
    EXPECT_TRUE(manager->Active()->buffer->Modified());

    prompt.QueueAnswer(Answer::Yes);
    EXPECT_FALSE(manager->CloseAllForExit());
    EXPECT_EQ(manager->Count(), 1);
    EXPECT_FALSE(manager->closing);
    EXPECT_EQ(dialogs.chooserCalls.size(), 2u); // Save As was offered each time

    // A named document whose save fails and whose Save As is cancelled too.
    const std::string path = folder.Write("ro.html", "old");
    manager->OpenDocument(path);
    Type("x");
    // With every permission removed, the plain save fails and the unqueued Save As fails too,
    // leaving this document open and modified beside the new one.
    std::filesystem::permissions(path, std::filesystem::perms::all,
                                 std::filesystem::perm_options::remove);
    prompt.QueueAnswer(Answer::Yes);
    EXPECT_FALSE(manager->CloseActiveDocument());
    EXPECT_EQ(manager->Count(), 2);
    EXPECT_TRUE(manager->Active()->buffer->Modified());
}

TEST_F(Manager, Utf8PagesKeepTheirFormatAndFalseClaimsAreWarnedAbout) {
    // With a mark, the buffer is UTF-8 and its text has neither the mark nor LF. Saving restores
    // both, and no message is shown.
    const std::string utf8 = folder.Write("u.html", "\xEF\xBB\xBF<p>\xc3\xa9</p>\n");
    manager->OpenDocument(utf8);
    EXPECT_TRUE(manager->Active()->buffer->IsUtf8());
    EXPECT_EQ(Text(0), "<p>\xc3\xa9</p>\r\n");
    Type("!");
    manager->SaveCommand();
    EXPECT_EQ(folder.Read("u.html"), "\xEF\xBB\xBF!<p>\xc3\xa9</p>\n");
    EXPECT_TRUE(Shown().empty());

    // A UTF-8 meta claim over an invalid byte opens as Windows-1252 with the bytes unchanged and
    // shows one warning naming the file.
    const std::string claim = folder.Write("c.html", "<meta charset=utf-8>\xe9");
    manager->OpenDocument(claim);
    EXPECT_FALSE(manager->Active()->buffer->IsUtf8());
    EXPECT_EQ(Text(1), "<meta charset=utf-8>\xe9");
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], "[" + claim +
                              "] se d\xe9" "clare en UTF-8 mais contient des octets invalides : "
                              "il est ouvert en Windows-1252, sans perte.");
}

TEST_F(Manager, SavingInTheOtherEncodingConvertsAndWarnsAboutReferences) {
    // No mark but valid multi-byte text, so the page opens as UTF-8. Two of its characters have no
    // Windows-1252 equivalent, hence the count in the question.
    const std::string path = folder.Write("e.html", "caf\xc3\xa9 \xce\xb1\xce\xb2\n");
    manager->OpenDocument(path);
    prompt.QueueAnswer(Answer::No);
    manager->SaveInEncoding(TextEncoding::Windows1252);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], "2 caract\xe8re(s) sans \xe9quivalent en Windows-1252 deviendront "
                          "des r\xe9" "f\xe9rences \"&#N;\". Enregistrer en Windows-1252 ?");
    EXPECT_TRUE(manager->Active()->buffer->IsUtf8()); // No changed nothing

    // Yes converts the buffer and marks it modified without writing the file; the later
    // SaveCommand writes it with LF kept.
    prompt.QueueAnswer(Answer::Yes);
    manager->SaveInEncoding(TextEncoding::Windows1252);
    EXPECT_EQ(Text(0), "caf\xe9 &#945;&#946;\r\n");
    EXPECT_TRUE(manager->Active()->buffer->Modified());
    EXPECT_EQ(test::ClassDigits(*manager->Active()->buffer), test::ConverterDigits(Text(0)));
    manager->SaveCommand();
    EXPECT_EQ(folder.Read("e.html"), "caf\xe9 &#945;&#946;\n"); // LF kept

    // Going back to UTF-8 loses nothing, so no question is added, and the references stay as typed
    // text.
    manager->SaveInEncoding(TextEncoding::Utf8); // nothing lost: no question
    EXPECT_EQ(Shown().size(), 2u);
    manager->SaveCommand();
    EXPECT_EQ(folder.Read("e.html"), "caf\xc3\xa9 &#945;&#946;\n");
}

// A page converted to the other encoding has its meta charset changed with
// it, so that the saved page tells the truth about its bytes, and back.
TEST_F(Manager, SavingInTheOtherEncodingRewritesTheMetaCharset) {
    // Both declarations in the head are rewritten, the CHARSET attribute and the http-equiv
    // content, while the body's "charset=utf-8" text is left alone. After saving and reopening, no
    // UTF-8 claim remains, so the page opens as Windows-1252 without a warning. Converting back
    // restores the original head.
    const std::string head = "<HTML><HEAD><META CHARSET=\"UTF-8\">\n"
                             "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
                             "</HEAD><BODY>";
    const std::string path = folder.Write("m.html", head + "<P>charset=utf-8 \xc3\xa9</P>\n");
    manager->OpenDocument(path);
    manager->SaveInEncoding(TextEncoding::Windows1252);
    const std::string cp1252Head = "<HTML><HEAD><META CHARSET=\"WINDOWS-1252\">\r\n"
                                   "<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                   "charset=windows-1252\">\r\n</HEAD><BODY>";
    // The body's text is the author's, not a declaration.
    EXPECT_EQ(Text(0), cp1252Head + "<P>charset=utf-8 \xe9</P>\r\n");
    EXPECT_EQ(test::ClassDigits(*manager->Active()->buffer), test::ConverterDigits(Text(0)));
    manager->SaveCommand();
    manager->CloseAll();
    manager->OpenDocument(path); // no UTF-8 claim left: opens as Windows-1252
    EXPECT_FALSE(manager->Active()->buffer->IsUtf8());
    EXPECT_TRUE(Shown().empty());

    manager->SaveInEncoding(TextEncoding::Utf8);
    EXPECT_EQ(Text(0), NormaliseLineEnds(head) + "<P>charset=utf-8 \xc3\xa9</P>\r\n");
    // A declaration already fitting the target is kept: utf8 counts as UTF-8, and iso-8859-1 is
    // kept for Windows-1252. A meta after </head>, or one without a charset, is never changed.
    const struct {
        std::string text, utf8, cp1252;
    } cases[] = {
        {"<meta charset='iso-8859-1'>", "<meta charset='utf-8'>", "<meta charset='iso-8859-1'>"},
        {"<p><meta charset=utf8>", "<p><meta charset=utf8>", "<p><meta charset=windows-1252>"},
        {"<head></head><meta charset=utf-8>", "<head></head><meta charset=utf-8>",
         "<head></head><meta charset=utf-8>"},
        {"<meta name=x>", "<meta name=x>", "<meta name=x>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithMetaCharset(c.text, TextEncoding::Utf8), c.utf8) << c.text;
        EXPECT_EQ(WithMetaCharset(c.text, TextEncoding::Windows1252), c.cp1252) << c.text;
    }
}

// A page that names no encoding is offered <meta charset="utf-8"> in its
// head when it goes to UTF-8; "No" converts it as it is, and a page that
// names one, or has no head, is not asked about.
TEST_F(Manager, SavingInUtf8OffersToDeclareTheCharset) {
    // The page has a head but declares no charset, so going to UTF-8 asks first. With No, the text
    // is only converted.
    const std::string page = "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\xe9</BODY></HTML>\n";
    manager->OpenDocument(folder.Write("no.html", page));
    prompt.QueueAnswer(Answer::No);
    manager->SaveInEncoding(TextEncoding::Utf8);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], "Cette page ne d\xe9" "clare pas son codage. Ajouter <meta charset=\"utf-8\"> "
                          "dans son en-t\xeate, pour que les navigateurs la lisent en UTF-8 ?");
    EXPECT_EQ(Text(0), "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\xc3\xa9</BODY></HTML>\r\n");

    manager->OpenDocument(folder.Write("yes.html", page));
    // With Yes, the meta is inserted right after <HEAD> on a new CR LF line, and the saved file
    // then declares UTF-8.
    prompt.QueueAnswer(Answer::Yes);
    manager->SaveInEncoding(TextEncoding::Utf8);
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Text(1), "<HTML><HEAD>\r\n<meta charset=\"utf-8\"><TITLE>t</TITLE></HEAD><BODY>\xc3\xa9"
                       "</BODY></HTML>\r\n");
    EXPECT_EQ(test::ClassDigits(*manager->Active()->buffer), test::ConverterDigits(Text(1)));
    manager->SaveCommand();
    EXPECT_TRUE(DeclaresUtf8Charset(folder.Read("yes.html")));

    // A page declaring another charset, one with no head, and one with only <header> are converted
    // without a question, so the message count stays at 2.
    for (const char* other : {"<html><head><meta http-equiv=\"Content-Type\" "
                              "content=\"text/html; charset=iso-8859-1\"></head>\xe9",
                              "<p>\xe9 sans t\xeate</p>", "<header>\xe9</header>"}) {
        // Naming each file after the current count gives every page a new file.
        manager->OpenDocument(folder.Write(std::to_string(manager->Count()) + ".html", other));
        manager->SaveInEncoding(TextEncoding::Utf8);
        EXPECT_TRUE(manager->Active()->buffer->IsUtf8()) << other;
    }
    EXPECT_EQ(Shown().size(), 2u);
}

// Saving rewrites the last-modification stamp to the fixture's date, leaves the creation date
// alone, clears modified, and keeps the file's LF line ends; the typed text lands at the caret at
// the start.
TEST_F(Manager, SaveWritesUpdatesTheStampAndClearsModified) {
    const std::string path = folder.Write(
        "s.html", "<!-- x\nEDITEUR\nDATE DE CREATION: 01/01/20\n        DERNIERE MODIFICATION: "
                  "01/01/20\n-->\n<p>");
    manager->OpenDocument(path);
    Type("!");
    manager->SaveCommand();
    EXPECT_FALSE(manager->Active()->buffer->Modified());
    EXPECT_EQ(folder.Read("s.html"), // an LF file keeps its LF line ends
              "!<!-- x\nEDITEUR\nDATE DE CREATION: 01/01/20\n        DERNIERE "
              "MODIFICATION: 12/12/2026\n-->\n<p>");
}

// With backup on, the user's save copies the file's previous text into b.bak. SaveForPreview
// writes the file and clears modified but leaves b.bak alone, so the next save puts the preview's
// text into the backup.
TEST_F(Manager, SaveForPreviewNeverRotatesTheBackup) {
    manager->options.backup = true;
    const std::string path = folder.Write("b.html", "first");
    manager->OpenDocument(path);
    Type("2");
    manager->SaveCommand(); // the user's own save keeps the file's old text
    EXPECT_EQ(folder.Read("b.bak"), "first");
    Type("3");
    manager->SaveForPreview();
    EXPECT_EQ(folder.Read("b.html"), "23first");
    EXPECT_EQ(folder.Read("b.bak"), "first");
    EXPECT_FALSE(manager->Active()->buffer->Modified());
    Type("4");
    manager->SaveCommand(); // and the next own save rotates it again
    EXPECT_EQ(folder.Read("b.bak"), "23first");
}

TEST_F(Manager, FailedWriteKeepsTheDocumentModifiedAndNamesTheFile) {
    const std::string path = folder.Write("w.html", "old");
    manager->OpenDocument(path);
    Type("new ");
    std::filesystem::remove(path);
    // Once the file is replaced by a folder, writing fails; the document must stay modified, and
    // the last message must name the file.
    std::filesystem::create_directory(path); // the target is now a folder: writing fails
    EXPECT_FALSE(manager->SaveDocument(false, path));
    EXPECT_TRUE(manager->Active()->buffer->Modified());
    ASSERT_FALSE(Shown().empty());
    EXPECT_NE(Shown().back().find("w.html"), std::string::npos);
}

TEST_F(Manager, FileWithNulIsReportedAndSavingItAsksFirst) {
    // The NUL cuts the text at "keep", and opening shows one message. Saving asks first, since the
    // bytes after the NUL would be lost: No returns false and leaves the file untouched, and Yes
    // writes only the buffer text.
    const std::string path = folder.Write("n.html", std::string("keep\0tail", 9));
    manager->OpenDocument(path);
    EXPECT_EQ(Text(0), "keep");
    ASSERT_EQ(Shown().size(), 1u);
    Type("!");
    prompt.QueueAnswer(Answer::No);
    EXPECT_FALSE(manager->SaveDocument(false, path));
    EXPECT_EQ(folder.Read("n.html"), std::string("keep\0tail", 9));
    prompt.QueueAnswer(Answer::Yes);
    EXPECT_TRUE(manager->SaveDocument(false, path));
    EXPECT_EQ(folder.Read("n.html"), "!keep");
}

TEST_F(Manager, SaveAsRenamesTheDocumentAndRemembersIt) {
    // The untitled name has no directory part, so SaveCommand goes to Save As with mode SaveAs and
    // the current caption as the suggested name. The chosen path becomes both the caption and the
    // top of the recent list.
    dialogs.headFields.push_back(HeadFields{});
    manager->NewDocument("SansNom.html");
    dialogs.chosenFiles.push_back({folder.Path("named.html")});
    manager->SaveCommand(); // untitled: Save fails, Save As follows
    EXPECT_EQ(manager->Active()->caption, folder.Path("named.html"));
    EXPECT_EQ(manager->recentFiles.Paths().front(), folder.Path("named.html"));
    EXPECT_EQ(dialogs.chooserCalls.back(), std::make_pair(DocumentChooserMode::SaveAs,
                                                          std::string("SansNom.html")));
}

TEST_F(Manager, NinthOpenedFilePushesTheOldestRecentFileOut) {
    // The recent list keeps at most eight paths, newest first: after nine opens, 9.html is first
    // and 1.html has been dropped, leaving 2.html last.
    for (int i = 1; i <= 9; ++i)
        manager->OpenDocument(folder.Write(std::to_string(i) + ".html", "x"));
    ASSERT_EQ(manager->recentFiles.Paths().size(), 8u);
    EXPECT_EQ(manager->recentFiles.Paths().front(), folder.Path("9.html"));
    EXPECT_EQ(manager->recentFiles.Paths().back(), folder.Path("2.html"));
}

// Opening an entry of the recent list moves it to the top: the document
// must still take the chosen path, not the one that moved into its place,
// or saving it would overwrite that other file.
TEST_F(Manager, OpeningARecentEntryThatIsNotFirstOpensThatFile) {
    // Opening index 1 reorders the list from stamp then ro to ro then stamp while the path taken
    // from that list is in use. The save must therefore reach ro.html and leave stamp.html as it
    // was.
    const std::string stamp = folder.Write("stamp.html", "stamp");
    const std::string ro = folder.Write("ro.html", "ro");
    manager->OpenDocument(ro);
    manager->OpenDocument(stamp);
    manager->CloseAll();
    ASSERT_EQ(manager->recentFiles.Paths(), (std::vector<std::string>{stamp, ro}));
    manager->OpenDocument(manager->recentFiles.Paths()[1]);
    EXPECT_EQ(manager->Active()->caption, ro);
    manager->Active()->editor->TypeText("z");
    manager->SaveCommand();
    EXPECT_EQ(folder.Read("stamp.html"), "stamp");
    EXPECT_EQ(folder.Read("ro.html"), "zro");
    EXPECT_EQ(manager->recentFiles.Paths(), (std::vector<std::string>{ro, stamp}));
}

TEST_F(Manager, ImportAddsBreaksOnlyForALowerCaseTxtFile) {
    // "At the end" is the start of the last line: after the final line end.
    manager->OpenDocument(folder.Write("doc.html", "<p>\n"));
    // The upper-case .TXT gets no <BR> even though breaks are requested; its lines land after the
    // document's final line end with CR LF ends.
    dialogs.chosenFiles.push_back({folder.Write("NOTES.TXT", "a\nb")});
    dialogs.importOptions.push_back(ImportOptions{ImportPlace::AtEnd, true});
    manager->ImportFile();
    EXPECT_EQ(Text(0), "<p>\r\na\r\nb\r\n");
    // The lower-case .txt gets <BR> before its line end, at the start of the document; one Undo
    // removes the whole import.
    dialogs.chosenFiles.push_back({folder.Write("notes.txt", "c")});
    dialogs.importOptions.push_back(ImportOptions{ImportPlace::AtStart, true});
    manager->ImportFile();
    EXPECT_EQ(Text(0), "c<BR>\r\n<p>\r\na\r\nb\r\n");
    manager->Active()->editor->Undo();
    EXPECT_EQ(Text(0), "<p>\r\na\r\nb\r\n");
}

TEST_F(Manager, ReopenOfANeverSavedDocumentIsRefused) {
    // A document that was never saved has no file to reopen, so Reopen only shows a refusal
    // message.
    dialogs.headFields.push_back(HeadFields{});
    manager->NewDocument("SansNom.html");
    manager->Reopen();
    EXPECT_EQ(Shown().back(),
              "Il est impossible de rouvrir un fichier qui n'a jamais \xe9t\xe9 sauvegard\xe9.");
}

} // namespace
} // namespace qm
