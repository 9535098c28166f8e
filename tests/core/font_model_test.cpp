// The font dialog's rules, its texts, the re-reading of a FONT element and
// the sample it paints.

#include "dialogs/text/font_reader.h"
#include "dialogs/text/font_sample.h"
#include "dialogs/text/font_writer.h"
#include "fake_platform.h"
#include "random_text.h"

#include <gtest/gtest.h>

namespace qm {

// gtest looks up PrintTo in the model's namespace, so failing checks print a model as the start
// and end texts the writer gives it, plus a marker when base font mode is on.
void PrintTo(const FontModel& m, std::ostream* os) {
    const FontTexts texts = FontElementTexts(m);
    *os << texts.start << "..." << texts.end << (m.baseFont ? " [base font]" : "");
}

// Every field of the look is printed, so a failing comparison shows which part of the sample
// differs; the colour goes through ColorToHtml, as the model's does.
void PrintTo(const FontSampleLook& l, std::ostream* os) {
    *os << l.face << " " << l.points << "pt #" << ColorToHtml(l.colour) << " bold " << l.bold
        << " italic " << l.italic << " underline " << l.underline << " strike " << l.strikeOut
        << " fixed " << l.fixedPitch << " centred " << l.centred << " blinks " << l.blinks;
}

namespace {

using T = FontStyleTag;

// Builds a default model with the given style boxes ticked; the styles array is indexed by the
// tag's enumerator value.
FontModel With(std::initializer_list<T> styles) {
    FontModel m;
    for (T tag : styles)
        m.styles[static_cast<std::size_t>(tag)] = true;
    return m;
}

// Gives a writable slot in the model's events; the number from ScriptEventNumber is lowered by one
// to index the array from zero.
std::string& Event(FontModel& m, std::string_view name) {
    return m.events[static_cast<std::size_t>(ScriptEventNumber(name) - 1)];
}

// Each pair is the typed text and the text the size box keeps: plain numbers are held to 1..7 ("0"
// gives "1", "9" gives "7"), signed ones keep their sign and are held to 1..7 as well ("+9" gives
// "+7", "-0" gives "-1"), and anything unreadable, such as "", "+" or "2.5", falls back to "3"; an
// overlong digit string is held to "7".
TEST(FontModel, SizeBox) {
    const std::pair<const char*, const char*> cases[] = {
        {"1", "1"},   {"7", "7"},   {"0", "1"},   {"9", "7"},
        {"12", "7"},  {"007", "7"}, {"", "3"},    {"x", "3"},
        {" 5 ", "5"}, {"+2", "+2"}, {"-1", "-1"}, {"+9", "+7"},
        {"-0", "-1"}, {"+", "3"},   {"2.5", "3"}, {"99999999999999999999", "7"}};
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(NormalizeFontSize(typed), kept) << typed;
}

// AddFace returns whether the face joined the list: a blank entry is refused, an installed face
// matches whatever its case and is stored with the installed spelling, and new faces go to the
// end.
TEST(FontModel, FaceListEditing) {
    const std::vector<std::string> installed = {"Arial", "Courier New", "Times New Roman"};
    FontModel m;
    test::FakePrompt prompt;
    EXPECT_FALSE(AddFace(m.faces, "  ", installed, prompt));
    EXPECT_TRUE(AddFace(m.faces, "arial", installed, prompt));  // the system's spelling
    EXPECT_FALSE(AddFace(m.faces, "ARIAL", installed, prompt)); // no duplicates, no question
    // Neither the refused duplicate nor the installed face opened a question.
    EXPECT_TRUE(prompt.shown.empty());

    // A face that is not installed asks first.
    prompt.QueueAnswer(Answer::No);
    // A No answer leaves the list as it was and returns false.
    EXPECT_FALSE(AddFace(m.faces, "Verdana", installed, prompt));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].first, "La police [Verdana] n'est pas disponible sur ce syst\xe8me. "
                                     "Voulez-vous l'utiliser quand m\xeame?");
    EXPECT_EQ(prompt.shown[0].second, MessageIcon::Question);
    prompt.QueueAnswer(Answer::Yes);
    // Outer spaces and double quotes are stripped before the face is stored.
    EXPECT_TRUE(AddFace(m.faces, " \"Verdana\" ", installed, prompt));
    EXPECT_TRUE(AddFace(m.faces, "Courier New", installed, prompt));
    EXPECT_EQ(m.faces, (std::vector<std::string>{"Arial", "Verdana", "Courier New"}));

