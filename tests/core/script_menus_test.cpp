// The URL menu, image selection, alternative images, rotating
// advertisements and password effects: their paired lists, the rules of
// their boxes and the exact text each writes.

#include "document_fixture.h"
#include "fake_platform.h"
#include "generators/browser_version_library.h"
#include "generators/image_selection.h"
#include "generators/link_images.h"
#include "generators/paired_entries.h"
#include "generators/password.h"
#include "generators/rotating_ads.h"
#include "generators/script_library.h"
#include "generators/url_menu.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qm {
namespace {

using test::FakePrompt;

// Appends each pair in order, so a test can write an expected list as a literal and compare it
// with == against entries built any other way.
PairedEntries Entries(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    PairedEntries entries;
    for (const auto& [shown, hidden] : pairs)
        entries.Append(shown, hidden);
    return entries;
}

// Keeps only each recorded message's text, in the order shown, dropping the icon, so a test can
// compare the whole sequence of messages at once.
std::vector<std::string> Messages(const FakePrompt& prompt) {
    std::vector<std::string> texts;
    for (const auto& [text, icon] : prompt.shown)
        texts.push_back(text);
    return texts;
}

TEST(PairedEntries, EveryOperationKeepsBothListsAligned) {
    PairedEntries entries = Entries({{"A", "a.htm"}, {"B", "b.htm"}, {"C", "c.htm"}});
    // Moving row 0 to index 2 takes A out and puts it last: A,B,C becomes B,C,A, and the hidden
    // list follows it to b,c,a.
    EXPECT_TRUE(entries.Move(0, 2));
    EXPECT_EQ(entries.Shown(), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(entries.Hidden(), (std::vector<std::string>{"b.htm", "c.htm", "a.htm"}));
    EXPECT_TRUE(entries.Move(2, 1)); // up one row
    EXPECT_EQ(entries.Hidden(), (std::vector<std::string>{"b.htm", "a.htm", "c.htm"}));
    // With three rows, index 3 is past the end, so the move is refused and the rows stay as they
    // are.
    EXPECT_FALSE(entries.Move(2, 3));
    // Replace sets both texts of row 1, SetShown changes only the shown text of row 0, and
    // Remove(2) drops the c.htm row, leaving Bee/b.htm and X/x.htm.
    entries.Replace(1, "X", "x.htm");
    entries.SetShown(0, "Bee");
    entries.Remove(2);
    EXPECT_EQ(entries, Entries({{"Bee", "b.htm"}, {"X", "x.htm"}}));
    // Indexes past the end change nothing.
    entries.Remove(5);
    entries.Replace(5, "Y", "y");
    entries.SetShown(5, "Z");
    EXPECT_EQ(entries, Entries({{"Bee", "b.htm"}, {"X", "x.htm"}}));
}

// Each failing call adds one Information message: a blank field gives the fill message, and an
// index outside the rows gives the select message. Tracing the calls: two blank adds, modify at
// -1, modify at 0 with a blank hidden field, copy at 2 of two rows, and delete at -1 give fill,
// fill, select, fill, select, select.
TEST(PairedEntries, ButtonsCheckFieldsAndSelection) {
    const std::string fill(kFillEveryFieldMessage);
    const std::string select(kSelectEntryFirstMessage);
    FakePrompt prompt;
    PairedEntries entries;
    EXPECT_FALSE(AddEntryFromFields(entries, {"A", ""}, prompt));
    EXPECT_FALSE(AddEntryFromFields(entries, {"", "a.htm"}, prompt));
    EXPECT_TRUE(AddEntryFromFields(entries, {"A", "a.htm"}, prompt));
    EXPECT_TRUE(AddEntryFromFields(entries, {"B", "b.htm"}, prompt));
    EXPECT_FALSE(ModifyEntryFromFields(entries, -1, {"C", "c.htm"}, prompt));
    // The index is valid here, so the failure comes from the blank field and the message is the
    // fill one.
    EXPECT_FALSE(ModifyEntryFromFields(entries, 0, {"C", ""}, prompt));
    EXPECT_TRUE(ModifyEntryFromFields(entries, 1, {"C", "c.htm"}, prompt));
    EXPECT_FALSE(CopyEntryToFields(entries, 2, prompt));
    // A successful copy returns the row's two texts as fields, while a failed copy compares false.
    EXPECT_EQ(CopyEntryToFields(entries, 1, prompt), (EntryFields{"C", "c.htm"}));
    EXPECT_FALSE(DeleteSelectedEntry(entries, -1, prompt));
    EXPECT_TRUE(DeleteSelectedEntry(entries, 0, prompt));
    EXPECT_EQ(entries, Entries({{"C", "c.htm"}}));
    EXPECT_EQ(Messages(prompt),
              (std::vector<std::string>{fill, fill, select, fill, select, select}));
    for (const auto& shown : prompt.shown)
        EXPECT_EQ(shown.second, MessageIcon::Information);
}

// Each row gives one typed text and what each box turns it into. The URL-menu row count turns
// anything below 2, or anything not entirely digits such as "12a", into 2. The picture side keeps
// 0 and 1 but turns negatives, blanks and non-digits into 320. The delay raises 0 to 1. None of
// the three caps 9999.
TEST(ScriptNumberBoxes, Corrections) {
    struct Case {
        const char* typed;
        const char* visibleCount; // URL menu, list style
        const char* width;        // image boxes, default 320
        const char* delay;        // advertisements
    } cases[] = {
        {"5", "5", "5", "5"},    {"0", "2", "0", "1"},     {"1", "2", "1", "1"},
        {"-3", "2", "320", "1"}, {"", "2", "320", "1"},    {"x", "2", "320", "1"},
        {"9", "9", "9", "9"},    {"12a", "2", "320", "1"}, {"9999", "9999", "9999", "9999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UrlMenuVisibleCountText(c.typed), c.visibleCount) << c.typed;
        EXPECT_EQ(PictureSideText(c.typed, kDefaultPictureWidth), c.width) << c.typed;
        EXPECT_EQ(AdsDelayText(c.typed), c.delay) << c.typed;
    }
    // A side of "0" shows the second argument in its place, and any other side is shown as
    // written.
    EXPECT_EQ(ShownPictureSide("0", "77"), "77");
    EXPECT_EQ(ShownPictureSide("320", "77"), "320");
}

// The size is taken only when the first argument is true and the text reads as width "x" height.
// The three refusals leave 320x240 untouched, and "64x48" then fills both boxes.
TEST(ScriptNumberBoxes, FirstPictureSetsTheSize) {
    std::string width = "320", height = "240";
    EXPECT_FALSE(TakeFirstPictureSize(false, "10x20", width, height)); // entries exist
    EXPECT_FALSE(TakeFirstPictureSize(true, "", width, height));       // not a picture
    EXPECT_FALSE(TakeFirstPictureSize(true, "axb", width, height));
    EXPECT_EQ(width + "x" + height, "320x240");
    EXPECT_TRUE(TakeFirstPictureSize(true, "64x48", width, height));
    EXPECT_EQ(width + "x" + height, "64x48");
}

// The button of a drop-down menu with no target: index 0 is the heading option, so choosing it
// raises the alert instead of navigating.
const char* const kDropDownButton =
    "<INPUT TYPE=\"button\" VALUE=\"OK\" onClick=\"if (form.liste1.selectedIndex != 0) "
    "location = form.liste1.options[form.liste1.selectedIndex].value; else alert('Veuillez "
    "faire un choix au menu.')\">\r\n";

// The models are built by copying. framed adds a target, a title and a second entry to one. list
// is framed shown as a list of 5 rows. plainList is one shown as a list with "x" rows, which is
// written as SIZE=2.
TEST(UrlMenu, WrittenText) {
    UrlMenuModel one;
    one.entries = Entries({{"A", "a.htm"}});
    UrlMenuModel framed = one;
    framed.target = "droite";
    framed.title = "Choisir";
    framed.entries.Append("B", "b.htm");
    UrlMenuModel list = framed;
    list.style = UrlMenuStyle::List;
    list.visibleCount = "5";
    UrlMenuModel plainList = one;
    plainList.style = UrlMenuStyle::List;
    plainList.visibleCount = "x";
    struct Case {
        const char* name;
        UrlMenuModel model;
        std::string text;
    } cases[] = {
        {"drop-down, no target", one,
         "<FORM>\r\n<SELECT NAME=\"liste1\" SIZE=1>\r\n"
         "  <OPTION SELECTED VALUE=\"\">-------- MENU --------\r\n"
         "  <OPTION VALUE=\"a.htm\">A\r\n</SELECT>\r\n" +
             std::string(kDropDownButton) + "</FORM>\r\n"},
        {"drop-down into a frame", framed,
         "<FORM>\r\n<SELECT NAME=\"liste1\" SIZE=1>\r\n"
         "  <OPTION SELECTED VALUE=\"\">Choisir\r\n"
         "  <OPTION VALUE=\"a.htm\">A\r\n  <OPTION VALUE=\"b.htm\">B\r\n</SELECT>\r\n"
         "<INPUT TYPE=\"button\" VALUE=\"OK\" onClick=\"if (form.liste1.selectedIndex != 0) "
         "parent.frames['droite'].location = form.liste1.options[form.liste1.selectedIndex]"
         ".value; else alert('Veuillez faire un choix au menu.')\">\r\n</FORM>\r\n"},
        {"list into a frame: first preselected, no alert", list,
         "<FORM>\r\n<SELECT NAME=\"liste1\" SIZE=5>\r\n"
         "  <OPTION VALUE=\"a.htm\" SELECTED>A\r\n  <OPTION VALUE=\"b.htm\">B\r\n"
         "</SELECT>\r\n<BR><BR>\r\n"
         "<INPUT TYPE=\"button\" VALUE=\"OK\" onClick=\"parent.frames['droite'].location = "
         "form.liste1.options[form.liste1.selectedIndex].value;\">\r\n</FORM>\r\n"},
        {"list, bad row count", plainList,
         "<FORM>\r\n<SELECT NAME=\"liste1\" SIZE=2>\r\n"
         "  <OPTION VALUE=\"a.htm\" SELECTED>A\r\n</SELECT>\r\n<BR><BR>\r\n"
         "<INPUT TYPE=\"button\" VALUE=\"OK\" onClick=\"location = "
         "form.liste1.options[form.liste1.selectedIndex].value;\">\r\n</FORM>\r\n"},
        {"no entry writes nothing", UrlMenuModel{}, ""},
    };
    // The select name given here is the one used in the NAME attribute and in every script
    // reference to the list.
    for (const Case& c : cases)
        EXPECT_EQ(JoinElementLines(UrlMenuLines(c.model, "liste1")), c.text) << c.name;
}

// The IMG shows the first entry's file at the model's size. The number 2 passed to
// ImageSelectionLines is appended to the names, giving imgDepart2 and listeImg2.
TEST(ImageSelection, WrittenTextAndCheck) {
    ImageSelectionModel model;
    model.entries = Entries({{"Chat", "chat.gif"}, {"Chien", "img/chien.jpg"}});
    model.width = "64";
    model.height = "48";
    const std::string start = "<FORM>\r\n<IMG NAME=\"imgDepart2\" SRC=\"chat.gif\" BORDER=0 "
                              "WIDTH=64 HEIGHT=48>\r\n<SELECT NAME=\"listeImg2\" SIZE=";
    const std::string rest =
        " onChange =\"if (VersionNavigateur(3.0,4.0)) imgDepart2.src=form.listeImg2.options"
        "[form.listeImg2.selectedIndex].value;\">\r\n  <OPTION VALUE=\"chat.gif\">Chat\r\n"
        "  <OPTION VALUE=\"img/chien.jpg\">Chien\r\n</SELECT>\r\n</FORM>\r\n";
    // The drop-down view is written with SIZE=1, and the list view below with SIZE=3. Everything
    // else in the text is the same.
    EXPECT_EQ(JoinElementLines(ImageSelectionLines(model, 2)), start + "1" + rest);
    model.view = ImageSelectionView::List;
    EXPECT_EQ(JoinElementLines(ImageSelectionLines(model, 2)), start + "3" + rest);

    // The filled model passes without a message, and an empty one fails with exactly one Warning.
    FakePrompt prompt;
    EXPECT_TRUE(CheckImageSelection(model, prompt));
    EXPECT_FALSE(CheckImageSelection(ImageSelectionModel{}, prompt));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].first, "Veuillez ins\xe9rer une valeur dans la bo\xeete liste.");
    EXPECT_EQ(prompt.shown[0].second, MessageIcon::Warning);
}

// The fields are the link tag, the out picture, the over picture, the out width and height, and
// the target. linkStart is the link tag without its closing ">", with handlers that swap to the
// over picture and back. pictureLines starts with that closing ">" and then the IMG, whose onLoad
// loads the over picture in advance.
TEST(LinkImages, WrittenTextAndCheck) {
    LinkImagesModel model{"<A HREF=\"page.htm\">", "hors.gif", "sur.gif", "100", "30", ""};
    LinkImagesTexts texts = LinkImagesText(model, "img1");
    EXPECT_EQ(texts.linkStart,
              "<A HREF=\"page.htm\" onMouseOver=\"if (VersionNavigateur(3.0,4.0))  "
              "img1.src='sur.gif' \" onMouseOut=\"img1.src='hors.gif' \"");
    const std::string picture =
        "<IMG NAME=\"img1\" WIDTH=100 HEIGHT=30 BORDER=0 SRC=\"hors.gif\" onLoad=\"tempImg=new "
        "Image(0,0); tempImg.src='sur.gif'\"></A>\r\n";
    EXPECT_EQ(texts.pictureLines, (ElementLines{">\r\n", picture}));
    model.target = "_top";
    // A target is written into the closing piece of the link tag, ahead of its ">".
    EXPECT_EQ(LinkImagesText(model, "img1").pictureLines.front(), " TARGET=\"_top\">\r\n");
    LinkImagesModel unreadable = model;
    // With both sizes blank, the IMG is written without WIDTH and HEIGHT attributes.
    unreadable.outWidth = unreadable.outHeight = "";
    EXPECT_EQ(LinkImagesText(unreadable, "img1").pictureLines.back().substr(0, 40),
              "<IMG NAME=\"img1\" BORDER=0 SRC=\"hors.gif\"");
    // A quote in a file name stays inside the script's string.
    model.over = "l'ete.gif";
    EXPECT_NE(LinkImagesText(model, "img1").linkStart.find("img1.src='l\\'ete.gif' \""),
              std::string::npos);

    FakePrompt prompt;
    EXPECT_TRUE(CheckLinkImages(model, prompt));
    // Each of the three fields is blanked in turn on a copy, and each blank makes the check fail.
    // That gives three messages in all, the first being the shared missing-field message.
    for (std::string LinkImagesModel::*field :
         {&LinkImagesModel::linkTag, &LinkImagesModel::out, &LinkImagesModel::over}) {
        LinkImagesModel missing = model;
        missing.*field = "";
        EXPECT_FALSE(CheckLinkImages(missing, prompt));
    }
    ASSERT_EQ(prompt.shown.size(), 3u);
    EXPECT_EQ(prompt.shown[0].first, std::string(kLinkImagesMissingMessage));
}

// Shown texts are pictures and hidden texts are URLs. The link points at the first URL, and its
// onClick builds the array of every URL and goes to the one at index pub. The picture is written
// at 320x240.
TEST(RotatingAds, WrittenTextHandlersAndCheck) {
    RotatingAdsModel model;
    model.entries = Entries({{"p1.gif", "u1.htm"}, {"p2.gif", "u2.htm"}});
    EXPECT_EQ(RotatingAdsLine(model),
              "<A HREF=\"u1.htm\" onClick=\"liens=new CreerArray('u1.htm','u2.htm'); "
              "location=liens[pub]; return false\"><IMG NAME=\"pubImg\" SRC=\"p1.gif\" "
              "WIDTH=\"320\" HEIGHT=\"240\" BORDER=\"0\"></A>\r\n");
    const std::string load = "if (VersionNavigateur(3.0,4.0)) {pubs=new "
                             "CreerArray('p1.gif','p2.gif'); AfficherPub(pubs,10000);}";
    // The four strings are the load code, the onLoad attribute, the unload code and the onUnload
    // attribute. The default model's delay gives 10000 milliseconds.
    EXPECT_EQ(RotatingAdsHandlers(model),
              (BodyHandlers{load, " onLoad=\"" + load + "\"", "clearTimeout(pubT);",
                            " onUnload=\"clearTimeout(pubT)\""}));
    // "0" is corrected to 1 second, as in the box table, and is written as 1000 milliseconds.
    model.delay = "0";
    EXPECT_NE(RotatingAdsHandlers(model).loadCode.find("AfficherPub(pubs,1000);"),
              std::string::npos);

    FakePrompt prompt;
    // Two entries pass, while one entry fails with a single message.
    EXPECT_TRUE(CheckRotatingAds(model, prompt));
    model.entries.Remove(1);
    EXPECT_FALSE(CheckRotatingAds(model, prompt));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].first, "Veuillez ajouter un minimum de 2 images publicit\xe9s.");
}

