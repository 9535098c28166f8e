// The text commands as the main window offers them: the formatting menu and
// its shortcuts, the special-character bar and tool window, the re-edit
// entry of the context menu, the repetition of the last command, the
// conversion of special characters and the quick image.

#include "editor/editor_view.h"
#include "fake_documents.h"
#include "fake_platform.h"
#include "main/main_window.h"
#include "settings/settings_store.h"
#include "temp_folder.h"
#include "text/entities.h"
#include "textcommands/charset_window.h"
#include "textcommands/special_char_bar.h"
#include "textcommands/special_char_grid.h"
#include "textcommands/text_commands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <deque>

using namespace qm;
using namespace qm::ui;

namespace {

// Hands out scripted results and records the modes it was opened in.
class ScriptedChooser : public FileChooser {
  public:
    // Each call records its mode, then hands out the oldest queued result. An empty queue gives a
    // default-constructed result.
    ChooserResult Choose(FileChooserMode mode, const std::string&) override {
        modes.push_back(mode);
        if (results.empty())
            return {};
        ChooserResult result = results.front();
        results.pop_front();
        return result;
    }
    // Filled by each test in the order the command will ask for files.
    std::deque<ChooserResult> results;
    // Lets a test check which kinds of chooser a command opened, and in what order.
    std::vector<FileChooserMode> modes;
};

// A main window on memory settings with one untitled document.
struct Window {
    // The members are declared before form, so the store, prompt, chooser and fake dialogs are
    // built before the window that is given their addresses, and destroyed after it.
    explicit Window(const std::string& text) : form(QStringLiteral("."), store) {
        form.SetPrompt(&prompt);
        form.SetChooser(&chooser);
        form.SetDocumentDialogs(&dialogs);
        dialogs.headFields.push_back(HeadFields{});
        form.Documents().NewDocument("SansNom.html");
        SetText(text);
    }
    // Selecting everything first makes the insert replace the whole text. The caret is then put
    // back at 0.
    void SetText(const std::string& text) {
        EditorDocument& doc = Doc();
        doc.Memo1().SetSelection(0, doc.Memo1().Length());
        doc.InsertMarkup(text, {}, UndoInsert, false, true);
        doc.Memo1().SetSelection(0, 0);
    }
    EditorDocument& Doc() { return *form.ActiveEditor(); }
    std::string Text() { return Doc().Memo1().Text(); }
    TextCommands& Commands() { return *TextCommands::Of(form); }
    template <typename T> T* Find(const char* name) {
        return form.findChild<T*>(QString::fromLatin1(name));
    }

    MemorySettingsStore store;
    test::FakePrompt prompt;
    ScriptedChooser chooser;
    test::FakeDocumentDialogs dialogs;
    TMainForm form;
};

// Gives the centre of a cell in the grid's own coordinates, the form QTest mouse events take.
QPoint CellCentre(const SpecialCharGrid& grid, int index) {
    return grid.CellRect(index).center();
}

// Searches the special-character table linearly for the exact entity text and returns -1 when none
// matches.
int CellOf(std::string_view entity) {
    const auto& cells = SpecialCharacters();
    for (int i = 0; i < kSpecialCharacterCount; ++i)
        if (cells[static_cast<std::size_t>(i)].entity == entity)
            return i;
    return -1;
}

} // namespace

class TextCommandsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void menuItemsCarryTheirShortcutsAndInsert_data();
    void menuItemsCarryTheirShortcutsAndInsert();
    void barInsertsEntityInFrontOfSelectionOnDoubleClick();
    void toolWindowInsertsAndTakesTheBarsPlace();
    void reeditEntryShowsOnlyOnRegisteredTag();
    void repeatLastCommandReplaysAsOneUndoStep();
    void conversionItemConvertsActiveDocument();
    void quickImageWritesReferenceRelativeToDocument();
};

void TextCommandsTest::menuItemsCarryTheirShortcutsAndInsert_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("shortcut");
    // Rows ending in "replaces" expect the selected word itself to be replaced by the tag rather
    // than wrapped.
    QTest::addColumn<QString>("expected"); // from "word" selected in "a word b"
    QTest::newRow("bold, set at start-up") << "Gras1"
                                           << "Ctrl+G"
                                           << "a <B>word</B> b";
    QTest::newRow("heading 3") << "H31"
                               << "Ctrl+Shift+3"
                               << "a <H3>word</H3> b";
    QTest::newRow("align right") << "AlignRight1"
                                 << "Ctrl+Shift+D"
                                 << "a <DIV ALIGN=right>word</DIV> b";
    QTest::newRow("line break replaces") << "BR11"
                                         << "Ctrl+B"
                                         << "a <BR> b";
    QTest::newRow("paragraph replaces") << "Pmenu11"
                                        << "Ctrl+P"
                                        << "a <P> b";
    QTest::newRow("comment") << "Commentaire1"
                             << "Ctrl+Alt+M"
                             << "a <!-- word --> b";
    // An empty shortcut string makes an empty QKeySequence, so that row checks that the item has
    // no shortcut.
    QTest::newRow("font size, no shortcut") << "Tailledepolice73"
                                            << ""
                                            << "a <FONT SIZE=+7>word</FONT> b";
}

