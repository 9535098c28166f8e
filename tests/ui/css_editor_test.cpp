// The style sheet editor from its menu entry: rules set through the
// property dialog and written by OK as one undo step, the inline SPAN, the
// messages when there is nothing to write, "&Nouveau", "&Sauvegarder" with
// its overwrite question, and the preview page's temporary copy.

#include "dialog_window.h"
#include "dialogs/css/css_editor_dialog.h"
#include "dialogs/css/css_property_dialog.h"
#include "display/page_renderer.h"
#include "help/help_viewer.h"
#include "preview/browser_preview_command.h"
#include "scripted_chooser.h"
#include "temp_folder.h"
#include "text/attribute_readers.h"
#include "when_modal.h"
#include "widgets/dialog_fields.h"
#include "widgets/face_list_editor.h"
#include "widgets/spin_text_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <filesystem>
#include <functional>

using namespace qm;
using namespace qm::ui;

namespace {

using test::WhenModal;
using enum CssPropertyId;

// qFatal ends the whole test run, so the id must belong to the page the dialog was opened for.
const TcssPropertyFrm::Field& FieldOf(TcssPropertyFrm& dialog, CssPropertyId id) {
    const TcssPropertyFrm::Field* field = dialog.FieldOf(id);
    if (!field)
        qFatal("the property is not on this page");
    return *field;
}

// Opens the property page of `category` from the editor, lets `act` fill
// it, and presses OK (or "Annuler" when `cancel`).
void SetProperties(TcssFrm& editor, CssCategory category,
                   std::function<void(TcssPropertyFrm&)> act, bool cancel = false) {
    // The category enum is used directly as the row number in the list.
    editor.ListBox1->setCurrentRow(static_cast<int>(category));
    // The handler must be registered before the click, because the modal dialog blocks in the
    // click until act has run and OK or "Annuler" has been pressed.
    WhenModal([act, cancel](TcssPropertyFrm& dialog) {
        act(dialog);
        (cancel ? dialog.AnnulerBtn : dialog.OkBtn)->click();
    });
    editor.ProprietesBtn->click();
}

void ChooseTag(TcssFrm& editor, const QString& tag) {
    // findText returns -1 for an unknown tag, which clears the choice rather than keeping the
    // previous one.
    editor.ComboBox1->setCurrentIndex(editor.ComboBox1->findText(tag));
}

// "</HEAD>" starts at offset 28 (6 + 6 + 7 + 1 + 8), which is where the caret is expected after
// undo.
const std::string kPage = "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>un mot</BODY></HTML>";

} // namespace

class CssEditorTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void menuEntryOpensTheEditor();
    void rulesGoInsideTheHeadAsOneUndoStep();
    void cancelledPropertiesLeaveTheRule();
    void inlineStyleWrapsTheSelection();
    void nothingToInsertAndStartAgain();
    void saveAsksBeforeReplacingAFile();
    void previewShowsAFreshCopyDeletedOnClose();
};

