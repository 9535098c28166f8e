// The image map editor in the window: a new map written as one undo step,
// its re-editing, and its place in the table cell editor.
#include "dialog_window.h"
#include "scripted_chooser.h"
#include "when_modal.h"

#include "dialogs/image_dialog.h"
#include "dialogs/map/map_commands.h"
#include "dialogs/map/map_dialog.h"
#include "dialogs/map/map_sketch.h"
#include "dialogs/table/cell_dialog.h"
#include "platform/qt_text.h"
#include "scripting/events_dialog.h"
#include "scripting/script_events.h"
#include "text/tag_reedit.h"
#include "textcommands/text_commands.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>

using namespace qm;
using namespace qm::ui;

namespace {

using test::WhenModal;

// A window with a picture of 120 x 80 pixels in a folder of its own.
struct MapWindow : test::DialogWindow {
    // Members are built before this body runs, so the folder already exists when the picture is
    // saved into it; the chooser is handed to the form here so every file question the dialogs ask
    // during the test is answered by it instead of a real file window.
    explicit MapWindow(const std::string& text) : DialogWindow(text) {
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        picture = pictures.Path("plan.png");
        image.save(QString::fromStdString(picture));
        form.SetChooser(&chooser);
    }
    // Looks the map command up by object name; a renamed action makes this null, and the trigger
    // calls below would then crash rather than fail cleanly.
    QAction* MapAction() { return form.findChild<QAction*>(QStringLiteral("Imageencoordonnees1")); }
    // The file chooser's answers for a quick picture in the untitled
    // document: the picture, then the name the document is saved under
    // first (the question before saving answered Yes).
    void PickPictureSavingFirst() {
        // Results are handed out in order: the first file choice gets the picture, the second gets
        // the save name. The size text and the queued Yes cover the size shown for the picture and
        // the question asked before saving the untitled document.
        chooser.results = {{picture}, {pictures.Path("page.html")}};
        chooser.sizeTexts = {"120x80"};
        prompt.QueueAnswer(Answer::Yes);
    }
    // Declared before picture and chooser so the folder exists before the path to the picture is
    // built from it.
    test::TempFolder pictures;
    std::string picture;
    test::ScriptedFileChooser chooser;
};

// A check that fails inside a dialog returns early: the dialog still closes.
struct CloseAtEnd {
    QDialog& dialog;
    // QCOMPARE and QVERIFY leave the lambda with a return on failure, so without this the modal
    // dialog would stay open and its exec would never return to the test.
    ~CloseAtEnd() {
        if (dialog.isVisible())
            dialog.reject();
    }
};

// The move is sent by hand with Qt::NoButton as its cause and Qt::LeftButton as the held buttons,
// the way Qt reports a move during a press, so the sketch sees a drag from the press to the
// release point.
void Drag(QWidget* sketch, QPoint from, QPoint to) {
    QTest::mousePress(sketch, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), sketch->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(sketch, &move);
    QTest::mouseRelease(sketch, Qt::LeftButton, {}, to);
}

} // namespace

class MapDialogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void newMapWritesTheExactTextAsOneUndoStep();
    void reeditShowsTheZonesAndWritesTheSameText();
    void enterInACoordinateBoxAppliesItAndStays();
    void nameAndPictureQuestions();
    void pictureWithParametersRereadsTheTag();
    void cellEditorItemPutsTheMapIn();
};

