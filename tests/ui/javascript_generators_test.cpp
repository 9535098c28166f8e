// The JavaScript generators dialog opened from its menu entries: each page
// on a small page with its defaults, the whole document after OK, and undo
// taking back the visible part, the library script and the BODY tag one at
// a time.

#include "dialog_window.h"
#include "shipped_script.h"
#include "help/help_viewer.h"
#include "platform/qt_text.h"
#include "scripting/generators/banner_page.h"
#include "scripting/generators/bubble_page.h"
#include "scripting/generators/flash_page.h"
#include "scripting/generators/gradient_text_page.h"
#include "scripting/generators/news_box_page.h"
#include "scripting/generators/time_date_page.h"
#include "scripting/generators/generator_commands.h"
#include "scripting/generators/javascripts_dialog.h"
#include "when_modal.h"
#include "widgets/dialog_fields.h"
#include "widgets/spin_text_box.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

#include <vector>

using namespace qm;
using namespace qm::ui;

namespace {

using test::WhenModal;
using test::ShippedScript;
using Window = test::DialogWindow;

// The HEAD opening, 16 characters long. Each generator that brings a library script puts it right
// after this text, ahead of the closing HEAD tag.
const std::string kHead = "<HTML>\r\n<HEAD>\r\n";
// Closes the head and opens the body, 17 characters long. The banner, time and news box pages add
// onLoad and onUnload attributes to this BODY tag.
const std::string kBody = "</HEAD>\r\n<BODY>\r\n";
const std::string kEnd = "\r\n</BODY>\r\n</HTML>\r\n";
// The caret stands on the empty line of the body.
const std::string kPage = kHead + kBody + kEnd;
// 16 + 17 = 33, the first offset of kEnd, so text written at the caret lands between the BODY tag
// and the closing tags.
const int kCaret = static_cast<int>(kHead.size() + kBody.size());

// The dialog's page of the given class, after checking the dialog's frame.
template <class Page> Page* PageOf(TJavaScriptsFrm& dialog, const QString& title) {
    // The QtTest comparison macros return from the function they fail in, and that function must
    // return void. Running them in this lambda lets PageOf still return the page. A failed check
    // only records the failure, and the caller's QVERIFY(page) then stops the test.
    [&] {
        QCOMPARE(dialog.windowTitle(), title);
        QCOMPARE(dialog.Pages->count(), 1);
        QCOMPARE(dialog.Pages->tabText(0), title);
    }();
    // qobject_cast gives null when the page is of another class, and the callers' QVERIFY(page)
    // catches that.
    return qobject_cast<Page*>(dialog.Page());
}

// Clicks Help and reads the viewer's current source. With no help window, the empty string makes
// every endsWith check in the callers fail.
QString HelpPage(ElementDialog& dialog) {
    dialog.AideBtn->click();
    return dialog.Help() ? dialog.Help()->Browser()->source().toString() : QString();
}

} // namespace

// Each private slot is one test case, run by QTEST_MAIN below, and every case builds its own
// window.
class JavaScriptGeneratorsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void menuEntries();
    void eachPageStartsInItsFirstField();
    void bannerWithDefaults();
    void statusBarBannerFieldsAndSketch();
    void timeWithDefaultsAndDateStyles();
    void gradientTextEscapesItsFieldAndAddsTheLibraryOnce();
    void flashWithDefaults();
    void bubbleWrapsTheSelection();
    void newsBoxJoinsItsLines();
};

// The six generator commands must exist in the JavaScript1 menu, be enabled and appear in exactly
// the listed order, though other actions may sit between them.
void JavaScriptGeneratorsTest::menuEntries() {
    Window w("");
    QMenu* menu = w.form.MenuNamed(QStringLiteral("JavaScript1"));
    QVERIFY(menu);
    const QList<QAction*> actions = menu->actions();
    // Starts at -1 so the first entry may sit at index 0. An entry absent from the menu gives
    // index -1, which fails the strict comparison.
    int previous = -1;
    for (const char* name :
         {"Bannire1", "HeureDate1", "CouleurScr", "BulleScr", "MultiScr", "FlashScr"}) {
        auto* entry = w.form.findChild<QAction*>(QLatin1String(name));
        QVERIFY2(entry && actions.indexOf(entry) > previous, name);
        QVERIFY(entry->isEnabled());
        previous = actions.indexOf(entry);
    }
    // The entries come after the hand-written script commands.
    QVERIFY(actions.indexOf(w.form.findChild<QAction*>("ScriptBref")) <
            actions.indexOf(w.form.findChild<QAction*>("Bannire1")));
}