void CssEditorTest::menuEntryOpensTheEditor() {
    test::DialogWindow w("");
    QMenu* specialises = w.form.MenuNamed(QStringLiteral("Specialise1"));
    auto* entry = w.form.findChild<QAction*>(QStringLiteral("StyleSheet11"));
    QVERIFY(specialises && entry);
    QVERIFY(specialises->actions().contains(entry));
    // The entry must be a child of the "Specialise1" menu and carry this text, with "s" as its
    // mnemonic.
    QCOMPARE(entry->text(), QStringLiteral("Feuilles de &style..."));
    WhenModal([](TcssFrm& editor) {
        QCOMPARE(editor.windowTitle(), QStringLiteral("sansnom.css"));
        QCOMPARE(editor.Pages->tabText(0), QStringLiteral("Feuille de style interne"));
        QCOMPARE(editor.Pages->tabText(1), QStringLiteral("Feuille de style externe"));
        // 84 tags and 8 categories are offered, and no tag is chosen at first.
        QCOMPARE(editor.ComboBox1->count(), 84);
        QCOMPARE(editor.ComboBox1->currentIndex(), -1);
        QCOMPARE(editor.ListBox1->count(), 8);
        QCOMPARE(editor.ListBox1->item(2)->text(), QStringLiteral("Couleur et arrière-plan"));
        // No rule yet: the rule buttons wait for a tag, the inline option or a class.
        QVERIFY(!editor.ProprietesBtn->isEnabled());
        // Typing a class name alone enables Propriétés and Sauvegarder; after Backspace empties it
        // again, Nouveau stays disabled.
        QTest::keyClicks(editor.Edit1, QStringLiteral("x"));
        QVERIFY(editor.ProprietesBtn->isEnabled() && editor.SauvegarderBtn->isEnabled());
        QTest::keyClick(editor.Edit1, Qt::Key_Backspace);
        QVERIFY(!editor.NouveauBtn->isEnabled());
        ChooseTag(editor, QStringLiteral("P"));
        QVERIFY(editor.ProprietesBtn->isEnabled());
        // Backspace in the tag list clears the choice.
        QTest::keyClick(editor.ComboBox1, Qt::Key_Backspace);
        QCOMPARE(editor.ComboBox1->currentIndex(), -1);
        editor.AideBtn->click();
        // Aide opens the help viewer on this page.
        QVERIFY(editor.Help()->Browser()->source().toString().endsWith(
            QStringLiteral("aide/qmark/351.html")));
        editor.AnnulerBtn->click();
    });
    // The editor was cancelled, so the empty document stays empty.
    entry->trigger();
    QCOMPARE(w.Text(), std::string());
}

void CssEditorTest::rulesGoInsideTheHeadAsOneUndoStep() {
    test::DialogWindow w(kPage);
    // Offset 50 lies inside "</BODY>", outside the head; the Yes queued before OK answers the
    // question about where to put the sheet.
    w.Doc().Memo1().SetSelection(50, 0);
    WhenModal([&w](TcssFrm& editor) {
        ChooseTag(editor, QStringLiteral("H1"));
        SetProperties(editor, CssCategory::ColourAndBackground, [](TcssPropertyFrm& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Couleur et arrière-plan"));
            QCOMPARE(dialog.Pages->count(), 2);
            QCOMPARE(dialog.Pages->tabText(1), QStringLiteral("Esquisse"));
            FieldOf(dialog, Color).colour->SetColour(HtmlColorToColor("#FF0000"));
            // A background position needs both numbers.
            FieldOf(dialog, BackgroundPosition).number->SetText(QStringLiteral("5"));
        });
        SetProperties(editor, CssCategory::Text, [](TcssPropertyFrm& dialog) {
            FieldOf(dialog, TextAlign).choice->setCurrentIndex(2); // "centré"
            QCOMPARE(FieldOf(dialog, TextAlign).choice->currentText(), QStringLiteral("centré"));
        });
        // A second tag with a class, a typed size and two fonts.
        ChooseTag(editor, QStringLiteral("P"));
        QCOMPARE(editor.Edit1->text(), QString());
        QTest::keyClicks(editor.Edit1, QStringLiteral("note"));
        SetProperties(editor, CssCategory::Font, [&w](TcssPropertyFrm& dialog) {
            const auto& size = FieldOf(dialog, FontSize);
            size.choice->setCurrentText(QStringLiteral("12"));
            size.unit->setCurrentIndex(0); // pt
            FaceListEditor* faces = FieldOf(dialog, FontFamily).faces;
            for (const char* face : {"Qmfonte", "Autrefonte"}) {
                faces->FontName->setCurrentText(QLatin1String(face));
                // One Yes is queued before each Ajouter click, because the prompt takes its
                // answers from the queue in order.
                w.prompt.QueueAnswer(Answer::Yes); // not installed: use it anyway
                faces->AjouterBtn->click();
            }
            QCOMPARE(faces->FontList->count(), 2);
        });
        // Choosing H1 again shows its own (empty) class.
        ChooseTag(editor, QStringLiteral("H1"));
        QCOMPARE(editor.Edit1->text(), QString());
        w.prompt.QueueAnswer(Answer::Yes); // inside the head
        editor.OkBtn->click();
    });
    w.Trigger("StyleSheet11");
    // Each rule is written as the selector, one line of declarations each ending in "; ", and a
    // closing brace, all with CR LF line ends, inside a comment within STYLE.
    const std::string sheet = "<STYLE TYPE=\"text/css\">\r\n<!--\r\n"
                              "H1 {\r\n    color:#FF0000; \r\n    text-align:center; \r\n}\r\n"
                              "P.note {\r\n    font-family:Qmfonte,Autrefonte; font-size:12pt; \r\n}\r\n"
                              "-->\r\n</STYLE>\r\n";
    QCOMPARE(w.Text(), "<HTML><HEAD><TITLE>t</TITLE>" + sheet + "</HEAD><BODY>un mot</BODY></HTML>");
    // The caret went before "</HEAD>" first: undo puts it back there.
    w.ExpectOneUndo(kPage, 28, 0);
}