// The handler is set up with WhenModal before the trigger, because the map dialog runs modally and
// the trigger only returns once the dialog is closed.
void MapDialogTest::newMapWritesTheExactTextAsOneUndoStep() {
    MapWindow w("avant\r\n");
    // "avant\r\n" is 7 characters, so this puts the caret at the very end of the text with nothing
    // selected.
    w.Doc().Memo1().SetSelection(7, 0);
    w.PickPictureSavingFirst();
    WhenModal([&](TMapFrm& dialog) {
        CloseAtEnd closing{dialog};
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Image en coordonnées"));
        // Before any picture is chosen no zone can be added.
        QVERIFY(!dialog.Model().CanAddZone());
        dialog.QuickPicture();
        QCOMPARE(dialog.Model().pictureTag,
                 std::string("<IMG SRC=\"plan.png\" WIDTH=\"120\" HEIGHT=\"80\">"));
        QCOMPARE(dialog.Model().picture, (PictureSize{120, 80}));
        QCOMPARE(dialog.Sketch->size(), QSize(120, 80));
        QVERIFY(!dialog.Sketch->Picture().isNull());
        // A drag from (10, 20) to (40, 60) is expected to fill the first box with 10 and the
        // fourth with 40, the drag's start and end x.
        Drag(dialog.Sketch, {10, 20}, {40, 60});
        QCOMPARE(dialog.Boxes[0]->value(), 10);
        QCOMPARE(dialog.Boxes[3]->value(), 40);
        QCOMPARE(dialog.BoxLabels[2]->text(), QStringLiteral("Largeur:"));
        // Adding the zone is expected to clear the drawn outline.
        dialog.AddZone(ZoneLink::None);
        QCOMPARE(dialog.ZoneList->count(), 1);
        QVERIFY(!dialog.Model().outline);
        // The space in "ma carte" is dropped in the written text, which expects NAME="macarte" and
        // USEMAP="#macarte".
        dialog.NameEdit->setText(QStringLiteral("ma carte"));
        dialog.OkBtn->click();
    });
    w.MapAction()->trigger();
    QCOMPARE(w.Text(), std::string("avant\r\n"
                                   "<MAP NAME=\"macarte\">\r\n"
                                   "  <AREA SHAPE=\"RECT\" COORDS=\"10,20,40,60\" NOHREF>\r\n"
                                   "</MAP>\r\n"
                                   "<IMG SRC=\"plan.png\" WIDTH=\"120\" HEIGHT=\"80\" "
                                   "USEMAP=\"#macarte\">"));
    // A single undo must bring back the original text and the caret at 7 with no selection, and
    // leave nothing else to undo, so map and picture tag went in as one step.
    w.Doc().Undo();
    QCOMPARE(w.Text(), std::string("avant\r\n"));
    QCOMPARE(w.Doc().Memo1().SelStart(), 7);
    QCOMPARE(w.Doc().Memo1().SelLength(), 0);
    QVERIFY(!w.Doc().UndoPossible());
}