    // The arrows stop at the ends of the list.
    struct Buttons {
        // Index of the selected face, -1 for none.
        int selected;
        bool remove, up, down;
    };
    // With three faces, -1 and 3 enable no button, the first face cannot go up and the last cannot
    // go down.
    for (const Buttons& b : {Buttons{-1, false, false, false}, Buttons{0, true, false, true},
                             Buttons{1, true, true, true}, Buttons{2, true, true, false},
                             Buttons{3, false, false, false}}) {
        const FaceListButtons shown = FaceButtons(m.faces, b.selected);
        EXPECT_EQ(shown.remove, b.remove) << b.selected;
        EXPECT_EQ(shown.up, b.up) << b.selected;
        EXPECT_EQ(shown.down, b.down) << b.selected;
    }
    // MoveFace returns the face's new index; a move past either end returns the index unchanged
    // and changes nothing.
    EXPECT_EQ(MoveFace(m.faces, 2, -1), 1);
    EXPECT_EQ(MoveFace(m.faces, 0, -1), 0);
    EXPECT_EQ(MoveFace(m.faces, 2, +1), 2);
    EXPECT_EQ(m.faces, (std::vector<std::string>{"Arial", "Courier New", "Verdana"}));
    RemoveFace(m.faces, 0);
    // An index past the end removes nothing.
    RemoveFace(m.faces, 5);
    EXPECT_EQ(m.faces, (std::vector<std::string>{"Courier New", "Verdana"}));
}

// Base font mode clears the style boxes and stores the ticked ones in remembered; leaving it puts
// them back and clears baseFont.
TEST(FontModel, BaseFontModeClearsAndRestoresTheStyles) {
    FontModel m = With({T::B, T::Dfn});
    const FontStyleBoxes ticked = m.styles;
    FontStyleBoxes remembered{};
    SetBaseFontMode(m, true, remembered);
    EXPECT_EQ(m.styles, FontStyleBoxes{});
    SetBaseFontMode(m, true, remembered); // no second remembering of the empty boxes
    // B and Dfn coming back shows that the second switch-on did not overwrite the memory with the
    // cleared boxes.
    SetBaseFontMode(m, false, remembered);
    EXPECT_EQ(m.styles, ticked);
    EXPECT_FALSE(m.baseFont);
}

