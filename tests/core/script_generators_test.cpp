// The JavaScript generators: the shared steps on documents (library scripts,
// BODY handlers, free names), and each effect's text on a small page.

#include "document_fixture.h"
#include "generators/banner_generator.h"
#include "generators/banner_preview.h"
#include "generators/bubble_generator.h"
#include "generators/flash_generator.h"
#include "generators/generator_fields.h"
#include "generators/gradient_text_generator.h"
#include "generators/news_box_generator.h"
#include "generators/script_library.h"
#include "generators/script_text.h"
#include "generators/time_date_generator.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qm {
namespace {

// A page with a head and a body; the caret goes where "|" stands.
const std::string kPage = "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY>\r\n|\r\n</BODY>\r\n</HTML>\r\n";

// Each library file holds "//" and its own name, so a test can see which file was inserted. The
// gradient, flash and bubble files hold their presence texts, so a later run can detect that the
// library is already in the page.
class ScriptGeneratorsTest : public test::DocumentFixture {
  protected:
    ScriptGeneratorsTest() {
        std::filesystem::create_directories(folder.Path("scripts/jscript"));
        for (int n = 1; n <= 6; ++n)
            Library("ban" + std::to_string(n) + ".scr", "//ban" + std::to_string(n) + "\r\n");
        for (const char* name : {"temps1", "temps2", "temps3", "temps4", "date1", "date2", "date3",
                                 "date4", "date5", "Nouvelle"})
            Library(std::string(name) + ".scr", "//" + std::string(name) + "\r\n");
        Library("degrade.scr", "//" + std::string(kGradientPresence) + "\r\n");
        Library("flash.scr", "//" + std::string(kFlashPresence) + "\r\n");
        Library("fenetre.scr", "//" + std::string(kBubblePresence) + "\r\n");
    }
    // Library files are read from the "scripts/jscript" folder below the temporary folder.
    void Library(const std::string& name, const std::string& bytes) {
        folder.Write("scripts/jscript/" + name, bytes);
    }
    // A fresh document without undo history.
    void Fresh(const std::string& page, int caret = 0) {
        Load(page, caret);
        // Clearing the history makes UndoSteps and UndoPossible count only what the test itself
        // does.
        doc.ClearHistory();
    }
    // A fresh document with the caret at the page's "|".
    void LoadAtBar(std::string page) {
        // The page must contain a "|". Its position, once the bar is removed, becomes the caret
        // offset.
        const auto bar = page.find('|');
        page.erase(bar, 1);
        Fresh(page, static_cast<int>(bar));
    }
    std::string Run(const GenerationPlan& plan) {
        RunGenerationPlan(doc, library, plan);
        return Text();
    }
    // Undoes until nothing is left, so the document returns to its loaded text. The count is the
    // number of separate steps the generators made.
    int UndoSteps() {
        int steps = 0;
        while (doc.UndoPossible()) {
            doc.Undo();
            ++steps;
        }
        return steps;
    }