// Opens each generator and cancels it at once, checking where the keyboard focus starts. The
// banner and gradient text pages must focus TextEdit and the bubble page MessageEdit; the others
// need only some widget inside the page.
void JavaScriptGeneratorsTest::eachPageStartsInItsFirstField() {
    Window w("");
    for (const char* name :
         {"Bannire1", "HeureDate1", "CouleurScr", "BulleScr", "MultiScr", "FlashScr"}) {
        bool inPage = false;
        QString focused;
        // Set up before Trigger, which returns only after the modal dialog closes, so the findings
        // are carried out through the captured variables and checked afterwards.
        WhenModal([&inPage, &focused](TJavaScriptsFrm& dialog) {
            QWidget* focus = dialog.focusWidget();
            inPage = focus && dialog.Page()->isAncestorOf(focus);
            focused = focus ? focus->objectName() : QString();
            // Cancel closes the dialog so the loop can go on to the next command.
            dialog.AnnulerBtn->click();
        });
        w.Trigger(name);
        QVERIFY2(inPage, name);
        if (QByteArray(name) == "Bannire1" || QByteArray(name) == "CouleurScr")
            QCOMPARE(focused, QStringLiteral("TextEdit"));
        if (QByteArray(name) == "BulleScr")
            QCOMPARE(focused, QStringLiteral("MessageEdit"));
    }
}

// Banner with untouched fields: checks the defaults, the help page and the preview that runs until
// OK, then the exact text written and its three undo steps.
void JavaScriptGeneratorsTest::bannerWithDefaults() {
    Window w(kPage);
    // Length 0, so nothing is selected and the generator only inserts.
    w.Doc().Memo1().SetSelection(kCaret, 0);
    WhenModal([](TJavaScriptsFrm& dialog) {
        BannerPage* page = PageOf<BannerPage>(dialog, QStringLiteral("Bannière JavaScript"));
        QVERIFY(page);
        // Generator dialogs get no Script button, unlike the link and list dialogs.
        QVERIFY(!dialog.ScriptBtn);
        QVERIFY(HelpPage(dialog).endsWith(QStringLiteral("aide/qmark/8.html")));
        QCOMPARE(page->TextEdit->text(), QStringLiteral("Ce texte est l'esquisse de votre résultat."));
        QCOMPARE(page->WidthEdit->Text(), QStringLiteral("40"));
        QCOMPARE(page->DelayEdit->Text(), QStringLiteral("100"));
        // Browsers of today show no status bar text: the page says so.
        auto* note = page->findChild<QLabel*>(QStringLiteral("StatusBarNote"));
        QVERIFY(note && note->text().contains(QStringLiteral("navigateurs actuels")));
        // The moving preview runs while the dialog is open, and OK stops it.
        QVERIFY(page->PreviewRunning());
        dialog.OkBtn->click();
        QVERIFY(!page->PreviewRunning());
        // The field shows the text as the script receives it.
        QCOMPARE(page->TextEdit->text(), QStringLiteral("Ce texte est l\\'esquisse de votre résultat."));
    });
    w.Trigger("Bannire1");
    // SIZE carries WidthEdit's default 40; this form is the visible part written at the caret.
    const std::string form = "<FORM NAME=\"formBan1\">\r\n<INPUT TYPE=\"text\" NAME=\"Fbanniere1\" "
                             "SIZE=\"40\"><BR>\r\n</FORM>\r\n";
    const std::string library = ShippedScript("ban1.scr");
    // The library goes right after HEAD, the message and DelayEdit's 100 go into the BODY tag's
    // onLoad, and é is written as the single byte 0xE9.
    QCOMPARE(w.Text(), kHead + library +
                           "</HEAD>\r\n<BODY onLoad=\"msgBan1='Ce texte est l\\'esquisse de votre "
                           "r\xe9sultat.'; banniere1(100);\" onUnload=\"clearTimeout(ban1)\">\r\n" +
                           form + kEnd);
    // Each text is what one more undo leaves. First the BODY tag loses its attributes, then the
    // library goes, then the form, giving back kPage.
    w.ExpectUndoSteps({kHead + library + kBody + form + kEnd, kHead + kBody + form + kEnd, kPage});
}

