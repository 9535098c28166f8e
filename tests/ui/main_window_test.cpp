#include "editor/editor_document.h"
#include "editor/editor_view.h"
#include "editor/scintilla_buffer.h"
#include "fake_documents.h"
#include "fake_platform.h"
#include "help/help_viewer.h"
#include "main/main_window.h"
#include "main/save_button.h"
#include "main/single_instance.h"
#include "platform/qt_text.h"
#include "settings/settings_store.h"
#include "temp_folder.h"

#include <QAction>
#include <QApplication>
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

using namespace qm;
using namespace qm::ui;

class MainWindowTest : public QObject {
    Q_OBJECT

    struct Fixture {
        Fixture() : window(QStringLiteral(QM_SOURCE_DATA_DIR), settings) {
            window.SetPrompt(&prompt);
            window.SetDocumentDialogs(&dialogs);
        }
        void Open(const std::string& name, const std::string& text = "x") {
            window.Documents().OpenDocument(folder.Write(name, text));
        }
        MemorySettingsStore settings;
        test::FakePrompt prompt;
        test::FakeDocumentDialogs dialogs;
        test::TempFolder folder;
        TMainForm window;
    };

private Q_SLOTS:
    void secondCopyHandsOverOnlyDocuments() {
        const QString name = QStringLiteral("quillmark-test-%1").arg(QCoreApplication::applicationPid());
        SingleInstance running(name);
        QVERIFY(running.Listen());
        QSignalSpy handed(&running, &SingleInstance::HandedOver);
        const QStringList files =
            FilesToOpen({QStringLiteral("/site/a.html"), QStringLiteral("setup.exe"),
                         QStringLiteral("/site/b.HTM")});
        QCOMPARE(files, (QStringList{QStringLiteral("/site/a.html"), QStringLiteral("/site/b.HTM")}));
        SingleInstance second(name);
        QVERIFY(second.HandOver(files));
        QVERIFY(handed.wait(2000));
        QCOMPARE(handed.first().first().toStringList(), files);
        SingleInstance nobody(name + QStringLiteral("-none"));
        QVERIFY(!nobody.HandOver(files)); // no copy running: this one starts
    }