void TextCommandsTest::menuItemsCarryTheirShortcutsAndInsert() {
    QFETCH(QString, item);
    QFETCH(QString, shortcut);
    QFETCH(QString, expected);
    Window w("a word b");
    auto* action = w.Find<QAction>(item.toLatin1().constData());
    QVERIFY(action);
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    // Start 2 and length 4 select "word" in "a word b".
    w.Doc().Memo1().SetSelection(2, 4);
    // Synthetic Ctrl+Alt keys carry a letter as their text and so read as
    // AltGr typing; that shortcut is only checked, not pressed.
    if (shortcut.isEmpty() || shortcut.contains(QStringLiteral("Alt"))) {
        action->trigger();
    } else {
        // The shortcut reaches the command from the document's text.
        w.form.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        auto* view = w.form.findChild<EditorView*>();
        view->setFocus();
        QTest::keySequence(view, QKeySequence(shortcut));
    }
    QCOMPARE(QString::fromStdString(w.Text()), expected);
    // Every run, by either path, records a last command to repeat.
    QCOMPARE(w.form.Shared().lastCommand.Empty(), false);
}

void TextCommandsTest::barInsertsEntityInFrontOfSelectionOnDoubleClick() {
    Window w("ab cd");
    auto* bar = w.Find<SpecialCharBar>("SpecialCharBar");
    QVERIFY(bar);
    // The checked menu item shows that the bar is on at start-up.
    QVERIFY(w.Find<QAction>("mnuCarSpeciaux")->isChecked());
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    // Start 3 and length 2 select "cd".
    w.Doc().Memo1().SetSelection(3, 2); // "cd"
    SpecialCharGrid* grid = bar->Grid();
    const int trademark = CellOf("&#153;");
    // The bar is scrolled until the cell's x is on screen, since the double click goes to that
    // point.
    bar->ensureVisible(grid->CellRect(trademark).center().x(), 5);
    QTest::mouseDClick(grid, Qt::LeftButton, {}, CellCentre(*grid, trademark));
    // The entity goes in before the selection, and the selection moves with "cd" to stay on it.
    QCOMPARE(w.Text(), std::string("ab &#153;cd"));
    // The same text stays selected.
    QCOMPARE(w.Doc().Memo1().SelectedText(), std::string("cd"));
}

void TextCommandsTest::toolWindowInsertsAndTakesTheBarsPlace() {
    Window w("x");
    auto* bar = w.Find<SpecialCharBar>("SpecialCharBar");
    QAction* barItem = w.Find<QAction>("mnuCarSpeciaux");
    // Opening the tool window unchecks the bar's menu item and hides the bar.
    w.Find<QAction>("Caractresspciaux1")->trigger();
    auto* tool = w.Find<TcharsetFrm>("TcharsetFrm");
    QVERIFY(tool);
    QVERIFY(!barItem->isChecked());
    QVERIFY(bar->isHidden());

    // Choosing a cell shows its entity; the button inserts it at the caret.
    w.Doc().Memo1().SetSelection(1, 0);
    SpecialCharGrid* grid = tool->Grid();
    const int space = CellOf("&#160;");
    // A press and release on a cell only selects it, showing its entity in Edit1. Nothing is
    // inserted until the button is clicked.
    QTest::mousePress(grid, Qt::LeftButton, {}, CellCentre(*grid, space));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, CellCentre(*grid, space));
    QCOMPARE(tool->Edit1->text(), QStringLiteral("&#160;"));
    tool->InsBtn->click();
    QCOMPARE(w.Text(), std::string("x&#160;"));
    // A double-click inserts the cell at once.
    const int eAcute = CellOf("&eacute;");
    QTest::mouseDClick(grid, Qt::LeftButton, {}, CellCentre(*grid, eAcute));
    QCOMPARE(w.Text(), std::string("x&#160;&eacute;"));

    // The caption button closes the window and brings the bar back.
    QPointer<TcharsetFrm> alive = tool;
    tool->CaptionButton1->click();
    QTRY_VERIFY(!alive);
    QVERIFY(barItem->isChecked());
    QVERIFY(!bar->isHidden());
    QVERIFY(w.form.Settings().specialCharBar);
}

