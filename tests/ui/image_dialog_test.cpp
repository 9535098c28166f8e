// The image dialog from the "Communs" menu, from the re-edit entry of the
// context menu and for another dialog, with its preview.

#include "dialog_window.h"
#include "dialogs/forms/form_dialog.h"
#include "dialogs/image_commands.h"
#include "dialogs/image_dialog.h"
#include "dialogs/source_file_check.h"
#include "dialogs/video_extension_dialog.h"
#include "scripting/events_dialog.h"
#include "text/tag_reedit.h"
#include "textcommands/text_commands.h"
#include "when_modal.h"
#include "widgets/spin_text_box.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QStyle>
#include <QtTest>

#include <fstream>
#include <functional>
#include <type_traits>

using namespace qm;
using namespace qm::ui;

namespace {

// Adds Reedit, which runs the re-edit command for the IMG tag at the caret through the form's text
// commands and fails the test if that command returns false.
struct Window : test::DialogWindow {
    using DialogWindow::DialogWindow;
    void Reedit() {
        TextCommands& commands = *TextCommands::Of(form);
        QVERIFY(Commande1Click(Doc(), commands.TagText(), commands.Registry(), "IMG"));
    }
};

using test::WhenModal;

// Saves a PNG of the given size filled with one colour and returns its path, so the dialog reads a
// real picture with a known width and height.
QString SavePicture(const test::TempFolder& folder, const char* name, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString path = QString::fromStdString(folder.Path(name));
    picture.save(path, "PNG");
    return path;
}

} // namespace

class ImageDialogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void newImageIsOneStep();
    void emptyMainImageKeepsDialogOpen();
    void reeditShowsFieldsAndWritesTheSameText();
    void reeditInUtf8DocumentKeepsAccents();
    void previewTakesTheNaturalSize();
    void formImageOutsideFormOpensTheFormDialog();
    void formImageInsideFormOpensNoFormDialog();
    void videoExtensionAndClearAll();
    void otherDialogsGetTheTagOnly();
    void scriptOffersTheImageEvents();
    void scriptFunctionButtonWritesIntoTheHead();
    void alignmentBoxFitsEveryItem();
};

void ImageDialogTest::newImageIsOneStep() {
    Window w("ab");
    // Caret between "a" and "b" with no selection, so the tag goes between them.
    w.Doc().Memo1().SetSelection(1, 0);
    w.prompt.QueueAnswer(Answer::Yes); // a.gif does not exist
    // The handler is set up before the trigger below opens the dialog, because a modal dialog
    // blocks until it is closed.
    WhenModal([](TImgSrcFrm& dialog) {
        QVERIFY(dialog.ScriptBtn);
        QVERIFY(!dialog.MapBox->isHidden());
        QCOMPARE(dialog.BorderEdit->Text(), QStringLiteral("0"));
        QCOMPARE(dialog.Alignment(), ImageAlign::Bottom);
        dialog.MainBox->setCurrentText(QStringLiteral("a.gif"));
        dialog.OkBtn->click();
    });
    w.Trigger("Image1");
    // The path is written in quotes, and the default border is written as BORDER=0 even though the
    // test never touched it.
    QCOMPARE(w.Text(), std::string("a<IMG SRC=\"a.gif\" BORDER=0>b"));
    // The only message is the question about the missing file.
    QCOMPARE(w.prompt.shown.size(), std::size_t{1});
    w.Doc().Undo();
    QCOMPARE(w.Text(), std::string("ab"));
    // One undo removes the whole insertion, which shows that it was a single step.
    QVERIFY(!w.Doc().UndoPossible());
}

void ImageDialogTest::emptyMainImageKeepsDialogOpen() {
    Window w("");
    // OK with an empty main image shows the path message and leaves the dialog open, and "Annuler"
    // then writes nothing.
    WhenModal([&w](TImgSrcFrm& dialog) {
        dialog.OkBtn->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(w.prompt.shown.back().first, std::string(kImagePathNeeded));
        dialog.AnnulerBtn->click();
    });
    w.Trigger("Image1");
    QCOMPARE(w.Text(), std::string());
}