void MapDialogTest::reeditShowsTheZonesAndWritesTheSameText() {
    const std::string pictureTag = "<IMG SRC=\"plan.png\" WIDTH=\"60\" HEIGHT=\"40\">";
    const std::string map = "<MAP NAME=\"macarte\">\r\n"
                            "  <AREA SHAPE=\"RECT\" COORDS=\"10,20,40,60\" NOHREF>\r\n"
                            "  <AREA SHAPE=\"CIRCLE\" COORDS=\"20,20,15\" TARGET=\"_top\" "
                            "HREF=\"a.htm\">\r\n"
                            "</MAP>\r\n" +
                            pictureTag.substr(0, pictureTag.size() - 1) + " USEMAP=\"#macarte\">";
    // The map starts at offset 14, the length of "<P>avant</P>\r\n".
    const std::string text = "<P>avant</P>\r\n" + map + "\r\n<P>apr\xe8s</P>\r\n";
    MapWindow w(text);
    // Offset 16 is the "A" of "<MAP", the map starting at 14.
    w.Doc().Memo1().SetSelection(16, 0); // inside "MAP"
    int zonesShown = 0;
    WhenModal([&](TMapFrm& dialog) {
        CloseAtEnd closing{dialog};
        zonesShown = dialog.ZoneList->count();
        QCOMPARE(dialog.NameEdit->text(), QStringLiteral("macarte"));
        QCOMPARE(dialog.Model().pictureTag, pictureTag);
        // The picture is not beside the untitled document: the sketch is
        // empty but has the tag's size, and the dialog goes on.
        QCOMPARE(dialog.Model().picture, (PictureSize{60, 40}));
        QVERIFY(dialog.Sketch->Picture().isNull());
        dialog.OkBtn->click();
    });
    TextCommands* commands = TextCommands::Of(w.form);
    // The re-edit command is run for the MAP tag at the caret; its handler above records how many
    // zones the dialog listed.
    QVERIFY(Commande1Click(w.Doc(), commands->TagText(), commands->Registry(), "MAP"));
    QCOMPARE(zonesShown, 2);
    // OK without changes must write back exactly the text that was read.
    QCOMPARE(w.Text(), text);
    w.Doc().Undo();
    QCOMPARE(w.Text(), text);
    // The undo puts the replaced map back selected, as the command had narrowed it.
    QCOMPARE(w.Doc().Memo1().SelStart(), 14);
    QCOMPARE(w.Doc().Memo1().SelLength(), static_cast<int>(map.size()));
    QVERIFY(!w.Doc().UndoPossible());
    // Modifying a zone and putting it back with its own link.
    WhenModal([&](TMapFrm& dialog) {
        CloseAtEnd closing{dialog};
        dialog.ZoneList->setCurrentRow(1);
        dialog.ModifyZone(1);
        QCOMPARE(dialog.BoxLabels[2]->text(), QStringLiteral("Rayon:"));
        // For a circle the third box is the radius and the fourth box is hidden.
        QVERIFY(dialog.Boxes[3]->isHidden());
        dialog.Boxes[0]->setValue(0);
        // ZoneLink::Existing keeps the zone's own TARGET and HREF, which the search below expects
        // unchanged.
        dialog.AddZone(ZoneLink::Existing);
        dialog.OkBtn->click();
    });
    // The caret left by the previous step is still inside the map, so the same re-edit reopens it.
    QVERIFY(Commande1Click(w.Doc(), commands->TagText(), commands->Registry(), "MAP"));
    // After the first box was set to 0, the circle is expected to come back with COORDS 15,20,15.
    QVERIFY(w.Text().find("  <AREA SHAPE=\"CIRCLE\" COORDS=\"15,20,15\" TARGET=\"_top\" "
                          "HREF=\"a.htm\">\r\n</MAP>") != std::string::npos);
}

void MapDialogTest::enterInACoordinateBoxAppliesItAndStays() {
    // A zone taken back for modification, its radius typed and confirmed
    // with Enter: the radius is applied and the dialog stays open, so the
    // zone can be added again instead of being lost by an "OK".
    const std::string map = "<MAP NAME=\"m\">\r\n"
                            "  <AREA SHAPE=\"CIRCLE\" COORDS=\"20,20,15\" HREF=\"a.htm\">\r\n"
                            "</MAP>\r\n"
                            "<IMG SRC=\"plan.png\" WIDTH=\"60\" HEIGHT=\"40\" USEMAP=\"#m\">";
    MapWindow w(map);
    // The map starts at offset 0, so offset 2 is inside "<MAP".
    w.Doc().Memo1().SetSelection(2, 0); // inside "MAP"
    bool stayedOpen = false;
    WhenModal([&stayedOpen](TMapFrm& dialog) {
        CloseAtEnd closing{dialog};
        dialog.ZoneList->setCurrentRow(0);
        dialog.ModifyZone(0);
        QSpinBox* radius = dialog.Boxes[2];
        radius->selectAll();
        // The radius is typed key by key so the spin box sees the keys a user would press.
        QTest::keyClicks(radius, QStringLiteral("10"));
        QTest::keyClick(radius, Qt::Key_Return);
        // Read right after Enter, before OK is clicked, so it shows whether Enter closed the
        // dialog.
        stayedOpen = dialog.isVisible();
        QCOMPARE(radius->value(), 10);
        // The model's third box must hold 10 already, so Enter applied the value without a click
        // elsewhere.
        QCOMPARE(dialog.Model().boxes[2], 10);
        dialog.AddZone(ZoneLink::Existing);
        dialog.OkBtn->click();
    });
    TextCommands* commands = TextCommands::Of(w.form);
    // The radius of 10 is expected back with the centre written as 15,15.
    QVERIFY(Commande1Click(w.Doc(), commands->TagText(), commands->Registry(), "MAP"));
    QVERIFY(stayedOpen);
    QVERIFY(w.Text().find("  <AREA SHAPE=\"CIRCLE\" COORDS=\"15,15,10\" HREF=\"a.htm\">\r\n") !=
            std::string::npos);
}

