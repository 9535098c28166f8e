// The preferences dialog over its model: distinct colours, the browser
// search and its results, browsing for a browser, closing during a search,
// and what OK does to the main window and its open documents.

#include "editor/colouring.h"
#include "editor/editor_view.h"
#include "editor/scintilla_buffer.h"
#include "fake_documents.h"
#include "fake_platform.h"
#include "main/main_window.h"
#include "platform/file_chooser.h"
#include "widgets/win95_color_button.h"
#include "preferences/preference_dialog.h"
#include "preferences/preferences_command.h"
#include "settings/app_settings.h"
#include "settings/preferences_model.h"
#include "settings/settings_store.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace qm;
using namespace qm::ui;

namespace {

// Two colours the tests assign. Each differs from the default text, tag, comment and background
// colours named in the first test's data, so the dialog accepts them in any of those slots.
constexpr ColourValue kGreen = MakeColour(0x00, 0x80, 0x00);
constexpr ColourValue kYellow = MakeColour(0xFF, 0xFF, 0x00);

// Test chooser: it records each mode asked for and, through ChooseIn, each start folder. It
// returns the paths in answer, so a test sets answer before it triggers a browse.
class FakeChooser : public FileChooser {
  public:
    // Returns answer as the chosen paths with an empty second part; the preset name is ignored.
    ChooserResult Choose(FileChooserMode mode, const std::string&) override {
        modes.push_back(mode);
        return {answer, {}};
    }
    // Records the start folder and then delegates to Choose, so one call through here adds to both
    // startFolders and modes. BrowseFillsTheChosenBox expects its second browse to come through
    // here, since it reads startFolders.back().
    ChooserResult ChooseIn(FileChooserMode mode, const std::string& preset,
                           const std::string& startFolder) override {
        startFolders.push_back(startFolder);
        return Choose(mode, preset);
    }
    std::vector<std::string> answer;
    std::vector<FileChooserMode> modes;
    std::vector<std::string> startFolders;
};

// Builds a preference dialog from the given settings, wired to the fake prompt and chooser. prompt
// and chooser are declared before frm, so they outlive the dialog that holds pointers to them.
struct Dialog {
    explicit Dialog(const AppSettings& settings = {}) {
        TPreferenceFrm::Services services;
        services.prompt = &prompt;
        services.chooser = &chooser;
        frm = std::make_unique<TPreferenceFrm>(settings, false, std::move(services));
    }
    test::FakePrompt prompt;
    FakeChooser chooser;
    std::unique_ptr<TPreferenceFrm> frm;
};

// Opening for writing creates the file empty. QVERIFY returns only from this helper, so a failure
// here marks the test failed but does not stop the caller's remaining steps.
void Touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class PreferencesTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each row offers the current text colour, black by default, to one slot. taken is whether the
    // dialog accepts it: per these rows, the tag and comment slots refuse it, while the text and
    // background slots take it.
    void ClashingColourIsRefused_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("taken");
        // Defaults: text black, tags navy, comments red, background white.
        QTest::newRow("tag as text") << int(ColourSlot::Tag) << false;
        QTest::newRow("comment as text") << int(ColourSlot::Comment) << false;
        QTest::newRow("text as text") << int(ColourSlot::Text) << true;
        QTest::newRow("background as text") << int(ColourSlot::Background) << true;
    }
    // Offers the text colour to the row's slot and checks the return value. When the colour is
    // refused, it expects exactly one warning with the distinct-colours message, unchanged tag and
    // comment colours and buttons, and no appearance change recorded.
    void ClashingColourIsRefused() {
        QFETCH(int, slot);
        QFETCH(bool, taken);
        Dialog dialog;
        // Copied by value so it keeps the colours from before the call; after is a reference read
        // from the model afterwards.
        const DisplayStyles before = dialog.frm->Model().Styles();
        const ColourValue black = before.textColour;
        QCOMPARE(dialog.frm->ColourChosen(ColourSlot(slot), black), taken);
        const DisplayStyles& after = dialog.frm->Model().Styles();
        // An accepted colour must raise no prompt; the checks below concern refusals only.
        if (taken) {
            QVERIFY(dialog.prompt.shown.empty());
            return;
        }
        QCOMPARE(dialog.prompt.shown.size(), std::size_t(1));
        QCOMPARE(dialog.prompt.shown[0].first, std::string(kDistinctColoursMessage));
        QCOMPARE(dialog.prompt.shown[0].second, MessageIcon::Warning);
        QCOMPARE(after.tagColour, before.tagColour);
        QCOMPARE(after.commentColour, before.commentColour);
        QCOMPARE(dialog.frm->ColorButton3->Colour(), before.tagColour);
        QCOMPARE(dialog.frm->ColorButton4->Colour(), before.commentColour);
        // All four colour buttons keep their caption and swatch after a refusal.
        for (TWin95ColorButton* button : {dialog.frm->ColorButton1, dialog.frm->ColorButton2,
                                          dialog.frm->ColorButton3, dialog.frm->ColorButton4}) {
            QCOMPARE(button->text(), QStringLiteral("&Autres..."));
            QVERIFY(!button->icon().isNull()); // the swatch beside the caption
        }
        QVERIFY(!dialog.frm->Model().AppearanceChanged());
    }

    // Emitting ColourPicked as the button does after a pick shows the signal reaches the model.
    // The tag colour, the button's colour and the appearance-changed flag all follow it.
    void PaletteChoiceReachesTheModel() {
        Dialog dialog;
        Q_EMIT dialog.frm->ColorButton3->ColourPicked(kGreen);
        QCOMPARE(dialog.frm->Model().Styles().tagColour, kGreen);
        QCOMPARE(dialog.frm->ColorButton3->Colour(), kGreen);
        QVERIFY(dialog.frm->Model().AppearanceChanged());
        QCOMPARE(PaletteColours()[10], MakeColour(0xC0, 0xC0, 0xC0));
    }

    // Builds a tree with firefox two folders down, chromium in another folder and an unrelated
    // file. The search starts from the folder typed into ComboDrive, and the unrelated file is
    // never listed.
    void SearchFindsAndPlacesBrowsers() {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("a/b")));
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("c")));
        const QString firefox = root.filePath(QStringLiteral("a/b/firefox"));
        const QString chromium = root.filePath(QStringLiteral("c/chromium"));
        Touch(firefox);
        Touch(chromium);
        Touch(root.filePath(QStringLiteral("c/other")));

        Dialog dialog;
        TPreferenceFrm& frm = *dialog.frm;
        QVERIFY(frm.ListBox1->isHidden());
        frm.ComboDrive->setEditText(root.path());

        // With no browser radio checked, the search only prompts once and the result list stays
        // hidden.
        frm.SpeedButton1Click(); // no radio chosen
        QCOMPARE(dialog.prompt.shown.size(), std::size_t(1));
        QCOMPARE(dialog.prompt.shown[0].first, std::string(kChooseBrowserMessage));
        QVERIFY(frm.ListBox1->isHidden());

        frm.RadioButton1->setChecked(true);
        frm.SpeedButton1Click();
        QVERIFY(!frm.ListBox1->isHidden());
        QCOMPARE(frm.ListBox1->count(), 1);
        QCOMPARE(frm.ListBox1->item(0)->text(), firefox);
        QCOMPARE(frm.ResultLabel->text(), QStringLiteral("La recherche donne 1 choix."));
        // Button3 is disabled once a search has finished; OkDuringSearchStopsItAndCloses finds it
        // enabled while one runs.
        QVERIFY(!frm.Button3->isEnabled());

        // A result goes to its own browser's box, whichever radio is chosen.
        frm.RadioButton2->setChecked(true);
        frm.ListBox1DblClick(frm.ListBox1->item(0));
        QCOMPARE(frm.Edit2->text(), firefox);
        QVERIFY(frm.Edit4->text().isEmpty());

        // With radio 2 now checked, the same search lists chromium alone.
        frm.SpeedButton1Click();
        QCOMPARE(frm.ListBox1->count(), 1);
        frm.ListBox1DblClick(frm.ListBox1->item(0));
        QCOMPARE(frm.Edit4->text(), chromium);

        // Removing the only match leaves zero results and switches the label to the no-success
        // text.
        QVERIFY(QFile::remove(chromium));
        frm.SpeedButton1Click();
        QCOMPARE(frm.ListBox1->count(), 0);
        QCOMPARE(frm.ResultLabel->text(),
                 QStringLiteral("La recherche a été effectuée sans succès."));
    }

    // Browse without a radio: one prompt, and the chooser is never called. With radio 2: one
    // BrowserProgram request, whose answer fills Edit4 only.
    void BrowseFillsTheChosenBox() {
        Dialog dialog;
        TPreferenceFrm& frm = *dialog.frm;
        dialog.chooser.answer = {"/opt/chromium/chrome"};
        frm.BitBtn2Click();
        QVERIFY(dialog.chooser.modes.empty()); // refused without a radio
        QCOMPARE(dialog.prompt.shown.size(), std::size_t(1));

        frm.RadioButton2->setChecked(true);
        frm.BitBtn2Click();
        QCOMPARE(dialog.chooser.modes,
                 std::vector<FileChooserMode>{FileChooserMode::BrowserProgram});
        QCOMPARE(frm.Edit4->text(), QStringLiteral("/opt/chromium/chrome"));
        QVERIFY(frm.Edit2->text().isEmpty());
        // A second browse starts in the folder of the path now given.
        frm.BitBtn2Click();
        // The given path "/opt/chromium/chrome" loses its last component, so the next browse
        // starts in "/opt/chromium".
        QCOMPARE(dialog.chooser.startFolders.back(), std::string("/opt/chromium"));
    }

    // The zero-delay timer can only fire if the search processes events while it runs. So the
    // lambda sees Searching() true and Button3 enabled, then accepts. SpeedButton1Click returns
    // after the search has stopped.
    void OkDuringSearchStopsItAndCloses() {
        Dialog dialog;
        TPreferenceFrm& frm = *dialog.frm;
        frm.RadioButton1->setChecked(true);
        frm.ComboDrive->setEditText(QStringLiteral("/usr"));
        bool searchingWhenPressed = false;
        QTimer::singleShot(0, &frm, [&] {
            searchingWhenPressed = frm.Searching();
            QVERIFY(frm.Button3->isEnabled());
            frm.accept();
        });
        frm.SpeedButton1Click();
        QVERIFY(searchingWhenPressed);
        QVERIFY(!frm.Searching());
        QCOMPARE(frm.result(), int(QDialog::Accepted));
    }

    // The writing style chosen in the preferences is what new documents
    // follow: the HTML5 template, in UTF-8 with LF line ends.
    void WritingStyleChoiceReachesNewDocuments() {
        // A real main window with settings held in memory. SetDialogRunner replaces showing the
        // dialog with the lambda, and the lambda's result decides whether Prefer1Click returns
        // true.
        QTemporaryDir folder;
        MemorySettingsStore store;
        TMainForm window(folder.path(), store);
        test::FakePrompt prompt;
        test::FakeDocumentDialogs dialogs;
        window.SetPrompt(&prompt);
        window.SetDocumentDialogs(&dialogs);
        PreferencesCommand* command = PreferencesOf(window);
        QString shownFirst;
        command->SetDialogRunner([&shownFirst](TPreferenceFrm& frm) {
            shownFirst = frm.StyleEcritureBox->currentText();
            // Index 1 of the writing-style box is stored as "html5" and becomes the document
            // options' Html5 style; index 0 is the classic style shown first.
            frm.StyleEcritureBox->setCurrentIndex(1);
            frm.accept();
            return frm.result();
        });
        QVERIFY(command->Prefer1Click());
        QCOMPARE(shownFirst, QStringLiteral("Classique (HTML 3.2)"));
        QCOMPARE(window.Settings().writingStyle, std::string("html5"));
        QCOMPARE(window.Documents().options.writingStyle, WritingStyle::Html5);

        // Queues the answer for the new document's head dialog; its first field becomes the page
        // title, expected in UTF-8 in the buffer.
        dialogs.headFields.push_back(HeadFields{"Caf\xe9", "", "", ""});
        QVERIFY(window.Documents().NewDocument("SansNom.html"));
        const EditBuffer& buffer = *window.Documents().Active()->buffer;
        QCOMPARE(buffer.Format(), (DocumentFormat{.encoding = TextEncoding::Utf8,
                                                  .lineEnds = LineEndStyle::Lf}));
        // The creation comment (on by default) follows the DOCTYPE line.
        QVERIFY(buffer.Text().starts_with("<!DOCTYPE html>\r\n<!-- "));
        // Text() is matched with CRLF line ends even though the format reports LF; the two are
        // checked separately.
        QVERIFY(buffer.Text().find("<html lang=\"fr\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n") !=
                std::string::npos);
        QVERIFY(buffer.Text().find("<title>Caf\xc3\xa9</title>") != std::string::npos);
    }

    // Opens a real file and spoils its character classes. It then accepts the dialog with new tag
    // and background colours, the status bar off and a second browser path. Settings, the menu
    // check mark, shared styles, restored classes and Scintilla styles must all follow.
    void OkRecoloursOpenDocumentsAndFollowsBars() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.htm"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<P>texte</P><!-- note -->");
        file.close();

        MemorySettingsStore store;
        TMainForm window(folder.path(), store);
        test::FakePrompt prompt;
        window.SetPrompt(&prompt);
        QVERIFY(window.Documents().OpenDocument(path.toStdString()));
        DocumentWindow& doc = *window.Documents().Active();
        auto& buffer = static_cast<ScintillaBuffer&>(*doc.buffer);
        // Classes spoiled on purpose: only a real recolouring restores them.
        buffer.SetClasses(0, buffer.Length(), CharClass::Text);
        // Cleared so the later check proves that recolouring does not mark the document modified.
        buffer.SetModified(false);

        PreferencesCommand* command = PreferencesOf(window);
        QVERIFY(command);
        // The command's action must sit in the Options1 menu.
        QVERIFY(window.MenuNamed(QStringLiteral("Options1"))->actions().contains(command->Prefer1));
        command->SetDialogRunner([](TPreferenceFrm& frm) {
            frm.ColourChosen(ColourSlot::Tag, kGreen);
            frm.ColourChosen(ColourSlot::Background, kYellow);
            frm.BarreStatutCB->setChecked(false);
            frm.RadioButton2->setChecked(true);
            frm.Edit4->setText(QStringLiteral("/usr/bin/chromium"));
            frm.accept();
            return frm.result();
        });
        QVERIFY(command->Prefer1Click());

        const AppSettings& settings = window.Settings();
        QCOMPARE(settings.styles.tagColour, kGreen);
        QCOMPARE(settings.browserNumero, 2);
        QCOMPARE(settings.browserName2, std::string("/usr/bin/chromium"));
        QVERIFY(!settings.statusBar);
        QVERIFY(!window.Barredestatus1->isChecked());
        QCOMPARE(window.Shared().styles.tagColour, kGreen);

        // In "<P>texte</P>", offset 0 is '<', inside the tag, and offset 3 is 't', the first
        // character of the text.
        QCOMPARE(buffer.ClassAt(0), CharClass::Tag);
        QCOMPARE(buffer.ClassAt(3), CharClass::Text);
        QCOMPARE(buffer.ClassAt(int(buffer.Text().find("<!--"))), CharClass::Comment);
        QVERIFY(!buffer.Modified());
        EditorView* view = buffer.View();
        // Scintilla style 1 must carry the new tag colour as its foreground.
        QCOMPARE(ColourValue(view->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, 1UL)),
                 kGreen);
        // The window is disabled and enabled again around every long task.
        window.SetBusy(true);
        window.SetBusy(false);
        // Style 0's background is read after the busy toggle, so the yellow must survive the
        // window being disabled and enabled again.
        QCOMPARE(ColourValue(view->SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, 0UL)),
                 kYellow);
        QVERIFY(prompt.shown.empty());

        // Annuler changes nothing.
        command->SetDialogRunner([](TPreferenceFrm& frm) {
            // ColourChosen changes the dialog's model at once; rejecting must keep it from
            // reaching the settings, and Prefer1Click then returns false.
            frm.ColourChosen(ColourSlot::Tag, kYellow);
            frm.reject();
            return frm.result();
        });
        QVERIFY(!command->Prefer1Click());
        QCOMPARE(window.Settings().styles.tagColour, kGreen);
    }
};

QTEST_MAIN(PreferencesTest)
#include "preferences_test.moc"