void JavaScriptGeneratorsTest::statusBarBannerFieldsAndSketch() {
    // The body tag is 24 characters long, so offset 24 is the start of "xy", and a length of 2
    // covers it.
    Window w("<body bgcolor=\"#FFFFFF\">xy");
    w.Doc().Memo1().SetSelection(24, 2); // collapsed to its start before the dialog opens
    WhenModal([](TJavaScriptsFrm& dialog) {
        auto* page = qobject_cast<BannerPage*>(dialog.Page());
        QVERIFY(page);
        page->TextEdit->setText(QStringLiteral("Bonjour"));
        // Behaviour buttons 1 and 2 reset the delay to 10 and 100. Button 0 is then chosen again
        // before the display choice.
        page->BehaviourGroup->button(1)->click();
        QCOMPARE(page->DelayEdit->Text(), QStringLiteral("10"));
        page->BehaviourGroup->button(2)->click();
        QCOMPARE(page->DelayEdit->Text(), QStringLiteral("100"));
        page->BehaviourGroup->button(0)->click();
        // Display choice 1 gives output with no FORM. The width of 0 and the empty delay are still
        // accepted, and the delay comes out as 100.
        page->DisplayGroup->button(1)->click();
        page->WidthEdit->SetText(QStringLiteral("0"));
        page->DelayEdit->SetText(QString());
        QVERIFY(page->Sketch->text().size() > 0);
        dialog.OkBtn->click();
    });
    w.Trigger("Bannire1");
    // The existing bgcolor attribute is kept before onLoad. The library goes at the caret because
    // the page has no HEAD, and "xy" stays in place after it.
    QCOMPARE(w.Text(), "<body bgcolor=\"#FFFFFF\" onLoad=\"msgBan4='Bonjour'; banniere4(100);\" "
                       "onUnload=\"clearTimeout(ban4)\">" + ShippedScript("ban4.scr") + "xy");

    // Cancel writes nothing.
    const std::string before = w.Text();
    WhenModal([](TJavaScriptsFrm& dialog) { dialog.AnnulerBtn->click(); });
    w.Trigger("Bannire1");
    QCOMPARE(w.Text(), before);
}

// Time and date page: four time styles and five date styles, each with its own sketch. Switching
// back to time shows 12:00:00, the first style's sketch, although row 3 had been chosen.
void JavaScriptGeneratorsTest::timeWithDefaultsAndDateStyles() {
    Window w(kPage);
    w.Doc().Memo1().SetSelection(kCaret, 0);
    WhenModal([](TJavaScriptsFrm& dialog) {
        auto* page = PageOf<TimeDatePage>(dialog, QStringLiteral("Heure ou Date en JavaScript"));
        QVERIFY(page);
        QVERIFY(HelpPage(dialog).endsWith(QStringLiteral("aide/qmark/9.html")));
        QCOMPARE(page->StyleList->count(), 4);
        QCOMPARE(page->SketchEdit->text(), QStringLiteral("12:00:00"));
        page->StyleList->setCurrentRow(3);
        QCOMPARE(page->SketchEdit->text(), QStringLiteral("12 heure 00"));
        // Button 1 switches to dates and refills the style list.
        page->KindGroup->button(1)->click();
        QCOMPARE(page->StyleList->count(), 5);
        QCOMPARE(page->StyleList->item(0)->text(), QStringLiteral("JJ mois AAAA"));
        QCOMPARE(page->SketchEdit->text(), QStringLiteral("31 janvier 1997"));
        page->StyleList->setCurrentRow(2);
        QCOMPARE(page->SketchEdit->text(), QStringLiteral("97/01/31"));
        page->KindGroup->button(0)->click();
        QCOMPARE(page->SketchEdit->text(), QStringLiteral("12:00:00"));
        dialog.OkBtn->click();
    });
    w.Trigger("HeureDate1");
    const std::string form = "<FORM NAME=\"Temps11\">\r\n<INPUT TYPE=\"text\" NAME=\"heure\" "
                             "SIZE=\"12\"><BR></FORM>\r\n";
    const std::string library = ShippedScript("temps1.scr");
    // The BODY tag gets debuteTemps1(1000) in onLoad and the matching clearTimeout in onUnload.
    QCOMPARE(w.Text(), kHead + library +
                           "</HEAD>\r\n<BODY onLoad=\"debuteTemps1(1000)\" "
                           "onUnload=\"clearTimeout(ddt1)\">\r\n" + form + kEnd);
    // Same three undo steps as the banner: BODY attributes, then library, then form.
    w.ExpectUndoSteps({kHead + library + kBody + form + kEnd, kHead + kBody + form + kEnd, kPage});
}