void ImageDialogTest::reeditShowsFieldsAndWritesTheSameText() {
    // A tag that fills every field of the dialog, including an event handler, so the re-edit test
    // covers all of them.
    const std::string tag = "<IMG SRC=\"img/logo.gif\" LOWSRC=\"bas.gif\" BORDER=2 WIDTH=120 "
                            "HEIGHT=50% NAME=\"logo\" ALT=\"Notre logo\" HSPACE=4 VSPACE=0 "
                            "ALIGN=absmiddle DYNSRC=\"film.avi\" LOOP=-1 CONTROLS ISMAP "
                            "onClick=\"clic()\">";
    const std::string page = "x " + tag + " y";
    Window w(page);
    // Offset 4 falls inside "<IMG" after the "x " prefix, so the re-edit finds this tag.
    w.Doc().Memo1().SetSelection(4, 0);
    for (int i = 0; i < 4; ++i)
        w.prompt.QueueAnswer(Answer::Yes); // neither picture exists
    WhenModal([](TImgSrcFrm& dialog) {
        QCOMPARE(dialog.MainBox->currentText(), QStringLiteral("img/logo.gif"));
        QCOMPARE(dialog.QuickBox->currentText(), QStringLiteral("bas.gif"));
        QCOMPARE(dialog.BorderEdit->Text(), QStringLiteral("2"));
        QCOMPARE(dialog.WidthEdit->Text(), QStringLiteral("120"));
        QCOMPARE(dialog.HeightEdit->Text(), QStringLiteral("50%"));
        QCOMPARE(dialog.NameEdit->text(), QStringLiteral("logo"));
        QCOMPARE(dialog.AltEdit->text(), QStringLiteral("Notre logo"));
        QCOMPARE(dialog.HSpaceEdit->text(), QStringLiteral("4"));
        QCOMPARE(dialog.VSpaceEdit->text(), QStringLiteral("0"));
        QCOMPARE(dialog.Alignment(), ImageAlign::AbsMiddle);
        QVERIFY(dialog.MapBox->isChecked());
        // The handler is stored in Events under the number of its script event, not as a separate
        // field.
        QCOMPARE(dialog.Events.Entry(ScriptEventNumber("onClick")), std::string("clic()"));
        dialog.OkBtn->click();
    });
    w.Reedit();
    // OK with nothing changed writes the tag back exactly as it was, with attribute order and
    // spelling kept.
    QCOMPARE(w.Text(), page);

    // Changed through the dialog, then both steps undone one by one.
    WhenModal([](TImgSrcFrm& dialog) {
        // The alignment action is picked by the enum value used as an index, so the AlignItems
        // actions must follow the order of ImageAlign.
        dialog.AlignItems->actions().at(static_cast<int>(ImageAlign::Left))->trigger();
        dialog.MapBox->setChecked(false);
        dialog.OkBtn->click();
    });
    w.Doc().Memo1().SetSelection(4, 0);
    w.Reedit();
    std::string changed = page;
    // 9 is the length of "absmiddle" and 6 the length of " ISMAP", so this builds the text
    // expected after the two changes.
    changed.replace(changed.find("absmiddle"), 9, "left");
    changed.erase(changed.find(" ISMAP"), 6);
    QCOMPARE(w.Text(), changed);
    // After the rewrite the caret is left with no selection.
    QCOMPARE(w.Doc().Memo1().SelLength(), 0);
    w.Doc().Undo();
    QCOMPARE(w.Text(), page);
    // The second undo leaves the text the same because it undoes the first re-edit, which wrote
    // unchanged text but still counted as a step.
    w.Doc().Undo();
    QCOMPARE(w.Text(), page);
    QVERIFY(!w.Doc().UndoPossible());
}

