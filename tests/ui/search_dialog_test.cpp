// The search window over open documents as the user drives it: both modes,
// both pages, histories, Replace all and F3; and the file menu's compaction
// and tag removal.

#include "fake_documents.h"
#include "fake_platform.h"
#include "help/help_viewer.h"
#include "main/main_window.h"
#include "search/search_dialog.h"
#include "search/search_menu.h"
#include "settings/settings_store.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

using namespace qm;
using namespace qm::ui;

namespace {

// A main window on memory settings with untitled documents of given texts.
struct Window {
    // Before each NewDocument call, one empty HeadFields entry is pushed onto the fake dialogs.
    // The new document's whole content is then selected, so the inserted markup replaces whatever
    // the document starts with.
    explicit Window(std::initializer_list<std::string> texts) : form(QStringLiteral(QM_SOURCE_DATA_DIR), store) {
        // The fakes are attached before the loop, so the documents created below already go
        // through them.
        form.SetPrompt(&prompt);
        form.SetDocumentDialogs(&dialogs);
        for (const std::string& text : texts) {
            dialogs.headFields.push_back(HeadFields{});
            form.Documents().NewDocument("SansNom.html");
            EditorDocument& doc = *form.ActiveEditor();
            doc.Memo1().SetSelection(0, doc.Memo1().Length());
            doc.InsertMarkup(text, {}, UndoInsert, false, true);
            // The caret goes back to offset 0, because the tests expect a first Find to land on
            // the first match in the text.
            doc.Memo1().SetSelection(0, 0);
        }
    }
    // Index i follows the order of the open documents, which the files page walks as tab order.
    EditBuffer& Buffer(int i) { return *form.Documents().At(i).buffer; }
    QAction* Action(const char* name) { return form.findChild<QAction*>(QString::fromLatin1(name)); }
    // There is no null check: call this only after a menu action has created the search window.
    TRechercheFrm& Dialog() { return *form.findChild<TRechercheFrm*>(); }
    // Returns an empty string when no message has been shown, so a test can compare before
    // anything is said.
    std::string LastMessage() { return prompt.shown.empty() ? "" : prompt.shown.back().first; }

    // Members are built in declaration order. The store and both fakes therefore exist before the
    // form that takes their addresses, and they outlive it.
    MemorySettingsStore store;
    test::FakePrompt prompt;
    test::FakeDocumentDialogs dialogs;
    TMainForm form;
};

// Only the edit text is set, not a list item, so the history changes only when a search runs.
void SetText(QComboBox* box, const char* text) { box->setEditText(QString::fromUtf8(text)); }

} // namespace

class SearchDialogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void FindModeWalksTheMatchesAndKeepsTheHistory() {
        Window w({"cat dog cat"});
        w.form.Documents().Activate(0);
        w.Action("RechercherMenu")->trigger();
        TRechercheFrm& d = w.Dialog();
        QVERIFY(d.isVisible());
        QCOMPARE(d.windowTitle(), QStringLiteral("Rechercher"));
        QVERIFY(!d.ComboBox2->isVisible());
        QVERIFY(!d.Button5->isVisible());
        QCOMPARE(d.PageRecherche->tabText(1), QStringLiteral("Rechercher dans des fichiers"));
        // In "cat dog cat", the uppercase "CAT" still finds both lowercase words. The first click
        // selects offsets 0 to 3, the second selects from 8, and the third finds nothing and
        // reports the end.
        SetText(d.ComboBox1, "CAT");
        d.Button1->click();
        QCOMPARE(w.Buffer(0).SelStart(), 0);
        QCOMPARE(w.Buffer(0).SelLength(), 3);
        d.Button1->click();
        QCOMPARE(w.Buffer(0).SelStart(), 8);
        d.Button1->click();
        QCOMPARE(w.LastMessage(), std::string("Recherche termin\xe9" "e."));
        // Three searches for the same text leave a single history entry.
        QCOMPARE(d.ComboBox1->count(), 1);
        QCOMPARE(d.ComboBox1->itemText(0), QStringLiteral("CAT"));
        // "Sélection" without a selection.
        w.Buffer(0).SetSelection(0, 0);
        d.RadioEtendue->button(1)->click();
        d.Button1->click();
        QCOMPARE(w.LastMessage(), std::string("Aucune s\xe9lection de texte."));
        // "&Aide" shows the search window's own page.
        d.Button3->click();
        auto* viewer = w.form.findChild<HelpViewer*>();
        QVERIFY(viewer && viewer->isVisible());
        QVERIFY(viewer->Browser()->source().path().endsWith(QStringLiteral("aide/qmark/143.html")));
    }

    // The window stays on top: its boxes open over it, not hidden under it.
    void MessagesOpenOverTheSearchWindowAndFindModeIsShorter() {
        // This test builds its own form without SetPrompt, so the message comes up as a real
        // QMessageBox that the timer can catch.
        MemorySettingsStore store;
        test::FakeDocumentDialogs dialogs;
        TMainForm form(QStringLiteral(QM_SOURCE_DATA_DIR), store);
        form.SetDocumentDialogs(&dialogs);
        dialogs.headFields.push_back(HeadFields{});
        form.Documents().NewDocument("SansNom.html");
        form.findChild<QAction*>(QStringLiteral("remplacermenu"))->trigger();
        auto& d = *form.findChild<TRechercheFrm*>();
        // The height is taken in replace mode. ShowFor(false) then turns the same window into find
        // mode, which must be shorter.
        const int replaceHeight = d.height();
        d.ShowFor(false);
        QVERIFY2(d.height() < replaceHeight, "find mode keeps the replace row's height");
        SetText(d.ComboBox1, "absent");
        QWidget* over = nullptr;
        // A zero timer fires inside the message box's own modal loop, which was started by the
        // click below. It records the box's parent and accepts the box so that click() returns.
        QTimer::singleShot(0, [&over] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                over = box->parentWidget();
                box->accept();
            }
        });
        d.Button1->click();
        QCOMPARE(over, static_cast<QWidget*>(&d));
    }

    void ReplaceModeReplaceAllAndUndo() {
        Window w({"Cat catalog cat."});
        w.Action("remplacermenu")->trigger();
        TRechercheFrm& d = w.Dialog();
        QCOMPARE(d.windowTitle(), QStringLiteral("Remplacer"));
        QVERIFY(d.ComboBox2->isVisible());
        QVERIFY(d.Button4->isDefault());
        SetText(d.ComboBox1, "cat");
        SetText(d.ComboBox2, "chien");
        // With CheckBox2 checked, "Cat" and the start of "catalog" are left alone, so only 2 of
        // the 3 "cat" sequences change.
        d.CheckBox2->setChecked(true);
        d.Button5->click();
        QCOMPARE(w.Buffer(0).Text(), std::string("chien catalog chien."));
        QCOMPARE(w.LastMessage(), std::string("Recherche termin\xe9" "e. 2 remplacement(s) ont "
                                              "\xe9t\xe9 effectu\xe9(s)."));
        QCOMPARE(w.prompt.shown.back().second, MessageIcon::Warning);
        QCOMPARE(d.ComboBox2->itemText(0), QStringLiteral("chien"));
        // One Undo restores the original text, so Replace all counts as a single undo step.
        w.form.ActiveEditor()->Undo();
        QCOMPARE(w.Buffer(0).Text(), std::string("Cat catalog cat."));
    }

    void FilesPageVisitsTheDocumentsInTabOrder() {
        Window w({"x dog", "none", "dog y"});
        w.form.Documents().Activate(0);
        w.Buffer(0).SetSelection(0, 0);
        w.Action("remplacermenu")->trigger();
        TRechercheFrm& d = w.Dialog();
        // Index 1 is the files page. ComboBox3 and ComboBox4 are its search and replace boxes.
        d.PageRecherche->setCurrentIndex(1);
        SetText(d.ComboBox3, "dog");
        SetText(d.ComboBox4, "cat");
        // The first hit is "dog" in document 0, so that document stays active. The second click
        // skips "none" and activates document 2, with the match at offset 0.
        d.Button1->click();
        QCOMPARE(w.form.Documents().ActiveIndex(), 0);
        d.Button1->click();
        QCOMPARE(w.form.Documents().ActiveIndex(), 2);
        QCOMPARE(w.Buffer(2).SelStart(), 0);
        d.Button4->click(); // replaces the selected match, then finds no more
        QCOMPARE(w.Buffer(2).Text(), std::string("cat y"));
        QCOMPARE(w.LastMessage(), std::string("Remplacement termin\xe9."));
        // Replace all over every open document.
        w.form.Documents().Activate(0);
        w.prompt.QueueAnswer(Answer::Yes); // replacing in 3 files: confirmed
        d.Button5->click();
        QCOMPARE(w.Buffer(0).Text(), std::string("x cat"));
        // A non-null tab icon marks document 0 as modified by the replacement.
        QVERIFY(w.form.Tabs()->tabIcon(0).isNull() == false); // modified bullet
        // The project variant without a project.
        d.RadioTypeRecherche->button(1)->click();
        d.Button1->click();
        QCOMPARE(w.LastMessage(), std::string("Aucun projet n'est ouvert."));
    }

    void F3RepeatsFindAndReplace() {
        Window w({"ab ab ab"});
        QAction* f3 = w.Action("RpterEncore1");
        QCOMPARE(f3->shortcut(), QKeySequence(Qt::Key_F3));
        f3->trigger(); // no window yet: nothing happens
        QVERIFY(w.prompt.shown.empty());
        w.Action("RechercherMenu")->trigger();
        TRechercheFrm& d = w.Dialog();
        SetText(d.ComboBox1, "ab");
        // In "ab ab ab", Button1 selects offset 0. Each F3 then moves to 3, then 6, and the third
        // F3 reports the end.
        d.Button1->click();
        f3->trigger();
        QCOMPARE(w.Buffer(0).SelStart(), 3);
        f3->trigger();
        QCOMPARE(w.Buffer(0).SelStart(), 6);
        f3->trigger();
        QCOMPARE(w.LastMessage(), std::string("Recherche termin\xe9" "e."));
        // In replace mode F3 replaces the selected match and selects the next.
        w.Buffer(0).SetSelection(0, 2);
        d.Button4->click(); // switches to replace mode
        QVERIFY(d.ReplaceMode());
        // The boxes are filled again after the switch to replace mode.
        SetText(d.ComboBox1, "ab");
        SetText(d.ComboBox2, "X");
        // The first "ab" is reselected because F3 in replace mode acts on the current selection.
        w.Buffer(0).SetSelection(0, 2);
        f3->trigger();
        // Only the selected "ab" becomes "X". The next "ab" is then selected at offset 2 with
        // length 2.
        QCOMPARE(w.Buffer(0).Text(), std::string("X ab ab"));
        QCOMPARE(w.Buffer(0).SelStart(), 2);
        QCOMPARE(w.Buffer(0).SelLength(), 2);
    }

    void CompactionAndTagRemovalFromTheFileMenu() {
        // The Yes queued below answers the confirmation. Each CRLF inside the paragraph becomes
        // one space.
        Window w({"<P>\r\nHello\r\nworld</P>"});
        w.prompt.QueueAnswer(Answer::Yes);
        w.Action("Compact1")->trigger();
        QCOMPARE(w.Buffer(0).Text(), std::string("<P> Hello world</P>"));
        QCOMPARE(w.LastMessage(), std::string("Le compactage des balises est termin\xe9."));
        // With the caret at 0, both tags go. The leading space that replaced the first line break
        // stays.
        w.Buffer(0).SetSelection(0, 0);
        w.prompt.QueueAnswer(Answer::Yes);
        w.Action("MnuSupprimerBalise")->trigger();
        QCOMPARE(w.Buffer(0).Text(), std::string(" Hello world"));
        // A single Undo brings back the compacted text, so tag removal is its own undo step.
        w.form.ActiveEditor()->Undo();
        QCOMPARE(w.Buffer(0).Text(), std::string("<P> Hello world</P>"));
    }
};

// Creates the application and runs each private slot in turn.
QTEST_MAIN(SearchDialogTest)
#include "search_dialog_test.moc"