void CssEditorTest::cancelledPropertiesLeaveTheRule() {
    test::DialogWindow w("");
    WhenModal([](TcssFrm& editor) {
        ChooseTag(editor, QStringLiteral("B"));
        SetProperties(editor, CssCategory::BlockLevel, [](TcssPropertyFrm& dialog) {
            FieldOf(dialog, MarginTop).text->setText(QStringLiteral("2"));
            FieldOf(dialog, MarginTop).unit->setCurrentIndex(3); // cm
            FieldOf(dialog, Float).choice->setCurrentIndex(1);
        });
        // The sheet is copied before the cancelled page, so the comparison below proves that
        // "Annuler" changed nothing.
        const CssSheet before = editor.Editor().sheet;
        SetProperties(
            editor, CssCategory::BlockLevel,
            [](TcssPropertyFrm& dialog) {
                // The page shows the rule's values.
                QCOMPARE(FieldOf(dialog, MarginTop).text->text(), QStringLiteral("2"));
                QCOMPARE(FieldOf(dialog, MarginTop).unit->currentText(), QStringLiteral("cm"));
                // Clear was never set, so its choice stays empty.
                QCOMPARE(FieldOf(dialog, Clear).choice->currentIndex(), -1);
                FieldOf(dialog, MarginTop).text->setText(QStringLiteral("9"));
                // Delete clears a choice.
                QTest::keyClick(FieldOf(dialog, Float).choice, Qt::Key_Delete);
                QCOMPARE(FieldOf(dialog, Float).choice->currentIndex(), -1);
            },
            true);
        QVERIFY(editor.Editor().sheet == before);
        // Enter in the category list opens its page, as a double click does,
        // instead of closing the editor with OK.
        editor.ListBox1->setCurrentRow(static_cast<int>(CssCategory::Text));
        bool opened = false;
        WhenModal([&opened](TcssPropertyFrm& dialog) {
            opened = dialog.windowTitle() == QStringLiteral("Texte");
            dialog.AnnulerBtn->click();
        });
        QTest::keyClick(editor.ListBox1, Qt::Key_Return);
        QVERIFY(opened);
        QVERIFY(editor.isVisible());
        editor.AnnulerBtn->click();
    });
    w.Trigger("StyleSheet11");
    QCOMPARE(w.Text(), std::string());
}

