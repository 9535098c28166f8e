// The embedded module, background sound and banner commands from their
// menus: exact text on an empty or selected document, one undo each, the
// source checks and the fields' corrections.

#include "dialog_window.h"
#include "dialogs/media/embed_dialog.h"
#include "dialogs/media/marquee_dialog.h"
#include "dialogs/media/marquee_preview.h"
#include "dialogs/media/media_source_check.h"
#include "dialogs/source_file_check.h"
#include "help/help_viewer.h"
#include "text/attribute_readers.h"
#include "when_modal.h"
#include "widgets/dialog_fields.h"
#include "widgets/spin_text_box.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

using namespace qm;
using namespace qm::ui;

namespace {

using test::HelpPage;
using test::WhenModal;

using Window = test::DialogWindow;

// The box is emptied, then the text is typed key by key so the box's corrections on typing run,
// such as 250 becoming 100 for the volume.
void Type(SpinTextBox* box, const QString& text) {
    box->SetText(QString());
    QTest::keyClicks(box, text);
}

} // namespace

class MediaDialogsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void menus();
    void embeddedModuleChecksItsSourceAndGoesInAtTheCaret();
    void embeddedModuleFields();
    void backgroundSound();
    void marqueeWrapsTheSelection();
    void marqueeFieldsAndSketch();
};

void MediaDialogsTest::menus() {
    Window w("");
    QMenu* specialises = w.form.MenuNamed(QStringLiteral("Specialise1"));
    QMenu* extensions = w.form.MenuNamed(QStringLiteral("Extensions1"));
    QVERIFY(specialises && extensions);
    QCOMPARE(extensions->title(), QStringLiteral("E&xtensions"));
    // The embedded module is under the first menu; banner and background sound are under the
    // second.
    QVERIFY(specialises->actions().contains(w.form.findChild<QAction*>("ModuleEnch1")));
    for (const char* name : {"Banderole1", "Sonetmusique1"})
        QVERIFY(extensions->actions().contains(w.form.findChild<QAction*>(QLatin1String(name))));
}

void MediaDialogsTest::embeddedModuleChecksItsSourceAndGoesInAtTheCaret() {
    Window w("ab");
    // Selects the "b" of "ab"; the tag is expected at offset 1 with the "b" kept after it.
    w.Doc().Memo1().SetSelection(1, 1);
    WhenModal([&w](TEmbedFrm& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Module enchassé <EMBED>"));
        QVERIFY(dialog.ScriptBtn);
        // The embedded module dialog has a script button and no repeat field; the background sound
        // dialog below is the reverse.
        QVERIFY(!dialog.RepeatEdit);
        QVERIFY(HelpPage(dialog).endsWith(QStringLiteral("aide/qmark/module-enchasse.html")));
        // No source: told, the dialog stays.
        dialog.OkBtn->click();
        QVERIFY(dialog.isVisible());
        // With no source OK is refused, and the message is shown with the information icon.
        QCOMPARE(w.prompt.shown.back().first, std::string(kMediaSourceNeeded));
        QCOMPARE(w.prompt.shown.back().second, MessageIcon::Information);
        // A file that is not there: No stays, Yes goes on.
        dialog.Source->Box->setCurrentText(QStringLiteral("son.mid"));
        // No to the missing file question keeps the dialog open; the Yes queued next lets OK go
        // on.
        w.prompt.QueueAnswer(Answer::No);
        dialog.OkBtn->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(w.prompt.shown.back().first, std::string(kMissingSourceQuestion));
        w.prompt.QueueAnswer(Answer::Yes);
        dialog.OkBtn->click();
    });
    w.Trigger("ModuleEnch1");
    // The selection was collapsed first: the tag goes in before "b".
    QCOMPARE(w.Text(), std::string("a<EMBED SRC=\"son.mid\" WIDTH=145 HEIGHT=60>b"));
    // One undo must bring back "ab".
    w.ExpectOneUndo("ab");

    // The source went into the page's history.
    WhenModal([](TEmbedFrm& dialog) {
        // The source used last is expected as the first entry of the source box.
        QCOMPARE(dialog.Source->Box->itemText(0), QStringLiteral("son.mid"));
        dialog.AnnulerBtn->click();
    });
    w.Trigger("ModuleEnch1");
    // Cancel leaves the text as it was.
    QCOMPARE(w.Text(), std::string("ab"));
}

