/*
 * Runs the main window, TMainForm, through one Qt Test slot per behaviour. Each slot builds a
 * fresh Fixture: in-memory settings, a fake prompt and document dialogs, a temporary folder, and
 * the window built on the source data folder. Fixture::Open writes a page into the temporary
 * folder and opens it through Documents(). The slots then reach the window's tabs, status panels,
 * named actions and child widgets, and check what they show or what reaches disk. Slots that need
 * layout, focus or pop-ups show the window first and wait until it is exposed.
 */
#include "editor/editor_document.h"
#include "editor/editor_view.h"
#include "editor/scintilla_buffer.h"
#include "fake_documents.h"
#include "fake_platform.h"
#include "files/file_facts.h"
#include "help/help_commands.h"
#include "help/help_viewer.h"
#include "main/disk_change_bar.h"
#include "main/long_line_notice.h"
#include "main/main_window.h"
#include "main/save_button.h"
#include "main/single_instance.h"
#include "platform/qt_text.h"
#include "preferences/preference_dialog.h"
#include "preferences/preferences_command.h"
#include "settings/settings_store.h"
#include "temp_folder.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWhatsThis>

#include <filesystem>

#include <unistd.h>

using namespace qm;
using namespace qm::ui;

// QTEST_MAIN runs each private slot below as a separate test, and each slot makes its own window,
// so no state is shared between tests.
class MainWindowTest : public QObject {
    Q_OBJECT

    struct Fixture {
        // Members are built in declaration order, so settings, the fakes and the folder exist
        // before the window receives settings. The prompt and dialogs are attached right after, so
        // any question the window asks in a test goes to the fakes.
        Fixture() : window(QStringLiteral(QM_SOURCE_DATA_DIR), settings) {
            window.SetPrompt(&prompt);
            window.SetDocumentDialogs(&dialogs);
        }
        // The default text "x" is what later checks read back, e.g. typing "y" at the start and
        // saving gives "yx".
        void Open(const std::string& name, const std::string& text = "x") {
            window.Documents().OpenDocument(folder.Write(name, text));
        }
        // The window is declared last, so it is destroyed before the settings, fakes and folder it
        // was given.
        MemorySettingsStore settings;
        test::FakePrompt prompt;
        test::FakeDocumentDialogs dialogs;
        test::TempFolder folder;
        TMainForm window;
    };

private Q_SLOTS:
    // The process id in the name keeps two test runs at the same time from meeting under one name.
    void secondCopyHandsOverOnlyDocuments() {
        const QString name = QStringLiteral("quillmark-test-%1").arg(QCoreApplication::applicationPid());
        SingleInstance running(name);
        QVERIFY(running.Listen());
        QSignalSpy handed(&running, &SingleInstance::HandedOver);
        // Only page files pass: "setup.exe" is dropped, and ".HTM" is kept even though it is upper
        // case.
        const QStringList files =
            FilesToOpen({QStringLiteral("/site/a.html"), QStringLiteral("setup.exe"),
                         QStringLiteral("/site/b.HTM")});
        QCOMPARE(files, (QStringList{QStringLiteral("/site/a.html"), QStringLiteral("/site/b.HTM")}));
        // A second object under the same name sends the list to the one listening. The spy waits
        // up to 2000 ms because the signal arrives through the event loop.
        SingleInstance second(name);
        QVERIFY(second.HandOver(files));
        QVERIFY(handed.wait(2000));
        QCOMPARE(handed.first().first().toStringList(), files);
        // Nothing listens under this name, so HandOver returns false.
        SingleInstance nobody(name + QStringLiteral("-none"));
        QVERIFY(!nobody.HandOver(files)); // no copy running: this one starts
    }