void MapDialogTest::nameAndPictureQuestions() {
    MapWindow w("");
    w.PickPictureSavingFirst();
    // A third file answer for the second QuickPicture call below, which picks the same picture
    // again.
    w.chooser.results.push_back({w.picture});
    WhenModal([&](TMapFrm& dialog) {
        CloseAtEnd closing{dialog};
        // With an empty name OK is refused and the prompt's last message is kMapNameNeeded.
        dialog.OkBtn->click(); // no name: message 42, the dialog stays
        QVERIFY(dialog.isVisible());
        QCOMPARE(w.prompt.shown.back().first, std::string(kMapNameNeeded));
        dialog.QuickPicture();
        dialog.ChooseShape(MapShapeKind::Circle);
        Drag(dialog.Sketch, {5, 5}, {40, 36});
        // A circle dragged from (5, 5) to (40, 36) is expected to show a radius of 15.
        QCOMPARE(dialog.Boxes[2]->value(), 15);
        dialog.AddZone(ZoneLink::None);
        // Another picture with zones drawn: question 44, "Non" keeps them.
        w.prompt.QueueAnswer(Answer::No);
        dialog.QuickPicture();
        QCOMPARE(w.prompt.shown.back().first, std::string(kPictureReplaceQuestion));
        QCOMPARE(dialog.ZoneList->count(), 1);
        // The zone's events: the eight a zone takes are offered.
        WhenModal([](TEventsFrm& events) {
            CloseAtEnd closingEvents{events};
            // onHelp is among the events a zone takes and onKeyDown is not; each button's enabled
            // state shows this.
            QVERIFY(events.EventButton(ScriptEventNumber("onHelp"))->isEnabled());
            QVERIFY(!events.EventButton(ScriptEventNumber("onKeyDown"))->isEnabled());
            events.EventButton(ScriptEventNumber("onClick"))->click();
            events.Edit1->setText(QStringLiteral("f()"));
            events.OkBtn->click();
        });
        dialog.ZoneList->setCurrentRow(0);
        dialog.EditZoneEvents(0);
        // The zone text then carries the event after two spaces, in this exact form.
        QCOMPARE(
            dialog.ZoneList->item(0)->text(),
            QStringLiteral("<AREA SHAPE=\"CIRCLE\" COORDS=\"20,20,15\" NOHREF  onClick=\"f()\">"));
        // The zone list's Delete key.
        dialog.ZoneList->setCurrentRow(0);
        QTest::keyClick(dialog.ZoneList, Qt::Key_Delete);
        QCOMPARE(dialog.ZoneList->count(), 0);
        // Clearing everything is expected to drop the picture tag as well as the zones.
        dialog.EffacerToutBtn->click();
        QVERIFY(dialog.Model().pictureTag.empty());
        dialog.reject();
    });
    // The dialog was rejected, so the empty document must stay empty.
    w.MapAction()->trigger();
    QCOMPARE(w.Text(), std::string());
}