void MediaDialogsTest::embeddedModuleFields() {
    Window w("");
    WhenModal([&w](TEmbedFrm& dialog) {
        // Defaults: width 145, height 60, volume 60.
        QCOMPARE(dialog.WidthEdit->Text(), QStringLiteral("145"));
        QCOMPARE(dialog.HeightEdit->Text(), QStringLiteral("60"));
        QCOMPARE(dialog.VolumeEdit->Text(), QStringLiteral("60"));
        // Ticking the small console sets the height to 16, and unticking it brings back 60.
        dialog.SmallConsoleBox->setChecked(true);
        QCOMPARE(dialog.HeightEdit->Text(), QStringLiteral("16"));
        dialog.SmallConsoleBox->setChecked(false);
        QCOMPARE(dialog.HeightEdit->Text(), QStringLiteral("60"));
        dialog.SmallConsoleBox->setChecked(true);
        Type(dialog.VolumeEdit, QStringLiteral("250"));
        QCOMPARE(dialog.VolumeEdit->Text(), QStringLiteral("100"));
        // A letter is refused and leaves the border empty.
        Type(dialog.BorderEdit, QStringLiteral("x"));
        QCOMPARE(dialog.BorderEdit->Text(), QString());
        Type(dialog.BorderEdit, QStringLiteral("2"));
        Type(dialog.WidthEdit, QStringLiteral("320"));
        dialog.AlignGroup->button(static_cast<int>(EmbedAlign::Middle))->click();
        dialog.AutoStartBox->setChecked(true);
        // The onLoad entry is set directly in the dialog's event table, with no events dialog
        // opened.
        dialog.Events.Entry(ScriptEventNumber("onLoad")) = "go()";
        dialog.Source->Box->setCurrentText(QStringLiteral("film.avi"));
        // Yes answers the missing file question for "film.avi".
        w.prompt.QueueAnswer(Answer::Yes);
        dialog.OkBtn->click();
    });
    w.Trigger("ModuleEnch1");
    // The attribute order is fixed: SRC, BORDER, VOLUME, WIDTH, HEIGHT, ALIGN, AUTOSTART,
    // CONTROLS, then events.
    QCOMPARE(w.Text(),
             std::string("<EMBED SRC=\"film.avi\" BORDER=2 VOLUME=100 WIDTH=320 HEIGHT=16 "
                         "ALIGN=\"middle\" AUTOSTART=true CONTROLS=SMALLCONSOLE onLoad=\"go()\">"));
    w.ExpectOneUndo("");
}

void MediaDialogsTest::backgroundSound() {
    Window w("");
    // The background sound command opens the same TEmbedFrm type with another title and without
    // the script button or width field.
    WhenModal([&w](TEmbedFrm& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Son d'arrière-plan"));
        QVERIFY(!dialog.ScriptBtn);
        QVERIFY(!dialog.WidthEdit);
        QCOMPARE(dialog.findChild<QTabWidget*>()->tabText(0), QStringLiteral("Général"));
        QVERIFY(HelpPage(dialog).endsWith(QStringLiteral("aide/qmark/son-arriere-plan.html")));
        QCOMPARE(dialog.RepeatEdit->Text(), QStringLiteral("1"));
        // Leaving the field empties a 0.
        Type(dialog.RepeatEdit, QStringLiteral("0"));
        QCOMPARE(dialog.RepeatEdit->Text(), QStringLiteral("0"));
        // A focus-out event is sent directly so the correction on leaving the field runs without
        // moving real focus.
        QFocusEvent leave(QEvent::FocusOut);
        QApplication::sendEvent(dialog.RepeatEdit, &leave);
        QCOMPARE(dialog.RepeatEdit->Text(), QString());
        // -1 is kept and written as LOOP=-1.
        Type(dialog.RepeatEdit, QStringLiteral("-1"));
        dialog.Source->Box->setCurrentText(QStringLiteral("son.wav"));
        w.prompt.QueueAnswer(Answer::Yes);
        dialog.OkBtn->click();
    });
    w.Trigger("Sonetmusique1");
    QCOMPARE(w.Text(), std::string("<BGSOUND SRC=\"son.wav\" LOOP=-1>"));
    w.ExpectOneUndo("");
}