void ImageDialogTest::reeditInUtf8DocumentKeepsAccents() {
    Window w("");
    EditorDocument& doc = w.Doc();
    doc.Memo1().SetFormat({TextEncoding::Utf8, false, LineEndStyle::CrLf});
    // Accents and the euro sign have Windows-1252 bytes; alpha has none: it
    // goes through the model as a numeric reference, is shown and written
    // back as the character.
    doc.InsertMarkup("<IMG SRC=\"a.gif\" BORDER=0 ALT=\"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xce\xb1\">",
                     {}, UndoInsert, false, true);
    // The insertion is taken out of the history, so only the re-edit can be undone.
    doc.ClearHistory();
    // Offset 3 falls inside "<IMG", so the re-edit picks up this tag.
    doc.Memo1().SetSelection(3, 0);
    w.prompt.QueueAnswer(Answer::Yes);
    QString shown;
    WhenModal([&shown](TImgSrcFrm& dialog) {
        shown = dialog.AltEdit->text();
        dialog.OkBtn->click();
    });
    w.Reedit();
    // The field shows the decoded characters, alpha included, and the written text is byte for
    // byte the UTF-8 that was inserted.
    QCOMPARE(shown, QString::fromUtf8("\u00e9t\u00e9 \u20ac \u03b1"));
    QCOMPARE(
        w.Text(),
        std::string("<IMG SRC=\"a.gif\" BORDER=0 ALT=\"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xce\xb1\">"));
}

void ImageDialogTest::previewTakesTheNaturalSize() {
    test::TempFolder folder;
    // The two pictures have different sizes, so the width field shows which picture is being
    // measured.
    const QString picture = SavePicture(folder, "petit.png", QSize(37, 23));
    const QString quick = SavePicture(folder, "rapide.png", QSize(12, 8));
    const QString broken = QString::fromStdString(folder.Path("casse.png"));
    // A file whose content is plain text cannot be decoded as an image.
    std::ofstream(folder.Path("casse.png")) << "pas une image";
    Window w("");
    WhenModal([&](TImgSrcFrm& dialog) {
        // Before any path is entered, the preview is hidden and the quick-image radio button
        // cannot be chosen.
        QVERIFY(dialog.Preview->isHidden());
        QVERIFY(!dialog.QuickRadio->isEnabled());
        dialog.MainBox->setCurrentText(picture);
        // Naming a readable picture fills the width and height from its pixel size, 37 by 23.
        QCOMPARE(dialog.WidthEdit->Text(), QStringLiteral("37"));
        QCOMPARE(dialog.HeightEdit->Text(), QStringLiteral("23"));
        QVERIFY(!dialog.Preview->isHidden());
        QVERIFY(dialog.MainRadio->isChecked());

        // The quick image shows with its size once it names a file.
        dialog.QuickBox->setCurrentText(quick);
        QVERIFY(dialog.QuickRadio->isEnabled());
        QVERIFY(dialog.QuickRadio->isChecked());
        // With the quick image chosen, its width of 12 replaces the main picture's 37.
        QCOMPARE(dialog.WidthEdit->Text(), QStringLiteral("12"));
        dialog.QuickBox->setCurrentText(QString());
        QVERIFY(!dialog.QuickRadio->isEnabled());
        QVERIFY(dialog.MainRadio->isChecked());

        // An unreadable width becomes the picture's own on leaving the box.
        dialog.WidthEdit->SetText(QStringLiteral("-3"));
        // The signal is emitted by hand to stand for leaving the field; the unreadable "-3" is
        // then replaced by the picture's width of 37.
        Q_EMIT dialog.WidthEdit->editingFinished();
        QCOMPARE(dialog.WidthEdit->Text(), QStringLiteral("37"));

        // A damaged picture leaves the preview empty and the sizes alone.
        dialog.MainBox->setCurrentText(broken);
        QVERIFY(dialog.Preview->isHidden());
        QCOMPARE(dialog.WidthEdit->Text(), QStringLiteral("37"));
        dialog.MainBox->setCurrentText(picture);
        dialog.OkBtn->click();
    });
    w.Trigger("Image1");
    // WIDTH and HEIGHT are written unquoted, and no message appears because both files exist.
    QCOMPARE(w.Text(), "<IMG SRC=\"" + picture.toStdString() + "\" BORDER=0 WIDTH=37 HEIGHT=23>");
    QVERIFY(w.prompt.shown.empty());
}

