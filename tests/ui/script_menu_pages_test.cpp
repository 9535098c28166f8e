// The URL menu, image selection, alternative images, rotating
// advertisements and password pages of the JavaScript generators dialog,
// opened from their menu entries: filled as a user would (the file chooser
// and the link dialog answered), the whole document after OK, the checks
// that keep the dialog open, and undo taking back each step in turn.

#include "dialog_window.h"
#include "shipped_script.h"
#include "dialogs/link_dialog.h"
#include "scripted_chooser.h"
#include "scripting/generators/entry_list_buttons.h"
#include "scripting/generators/image_selection_page.h"
#include "scripting/generators/javascripts_dialog.h"
#include "scripting/generators/link_images_page.h"
#include "scripting/generators/password_page.h"
#include "scripting/generators/picture_preview.h"
#include "scripting/generators/rotating_ads_page.h"
#include "scripting/generators/url_menu_page.h"
#include "when_modal.h"
#include "widgets/spin_text_box.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <vector>

using namespace qm;
using namespace qm::ui;

namespace {

using test::WhenModal;
using test::ShippedScript;

// These three pieces make up the empty page. The body's empty line lies between the end of kBody
// and kEnd.
const std::string kTop = "<HTML>\r\n<HEAD>\r\n";
const std::string kBody = "</HEAD>\r\n<BODY bgcolor=\"#FFFFFF\">\r\n";
const std::string kEnd = "\r\n</BODY>\r\n</HTML>\r\n";
const std::string kPage = kTop + kBody + kEnd;

// A window on kPage with the caret on the body's empty line, pictures in a
// folder of their own, and a file chooser the test answers.
struct Window : test::DialogWindow {
    explicit Window(const std::string& text = kPage) : DialogWindow(text) {
        form.SetChooser(&chooser);
        // Puts the caret where kEnd begins, right after the body's opening line. Any text passed
        // in must contain kEnd, since find returns npos otherwise.
        Doc().Memo1().SetSelection(static_cast<int>(text.find(kEnd)), 0);
    }
    // Saves a solid image of the given size into the window's folder, in the format its extension
    // names, and returns its path.
    std::string Picture(const char* name, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const std::string path = folder.Path(name);
        image.save(QString::fromStdString(path));
        return path;
    }
    // The first pick of an untitled document saves it first (the question
    // answered Yes) as page.html beside the pictures.
    void PickSavingFirst(const std::string& file, const std::string& sizeText = {}) {
        chooser.results = {{file}, {folder.Path("page.html")}};
        if (!sizeText.empty())
            chooser.sizeTexts = {sizeText};
        prompt.QueueAnswer(Answer::Yes);
    }
    // Appends a later pick after any answers already queued.
    void Pick(const std::string& file, const std::string& sizeText = {}) {
        chooser.results.push_back({file});
        if (!sizeText.empty())
            chooser.sizeTexts.push_back(sizeText);
    }
    // Returns an empty string when no message was shown, so a comparison then fails plainly.
    std::string LastMessage() const {
        return prompt.shown.empty() ? "" : prompt.shown.back().first;
    }

    test::TempFolder folder;
    test::ScriptedFileChooser chooser;
};

// QCOMPARE returns from the function it is in. Wrapped in a lambda, a wrong title records a
// failure and the cast still runs. qobject_cast returns null when the page is of another type,
// which the callers check.
template <class Page> Page* PageOf(TJavaScriptsFrm& dialog, const QString& title) {
    [&] { QCOMPARE(dialog.windowTitle(), title); }();
    return qobject_cast<Page*>(dialog.Page());
}

void Fill(QComboBox* box, const char* text) {
    box->setCurrentText(QString::fromUtf8(text));
}

// The page as text: what stands between the top of the body and its end.
std::string Body(const std::string& inserted) {
    return kTop + kBody + inserted + kEnd;
}

} // namespace

class ScriptMenuPagesTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void menuEntries();
    void urlMenuDropDownAndList();
    void urlMenuListButtons();
    void imageSelection();
    void linkImages();
    void rotatingAds();
    void password();
};

// Every generator entry must exist as an action and sit in the JavaScript menu.
void ScriptMenuPagesTest::menuEntries() {
    Window w;
    QMenu* menu = w.form.MenuNamed(QStringLiteral("JavaScript1"));
    QVERIFY(menu);
    for (const char* name : {"ListeJScript", "ImagesScr", "LienScr", "PubScr", "passwordScr"}) {
        auto* action = w.form.findChild<QAction*>(QLatin1String(name));
        QVERIFY2(action && menu->actions().contains(action), name);
    }
}

