// The frameset designer in the window: a split page written as one undo
// step, the frame properties dialog in its three uses, and the floating
// frame of an unsplit page.
#include "dialog_window.h"
#include "when_modal.h"

#include "dialogs/frames/frame_design.h"
#include "dialogs/frames/frame_dialog.h"
#include "dialogs/frames/frame_properties_dialog.h"
#include "dialogs/frames/frame_sketch_widget.h"
#include "scripting/events_dialog.h"
#include "widgets/spin_text_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

using namespace qm;
using namespace qm::ui;

namespace {

using test::WhenModal;

// A check that fails inside a dialog returns early: the dialog still closes.
struct CloseAtEnd {
    // Rejects the dialog if it is still open when the handler ends, so a failed check that leaves
    // the lambda early does not leave a modal dialog open with Trigger waiting on it.
    QDialog& dialog;
    ~CloseAtEnd() {
        if (dialog.isVisible())
            dialog.reject();
    }
};

// Fills the properties dialog of a frame and presses OK; the source is not
// beside the untitled document, so question 75 is answered Yes.
void FillFrame(test::DialogWindow& w, const QString& source, const QString& name) {
    // Source and name are captured by value, because the lambda runs later, after FillFrame has
    // returned.
    WhenModal([&w, source, name](TCadreFrm& frame) {
        CloseAtEnd closing{frame};
        frame.SourceBox->setCurrentText(source);
        frame.NameEdit->setText(name);
        // The answer is queued before the click, because the question is asked while OK is
        // handled.
        w.prompt.QueueAnswer(Answer::Yes);
        frame.OkBtn->click();
        QVERIFY(!frame.isVisible());
    });
}

} // namespace

class FrameDesignerTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void oneSplitWritesTheExactTextAsOneUndoStep();
    void sketchClicksAndSplitterDrags();
    void propertiesDialogChangesOneFramesSource();
    void unsplitPageWritesAFloatingFrame();
};

void FrameDesignerTest::oneSplitWritesTheExactTextAsOneUndoStep() {
    test::DialogWindow w("");
    WhenModal([&](TFrameFrm& dialog) {
        CloseAtEnd closing{dialog};
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Insérer des cadres"));
        // Delete is disabled until the page has been split.
        QVERIFY(!dialog.DeleteFrameBtn->isEnabled());
        // A vertical split writes COLS="50%,*" with two FRAME lines.
        dialog.SplitVerticalBtn->click();
        QVERIFY(dialog.DeleteFrameBtn->isEnabled());
        // A frame without source or name: message 49, the designer stays.
        dialog.OkBtn->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(w.prompt.shown.back().first, std::string(kFramesSourceAndNameNeeded));

        // FillFrame only registers the handler; the button click after it opens the dialog for the
        // current frame.
        FillFrame(w, QStringLiteral("menu.htm"), QStringLiteral("menu"));
        dialog.FramePropertiesBtn->click();
        // Makes the second frame current so the next properties dialog edits it.
        dialog.Tree().SetCurrent(*dialog.Tree().Root().second);
        FillFrame(w, QStringLiteral("main.htm"), QStringLiteral("main"));
        dialog.FramePropertiesBtn->click();
        // The events go into the frameset.
        WhenModal([](TEventsFrm& events) {
            CloseAtEnd closingEvents{events};
            // onResize is offered for a frameset, and onKeyDown is not.
            QVERIFY(events.EventButton(ScriptEventNumber("onResize"))->isEnabled());
            QVERIFY(!events.EventButton(ScriptEventNumber("onKeyDown"))->isEnabled());
            events.EventButton(ScriptEventNumber("onLoad"))->click();
            events.Edit1->setText(QStringLiteral("init()"));
            events.OkBtn->click();
        });
        dialog.ScriptBtn->click();
        dialog.OkBtn->click();
    });
    w.Trigger("Frame1");
    QCOMPARE(w.Text(), std::string("<FRAMESET COLS=\"50%,*\" onLoad=\"init()\">\r\n"
                                   "  <FRAME NAME=\"menu\" SRC=\"menu.htm\">\r\n"
                                   "  <FRAME NAME=\"main\" SRC=\"main.htm\">\r\n"
                                   "</FRAMESET>\r\n"));
    // One Undo empties the document and puts the caret at 0, with no step left.
    w.Doc().Undo();
    QCOMPARE(w.Text(), std::string());
    QCOMPARE(w.Doc().Memo1().SelStart(), 0);
    QVERIFY(!w.Doc().UndoPossible());
}