// Outside any form the form dialog opens on the new line: OK wraps it,
// "Annuler" leaves it selected; inside a form nothing more happens.
void ImageDialogTest::formImageOutsideFormOpensTheFormDialog() {
    // The image line the form dialog works on ends with CRLF; its length is the selection the form
    // dialog sees.
    const std::string line = "<INPUT TYPE=\"image\" SRC=\"ok.gif\" BORDER=0 ALT=\"Envoyer\">\r\n";
    // The first pass wraps the line in a form with OK; the second cancels the form dialog.
    for (const bool wrap : {true, false}) {
        Window w("ab");
        w.Doc().Memo1().SetSelection(1, 0);
        w.prompt.QueueAnswer(Answer::Yes);
        WhenModal([&w, &line, wrap](TImgSrcFrm& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Image de formulaire"));
            QVERIFY(dialog.MapBox->isHidden());
            QVERIFY(dialog.VideoBtn->isHidden());
            dialog.MainBox->setCurrentText(QStringLiteral("ok.gif"));
            dialog.AltEdit->setText(QStringLiteral("Envoyer"));
            // This nested handler runs when the image dialog's OK opens the form dialog; at that
            // point the new line is already inserted and selected.
            WhenModal([&w, &line, wrap](TFormeFrm& form) {
                QCOMPARE(w.Doc().Memo1().SelStart(), 1);
                QCOMPARE(w.Doc().Memo1().SelLength(), static_cast<int>(line.size()));
                form.ActionBox->setCurrentText(QStringLiteral("envoi.pl"));
                (wrap ? form.OkBtn : form.AnnulerBtn)->click();
            });
            dialog.OkBtn->click();
        });
        w.Trigger("ImageFormulaire1");
        if (wrap) {
            QCOMPARE(w.Text(),
                     "a<FORM ACTION=\"envoi.pl\" METHOD=POST>\r\n" + line + "\r\n</FORM>b");
            // After this undo, the wrap pass is in the same state as the cancel pass, so the
            // checks below hold for both.
            w.Doc().Undo(); // the form, then the image
        }
        QCOMPARE(w.Text(), "a" + line + "b");
        QCOMPARE(w.Doc().Memo1().SelStart(), 1);
        QCOMPARE(w.Doc().Memo1().SelLength(), static_cast<int>(line.size()));
        // One more undo removes the image line itself.
        w.Doc().Undo();
        QCOMPARE(w.Text(), std::string("ab"));
    }
}

void ImageDialogTest::formImageInsideFormOpensNoFormDialog() {
    // "<FORM>\r\n" is 8 characters, so the caret is on the empty line inside the form.
    Window w("<FORM>\r\n\r\n</FORM>");
    w.Doc().Memo1().SetSelection(8, 0);
    w.prompt.QueueAnswer(Answer::Yes);
    WhenModal([](TImgSrcFrm& dialog) {
        dialog.MainBox->setCurrentText(QStringLiteral("ok.gif"));
        dialog.OkBtn->click();
    });
    w.Trigger("ImageFormulaire1");
    const std::string line = "<INPUT TYPE=\"image\" SRC=\"ok.gif\" BORDER=0>\r\n";
    QCOMPARE(w.Text(), "<FORM>\r\n" + line + "\r\n</FORM>");
    // The caret ends just after the inserted line, with nothing selected.
    QCOMPARE(w.Doc().Memo1().SelStart(), static_cast<int>(8 + line.size()));
    QCOMPARE(w.Doc().Memo1().SelLength(), 0);
}