// Gradient text: checks the defaults and the escaping of the text field, then a second insertion
// that reuses the library already in the head.
void JavaScriptGeneratorsTest::gradientTextEscapesItsFieldAndAddsTheLibraryOnce() {
    Window w(kPage);
    w.Doc().Memo1().SetSelection(kCaret, 0);
    QString font;
    WhenModal([&font](TJavaScriptsFrm& dialog) {
        auto* page = PageOf<GradientTextPage>(dialog, QStringLiteral("Texte en dégradé"));
        QVERIFY(page);
        QVERIFY(HelpPage(dialog).endsWith(QStringLiteral("aide/qmark/176.html")));
        QCOMPARE(page->SizeBox->currentText(), QStringLiteral("3"));
        QCOMPARE(page->SizeBox->count(), 7);
        QCOMPARE(page->ColourGroup->checkedId(), 0);
        // The default family depends on the fonts installed, so it is captured here and put into
        // the expected call.
        font = page->FontBox->currentText();
        // Families only: a page cannot name a foundry.
        for (int i = 0; i < page->FontBox->count(); ++i)
            QVERIFY2(!page->FontBox->itemText(i).endsWith(QLatin1Char(']')),
                     qPrintable(page->FontBox->itemText(i)));
        dialog.OkBtn->click();
    });
    w.Trigger("CouleurScr");
    // The call passes the text with its apostrophe escaped, the size 3, the family and the colour
    // choice 0.
    const std::string call = "<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!-- debut du script\r\n"
                             "degrade('Ce texte est l\\'esquisse de votre r\xe9sultat.',3,'" +
                             FromQ(font) + "',0)\r\n//  Fin du script -->\r\n</SCRIPT>\r\n";
    const std::string library = ShippedScript("degrade.scr");
    QCOMPARE(w.Text(), kHead + library + kBody + call + kEnd);
    // No BODY attributes here, so only two steps: the library leaves first, then the call.
    w.ExpectUndoSteps({kHead + kBody + call + kEnd, kPage});

    // A second text finds the function already there.
    w.Doc().Redo();
    w.Doc().Redo();
    const std::string twice = w.Text();
    // kEnd is 20 characters long, so the caret lands right after the first call.
    w.Doc().Memo1().SetSelection(static_cast<int>(twice.size() - kEnd.size()), 0);
    WhenModal([](TJavaScriptsFrm& dialog) {
        auto* page = qobject_cast<GradientTextPage*>(dialog.Page());
        QVERIFY(page);
        // Double quotes typed in the field come out as backslash-escaped apostrophes, and the
        // field shows that form after OK.
        page->TextEdit->setText(QStringLiteral("Il dit \"oui\""));
        page->ColourGroup->button(1)->click();
        dialog.OkBtn->click();
        QCOMPARE(page->TextEdit->text(), QStringLiteral("Il dit \\'oui\\'"));
    });
    w.Trigger("CouleurScr");
    // The search starts at 17, one past where the first copy begins at offset 16, so npos proves
    // no second copy was inserted.
    QCOMPARE(w.Text().find(library, kHead.size() + 1), std::string::npos);
    // The second call carries colour choice 1 from the clicked button.
    QVERIFY(w.Text().find("degrade('Il dit \\'oui\\'',3,'" + FromQ(font) + "',1)") !=
            std::string::npos);
}

// Flash page: one default field, with the library after HEAD and the call at the caret.
void JavaScriptGeneratorsTest::flashWithDefaults() {
    Window w(kPage);
    w.Doc().Memo1().SetSelection(kCaret, 0);
    WhenModal([](TJavaScriptsFrm& dialog) {
        auto* page = PageOf<FlashPage>(dialog, QStringLiteral("Flash de l'écran"));
        QVERIFY(page);
        QVERIFY(HelpPage(dialog).endsWith(QStringLiteral("aide/qmark/345.html")));
        QCOMPARE(page->StepsEdit->Text(), QStringLiteral("64"));
        dialog.OkBtn->click();
    });
    w.Trigger("FlashScr");
    // The last argument is StepsEdit's default 64.
    const std::string call = "<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!-- debut du script\r\n"
                             "fade(0,0,0,255,255,255,64);\r\n//  Fin du script -->\r\n</SCRIPT>\r\n";
    QCOMPARE(w.Text(), kHead + ShippedScript("flash.scr") + kBody + call + kEnd);
    // The library goes with the first undo, the call with the second.
    w.ExpectUndoSteps({kHead + kBody + call + kEnd, kPage});
}