void ScriptMenuPagesTest::urlMenuDropDownAndList() {
    // The names liste1 and liste2 are taken: the new menu is liste3.
    const std::string before = Body("liste1 liste2\r\n");
    Window w(before);
    WhenModal([&w](TJavaScriptsFrm& dialog) {
        auto* page = PageOf<UrlMenuPage>(dialog, QStringLiteral("Liste de destinations URL en "
                                                                "JavaScript"));
        QVERIFY(page);
        QCOMPARE(dialog.Pages->tabText(0), QStringLiteral("Liste de destinations URL"));
        QCOMPARE(page->TitleEdit->text(), QStringLiteral("-------- MENU --------"));
        // The visible-rows field is off in drop-down style and on in list style; the title field
        // is the reverse.
        QVERIFY(!page->VisibleEdit->isEnabled());
        Fill(page->AddressBox, "a.htm");
        Fill(page->TextBox, "A");
        page->Buttons->AddBtn->click();
        Fill(page->AddressBox, "b.htm");
        Fill(page->TextBox, "B");
        page->Buttons->AddBtn->click();
        QCOMPARE(page->DropDownPreview->count(), 2);
        // The list style shows the same entries; its row count is corrected.
        page->StyleGroup->button(static_cast<int>(UrlMenuStyle::List))->click();
        QCOMPARE(page->ListPreview->count(), 2);
        QVERIFY(page->VisibleEdit->isEnabled());
        QVERIFY(!page->TitleEdit->isEnabled());
        // A row count of 1 with two entries is raised to 2 when editing finishes, and SIZE=2 is
        // written.
        page->VisibleEdit->SetText(QStringLiteral("1"));
        Q_EMIT page->VisibleEdit->editingFinished();
        QCOMPARE(page->VisibleEdit->Text(), QStringLiteral("2"));
        // The target becomes parent.frames['droite'] in the button's onClick.
        page->TargetEdit->setText(QStringLiteral("droite"));
        dialog.OkBtn->click();
    });
    w.Trigger("ListeJScript");
    const std::string menu =
        "<FORM>\r\n<SELECT NAME=\"liste3\" SIZE=2>\r\n"
        "  <OPTION VALUE=\"a.htm\" SELECTED>A\r\n  <OPTION VALUE=\"b.htm\">B\r\n</SELECT>\r\n"
        "<BR><BR>\r\n<INPUT TYPE=\"button\" VALUE=\"OK\" onClick=\"parent.frames['droite']"
        ".location = form.liste3.options[form.liste3.selectedIndex].value;\">\r\n</FORM>\r\n";
    QCOMPARE(w.Text(), Body("liste1 liste2\r\n" + menu));
    // One undo goes back to the page before the insertion.
    w.ExpectUndoSteps({before});

    // Without an entry nothing is written and the dialog closes.
    WhenModal([](TJavaScriptsFrm& dialog) { dialog.OkBtn->click(); });
    w.Trigger("ListeJScript");
    QCOMPARE(w.Text(), before);
    QVERIFY(!w.Doc().UndoPossible());
}