// A selection that is one picture tag becomes the new map's picture; the
// image dialog re-reads it, and its tag replaces it after question 44.
void MapDialogTest::pictureWithParametersRereadsTheTag() {
    const std::string tag = "<IMG SRC=\"nulle-part.png\" WIDTH=\"60\" HEIGHT=\"40\">";
    MapWindow w("x " + tag + " y");
    // "x " is 2 characters, so this selects exactly the picture tag.
    w.Doc().Memo1().SetSelection(2, static_cast<int>(tag.size()));
    WhenModal([&](TMapFrm& dialog) {
        CloseAtEnd closing{dialog};
        QCOMPARE(dialog.Model().pictureTag, tag);
        // An outline is set on the model directly so AddZone has a zone without a drag.
        dialog.Model().SetOutline({MapShapeKind::Rectangle, 1, 2, 3, 4, 0});
        dialog.AddZone(ZoneLink::None);
        QCOMPARE(dialog.ZoneList->count(), 1);
        // No CloseAtEnd here: the image dialog is closed by its own OK click.
        WhenModal([&](TImgSrcFrm& image) {
            QCOMPARE(image.MainBox->currentText(), QStringLiteral("nulle-part.png"));
            QVERIFY(image.MapBox->isHidden());
            QVERIFY(!image.ScriptBtn->isEnabled());
            image.MainBox->setCurrentText(QString::fromStdString(w.picture));
            image.OkBtn->click();
        });
        // Yes to the replace question drops the zone added above, so the list is expected to be
        // empty afterwards.
        w.prompt.QueueAnswer(Answer::Yes); // question 44: the zone goes
        dialog.PictureWithParameters();
        QCOMPARE(w.prompt.shown.back().first, std::string(kPictureReplaceQuestion));
        QVERIFY(dialog.Model().pictureTag.starts_with("<IMG SRC=\"" + w.picture + "\""));
        QCOMPARE(dialog.ZoneList->count(), 0);
        // The chosen picture exists in the test folder, so the sketch now holds an image, unlike
        // the missing one the selection named.
        QVERIFY(!dialog.Sketch->Picture().isNull());
        dialog.NameEdit->setText(QStringLiteral("m"));
        dialog.OkBtn->click();
    });
    w.MapAction()->trigger();
    // With no zones the map holds only its opening and closing lines, followed by the new picture
    // tag in place of the selected one.
    QVERIFY(w.Text().starts_with("x <MAP NAME=\"m\">\r\n</MAP>\r\n<IMG SRC=\"" + w.picture));
    QVERIFY(w.Text().ends_with(" USEMAP=\"#m\"> y"));
}

void MapDialogTest::cellEditorItemPutsTheMapIn() {
    MapWindow w("");
    std::vector<std::string> history;
    TCelluleFrm* cell = nullptr;
    TCelluleFrm::Insertions insertions;
    // cell is read only when the menu item runs, by which time it points at the dialog built
    // below; the lambda captures it by reference for that reason.
    insertions.imageMap = [&] { return AskImageMapCellText(w.form, cell); };
    TCelluleFrm dialog({w.prompt, "SansNom.html", {}, history, {}, insertions}, CellPageFields{}, 0,
                       {});
    cell = &dialog;
    dialog.Memo1->setPlainText(QStringLiteral("avant "));
    dialog.Memo1->moveCursor(QTextCursor::End);
    QAction* item = nullptr;
    // The menu item is found by its visible text; if none matches, item stays null and the check
    // below fails.
    for (QAction* action : dialog.SpecialisesMenu->actions())
        if (action->text() == QStringLiteral("Image en coordonnées"))
            item = action;
    QVERIFY(item && item->isEnabled());
    WhenModal([](TMapFrm& map) {
        CloseAtEnd closing{map};
        // Inside the cell editor the map dialog is expected not to insert into the document
        // itself.
        QVERIFY(!map.Model().insert);
        map.NameEdit->setText(QStringLiteral("carte"));
        map.OkBtn->click();
    });
    item->trigger();
    // The cell editor's text is expected with "\n" line ends, while the document gets "\r\n".
    QCOMPARE(dialog.Memo1->toPlainText(), QStringLiteral("avant <MAP NAME=\"carte\">\n</MAP>\n"));
    QCOMPARE(w.Text(), std::string()); // nothing went into the document
}

QTEST_MAIN(MapDialogTest)
#include "map_dialog_test.moc"
