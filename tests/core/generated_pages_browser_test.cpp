// Pages written by the JavaScript generators and the style sheet editor, as
// a current browser runs them: each page loads in headless Chromium without
// a console error and shows its effect. The effects report through the page
// title, which a small probe script sets once the page has run a while.
// Skipped, with a word, where Chromium is not installed.

#include "dialogs/css/style_sheet_editor.h"
#include "dialogs/image_model.h"
#include "dialogs/table/table_grid.h"
#include "dialogs/table/table_writer.h"
#include "text/new_document.h"
#include "document_fixture.h"
#include "generators/banner_generator.h"
#include "generators/bubble_generator.h"
#include "generators/flash_generator.h"
#include "generators/gradient_text_generator.h"
#include "generators/news_box_generator.h"
#include "generators/script_library.h"
#include "generators/time_date_generator.h"
#include "temp_folder.h"
#include "base/document_encoding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qm {
namespace {

constexpr const char* kChromium = "/usr/bin/chromium";

// Sets the title, once the page's timers have run, to the probe's result.
std::string Probe(const std::string& expression) {
    return "<SCRIPT>window.addEventListener('load', function () { setTimeout(function () {"
           " var r; try { r = " +
           expression +
           "; } catch (e) { r = 'probe failed: ' + e; }"
           " document.title = 'PROBE[' + r + ']'; }, 1500); });</SCRIPT>\r\n";
}

struct BrowserRun {
    std::string title;           // what the probe wrote, or empty
    std::string consoleProblems; // console lines that report errors
};

class GeneratedPagesInBrowser : public test::DocumentFixture {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(kChromium))
            GTEST_SKIP() << "Chromium is not installed (" << kChromium
                         << "): generated pages not checked in a browser";
    }
    // `page` with the caret at its "|", no undo history.
    void LoadAtBar(std::string page) {
        const auto bar = page.find('|');
        page.erase(bar, 1);
        Load(page, static_cast<int>(bar));
    }
    bool Run(const GenerationPlan& plan) { return RunGenerationPlan(doc, library, plan); }

    // The document's text with `probe` before "</BODY>" (or at its end),
    // loaded by Chromium for a few seconds of page time.
    BrowserRun Browse(const std::string& name, const std::string& probe) {
        std::string page = Text();
        const auto bodyEnd = page.rfind("</BODY>");
        page.insert(bodyEnd == std::string::npos ? page.size() : bodyEnd, probe);
        const std::string file = folder.Write(name, page);
        const std::string out = folder.Path(name + ".dom");
        const std::string err = folder.Path(name + ".log");
        const std::string command =
            "timeout 60 " + std::string(kChromium) +
            " --headless --no-sandbox --disable-gpu --no-first-run --user-data-dir='" +
            folder.Path("profile") +
            "' --enable-logging=stderr --v=0 --virtual-time-budget=3000 "
            "--dump-dom 'file://" +
            file + "' > '" + out + "' 2> '" + err + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        BrowserRun run;
        const std::string dom = folder.Read(name + ".dom");
        const auto open = dom.find("PROBE[");
        const auto close = dom.find("]</title>");
        if (open != std::string::npos && close != std::string::npos && close > open)
            run.title = dom.substr(open + 6, close - open - 6);
        std::istringstream log(folder.Read(name + ".log"));
        for (std::string line; std::getline(log, line);)
            if (line.find("CONSOLE") != std::string::npos &&
                (line.find("Uncaught") != std::string::npos ||
                 line.find("Error") != std::string::npos))
                run.consoleProblems += line + "\n";
        return run;
    }

    test::TempFolder folder;
    test::FakePrompt prompt;
    ScriptLibrary library{QM_SOURCE_DATA_DIR, prompt};
};

const std::string kPage = "<HTML>\r\n<HEAD>\r\n<TITLE>page</TITLE>\r\n</HEAD>\r\n<BODY>\r\n|\r\n"
                          "</BODY>\r\n</HTML>\r\n";

// What the HTML5 writing style writes by default (a new document, a table,
// an image) loads without a console error, and the table's presentation,
// written as CSS, is the one the classic attributes gave.
TEST_F(GeneratedPagesInBrowser, Html5StyleOutputLoadsWithItsPresentation) {
    TableDesign table = NewTableDesign();
    table.Slot(0, 0).HAlign = 2;
    table.Slot(0, 0).BgColor = MakeColour(0xFF, 0x00, 0x00);
    table.props.border = "2";
    table.props.cellPadding = "5";
    ImageModel image;
    image.source = "data:image/gif;base64,R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7";
    image.hspace = "4";
    std::string page = ProgramTextIn(
        NewDocumentText({"Essai", "", "", ""}, false, false, "01/01/2026", WritingStyle::Html5),
        TextEncoding::Utf8);
    page.insert(page.find("</body>"), JoinElementLines(WriteTable(table, WritingStyle::Html5)) +
                                          "<p>" + ImageTag(image, false, WritingStyle::Html5) +
                                          "</p>\r\n");
    Load(page);
    const BrowserRun run =
        Browse("html5.html",
               Probe("[getComputedStyle(document.querySelector('td')).textAlign,"
                     " getComputedStyle(document.querySelector('td')).backgroundColor,"
                     " getComputedStyle(document.querySelector('td')).paddingLeft,"
                     " getComputedStyle(document.querySelector('table')).borderLeftWidth,"
                     " getComputedStyle(document.images[0]).marginLeft,"
                     " document.compatMode].join()"));
    EXPECT_EQ(run.title, "center,rgb(255, 0, 0),5px,2px,4px,CSS1Compat");
    EXPECT_EQ(run.consoleProblems, "");
}

