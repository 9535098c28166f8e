// The page properties: the body tag's writing, re-reading and replacement,
// the head elements, and the title with its META lines written in place,
// each as one undo step.

#include "dialogs/page/body_in_document.h"
#include "dialogs/page/body_model.h"
#include "dialogs/page/head_elements.h"
#include "dialogs/page/title_fields.h"
#include "document_fixture.h"
#include "random_text.h"
#include "base/ansi_case.h"
#include "text/attribute_readers.h"

#include <gtest/gtest.h>

#include <random>

namespace qm {
namespace {

// The tag written for the Netscape defaults. Attributes always come in the order BGCOLOR, TEXT,
// LINK, VLINK, ALINK.
constexpr const char* kDefaultBody =
    "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#000080\" VLINK=\"#800080\" "
    "ALINK=\"#FF0000\">";

TEST(BodyModel, Tags) {
    struct Case {
        const char* name;
        BodyModel model;
        const char* tag;
    };
    // A model with every field set, used to show the full writing order.
    BodyModel every = DefaultBody(BodyScheme::Netscape);
    every.background = "fond.gif";
    every.fixedBackground = true;
    every.scrollBar = false;
    every.leftMargin = "0";
    every.topMargin = "5";
    // Event slots are numbered from 1 by ScriptEventNumber, hence the minus 1 to get the array
    // index.
    every.events[static_cast<std::size_t>(ScriptEventNumber("onLoad") - 1)] = "init()";
    // With both margins cleared, no margin attributes are written, so the tag equals the default
    // tag.
    BodyModel emptyMargins = DefaultBody(BodyScheme::Netscape);
    emptyMargins.leftMargin.clear();
    emptyMargins.topMargin.clear();
    // Writing order: BACKGROUND, the five colours, BGPROPERTIES=FIXED, SCROLL=no only when the
    // scroll bar is off, the unquoted margins, then the events.
    const Case cases[] = {
        {"Netscape defaults", DefaultBody(BodyScheme::Netscape), kDefaultBody},
        {"Explorer defaults", DefaultBody(BodyScheme::Explorer),
         "<BODY BGCOLOR=\"#C0C0C0\" TEXT=\"#000000\" LINK=\"#0000FF\" VLINK=\"#800080\" "
         "ALINK=\"#FF0000\">"},
        {"every field", every,
         "<BODY BACKGROUND=\"fond.gif\" BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#000080\" "
         "VLINK=\"#800080\" ALINK=\"#FF0000\" BGPROPERTIES=FIXED SCROLL=no LEFTMARGIN=0 "
         "TOPMARGIN=5 onLoad=\"init()\">"},
        {"empty margins", emptyMargins, kDefaultBody},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BodyStartTag(c.model), c.tag) << c.name;
}

// Each tag is read with ReadBody and written again. The output shows how reading normalises the
// input.
TEST(BodyModel, ReadingTags) {
    struct Case {
        const char* name;
        const char* tag;
        const char* written;
    };
    // Other cases show how reading treats the rest: a negative margin becomes 0; a name inside a
    // quoted value is not an attribute; an unquoted event value is written quoted. Unknown
    // attributes, including events such as onPrint, are carried verbatim after the known events,
    // in the order they were read. A valueless or empty margin is carried as written instead of
    // being normalised.
    const Case cases[] = {
        // A white page stays white on OK; a value that is no colour is black.
        {"colour names keep their colour", "<BODY bgcolor=white text=\"#12\">",
         "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#000080\" VLINK=\"#800080\" "
         "ALINK=\"#FF0000\">"},
        {"LINK apart from VLINK and ALINK",
         "<body vlink=\"#111111\" alink=#222222 link=\"#333333\" text=#444444>",
         "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#444444\" LINK=\"#333333\" VLINK=\"#111111\" "
         "ALINK=\"#222222\">"},

        {"margins, scroll, fixed, over lines",
         "<BODY LEFTMARGIN=0\r\n TOPMARGIN=\"7\" SCROLL=\"no\" BGPROPERTIES=fixed "
         "background=\"a b.gif\">",
         "<BODY BACKGROUND=\"a b.gif\" BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#000080\" "
         "VLINK=\"#800080\" ALINK=\"#FF0000\" BGPROPERTIES=FIXED SCROLL=no LEFTMARGIN=0 "
         "TOPMARGIN=7>"},
        {"negative margin below 1", "<BODY LEFTMARGIN=-3>",
         "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#000080\" VLINK=\"#800080\" "
         "ALINK=\"#FF0000\" LEFTMARGIN=0>"},
        {"what the dialog does not show is carried",
         "<body class=\"home\" id=top onload='init(\"x\")' data-page=1 onPrint=\"p()\">",
         "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#000080\" VLINK=\"#800080\" "
         "ALINK=\"#FF0000\" onLoad='init(\"x\")' class=\"home\" id=top data-page=1 "
         "onPrint=\"p()\">"},
        {"names only at attribute names", "<BODY TITLE=\"TEXT=#FF0000 SCROLL=no\">",
         "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#000080\" VLINK=\"#800080\" "
         "ALINK=\"#FF0000\" TITLE=\"TEXT=#FF0000 SCROLL=no\">"},
        // An unquoted event is kept too, so that OK does not drop it.
        {"events, a > inside quotes", "<BODY onLoad=\"a(1>0)\" onUnload=b()>",
         "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#000080\" VLINK=\"#800080\" "
         "ALINK=\"#FF0000\" onLoad=\"a(1>0)\" onUnload=\"b()\">"},
        {"a margin without a value is carried", "<BODY TOPMARGIN LEFTMARGIN=\"\">",
         "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#000080\" VLINK=\"#800080\" "
         "ALINK=\"#FF0000\" TOPMARGIN LEFTMARGIN=\"\">"},
        {"a picture name holding a double quote, a stray quote",
         "<BODY BACKGROUND='a\"b.gif' \"x\">",
         "<BODY BACKGROUND='a\"b.gif' BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#000080\" "
         "VLINK=\"#800080\" ALINK=\"#FF0000\" \"x\">"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BodyStartTag(ReadBody(c.tag)), c.written) << c.name;
        // Reading the written tag gives the same model as reading the original, so a second OK
        // changes nothing more.
        EXPECT_EQ(ReadBody(c.written), ReadBody(c.tag)) << c.name;
    }
    // A tag without its ">" still gives its values.
    EXPECT_EQ(ReadBody("<BODY TEXT=#123456").textColour, HtmlColorToColor("#123456"));
}

// The fixed seed 16 makes every run draw the same 200 models, so a failure repeats. Colours are
// masked to 24 bits, and margins stay within 0 to 9999, the range NormalizeBodyMargin keeps.
TEST(BodyModel, RoundTrip) {
    std::mt19937 random(16);
    const auto colour = [&random] { return static_cast<ColourValue>(random() & 0xFFFFFF); };
    for (int i = 0; i < 200; ++i) {
        BodyModel m = DefaultBody(BodyScheme::Netscape);
        if (random() % 2)
            m.background = "img/fond" + std::to_string(i) + ".jpg";
        m.backColour = colour();
        m.textColour = colour();
        m.linkColour = colour();
        m.activeColour = colour();
        m.visitedColour = colour();
        m.leftMargin = std::to_string(random() % 10000);
        m.topMargin = std::to_string(random() % 10000);
        m.fixedBackground = random() % 2;
        m.scrollBar = random() % 2;
        if (random() % 2)
            m.events[static_cast<std::size_t>(ScriptEventNumber("onScroll") - 1)] = "s(1)";
        // The scheme is a choice of the dialog, not of the tag.
        EXPECT_EQ(ReadBody(BodyStartTag(m)), m) << BodyStartTag(m);
    }
}

// SwitchBodyScheme replaces only the fields that still hold the old scheme's defaults. Here the
// edited text colour survives the switch to Explorer while every other field takes Explorer's
// value.
TEST(BodyModel, SchemesAndMargins) {
    BodyModel m = DefaultBody(BodyScheme::Netscape);
    m.textColour = 0x123456;
    SwitchBodyScheme(m, BodyScheme::Explorer);
    EXPECT_EQ(m, [] {
        BodyModel e = DefaultBody(BodyScheme::Explorer);
        e.textColour = 0x123456;
        return e;
    }());
    m.backColour = 0x00FF00;
    SwitchBodyScheme(m, BodyScheme::Netscape);
    EXPECT_EQ(m.backColour, 0x00FF00u); // changed by the user: stays
    // Colours are stored with the red byte lowest: the Netscape LINK "#000080" is 0x800000.
    EXPECT_EQ(m.linkColour, 0x800000u); // back to navy
    // Empty stays empty. A negative number or a non-number, even with a leading space, becomes
    // "0". Leading zeros are dropped, and anything above 9999 is capped at 9999.
    for (auto [typed, shown] : {std::pair{"", ""},
                                {"0", "0"},
                                {"-3", "0"},
                                {" -12", "0"},
                                {"007", "7"},
                                {"abc", "0"},
                                {"12345", "9999"}})
        EXPECT_EQ(NormalizeBodyMargin(typed), shown) << typed;
    // The preview sets the background picture, background colour and text colour on BODY, and
    // shows each link colour in a FONT COLOR.
    EXPECT_EQ(BodyPreviewHtml(DefaultBody(BodyScheme::Netscape)),
              "<HTML><BODY BACKGROUND=\"\" BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\"><CENTER>Texte "
              "normal<BR><U><FONT COLOR=\"#000080\">Lien</FONT><BR><FONT COLOR=\"#FF0000\">Lien "
              "actif</FONT><BR><FONT COLOR=\"#800080\">Lien visit\xe9");
}

class PageDocumentTest : public test::DocumentFixture {
  protected:
    // A single Undo must restore the text and leave nothing more to undo, which proves the write
    // was exactly one undo step.
    void ExpectOneUndo(const std::string& before) {
        doc.Undo();
        EXPECT_EQ(Text(), before);
        EXPECT_FALSE(doc.UndoPossible());
    }
    // The prompt returns queued answers in order and records each question shown, together with
    // its icon, in shown.
    test::FakePrompt prompt;
};

// The body tag spans two lines, and its quoted onLoad holds a ">" that must not end the tag.
TEST_F(PageDocumentTest, BodyReplacesTheOldTag) {
    const std::string page = "<HTML>\r\n<body bgcolor=\"#FF0000\"\r\n onLoad=\"x(a>b)\">\r\nt\r\n";
    Load(page, 2);
    // The CR and LF each become a space, so together with the space already there the gap is three
    // spaces.
    EXPECT_EQ(BodyTagText(doc), "<body bgcolor=\"#FF0000\"   onLoad=\"x(a>b)\">");
    BodyModel m = ReadBody(BodyTagText(doc));
    // "#FF0000" is read as 0x0000FF, with red stored in the lowest byte.
    EXPECT_EQ(m.backColour, 0x0000FFu);
    // With a body already in the page, the replace question is asked: No returns false, Yes
    // returns true.
    prompt.QueueAnswer(Answer::No);
    EXPECT_FALSE(ConfirmBody(prompt, "page.html", buffer, m));
    EXPECT_EQ(prompt.shown.back().first, kReplaceBodyQuestion);
    prompt.QueueAnswer(Answer::Yes);
    EXPECT_TRUE(ConfirmBody(prompt, "page.html", buffer, m));
    // The whole old tag, across both lines, is replaced, and the event is kept in the new one.
    WriteBody(doc, prompt, m);
    EXPECT_EQ(Text(), "<HTML>\r\n<BODY BGCOLOR=\"#FF0000\" TEXT=\"#000000\" LINK=\"#000080\" "
                      "VLINK=\"#800080\" ALINK=\"#FF0000\" onLoad=\"x(a>b)\">\r\nt\r\n");
    ExpectOneUndo(page);
}

// The tag ends at the first ">" outside single or double quotes. When a quote never closes, the
// ">" inside it ends the tag.
TEST_F(PageDocumentTest, BodyTagEndsAtItsOwnBracketInAnyQuoting) {
    const struct {
        const char* page;
        const char* tag;
    } cases[] = {
        {"<BODY onLoad='if(a>b)f()' TEXT=red>x", "<BODY onLoad='if(a>b)f()' TEXT=red>"},
        {"<BODY onLoad=\"f('>')\">x", "<BODY onLoad=\"f('>')\">"},
        {"<BODY TITLE=\"open>x", "<BODY TITLE=\"open>"},
    };
    for (const auto& c : cases) {
        Load(c.page, 0);
        EXPECT_EQ(BodyTagText(doc), c.tag) << c.page;
    }
}

// A body tag without ">" is not recognised. Writing shows kBodyWithoutEnd with the error icon and
// puts the default tag at the caret, offset 1, leaving the broken tag in place.
TEST_F(PageDocumentTest, BodyWithoutItsEndGoesInAtTheCaret) {
    const std::string page = "ab<BODY TEXT=red";
    Load(page, 1);
    EXPECT_EQ(BodyTagText(doc), "");
    WriteBody(doc, prompt, DefaultBody(BodyScheme::Netscape));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].first, kBodyWithoutEnd);
    EXPECT_EQ(prompt.shown[0].second, MessageIcon::Error);
    EXPECT_EQ(Text(), "a" + std::string(kDefaultBody) + "b<BODY TEXT=red");
    ExpectOneUndo(page);