void CssEditorTest::inlineStyleWrapsTheSelection() {
    test::DialogWindow w("un mot ici");
    // Selection 3+3 covers "mot", which the SPAN must wrap.
    w.Doc().Memo1().SetSelection(3, 3);
    WhenModal([](TcssFrm& editor) {
        ChooseTag(editor, QStringLiteral("H2"));
        editor.CheckBox1->setChecked(true);
        // The inline option disables the tag list; only the class and the properties are written.
        QVERIFY(!editor.ComboBox1->isEnabled());
        QCOMPARE(editor.Edit1->text(), QString());
        QTest::keyClicks(editor.Edit1, QStringLiteral("note"));
        SetProperties(editor, CssCategory::ColourAndBackground, [](TcssPropertyFrm& dialog) {
            FieldOf(dialog, Color).colour->SetColour(HtmlColorToColor("#0000FF"));
        });
        editor.OkBtn->click();
    });
    w.Trigger("StyleSheet11");
    QCOMPARE(w.Text(), std::string("un <SPAN CLASS=\"note\" STYLE=\" color:#0000FF; \">mot</SPAN> ici"));
    // One undo restores the text and the selection 3+3.
    w.ExpectOneUndo("un mot ici", 3, 3);
}

void CssEditorTest::nothingToInsertAndStartAgain() {
    test::DialogWindow w("abc");
    WhenModal([&w](TcssFrm& editor) {
        // OK with no rules keeps the editor open and shows the nothing-to-insert message.
        editor.OkBtn->click();
        QVERIFY(editor.isVisible());
        QCOMPARE(w.prompt.shown.back().first, std::string(kNothingToInsertMessage));
        ChooseTag(editor, QStringLiteral("EM"));
        SetProperties(editor, CssCategory::Other, [](TcssPropertyFrm& dialog) {
            FieldOf(dialog, Cursor).choice->setCurrentIndex(2);
        });
        // Answering No to the start-again question keeps the chosen tag and its rule; Yes then
        // clears both.
        w.prompt.QueueAnswer(Answer::No);
        editor.NouveauBtn->click();
        QCOMPARE(w.prompt.shown.back().first, std::string(kStartAgainQuestion));
        QCOMPARE(editor.ComboBox1->currentText(), QStringLiteral("EM"));
        w.prompt.QueueAnswer(Answer::Yes);
        editor.NouveauBtn->click();
        QCOMPARE(editor.ComboBox1->currentIndex(), -1);
        QVERIFY(editor.Editor().sheet.rules == EmptyRuleTable());
        // Only the external sheet: OK writes its importing element alone.
        editor.SourceEdit->setText(QStringLiteral("styles.css"));
        editor.OkBtn->click();
    });
    w.Trigger("StyleSheet11");
    // Each LF CR of the element is one line break in the document.
    QCOMPARE(w.Text(), std::string("<STYLE TYPE=\"text/css\" SRC=\"styles.css\">\r\n<!--\r\n"
                                   "@import url(styles.css);\r\n-->\r\n</STYLE>\r\nabc"));
    // The element is inserted at offset 0, so one undo gives back "abc" with the caret there.
    w.ExpectOneUndo("abc", 0, 0);
}

void CssEditorTest::saveAsksBeforeReplacingAFile() {
    test::DialogWindow w("");
    test::TempFolder folder;
    test::ScriptedFileChooser chooser;
    w.form.SetChooser(&chooser);
    const std::string file = folder.Write("site.css", "ancien");
    // The chooser returns the same file for each of the two Sauvegarder clicks.
    chooser.results = {{file}, {file}};
    WhenModal([&](TcssFrm& editor) {
        ChooseTag(editor, QStringLiteral("TD"));
        SetProperties(editor, CssCategory::Border, [](TcssPropertyFrm& dialog) {
            FieldOf(dialog, BorderTop).number->SetText(QStringLiteral("3"));
        });
        // No to the overwrite question leaves the file and the window title unchanged.
        w.prompt.QueueAnswer(Answer::No);
        editor.SauvegarderBtn->click();
        QCOMPARE(chooser.calls.back(),
                 std::make_pair(FileChooserMode::SaveStyleSheetAs, std::string("sansnom.css")));
        QCOMPARE(w.prompt.shown.back().first,
                 "Voulez-vous sauvegarder par dessus le document [" + file + "]?");
        QCOMPARE(folder.Read("site.css"), std::string("ancien"));
        QCOMPARE(editor.windowTitle(), QStringLiteral("sansnom.css"));
        w.prompt.QueueAnswer(Answer::Yes);
        editor.SauvegarderBtn->click();
        // Yes writes the sheet alone, with no STYLE element, and the title becomes the file's
        // path.
        QCOMPARE(folder.Read("site.css"), std::string("TD {\r\n    border-top:3px; \r\n}\r\n"));
        QCOMPARE(editor.windowTitle(), QString::fromStdString(file));
        editor.AnnulerBtn->click();
    });
    w.Trigger("StyleSheet11");
    QCOMPARE(w.Text(), std::string());
}