void ImageDialogTest::videoExtensionAndClearAll() {
    Window w("");
    // Question 75 for each video source that names no file (No keeps the
    // page open), then for the picture.
    for (const Answer answer : {Answer::No, Answer::Yes, Answer::Yes, Answer::Yes})
        w.prompt.QueueAnswer(answer);
    WhenModal([&w](TImgSrcFrm& dialog) {
        // The video dialog handler is set up before VideoBtn opens that dialog.
        WhenModal<TVideoExtFrm>([&w](TVideoExtFrm& video) {
            // No events of its own: "&Script" is there, disabled.
            QVERIFY(video.ScriptBtn);
            QVERIFY(!video.ScriptBtn->isEnabled());
            // The repetition is corrected as the field is entered, too.
            video.LoopEdit->SetText(QStringLiteral("0"));
            QFocusEvent entered(QEvent::FocusIn);
            QApplication::sendEvent(video.LoopEdit, &entered);
            // When the field gets focus, a loop of "0" is cleared to an empty text.
            QCOMPARE(video.LoopEdit->Text(), QString());
            video.SourceBox->setCurrentText(QStringLiteral("film.avi"));
            video.LoopEdit->SetText(QStringLiteral("-1"));
            video.ControlsBox->setChecked(true);
            video.MouseOverRadio->setChecked(true);
            video.OkBtn->click();
            // The first OK with a source that names no file asks the question; the queued No keeps
            // the dialog open, and the next OK gets a Yes and closes it.
            QVERIFY(video.isVisible());
            QCOMPARE(w.prompt.shown.back().first, std::string(kMissingSourceQuestion));
            video.OkBtn->click();
        });
        dialog.VideoBtn->click();
        // Both messages so far come from the video source question.
        QCOMPARE(w.prompt.shown.size(), std::size_t{2});
        dialog.BorderEdit->SetText(QStringLiteral("5"));
        dialog.NameEdit->setText(QStringLiteral("garde"));
        dialog.ClearBtn->click();
        QCOMPARE(dialog.BorderEdit->Text(), QStringLiteral("0"));
        // Clearing resets the border to "0" but keeps the name.
        QCOMPARE(dialog.NameEdit->text(), QStringLiteral("garde"));
        WhenModal<TVideoExtFrm>([](TVideoExtFrm& video) {
            QCOMPARE(video.SourceBox->currentText(), QString());
            // Reopened after the clear, the video dialog no longer holds film.avi, and its loop
            // shows "1".
            QCOMPARE(video.LoopEdit->Text(), QStringLiteral("1"));
            video.SourceBox->setCurrentText(QStringLiteral("v.avi"));
            video.OkBtn->click();
        });
        dialog.VideoBtn->click();
        dialog.MainBox->setCurrentText(QStringLiteral("a.gif"));
        dialog.OkBtn->click();
    });
    w.Trigger("Image1");
    // Only the second video's source and loop are written; the controls and mouse-over settings
    // chosen before the clear do not appear.
    QCOMPARE(w.Text(),
             std::string("<IMG SRC=\"a.gif\" BORDER=0 NAME=\"garde\" DYNSRC=\"v.avi\" LOOP=1>"));
}

void ImageDialogTest::otherDialogsGetTheTagOnly() {
    Window w("ab");
    w.prompt.QueueAnswer(Answer::Yes);
    WhenModal([](TImgSrcFrm& dialog) {
        // The tag passed in fills the dialog, and its unquoted SRC value is read as c.gif.
        QCOMPARE(dialog.MainBox->currentText(), QStringLiteral("c.gif"));
        dialog.BorderEdit->SetText(QStringLiteral("1"));
        dialog.OkBtn->click();
    });
    // The function returns the tag text and leaves the document untouched.
    QCOMPARE(ImageTagFromDialog(w.form, "<IMG SRC=c.gif>"),
             std::string("<IMG SRC=\"c.gif\" BORDER=1>"));
    QCOMPARE(w.Text(), std::string("ab"));

    WhenModal([](TImgSrcFrm& dialog) { dialog.AnnulerBtn->click(); });
    // Cancelling returns an empty string.
    QCOMPARE(ImageTagFromDialog(w.form, {}), std::string());

    // The image map editor's picture: no ISMAP, no script, even after
    // "Effacer tout".
    w.prompt.QueueAnswer(Answer::Yes);
    WhenModal([](TImgSrcFrm& dialog) {
        QVERIFY(dialog.MapBox->isHidden());
        QVERIFY(!dialog.ScriptBtn->isEnabled());
        dialog.ClearBtn->click();
        QVERIFY(dialog.MapBox->isHidden());
        dialog.OkBtn->click();
    });
    // With these extra arguments the dialog hides ISMAP and disables the script button, so the
    // ISMAP in the tag passed in is dropped.
    QCOMPARE(ImageTagFromDialog(w.form, "<IMG SRC=c.gif ISMAP>", nullptr, true),
             std::string("<IMG SRC=\"c.gif\" BORDER=0>"));
}