void FrameDesignerTest::sketchClicksAndSplitterDrags() {
    test::DialogWindow w("");
    WhenModal([&](TFrameFrm& dialog) {
        CloseAtEnd closing{dialog};
        FrameTree& tree = dialog.Tree();
        // The tree is measured in the sketch's pixels, which is why a 20 pixel drag below changes
        // firstSize by exactly 20.
        QCOMPARE(tree.Width(), dialog.Sketch->width());
        // A horizontal split gives Root().first as the top frame and Root().second as the bottom
        // one.
        dialog.Split(SplitDirection::Horizontal);
        const FrameNode& top = *tree.Root().first;
        const FrameNode& bottom = *tree.Root().second;
        QTest::mouseClick(dialog.Sketch, Qt::LeftButton, {},
                          dialog.Sketch->NodeRect(bottom).center());
        QCOMPARE(&tree.Current(), &bottom);
        // Dragging the splitter 20 pixels down.
        const QPoint grip = QPoint(10, dialog.Sketch->NodeRect(top).bottom() + 2);
        const int before = tree.Root().firstSize;
        QTest::mousePress(dialog.Sketch, Qt::LeftButton, {}, grip);
        // The move is built by hand with Qt::LeftButton among its held buttons, so the sketch sees
        // a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(0, 20)),
                         dialog.Sketch->mapToGlobal(QPointF(grip + QPoint(0, 20))), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(dialog.Sketch, &move);
        QTest::mouseRelease(dialog.Sketch, Qt::LeftButton, {}, grip + QPoint(0, 20));
        QCOMPARE(tree.Root().firstSize, before + 20);
        // Dragging the splitter does not change which frame is current.
        QCOMPARE(&tree.Current(), &bottom);
        // The pop-up menu's items follow the buttons.
        const QList<QAction*> items = dialog.SketchMenu->actions();
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[2]->text(), QStringLiteral("&Effacer"));
        // The third of the four menu items removes the only split, leaving the page unsplit.
        items[2]->trigger();
        QVERIFY(!tree.IsSplit());
        // Rejecting the designer writes nothing, so the document stays empty.
        dialog.reject();
    });
    w.Trigger("Frame1");
    QCOMPARE(w.Text(), std::string());
}

void FrameDesignerTest::propertiesDialogChangesOneFramesSource() {
    test::DialogWindow w("");
    WhenModal([&](TFrameFrm& dialog) {
        CloseAtEnd closing{dialog};
        dialog.Split(SplitDirection::Horizontal);
        FrameTree& tree = dialog.Tree();
        // The first frame's record is set directly, and the dialog must then show the stored
        // source.
        tree.Root().first->properties.Name = "haut";
        tree.Root().first->properties.Src = "ancien.htm";
        WhenModal([&](TCadreFrm& frame) {
            CloseAtEnd closingFrame{frame};
            QCOMPARE(frame.windowTitle(), QStringLiteral("Propriétés du cadre"));
            // A frame of a split page gets two tabs, with no-resize and border colour controls but
            // no width percent check.
            QCOMPARE(frame.Pages->count(), 2);
            QVERIFY(frame.NoResizeCheck && frame.BorderColourBtn && !frame.WidthPercentCheck);
            QCOMPARE(frame.SourceBox->currentText(), QStringLiteral("ancien.htm"));
            // Typing starts in "Fichier source", the page's first field.
            QVERIFY(frame.focusWidget() == frame.SourceBox ||
                    frame.focusWidget() == frame.SourceBox->lineEdit());
            QCOMPARE(frame.MarginHeightBox->Text(), QStringLiteral("16"));
            // An empty source makes OK show a message and keep the dialog open.
            frame.SourceBox->setCurrentText(QString());
            frame.OkBtn->click(); // message 38
            QVERIFY(frame.isVisible());
            QCOMPARE(w.prompt.shown.back().first, std::string(kFrameSourceAndNameNeeded));
            frame.SourceBox->setCurrentText(QStringLiteral("nouveau.htm"));
            frame.HeightBox->SetText(QStringLiteral("100"));
            // A margin width typed as -2 is stored as 10, as checked below.
            frame.MarginWidthBox->SetText(QStringLiteral("-2"));
            w.prompt.QueueAnswer(Answer::Yes);
            frame.OkBtn->click();
        });
        // Opens the dialog for the current frame, which the checks on Root().first show to be the
        // first child.
        dialog.FrameProperties();
        const TFrameProperties& top = tree.Root().first->properties;
        QCOMPARE(top.Src, std::string("nouveau.htm"));
        QCOMPARE(top.FixedHeight, 100);
        QCOMPARE(top.MarginWidth, 10);
        // The other frame keeps the default record.
        QCOMPARE(tree.Root().second->properties, kDefaultFrameProperties);

        // The frameset's own page.
        WhenModal([](TCadreFrm& set) {
            CloseAtEnd closingSet{set};
            QCOMPARE(set.windowTitle(), QStringLiteral("Propriétés additionnelles des cadres"));
            QVERIFY(!set.Pages && !set.NameEdit);
            set.FrameSpacingBox->SetText(QStringLiteral("-3"));
            set.BorderCheck->setChecked(false);
            set.OkBtn->click();
        });
        dialog.FramesetProperties();
        QCOMPARE(tree.Root().properties.FrameSpacing, -3);
        QVERIFY(!tree.Root().properties.FrameBorder);
        // Rejected, so nothing is written.
        dialog.reject();
    });
    w.Trigger("Frame1");
}