    // Files handed over by a second copy: a maximised window stays so, a
    // minimised one comes back to what it was.
    void handOverKeepsTheWindowState() {
        // Each case gives the state set before ComeForward and the state expected after it.
        const struct {
            const char* name;
            Qt::WindowStates before;
            Qt::WindowStates after;
        } cases[] = {
            {"maximised", Qt::WindowMaximized, Qt::WindowMaximized},
            {"minimised from maximised", Qt::WindowMaximized | Qt::WindowMinimized,
             Qt::WindowMaximized},
            {"minimised", Qt::WindowMinimized, Qt::WindowNoState},
            {"normal", Qt::WindowNoState, Qt::WindowNoState},
        };
        // A new Fixture per case, so one window's state cannot leak into the next case.
        for (const auto& c : cases) {
            Fixture f;
            f.window.setWindowState(c.before);
            f.window.show();
            ComeForward(f.window);
            QVERIFY(f.window.isVisible());
            // Only the maximised and minimised bits are compared, since flags such as active can
            // differ between runs.
            QCOMPARE((f.window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)).toInt(),
                     c.after.toInt());
        }
    }

    // Tab captions drop the extension and everything after the first dot, and long names are cut.
    // For example, "abcdefghij" becomes the first eight letters plus "~", and "a.b" becomes "a".
    void tabsFollowDocumentsAndTheirNames() {
        Fixture f;
        f.Open("abcdefghij.html");
        f.Open("a.b.html");
        f.Open("third.htm");
        QTabBar* tabs = f.window.Tabs();
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("abcdefgh~"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("a"));
        // Selecting a tab makes its document the active one.
        tabs->setCurrentIndex(1);
        QCOMPARE(f.window.Documents().ActiveIndex(), 1);
        // Closing index 1 shifts "third" down into index 1.
        QVERIFY(f.window.Documents().CloseActiveDocument());
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(1), QStringLiteral("third"));
        // Index 1 may already be current after the close, and setting the current index again
        // emits no change. Going through 0 first makes the switch to 1 really happen.
        tabs->setCurrentIndex(0);
        tabs->setCurrentIndex(1); // the third document is reached through its new tab
        QCOMPARE(QString::fromStdString(f.window.Documents().Active()->caption),
                 QString::fromStdString(f.folder.Path("third.htm")));
    }

    // The tab shows the name without extension, its tool tip gives the full path, and the title
    // wraps the path in "Quillmark - [...]".
    void accentedFileNamesReadCorrectlyInTabCaptionAndMessages() {
        Fixture f;
        f.Open("été λ.html");
        const QString path = QString::fromStdString(f.folder.Path("été λ.html"));
        QCOMPARE(f.window.Tabs()->tabText(0), QStringLiteral("été λ"));
        QCOMPARE(f.window.Tabs()->tabToolTip(0), path);
        QCOMPARE(f.window.windowTitle(),
                 QStringLiteral("Quillmark - [") + path + QStringLiteral("]"));
        // Typing makes the document modified, so closing asks once; the queued No closes without
        // saving.
        f.window.ActiveEditor()->TypeText("changed");
        f.prompt.QueueAnswer(Answer::No);
        QVERIFY(f.window.Documents().CloseActiveDocument());
        QCOMPARE(f.prompt.shown.size(), std::size_t{1});
        // The message box shows the question through ToQ, as here.
        QCOMPARE(ToQ(f.prompt.shown.front().first),
                 QStringLiteral("Voulez-vous sauvegarder les changements au document  - [") + path +
                     QStringLiteral("]?"));
        // A name whose bytes are not UTF-8 shows them as Windows-1252 characters.
        f.Open("bad\xff\xe9.html");
        QCOMPARE(f.window.Tabs()->tabText(0), QStringLiteral("badÿé"));
        QVERIFY(f.window.windowTitle().endsWith(QStringLiteral("/badÿé.html]")));
    }

    // The status bar has four panels: caret position, modified mark, insert or overwrite mode, and
    // encoding with line end.
    void statusBarShowsCaretModifiedAndInsertMode() {
        Fixture f;
        f.Open("p.html", "ab\ncd");
        EditorDocument* editor = f.window.ActiveEditor();
        editor->Memo1().SetSelection(5, 0);
        f.window.ShowCaretPosition();
        QCOMPARE(f.window.StatusPanel(0)->text().simplified(), QStringLiteral("Ligne 2 Col 2"));
        QVERIFY(f.window.StatusPanel(1)->text().isEmpty());
        // An unmodified document has no tab icon; the first change gives it one.
        QVERIFY(f.window.Tabs()->tabIcon(0).isNull());
        editor->TypeText("!");
        QCOMPARE(f.window.StatusPanel(1)->text(), QStringLiteral("Modifié"));
        QVERIFY(!f.window.Tabs()->tabIcon(0).isNull());
        QCOMPARE(f.window.StatusPanel(2)->text(), QStringLiteral("Insérer"));
        // Insert toggles between inserting and overwriting, and the third panel follows.
        editor->HandleKey({KeyCode::Insert});
        QCOMPARE(f.window.StatusPanel(2)->text(), QStringLiteral("Ecraser"));
        QCOMPARE(f.window.StatusPanel(3)->text(), QStringLiteral("Windows-1252, LF"));
    }

    // With word wrap the panel counts shown rows; its tip gives the file's
    // line and column, which a validator or a browser would name.
    void statusBarTipGivesTheFileLineUnderWordWrap() {
        // 300 repeats of "mot " make a 1200-character first line, which wraps many times in a
        // 700-pixel window.
        Fixture f;
        std::string longLine;
        for (int i = 0; i < 300; ++i)
            longLine += "mot ";
        f.Open("w.html", longLine + "\r\nsuite");
        f.window.resize(700, 500);
        f.window.show();
        // Wrapped rows exist only once the view is laid out, hence the exposed window and the
        // short wait below.
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        EditorDocument* editor = f.window.ActiveEditor();
        editor->Memo1().SetSelection(static_cast<int>(longLine.size()) + 4, 0);
        QTest::qWait(100); // the wrapped layout
        f.window.ShowCaretPosition();
        QVERIFY(f.window.StatusPanel(0)->text().simplified().endsWith(QStringLiteral("Col 3")));
        QVERIFY(!f.window.StatusPanel(0)->text().simplified().startsWith(QStringLiteral("Ligne 2 ")));
        QCOMPARE(f.window.StatusPanel(0)->toolTip(),
                 QStringLiteral("Ligne 2, colonne 3 du fichier (la barre compte les lignes "
                                "affichées)"));
        // Where the rows and the file agree, no tip.
        editor->Memo1().SetSelection(2, 0);
        f.window.ShowCaretPosition();
        QVERIFY(f.window.StatusPanel(0)->toolTip().isEmpty());
    }

    // A page with a line over 100 KB opens wrapped with a notice in the
    // status bar; its link keeps wrap off for that document alone, which the
    // settings do not remember, and the notice goes.
    void longLineNoticeKeepsWrapOffForItsDocument() {
        // Margins are turned on first, so the test can check later that the notice's link leaves
        // this setting alone.
        Fixture f;
        f.window.Settings().margins = true;
        f.window.ApplyWrapAndMargins();
        f.window.show();
        LongLineNotice* notice = f.window.LongLines();
        // "<p>" plus 100 × 1024 'x' plus "</p>" makes a first line over 100 KB.
        f.Open("long.html", "<p>" + std::string(100 * 1024, 'x') + "</p>\r\nfin");
        // The active document changes during the test, so the view is fetched anew on each call.
        auto view = [&] {
            return static_cast<ScintillaBuffer*>(f.window.Documents().Active()->buffer.get())->View();
        };
        EditorView* longView = view();
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(),
                 QStringLiteral("Ligne très longue: le retour à la ligne ralentit la saisie. "
                                "<a href=\"wrap-off\">Désactiver pour ce document?</a>"));
        QVERIFY(longView->Wraps());
        // The short page becomes active, and the notice follows the active document, so it hides.
        f.Open("short.html", "<p>" + std::string(1000, 'x') + "</p>");
        QVERIFY(!notice->isVisible());
        f.window.Tabs()->setCurrentIndex(0);
        QVERIFY(notice->isVisible());
        // Emitting the signal with "wrap-off" does what clicking the notice's link does.
        Q_EMIT notice->linkActivated(QStringLiteral("wrap-off"));
        QVERIFY(!notice->isVisible());
        // The wrap mode is read from Scintilla itself, not from the view's own flag.
        QCOMPARE(longView->SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE),
                 long(QsciScintillaBase::SC_WRAP_NONE));
        QVERIFY(f.window.Settings().margins);
        f.window.Tabs()->setCurrentIndex(1);
        QVERIFY(view()->Wraps());
        // Wrap and margins are applied again to the documents; the long one must still keep wrap
        // off.
        f.window.ApplyWrapAndMargins(); // the margins' markers moved, say
        f.window.Tabs()->setCurrentIndex(0);
        QVERIFY(!longView->Wraps());
        QVERIFY(!notice->isVisible());
    }

    // Whatever had the focus before, a dialog that closes (OK or Annuler)
    // gives it to the document it acted on, so that Ctrl+S works at once.
    void closedDialogGivesTheFocusToTheDocument() {
        // Each pass opens a modal dialog from a menu action and closes it, once with OK and once
        // with Annuler.
        Fixture f;
        f.Open("p.html", "ab");
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.window.activateWindow();
        auto* buffer = static_cast<ScintillaBuffer*>(f.window.Documents().Active()->buffer.get());
        for (const char* button : {"OkBtn", "AnnulerBtn"}) {
            // The tab bar takes the focus first, so the final check proves the closing dialog
            // moved it.
            f.window.Tabs()->setFocus();
            // trigger() blocks while the modal dialog runs. A zero-delay timer runs inside that
            // dialog's event loop and presses the named button, or closes the dialog if no such
            // button exists.
            QTimer::singleShot(0, [button] {
                QWidget* dialog = QApplication::activeModalWidget();
                QVERIFY(dialog);
                if (auto* close = dialog->findChild<QPushButton*>(QLatin1String(button)))
                    close->click();
                else
                    dialog->close();
            });
            f.window.findChild<QAction*>(QStringLiteral("Lignehorizontale1"))->trigger();
            // QTRY_COMPARE polls, because the focus change arrives through queued events.
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(buffer->View()));
        }
    }

    // Each menu of the bar has its own Alt key: a shared one alternates
    // between menus instead of opening the one the user meant.
    void everyMenuOfTheBarHasItsOwnAltKey() {
        // Each visible menu title's mnemonic letter is recorded, and a second title with the same
        // letter fails the test.
        Fixture f;
        f.Open("a.html");
        f.window.UpdateCommandStates();
        QMap<QChar, QString> owners;
        for (QAction* menu : f.window.menuBar()->actions()) {
            // Hidden menus and separators have no reachable mnemonic, so they are skipped.
            if (!menu->isVisible() || menu->isSeparator())
                continue;
            const QString title = menu->text();
            // The letter after the first '&' is the mnemonic. It is lowered so that "F" and "f"
            // count as one key.
            const qsizetype amp = title.indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0 && amp + 1 < title.size(), qPrintable(title));
            const QChar key = title.at(amp + 1).toLower();
            // The failure message names both titles that claim the key.
            QVERIFY2(!owners.contains(key),
                     qPrintable(owners.value(key) + QStringLiteral(" / ") + title));
            owners.insert(key, title);
        }
        // More than eight owners keeps the loop from passing because too few menus were seen.
        QVERIFY(owners.size() > 8);
    }

    // Saving on purpose (to rewrite a file changed elsewhere) is always
    // offered; only the tool bar's button follows the modified state.
    void saveItemStaysEnabledAndTheButtonFollowsTheModifiedState() {
        // Commands are refreshed after each change, because the item and button states are read
        // only after UpdateCommandStates.
        Fixture f;
        f.Open("a.html");
        f.window.UpdateCommandStates();
        QVERIFY(f.window.FileSaveItem->isEnabled());
        // Unmodified: the menu item stays enabled, and the tool bar button is disabled.
        QVERIFY(!SaveButton(f.window)->isEnabled());
        QCOMPARE(f.window.FileSaveItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        f.window.ActiveEditor()->TypeText("y");
        f.window.UpdateCommandStates();
        QVERIFY(SaveButton(f.window)->isEnabled());
        f.window.FileSaveItem->trigger();
        // The caret starts at 0, so "y" lands before the default "x".
        QCOMPARE(f.folder.Read("a.html"), std::string("yx"));
        f.window.UpdateCommandStates();
        QVERIFY(!SaveButton(f.window)->isEnabled());
        QVERIFY(f.window.FileSaveItem->isEnabled());
        QVERIFY(f.window.Documents().CloseActiveDocument());
        f.window.UpdateCommandStates();
        // With no document left, there is nothing to save and the item turns off.
        QVERIFY(!f.window.FileSaveItem->isEnabled());
    }

    void utf8PageShowsItsCharactersAndChangesEncodingFromTheMenu() {
        Fixture f;
        f.Open("u.html", "<p>caf\xc3\xa9 \xce\xb1 \xe4\xb8\xad</p>\r\n");
        EditorDocument* editor = f.window.ActiveEditor();
        auto& buffer = static_cast<ScintillaBuffer&>(editor->Memo1());
        QCOMPARE(buffer.View()->text(), QStringLiteral("<p>café α 中</p>\r\n"));
        // The page's bytes are read as UTF-8, and its CR LF line ends are reported.
        QCOMPARE(f.window.StatusPanel(3)->text(), QStringLiteral("UTF-8, CR LF"));
        auto* toUtf8 = f.window.findChild<QAction*>(QStringLiteral("EnregistrerUtf8"));
        auto* to1252 = f.window.findChild<QAction*>(QStringLiteral("EnregistrerWindows1252"));
        QVERIFY(toUtf8 && to1252);
        // The item for the current encoding is disabled; the other one is offered.
        QVERIFY(!toUtf8->isEnabled());
        QVERIFY(to1252->isEnabled());
        editor->Memo1().SetSelection(8, 0); // after "café"
        editor->TypeText("\xc3\xa8");     // è typed as its two bytes
        QCOMPARE(buffer.View()->text(), QStringLiteral("<p>caféè α 中</p>\r\n"));
        f.window.ShowCaretPosition();
        // "<p>caféè" is 8 characters but 10 bytes. Col 9 shows that columns count characters, not
        // bytes.
        QCOMPARE(f.window.StatusPanel(0)->text().simplified(), QStringLiteral("Ligne 1 Col 9"));
    }

    // Only "two" is modified, so each close attempt asks exactly one question.
    void cancelDuringExitKeepsEverythingAndSavesNoSettings() {
        Fixture f;
        f.Open("one.html");
        f.Open("two.html");
        f.window.ActiveEditor()->TypeText("changed");
        f.prompt.QueueAnswer(Answer::Cancel);
        // Cancel stops the close: close() returns false, both documents stay, and no setting is
        // written.
        QVERIFY(!f.window.close());
        QCOMPARE(f.window.Documents().Count(), 2);
        QVERIFY(f.settings.writes.empty());

        // No lets the close finish without saving, so settings are written and "two.html" still
        // holds "x".
        f.prompt.QueueAnswer(Answer::No);
        QVERIFY(f.window.close());
        QCOMPARE(f.window.Documents().Count(), 0);
        QVERIFY(!f.settings.writes.empty());
        QCOMPARE(QString::fromStdString(f.folder.Read("two.html")), QStringLiteral("x"));
    }

    // After nine opens the list keeps eight entries, newest first. "&1" is 9.html and "&8" is
    // 2.html, so 1.html has dropped off.
    void ninthFileLeavesEightRecentItems() {
        Fixture f;
        for (int i = 1; i <= 9; ++i) f.Open(std::to_string(i) + ".html");
        QMenu* recent = f.window.findChild<QMenu*>(QStringLiteral("DerniersFichiers1"));
        QVERIFY(recent && recent->isEnabled());
        QStringList captions;
        // Only visible entries are counted.
        for (QAction* item : recent->actions())
            if (item->isVisible()) captions << item->text();
        QCOMPARE(captions.size(), 8);
        QCOMPARE(captions.first(), QStringLiteral("&1 ") + QString::fromStdString(f.folder.Path("9.html")));
        QCOMPARE(captions.last(), QStringLiteral("&8 ") + QString::fromStdString(f.folder.Path("2.html")));
    }

    // Both recent lists reorder themselves when an entry opens: the entry
    // chosen, not the one that moves into its place, is the one opened, and
    // saving it never writes over the other file.
    void recentItemsThatAreNotFirstOpenTheirOwnFile() {
        // After ro then stamp, the recent list reads stamp, ro. CloseAll leaves nothing open, so
        // L2 reopens ro.
        Fixture f;
        f.Open("ro.html", "ro");
        f.Open("stamp.html", "stamp");
        f.window.Documents().CloseAll();
        // Opening ro moves it to the front and stamp into its old slot. The check confirms ro, the
        // entry chosen, was opened.
        f.window.findChild<QAction*>(QStringLiteral("L2"))->trigger();
        QCOMPARE(f.window.Documents().Active()->caption, f.folder.Path("ro.html"));
        // Saving after the reorder must write ro, not stamp, which now sits in the slot L2 had
        // pointed at.
        f.window.ActiveEditor()->TypeText("z");
        f.window.findChild<QAction*>(QStringLiteral("FileSaveItem"))->trigger();
        QCOMPARE(f.folder.Read("stamp.html"), std::string("stamp"));
        QCOMPARE(f.folder.Read("ro.html"), std::string("zro"));

        std::filesystem::create_directory(f.folder.Path("one"));
        std::filesystem::create_directory(f.folder.Path("two"));
        const std::string one = f.folder.Write("one/one.proj", "");
        const std::string two = f.folder.Write("two/two.proj", "");
        // Adding two then one leaves one first and two second, so P2 is two.
        f.window.Documents().recentProjects.Add(two);
        f.window.Documents().recentProjects.Add(one);
        f.window.findChild<QAction*>(QStringLiteral("P2"))->trigger();
        // The opened project moves to the front, and lastFolder becomes its folder.
        QCOMPARE(f.window.Documents().recentProjects.Paths().front(), two);
        QCOMPARE(f.window.Documents().lastFolder, f.folder.Path("two"));
    }

    // The bar over a document whose file another program changed: shown,
    // with "Recharger" taking the file's text; a deleted file offers
    // "Enregistrer" instead.
    void changedFileShowsTheBarAndReloadsOnRequest() {
        Fixture f;
        f.Open("page.html", "mine");
        // The document is unmodified; with this option off, the test expects the bar rather than a
        // reload.
        f.window.Documents().options.reloadUnmodified = false;
        auto* bar = f.window.findChild<DiskChangeBar*>(QStringLiteral("DiskChangeBar"));
        QVERIFY(bar && !bar->isVisibleTo(&f.window));
        // The file is rewritten behind the window's back, and CheckDiskChanges notices it.
        f.folder.Write("page.html", "theirs");
        f.window.Documents().CheckDiskChanges();
        QVERIFY(bar->isVisibleTo(&f.window));
        QVERIFY(bar->findChild<QLabel*>()->text().contains(QStringLiteral("modifi")));
        auto* reload = bar->findChild<QPushButton*>(QStringLiteral("DiskChangeReload"));
        QVERIFY(reload->isVisibleTo(bar));
        reload->click();
        QCOMPARE(f.window.Documents().Active()->buffer->Text(), std::string("theirs"));
        QVERIFY(!bar->isVisibleTo(&f.window));

        // With the file gone, the bar offers Enregistrer, which writes the buffer ("theirs") back
        // without asking anything.
        std::filesystem::remove(f.folder.Path("page.html"));
        f.window.Documents().CheckDiskChanges();
        QVERIFY(bar->isVisibleTo(&f.window));
        QVERIFY(bar->findChild<QPushButton*>(QStringLiteral("DiskChangeSave"))->isVisibleTo(bar));
        bar->findChild<QPushButton*>(QStringLiteral("DiskChangeSave"))->click();
        QCOMPARE(f.folder.Read("page.html"), std::string("theirs"));
        QVERIFY(!bar->isVisibleTo(&f.window));
        QVERIFY(f.prompt.shown.empty());
    }

    // A page in a group-shared folder, hard-linked under a second name and
    // owned by another user and group: the window's save keeps both names
    // on the new text, and the owner, group and mode.
    void savingKeepsHardLinksOwnerGroupAndMode() {
        Fixture f;
        const std::string page = f.folder.Write("page.html", "old");
        // link.html is a second name for the same file, so it must show any text saved through
        // page.html.
        std::filesystem::create_hard_link(page, f.folder.Path("link.html"));
        std::filesystem::permissions(page, std::filesystem::perms(0664));
        // Only root may hand a file to another owner. Otherwise the owner stays the test user, and
        // the comparisons still hold.
        const bool administrator = ::geteuid() == 0;
        if (administrator)
            QCOMPARE(::chown(page.c_str(), 4242, 4343), 0);
        const auto before = FactsOf(page);
        f.window.Documents().OpenDocument(page);
        f.window.ActiveEditor()->TypeText("new ");
        f.window.findChild<QAction*>(QStringLiteral("FileSaveItem"))->trigger();
        QCOMPARE(f.folder.Read("page.html"), std::string("new old"));
        QCOMPARE(f.folder.Read("link.html"), std::string("new old"));
        const auto after = FactsOf(page);
        QVERIFY(before && after);
        // An unchanged inode shows the save wrote into the existing file; a replacement file would
        // have cut the hard link.
        QCOMPARE(after->inode, before->inode);
        QCOMPARE(after->owner, before->owner);
        QCOMPARE(after->group, before->group);
        QCOMPARE(after->mode, std::filesystem::perms(0664));
    }

    // The program's path comes from the settings. The window builds its own objects here because
    // it needs a launcher, which the Fixture does not provide.
    void transferProgramStartsInItsFolderOrSaysWhy() {
        MemorySettingsStore settings;
        settings.Set(SettingId::TovarineChemin, "/opt/tovarine/ftp");
        TMainForm window(QStringLiteral(QM_SOURCE_DATA_DIR), settings);
        test::FakePrompt prompt;
        test::FakeLauncher launcher;
        window.SetPrompt(&prompt);
        window.SetLauncher(&launcher);
        // A stored path is what enables the menu item.
        QVERIFY(window.mnuStartFTP->isEnabled());
        window.mnuStartFTP->trigger();
        QCOMPARE(launcher.launched.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(launcher.launched[0].program), QStringLiteral("/opt/tovarine/ftp"));
        QVERIFY(launcher.launched[0].arguments.empty());
        // The working folder is the program's own folder, the path minus its last part.
        QCOMPARE(QString::fromStdString(launcher.launched[0].workingFolder), QStringLiteral("/opt/tovarine"));
        // A failed launch shows the error message through the prompt.
        launcher.succeed = false;
        window.mnuStartFTP->trigger();
        QCOMPARE(QString::fromStdString(prompt.shown.back().first),
                 QStringLiteral("Une erreur s'est produite lors du lancement du programme."));

        // With no path stored, the item is disabled.
        MemorySettingsStore none;
        TMainForm without(QStringLiteral(QM_SOURCE_DATA_DIR), none);
        QVERIFY(!without.mnuStartFTP->isEnabled());
    }

    // In "<p>window.alert(x)</p>", position 12 falls inside "alert". The help opens the JavaScript
    // reference at the upper-case anchor ALERT.
    void f1OpensHelpOnTheWordAtTheCaret() {
        Fixture f;
        f.Open("h.html", "<p>window.alert(x)</p>");
        EditorDocument* editor = f.window.ActiveEditor();
        editor->Memo1().SetSelection(12, 0);
        editor->HandleKey({KeyCode::F1});
        auto* viewer = f.window.findChild<HelpViewer*>();
        QVERIFY(viewer && viewer->isVisible());
        const QUrl shown = viewer->Browser()->source();
        QVERIFY(shown.path().endsWith(QStringLiteral("aide/javascr/index.html")));
        QCOMPARE(shown.fragment(), QStringLiteral("ALERT"));
        QVERIFY(viewer->Notice()->isHidden());

        // A tag name opens its page of the tag reference.
        const struct {
            const char* text;
            int caret;
            const char* page;
        } tags[] = {{"<p>x</p>", 1, "aide/refer/167.html"},
                    {"<h3>Titre</h3>", 2, "aide/refer/64.html"}};
        for (const auto& tag : tags) {
            f.Open(std::string("tag") + std::to_string(tag.caret) + ".html", tag.text);
            f.window.ActiveEditor()->Memo1().SetSelection(tag.caret, 0);
            f.window.ActiveEditor()->HandleKey({KeyCode::F1});
            QVERIFY2(viewer->Browser()->source().path().endsWith(QLatin1String(tag.page)),
                     tag.page);
            QVERIFY(viewer->Notice()->isHidden());
        }
        // The last page shown is the one for h3, and its text is checked.
        QVERIFY(viewer->Browser()->toPlainText().contains(QStringLiteral("H1 à H6 : titres")));

        // A tag whose reference page is missing from the data folder: the
        // contents, and a line saying so.
        test::TempFolder data;
        std::filesystem::create_directories(data.Path("aide"));
        data.Write("aide/index.html", "<html><body>Sommaire</body></html>");
        MemorySettingsStore settings;
        // bare is declared after f, so it is destroyed first while f.prompt, which it uses, still
        // exists.
        TMainForm bare(QString::fromStdString(data.Path()), settings);
        bare.SetPrompt(&f.prompt);
        bare.Documents().OpenDocument(f.folder.Write("p.html", "<p>x</p>"));
        bare.ActiveEditor()->Memo1().SetSelection(1, 0);
        bare.ActiveEditor()->HandleKey({KeyCode::F1});
        auto* bareViewer = bare.findChild<HelpViewer*>();
        QVERIFY(bareViewer->Browser()->source().path().endsWith(QStringLiteral("aide/index.html")));
        QVERIFY(bareViewer->Notice()->isVisible());
        QCOMPARE(bareViewer->Notice()->text(),
                 QStringLiteral("Aucune page de référence n'existe encore pour la balise P."));
    }

    // A JavaScript word without its own entry lists the entries that contain
    // it; "Précédent" comes back to the list after following one of them.
    void f1OnAPartOfAJavaScriptNameListsTheEntriesContainingIt() {
        // The caret at 4 is inside "getMont". No entry is named that, so a generated list under
        // the qmark-aide scheme shows the entries containing it.
        Fixture f;
        f.Open("s.html", "d.getMont");
        EditorDocument* editor = f.window.ActiveEditor();
        editor->Memo1().SetSelection(4, 0);
        editor->HandleKey({KeyCode::F1});
        auto* viewer = f.window.findChild<HelpViewer*>();
        QTextBrowser* browser = viewer->Browser();
        QCOMPARE(browser->source().scheme(), QStringLiteral("qmark-aide"));
        QVERIFY(viewer->Notice()->isVisible());
        QVERIFY(viewer->Notice()->text().contains(QStringLiteral("« GETMONT »")));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("getMonth()")));
        // Each entry of the list links to the reference file with the entry's anchor, e.g.
        // "#GETMONTH".
        const QUrl reference =
            QUrl::fromLocalFile(QStringLiteral(QM_SOURCE_DATA_DIR "/aide/javascr/index.html"));
        QVERIFY(browser->toHtml().contains(reference.toString() + QStringLiteral("#GETMONTH")));

        QUrl entry = reference;
        entry.setFragment(QStringLiteral("GETMONTH"));
        // Following an entry shows the reference, and the notice hides.
        browser->setSource(entry);
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Mots clés du langage")));
        QVERIFY(viewer->Notice()->isHidden()); // it spoke of the list
        // Going back restores the generated list, and its notice shows again.
        browser->backward();
        QCOMPARE(browser->source().scheme(), QStringLiteral("qmark-aide"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("getMonth()")));
        QVERIFY(viewer->Notice()->isVisible());

        // No entry contains the word: the reference, and a line saying so.
        f.Open("t.html", "zzqq");
        f.window.ActiveEditor()->HandleKey({KeyCode::F1});
        QCOMPARE(browser->source(), reference);
        QCOMPARE(viewer->Notice()->text(),
                 QStringLiteral("Aucune entrée de la référence JavaScript ne contient « ZZQQ » ; "
                                "voici l'index complet."));
    }

    // "Qu'est-ce que c'est ?" then a click on the palette's bold button shows
    // what that button does; the tool bar's buttons, panels and tabs have
    // their texts too.
    void whatsThisOnTheBoldButtonShowsItsText() {
        Fixture f;
        f.Open("w.html");
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QToolButton* bold = nullptr;
        // The visible tool button whose tool tip is "Gras" is the bold button.
        for (QToolButton* button : f.window.findChildren<QToolButton*>())
            if (button->toolTip() == QStringLiteral("Gras") && button->isVisible())
                bold = button;
        QVERIFY(bold);
        auto* help = f.window.findChild<HelpCommands*>();
        QVERIFY(help && help->MnuWhatisit && help->CaptionBtnHelp);
        QVERIFY(f.window.ToolBar()->actions().contains(help->CaptionBtnHelp));
        QCOMPARE(help->MnuWhatisit->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));

        help->MnuWhatisit->trigger();
        QVERIFY(QWhatsThis::inWhatsThisMode());
        // The top-level windows are listed first, so the pop-up can be found as the new visible
        // one.
        const QWidgetList before = QApplication::topLevelWidgets();
        QTest::mouseClick(bold, Qt::LeftButton);
        QVERIFY(!QWhatsThis::inWhatsThisMode());
        QWidget* popup = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (!before.contains(widget) && widget->isVisible())
                popup = widget;
        QVERIFY(popup); // the pop-up text
        QVERIFY(bold->whatsThis().contains(QStringLiteral("<b>Gras</b>")));
        QVERIFY(bold->whatsThis().contains(QStringLiteral("&lt;B&gt;")));
        // The pop-up is hidden so it cannot affect the checks that follow.
        QWhatsThis::hideText();

        // Escape leaves the mode without showing anything.
        help->CaptionBtnHelp->trigger();
        QVERIFY(QWhatsThis::inWhatsThisMode());
        QTest::keyClick(&f.window, Qt::Key_Escape);
        QVERIFY(!QWhatsThis::inWhatsThisMode());

        QVERIFY(f.window.FileNewItem->whatsThis().contains(QStringLiteral("Nouveau document")));
        QVERIFY(f.window.StatusPanel(1)->whatsThis().contains(QStringLiteral("Modifié")));
        QVERIFY(f.window.Tabs()->whatsThis().contains(QStringLiteral("Onglets des documents")));
    }

    // F1 in a window without an "Aide" button opens that window's page, in a
    // viewer of its own (a modal window would block the main one's); the
    // preferences' "Aide" opens theirs.
    void f1InAWindowWithoutAHelpButtonOpensItsPage() {
        // The dialog's object name picks its help page, which opens in a viewer owned by the
        // dialog.
        Fixture f;
        QDialog special(&f.window);
        special.setObjectName(QStringLiteral("TcharsetFrm"));
        special.show();
        QTest::keyClick(&special, Qt::Key_F1);
        auto* viewer = special.findChild<HelpViewer*>();
        QVERIFY(viewer && viewer->isVisible());
        QVERIFY(viewer->Browser()->source().path().endsWith(
            QStringLiteral("aide/qmark/caracteres-speciaux.html")));

        auto* preferences = f.window.findChild<PreferencesCommand*>();
        QVERIFY(preferences);
        QString shown;
        // The runner stands in for running the dialog. It asks for help, records the page the
        // dialog's own viewer shows, and returns Rejected, so no modal loop blocks the test.
        preferences->SetDialogRunner([&shown](TPreferenceFrm& dialog) {
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            Q_EMIT buttons->helpRequested();
            auto* own = dialog.findChild<HelpViewer*>();
            shown = own ? own->Browser()->source().path() : QString();
            return static_cast<int>(QDialog::Rejected);
        });
        // Prefer1 opens the preferences through the runner set above.
        preferences->Prefer1->trigger();
        QVERIFY2(shown.endsWith(QStringLiteral("aide/qmark/preferences.html")), qPrintable(shown));
    }
};

// QTEST_MAIN creates the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