void CssEditorTest::previewShowsAFreshCopyDeletedOnClose() {
    test::DialogWindow w(kPage);
    test::TempFolder folder;
    std::filesystem::create_directory(folder.Path("site"));
    std::filesystem::create_directory(folder.Path("prive"));
    const std::string page = folder.Write("site/page.html", kPage);
    // A file of the user's under the usual preview name is never touched.
    folder.Write("site/prvw0002.htm", "a moi");
    w.form.Documents().Active()->caption = page;
    // The preview folders are given as "prive" and the root, while the page lives in "site".
    w.form.findChild<BrowserPreview*>()->SetFolders({folder.Path("prive"), folder.Path()});
    std::filesystem::path shown;
    WhenModal([&](TcssFrm& editor) {
        ChooseTag(editor, QStringLiteral("BODY"));
        SetProperties(editor, CssCategory::ColourAndBackground, [&](TcssPropertyFrm& dialog) {
            FieldOf(dialog, BackgroundColor).colour->SetColour(HtmlColorToColor("#FFFF00"));
            FieldOf(dialog, Color).colour->SetColour(HtmlColorToColor("#FF0000"));
            dialog.Pages->setCurrentWidget(dialog.PreviewPage);
            // The copy exists only while the property page is open; its path is kept so it can be
            // checked after the dialog closes.
            shown = dialog.PreviewFile();
            QVERIFY(std::filesystem::exists(shown));
            QCOMPARE(dialog.Preview->CurrentFile(), QString::fromStdString(shown.string()));
            std::ifstream in(shown, std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            // The copy has the STYLE element inserted right after "<HEAD>", before the title, and
            // the rest of the page left unchanged.
            QVERIFY(text.starts_with("<HTML><HEAD><STYLE TYPE=\"text/css\">\r\n<!--\r\nBODY {\r\n"
                                     "    background-color:#FFFF00; color:#FF0000; \r\n}"));
            QVERIFY(text.ends_with("<TITLE>t</TITLE></HEAD><BODY>un mot</BODY></HTML>"));
            // The viewer applies the rules although "<!--" and "-->" wrap them.
            QTextCursor first(dialog.Preview->PageView()->document()->begin());
            // One step right puts the cursor after the first character, so charFormat reads that
            // character's format, which must be red.
            first.movePosition(QTextCursor::Right);
            QCOMPARE(first.charFormat().foreground().color(), QColor(0xFF, 0, 0));
        });
        QVERIFY(!shown.empty());
        // By the time the property dialog returns, the copy has been deleted.
        QVERIFY(!std::filesystem::exists(shown));
        editor.AnnulerBtn->click();
    });
    w.Trigger("StyleSheet11");
    QVERIFY(shown.filename() != "prvw0002.htm");
    QCOMPARE(folder.Read("site/prvw0002.htm"), std::string("a moi"));
    // Only the page and the user's file are left in "site", so no preview copy remains there.
    QCOMPARE(folder.Names("site"), (std::set<std::string>{"page.html", "prvw0002.htm"}));
}

QTEST_MAIN(CssEditorTest)
#include "css_editor_test.moc"