void TextCommandsTest::reeditEntryShowsOnlyOnRegisteredTag() {
    Window w("<P>text</P>\r\n<TABLE BORDER=1><TR><TD>a</TD></TR></TABLE>\r\n<TABLE");
    std::string handedOver;
    bool reedit = false;
    // The handler keeps the text it receives and whether it was called in re-edit mode on a found
    // element.
    ElementCommand table{{"<TABLE", "</TABLE>"}, [&](ElementRequest& request) {
                             handedOver = request.tagText;
                             reedit = request.reeditMode && request.elementFound;
                         }};
    QVERIFY(w.Commands().Registry().Register("TABLE", table));
    QAction* entry = w.Find<QAction>("Commande1");
    QVERIFY(entry);
    QCOMPARE(w.form.PopupMenu1->actions().indexOf(entry), 0);

    struct Case {
        const char* name;
        int caret;
        bool shown;
    };
    // find returns the first "<TABLE", the complete table. The unterminated one is at the end.
    const int tableAt = static_cast<int>(w.Text().find("<TABLE"));
    // "<TABLE" is 6 characters and " BORDER=1" is 9 more, so ">" sits at tableAt + 15. +8 falls in
    // the attributes and +16 is just past the start tag.
    const Case cases[] = {
        {"inside P", 1, false},
        {"just after <", tableAt + 1, true},
        {"inside TABLE", tableAt + 4, true},
        {"at the end of TABLE", tableAt + 6, true},
        // Anywhere inside the start tag, not only on its name.
        {"in the attributes", tableAt + 8, true},
        {"after the start tag", tableAt + 16, false},
    };
    QAction* separator = w.form.PopupMenu1->actions().at(1);
    QVERIFY(separator->isSeparator());
    for (const Case& c : cases) {
        w.Doc().Memo1().SetSelection(c.caret, 0);
        // Emitting the about-to-show signal runs the menu's update without opening it.
        Q_EMIT w.form.PopupMenuAboutToShow(w.form.PopupMenu1);
        QVERIFY2(entry->isVisible() == c.shown, c.name);
        // The separator after a shown entry is drawn, not folded away, also
        // when the menu was last shown without the entry.
        w.form.PopupMenu1->popup(QPoint(0, 0));
        QVERIFY2(w.form.PopupMenu1->actionGeometry(separator).isEmpty() != c.shown, c.name);
        w.form.PopupMenu1->hide();
        if (c.shown)
            QCOMPARE(entry->text(), QStringLiteral("&Reprise de la balise TABLE"));
    }

    // Cut, copy and paste follow the selection and the real clipboard.
    QAction* cut = w.Find<QAction>("Couper1");
    QAction* paste = w.Find<QAction>("Coller1");
    // Paste follows whether the clipboard holds text, and cut follows whether the two-character
    // selection exists.
    for (const bool withText : {true, false}) {
        if (withText)
            QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        else
            QGuiApplication::clipboard()->clear();
        w.Doc().Memo1().SetSelection(1, withText ? 2 : 0);
        Q_EMIT w.form.PopupMenuAboutToShow(w.form.PopupMenu1);
        QCOMPARE(paste->isEnabled(), withText);
        QCOMPARE(cut->isEnabled(), withText);
    }

    // The entry hands the whole element to the registered command.
    w.Doc().Memo1().SetSelection(tableAt + 3, 0);
    Q_EMIT w.form.PopupMenuAboutToShow(w.form.PopupMenu1);
    entry->trigger();
    QVERIFY(reedit);
    QCOMPARE(handedOver, std::string("<TABLE BORDER=1><TR><TD>a</TD></TR></TABLE>"));
    QCOMPARE(w.Commands().TagText(), handedOver);
}