// Bubble page: wraps the selected word in a link whose onClick opens the note.
void JavaScriptGeneratorsTest::bubbleWrapsTheSelection() {
    const std::string page = kHead + kBody + "Aide" + kEnd;
    Window w(page);
    // Offset 33 with length 4 selects "Aide", which becomes the link text.
    w.Doc().Memo1().SetSelection(kCaret, 4);
    QString font;
    WhenModal([&font](TJavaScriptsFrm& dialog) {
        auto* page = PageOf<BubblePage>(dialog, QStringLiteral("Fenêtre explicative"));
        QVERIFY(page);
        QVERIFY(HelpPage(dialog).endsWith(QStringLiteral("aide/qmark/200.html")));
        QCOMPARE(page->SizeBox->currentText(), QStringLiteral("3"));
        QVERIFY(page->SizeBox->isEditable());
        QCOMPARE(page->BackgroundBtn->Colour(), MakeColour(0xFA, 0xF7, 0xC0));
        font = page->FontBox->currentText();
        // Two lines holding an apostrophe and double quotes; the sketch mirrors the text
        // unchanged.
        page->MessageEdit->setPlainText(QStringLiteral("Voir l'aide\n\"ici\""));
        QCOMPARE(page->Sketch->text(), page->MessageEdit->toPlainText());
        page->Wallpaper->Box->setCurrentText(QStringLiteral("fond.gif"));
        dialog.OkBtn->click();
    });
    w.Trigger("BulleScr");
    // Each message line is followed by one space, and apostrophes and double quotes both become
    // backslash-escaped apostrophes. The background is written as #FAF7C0, and the wallpaper name
    // is passed as typed.
    const std::string link = "<A HREF=\"\" onClick=\"return afficheNote('Voir l\\'aide \\'ici\\' ',"
                             "'#FAF7C0','fond.gif','#000000','" + FromQ(font) + "',3)\">Aide</A>";
    QCOMPARE(w.Text(), kHead + ShippedScript("fenetre.scr") + kBody + link + kEnd);
    // The library leaves with the first undo and the link with the second, giving back the plain
    // "Aide".
    w.ExpectUndoSteps({kHead + kBody + link + kEnd, page});

    // Nothing selected: the link reads "Lien".
    w.Doc().Memo1().SetSelection(kCaret, 0);
    // OK with all defaults; only the link text is checked.
    WhenModal([](TJavaScriptsFrm& dialog) { dialog.OkBtn->click(); });
    w.Trigger("BulleScr");
    QVERIFY(w.Text().find("',3)\">Lien</A>") != std::string::npos);
}

// News box: the message lines are joined for the onLoad script, and a row count of 0 is written as
// ROWS="1".
void JavaScriptGeneratorsTest::newsBoxJoinsItsLines() {
    Window w(kPage);
    w.Doc().Memo1().SetSelection(kCaret, 0);
    WhenModal([](TJavaScriptsFrm& dialog) {
        auto* page = PageOf<NewsBoxPage>(dialog, QStringLiteral("Boîte de nouvelles"));
        QVERIFY(page);
        QVERIFY(HelpPage(dialog).endsWith(QStringLiteral("aide/qmark/201.html")));
        QCOMPARE(page->ColumnsEdit->Text(), QStringLiteral("40"));
        QCOMPARE(page->RowsEdit->Text(), QStringLiteral("8"));
        page->MessagesEdit->setPlainText(QStringLiteral("Un\nDeux"));
        page->RowsEdit->SetText(QStringLiteral("0"));
        dialog.OkBtn->click();
    });
    w.Trigger("MultiScr");
    // COLS keeps the default 40, while the 0 typed in RowsEdit comes out as 1.
    const std::string form = "<FORM NAME=\"formnouv\">\r\n<TEXTAREA NAME=\"multi1\" WRAP=PHYSICAL "
                             "COLS=\"40\" ROWS=\"1\"></TEXTAREA>\r\n</FORM>\r\n";
    const std::string library = ShippedScript("Nouvelle.scr");
    // "Un" and "Deux" each get a trailing space, giving 'Un Deux '.
    QCOMPARE(w.Text(), kHead + library +
                           "</HEAD>\r\n<BODY onLoad=\"MsgN='Un Deux '; TexteMultiligne(100);\" "
                           "onUnload=\"clearTimeout(Fin2)\">\r\n" + form + kEnd);
    // Three steps, as for the banner.
    w.ExpectUndoSteps({kHead + library + kBody + form + kEnd, kHead + kBody + form + kEnd, kPage});
}

// Builds the test program's main, which runs every slot of the class.
QTEST_MAIN(JavaScriptGeneratorsTest)
#include "javascript_generators_test.moc"
