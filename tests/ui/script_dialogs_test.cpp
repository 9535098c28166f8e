// The event dialog (function mode from the JavaScript menu, event mode as a
// calling dialog shows it) and the JavaScript reference window.

#include "dialog_window.h"
#include "help/help_viewer.h"
#include "scripting/events_dialog.h"
#include "scripting/script_commands.h"
#include "scripting/script_reference_window.h"
#include "temp_folder.h"
#include "when_modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <filesystem>

using namespace qm;
using namespace qm::ui;

namespace {

using Window = test::DialogWindow;

// Runs `act` on the modal dialog once it is shown.
using test::WhenModal;

} // namespace

class ScriptDialogsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each slot builds its own window and fakes, so the cases do not depend on one another.
    void functionModeWritesSkeletonBeforeHeadEndAsOneStep();
    void eventModeKeepsEntriesAndRefusesTypingWithoutEvent();
    void referenceWindowInsertsDottedPathAndClosesOnF9();
    void referenceOpensWithoutDocumentAndKeepsItsVersionWhenAFileIsMissing();
};

// In function mode the event group is hidden and the "in head" box is checked. The skeleton goes
// just before </HEAD>, as a single undo step.
void ScriptDialogsTest::functionModeWritesSkeletonBeforeHeadEndAsOneStep() {
    const std::string page = "<HTML><HEAD>\r\n</HEAD>\r\n<BODY></BODY>\r\n";
    Window w(page);
    auto* script1 = w.form.findChild<QAction*>(QStringLiteral("Script1"));
    QVERIFY(script1);
    // The handler is registered before the trigger, because the trigger blocks inside the dialog's
    // modal loop until OK.
    WhenModal([](TEventsFrm& dialog) {
        QVERIFY(!dialog.EventGroup->isVisibleTo(&dialog));
        QVERIFY(dialog.HeadBox->isVisibleTo(&dialog));
        QVERIFY(dialog.HeadBox->isChecked());
        QTest::keyClicks(dialog.Edit1, QStringLiteral("calcul"));
        dialog.OkBtn->click();
    });
    script1->trigger();
    // The function name typed into the dialog ("calcul") becomes "function calcul()" in the
    // inserted script block.
    QCOMPARE(w.Text(), std::string("<HTML><HEAD>\r\n<SCRIPT LANGUAGE=\"JavaScript\">\r\n"
                                   "<!-- debut du script\r\nfunction calcul() {\r\n\r\n\r\n}\r\n"
                                   "//  Fin du script -->\r\n</SCRIPT>\r\n</HEAD>\r\n"
                                   "<BODY></BODY>\r\n"));
    // A valid name shows no message at all.
    QVERIFY(w.prompt.shown.empty());
    // A single undo brings back the page exactly, so the whole insertion counts as one step.
    w.Doc().Undo();
    QCOMPARE(w.Text(), page);

    // An empty name: the warning, nothing inserted, the dialog closed.
    WhenModal([](TEventsFrm& dialog) { dialog.OkBtn->click(); });
    script1->trigger();
    QCOMPARE(w.Text(), page);
    QCOMPARE(w.prompt.shown.size(), std::size_t{1});
    QCOMPARE(w.prompt.shown[0].first, std::string(kFunctionNameNeeded));
}