void TextCommandsTest::repeatLastCommandReplaysAsOneUndoStep() {
    Window w("");
    QAction* repeat = w.Find<QAction>("Rpterdernirecommande1");
    QVERIFY(repeat);
    QCOMPARE(repeat->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
    // Nothing has been recorded yet, so repeating starts out disabled.
    QVERIFY(!repeat->isEnabled());

    // A dialog writes its element in three pieces, one undo step.
    EditorDocument& doc = w.Doc();
    // The fifth argument is true for the first piece only. Together the three pieces make one
    // recorded command with three starts.
    doc.InsertMarkup("<UL>\r\n", {}, UndoInsert, true, true);
    doc.InsertMarkup("<LI>one\r\n", {}, UndoInsert, true, false);
    doc.InsertMarkup("</UL>\r\n", {}, UndoInsert, true, false);
    const std::string once = w.Text();
    QVERIFY(repeat->isEnabled());

    repeat->trigger();
    QCOMPARE(w.Text(), once + once);
    // One Undo removes the whole repetition.
    w.form.Undo1->trigger();
    QCOMPARE(w.Text(), once);
    QCOMPARE(w.form.Shared().lastCommand.starts.size(), std::size_t(3));

    // Closing the last document leaves nothing to repeat into.
    w.Doc().Memo1().SetModified(false);
    w.form.FileCloseItem->trigger();
    QVERIFY(!repeat->isEnabled());
}

void TextCommandsTest::conversionItemConvertsActiveDocument() {
    Window w("\xe9t\xe9 <!--\xe9--> \xa9");
    QAction* convert = w.Find<QAction>("Conversioncaractres1");
    QVERIFY(convert);
    QCOMPARE(convert->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
    // Clearing the flag lets the test see that the conversion marks the document modified.
    w.Doc().Memo1().SetModified(false);

    w.prompt.QueueAnswer(Answer::No); // declined: nothing happens
    convert->trigger();
    QCOMPARE(w.Text(), std::string("\xe9t\xe9 <!--\xe9--> \xa9"));

    // Clearing shown makes back() below the report of this run alone.
    w.prompt.shown.clear();
    w.prompt.QueueAnswer(Answer::Yes);
    convert->trigger();
    // The two é and the © outside the comment give 3 conversions. The é inside <!-- --> stays as
    // it is.
    QCOMPARE(w.Text(), std::string("&eacute;t&eacute; <!--\xe9--> &copy;"));
    QVERIFY(w.Doc().Memo1().Modified());
    QCOMPARE(w.prompt.shown.back().first, std::string("3 conversion(s) a/ont \xe9t\xe9 effectu\xe9"
                                                      "e(s)."));
    QVERIFY(w.form.centralWidget()->isEnabled()); // no longer busy

    w.prompt.QueueAnswer(Answer::Yes);
    // The reverse item brings the characters back, and one Undo restores the entities.
    w.Find<QAction>("Retourverscaractres1")->trigger();
    QCOMPARE(w.Text(), std::string("\xe9t\xe9 <!--\xe9--> \xa9"));
    w.form.Undo1->trigger();
    QCOMPARE(w.Text(), std::string("&eacute;t&eacute; <!--\xe9--> &copy;"));
}

void TextCommandsTest::quickImageWritesReferenceRelativeToDocument() {
    test::TempFolder folder;
    std::filesystem::create_directory(folder.Path("img"));
    const std::string picture = folder.Write("img/a.gif", "GIF89a");
    Window w("");
    QAction* quickImage = w.Find<QAction>("ImageRapide1");
    QCOMPARE(quickImage->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));

    // The untitled document is saved first; then the reference is relative.
    w.chooser.results = {{{picture}, "10x20"}, {{folder.Path("page.html")}, {}}};
    w.prompt.QueueAnswer(Answer::Yes);
    quickImage->trigger();
    QCOMPARE(w.chooser.modes,
             (std::vector{FileChooserMode::Picture, FileChooserMode::SaveDocumentAs}));
    QCOMPARE(w.form.Documents().Active()->caption, folder.Path("page.html"));
    // The saved page sits in the folder, so the picture is written as "img/a.gif". "10x20" becomes
    // WIDTH=10 and HEIGHT=20.
    QCOMPARE(w.Text(), std::string("<IMG SRC=\"img/a.gif\" BORDER=0 WIDTH=10 HEIGHT=20>"));

    // A size text without "x" gives neither width nor height; the quick
    // link wraps the selection.
    w.SetText("");
    w.chooser.results = {{{picture}, ""}};
    quickImage->trigger();
    QCOMPARE(w.Text(), std::string("<IMG SRC=\"img/a.gif\" BORDER=0>"));
    w.Doc().Memo1().SetSelection(0, w.Doc().Memo1().Length());
    // The chooser returns the page itself, which becomes a link relative to the document around
    // the selected image.
    w.chooser.results = {{{folder.Path("page.html")}, ""}};
    w.Find<QAction>("Lienexternerapide1")->trigger();
    QCOMPARE(w.Text(), std::string("<A HREF=\"page.html\"><IMG SRC=\"img/a.gif\" BORDER=0></A>"));
}

// QTEST_MAIN supplies main() and runs each private slot as a test. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TextCommandsTest)
#include "text_commands_test.moc"