    // Files handed over by a second copy: a maximised window stays so, a
    // minimised one comes back to what it was.
    void handOverKeepsTheWindowState() {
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
        for (const auto& c : cases) {
            Fixture f;
            f.window.setWindowState(c.before);
            f.window.show();
            ComeForward(f.window);
            QVERIFY(f.window.isVisible());
            QCOMPARE((f.window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)).toInt(),
                     c.after.toInt());
        }
    }

    void tabsFollowDocumentsAndTheirNames() {
        Fixture f;
        f.Open("abcdefghij.html");
        f.Open("a.b.html");
        f.Open("third.htm");
        QTabBar* tabs = f.window.Tabs();
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("abcdefgh~"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("a"));
        tabs->setCurrentIndex(1);
        QCOMPARE(f.window.Documents().ActiveIndex(), 1);
        QVERIFY(f.window.Documents().CloseActiveDocument());
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(1), QStringLiteral("third"));
        tabs->setCurrentIndex(0);
        tabs->setCurrentIndex(1); // the third document is reached through its new tab
        QCOMPARE(QString::fromStdString(f.window.Documents().Active()->caption),
                 QString::fromStdString(f.folder.Path("third.htm")));
    }

    void accentedFileNamesReadCorrectlyInTabCaptionAndMessages() {
        Fixture f;
        f.Open("été λ.html");
        const QString path = QString::fromStdString(f.folder.Path("été λ.html"));
        QCOMPARE(f.window.Tabs()->tabText(0), QStringLiteral("été λ"));
        QCOMPARE(f.window.Tabs()->tabToolTip(0), path);
        QCOMPARE(f.window.windowTitle(),
                 QStringLiteral("Quillmark - [") + path + QStringLiteral("]"));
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

    void statusBarShowsCaretModifiedAndInsertMode() {
        Fixture f;
        f.Open("p.html", "ab\ncd");
        EditorDocument* editor = f.window.ActiveEditor();
        editor->Memo1().SetSelection(5, 0);
        f.window.ShowCaretPosition();
        QCOMPARE(f.window.StatusPanel(0)->text().simplified(), QStringLiteral("Ligne 2 Col 2"));
        QVERIFY(f.window.StatusPanel(1)->text().isEmpty());
        QVERIFY(f.window.Tabs()->tabIcon(0).isNull());
        editor->TypeText("!");
        QCOMPARE(f.window.StatusPanel(1)->text(), QStringLiteral("Modifié"));
        QVERIFY(!f.window.Tabs()->tabIcon(0).isNull());
        QCOMPARE(f.window.StatusPanel(2)->text(), QStringLiteral("Insérer"));
        editor->HandleKey({KeyCode::Insert});
        QCOMPARE(f.window.StatusPanel(2)->text(), QStringLiteral("Ecraser"));
        QCOMPARE(f.window.StatusPanel(3)->text(), QStringLiteral("Windows-1252, LF"));
    }

    // With word wrap the panel counts shown rows; its tip gives the file's
    // line and column, which a validator or a browser would name.
    void statusBarTipGivesTheFileLineUnderWordWrap() {
        Fixture f;
        std::string longLine;
        for (int i = 0; i < 300; ++i)
            longLine += "mot ";
        f.Open("w.html", longLine + "\r\nsuite");
        f.window.resize(700, 500);
        f.window.show();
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

    // Whatever had the focus before, a dialog that closes (OK or Annuler)
    // gives it to the document it acted on, so that Ctrl+S works at once.
    void closedDialogGivesTheFocusToTheDocument() {
        Fixture f;
        f.Open("p.html", "ab");
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.window.activateWindow();
        auto* buffer = static_cast<ScintillaBuffer*>(f.window.Documents().Active()->buffer.get());
        for (const char* button : {"OkBtn", "AnnulerBtn"}) {
            f.window.Tabs()->setFocus();
            QTimer::singleShot(0, [button] {
                QWidget* dialog = QApplication::activeModalWidget();
                QVERIFY(dialog);
                if (auto* close = dialog->findChild<QPushButton*>(QLatin1String(button)))
                    close->click();
                else
                    dialog->close();
            });
            f.window.findChild<QAction*>(QStringLiteral("Lignehorizontale1"))->trigger();
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(buffer->View()));
        }
    // Each menu of the bar has its own Alt key: a shared one alternates
    // between menus instead of opening the one the user meant.
    void everyMenuOfTheBarHasItsOwnAltKey() {
        Fixture f;
        f.Open("a.html");
        f.window.UpdateCommandStates();
        QMap<QChar, QString> owners;
        for (QAction* menu : f.window.menuBar()->actions()) {
            if (!menu->isVisible() || menu->isSeparator())
                continue;
            const QString title = menu->text();
            const qsizetype amp = title.indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0 && amp + 1 < title.size(), qPrintable(title));
            const QChar key = title.at(amp + 1).toLower();
            QVERIFY2(!owners.contains(key),
                     qPrintable(owners.value(key) + QStringLiteral(" / ") + title));
            owners.insert(key, title);
        }
        QVERIFY(owners.size() > 8);
    }

    // Saving on purpose (to rewrite a file changed elsewhere) is always
    // offered; only the tool bar's button follows the modified state.
    void saveItemStaysEnabledAndTheButtonFollowsTheModifiedState() {
        Fixture f;
        f.Open("a.html");
        f.window.UpdateCommandStates();
        QVERIFY(f.window.FileSaveItem->isEnabled());
        QVERIFY(!SaveButton(f.window)->isEnabled());
        QCOMPARE(f.window.FileSaveItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        f.window.ActiveEditor()->TypeText("y");
        f.window.UpdateCommandStates();
        QVERIFY(SaveButton(f.window)->isEnabled());
        f.window.FileSaveItem->trigger();
        QCOMPARE(f.folder.Read("a.html"), std::string("yx"));
        f.window.UpdateCommandStates();
        QVERIFY(!SaveButton(f.window)->isEnabled());
        QVERIFY(f.window.FileSaveItem->isEnabled());
        QVERIFY(f.window.Documents().CloseActiveDocument());
        f.window.UpdateCommandStates();
        QVERIFY(!f.window.FileSaveItem->isEnabled());
    }

    void utf8PageShowsItsCharactersAndChangesEncodingFromTheMenu() {
        Fixture f;
        f.Open("u.html", "<p>caf\xc3\xa9 \xce\xb1 \xe4\xb8\xad</p>\r\n");
        EditorDocument* editor = f.window.ActiveEditor();
        auto& buffer = static_cast<ScintillaBuffer&>(editor->Memo1());
        QCOMPARE(buffer.View()->text(), QStringLiteral("<p>café α 中</p>\r\n"));
        QCOMPARE(f.window.StatusPanel(3)->text(), QStringLiteral("UTF-8, CR LF"));
        auto* toUtf8 = f.window.findChild<QAction*>(QStringLiteral("EnregistrerUtf8"));
        auto* to1252 = f.window.findChild<QAction*>(QStringLiteral("EnregistrerWindows1252"));
        QVERIFY(toUtf8 && to1252);
        QVERIFY(!toUtf8->isEnabled());
        QVERIFY(to1252->isEnabled());
        editor->Memo1().SetSelection(8, 0); // after "café"
        editor->TypeText("\xc3\xa8");     // è typed as its two bytes
        QCOMPARE(buffer.View()->text(), QStringLiteral("<p>caféè α 中</p>\r\n"));
        f.window.ShowCaretPosition();
        QCOMPARE(f.window.StatusPanel(0)->text().simplified(), QStringLiteral("Ligne 1 Col 9"));
    }

    void cancelDuringExitKeepsEverythingAndSavesNoSettings() {
        Fixture f;
        f.Open("one.html");
        f.Open("two.html");
        f.window.ActiveEditor()->TypeText("changed");
        f.prompt.QueueAnswer(Answer::Cancel);
        QVERIFY(!f.window.close());
        QCOMPARE(f.window.Documents().Count(), 2);
        QVERIFY(f.settings.writes.empty());

        f.prompt.QueueAnswer(Answer::No);
        QVERIFY(f.window.close());
        QCOMPARE(f.window.Documents().Count(), 0);
        QVERIFY(!f.settings.writes.empty());
        QCOMPARE(QString::fromStdString(f.folder.Read("two.html")), QStringLiteral("x"));
    }

    void ninthFileLeavesEightRecentItems() {
        Fixture f;
        for (int i = 1; i <= 9; ++i) f.Open(std::to_string(i) + ".html");
        QMenu* recent = f.window.findChild<QMenu*>(QStringLiteral("DerniersFichiers1"));
        QVERIFY(recent && recent->isEnabled());
        QStringList captions;
        for (QAction* item : recent->actions())
            if (item->isVisible()) captions << item->text();
        QCOMPARE(captions.size(), 8);
        QCOMPARE(captions.first(), QStringLiteral("&1 ") + QString::fromStdString(f.folder.Path("9.html")));
        QCOMPARE(captions.last(), QStringLiteral("&8 ") + QString::fromStdString(f.folder.Path("2.html")));
    }

    void transferProgramStartsInItsFolderOrSaysWhy() {
        MemorySettingsStore settings;
        settings.Set(SettingId::TovarineChemin, "/opt/tovarine/ftp");
        TMainForm window(QStringLiteral(QM_SOURCE_DATA_DIR), settings);
        test::FakePrompt prompt;
        test::FakeLauncher launcher;
        window.SetPrompt(&prompt);
        window.SetLauncher(&launcher);
        QVERIFY(window.mnuStartFTP->isEnabled());
        window.mnuStartFTP->trigger();
        QCOMPARE(launcher.launched.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(launcher.launched[0].program), QStringLiteral("/opt/tovarine/ftp"));
        QVERIFY(launcher.launched[0].arguments.empty());
        QCOMPARE(QString::fromStdString(launcher.launched[0].workingFolder), QStringLiteral("/opt/tovarine"));
        launcher.succeed = false;
        window.mnuStartFTP->trigger();
        QCOMPARE(QString::fromStdString(prompt.shown.back().first),
                 QStringLiteral("Une erreur s'est produite lors du lancement du programme."));

        MemorySettingsStore none;
        TMainForm without(QStringLiteral(QM_SOURCE_DATA_DIR), none);
        QVERIFY(!without.mnuStartFTP->isEnabled());
    }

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

        // A tag whose reference page is not written yet: the contents, and
        // a line saying so.
        editor->Memo1().SetSelection(1, 0);
        editor->HandleKey({KeyCode::F1});
        QVERIFY(viewer->Browser()->source().path().endsWith(QStringLiteral("aide/index.html")));
        QVERIFY(viewer->Notice()->isVisible());
        QCOMPARE(viewer->Notice()->text(),
                 QStringLiteral("Aucune page de référence n'existe encore pour la balise P."));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