void ScriptDialogsTest::eventModeKeepsEntriesAndRefusesTypingWithoutEvent() {
    Window w("<P>x</P>");
    EventsModel model;
    // Buttons are numbered from 1 while model arrays start at 0. Index 0 is button 1, and index 2
    // is button 3, which also gets mark 3.
    model.enabled[0] = model.enabled[2] = true; // onClick, onMouseOver
    model.marks[2] = EventMark::Explorer;
    // The document comes through a callback, so the dialog asks for it each time. The orphan
    // dialog below passes one that returns null.
    TEventsFrm dialog(model, TEventsFrm::Mode::Event, w.prompt, [&w] { return &w.Doc(); },
                      w.program.Path());
    dialog.show();
    QVERIFY(dialog.EventGroup->isVisible());
    QVERIFY(!dialog.HeadBox->isVisible());
    // Button 2 corresponds to model index 1, which was never enabled.
    QVERIFY(!dialog.EventButton(2)->isEnabled());
    QVERIFY(!dialog.EventMark(3)->pixmap().isNull());
    QVERIFY(dialog.EventMark(1)->pixmap().isNull());
    QCOMPARE(dialog.EventButton(17)->objectName(), QStringLiteral("onDragdrop"));
    // The mark pictures carry the event names of the reference table.
    const std::pair<int, const char*> pictures[] = {
        {1, "onClickImg"}, {17, "onDragDropImg"}, {21, "onKeyUpImg"}, {28, "OnMoveImg"}};
    // Each mark's object name comes from a reference table, so the casing can differ from the
    // event button names.
    for (const auto& [number, name] : pictures)
        QCOMPARE(dialog.EventMark(number)->objectName(), QString::fromLatin1(name));

    // Two keystrokes with no event chosen give two warnings and leave the field empty.
    QTest::keyClicks(dialog.Edit1, QStringLiteral("ab"));
    QCOMPARE(dialog.Edit1->text(), QString());
    QCOMPARE(w.prompt.shown.size(), std::size_t{2});
    QCOMPARE(w.prompt.shown[0].first, std::string(kChooseEventFirst));

    dialog.EventButton(3)->click();
    // Inserted directly because no key sequence types this character. Switching events keeps each
    // event's text apart.
    dialog.Edit1->insert(QStringLiteral("montre(\u03a9)")); // no key for it
    dialog.EventButton(1)->click();
    QTest::keyClicks(dialog.Edit1, QStringLiteral("go()"));
    dialog.EventButton(3)->click();
    QCOMPARE(dialog.Edit1->text(), QStringLiteral("montre(\u03a9)")); // shown as typed
    dialog.EventButton(1)->click();
    dialog.OkBtn->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Attributes come out in event order (onClick before onMouseOver), not in typing order. The
    // omega is written as the numeric reference &#937;.
    QCOMPARE(EventAttributes(model), std::string(" onClick=\"go()\" onMouseOver=\"montre(&#937;)\""));

    // Shown again: nothing chosen, the field empty, the entries kept; typing
    // and "Annuler" drops that typing only.
    dialog.show();
    QVERIFY(!dialog.EventButton(1)->isChecked());
    QCOMPARE(dialog.Edit1->text(), QString());
    dialog.EventButton(1)->click();
    QCOMPARE(dialog.Edit1->text(), QStringLiteral("go()"));
    QTest::keyClicks(dialog.Edit1, QStringLiteral("x"));
    // Cancel drops the "x" typed since the dialog was shown; the stored entry stays "go()" and the
    // page is untouched.
    dialog.AnnulerBtn->click();
    QCOMPARE(model.Entry(1), std::string("go()"));
    QCOMPARE(w.Text(), std::string("<P>x</P>"));

    // "&Aide" shows the dialog's own page.
    dialog.show();
    // Help opens the dialog's own page under aide/qmark with no notice text.
    dialog.AideBtn->click();
    QVERIFY(dialog.Help());
    QVERIFY(dialog.Help()->Browser()->source().toString().endsWith(QStringLiteral("aide/qmark/91.html")));
    QVERIFY(dialog.Help()->Notice()->text().isEmpty());
    QVERIFY(dialog.FunctionBtn->isEnabled());

    // Without a document the function button has nowhere to write.
    TEventsFrm orphan(model, TEventsFrm::Mode::Event, w.prompt, [] { return nullptr; },
                      w.program.Path());
    // With no document to write into, the function button is disabled.
    orphan.show();
    QVERIFY(!orphan.FunctionBtn->isEnabled());
}