// Every effect of the dialog in one page, each asked for twice: the second
// copy is refused where it would break the first, and all of them run.
TEST_F(GeneratedPagesInBrowser, EveryEffectRunsEvenWhenAskedForTwice) {
    LoadAtBar(kPage);
    GradientTextModel gradient;
    gradient.font = "Arial";
    BubbleModel bubble;
    bubble.message = "Une aide";
    NewsBoxModel news;
    news.messages = "Un\r\nDeux\r\n";
    BannerModel statusBar;
    statusBar.display = BannerDisplay::StatusBar;
    const GenerationPlan plans[] = {
        BannerPlan(BannerModel{}),
        BannerPlan(statusBar),
        TimeDatePlan({TimeDateKind::Time, 0}),
        TimeDatePlan({TimeDateKind::Date, 0}),
        NewsBoxPlan(news),
        GradientTextPlan(gradient),
        FlashPlan(FlashModel{}),
        BubblePlan(bubble),
    };
    for (int round = 0; round < 2; ++round)
        for (const GenerationPlan& plan : plans)
            Run(plan);
    const BrowserRun run = Browse(
        "effets.html",
        Probe("[document.formBan1.Fbanniere1.value.length > 0,"
              " /^\\d\\d:\\d\\d:\\d\\d$/.test(document.Temps11.heure.value),"
              " document.Temps21.date.value.length > 0,"
              " document.formnouv.multi1.value.length > 0,"
              " document.getElementsByTagName('FONT').length > 20,"
              " document.bgColor.toLowerCase() == '#ffffff',"
              " (document.links[0].onclick(), document.getElementById('noteExplicative') != null)"
              "].join()"));
    EXPECT_EQ(run.consoleProblems, "");
    EXPECT_EQ(run.title, "true,true,true,true,true,true,true") << Text();
}

// Without "</HEAD>", a library that an inline call needs goes before it.
TEST_F(GeneratedPagesInBrowser, InlineCallsWorkInAPageWithoutHead) {
    LoadAtBar("<HTML>\r\n<BODY>\r\n|\r\n</BODY>\r\n</HTML>\r\n");
    GradientTextModel gradient;
    gradient.font = "Arial";
    Run(GradientTextPlan(gradient));
    Run(FlashPlan(FlashModel{}));
    Run(GradientTextPlan(gradient));
    const BrowserRun run =
        Browse("sans-tete.html", Probe("[document.getElementsByTagName('FONT').length > 40,"
                                       " document.bgColor.toLowerCase() == '#ffffff'].join()"));
    EXPECT_EQ(run.consoleProblems, "");
    EXPECT_EQ(run.title, "true,true") << Text();
}

// The style sheet editor's rules and its inline preview take effect.
TEST_F(GeneratedPagesInBrowser, StyleSheetValuesAndTheInlinePreviewApply) {
    using enum CssPropertyId;
    CssSheet sheet;
    RBalise& div = sheet.rules[RecordOfTagChoice(21)]; // DIV
    ASSERT_EQ(div.tag, "DIV");
    div[Height].text = "50";
    div[BorderTop].text = "5";
    div[BorderStyle].choice = 1; // "solide"
    div[Overflow].choice = 0;    // "aucun"
    div[Cursor].choice = 2;      // "main"
    LoadAtBar("<HTML>\r\n<HEAD>\r\n|</HEAD>\r\n<BODY>\r\n<DIV>x</DIV>\r\n</BODY>\r\n</HTML>\r\n");
    ASSERT_TRUE(InsertStyleSheet(doc, prompt, sheet));
    const BrowserRun rules =
        Browse("regles.html", Probe("(function () { var s = getComputedStyle("
                                    "document.getElementsByTagName('DIV')[0]); return [s.height,"
                                    " s.borderTopWidth, s.overflow, s.cursor].join(); })()"));
    EXPECT_EQ(rules.consoleProblems, "");
    EXPECT_EQ(rules.title, "50px,5px,hidden,pointer") << Text();

    CssSheet inlineSheet;
    inlineSheet.inlineStyle = true;
    inlineSheet.rules[kClassRecord].className = "note";
    inlineSheet.rules[kClassRecord][Color].colour = MakeColour(0, 0, 0xFF);
    Load(StylePreviewPage(PreviewStyleText(inlineSheet), true, "", "ici"));
    const BrowserRun preview = Browse(
        "apercu.html", Probe("getComputedStyle(document.getElementsByTagName('SPAN')[0]).color"));
    EXPECT_EQ(preview.consoleProblems, "");
    EXPECT_EQ(preview.title, "rgb(0, 0, 255)") << Text();
}

} // namespace
} // namespace qm