void ScriptMenuPagesTest::urlMenuListButtons() {
    Window w;
    WhenModal([&w](TJavaScriptsFrm& dialog) {
        auto* page = qobject_cast<UrlMenuPage*>(dialog.Page());
        QVERIFY(page);
        const std::string fill(kFillEveryFieldMessage);
        const std::string select(kSelectEntryFirstMessage);
        Fill(page->AddressBox, "a.htm");
        // The text field is still empty, so the entry is refused with the "fill every field"
        // message.
        page->Buttons->AddBtn->click(); // no text
        QCOMPARE(w.LastMessage(), fill);
        Fill(page->TextBox, "A");
        page->Buttons->AddBtn->click();
        Fill(page->AddressBox, "b.htm");
        Fill(page->TextBox, "B");
        page->Buttons->AddBtn->click();
        // Modify the first entry, then copy it back into the fields.
        page->DropDownPreview->setCurrentIndex(0);
        Fill(page->AddressBox, "c.htm");
        Fill(page->TextBox, "C");
        page->Buttons->ModifyBtn->click();
        Fill(page->AddressBox, "");
        Fill(page->TextBox, "");
        page->Buttons->CopyBtn->click();
        QCOMPARE(page->AddressBox->currentText(), QStringLiteral("c.htm"));
        QCOMPARE(page->TextBox->currentText(), QStringLiteral("C"));
        // The fields went into their histories.
        QCOMPARE(page->AddressBox->itemText(0), QStringLiteral("c.htm"));
        page->Buttons->DeleteBtn->click();
        QCOMPARE(page->DropDownPreview->count(), 1);
        QCOMPARE(page->DropDownPreview->itemText(0), QStringLiteral("B"));
        // Nothing selected after the deletion.
        page->Buttons->DeleteBtn->click();
        QCOMPARE(w.LastMessage(), select);
        page->Buttons->CopyBtn->click();
        QCOMPARE(w.LastMessage(), select);
        QCOMPARE(page->DropDownPreview->count(), 1);
        // Enter in a filled field adds the entry and keeps the dialog open.
        Fill(page->AddressBox, "d.htm");
        Fill(page->TextBox, "D");
        // Return in a filled field adds the entry instead of closing the dialog.
        QTest::keyClick(page->TextBox->lineEdit(), Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(page->DropDownPreview->count(), 2);
        dialog.OkBtn->click();
    });
    w.Trigger("ListeJScript");
    QVERIFY(w.Text().find("  <OPTION VALUE=\"b.htm\">B\r\n  <OPTION VALUE=\"d.htm\">D\r\n</SELECT>") !=
            std::string::npos);
    // The modified entry was deleted, so no trace of it is written.
    QVERIFY(w.Text().find("c.htm") == std::string::npos);
}

void ScriptMenuPagesTest::imageSelection() {
    Window w;
    const std::string cat = w.Picture("chat.png", QSize(64, 48));
    const std::string dog = w.Picture("chien.png", QSize(30, 20));
    // Queue order is cat picture, page.html save, then dog picture. Each add consumes one pick in
    // turn, and only the first asks about saving.
    w.PickSavingFirst(cat, "64x48");
    w.Pick(dog, "30x20");
    WhenModal([&w](TJavaScriptsFrm& dialog) {
        auto* page = PageOf<ImageSelectionPage>(dialog, QString::fromUtf8("Sélection d'une image"));
        QVERIFY(page);
        // Nothing to write: told, the dialog stays.
        dialog.OkBtn->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(w.LastMessage(), std::string(kEmptyImageListMessage));
        QVERIFY(!page->AddBtn->isEnabled());
        page->EntryEdit->setText(QStringLiteral("Chat"));
        page->AddBtn->click();
        // The first picture gives its size.
        QCOMPARE(page->WidthEdit->Text(), QStringLiteral("64"));
        QCOMPARE(page->HeightEdit->Text(), QStringLiteral("48"));
        QCOMPARE(page->Picture->OwnSize(), QSize(64, 48));
        // Enter in the text adds the entry; the dialog stays.
        page->EntryEdit->setText(QStringLiteral("Chien"));
        QTest::keyClick(page->EntryEdit, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(page->WidthEdit->Text(), QStringLiteral("64"));
        // In the list view the entries are moved and edited; pictures follow.
        page->ListViewCheck->setChecked(true);
        page->ListPreview->setCurrentRow(1);
        QCOMPARE(page->Picture->OwnSize(), QSize(30, 20));
        page->UpBtn->click();
        QCOMPARE(page->ListPreview->item(0)->text(), QStringLiteral("Chien"));
        // "Editer" opens the text in place: Enter keeps it, Escape restores it.
        auto editTo = [page](const char* text, Qt::Key key) {
            page->EditBtn->click();
            auto* editor = page->ListPreview->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            editor->setText(QLatin1String(text));
            QTest::keyClick(editor, key);
            QCoreApplication::processEvents(); // the view closes its editor later
        };
        page->ListPreview->setCurrentRow(1);
        editTo("Minou", Qt::Key_Return);
        editTo("Matou", Qt::Key_Escape);
        // Return kept "Minou"; Escape dropped "Matou".
        QCOMPARE(page->ListPreview->item(1)->text(), QStringLiteral("Minou"));
        page->ListPreview->setCurrentRow(0);
        // 0 takes the selected picture's own size; a bad height restores 240.
        page->WidthEdit->SetText(QStringLiteral("0"));
        Q_EMIT page->WidthEdit->editingFinished();
        QCOMPARE(page->WidthEdit->Text(), QStringLiteral("30"));
        page->HeightEdit->SetText(QStringLiteral("-5"));
        Q_EMIT page->HeightEdit->editingFinished();
        QCOMPARE(page->HeightEdit->Text(), QStringLiteral("240"));
        dialog.OkBtn->click();
    });
    w.Trigger("ImagesScr");
    // The IMG shows the first entry's picture with the edited sizes. Each option carries its
    // picture file as value and its text.
    const std::string form =
        "<FORM>\r\n<IMG NAME=\"imgDepart1\" SRC=\"chien.png\" BORDER=0 WIDTH=30 HEIGHT=240>\r\n"
        "<SELECT NAME=\"listeImg1\" SIZE=3 onChange =\"if (VersionNavigateur(3.0,4.0)) "
        "imgDepart1.src=form.listeImg1.options[form.listeImg1.selectedIndex].value;\">\r\n"
        "  <OPTION VALUE=\"chien.png\">Chien\r\n  <OPTION VALUE=\"chat.png\">Minou\r\n"
        "</SELECT>\r\n</FORM>\r\n";
    const std::string withForm = Body(form);
    // The version script is also added to the head, before the part of kBody that closes it.
    QCOMPARE(w.Text(), kTop + ShippedScript("version.scr") + kBody + form + kEnd);
    // Two undo steps: the head script goes first, then the form.
    w.ExpectUndoSteps({withForm, kPage});
}

void ScriptMenuPagesTest::linkImages() {
    Window w;
    const std::string out = w.Picture("hors.png", QSize(100, 30));
    const std::string over = w.Picture("sur.png", QSize(50, 50));
    // The out picture comes first (with the save), then the over picture. Each button takes one
    // pick.
    w.PickSavingFirst(out, "100x30");
    w.Pick(over, "50x50");
    WhenModal([&w](TJavaScriptsFrm& dialog) {
        auto* page = PageOf<LinkImagesPage>(dialog, QStringLiteral("Images alternatives sur lien"));
        QVERIFY(page);
        page->OutBtn->click();
        // Only the out picture is set, so OK reports the missing parts and stays open.
        dialog.OkBtn->click(); // the link and the second picture are missing
        QVERIFY(dialog.isVisible());
        QCOMPARE(w.LastMessage(), std::string(kLinkImagesMissingMessage));
        page->OverBtn->click();
        QCOMPARE(page->OutEdit->text(), QStringLiteral("hors.png"));
        QCOMPARE(page->OverEdit->text(), QStringLiteral("sur.png"));
        // The preview still shows the out picture's size after the over picture is picked.
        QCOMPARE(page->Picture->OwnSize(), QSize(100, 30));
        // The external link dialog hands back its start tag.
        w.prompt.QueueAnswer(Answer::Yes); // b.htm is not there
        // This nested handler serves the link dialog opened by the menu action below, inside the
        // generator's own modal loop.
        WhenModal<TlienFrm>([](TlienFrm& link) {
            link.AddressBox->setCurrentText(QStringLiteral("b.htm"));
            link.OkBtn->click();
        });
        page->LinkBtn->menu()->actions().at(0)->trigger();
        QCOMPARE(page->LinkEdit->text(), QStringLiteral("<A HREF=\"b.htm\">"));
        page->TargetBox->setCurrentText(QStringLiteral("_top"));
        dialog.OkBtn->click();
    });
    w.Trigger("LienScr");
    // The link gets rollover handlers that swap img1 between the two pictures. The IMG takes the
    // out picture's size and preloads the over picture in onLoad.
    const std::string start = "<A HREF=\"b.htm\" onMouseOver=\"if (VersionNavigateur(3.0,4.0))  "
                              "img1.src='sur.png' \" onMouseOut=\"img1.src='hors.png' \"";
    const std::string rest = " TARGET=\"_top\">\r\n<IMG NAME=\"img1\" WIDTH=100 HEIGHT=30 BORDER=0 "
                             "SRC=\"hors.png\" onLoad=\"tempImg=new Image(0,0); "
                             "tempImg.src='sur.png'\"></A>\r\n";
    QCOMPARE(w.Text(), kTop + ShippedScript("version.scr") + kBody + start + rest + kEnd);
    // As with the other pages, the head script is undone before the inserted markup.
    w.ExpectUndoSteps({Body(start + rest), kPage});
}

void ScriptMenuPagesTest::rotatingAds() {
    Window w;
    const std::string first = w.Picture("p1.png", QSize(88, 31));
    // Both ads are 88x31, so the size fields agree after each browse.
    w.PickSavingFirst(first, "88x31");
    w.Pick(w.Picture("p2.png", QSize(88, 31)), "88x31");
    WhenModal([&w](TJavaScriptsFrm& dialog) {
        auto* page = PageOf<RotatingAdsPage>(dialog, QString::fromUtf8("Publicités rotatives"));
        QVERIFY(page);
        // Defaults before any pick: delay 10, width 320.
        QCOMPARE(page->DelayEdit->Text(), QStringLiteral("10"));
        QCOMPARE(page->WidthEdit->Text(), QStringLiteral("320"));
        // Browsing puts the picture's file name in the box and its size in the width and height
        // fields.
        page->findChild<QPushButton*>(QStringLiteral("ImageBrowseBtn"))->click();
        QCOMPARE(page->ImageBox->currentText(), QStringLiteral("p1.png"));
        QCOMPARE(page->WidthEdit->Text(), QStringLiteral("88"));
        QCOMPARE(page->HeightEdit->Text(), QStringLiteral("31"));
        Fill(page->AddressBox, "u1.htm");
        page->Buttons->AddBtn->click();
        // One advertisement is not enough.
        dialog.OkBtn->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(w.LastMessage(), std::string(kTooFewAdsMessage));
        page->findChild<QPushButton*>(QStringLiteral("ImageBrowseBtn"))->click();
        Fill(page->AddressBox, "u2.htm");
        page->Buttons->AddBtn->click();
        QCOMPARE(page->AdsList->count(), 2);
        page->AdsList->setCurrentRow(1);
        QCOMPARE(page->Picture->OwnSize(), QSize(88, 31));
        // Delay text 0; the written AfficherPub call then carries 1000.
        page->DelayEdit->SetText(QStringLiteral("0"));
        dialog.OkBtn->click();
    });
    w.Trigger("PubScr");
    // The link points to the first address, and its onClick picks from the array of all addresses.
    const std::string ad =
        "<A HREF=\"u1.htm\" onClick=\"liens=new CreerArray('u1.htm','u2.htm'); "
        "location=liens[pub]; return false\"><IMG NAME=\"pubImg\" SRC=\"p1.png\" WIDTH=\"88\" "
        "HEIGHT=\"31\" BORDER=\"0\"></A>\r\n";
    // The body tag is rewritten with onLoad starting the rotation over the picture array and
    // onUnload clearing its timer.
    const std::string body =
        "</HEAD>\r\n<BODY bgcolor=\"#FFFFFF\" onLoad=\"if (VersionNavigateur(3.0,4.0)) "
        "{pubs=new CreerArray('p1.png','p2.png'); AfficherPub(pubs,1000);}\" "
        "onUnload=\"clearTimeout(pubT)\">\r\n";
    const std::string pub = ShippedScript("pub.scr");
    // The rotation script comes before the version script in the head.
    QCOMPARE(w.Text(), kTop + pub + ShippedScript("version.scr") + body + ad + kEnd);
    // Four undo steps, in this order: the version script, the body tag, the rotation script, and
    // then the ad markup.
    w.ExpectUndoSteps(
        {kTop + pub + body + ad + kEnd, kTop + pub + kBody + ad + kEnd, Body(ad), kPage});
}

void ScriptMenuPagesTest::password() {
    Window w;
    test::TempFolder elsewhere;
    // The protected page lives in another folder, so the copy beside the saved document can be
    // checked.
    const std::string secret = elsewhere.Write("secret.htm", "<P>ok</P>\r\n");
    // The file is copied beside the document whatever the setting says.
    w.PickSavingFirst(secret);
    WhenModal([&w](TJavaScriptsFrm& dialog) {
        auto* page = PageOf<PasswordPage>(dialog, QStringLiteral("Mot de passe"));
        QVERIFY(page);
        page->findChild<QPushButton*>(QStringLiteral("BrowseBtn"))->click();
        // The document field shows the name without its extension.
        QCOMPARE(page->DocumentEdit->text(), QStringLiteral("secret"));
        dialog.OkBtn->click();
    });
    w.Trigger("passwordScr");
    QVERIFY(std::filesystem::is_regular_file(w.folder.Path("secret.htm")));
    // Only the extension appears in the onClick check; the name stays in the document field.
    const std::string form =
        "<FORM NAME=\"pswdForm\">\r\n<INPUT TYPE=\"password\" NAME=\"pswd\" SIZE=24 "
        "MAXLENGTH=40>\r\n<INPUT TYPE=\"button\" VALUE=\"Ok\" onClick=\"checkPswd('.htm')\">\r\n"
        "</FORM>\r\n";
    QCOMPARE(w.Text(), kTop + ShippedScript("MotPasse.scr") + kBody + form + kEnd);
    // Two undo steps: the head script first, then the form.
    w.ExpectUndoSteps({Body(form), kPage});
}

QTEST_MAIN(ScriptMenuPagesTest)
#include "script_menu_pages_test.moc"