void ScriptDialogsTest::referenceWindowInsertsDottedPathAndClosesOnF9() {
    Window w("<P></P>");
    auto* commands = ScriptCommands::Of(w.form);
    QVERIFY(commands);
    QCOMPARE(commands->ScriptBref->shortcut(), QKeySequence(Qt::Key_F9));
    // Puts the caret after "<P>" (3 characters), so the insertion lands inside the paragraph.
    w.Doc().Memo1().SetSelection(3, 0);
    commands->ScriptBref->trigger();
    TScriptFrm* frm = commands->ReferenceWindow();
    QVERIFY(frm);
    QVERIFY(frm->isVisible());
    QVERIFY(frm->ObjectTree->topLevelItemCount() > 0);
    QTreeWidgetItem* root = frm->ObjectTree->topLevelItem(0);
    // On opening, the first root item is already current.
    QCOMPARE(frm->ObjectTree->currentItem(), root);
    QVERIFY(root->childCount() > 0);
    QTreeWidgetItem* child = root->child(0);
    // Choosing an object fills the member list, and the status bar ends with the category shown ("
    // Méthodes").
    frm->ObjectTree->setCurrentItem(child);
    QVERIFY(frm->MemberList->count() > 0);
    QVERIFY(frm->StatusBar1->currentMessage().endsWith(QStringLiteral(" Méthodes")));
    frm->MemberList->setCurrentRow(0);
    // The inserted text joins root, object and member with dots.
    const QString expected = root->text(0) + "." + child->text(0) + "." +
                             frm->MemberList->item(0)->text();
    frm->InsererBtn->click();
    QCOMPARE(QString::fromStdString(w.Text()), "<P>" + expected + "</P>");
    // The insertion is undone in one step.
    w.Doc().Undo();
    QCOMPARE(w.Text(), std::string("<P></P>"));

    // The category buttons mark the active one with an underline, and the status bar follows.
    frm->EvenementsBtn->click();
    QVERIFY(frm->EvenementsBtn->font().underline());
    QVERIFY(!frm->MethodesBtn->font().underline());
    QVERIFY(frm->StatusBar1->currentMessage().endsWith(QStringLiteral(" Evénements")));

    // F9 toggles the window: a second trigger closes it. The window goes away through the event
    // loop, hence the polling check.
    commands->ScriptBref->trigger();
    QTRY_VERIFY(!commands->ReferenceWindow());
    QVERIFY(w.prompt.shown.empty());
}

void ScriptDialogsTest::referenceOpensWithoutDocumentAndKeepsItsVersionWhenAFileIsMissing() {
    Window w("");
    // Clearing the modified flag lets CloseAll close without a save question. UpdateCommandStates
    // then refreshes the actions for the empty window.
    w.Doc().Memo1().SetModified(false);
    w.form.Documents().CloseAll();
    w.form.UpdateCommandStates();
    auto* commands = ScriptCommands::Of(w.form);
    QVERIFY(commands->ScriptBref->isEnabled());
    commands->ScriptBref->trigger();
    QPointer<TScriptFrm> open = commands->ReferenceWindow();
    QVERIFY(open);
    // The window opens without a document, but insertion is disabled.
    QVERIFY(!open->InsererBtn->isEnabled());
    open->close();

    // Version 1.1 has no object file, version 1.2 no member file.
    test::TempFolder folder;
    // Reference files are named obj1N.ref for objects and funct1N.ref for members. An object line
    // such as " b" under "a" nests b under a, and " m()" under "b" lists m() as b's member.
    std::filesystem::create_directories(folder.Path("ref"));
    folder.Write("ref/obj10.ref", "a\r\n b\r\n");
    folder.Write("ref/funct10.ref", "b\r\n m()\r\n");
    folder.Write("ref/obj12.ref", "a\r\n b\r\n");
    test::FakePrompt prompt;
    // Built directly on the temporary folder and deleted by hand at the end.
    auto* frm = new TScriptFrm(QString::fromStdString(folder.Path()), prompt, {});
    frm->show();
    frm->ObjectTree->setCurrentItem(frm->ObjectTree->topLevelItem(0)->child(0));
    QCOMPARE(frm->MemberList->count(), 1);
    frm->VersionBox->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the test emits it as a user's choice would.
    Q_EMIT frm->VersionBox->activated(1);
    // The chosen version's object file is missing, so the box goes back to the first version. The
    // selected object and its members stay, and one message is shown.
    QCOMPARE(frm->VersionBox->currentIndex(), 0);
    QCOMPARE(frm->ObjectTree->currentItem()->text(0), QStringLiteral("b"));
    QCOMPARE(frm->MemberList->count(), 1);
    QCOMPARE(prompt.shown.size(), std::size_t{1});
    frm->VersionBox->setCurrentIndex(2);
    Q_EMIT frm->VersionBox->activated(2);
    // With only the member file missing, the version is kept and the list is empty. The warning
    // appears once.
    QCOMPARE(frm->VersionBox->currentIndex(), 2);
    QCOMPARE(frm->MemberList->count(), 0);
    QCOMPARE(prompt.shown.size(), std::size_t{2}); // funct12.ref, once
    delete frm;
}

QTEST_MAIN(ScriptDialogsTest)
#include "script_dialogs_test.moc"