void ImageDialogTest::scriptOffersTheImageEvents() {
    Window w("");
    w.prompt.QueueAnswer(Answer::Yes);
    WhenModal([](TImgSrcFrm& dialog) {
        WhenModal<TEventsFrm>([](TEventsFrm& events) {
            int offered = 0;
            // Counts the enabled buttons over every event number from 1 to kScriptEventCount; the
            // count must equal the size of kImageEvents.
            for (int number = 1; number <= kScriptEventCount; ++number)
                offered += events.EventButton(number)->isEnabled();
            QCOMPARE(offered, static_cast<int>(kImageEvents.size()));
            const int onError = ScriptEventNumber("onError");
            QVERIFY(events.EventButton(onError)->isEnabled());
            events.EventButton(onError)->click();
            events.Edit1->setText(QStringLiteral("manque()"));
            events.OkBtn->click();
        });
        dialog.ScriptBtn->click();
        dialog.MainBox->setCurrentText(QStringLiteral("a.gif"));
        dialog.OkBtn->click();
    });
    w.Trigger("Image1");
    QCOMPARE(w.Text(), std::string("<IMG SRC=\"a.gif\" BORDER=0 onError=\"manque()\">"));
}

// The function button of the events dialog writes the skeleton into the
// page's head; the picture still goes where the caret was.
void ImageDialogTest::scriptFunctionButtonWritesIntoTheHead() {
    Window w("<HTML><HEAD></HEAD><BODY>ab</BODY></HTML>");
    // The caret offset is the length of the text up to and including "a", which puts it between
    // "a" and "b".
    const int caret = static_cast<int>(std::string("<HTML><HEAD></HEAD><BODY>a").size());
    w.Doc().Memo1().SetSelection(caret, 0);
    w.prompt.QueueAnswer(Answer::Yes); // a.gif does not exist
    WhenModal([](TImgSrcFrm& dialog) {
        WhenModal<TEventsFrm>([](TEventsFrm& events) {
            QVERIFY(events.FunctionBtn->isEnabled());
            events.EventButton(ScriptEventNumber("onClick"))->click();
            events.Edit1->setText(QStringLiteral("zoom(this)"));
            events.FunctionBtn->click();
            events.OkBtn->click();
        });
        dialog.ScriptBtn->click();
        dialog.MainBox->setCurrentText(QStringLiteral("a.gif"));
        dialog.OkBtn->click();
    });
    w.Trigger("Image1");
    const std::string text = w.Text();
    // If "function zoom(" is missing, find returns npos, the largest value, so this check fails.
    QVERIFY2(text.find("function zoom(") < text.find("</HEAD>"), text.c_str());
    QVERIFY2(text.find("a<IMG SRC=\"a.gif\" BORDER=0 onClick=\"zoom(this)\">b") != std::string::npos,
             text.c_str());
}

// Whichever alignment is chosen, its text and the drop-down arrow fit in
// the box ("En bas" ran into the arrow).
void ImageDialogTest::alignmentBoxFitsEveryItem() {
    Window w("");
    WhenModal([](TImgSrcFrm& dialog) {
        // The width of the drop-down arrow comes from the style's menu button indicator metric.
        const int arrow = dialog.AlignBtn->style()->pixelMetric(QStyle::PM_MenuButtonIndicator);
        for (QAction* item : dialog.AlignItems->actions()) {
            item->trigger();
            // Retried until the button shows the text of the chosen item.
            QTRY_COMPARE(dialog.AlignBtn->text(), item->text());
            const int text = dialog.AlignBtn->fontMetrics().horizontalAdvance(item->text());
            // The button must be as wide as the item's text advance plus the arrow.
            QVERIFY2(dialog.AlignBtn->width() >= text + arrow, qPrintable(item->text()));
        }
        dialog.AnnulerBtn->click();
    });
    w.Trigger("Image1");
}

QTEST_MAIN(ImageDialogTest)
#include "image_dialog_test.moc"