void FrameDesignerTest::unsplitPageWritesAFloatingFrame() {
    test::DialogWindow w("<P>contenu</P>");
    // Selects "contenu", which the floating frame will enclose.
    w.Doc().Memo1().SetSelection(3, 7);
    WhenModal([&](TFrameFrm& dialog) {
        CloseAtEnd closing{dialog};
        WhenModal([&](TCadreFrm& floating) {
            CloseAtEnd closingFloating{floating};
            QCOMPARE(floating.windowTitle(), QStringLiteral("Propriétés du cadre unique"));
            QVERIFY(!floating.NoResizeCheck && !floating.BorderColourBtn);
            // No alignment is checked when the dialog opens.
            QCOMPARE(floating.AlignGroup->checkedId(), -1);
            floating.SourceBox->setCurrentText(QStringLiteral("f.htm"));
            // The name is written as "fenetre", without its space and accent; alignment button 1
            // gives ALIGN=middle, and the width with percent off gives WIDTH=150.
            floating.NameEdit->setText(QStringLiteral("fen être"));
            floating.WidthBox->SetText(QStringLiteral("150"));
            floating.WidthPercentCheck->setChecked(false);
            floating.AlignGroup->button(1)->click();
            w.prompt.QueueAnswer(Answer::Yes);
            floating.OkBtn->click();
        });
        // Unsplit, the frame's properties are the floating frame's.
        dialog.FramePropertiesBtn->click();
        // "Effacer l'ensemble des cadres" is offered unsplit too and brings
        // the root's record back to the defaults.
        const TFrameProperties chosen = dialog.Tree().Root().properties;
        QVERIFY(dialog.DeleteFramesetBtn->isEnabled());
        dialog.DeleteFramesetBtn->click();
        QCOMPARE(dialog.Tree().Root().properties, kDefaultFrameProperties);
        dialog.Tree().Root().properties = chosen;
        dialog.OkBtn->click();
    });
    w.Trigger("Frame1");
    QCOMPARE(w.Text(), std::string("<P><IFRAME SRC=\"f.htm\" NAME=\"fenetre\" ALIGN=middle "
                                   "WIDTH=150>contenu</IFRAME></P>"));
    // Undo restores the text and the original selection (3, 7).
    w.Doc().Undo();
    QCOMPARE(w.Text(), std::string("<P>contenu</P>"));
    QCOMPARE(w.Doc().Memo1().SelStart(), 3);
    QCOMPARE(w.Doc().Memo1().SelLength(), 7);
}

QTEST_MAIN(FrameDesignerTest)
#include "frame_designer_test.moc"