    test::TempFolder folder;
    test::FakePrompt prompt;
    // The library is built from folder and prompt, so it must stay declared after them and be
    // constructed after them.
    ScriptLibrary library{folder.Path(), prompt};
};

TEST(ScriptText, EscapeAndFlatten) {
    // A single quote gets a backslash, and a double quote becomes an escaped single quote. Other
    // bytes pass through unchanged.
    EXPECT_EQ(EscapeScriptText("l'\xe9t\xe9 \"chaud\""), "l\\'\xe9t\xe9 \\'chaud\\'");
    EXPECT_EQ(EscapeScriptText(""), "");
    // Flattening turns "\r\n" or a lone "\n" into one space and drops a lone "\r": "a\nb\rc" gives
    // "a bc". A trailing line end leaves a trailing space.
    EXPECT_EQ(FlattenScriptText("Un\r\nDeux\r\n"), "Un Deux ");
    EXPECT_EQ(FlattenScriptText("a\nb\rc"), "a bc");
    EXPECT_EQ(FlattenScriptText(EscapeScriptText("l'un\r\n")), "l\\'un ");
}

TEST_F(ScriptGeneratorsTest, LibraryScriptGoesBeforeTheHeadEndAsItsOwnStep) {
    // Although the caret is in the body, the file goes before "</HEAD>", with a line end added
    // after "b".
    Library("deux.scr", "a\r\nb"); // the last line gets its line end too
    LoadAtBar(kPage);
    ASSERT_TRUE(InsertLibraryScript(doc, library, LibraryFile("deux.scr")));
    EXPECT_EQ(Text(),
              "<HTML>\r\n<HEAD>\r\na\r\nb\r\n</HEAD>\r\n<BODY>\r\n\r\n</BODY>\r\n</HTML>\r\n");
    ASSERT_TRUE(InsertLibraryScript(doc, library, LibraryFile("deux.scr")));
    // Inserting the same file twice inserts it twice, and each insertion is its own undo step.
    EXPECT_EQ(UndoSteps(), 2);
    EXPECT_EQ(Text(), "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY>\r\n\r\n</BODY>\r\n</HTML>\r\n");
}

TEST_F(ScriptGeneratorsTest, LibraryScriptWithoutHeadEmptyOrUnreadable) {
    // No head: at the caret, after a selection, which stays in the text.
    Library("un.scr", "x\r\n");
    // With no head, the text goes after the selection: 3 plus 4 gives offset 7, just after "Aide".
    // The selected text is not replaced.
    Fresh("<A>Aide</A>");
    Select(3, 4);
    ASSERT_TRUE(InsertLibraryScript(doc, library, LibraryFile("un.scr")));
    EXPECT_EQ(Text(), "<A>Aidex\r\n</A>");

    Library("vide.scr", "");
    Fresh("ab", 1);
    // An empty file counts as success but changes nothing and leaves no undo step.
    ASSERT_TRUE(InsertLibraryScript(doc, library, LibraryFile("vide.scr")));
    EXPECT_EQ(Text(), "ab");
    EXPECT_FALSE(doc.UndoPossible());

    // A missing file returns false, leaves the text as it was and shows one error that names the
    // file.
    ASSERT_FALSE(InsertLibraryScript(doc, library, LibraryFile("absent.scr")));
    EXPECT_EQ(Text(), "ab");
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].first.find("absent.scr"), std::string::npos);
    EXPECT_EQ(prompt.shown[0].second, MessageIcon::Error);
}

TEST_F(ScriptGeneratorsTest, LibraryFunctionOnlyWhenItsPresenceTextIsMissing) {
    Library("f.scr", "function f(a, b) {}\r\n");
    LoadAtBar(kPage);
    // The search ignores case, since "F(a, b)" matches "f(a, b)". It also covers text on both
    // sides of the caret. Only the first call inserts, before "</HEAD>"; the next two find it.
    for (int i = 0; i < 3; ++i) // before the caret, and after it
        ASSERT_TRUE(EnsureLibraryFunction(doc, library, "F(a, b)", LibraryFile("f.scr")));
    EXPECT_EQ(Text(), "<HTML>\r\n<HEAD>\r\nfunction f(a, b) {}\r\n</HEAD>\r\n<BODY>\r\n\r\n"
                      "</BODY>\r\n</HTML>\r\n");
    Fresh("x\r\nfunction f(a, b) {}\r\n", 0);
    ASSERT_TRUE(EnsureLibraryFunction(doc, library, "f(a, b)", LibraryFile("f.scr")));
    // The function is already there, after caret 0, so nothing is inserted and no undo step is
    // made.
    EXPECT_FALSE(doc.UndoPossible());
}