// The extension is split off at the last dot only when that dot lies in the last path segment, so
// "dossier.x/page" has no extension. The written form passes only the extension to checkPswd.
TEST(Password, ExtensionAndWrittenText) {
    struct Case {
        const char* reference;
        PasswordModel model;
    } cases[] = {
        {"page.htm", {"page", ".htm"}},
        {"secret/page.v2.html", {"secret/page.v2", ".html"}},
        {"dossier.x/page", {"dossier.x/page", ""}},
        {"page", {"page", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PasswordModelForReference(c.reference), c.model);
    EXPECT_EQ(JoinElementLines(PasswordLines({"page", ".htm"})),
              "<FORM NAME=\"pswdForm\">\r\n"
              "<INPUT TYPE=\"password\" NAME=\"pswd\" SIZE=24 MAXLENGTH=40>\r\n"
              "<INPUT TYPE=\"button\" VALUE=\"Ok\" onClick=\"checkPswd('.htm')\">\r\n"
              "</FORM>\r\n");
}

// The effects on a document, with one-line library files.
class ScriptMenusOnDocument : public test::DocumentFixture {
  protected:
    // Each library file holds one line, "//" plus a text, so a test can count how many times the
    // file was inserted by counting that line.
    ScriptMenusOnDocument() {
        std::filesystem::create_directories(folder.Path("scripts/jscript"));
        for (const char* name : {"pub.scr", "MotPasse.scr"})
            folder.Write(std::string("scripts/jscript/") + name, "//" + std::string(name) + "\r\n");
        // The version library is known by the function it defines.
        folder.Write("scripts/jscript/version.scr",
                     "//" + std::string(kVersionPresenceText) + "\r\n");
    }
    // `page` with the caret at its "|", and no undo history.
    void LoadAtBar(std::string page) {
        // The bar is removed and its offset becomes the caret. Clearing the history leaves only
        // the run's own changes for Undo.
        const auto bar = page.find('|');
        page.erase(bar, 1);
        Load(page, static_cast<int>(bar));
        doc.ClearHistory();
    }
    // A failed run is recorded as a test failure, but the text is still returned so the test can
    // go on.
    std::string Run(const GenerationPlan& plan) {
        EXPECT_TRUE(RunGenerationPlan(doc, library, plan));
        return Text();
    }
    // The search resumes one character past the previous match, so overlapping matches are counted
    // too.
    static std::size_t Count(const std::string& text, const std::string& piece) {
        std::size_t count = 0;
        for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
            ++count;
        return count;
    }

    // Members are built in declaration order, so the folder and the prompt exist before library is
    // constructed from them.
    test::TempFolder folder;
    test::FakePrompt prompt;
    ScriptLibrary library{folder.Path(), prompt};
};

// Two entries is the smallest count CheckRotatingAds accepts.
RotatingAdsModel TwoAds() {
    RotatingAdsModel model;
    model.entries = Entries({{"p1.gif", "u1.htm"}, {"p2.gif", "u2.htm"}});
    return model;
}

// Three image effects run in turn, yet the version library and pub.scr each appear only once.
TEST_F(ScriptMenusOnDocument, VersionLibraryGoesInOnceForAllImageEffects) {
    LoadAtBar("<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY>\r\n|\r\n</BODY>\r\n</HTML>\r\n");
    ImageSelectionModel selection;
    selection.entries = Entries({{"Chat", "chat.gif"}});
    Run(ImageSelectionPlan(selection, FreeScriptName(buffer, kImageSelectionNamePrefix)));
    Run(LinkImagesPlan({"<A HREF=\"a.htm\">", "h.gif", "s.gif", "10", "10", ""},
                       FreeScriptName(buffer, kLinkImagesNamePrefix)));
    const std::string text = Run(RotatingAdsPlan(TwoAds()));
    EXPECT_EQ(Count(text, std::string(kVersionPresenceText)), 1u) << text;
    EXPECT_EQ(Count(text, "//pub.scr"), 1u);
    // The second image selection finds the first one's names taken.
    EXPECT_EQ(FreeScriptName(buffer, kImageSelectionNamePrefix), 2);
    // "<HEAD>\r\n" is 8 characters and the library line starts with "//", so +10 places the text
    // right after the HEAD line.
    EXPECT_EQ(text.find(kVersionPresenceText), text.find("<HEAD>\r\n") + 10);
}

// Undoing the link without its picture would leave a start tag without ">".
TEST_F(ScriptMenusOnDocument, LinkImagesAreOneUndoStepWithTheirPicture) {
    // The run makes two undo steps, the later one being the version library insertion.
    const std::string page = "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY>\r\n|\r\n</BODY>\r\n</HTML>\r\n";
    LoadAtBar(page);
    Run(LinkImagesPlan({"<A HREF=\"b.htm\">", "out.png", "in.png", "10", "10", "_top"}, 2));
    doc.Undo(); // the version library
    EXPECT_NE(Text().find("<A HREF=\"b.htm\" onMouseOver="), std::string::npos);
    // The second undo restores the page without its bar, and nothing is left to undo.
    doc.Undo(); // the link and its picture together
    EXPECT_EQ(Text(), std::string(page).erase(page.find('|'), 1));
    EXPECT_FALSE(doc.UndoPossible());
}

TEST_F(ScriptMenusOnDocument, AdvertisementsWithoutBodyNeedNoVersionLibrary) {
    // The page has a HEAD but no BODY: only pub.scr goes after HEAD, the link goes at the caret,
    // no handlers or version library are written, and nothing is prompted.
    LoadAtBar("<HTML>\r\n<HEAD>\r\n</HEAD>\r\n|\r\n</HTML>\r\n");
    const std::string text = Run(RotatingAdsPlan(TwoAds()));
    EXPECT_EQ(text, "<HTML>\r\n<HEAD>\r\n//pub.scr\r\n</HEAD>\r\n" + RotatingAdsLine(TwoAds()) +
                        "\r\n</HTML>\r\n");
    EXPECT_TRUE(prompt.shown.empty());
}

// Unlike the version library and pub.scr, the password library is inserted on each run, so two
// runs leave two copies.
TEST_F(ScriptMenusOnDocument, PasswordWritesItsLibraryEveryTime) {
    LoadAtBar("<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY>\r\n|\r\n</BODY>\r\n</HTML>\r\n");
    Run(PasswordPlan({"page", ".htm"}));
    const std::string text = Run(PasswordPlan({"page", ".htm"}));
    EXPECT_EQ(Count(text, "//MotPasse.scr"), 2u);
    EXPECT_EQ(Count(text, "checkPswd('.htm')"), 2u);
}

} // namespace
} // namespace qm