void MediaDialogsTest::marqueeWrapsTheSelection() {
    Window w("Bienvenue");
    // "Bienvenue" is 9 characters, so the whole text is selected and ends up between the tags.
    w.Doc().Memo1().SetSelection(0, 9);
    WhenModal([](TMarqueeFrm& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Bannière"));
        QVERIFY(HelpPage(dialog).endsWith(QStringLiteral("aide/qmark/banniere.html")));
        dialog.OkBtn->click();
    });
    w.Trigger("Banderole1");
    QCOMPARE(w.Text(), std::string("<MARQUEE>Bienvenue</MARQUEE>"));
    w.ExpectOneUndo("Bienvenue");

    w.Doc().Memo1().SetSelection(0, 9);
    WhenModal([](TMarqueeFrm& dialog) {
        // A text colour wraps the banner in a FONT element rather than adding an attribute to
        // MARQUEE.
        dialog.TextColourBtn->SetColour(HtmlColorToColor("#FF0000"));
        dialog.OkBtn->click();
    });
    w.Trigger("Banderole1");
    QCOMPARE(w.Text(), std::string("<FONT COLOR=\"#FF0000\"><MARQUEE>Bienvenue</MARQUEE></FONT>"));
    w.ExpectOneUndo("Bienvenue");

    // On an empty document the element surrounds the caret.
    Window empty("");
    WhenModal([](TMarqueeFrm& dialog) { dialog.OkBtn->click(); });
    empty.Trigger("Banderole1");
    QCOMPARE(empty.Text(), std::string("<MARQUEE></MARQUEE>"));
    empty.ExpectOneUndo("");
}

void MediaDialogsTest::marqueeFieldsAndSketch() {
    Window w("x");
    w.Doc().Memo1().SetSelection(0, 1);
    WhenModal([](TMarqueeFrm& dialog) {
        // The preview runs while the dialog is open and is expected to stop once OK is clicked.
        QVERIFY(dialog.Preview->Running());
        QVERIFY(dialog.WidthPercentBox->isChecked());
        // An amount of 0 is emptied as it is typed.
        Type(dialog.AmountEdit, QStringLiteral("0"));
        QCOMPARE(dialog.AmountEdit->Text(), QString());
        Type(dialog.AmountEdit, QStringLiteral("6"));
        Type(dialog.DelayEdit, QStringLiteral("20"));
        // Without "%" the width may exceed 100; ticking it brings it back.
        dialog.WidthPercentBox->setChecked(false);
        Type(dialog.WidthEdit, QStringLiteral("640"));
        QCOMPARE(dialog.WidthEdit->Text(), QStringLiteral("640"));
        dialog.WidthPercentBox->setChecked(true);
        QCOMPARE(dialog.WidthEdit->Text(), QStringLiteral("100"));
        // A height of 150 is emptied as it is typed.
        Type(dialog.HeightEdit, QStringLiteral("150"));
        QCOMPARE(dialog.HeightEdit->Text(), QString());
        dialog.BehaviorGroup->button(static_cast<int>(MarqueeBehavior::Slide))->click();
        dialog.DirectionGroup->button(static_cast<int>(MarqueeDirection::Right))->click();
        dialog.AlignGroup->button(static_cast<int>(MarqueeAlign::Center))->click();
        dialog.BackgroundBtn->SetColour(HtmlColorToColor("#FFFFFF"));
        // The sketch moves to the right.
        QTRY_VERIFY(dialog.Preview->Motion().heading == 1);
        const int before = dialog.Preview->Motion().position;
        // The position must grow from the value read just before, so the sketch is moving.
        QTRY_VERIFY(dialog.Preview->Motion().position > before);
        dialog.OkBtn->click();
        QVERIFY(!dialog.Preview->Running());
    });
    w.Trigger("Banderole1");
    // The width is written with "%" because the box is ticked again, and the text stays between
    // the tags.
    QCOMPARE(w.Text(), std::string("<MARQUEE BGCOLOR=\"#FFFFFF\" BEHAVIOR=SLIDE DIRECTION=RIGHT "
                                   "ALIGN=center SCROLLDELAY=20 WIDTH=100%>x</MARQUEE>"));
    w.ExpectOneUndo("x");
}

QTEST_MAIN(MediaDialogsTest)
#include "media_dialogs_test.moc"