    // No body at all: no question, the tag at the caret; a bare <BODY> is
    // read as the defaults.
    Load("xy", 1);
    // No answer is queued, so true here means no question was asked for a page without a body.
    EXPECT_TRUE(ConfirmBody(prompt, "page.html", buffer, DefaultBody(BodyScheme::Netscape)));
    Load("<BODY>", 0);
    // A bare <BODY> also gives an empty tag text.
    EXPECT_EQ(BodyTagText(doc), "");
}

// The target loses its space and apostrophe and its accents: "Cadre d'été" becomes "Cadredete". A
// refresh writes "delay;URL=content", while a delay of 0 with no content becomes just "1". A plain
// META name goes in HTTP-EQUIV, and Reply-to and Expires use NAME. Ext-cache builds
// "name=;instructions=" followed by extra. A style sheet replaces REL and REV.
TEST(HeadElements, Lines) {
    struct Case {
        const char* name;
        HeadModel model;
        const char* text;
    };
    HeadModel base;
    base.baseUrl = "http://ici.fr/";
    base.target = "Cadre d'\xe9t\xe9";
    HeadModel refresh;
    ChooseMetaPreset(refresh, MetaPreset::Refresh);
    refresh.delay = "5";
    refresh.content = "next.htm";
    HeadModel refreshNoUrl;
    ChooseMetaPreset(refreshNoUrl, MetaPreset::Refresh);
    refreshNoUrl.delay = "0";
    HeadModel plain;
    plain.metaName = "Content-Type";
    plain.content = "text/html";
    HeadModel named = plain;
    named.extra = "n";
    HeadModel cache;
    ChooseMetaPreset(cache, MetaPreset::ExtCache);
    cache.extra = "Daemon";
    HeadModel reply;
    ChooseMetaPreset(reply, MetaPreset::ReplyTo);
    reply.content = "moi@ici.fr";
    HeadModel index;
    index.action = "cherche.cgi";
    index.prompt = "Mot:";
    HeadModel relation;
    relation.link = "sommaire.html";
    relation.relation = "Contents";
    relation.reverse = "Index";
    HeadModel css = relation;
    css.styleSheet = true;
    HeadModel all = base;
    all.metaName = "Expires";
    all.preset = MetaPreset::Expires;
    all.action = "a";
    all.link = "l";
    // Together the elements come in the order BASE, META, ISINDEX, LINK. Empty attributes are left
    // out, except CONTENT, which is written even when empty.
    const Case cases[] = {
        {"base", base, "<BASE HREF=\"http://ici.fr/\" TARGET=\"Cadredete\">\r\n"},
        {"refresh", refresh, "<META HTTP-EQUIV=\"Refresh\" CONTENT=\"5;URL=next.htm\">\r\n"},
        {"refresh below 1", refreshNoUrl, "<META HTTP-EQUIV=\"Refresh\" CONTENT=\"1\">\r\n"},
        {"content without name", plain,
         "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html\">\r\n"},
        {"name", named, "<META HTTP-EQUIV=\"Content-Type\" NAME=\"n\" CONTENT=\"text/html\">\r\n"},
        {"ext-cache", cache,
         "<META HTTP-EQUIV=\"Ext-cache\" CONTENT=\"name=;instructions=Daemon\">\r\n"},
        {"reply-to", reply, "<META NAME=\"Reply-to\" CONTENT=\"moi@ici.fr\">\r\n"},
        {"index", index, "<ISINDEX ACTION=\"cherche.cgi\" PROMPT=\"Mot:\">\r\n"},
        {"relation", relation, "<LINK REL=Contents REV=Index HREF=\"sommaire.html\">\r\n"},
        {"style sheet", css,
         "<LINK REL=\"stylesheet\" TYPE=\"text/css\" HREF=\"sommaire.html\">\r\n"},
        {"all four in order", all,
         "<BASE HREF=\"http://ici.fr/\" TARGET=\"Cadredete\">\r\n<META NAME=\"Expires\" "
         "CONTENT=\"\">\r\n<ISINDEX ACTION=\"a\">\r\n<LINK HREF=\"l\">\r\n"},
        {"nothing", HeadModel{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinElementLines(HeadElementLines(c.model)), c.text) << c.name;
    EXPECT_TRUE(HeadIsEmpty(HeadModel{}));
    // Target numbers start at 1; 0 gives no target.
    EXPECT_EQ(PredefinedTarget(1), "_blank");
    EXPECT_EQ(PredefinedTarget(4), "_top");
    EXPECT_EQ(PredefinedTarget(0), "");
    // The preset choice tells which extra fields the dialog shows for each preset.
    const MetaPresetFields ext = MetaPresetChoice(MetaPreset::ExtCache);
    EXPECT_TRUE(ext.extraShown && ext.extraIsInstructions && !ext.delayShown);
    EXPECT_TRUE(MetaPresetChoice(MetaPreset::Refresh).delayShown);
    EXPECT_FALSE(MetaPresetChoice(MetaPreset::Expires).extraShown);
}

TEST_F(PageDocumentTest, HeadElementsGoIntoTheHeadAsOneStep) {
    const std::string page = "<HTML><HEAD>\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\n<BODY>x</BODY>";
    HeadModel m;
    m.baseUrl = "a/";
    m.action = "s";
    // The caret sits inside the body, 8 characters before the end.
    Load(page, static_cast<int>(page.size()) - 8);
    // Yes puts the elements before </HEAD>, each on its own CR LF line, as one undo step.
    prompt.QueueAnswer(Answer::Yes);
    WriteHeadElements(doc, prompt, m);
    EXPECT_EQ(Text(), "<HTML><HEAD>\r\n<TITLE>t</TITLE>\r\n<BASE HREF=\"a/\">\r\n<ISINDEX "
                      "ACTION=\"s\">\r\n</HEAD>\r\n<BODY>x</BODY>");
    ExpectOneUndo(page);

    // No: at the caret; a page without a head is not asked.
    Load(page, static_cast<int>(page.size()) - 8);
    // No puts the elements at the caret instead. The 16 characters checked are the whole BASE tag.
    prompt.QueueAnswer(Answer::No);
    WriteHeadElements(doc, prompt, m);
    EXPECT_EQ(Text().substr(page.size() - 8, 16), "<BASE HREF=\"a/\">");
    prompt.shown.clear();
    // A page without a head puts up no question and takes the elements at the caret.
    Load("ab", 1);
    WriteHeadElements(doc, prompt, m);
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(Text(), "a<BASE HREF=\"a/\">\r\n<ISINDEX ACTION=\"s\">\r\nb");
}

// Shows what reading finds in place. The title spanning two lines is read with a single space for
// the line break. The lower-case META is found and rewritten in upper case, and the comment
// between the lines is kept. The ">" inside the quoted Description is read as part of the content.
TEST_F(PageDocumentTest, TitleFieldsReplacedInPlace) {
    const std::string head =
        "<HTML>\r\n<HEAD>\r\n<TITLE>Vieux\r\ntitre</TITLE>\r\n<meta name=\"Author\" "
        "content=\"Moi\">\r\n<!-- garde -->\r\n<META NAME=\"Description\" CONTENT=\"a > b\">\r\n"
        "<META NAME=\"Keywords\" CONTENT=\"k1, k2\">\r\n</HEAD>\r\n<BODY>corps</BODY>\r\n";
    Load(head, static_cast<int>(head.find("corps")) + 2);
    const HeadFields read = ReadTitleFields(doc);
    EXPECT_EQ(read.title, "Vieux titre");
    EXPECT_EQ(read.author, "Moi");
    EXPECT_EQ(read.description, "a > b");
    EXPECT_EQ(read.keywords, "k1, k2");
    // The fields are title, description, author, keywords, in that order.
    WriteTitleFields(doc, {"Neuf", "d\xe9sc", "Lui", "k3"});
    const std::string written =
        "<HTML>\r\n<HEAD>\r\n<TITLE>Neuf</TITLE>\r\n<META NAME=\"Author\" "
        "CONTENT=\"Lui\">\r\n<!-- garde -->\r\n<META NAME=\"Description\" CONTENT=\"d\xe9sc\">\r\n"
        "<META NAME=\"Keywords\" CONTENT=\"k3\">\r\n</HEAD>\r\n<BODY>corps</BODY>\r\n";
    EXPECT_EQ(Text(), written);
    // The caret stays on the same character after the shorter head.
    EXPECT_EQ(buffer.SelStart(), static_cast<int>(written.find("corps")) + 2);
    ExpectOneUndo(head);
}

TEST_F(PageDocumentTest, TitleFieldsInsertedWhenMissing) {
    struct Case {
        const char* name;
        const char* page;
        int caret;
        const char* written;
    };
    // Missing lines go after the TITLE in the order Keywords, Description, Author. A missing title
    // goes after <head> on its own line, and a page without a head takes everything at the caret.
    // A META or TITLE that never closes is not recognised, so the new lines go before it and the
    // old text stays.
    const Case cases[] = {
        {"no META lines", "<HEAD><TITLE>t</TITLE></HEAD>", 0,
         "<HEAD><TITLE>T</TITLE>\r\n<META NAME=\"Keywords\" CONTENT=\"K\">\r\n<META "
         "NAME=\"Description\" CONTENT=\"D\">\r\n<META NAME=\"Author\" CONTENT=\"A\"></HEAD>"},
        {"no title", "<head>\r\n</head>", 0,
         "<head>\r\n<TITLE>T</TITLE>\r\n<META NAME=\"Keywords\" CONTENT=\"K\">\r\n<META "
         "NAME=\"Description\" CONTENT=\"D\">\r\n<META NAME=\"Author\" CONTENT=\"A\">\r\n</head>"},
        {"no head: at the caret", "ab", 1,
         "a\r\n<TITLE>T</TITLE>\r\n<META NAME=\"Keywords\" CONTENT=\"K\">\r\n<META "
         "NAME=\"Description\" CONTENT=\"D\">\r\n<META NAME=\"Author\" CONTENT=\"A\">b"},
        {"META line without its end is left alone",
         "<HEAD><TITLE>t</TITLE><META NAME=\"Author\" CONTENT=\"x\"\r\n</HEAD>", 0,
         "<HEAD><TITLE>T</TITLE>\r\n<META NAME=\"Keywords\" CONTENT=\"K\">\r\n<META "
         "NAME=\"Description\" CONTENT=\"D\">\r\n<META NAME=\"Author\" CONTENT=\"A\"><META "
         "NAME=\"Author\" CONTENT=\"x\"\r\n</HEAD>"},
        {"title without its end", "<HEAD><TITLE>t\r\n</HEAD>", 0,
         "<HEAD>\r\n<TITLE>T</TITLE>\r\n<META NAME=\"Keywords\" CONTENT=\"K\">\r\n<META "
         "NAME=\"Description\" CONTENT=\"D\">\r\n<META NAME=\"Author\" CONTENT=\"A\"><TITLE>t"
         "\r\n</HEAD>"},
    };
    const HeadFields fields{"T", "D", "A", "K"};
    for (const Case& c : cases) {
        // RewriteTitleFields must produce the same text as WriteTitleFields on the loaded
        // document, and the latter must do it in one undo step.
        EXPECT_EQ(RewriteTitleFields(c.page, c.caret, fields), c.written) << c.name;
        Load(c.page, c.caret);
        WriteTitleFields(doc, fields);
        EXPECT_EQ(Text(), c.written) << c.name;
        ExpectOneUndo(c.page);
    }
    // A title holding "<" is read whole and replaced in place: a second
    // title command changes nothing instead of adding a title each time.
    for (const std::string page :
         {"<HEAD><TITLE>a < b</TITLE></HEAD>", "<HEAD><TITLE>x <b\r\ny</TITLE>\r\n</HEAD>"}) {
        Load(page);
        WriteTitleFields(doc, ReadTitleFields(doc));
        const std::string first = Text();
        EXPECT_EQ(ReadTitleFields(doc).title,
                  page.find("a < b") != std::string::npos ? "a < b" : "x <b y");
        WriteTitleFields(doc, ReadTitleFields(doc));
        EXPECT_EQ(Text(), first) << page;
        // The search starts at offset 7, past the first "<TITLE>", so it fails if any second title
        // was added.
        EXPECT_EQ(AnsiUpperCase(first).find("<TITLE>", 7), std::string::npos) << page;
    }
    // Empty fields still write their lines; the same texts change nothing.
    Load("<HEAD><TITLE></TITLE></HEAD>");
    WriteTitleFields(doc, {});
    const std::string once = Text();
    WriteTitleFields(doc, ReadTitleFields(doc));
    EXPECT_EQ(Text(), once);
}

// What the title command writes reads back the same, and writing the same
// texts again changes nothing. A META text cannot hold a double quote, nor
// the author and keywords a ">" (their lines end at the first one).
TEST_F(PageDocumentTest, TitleFieldsRoundTrip) {
    // The fixed seed 38 repeats the same 100 cases. The letters include Windows-1252 é and è. Only
    // the title and description may hold ">".
    std::mt19937 random(38);
    const std::string letters = "abc XYZ\xe9\xe8-,;.'";
    const auto text = [&](bool withGt) {
        std::string t;
        for (int n = static_cast<int>(random() % 12); n > 0; --n)
            t += withGt && random() % 5 == 0 ? '>' : letters[random() % letters.size()];
        return t;
    };
    const std::string pages[] = {"<HTML><HEAD></HEAD><BODY>x</BODY></HTML>",
                                 "<HEAD>\r\n<TITLE>a</TITLE>\r\n<META NAME=\"Author\" "
                                 "CONTENT=\"b\">\r\n</HEAD>"};
    for (int i = 0; i < 100; ++i) {
        const HeadFields fields{text(true), text(true), text(false), text(false)};
        // The two pages alternate: one has an empty head, the other already has a title and an
        // Author line.
        Load(pages[i % 2], 0);
        WriteTitleFields(doc, fields);
        const HeadFields read = ReadTitleFields(doc);
        EXPECT_EQ(read.title, fields.title);
        EXPECT_EQ(read.description, fields.description);
        EXPECT_EQ(read.author, fields.author);
        EXPECT_EQ(read.keywords, fields.keywords);
        const std::string written = Text();
        WriteTitleFields(doc, read);
        EXPECT_EQ(Text(), written);
    }
}

// The changed stretch never starts inside a character: "été" becomes
// "étè", whose last characters differ only in their second byte.
TEST_F(PageDocumentTest, TitleInUtf8Page) {
    // Reading a UTF-8 page gives Windows-1252 text, so "été" reads as "\xe9t\xe9".
    const std::string page = "<HEAD><TITLE>\xc3\xa9t\xc3\xa9</TITLE></HEAD>";
    Load(page);
    buffer.SetFormat({TextEncoding::Utf8});
    HeadFields fields = ReadTitleFields(doc);
    EXPECT_EQ(fields.title, "\xe9t\xe9");
    // A first write, then ClearHistory, so that only the second write is left to undo.
    WriteTitleFields(doc, fields);
    fields.title = "\xe9t\xe8";
    doc.ClearHistory();
    const std::string before = Text();
    WriteTitleFields(doc, fields);
    // è is C3 A8 against é's C3 A9, yet the whole character is rewritten rather than only its last
    // byte.
    EXPECT_EQ(Text().substr(0, 20), "<HEAD><TITLE>\xc3\xa9t\xc3\xa8</");
    ExpectOneUndo(before);
}

} // namespace
} // namespace qm
