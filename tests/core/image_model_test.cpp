// The image dialog's tag, its re-reading, the command's preparation and the
// rules of its fields.

#include "dialogs/image_model.h"
#include "dialogs/source_file_check.h"
#include "document_fixture.h"
#include "random_text.h"
#include "temp_folder.h"
#include "text/entities.h"

#include "text/presentational_css.h"
#include "text/tag_attributes.h"
#include <gtest/gtest.h>

#include <fstream>

namespace qm {

// Failures show the model as its tag and the fields the tag hides.
void PrintTo(const ImageModel& m, std::ostream* os) {
    *os << ImageTag(m, false) << " [width " << m.width << ", height " << m.height << ", hspace "
        << m.hspace << ", vspace " << m.vspace << ", loop " << m.video.loop << "]";
}

namespace {

// Only the source is set, so every other field keeps the ImageModel default. The plain-image case
// shows these defaults write just BORDER=0 after SRC.
ImageModel Image(std::string source) {
    ImageModel m;
    m.source = std::move(source);
    return m;
}

// A reference into the events array is returned, so a test can both set and read one event by
// name. The index is the 1-based event number minus one.
std::string& Event(ImageModel& m, std::string_view name) {
    return m.events[ScriptEventNumber(name) - 1];
}

// The video record holds source, loop, controls and start, in that order. Here it writes DYNSRC,
// LOOP=-1, CONTROLS and START=MOUSEOVER. The name "logo \xe9t\xe9" is written as "logoete".
ImageModel EveryField() {
    ImageModel m = Image("img/logo.gif");
    m.lowSource = "img/logo bas.gif";
    m.border = "2";
    m.width = "120";
    m.height = "50%";
    m.name = "logo \xe9t\xe9";
    m.alt = "Notre logo";
    m.hspace = "4";
    m.vspace = "0";
    m.align = ImageAlign::AbsMiddle;
    m.isMap = true;
    m.video = {"film.avi", -1, true, 1};
    Event(m, "onMouseOver") = "survol()";
    Event(m, "onError") = "manque()";
    return m;
}

// The expected tags fix the attribute order: SRC, LOWSRC, BORDER, WIDTH, HEIGHT, NAME, ALT,
// HSPACE, VSPACE, ALIGN, the video attributes, ISMAP, then the events. An empty border still
// writes BORDER=0. An empty width and spaces of 1 are left out. A name with no identifier
// characters gives no NAME. Values that are not numbers are dropped. A quote and ">" become
// entities. A loop of 1 with start 0 and no controls writes only DYNSRC and LOOP=1.
TEST(ImageModel, Tags) {
    struct Case {
        const char* name;
        ImageModel model;
        bool form;
        std::string tag;
    };
    ImageModel defaults = Image("a.gif");
    defaults.width = "";
    defaults.border = "";
    defaults.hspace = "1";
    defaults.vspace = "1";
    ImageModel named = Image("a.gif");
    named.name = "logo \xe9t\xe9";
    ImageModel punctuation = Image("a.gif");
    punctuation.name = "; !";
    ImageModel quotes = Image("a\"b.gif");
    quotes.alt = "a \"b\" > c";
    ImageModel videoOnce = Image("a.gif");
    videoOnce.video = {"v.avi", 1, false, 0};
    ImageModel videoWithoutSource = Image("a.gif");
    videoWithoutSource.video = {"", -1, true, 1};
    const Case cases[] = {
        {"plain image", Image("a.gif"), false, "<IMG SRC=\"a.gif\" BORDER=0>"},
        {"plain form image", Image("a.gif"), true, "<INPUT TYPE=\"image\" SRC=\"a.gif\" BORDER=0>"},
        {"every field", EveryField(), false,
         "<IMG SRC=\"img/logo.gif\" LOWSRC=\"img/logo bas.gif\" BORDER=2 WIDTH=120 HEIGHT=50% "
         "NAME=\"logoete\" ALT=\"Notre logo\" HSPACE=4 VSPACE=0 ALIGN=absmiddle "
         "DYNSRC=\"film.avi\" LOOP=-1 START=MOUSEOVER CONTROLS ISMAP onError=\"manque()\" "
         "onMouseOver=\"survol()\">"},
        {"form image leaves video and ISMAP out", EveryField(), true,
         "<INPUT TYPE=\"image\" SRC=\"img/logo.gif\" LOWSRC=\"img/logo bas.gif\" BORDER=2 "
         "WIDTH=120 HEIGHT=50% NAME=\"logoete\" ALT=\"Notre logo\" HSPACE=4 VSPACE=0 "
         "ALIGN=absmiddle onError=\"manque()\" onMouseOver=\"survol()\">"},
        {"empty width, spaces of 1, empty border", defaults, false, "<IMG SRC=\"a.gif\" BORDER=0>"},
        {"name without accents or blanks", named, false,
         "<IMG SRC=\"a.gif\" BORDER=0 NAME=\"logoete\">"},
        {"name without identifier", punctuation, false, "<IMG SRC=\"a.gif\" BORDER=0>"},
        {"sizes and spaces that are no numbers",
         ReadImageTag("<IMG SRC=a.gif WIDTH=ALT= "
                      "HEIGHT=1x HSPACE=5% VSPACE=-2>"),
         false, "<IMG SRC=\"a.gif\" BORDER=0>"},
        {"quotes and > inside values", quotes, false,
         "<IMG SRC=\"a&quot;b.gif\" BORDER=0 ALT=\"a &quot;b&quot; &gt; c\">"},
        {"video played once", videoOnce, false,
         "<IMG SRC=\"a.gif\" BORDER=0 DYNSRC=\"v.avi\" LOOP=1>"},
        {"video record without source", videoWithoutSource, false, "<IMG SRC=\"a.gif\" BORDER=0>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImageTag(c.model, c.form), c.tag) << c.name;

    // Every align value is written as its value text. An empty value text means no ALIGN attribute
    // at all.
    for (int i = 0; i < kImageAlignCount; ++i) {
        ImageModel m = Image("a.gif");
        m.align = static_cast<ImageAlign>(i);
        const std::string value(kImageAlignValues[i]);
        EXPECT_EQ(ImageTag(m, false),
                  "<IMG SRC=\"a.gif\" BORDER=0" + (value.empty() ? "" : " ALIGN=" + value) + ">")
            << kImageAlignCaptions[i];
    }
}

// ScriptEventNumber returns 0 for an unknown name. Every name in kImageEvents must be known, or
// Event would index slot -1.
TEST(ImageModel, ImageEventsAreKnownEvents) {
    for (std::string_view event : kImageEvents)
        EXPECT_NE(ScriptEventNumber(event), 0) << event;
}

TEST(ImageModel, ReadingTags) {
    struct Case {
        const char* name;
        const char* tag;
        ImageModel model;
    };
    // The lambda takes its model by value, changes the copy and returns it, so each case is built
    // in one expression.
    auto with = [](ImageModel m, auto change) {
        change(m);
        return m;
    };
    // Attribute order and letter case do not matter when reading. An unknown ALIGN value leaves
    // the default. VALIGN is kept, with its leading blank, in otherAttributes. A video without
    // LOOP reads loop 0 and start 0. Only the first tag counts. A missing ">" still reads, and an
    // empty text or a bare "<IMG>" gives a default model.
    const Case cases[] = {
        {"lower case, lowsrc before src", "<img lowsrc=a.gif src=b.gif>",
         with(Image("b.gif"), [](ImageModel& m) { m.lowSource = "a.gif"; })},
        {"align left", "<IMG SRC=\"top.gif\" ALIGN=left>",
         with(Image("top.gif"), [](ImageModel& m) { m.align = ImageAlign::Left; })},
        {"align absmiddle", "<IMG SRC=\"a.gif\" ALIGN=\"absmiddle\">",
         with(Image("a.gif"), [](ImageModel& m) { m.align = ImageAlign::AbsMiddle; })},
        {"unknown align", "<IMG SRC=\"a.gif\" ALIGN=center>", Image("a.gif")},
        {"VALIGN is no ALIGN", "<IMG SRC=\"a.gif\" VALIGN=top>",
         with(Image("a.gif"), [](ImageModel& m) { m.otherAttributes = " VALIGN=top"; })},
        {"source with blanks", "<IMG SRC=\"mes images/a.gif\" BORDER=3>",
         with(Image("mes images/a.gif"), [](ImageModel& m) { m.border = "3"; })},
        {"dynsrc before src", "<IMG DYNSRC=\"v.avi\" SRC=\"a.gif\" LOOP=3 CONTROLS>",
         with(Image("a.gif"),
              [](ImageModel& m) {
                  m.video = {"v.avi", 3, true, 0};
              })},
        {"video without LOOP", "<IMG SRC=\"a.png\" DYNSRC=\"v.avi\">",
         with(Image("a.png"),
              [](ImageModel& m) {
                  m.video = {"v.avi", 0, false, 0};
              })},
        {"endless video on mouse over", "<IMG SRC=a.gif DYNSRC=v.avi loop=-1 start=mouseover>",
         with(Image("a.gif"),
              [](ImageModel& m) {
                  m.video = {"v.avi", -1, false, 1};
              })},
        {"attributes over several lines", "<IMG\r\nSRC=\"a.gif\"\r\n\tWIDTH=10\r\nHEIGHT=20 ISMAP>",
         with(Image("a.gif"),
              [](ImageModel& m) {
                  m.width = "10";
                  m.height = "20";
                  m.isMap = true;
              })},
        {"words inside quoted values are no attributes",
         "<IMG SRC=\"a.gif\" ALT=\"voir ISMAP WIDTH=5 CONTROLS ALIGN=left\">",
         with(Image("a.gif"),
              [](ImageModel& m) { m.alt = "voir ISMAP WIDTH=5 CONTROLS ALIGN=left"; })},
        // The words after an unclosed quote belong to its value, up to ">".
        {"missing closing quote", "<IMG SRC=\"a.gif BORDER=2>", Image("a.gif BORDER=2")},
        {"no closing >", "<IMG SRC=\"a.gif\" WIDTH=7",
         with(Image("a.gif"), [](ImageModel& m) { m.width = "7"; })},
        {"only the first tag", "<IMG SRC=\"a.gif\"> <IMG SRC=\"b.gif\" ISMAP>", Image("a.gif")},
        {"events in any quoting, > inside quotes",
         "<IMG SRC=a.gif onLoad='vu(\"x\")' ONCLICK=clic() onMouseOut=\"if (a>b)\">",
         with(Image("a.gif"),
              [](ImageModel& m) {
                  Event(m, "onLoad") = "vu(\"x\")";
                  Event(m, "onClick") = "clic()";
                  Event(m, "onMouseOut") = "if (a>b)";
              })},
        {"form image", "<INPUT TYPE=\"image\" SRC=\"ok.gif\" NAME=\"envoi\">",
         with(Image("ok.gif"), [](ImageModel& m) { m.name = "envoi"; })},
        {"empty", "", ImageModel{}},
        {"no attributes", "<IMG>", ImageModel{}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadImageTag(c.tag), c.model) << c.name;
}

// Generated models that the tag carries field for field. What it cannot
// carry is left out of the generator: an empty width or height (written
// like "0"), spaces of "1" (not written), names that are not identifiers
// (written through MakeIdentifier), texts with a double quote or ">"
// (written as entities), the video record without its source, and for a form
// image the video record and ISMAP.
// Image models as the dialog could make them, from one seeded sequence.
class RandomImages {
  public:
    // The seed fixes the whole sequence, so two generators with the same seed return the same
    // models in the same order.
    explicit RandomImages(std::uint32_t seed) : random(seed) {}

    ImageModel Next(bool& form) {
    // The text lambda joins 1 to 3 words from the table, with blanks only when asked. The only
    // word holding a double quote, "onLoad=\"", is replaced by "x", so no generated text needs an
    // entity.
    auto text = [&](bool blanks) {
        static const char* const kWords[] = {"logo",      "ISMAP",     "SRC=x",
                                             "\xe9t\xe9", "ALIGN=top", "a&b",
                                             "WIDTH=5",   "onLoad=\"", "'q'"};
        std::string out;
        const int words = 1 + random.Below(3);
        for (int i = 0; i < words; ++i) {
            std::string word = kWords[random.Below(9)];
            if (word.find('"') != std::string::npos)
                word = "x";
            out += (i && blanks ? " " : "") + word;
        }
        return out;
    };
    // number(max) gives a decimal from 0 to max inclusive.
    auto number = [&](int max) { return std::to_string(random.Below(max + 1)); };
        form = random.Chance(30);
        ImageModel m;
        m.source = text(true) + ".gif";
        if (random.Chance(50))
            m.lowSource = text(true) + ".jpg";
        m.border = number(999);
        // A width is "0" in 30 percent of cases. Otherwise it is a number up to 9999, with "%"
        // added in 20 percent of those.
        m.width = random.Chance(30) ? "0" : number(9999) + (random.Chance(20) ? "%" : "");
        m.height = random.Chance(30) ? "0" : number(9999);
        // A space is left at its default or set to "0" or to 2..101. It never gets "1", which the
        // writer omits.
        for (std::string* space : {&m.hspace, &m.vspace})
            if (random.Chance(60))
                *space = random.Chance(50) ? "0" : std::to_string(2 + random.Below(100));
        if (random.Chance(50))
            m.name = MakeIdentifier(text(false));
        if (random.Chance(50))
            m.alt = text(true);
        m.align = static_cast<ImageAlign>(random.Below(kImageAlignCount));
        if (!form) {
            m.isMap = random.Chance(50);
            // Loop ranges over -1..3 and start over 0..1. Only plain images get a video or ISMAP,
            // since a form image writes neither.
            if (random.Chance(50))
                m.video = {text(true) + ".avi", random.Below(5) - 1, random.Chance(50),
                           random.Below(2)};
        }
        for (std::string_view event : kImageEvents)
            if (random.Chance(15))
                Event(m, event) = "f(" + number(99) + ", 'a b')";
        return m;
    }

    test::RandomText random;
};

// Seed 1306 and 400 rounds. Each tag must read back to the same model, and that model must write
// the same tag again.
TEST(ImageModel, RoundTrip) {
    RandomImages images(1306);
    for (int round = 0; round < 400; ++round) {
        bool form = false;
        const ImageModel m = images.Next(form);
        const std::string tag = ImageTag(m, form);
        EXPECT_EQ(ReadImageTag(tag), m) << tag;
        EXPECT_EQ(ImageTag(ReadImageTag(tag), form), tag);
    }
}

// The same images in the HTML5 style fill the same fields, but for what
// CSS cannot tell apart (ABSMIDDLE is middle, ABSBOTTOM bottom) and for an
// "&" that HTML5 writes "&amp;", which means the same; written again they
// give the same tag, without an upper-case attribute name.
TEST(ImageModel, RoundTripInTheHtml5Style) {
    // The same seed as the classic round trip gives the same models, so both styles are checked on
    // identical data.
    RandomImages images(1306);
    for (int round = 0; round < 400; ++round) {
        bool form = false;
        ImageModel m = images.Next(form);
        const std::string tag = ImageTag(m, form, WritingStyle::Html5);
        const ImageModel read = ReadImageTag(tag, WritingStyle::Html5);
        if (m.align == ImageAlign::AbsMiddle) m.align = ImageAlign::Middle;
        if (m.align == ImageAlign::AbsBottom) m.align = ImageAlign::Bottom;
        // Source, low source, alt and video source are compared in their escaped form because the
        // HTML5 reader keeps the entities as written.
        for (std::string* field : {&m.source, &m.lowSource, &m.alt, &m.video.source})
            *field = EscapedAttributeValue(*field);
        EXPECT_EQ(read, m) << tag;
        const std::string again = ImageTag(read, form, WritingStyle::Html5);
        EXPECT_EQ(again, ImageTag(m, form, WritingStyle::Html5));
        EXPECT_EQ(ImageTag(ReadImageTag(again, WritingStyle::Html5), form, WritingStyle::Html5), again);
        // The HTML5 writer always writes alt, even when the model's alt is empty, as in "alt=\"\""
        // for a bare source.
        EXPECT_NE(tag.find(" alt=\""), std::string::npos) << tag;
        const TagAttributes attributes(tag);
        for (const TagAttribute& attribute : attributes.All())
            EXPECT_EQ(attribute.name.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos)
                << tag;
    }
}

TEST(ImageModel, Html5Tags) {
    ImageModel m;
    m.source = "images/a b.png";
    // A bare source writes only src and an empty alt, with no border attribute.
    EXPECT_EQ(ImageTag(m, false, WritingStyle::Html5), "<img src=\"images/a b.png\" alt=\"\">");
    m.alt = "Le \"logo\"";
    m.border = "2";
    m.width = "50%";
    m.height = "40";
    m.hspace = "4";
    m.align = ImageAlign::Right;
    m.otherAttributes = " CLASS=x STYLE='opacity:0.5'";
    // Width and height stay attributes and are quoted. Border, hspace and align go into style as
    // border:2px solid, margin-left and margin-right of 4px, and float:right. The old style's own
    // declarations follow, and class is lower-cased and double-quoted.
    EXPECT_EQ(ImageTag(m, true, WritingStyle::Html5),
              "<input type=\"image\" src=\"images/a b.png\" width=\"50%\" height=\"40\" "
              "alt=\"Le &quot;logo&quot;\" class=\"x\" style=\"border:2px solid;margin-left:4px;"
              "margin-right:4px;float:right;opacity:0.5\">");
    // Reading moves border, hspace and align back out of style. otherAttributes keeps only what
    // the dialog has no field for, here class and the opacity left in style.
    const ImageModel read = ReadImageTag(ImageTag(m, true, WritingStyle::Html5), WritingStyle::Html5);
    EXPECT_EQ(read.border, "2");
    EXPECT_EQ(read.hspace, "4");
    EXPECT_EQ(read.align, ImageAlign::Right);
    EXPECT_EQ(read.otherAttributes, " class=\"x\" style=\"opacity:0.5\"");
}

// Re-read and written without a change, an image keeps what its dialog
// has no field for, after the attributes the dialog writes.
TEST(ImageModel, UnchangedRewriteKeepsEveryAttribute) {
    struct Case {
        const char* tag;
        bool form;
        const char* written;
    } cases[] = {
        {"<img id=logo src=\"a.gif\" class='c d' style=\"float:left\" data-x=1 alt=\"\">", false,
         "<IMG SRC=\"a.gif\" BORDER=0 id=logo class='c d' style=\"float:left\" data-x=1>"},
        {"<IMG SRC=\"a.gif\" onClick=\"if(a>b)f()\" ALT=\"t\" onDblClick='g(\"x\")'>", false,
         "<IMG SRC=\"a.gif\" BORDER=0 ALT=\"t\" onClick=\"if(a>b)f()\" onDblClick='g(\"x\")'>"},
        {"<TD BACKGROUND=x><IMG SRC=\"fond \xe9t\xe9.gif\" BORDER=2 TITLE=\"t\">", false,
         "<IMG SRC=\"fond \xe9t\xe9.gif\" BORDER=2 TITLE=\"t\">"},
        {"<INPUT TYPE=\"image\" SRC=\"ok.gif\" NAME=\"envoi\" tabindex=3>", true,
         "<INPUT TYPE=\"image\" SRC=\"ok.gif\" BORDER=0 NAME=\"envoi\" tabindex=3>"},
        {"<IMG \"x\" SRC=\"a.gif\">", false, "<IMG SRC=\"a.gif\" BORDER=0 \"x\">"},
        {"<INPUT TYPE=image SRC=\"carte.gif\" ISMAP ALT=\"c\">", true,
         "<INPUT TYPE=\"image\" SRC=\"carte.gif\" BORDER=0 ALT=\"c\" ISMAP>"},
    };
    // The tag is taken from the last "<", so the TD before the IMG in the third case is skipped.
    // Fields come first in writing order, then the unknown attributes in their original order and
    // quoting. An empty alt is dropped. A stray "\"x\"" and a form image's ISMAP both land at the
    // end.
    for (const auto& c : cases) {
        const std::string_view text = c.tag;
        const std::size_t at = text.find_last_of('<');
        const ImageModel read = ReadImageTag(text.substr(at));
        EXPECT_EQ(ImageTag(read, c.form), c.written) << c.tag;
        EXPECT_EQ(ReadImageTag(ImageTag(read, c.form)), read) << c.tag;
    }
}

// Reading keeps &quot; and &gt; undecoded in alt. Writing them back therefore gives the same tag
// and does not escape the ampersands a second time.
TEST(ImageModel, EntitiesComeBackAsWritten) {
    ImageModel m = Image("a.gif");
    m.alt = "a \"b\" > c";
    const ImageModel read = ReadImageTag(ImageTag(m, false));
    EXPECT_EQ(read.alt, "a &quot;b&quot; &gt; c");
    EXPECT_EQ(ImageTag(read, false), ImageTag(m, false));
}

// A border that is not a plain number becomes "0", including "50%", and is capped at 999. A size
// that is not a number or percentage falls back to the picture width, 640. Sizes are capped at
// 9999 or 9999%. Leading zeros are dropped: "0222" becomes 222 and "007%" becomes 7%.
TEST(ImageModel, FieldRules) {
    struct Case {
        const char* text;
        const char* border;
        const char* size; // with a picture 640 wide
    };
    const Case cases[] = {
        {"", "0", ""},
        {"0", "0", "0"},
        {"12", "12", "12"},
        {"-5", "0", "640"},
        {"abc", "0", "640"},
        {"50%", "0", "50%"},
        {"12000", "999", "9999"},
        {"99999%", "0", "9999%"},
        {"%", "0", "640"},
        {"1 2", "0", "640"},
        {"0222", "222", "222"}, // leading zeros would pass the field's digit limit
        {"007%", "0", "7%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NormalizeBorder(c.text), c.border) << c.text;
        EXPECT_EQ(NormalizeImageSize(c.text, 640), c.size) << c.text;
    }
    // With a preview width of 0, the fallback for an invalid size is "0".
    EXPECT_EQ(NormalizeImageSize("x", 0), "0"); // no picture previewed

    // A loop of -1 or any positive number is kept. Zero, empty, other negatives and non-numbers
    // all become 1.
    const std::pair<const char*, int> loops[] = {{"-1", -1}, {"3", 3}, {"0", 1},      {"", 1},
                                                 {"-2", 1},  {"x", 1}, {"9999", 9999}};
    for (const auto& [text, loop] : loops)
        EXPECT_EQ(VideoLoopFromText(text), loop) << text;
}

TEST(ImageModel, ConfirmingFields) {
    // Only a.gif is created in the temporary folder, so any other source name counts as missing.
    test::TempFolder folder;
    std::ofstream(folder.Path("a.gif")) << "GIF89a";
    const std::string document = folder.Path("page.html");
    {
        test::FakePrompt prompt;
        // An empty source stops confirmation with kImagePathNeeded shown as information.
        EXPECT_FALSE(ConfirmImageFields(prompt, document, ImageModel{}));
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].first, kImagePathNeeded);
        EXPECT_EQ(prompt.shown[0].second, MessageIcon::Information);
    }
    {
        test::FakePrompt prompt;
        EXPECT_TRUE(ConfirmImageFields(prompt, document, Image("a.gif")));
        EXPECT_TRUE(prompt.shown.empty());
    }
    {
        // The quick image is checked too, after the main one.
        test::FakePrompt prompt;
        // The first answer, Yes, accepts the missing main source. The second answer, No, refuses
        // the missing low source, so two questions are shown and confirmation fails.
        prompt.QueueAnswer(Answer::Yes);
        prompt.QueueAnswer(Answer::No);
        ImageModel m = Image("manque.gif");
        m.lowSource = "bas.gif";
        EXPECT_FALSE(ConfirmImageFields(prompt, document, m));
        ASSERT_EQ(prompt.shown.size(), 2u);
        EXPECT_EQ(prompt.shown[1].first, kMissingSourceQuestion);
    }
    // In the HTML5 style an image without a text is a decoration only when
    // the user says so; with a text, or in the classic style, nothing is asked.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        test::FakePrompt prompt;
        prompt.QueueAnswer(answer);
        EXPECT_EQ(ConfirmImageFields(prompt, document, Image("a.gif"), WritingStyle::Html5),
                  answer == Answer::Yes);
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].first, kDecorativeImageQuestion);
    }
    ImageModel described = Image("a.gif");
    described.alt = "Logo";
    for (const auto& [model, style] : {std::pair{Image("a.gif"), WritingStyle::Classic},
                                       std::pair{described, WritingStyle::Html5}}) {
        test::FakePrompt prompt;
        EXPECT_TRUE(ConfirmImageFields(prompt, document, model, style));
        EXPECT_TRUE(prompt.shown.empty());
    }
}

class ImageCommandTest : public test::DocumentFixture {};

// When found, the selection is moved onto the tag and tagText gets its text. "<img src=a.gif>"
// starts at 3 and is 15 long. A ">" inside quotes does not end the tag. The form flag chooses
// between IMG and INPUT of type image, and each command ignores the other kind.
TEST_F(ImageCommandTest, PreparingTheCommand) {
    struct Case {
        const char* name;
        const char* text;
        bool form;
        bool found;
        const char* tagText;
        int selStart;
        int selLength;
    };
    const Case cases[] = {
        {"image in the selection", "ab <img src=a.gif> cd", false, true, "<img src=a.gif>", 3, 15},
        {"image over lines", "<IMG\r\nSRC=a.gif>", false, true, "<IMG\r\nSRC=a.gif>", 0, 16},
        {"no >", "x <IMG SRC=a.gif", false, false, "", 0, 0},
        {"no image", "<IMGX> text", false, false, "", 0, 0},
        {"form image quoted", "<P><input type=\"image\" src=a.gif></P>", true, true,
         "<input type=\"image\" src=a.gif>", 3, 30},
        {"form image unquoted", "<INPUT TYPE=IMAGE SRC=a.gif>", true, true,
         "<INPUT TYPE=IMAGE SRC=a.gif>", 0, 28},
        {"> inside a quoted script", "<IMG SRC=\"a.gif\" onClick=\"if(a>b)f()\" ALT=\"t\"> x",
         false, true, "<IMG SRC=\"a.gif\" onClick=\"if(a>b)f()\" ALT=\"t\">", 0, 46},
        {"image command ignores form images", "<INPUT TYPE=IMAGE SRC=a.gif>", false, false, "", 0,
         0},
    };
    for (const Case& c : cases) {
        Load(c.text);
        Select(0, static_cast<int>(std::string(c.text).size()));
        std::string tagText = "old";
        EXPECT_EQ(PrepareImageCommand(buffer, tagText, c.form), c.found) << c.name;
        EXPECT_EQ(tagText, c.tagText) << c.name;
        EXPECT_EQ(buffer.SelStart(), c.selStart) << c.name;
        EXPECT_EQ(buffer.SelLength(), c.selLength) << c.name;
    }
    // With no selection the command fails and clears tagText.
    Load("abc", 1);
    std::string tagText = "old";
    EXPECT_FALSE(PrepareImageCommand(buffer, tagText, false));
    EXPECT_EQ(tagText, "");
}

TEST_F(ImageCommandTest, InsertingAsOneStep) {
    Load("ab", 1);
    // The tag goes in at the caret, and one Undo removes it whole.
    EXPECT_EQ(InsertImageTag(doc, "<IMG SRC=\"a.gif\" BORDER=0>", false, false), 1);
    EXPECT_EQ(Text(), "a<IMG SRC=\"a.gif\" BORDER=0>b");
    doc.Undo();
    EXPECT_EQ(Text(), "ab");

    // A form image takes its own line; the caret ends after it, where the
    // form around it is looked for.
    Load("ab", 1);
    EXPECT_EQ(InsertImageTag(doc, "<INPUT TYPE=\"image\">", true, false), 1);
    EXPECT_EQ(Text(), "a<INPUT TYPE=\"image\">\r\nb");
    // The caret ends at 23: 1 for "a", plus 20 for the tag, plus 2 for the CRLF, with nothing
    // selected.
    EXPECT_EQ(buffer.SelStart(), 23);
    EXPECT_EQ(buffer.SelLength(), 0);
    doc.Undo();
    EXPECT_EQ(Text(), "ab");

    // Replacing the selected old tag.
    Load("x<IMG SRC=a.gif>y");
    Select(1, 15);
    // With the last argument true, the selected old tag is replaced. One Undo brings back the old
    // tag.
    InsertImageTag(doc, "<IMG SRC=\"b.gif\" BORDER=0>", false, true);
    EXPECT_EQ(Text(), "x<IMG SRC=\"b.gif\" BORDER=0>y");
    doc.Undo();
    EXPECT_EQ(Text(), "x<IMG SRC=a.gif>y");
}

} // namespace
} // namespace qm