// FontElementTexts gives the start and end texts; the styles open in a fixed order, not the order
// ticked (U, PRE, DFN here), and close in reverse, inside the FONT tags.
TEST(FontModel, Texts) {
    struct Case {
        const char* name;
        FontModel model;
        FontTexts texts;
    };
    FontModel sized = With({T::B, T::I});
    sized.size = "5";
    FontModel every = With({T::U, T::Dfn, T::Pre});
    every.faces = {"Arial", "Courier"};
    every.size = "+1";
    every.colour = HtmlColorToColor("#FF8000");
    Event(every, "onClick") = "f()";
    FontModel base;
    base.baseFont = true;
    FontModel baseSized = base;
    baseSized.size = "2";
    // A base font writes no events, so this one is left out of the BASEFONT tag.
    Event(baseSized, "onClick") = "ignored()";
    FontModel eventOnly;
    Event(eventOnly, "onClick") = "f()";
    // Styles alone write no FONT tags, events alone write nothing, and a base font writes BASEFONT
    // without an end text, or nothing when it only has defaults.
    const Case cases[] = {
        {"size, bold and italic", sized, {"<FONT SIZE=5><B><I>", "</I></B></FONT>"}},
        {"every attribute",
         every,
         {"<FONT FACE=\"Arial\",\"Courier\" SIZE=+1 COLOR=\"#FF8000\" "
          "onClick=\"f()\"><U><PRE><DFN>",
          "</DFN></PRE></U></FONT>"}},
        {"styles without a font", With({T::Strong}), {"<STRONG>", "</STRONG>"}},
        {"nothing", FontModel{}, {"", ""}},
        {"events alone write no FONT", eventOnly, {"", ""}},
        {"base font with its defaults", base, {"", ""}},
        {"base font without events", baseSized, {"<BASEFONT SIZE=2>", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FontElementTexts(c.model), c.texts) << c.name;
}

// ReadFont parses a written element back into a model: a missing size reads as "3", and a missing
// colour prints as "". Only upper-case style tags with both a start and an end tag are ticked,
// attribute names count only as whole words outside quotes, and tags inside the content are
// ignored.
TEST(FontModel, Reading) {
    struct Case {
        const char* name;
        const char* element;
        std::vector<std::string> faces;
        const char* size;
        const char* colour; // "" for none
        std::vector<T> styles;
    };
    const Case cases[] = {
        {"plain", "<FONT SIZE=2><B>abc</B></FONT>", {}, "2", "", {T::B}},
        {"faces and colour",
         "<font face=\"Arial\", \"Courier New\" color=\"#00ff80\">x</font>",
         {"Arial", "Courier New"},
         "3",
         "#00FF80",
         {}},
        {"lower-case styles are text", "<FONT SIZE=4><b>x</b><I>y</I></FONT>", {}, "4", "", {T::I}},
        {"a lone start tag ticks nothing", "<FONT SIZE=1><B>x</FONT>", {}, "1", "", {}},
        {"attributes over lines",
         "<FONT\r\nSIZE=6\r\n\tCOLOR=#0000FF>x</FONT>",
         {},
         "6",
         "#0000FF",
         {}},
        {"unquoted face kept", "<FONT FACE=Arial SIZE=+2>x</FONT>", {"Arial"}, "+2", "", {}},
        {"content attributes are not the font's",
         "<FONT><TABLE BGCOLOR=\"#FF0000\"><TD><HR SIZE=5></TD></TABLE></FONT>",
         {},
         "3",
         "",
         {}},
        {"out of range size", "<FONT SIZE=12>x</FONT>", {}, "7", "", {}},
        {"names inside other names",
         "<FONT onResize=\"5\" BGCOLOR=#FF0000>x</FONT>",
         {},
         "3",
         "",
         {}},
        {"names inside quotes are text",
         "<FONT FACE=\"<B> SIZE=5\",\"</B>\" onClick=\"COLOR=red\">x</FONT>",
         {"<B> SIZE=5", "</B>"},
         "3",
         "",
         {}},
        {"no end tag", "<FONT SIZE=5 COLOR=\"#123456\"", {}, "5", "#123456", {}},
        {"a colour name keeps its colour", "<font color=\"red\">x</font>", {}, "3", "#FF0000", {}},
        {"not a font at all", "xyz", {}, "3", "", {}},
        {"empty", "", {}, "3", "", {}},
    };
    for (const Case& c : cases) {
        const FontModel m = ReadFont(c.element);
        EXPECT_EQ(m.faces, c.faces) << c.name;
        EXPECT_EQ(m.size, c.size) << c.name;
        EXPECT_EQ(ColorToHtml(m.colour), c.colour) << c.name;
        // The expected boxes are built the same way as in With.
        FontStyleBoxes styles{};
        for (T tag : c.styles)
            styles[static_cast<std::size_t>(tag)] = true;
        EXPECT_EQ(m.styles, styles) << c.name;
    }
}

// ReplacedFontText swaps the element's FONT tags and its upper-case style pairs for the given
// texts and keeps the content between them. All-empty texts strip the wrapper, a quoted > does not
// end the start tag, and a start tag without > becomes content of the new element.
TEST(FontModel, ReplacedText) {
    struct Case {
        const char* name;
        const char* element;
        FontTexts texts;
        const char* replaced;
    };
    const Case cases[] = {
        {"size changed, bold kept",
         "<FONT SIZE=2><B>abc</B></FONT>",
         {"<FONT SIZE=4><B>", "</B></FONT>"},
         "<FONT SIZE=4><B>abc</B></FONT>"},
        {"bold taken off",
         "<FONT SIZE=2><B>abc</B></FONT>",
         {"<FONT SIZE=2>", "</FONT>"},
         "<FONT SIZE=2>abc</FONT>"},
        {"lower-case styles stay",
         "<font size=2><b>abc</b></font>",
         {"<FONT SIZE=4>", "</FONT>"},
         "<FONT SIZE=4><b>abc</b></FONT>"},
        {"a lone style tag stays",
         "<FONT SIZE=2><B>abc</FONT>",
         {"<FONT SIZE=4>", "</FONT>"},
         "<FONT SIZE=4><B>abc</FONT>"},
        {"a quoted > in an event",
         "<FONT onClick=\"a>b\" SIZE=2>x</FONT >",
         {"<FONT>", "</FONT>"},
         "<FONT>x</FONT>"},
        {"everything default", "<FONT SIZE=2><I>x</I></FONT>", {"", ""}, "x"},
        {"start tag without >", "<FONT SIZE=2", {"<FONT>", "</FONT>"}, "<FONT><FONT SIZE=2</FONT>"},
        // The element's own end tag is its last: an inner one is content.
        {"an inner end tag stays", "<FONT SIZE=2>a</font>b</FONT>", {"<FONT>", "</FONT>"},
         "<FONT>a</font>b</FONT>"},
        {"a style's outer tags are its first start and last end",
         "<FONT SIZE=2><B>a</B>b<B>c</B></FONT>",
         {"<FONT SIZE=2><B>", "</B></FONT>"},
         "<FONT SIZE=2><B>a</B>b<B>c</B></FONT>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplacedFontText(c.element, c.texts), c.replaced) << c.name;
}

// Generated models that the element carries field for field: faces without
// double quotes (attribute names inside them are text), sizes as the size
// box keeps them, events as typed. A base font is not in the generator: it carries no styles or
// events.
TEST(FontModel, RoundTrip) {
    // A fixed seed makes every run draw the same models.
    test::RandomText random(3909);
    // Faces that look like attributes, or that are a style's letter, check that text inside quotes
    // is never read as a name or a tag.
    static const char* const kFaces[] = {"Arial",     "Courier New", "Size=2 Color=#FF0000",
                                         "\xc9toile", "B",           "onClick=x"};
    static const char* const kSizes[] = {"1", "2", "3", "4", "5", "6", "7", "+1", "-2", "+7"};
    for (int round = 0; round < 300; ++round) {
        FontModel m;
        for (int faces = random.Below(4); faces > 0; --faces)
            m.faces.push_back(kFaces[random.Below(6)]);
        m.size = kSizes[random.Below(10)];
        if (random.Chance(50))
            m.colour = static_cast<ColourValue>(random.Below(0x1000000));
        for (bool& style : m.styles)
            style = random.Chance(20);
        // An event is added only when the model writes FONT attributes, since events alone write
        // no FONT and could not be read back.
        const bool element = !FontAttributes(m).empty();
        if (element && random.Chance(30))
            Event(m, "onMouseOver") = "survol(this, 'SIZE=1 COLOR=x')";
        const FontTexts texts = FontElementTexts(m);
        // The element as the dialog writes it, around some text, and its
        // FONT tags when there are none.
        const std::string written = (element ? "" : "<FONT>") + texts.start + "texte" + texts.end +
                                    (element ? "" : "</FONT>");
        EXPECT_EQ(ReadFont(written), m) << written;
        // Rewriting the element with the texts of its own reading must give the writer's output
        // exactly; for the bare FONT wrapper this means the wrapper is dropped, as with an
        // all-default model.
        EXPECT_EQ(ReplacedFontText(written, FontElementTexts(ReadFont(written))),
                  texts.start + "texte" + texts.end)
            << written;
    }
}

// Random runs of element fragments must go through reading, rewriting and describing without
// failing.
TEST(FontModel, MalformedElementsNeverFail) {
    test::RandomText random(77);
    static const char* const kPieces[] = {"<FONT",  "</FONT>", " FACE=", "\"", ",",    " SIZE=",
                                          "COLOR=", "<B>",     "</B>",   ">",  "\r\n", "x"};
    for (int round = 0; round < 500; ++round) {
        std::string element;
        for (int pieces = random.Below(12); pieces > 0; --pieces)
            element += kPieces[random.Below(12)];
        const FontModel m = ReadFont(element);
        // Whatever is read, the size is one the size box would keep unchanged.
        EXPECT_EQ(NormalizeFontSize(m.size), m.size) << element;
        ReplacedFontText(element, FontElementTexts(m));
        DescribeFontSample(m, {});
    }
}

// DescribeFontSample turns the model and the face box text into the painted sample's look. With no
// faces chosen the face box is used, or else the first face; the default is Times New Roman at 10
// points. Size 7 gives 24 points and size 1 gives 6 points, while Big with +1 gives 16.
TEST(FontSample, Look) {
    struct Case {
        const char* name;
        FontModel model;
        const char* faceBox;
        FontSampleLook look;
    };
    FontModel faces;
    faces.faces = {"Arial", "Verdana"};
    faces.size = "7";
    faces.colour = 0x0000FF; // red
    FontModel relative = With({T::Big, T::B, T::Em, T::U, T::Strike, T::Blockquote, T::Blink});
    relative.size = "+1";
    FontModel code = With({T::Pre, T::Code});
    code.size = "1";
    FontModel keyboard = With({T::Kbd, T::Small});
    // Code after Pre gives Courier New with fixed pitch, and Kbd gives FixedSys; Sub with Big
    // shrinks the sample to 6 points.
    const Case cases[] = {
        {"defaults", FontModel{}, "", {"Times New Roman", 10}},
        {"the face box", FontModel{}, "Impact", {"Impact", 10}},
        {"the first selected face", faces, "Impact", {"Arial", 24, 0x0000FF}},
        {"styles",
         relative,
         "",
         {"Times New Roman", 16, 0, true, true, true, true, false, true, true}},
        {"code after pre", code, "", {"Courier New", 6, 0, false, false, false, false, true}},
        {"keyboard, small", keyboard, "", {"FixedSys", 6, 0, false, false, false, false, true}},
        {"subscript", With({T::Sub, T::Big}), "", {"Times New Roman", 6}},
        {"italic citation", With({T::Cite}), "", {"Times New Roman", 10, 0, false, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DescribeFontSample(c.model, c.faceBox), c.look) << c.name;
}

} // namespace
} // namespace qm