TEST_F(ScriptGeneratorsTest, BodyHandlersMergeIntoTheFirstBodyTag) {
    // As the cases show, "go();" goes in front of an existing onLoad, "go()" becomes a new onLoad,
    // and "stop()" is used for onUnload in the same two ways.
    const BodyHandlers handlers = TimerHandlers("go();", "go()", "stop()");
    const struct {
        const char* name;
        std::string before;
        std::string after;
    } cases[] = {
        {"plain", "<BODY>x", "<BODY onLoad=\"go()\" onUnload=\"stop()\">x"},
        {"own case kept", "<body bgcolor=\"#FFFFFF\">",
         "<body bgcolor=\"#FFFFFF\" onLoad=\"go()\" onUnload=\"stop()\">"},
        {"existing handlers first", "<Body onload=\"init()\" ONUNLOAD=\"fin()\">",
         "<Body onload=\"go();init()\" ONUNLOAD=\"stop();fin()\">"},
        {"over two lines", "<BODY\r\nTEXT=red>\r\n<BODY>",
         "<BODY TEXT=red onLoad=\"go()\" onUnload=\"stop()\">\r\n<BODY>"},
        // One handler of each kind, whatever the quoting, or the effect never starts.
        {"unquoted handler", "<BODY onload=init()>",
         "<BODY onload=\"go();init()\" onUnload=\"stop()\">"},
        {"single-quoted handler holding double quotes", "<BODY onLoad='init(\"x\")'>",
         "<BODY onLoad='go();init(\"x\")' onUnload=\"stop()\">"},
        {"blanks around =", "<BODY onUnload = 'fin()'>",
         "<BODY onUnload=\"stop();fin()\" onLoad=\"go()\">"},
        {"a handler name inside a value is no handler", "<BODY TITLE=\"onload=x\">",
         "<BODY TITLE=\"onload=x\" onLoad=\"go()\" onUnload=\"stop()\">"},
        {"a \">\" inside a handler does not end the tag", "<BODY onLoad=\"if(a>b)f()\" id=p>x",
         "<BODY onLoad=\"go();if(a>b)f()\" id=p onUnload=\"stop()\">x"},
        {"nor inside a single-quoted one", "<BODY onUnload='a(\"x\")>0' TEXT=red>",
         "<BODY onUnload='stop();a(\"x\")>0' TEXT=red onLoad=\"go()\">"},
    };
    // Each case works on a fresh document. The merge is exactly one undo step, which brings back
    // the old tag.
    for (const auto& c : cases) {
        Fresh(c.before);
        EXPECT_TRUE(AddBodyHandlers(doc, prompt, handlers)) << c.name;
        EXPECT_EQ(Text(), c.after) << c.name;
        doc.Undo();
        EXPECT_EQ(Text(), c.before) << c.name;
        EXPECT_FALSE(doc.UndoPossible()) << c.name;
    }
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(ScriptGeneratorsTest, BodyHandlersWithoutBodyOrWithoutItsEnd) {
    Fresh("<P>x</P>");
    // Without a BODY tag it returns false and shows nothing.
    EXPECT_FALSE(AddBodyHandlers(doc, prompt, TimerHandlers("a;", "a", "b()")));
    EXPECT_EQ(Text(), "<P>x</P>");
    EXPECT_TRUE(prompt.shown.empty());
    // A BODY tag with no ">", or with a "<" before one, is an error. The text stays unchanged.
    for (const std::string page : {"<BODY bgcolor=red", "<BODY <P\r\n>x"}) {
        Fresh(page);
        EXPECT_FALSE(AddBodyHandlers(doc, prompt, TimerHandlers("a;", "a", "b()")));
        EXPECT_EQ(Text(), page);
        ASSERT_FALSE(prompt.shown.empty());
        EXPECT_EQ(prompt.shown.back().first, kBodyTagWithoutEnd);
        EXPECT_EQ(prompt.shown.back().second, MessageIcon::Error);
    }
}

TEST_F(ScriptGeneratorsTest, FreeScriptNameSkipsNamesInUse) {
    // "liste1" and "LISTE2" are both in use, and LISTE2 lies after caret 8, so the first free
    // number is 3. "img" is not used, so it starts at 1.
    Fresh("liste1\r\nx\r\nLISTE2 y", 8);
    EXPECT_EQ(FreeScriptName(buffer, "liste"), 3);
    EXPECT_EQ(FreeScriptName(buffer, "img"), 1);
}

TEST_F(ScriptGeneratorsTest, UnreadableLibraryStopsThePlanAndKeepsWhatWentIn) {
    LoadAtBar(kPage);
    const GenerationPlan plan = {InsertText{"<I>\r\n", true},
                                 LibraryScript{LibraryFile("absent.scr")},
                                 TimerHandlers("a;", "a", "b()")};
    // The steps run in order. The text goes in and stays, the missing library stops the plan, and
    // the handlers are never added.
    EXPECT_FALSE(RunGenerationPlan(doc, library, plan));
    EXPECT_EQ(Text(), "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY>\r\n<I>\r\n\r\n</BODY>\r\n</HTML>\r\n");
    EXPECT_EQ(prompt.shown.size(), 1u);
}

TEST_F(ScriptGeneratorsTest, WrapSelectionOrInsertWithItsDefaultText) {
    const GenerationPlan plan = {WrapSelection{"<A>", "</A>", "Lien"}};
    Fresh("Aide");
    Select(0, 4);
    // A selection is wrapped. With no selection, the default "Lien" goes between the tags, all as
    // one undo step.
    EXPECT_EQ(Run(plan), "<A>Aide</A>");
    Fresh("");
    EXPECT_EQ(Run(plan), "<A>Lien</A>");
    EXPECT_EQ(UndoSteps(), 1);
}

TEST_F(ScriptGeneratorsTest, BannerFields) {
    EXPECT_EQ(BannerDelayFor(BannerBehaviour::Scrolling), 100);
    EXPECT_EQ(BannerDelayFor(BannerBehaviour::SlidingLetters), 10);
    EXPECT_EQ(BannerDelayFor(BannerBehaviour::Typewriter), 100);
    // Zero, negative, empty and non-numeric texts all fall back to width 72 and delay 100.
    for (const char* text : {"0", "-3", "", "abc"}) {
        EXPECT_EQ(BannerWidthValue(text), 72) << text;
        EXPECT_EQ(BannerDelayValue(text), 100) << text;
    }
    EXPECT_EQ(BannerWidthValue("250"), 250);
    EXPECT_EQ(BannerDelayValue("7"), 7);
}

// The banner number, and so the "//banN" file, depends on behaviour and display. The default model
// uses 1, a status-bar scrolling banner 4, a status-bar typewriter 6 and a status-bar sliding
// banner 5.
TEST_F(ScriptGeneratorsTest, BannerText) {
    const auto model = [](BannerBehaviour behaviour, BannerDisplay display) {
        BannerModel m;
        m.text = "Bonjour";
        m.behaviour = behaviour;
        m.display = display;
        return m;
    };
    BannerModel quoted;
    quoted.text = "l'\"x\"";
    quoted.width = 12;
    quoted.delay = 5;
    const struct {
        BannerModel model;
        std::string page;
        std::string result;
    } cases[] = {
        {BannerModel{}, kPage,
         "<HTML>\r\n<HEAD>\r\n//ban1\r\n</HEAD>\r\n<BODY onLoad=\"msgBan1='Ce texte est "
         "l\\'esquisse de votre r\xe9sultat.'; banniere1(100);\" "
         "onUnload=\"clearTimeout(ban1)\">\r\n"
         "<FORM NAME=\"formBan1\">\r\n<INPUT TYPE=\"text\" NAME=\"Fbanniere1\" SIZE=\"40\"><BR>\r\n"
         "</FORM>\r\n\r\n</BODY>\r\n</HTML>\r\n"},
        {model(BannerBehaviour::Scrolling, BannerDisplay::StatusBar), "<body bgcolor=\"#FFFFFF\">|",
         "<body bgcolor=\"#FFFFFF\" onLoad=\"msgBan4='Bonjour'; banniere4(100);\" "
         "onUnload=\"clearTimeout(ban4)\">//ban4\r\n"},
        {model(BannerBehaviour::Scrolling, BannerDisplay::TextBox), "<BODY onLoad=\"init()\">|",
         "<BODY onLoad=\"msgBan1='Bonjour'; banniere1(100);init()\" "
         "onUnload=\"clearTimeout(ban1)\"><FORM NAME=\"formBan1\">\r\n<INPUT TYPE=\"text\" "
         "NAME=\"Fbanniere1\" SIZE=\"40\"><BR>\r\n</FORM>\r\n//ban1\r\n"},
        {model(BannerBehaviour::Typewriter, BannerDisplay::StatusBar), "|", "//ban6\r\n"},
        {quoted, "|",
         "<FORM NAME=\"formBan1\">\r\n<INPUT TYPE=\"text\" NAME=\"Fbanniere1\" SIZE=\"12\"><BR>\r\n"
         "</FORM>\r\n//ban1\r\n"},
    };
    // When the page has no BODY, no handlers are added, but the form and the library still go at
    // the caret.
    for (const auto& c : cases) {
        LoadAtBar(c.page);
        EXPECT_EQ(Run(BannerPlan(c.model)), c.result) << c.page;
    }
    BannerModel sliding = model(BannerBehaviour::SlidingLetters, BannerDisplay::StatusBar);
    sliding.delay = 10;
    EXPECT_EQ(BannerNumber(sliding), 5);
    // The escaped text and the delay of 5 become the onLoad code: a single quote and each double
    // quote turn into "\'".
    EXPECT_EQ(std::get<BodyHandlers>(BannerPlan(quoted).back()).loadCode,
              "msgBan1='l\\'\\'x\\''; banniere1(5);");
}

TEST(BannerPreview, FramesOfEachBehaviour) {
    const auto frame = [](BannerBehaviour b, int columns, long long tick) {
        return BannerPreviewFrame("ab", b, columns, tick);
    };
    using B = BannerBehaviour;
    // Scrolling repeats every 5 ticks, which is 3 columns plus 2 letters. At tick t the text
    // starts at column 3 − t, so tick 2 gives " ab" and tick 4 gives "b  ".
    EXPECT_EQ(frame(B::Scrolling, 3, 0), "   ");
    EXPECT_EQ(frame(B::Scrolling, 3, 2), " ab");
    EXPECT_EQ(frame(B::Scrolling, 3, 4), "b  ");
    EXPECT_EQ(frame(B::Scrolling, 3, 5), "   "); // round again
    // Sliding letters: each letter moves in from the right to its place, and once both are placed,
    // tick 5 repeats the last frame.
    EXPECT_EQ(frame(B::SlidingLetters, 3, 0), "  a");
    EXPECT_EQ(frame(B::SlidingLetters, 3, 2), "a  ");
    EXPECT_EQ(frame(B::SlidingLetters, 3, 3), "a b");
    EXPECT_EQ(frame(B::SlidingLetters, 3, 4), "ab ");
    EXPECT_EQ(frame(B::SlidingLetters, 3, 5), "ab "); // the pause
    // The typewriter frame is not padded to the column count.
    EXPECT_EQ(frame(B::Typewriter, 3, 1), "a");
    EXPECT_EQ(frame(B::Typewriter, 3, 9), "ab");
    EXPECT_EQ(frame(B::Typewriter, 3, 13), "");
    // Empty text with zero columns still gives one blank.
    EXPECT_EQ(BannerPreviewFrame("", B::SlidingLetters, 0, 7), " ");
}

// A banner plan makes three undo steps, undone in reverse order: the BODY tag, then the library in
// the head, then the form.
TEST_F(ScriptGeneratorsTest, EachKindOfTextIsItsOwnUndoStep) {
    LoadAtBar(kPage);
    Run(BannerPlan(BannerModel{}));
    doc.Undo(); // the BODY tag
    EXPECT_EQ(Text(), "<HTML>\r\n<HEAD>\r\n//ban1\r\n</HEAD>\r\n<BODY>\r\n<FORM NAME=\"formBan1\">"
                      "\r\n<INPUT TYPE=\"text\" NAME=\"Fbanniere1\" SIZE=\"40\"><BR>\r\n</FORM>"
                      "\r\n\r\n</BODY>\r\n</HTML>\r\n");
    doc.Undo(); // the library script
    doc.Undo(); // the form
    EXPECT_EQ(Text(), "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY>\r\n\r\n</BODY>\r\n</HTML>\r\n");
    EXPECT_FALSE(doc.UndoPossible());
}

TEST(GeneratorFields, NumbersFontsAndTextAreas) {
    EXPECT_EQ(PositiveFieldValue("12", 5), 12);
    // A zero value falls back to the given default of 5. Flash steps and the news box number never
    // go below 1, and 9999 is accepted as it is.
    EXPECT_EQ(PositiveFieldValue(" 0", 5), 5);
    EXPECT_EQ(FlashStepsValue("x"), 1);
    EXPECT_EQ(FlashStepsValue("0"), 1);
    EXPECT_EQ(NewsBoxNumberValue("-4"), 1);
    EXPECT_EQ(NewsBoxNumberValue("9999"), 9999);
    // "Times New Roman" is chosen when the list has it, otherwise the first font in the list; an
    // empty list gives "".
    EXPECT_EQ(PreferredFont({"Arial", "Times New Roman"}), "Times New Roman");
    EXPECT_EQ(PreferredFont({"Arial", "Verdana"}), "Arial");
    EXPECT_EQ(PreferredFont({}), "");
    // Each "\n" becomes "\r\n", and the text ends with one line end unless it is empty.
    EXPECT_EQ(TextAreaText("Un\nDeux"), "Un\r\nDeux\r\n");
    EXPECT_EQ(TextAreaText("Un\n"), "Un\r\n");
    EXPECT_EQ(TextAreaText(""), "");
}

// Style n gives form "Temps1" or "Temps2", followed by n + 1, and library file "temps" or "date"
// followed by n + 1. Some styles put no line end before "</FORM>", and the SIZE values differ.
TEST_F(ScriptGeneratorsTest, TimeAndDateText) {
    const auto time = [](int style) { return TimeDateModel{TimeDateKind::Time, style}; };
    const auto date = [](int style) { return TimeDateModel{TimeDateKind::Date, style}; };
    const struct {
        TimeDateModel model;
        std::string result;
    } cases[] = {
        {time(0), "<FORM NAME=\"Temps11\">\r\n<INPUT TYPE=\"text\" NAME=\"heure\" SIZE=\"12\"><BR>"
                  "</FORM>\r\n//temps1\r\n"},
        {time(1),
         "<FORM NAME=\"Temps12\">\r\n<INPUT TYPE=\"text\" NAME=\"heure\" SIZE=\"9\"><BR>\r\n"
         "</FORM>\r\n//temps2\r\n"},
        {time(2),
         "<FORM NAME=\"Temps13\">\r\n<INPUT TYPE=\"text\" NAME=\"heure\" SIZE=\"9\"><BR>\r\n"
         "</FORM>\r\n//temps3\r\n"},
        {time(3), "<FORM NAME=\"Temps14\">\r\n<INPUT TYPE=\"text\" NAME=\"heure\" SIZE=\"12\"><BR>"
                  "</FORM>\r\n//temps4\r\n"},
        {date(0), "<FORM NAME=\"Temps21\">\r\n<INPUT TYPE=\"text\" NAME=\"date\" SIZE=\"18\"><BR>"
                  "</FORM>\r\n//date1\r\n"},
        {date(1),
         "<FORM NAME=\"Temps22\">\r\n<INPUT TYPE=\"text\" NAME=\"date\" SIZE=\"10\"><BR>\r\n"
         "</FORM>\r\n//date2\r\n"},
        {date(4),
         "<FORM NAME=\"Temps25\">\r\n<INPUT TYPE=\"text\" NAME=\"date\" SIZE=\"10\"><BR>\r\n"
         "</FORM>\r\n//date5\r\n"},
    };
    for (const auto& c : cases) {
        Fresh("");
        EXPECT_EQ(Run(TimeDatePlan(c.model)), c.result);
    }
    EXPECT_EQ(TimeDateStyles(TimeDateKind::Date).size(),
              TimeDateSketches(TimeDateKind::Date).size());
    EXPECT_EQ(TimeDateSketches(TimeDateKind::Time)[3], "12 heure 00");

    // With a BODY tag the time effect starts its timer on load and clears it on unload.
    LoadAtBar("<BODY>|");
    EXPECT_EQ(Run(TimeDatePlan(time(0))),
              "<BODY onLoad=\"debuteTemps1(1000)\" onUnload=\"clearTimeout(ddt1)\"><FORM "
              "NAME=\"Temps11\">"
              "\r\n<INPUT TYPE=\"text\" NAME=\"heure\" SIZE=\"12\"><BR></FORM>\r\n//temps1\r\n");
}

// The library reaches an effect's form by its name: a second form of the
// same name would break both copies, so the second is refused with a word.
TEST_F(ScriptGeneratorsTest, AnEffectWhoseFormIsInThePageAlreadyIsNotInsertedAgain) {
    // A second run finds the form by name, returns false, leaves the text as it was and shows one
    // warning for that form.
    BannerModel statusBar;
    statusBar.display = BannerDisplay::StatusBar;
    const struct {
        const char* name;
        GenerationPlan plan;
        const char* form;
    } cases[] = {
        {"time", TimeDatePlan({TimeDateKind::Time, 0}), "NAME=\"Temps11\""},
        {"date", TimeDatePlan({TimeDateKind::Date, 2}), "NAME=\"Temps23\""},
        {"banner", BannerPlan(BannerModel{}), "NAME=\"formBan1\""},
        {"news box", NewsBoxPlan(NewsBoxModel{}), "NAME=\"formnouv\""},
    };
    for (const auto& c : cases) {
        LoadAtBar(kPage);
        ASSERT_TRUE(RunGenerationPlan(doc, library, c.plan)) << c.name;
        const std::string once = Text();
        EXPECT_FALSE(RunGenerationPlan(doc, library, c.plan)) << c.name;
        EXPECT_EQ(Text(), once) << c.name;
        ASSERT_EQ(prompt.shown.size(), 1u) << c.name;
        EXPECT_EQ(prompt.shown[0].first, EffectAlreadyInPageMessage(c.form)) << c.name;
        EXPECT_EQ(prompt.shown[0].second, MessageIcon::Warning) << c.name;
        prompt.shown.clear();
    }
    // Another style has its own form, and a status-bar banner none.
    LoadAtBar(kPage);
    Run(TimeDatePlan({TimeDateKind::Time, 0}));
    EXPECT_TRUE(RunGenerationPlan(doc, library, TimeDatePlan({TimeDateKind::Time, 1})));
    EXPECT_TRUE(RunGenerationPlan(doc, library, BannerPlan(statusBar)));
    EXPECT_TRUE(RunGenerationPlan(doc, library, BannerPlan(statusBar)));
    EXPECT_TRUE(prompt.shown.empty());
}

// An inline call runs while the page loads: without a head its library goes
// before the call; and after any effect the caret stands after what shows,
// so that a second effect lands in the body, after the first.
TEST_F(ScriptGeneratorsTest, InlineCallsFindTheirLibraryAndTheCaretEndsAfterTheVisibleText) {
    GradientTextModel gradient;
    gradient.font = "Arial";
    const std::string gradientLibrary = "//" + std::string(kGradientPresence) + "\r\n";
    const std::string gradientCall =
        InlineScriptCall("degrade('Ce texte est l\\'esquisse de votre r\xe9sultat.',3,'Arial',0)");
    // With no head, the gradient library goes first and then the call. The caret ends just after
    // the call, before "</BODY>".
    LoadAtBar("<BODY>\r\n|</BODY>");
    Run(GradientTextPlan(gradient));
    EXPECT_EQ(Text(), "<BODY>\r\n" + gradientLibrary + gradientCall + "</BODY>");
    EXPECT_EQ(buffer.SelStart(), static_cast<int>(Text().find("</BODY>")));

    const std::string flashLibrary = "//" + std::string(kFlashPresence) + "\r\n";
    LoadAtBar("a|b");
    Run(FlashPlan(FlashModel{}));
    EXPECT_EQ(Text(), "a" + flashLibrary + InlineScriptCall("fade(0,0,0,255,255,255,64);") + "b");

    // With a head: two effects one after the other, in the order given.
    LoadAtBar(kPage);
    Run(GradientTextPlan(gradient));
    Run(BannerPlan(BannerModel{}));
    const std::string text = Text();
    const auto call = text.find(gradientCall);
    const auto form = text.find("<FORM NAME=\"formBan1\">");
    ASSERT_NE(call, std::string::npos);
    ASSERT_NE(form, std::string::npos);
    EXPECT_GT(call, text.find("<BODY"));
    // The banner form follows the gradient call directly because the caret was left after the
    // call. The caret then ends after "</FORM>\r\n", 9 characters past its start.
    EXPECT_EQ(form, call + gradientCall.size());
    EXPECT_EQ(buffer.SelStart(), static_cast<int>(text.find("</FORM>\r\n") + 9));
    EXPECT_EQ(buffer.SelLength(), 0);

    // A wrapped bubble without a head: after the link, library included.
    Fresh("Aide");
    Select(0, 4);
    Run(BubblePlan(BubbleModel{}));
    // With no head, the bubble ends with the caret at the very end of the text.
    EXPECT_EQ(buffer.SelStart(), static_cast<int>(Text().size()));
}

TEST_F(ScriptGeneratorsTest, GradientTextLibraryOnce) {
    GradientTextModel model;
    model.font = "Arial";
    LoadAtBar(kPage);
    Run(GradientTextPlan(model));
    // The library step left the caret in the head: back to the end of the script.
    buffer.SetSelection(static_cast<int>(Text().find("\r\n\r\n</BODY>")) + 2, 0);
    model.text = "Il dit \"oui\"";
    model.size = "5";
    model.colour = 2;
    // The library's presence text is found, so the second run inserts only the call. Its text is
    // escaped, and the size and colour come from the model.
    EXPECT_EQ(Run(GradientTextPlan(model)),
              "<HTML>\r\n<HEAD>\r\n//degrade(texte, taille, police, RGB)\r\n</HEAD>\r\n<BODY>\r\n"
              "<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!-- debut du script\r\n"
              "degrade('Ce texte est l\\'esquisse de votre r\xe9sultat.',3,'Arial',0)\r\n"
              "//  Fin du script -->\r\n</SCRIPT>\r\n"
              "<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!-- debut du script\r\n"
              "degrade('Il dit \\'oui\\'',5,'Arial',2)\r\n"
              "//  Fin du script -->\r\n</SCRIPT>\r\n"
              "\r\n</BODY>\r\n</HTML>\r\n");
    // Three steps: the library, the first call and the second call.
    EXPECT_EQ(UndoSteps(), 3);
}

TEST_F(ScriptGeneratorsTest, FlashText) {
    FlashModel model;
    Fresh("");
    // No head: the library goes before the call that needs it.
    EXPECT_EQ(Run(FlashPlan(model)),
              "//fade(texte, taille, police, RGB)\r\n"
              "<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!-- debut du script\r\n"
              "fade(0,0,0,255,255,255,64);\r\n//  Fin du script -->\r\n</SCRIPT>\r\n");
    // Colour channels are written as decimal: 0x12, 0x80 and 0xFF give 18, 128 and 255.
    model.start = MakeColour(0x12, 0x80, 0xFF);
    model.end = MakeColour(1, 2, 3);
    model.steps = 1;
    Fresh("");
    Run(FlashPlan(model));
    EXPECT_NE(Text().find("fade(18,128,255,1,2,3,1);\r\n"), std::string::npos);
}

TEST_F(ScriptGeneratorsTest, BubbleWrapsTheSelectionOrWritesLien) {
    BubbleModel model;
    model.message = "Voir l'aide\r\n\"ici\"\r\n";
    model.font = "Arial";
    model.wallpaper = "fond.gif";
    // The message is flattened and escaped: line ends become spaces and quotes become "\'".
    // Colours "#FAF7C0" and "#000000" and size 3 come from the model.
    const std::string tag = "<A HREF=\"\" onClick=\"return afficheNote('Voir l\\'aide \\'ici\\' ',"
                            "'#FAF7C0','fond.gif','#000000','Arial',3)\">";
    EXPECT_EQ(BubbleStartTag(model), tag);
    const std::string library = "//" + std::string(kBubblePresence) + "\r\n";

    // No head: the library goes after the link text, which stays whole.
    Fresh("Aide");
    Select(0, 4);
    // With no head, the library goes after the link text and before "</A>". Wrapping and library
    // are two undo steps.
    EXPECT_EQ(Run(BubblePlan(model)), tag + "Aide" + library + "</A>");
    EXPECT_EQ(UndoSteps(), 2);

    LoadAtBar("<HEAD></HEAD>|");
    EXPECT_EQ(Run(BubblePlan(BubbleModel{})),
              "<HEAD>" + library +
                  "</HEAD><A HREF=\"\" onClick=\"return afficheNote('','#FAF7C0',"
                  "'','#000000','',3)\">Lien</A>");
    // The library sits at offset 6, just after "<HEAD>". Finding no copy from offset 30 on shows
    // that a second bubble does not add the library again.
    EXPECT_EQ(Run(BubblePlan(BubbleModel{})).find(library, 30), std::string::npos);
}

TEST_F(ScriptGeneratorsTest, NewsBoxText) {
    NewsBoxModel model;
    model.messages = TextAreaText("Un\nDeux");
    LoadAtBar("<body>|");
    // The messages are flattened into MsgN. The default text area has 40 columns and 8 rows, and
    // the plan makes three undo steps.
    EXPECT_EQ(
        Run(NewsBoxPlan(model)),
        "<body onLoad=\"MsgN='Un Deux '; TexteMultiligne(100);\" onUnload=\"clearTimeout(Fin2)\">"
        "<FORM NAME=\"formnouv\">\r\n<TEXTAREA NAME=\"multi1\" WRAP=PHYSICAL COLS=\"40\" "
        "ROWS=\"8\"></TEXTAREA>\r\n</FORM>\r\n//Nouvelle\r\n");
    EXPECT_EQ(UndoSteps(), 3);
    model.messages.clear();
    model.columns = 1;
    model.rows = 9999;
    const GenerationPlan plan = NewsBoxPlan(model);
    // Plan step 2 holds the text area. A width of 1 and a height of 9999 are written unchanged.
    EXPECT_EQ(std::get<InsertText>(plan[2]).text,
              "<TEXTAREA NAME=\"multi1\" WRAP=PHYSICAL COLS=\"1\" ROWS=\"9999\"></TEXTAREA>\r\n");
    // With no messages, MsgN is an empty quoted string.
    EXPECT_EQ(std::get<BodyHandlers>(plan.back()).loadCode, "MsgN=''; TexteMultiligne(100);");
}

} // namespace
} // namespace qm
