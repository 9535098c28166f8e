// The applet and object dialogs' core: writers, re-readers, the parameter
// list, the predefined applet library and the commands' hand-over.

#include "dialogs/objects/active_object_model.h"
#include "dialogs/objects/applet_library.h"
#include "dialogs/objects/applet_model.h"
#include "dialogs/objects/object_commands.h"
#include "document_fixture.h"
#include "fake_path_probe.h"
#include "fake_platform.h"
#include "random_text.h"
#include "temp_folder.h"
#include "text/entities.h"

#include <gtest/gtest.h>

#include <set>

#include <fstream>

namespace qm {

namespace {

std::string& Event(EventEntries& events, std::string_view name) {
    return events[static_cast<std::size_t>(ScriptEventNumber(name) - 1)];
}

AppletModel Applet(std::string code) {
    AppletModel m;
    m.code = std::move(code);
    return m;
}

ActiveObjectModel Object(std::string classId) {
    ActiveObjectModel m;
    m.classId = std::move(classId);
    return m;
}

} // namespace

// Two parameters become PARAM lines indented by two blanks between the start and end tags, every
// line ending in CR LF; the untouched size fields write their defaults, WIDTH=320 HEIGHT=240.
TEST(AppletWriter, StartTagsAndLines) {
    AppletModel two = Applet("a.class");
    two.parameters.Add("x", "1");
    two.parameters.Add("y", "2");
    EXPECT_EQ(JoinElementLines(AppletLines(two)),
              "<APPLET CODE=\"a.class\" WIDTH=320 HEIGHT=240>\r\n"
              "  <PARAM NAME=\"x\" VALUE=\"1\">\r\n"
              "  <PARAM NAME=\"y\" VALUE=\"2\">\r\n"
              "</APPLET>\r\n");

    // The preview page carries the same element without indentation, and puts the end tag, the
    // closing BODY and the closing HTML on one final line.
    EXPECT_EQ(AppletPreviewPage(two), "<HTML><BODY>\r\n<APPLET CODE=\"a.class\" WIDTH=320 "
                                      "HEIGHT=240>\r\n<PARAM NAME=\"x\" VALUE=\"1\">\r\n"
                                      "<PARAM NAME=\"y\" VALUE=\"2\">\r\n"
                                      "</APPLET></BODY></HTML>\r\n");

    // This model sets every field, so the expected tag fixes the writer's attribute order:
    // CODEBASE, CODE, ALT, NAME, ALIGN, the sizes, the spaces, MAYSCRIPT, then events. The ALT
    // quotes and ">" come out as entities, and the NAME is not written as typed: its blank is gone
    // and its letters differ.
    AppletModel full = Applet("Ticker.class");
    full.codeBase = "classes/";
    full.alt = "Un \"texte\" > deux";
    full.name = "t\xe9l\xe9 1";
    full.align = ObjectAlign::AbsMiddle;
    // An empty width leaves WIDTH out entirely while HEIGHT=50 is still written, so emptying a
    // size is the only way to drop its default.
    full.width = "";
    full.height = "50";
    full.hspace = "4";
    full.vspace = "6";
    full.mayScript = true;
    Event(full.events, "onHelp") = "aide()";
    EXPECT_EQ(AppletStartTag(full),
              "<APPLET CODEBASE=\"classes/\" CODE=\"Ticker.class\" ALT=\"Un &quot;texte&quot; "
              "&gt; deux\" NAME=\"tele1\" ALIGN=absmiddle HEIGHT=50 HSPACE=4 VSPACE=6 MAYSCRIPT "
              "onHelp=\"aide()\">");
    // Every alignment but "A gauche" writes its keyword.
    for (int i = 0; i < kObjectAlignCount; ++i) {
        // The check runs both ways: Left must omit ALIGN, and every other index up to
        // kObjectAlignCount must write it, so the count has to match the enumeration.
        AppletModel m = Applet("a");
        m.align = static_cast<ObjectAlign>(i);
        const std::string tag = AppletStartTag(m);
        EXPECT_EQ(tag.find("ALIGN=") == std::string::npos, m.align == ObjectAlign::Left) << tag;
    }
}

// Each case pairs a model with its exact tag; the full case fixes the object order CODEBASE,
// CODETYPE, TYPE, CLASSID, STANDBY, NAME, DATA, ALIGN, WIDTH, HEIGHT, HSPACE, VSPACE, BORDER,
// TABINDEX, DECLARE. Its NAME "mon objet" loses the blank.
TEST(ObjectWriter, StartTags) {
    const struct {
        ActiveObjectModel model;
        const char* tag;
    } cases[] = {
        {Object("clsid:1"), "<OBJECT CLASSID=\"clsid:1\" WIDTH=320 HEIGHT=240>"},
        {[] {
             ActiveObjectModel m = Object("clsid:2");
             m.codeBase = "http://x/a.cab";
             m.codeType = "application/x-oleobject";
             m.type = "video/avi";
             m.standby = "Chargement en cours...";
             m.name = "mon objet";
             m.data = "film.avi";
             m.align = ObjectAlign::Right;
             m.hspace = "1";
             m.vspace = "2";
             m.border = "3";
             m.tabIndex = "5";
             m.declare = true;
             return m;
         }(),
         "<OBJECT CODEBASE=\"http://x/a.cab\" CODETYPE=\"application/x-oleobject\" "
         "TYPE=\"video/avi\" CLASSID=\"clsid:2\" STANDBY=\"Chargement en cours...\" "
         "NAME=\"monobjet\" DATA=\"film.avi\" ALIGN=right WIDTH=320 HEIGHT=240 HSPACE=1 VSPACE=2 "
         "BORDER=3 TABINDEX=5 DECLARE>"},
        // "Exclure de l'ordre" wins over a typed tab order.
        {[] {
             // With noTab set, TABINDEX=7 is not written; the emptied sizes drop both WIDTH and
             // HEIGHT, and the event handler follows the flags.
             ActiveObjectModel m = Object("c");
             m.tabIndex = "7";
             m.noTab = true;
             m.width = m.height = "";
             Event(m.events, "onClick") = "go()";
             return m;
         }(),
         "<OBJECT CLASSID=\"c\" NOTAB onClick=\"go()\">"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ObjectStartTag(c.model), c.tag);
    // Without parameters or content, ObjectLines gives just the start tag line and the end tag
    // line, with no empty line between them.
    EXPECT_EQ(JoinElementLines(ObjectLines(Object("c"))),
              "<OBJECT CLASSID=\"c\" WIDTH=320 HEIGHT=240>\r\n</OBJECT>\r\n");
}

// The expected results keep only plain digit strings worth 0..9999, with leading zeros stripped
// ("0042" gives "42") but "0" kept as "0"; signs, percentages, leading blanks, trailing letters,
// 10000 and overlong digit runs all give an empty string.
TEST(ObjectFields, NumbersAndAlignment) {
    const std::pair<const char*, const char*> numbers[] = {
        {"12", "12"},  {"0", "0"},  {"0042", "42"}, {"9999", "9999"},
        {"10000", ""}, {"-3", ""},  {"abc", ""},    {"12a", ""},
        {"", ""},      {"50%", ""}, {" 5", ""},     {"99999999999999", ""}};
    for (const auto& [text, kept] : numbers)
        EXPECT_EQ(NormalizeObjectNumber(text), kept) << text;
    // Keywords match whatever their case; an empty, unknown or unsupported value such as "center"
    // falls back to Left, the value the writer leaves out.
    EXPECT_EQ(ObjectAlignFromValue("ABSBOTTOM"), ObjectAlign::AbsBottom);
    EXPECT_EQ(ObjectAlignFromValue("Bottom"), ObjectAlign::Bottom);
    for (const char* left : {"left", "LEFT", "", "center", "bas"})
        EXPECT_EQ(ObjectAlignFromValue(left), ObjectAlign::Left) << left;
}

TEST(AppletReader, ReadsWhatTheWriterWroteAndTheSpecialCases) {
    // Reading fills no defaults: the written tag has neither ALIGN nor WIDTH and HEIGHT, because
    // the source had no sizes and Left writes nothing.
    const AppletModel left = ReadApplet("<APPLET CODE=\"a.class\" ALIGN=LEFT>");
    EXPECT_EQ(left.align, ObjectAlign::Left);
    EXPECT_EQ(AppletStartTag(left), "<APPLET CODE=\"a.class\">");

    // Attributes over several lines, unquoted values, unknown attributes
    // dropped, MAYSCRIPT inside a quoted text not taken for the flag.
    const AppletModel m = ReadApplet("<applet\r\n  codebase=java/ code=\"Mon Applet.class\"\r\n"
                                     "\tALT=\"dit MAYSCRIPT\" archive=\"x.jar\" width=100 "
                                     "height=\"50\" align=Baseline onKeyDown=\"k()\">\r\n"
                                     "<param name=a value=\"1 2\">\r\n"
                                     "  <PARAM NAME=\"b\"\r\n VALUE=\"3\">\r\n</applet>");
    // Unquoted values end at the first blank, while quoted ones keep their blanks ("Mon
    // Applet.class"); the archive attribute has no field and is not kept.
    EXPECT_EQ(m.codeBase, "java/");
    EXPECT_EQ(m.code, "Mon Applet.class");
    EXPECT_EQ(m.alt, "dit MAYSCRIPT");
    // MAYSCRIPT appears only inside ALT's quotes, so the flag must stay false; the reader skips
    // quoted text when looking for bare flags.
    EXPECT_FALSE(m.mayScript);
    EXPECT_EQ(m.width, "100");
    EXPECT_EQ(m.height, "50");
    EXPECT_EQ(m.vspace, "");
    EXPECT_EQ(m.align, ObjectAlign::Baseline);
    // The cast is needed only because Event takes a non-const reference; the value is just read.
    EXPECT_EQ(Event(const_cast<AppletModel&>(m).events, "onKeyDown"), "k()");
    // PARAM entries are kept as written, lowercase and unquoted ones included, not rebuilt.
    // Leading indentation is trimmed, and in the second entry the CR and LF each became a blank
    // next to the existing one, giving three blanks.
    EXPECT_EQ(m.parameters.Entries(),
              (std::vector<std::string>{"<param name=a value=\"1 2\">",
                                        "<PARAM NAME=\"b\"   VALUE=\"3\">"}));
    EXPECT_TRUE(m.otherContent.empty());

    // Missing attributes empty their fields.
    const AppletModel bare = ReadApplet("<APPLET></APPLET>");
    EXPECT_EQ(bare.width, "");
    EXPECT_EQ(bare.height, "");
    EXPECT_EQ(bare.code, "");
}

TEST(AppletReader, MalformedElementsLoseNothing) {
    // No end tag: the parameters up to the end of the text.
    EXPECT_EQ(ReadApplet("<APPLET CODE=a><PARAM NAME=\"p\" VALUE=\"v\">").parameters.Entries(),
              std::vector<std::string>{"<PARAM NAME=\"p\" VALUE=\"v\">"});
    // A quote left open in the start tag does not swallow the parameters.
    const AppletModel open = ReadApplet("<APPLET CODE=\"a.class ALT=x>\r\n"
                                        "<PARAM NAME=\"p\" VALUE=\"v\">\r\n</APPLET>");
    // The open quote runs up to the tag's ">", so ALT=x ends up inside CODE, and the PARAM on the
    // next line is still read as one parameter.
    EXPECT_EQ(open.code, "a.class ALT=x");
    EXPECT_EQ(open.parameters.Entries().size(), 1u);
    // Alternative content and a PARAM without its ">" come back as content.
    const AppletModel content = ReadApplet("<APPLET CODE=a>\r\n  Pas de Java ici.\r\n\r\n"
                                           "<PARAM NAME=\"p\" VALUE=\"v\">  <B>Gras</B>\r\n"
                                           "<PARAM NAME=\"q\"</APPLET>");
    EXPECT_EQ(content.parameters.Entries().size(), 1u);
    EXPECT_EQ(content.otherContent,
              (std::vector<std::string>{"Pas de Java ici.", "<B>Gras</B>", "<PARAM NAME=\"q\""}));
    // On writing back, all parameters come first and all content after, each indented by two
    // blanks, so the source order of mixed lines is not kept.
    EXPECT_EQ(JoinElementLines(AppletLines(content)),
              "<APPLET CODE=\"a\">\r\n  <PARAM NAME=\"p\" VALUE=\"v\">\r\n  Pas de Java ici.\r\n"
              "  <B>Gras</B>\r\n  <PARAM NAME=\"q\"\r\n</APPLET>\r\n");
    // Never a crash on fragments.
    for (const char* piece : {"", "<", "<APPLET", "<APPLET CODE=", "<APPLET CODE=\"", "<APPLET>>",
                              "<APPLET <PARAM", "<APPLET></APPLET"})
        (void)ReadApplet(piece);
}

// A ">" inside a quoted VALUE is part of it; a quote left open in a PARAM
// ends it at its first ">", also once written back ahead of other lines.
TEST(AppletReader, ParametersEndAtTheirOwnBracket) {
    // Each case gives the element text, the PARAM entries expected and the content lines expected.
    struct Case {
        const char* element;
        std::vector<std::string> parameters;
        std::vector<std::string> content;
    } cases[] = {
        {"<APPLET CODE=a>\r\n<PARAM NAME=\"p\" VALUE=\"a>b\">\r\n</APPLET>",
         {"<PARAM NAME=\"p\" VALUE=\"a>b\">"},
         {}},
        {"<APPLET CODE=a>\r\nTexte \"x\"\r\n<PARAM NAME=p VALUE=\"open>\r\n</APPLET>",
         {"<PARAM NAME=p VALUE=\"open\">"},
         {"Texte \"x\""}},
        // A PARAM after the element's end does not make a quoted one the tag's own.
        {"<APPLET CODE=a TITLE=\"x>y<PARAM\">\r\n</APPLET>\r\n<PARAM NAME=q VALUE=w>",
         {"<PARAM\">"},
         {"y"}},
    };
    for (const auto& c : cases) {
        const AppletModel read = ReadApplet(c.element);
        EXPECT_EQ(read.parameters.Entries(), c.parameters) << c.element;
        EXPECT_EQ(read.otherContent, c.content) << c.element;
        // Whatever repair the reader made must be a fixed point: writing the read model and
        // reading it again gives an equal model.
        EXPECT_EQ(ReadApplet(JoinElementLines(AppletLines(read))), read) << c.element;
    }
}

// CODETYPE must not also fill TYPE, so keys are matched whole, and keys in any case are accepted.
// Events come back under their usual spelling (onclick gives onClick).
TEST(ObjectReader, KeysThatLookAlikeAndFlags) {
    ActiveObjectModel m = ReadActiveObject(
        "<OBJECT CODETYPE=\"application/x\" CLASSID=\"clsid:AB\"\r\n STANDBY=\"Un instant...\" "
        "data=film.avi NOTAB TABINDEX=3 declare BORDER=0 onclick=\"go()\" "
        "OnReadyStateChange=\"r()\">\r\n<PARAM NAME=\"x\" VALUE=\"1\"></OBJECT>");
    EXPECT_EQ(m.codeType, "application/x");
    EXPECT_EQ(m.type, "");
    EXPECT_EQ(m.classId, "clsid:AB");
    EXPECT_EQ(m.standby, "Un instant...");
    EXPECT_EQ(m.data, "film.avi");
    EXPECT_TRUE(m.noTab);
    EXPECT_TRUE(m.declare);
    EXPECT_EQ(m.tabIndex, "3");
    EXPECT_EQ(m.border, "0");
    EXPECT_EQ(m.width, "");
    EXPECT_EQ(Event(m.events, "onClick"), "go()");
    EXPECT_EQ(Event(m.events, "onReadyStateChange"), "r()");
    // The fields hold TABINDEX "3" and BORDER "0", yet the tag writes neither: NOTAB takes the
    // place of the tab order, and a border of 0 writes nothing.
    EXPECT_EQ(ObjectStartTag(m), "<OBJECT CODETYPE=\"application/x\" CLASSID=\"clsid:AB\" "
                                 "STANDBY=\"Un instant...\" DATA=\"film.avi\" NOTAB DECLARE "
                                 "onClick=\"go()\" onReadyStateChange=\"r()\">");
    // DECLARE inside a quoted NAME value does not set the flag, while the TYPE before it is still
    // read.
    EXPECT_EQ(ReadActiveObject("<OBJECT TYPE=\"text/x\" NAME=\"DECLARE\">").type, "text/x");
    EXPECT_FALSE(ReadActiveObject("<OBJECT TYPE=\"text/x\" NAME=\"DECLARE\">").declare);
}

// CanAdd refuses an empty value and Add refuses an empty name. Quotes in a value are stored as
// &quot;, and ParameterName reads the name back out of the entry text.
TEST(ParameterListTest, AddEditRemoveMove) {
    ParameterList list;
    EXPECT_FALSE(ParameterList::CanAdd("a", ""));
    EXPECT_FALSE(list.Add("", "1"));
    EXPECT_TRUE(list.Add("a", "1"));
    EXPECT_TRUE(list.Add("b", "deux \"mots\""));
    EXPECT_TRUE(list.Add("c", "3"));
    EXPECT_EQ(list.Entries()[1], "<PARAM NAME=\"b\" VALUE=\"deux &quot;mots&quot;\">");
    EXPECT_EQ(ParameterName(list.Entries()[1]), "b");
    // Move returns the entry's new index, and a move past either end is a no-op: with three
    // entries, (0,-1) stays at 0 and (2,+1) stays at 2. After (2,-1) the order is a, c, b.
    EXPECT_EQ(list.Move(0, -1), 0);
    EXPECT_EQ(list.Move(2, +1), 2);
    EXPECT_EQ(list.Move(2, -1), 1);
    EXPECT_EQ(ParameterName(list.Entries()[1]), "c");
    // SetValue rebuilds the whole entry in the quoted uppercase form; indexes outside 0..size-1,
    // such as 3 here or -1 for Remove, return false and change nothing.
    EXPECT_TRUE(list.SetValue(1, "FF0000"));
    EXPECT_EQ(list.Entries()[1], "<PARAM NAME=\"c\" VALUE=\"FF0000\">");
    EXPECT_EQ(ParameterValue(list.Entries()[1]), "FF0000");
    EXPECT_FALSE(list.SetValue(3, "x"));
    EXPECT_FALSE(list.Remove(-1));
    EXPECT_TRUE(list.Remove(0));
    EXPECT_EQ(list.Entries().size(), 2u);
    // An entry read from a document with an unquoted name keeps its name.
    ParameterList read;
    // SetEntries takes raw element text; a later SetValue parses the unquoted name from it and
    // rewrites the entry in canonical form.
    read.SetEntries({"<param name=speed value=5>"});
    read.SetValue(0, "7");
    EXPECT_EQ(read.Entries()[0], "<PARAM NAME=\"speed\" VALUE=\"7\">");
}

// Generated models that the element carries field for field. Left out of
// the generator: names that are not identifiers (written through
// MakeIdentifier), texts with a double quote or ">" (written as entities),
// blanks in the values read without blanks (code base, name, types, class
// id, data), numbers that are not 0..9999 (emptied), and a border "0" next
// to an empty one (both write nothing; the reader gives empty).
TEST(AppletObjectRoundTrip, WriteReadWrite) {
    // The fixed seed makes each run draw the same 300 models. The word list mixes tokens that look
    // like flags, attributes, entities or tags to trip up the reader.
    test::RandomText random(4507);
    auto word = [&] {
        static const char* const kWords[] = {"a.class", "Demo", "x=1", "\xe9t\xe9", "MAYSCRIPT",
                                             "NOTAB",   "a&b",  "'q'", "CODE=",     "<b"};
        return std::string(kWords[random.Below(10)]);
    };
    // words adds a second word after a blank half the time, maybe empties its text half the time,
    // and number gives 0..9999 or empty, so every value lies in the range NormalizeObjectNumber
    // keeps.
    auto words = [&] { return word() + (random.Chance(50) ? " " + word() : ""); };
    auto maybe = [&](std::string text) { return random.Chance(50) ? text : std::string(); };
    auto number = [&] { return maybe(std::to_string(random.Below(10000))); };
    auto parameters = [&] {
        ParameterList list;
        for (int i = random.Below(4); i > 0; --i)
            list.Add(word(), words());
        return list;
    };
    auto content = [&] {
        std::vector<std::string> lines;
        if (random.Chance(20))
            lines.push_back("Texte " + word());
        return lines;
    };
    // Each round checks both that reading the written text gives the same model and that writing
    // the re-read model gives the same text.
    for (int round = 0; round < 300; ++round) {
        AppletModel a;
        a.codeBase = maybe(word());
        a.code = words();
        a.alt = maybe(words());
        a.name = maybe(MakeIdentifier(word()));
        a.align = static_cast<ObjectAlign>(random.Below(kObjectAlignCount));
        a.width = number();
        a.height = number();
        a.hspace = number();
        a.vspace = number();
        a.mayScript = random.Chance(50);
        a.parameters = parameters();
        a.otherContent = content();
        if (random.Chance(30))
            Event(a.events, "onKeyDown") = "f(" + std::to_string(round) + ")";
        const std::string written = JoinElementLines(AppletLines(a));
        EXPECT_EQ(ReadApplet(written), a) << written;
        EXPECT_EQ(JoinElementLines(AppletLines(ReadApplet(written))), written);

        ActiveObjectModel o;
        o.codeBase = maybe(word());
        o.codeType = maybe(word());
        o.type = maybe(word());
        // The class id is never empty and has no blanks, so it reads back whole.
        o.classId = "clsid:" + std::to_string(random.Below(1000));
        o.standby = maybe(words());
        o.name = maybe(MakeIdentifier(word()));
        o.data = maybe(word());
        o.align = static_cast<ObjectAlign>(random.Below(kObjectAlignCount));
        o.width = number();
        o.height = number();
        o.hspace = number();
        o.vspace = number();
        // The border is 1..9999 or empty, never "0", since "0" reads back as empty.
        o.border = random.Chance(50) ? std::to_string(1 + random.Below(9999)) : "";
        o.noTab = random.Chance(30);
        // The tab order is emptied whenever noTab is set, because the writer then drops TABINDEX
        // and the reader could not give it back.
        o.tabIndex = o.noTab ? "" : number();
        o.declare = random.Chance(30);
        o.parameters = parameters();
        o.otherContent = content();
        if (random.Chance(30))
            Event(o.events, "onMouseOver") = "g('" + word() + "')";
        const std::string object = JoinElementLines(ObjectLines(o));
        EXPECT_EQ(ReadActiveObject(object), o) << object;
        EXPECT_EQ(JoinElementLines(ObjectLines(ReadActiveObject(object))), object);
    }
}

TEST(AppletObjectConfirm, RequiredFields) {
    test::FakePrompt prompt;
    // An empty CODE gives one information message and a refusal, before any file check.
    EXPECT_FALSE(ConfirmApplet(prompt, "/nowhere/page.html", Applet("")));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].first, "Veuillez sp\xe9"
                                     "cifier le CODE de votre applet.");
    EXPECT_EQ(prompt.shown[0].second, MessageIcon::Information);
    // A code naming no file asks question 75; No keeps the dialog open.
    prompt.QueueAnswer(Answer::No);
    // A code naming no file asks one question: No refuses and Yes accepts, for three prompts in
    // all with the first message.
    EXPECT_FALSE(ConfirmApplet(prompt, "/nowhere/page.html", Applet("a.class")));
    prompt.QueueAnswer(Answer::Yes);
    EXPECT_TRUE(ConfirmApplet(prompt, "/nowhere/page.html", Applet("a.class")));
    EXPECT_EQ(prompt.shown.size(), 3u);

    // An empty class id is refused with its own message; any non-empty one is accepted.
    EXPECT_FALSE(ConfirmActiveObject(prompt, Object("")));
    EXPECT_EQ(prompt.shown.back().first, "Veuillez sp\xe9"
                                         "cifier la classe identificatrice (CLASS ID) de l'objet.");
    EXPECT_TRUE(ConfirmActiveObject(prompt, Object("clsid:1")));
}

TEST(AppletLibraryTest, DescriptionsAndTheirFaults) {
    // The first line is the help context, the second the folder before the backslash followed by
    // file names split on semicolons, and the rest is the element with its final CR LF removed.
    const std::optional<AppletScript> script =
        ParseAppletScript("12\r\ndemo\\Ticker.class;images.gif\r\n<APPLET CODE=\"Ticker.class\">"
                          "\r\n  <PARAM NAME=\"t\" VALUE=\"x\">\r\n</APPLET>\r\n");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->helpContext, 12);
    EXPECT_EQ(script->folder, "demo");
    EXPECT_EQ(script->files, (std::vector<std::string>{"Ticker.class", "images.gif"}));
    EXPECT_EQ(script->element,
              "<APPLET CODE=\"Ticker.class\">\r\n  <PARAM NAME=\"t\" VALUE=\"x\">\r\n</APPLET>");
    // Refused are: empty text, a help context that is not a number, an empty file line, an element
    // without an end tag, and a missing element.
    for (const char* bad :
         {"", "douze\r\na.class\r\n<APPLET></APPLET>", "1\r\n\r\n<APPLET></APPLET>",
          "1\r\na.class\r\n<APPLET CODE=a>", "1\r\na.class\r\n"})
        EXPECT_FALSE(ParseAppletScript(bad)) << bad;

    // The library shipped with the program reads whole.
    test::FakePrompt prompt;
    // The data folder shipped with the sources must give a tree whose applet nodes all load, each
    // with a non-empty CODE. At least two such nodes and no message are expected.
    AppletLibrary shipped(std::string(QM_SOURCE_DATA_DIR) + "/", prompt);
    const ScriptObjectTree tree = shipped.LoadTree();
    ASSERT_FALSE(tree.nodes.empty());
    int applets = 0;
    for (int i = 0; i < static_cast<int>(tree.nodes.size()); ++i)
        if (IsAppletNode(tree, i)) {
            ++applets;
            const std::optional<AppletScript> entry = shipped.LoadScript(tree.nodes[i].text);
            ASSERT_TRUE(entry) << tree.nodes[i].text;
            EXPECT_FALSE(ReadApplet(entry->element).code.empty());
        }
    EXPECT_GE(applets, 2);
    EXPECT_TRUE(prompt.shown.empty());

    // Missing and malformed files are reported.
    test::TempFolder folder;
    // In an empty folder the missing tree file and the missing script give one message each, and
    // the first names applets.ref.
    AppletLibrary empty(folder.Path() + "/", prompt);
    EXPECT_TRUE(empty.LoadTree().nodes.empty());
    EXPECT_FALSE(empty.LoadScript("Rien"));
    EXPECT_EQ(prompt.shown.size(), 2u);
    EXPECT_NE(prompt.shown[0].first.find("applets.ref"), std::string::npos);
    // A script is looked for as scripts/java/<name>.scr under the library's folder; one whose text
    // cannot be parsed is reported with its file name.
    std::filesystem::create_directories(folder.Path() + "/scripts/java");
    std::ofstream(folder.Path() + "/scripts/java/Faux.scr") << "pas un applet\r\n";
    EXPECT_FALSE(empty.LoadScript("Faux"));
    EXPECT_NE(prompt.shown.back().first.find("Faux.scr"), std::string::npos);
}

TEST(AppletLibraryTest, TakingAnAppletAsksAboutItsFiles) {
    AppletScript script;
    script.folder = "demo";
    script.files = {"Ticker.class", "images.gif"};
    script.element = "<APPLET CODE=\"Ticker.class\"></APPLET>";
    const std::string java = "/prog/java/demo/";
    test::FakePathProbe probe;
    probe.files = {java + "Ticker.class", java + "images.gif"};
    // The probe finds both files, so the copy question lists them joined by semicolons. Cancel
    // returns an empty element and copies nothing, Yes copies both in list order, and No shows one
    // more message but still returns the element.
    for (const Answer answer : {Answer::Yes, Answer::No, Answer::Cancel}) {
        test::FakePrompt prompt;
        prompt.QueueAnswer(answer);
        std::vector<std::string> copied;
        const std::string taken =
            TakeLibraryApplet(script, java, true, prompt, probe,
                              [&](const std::string& path) { copied.push_back(path); });
        EXPECT_EQ(taken, answer == Answer::Cancel ? "" : script.element);
        EXPECT_EQ(
            prompt.shown[0].first,
            "Voulez-vous copier le ou les fichiers Java .class n\xe9"
            "c\xe9ssaires:\n\n"
            "Ticker.class;images.gif\n\ndans le m\xeame r\xe9pertoire que votre fichier HTML?");
        const std::vector<std::string> expected =
            answer == Answer::Yes
                ? std::vector<std::string>{java + "Ticker.class", java + "images.gif"}
                : std::vector<std::string>{};
        EXPECT_EQ(copied, expected);
        EXPECT_EQ(prompt.shown.size(), answer == Answer::No ? 2u : 1u);
    }
    // With false as the third argument, no question is asked: one warning is shown and the element
    // is still returned.
    test::FakePrompt prompt;
    EXPECT_EQ(TakeLibraryApplet(script, java, false, prompt, probe, [](const std::string&) {}),
              script.element);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].first.rfind("ATTENTION, le ou les fichiers Java .class", 0), 0u);
    EXPECT_EQ(prompt.shown[0].second, MessageIcon::Warning);
}

// A file the library lacks is never copied (the copy could only fail with
// an error box): it is named in a warning, and only the others are offered.
TEST(AppletLibraryTest, FilesTheLibraryLacksAreNamedNotCopied) {
    AppletScript script;
    script.files = {"Ticker.class", "images.gif"};
    script.element = "<APPLET CODE=\"Ticker.class\"></APPLET>";
    const std::string java = "/prog/java/";
    // Each case lists the files the probe finds, the paths expected to be copied, and the message
    // texts in order.
    const struct {
        const char* name;
        std::set<std::string> files;
        std::vector<std::string> copied;
        std::vector<std::string> shown;
    } cases[] = {
        {"none there", {}, {}, {AppletFilesMissing({"Ticker.class", "images.gif"}, java)}},
        {"one there",
         {java + "images.gif"},
         {java + "images.gif"},
         {AppletCopyQuestion({"images.gif"}), AppletFilesMissing({"Ticker.class"}, java)}},
    };
    for (const auto& c : cases) {
        test::FakePathProbe probe;
        probe.files = c.files;
        test::FakePrompt prompt;
        prompt.QueueAnswer(Answer::Yes);
        std::vector<std::string> copied;
        EXPECT_EQ(TakeLibraryApplet(script, java, true, prompt, probe,
                                    [&](const std::string& path) { copied.push_back(path); }),
                  script.element)
            << c.name;
        EXPECT_EQ(copied, c.copied) << c.name;
        std::vector<std::string> shown;
        for (const auto& [text, icon] : prompt.shown)
            shown.push_back(text);
        EXPECT_EQ(shown, c.shown) << c.name;
    }
    EXPECT_NE(AppletFilesMissing({"a.class"}, java).find("a.class"), std::string::npos);
}

// The fixture supplies the buffer, the document and the Load, Select and Text helpers.
class AppletCommandTest : public test::DocumentFixture {};

TEST_F(AppletCommandTest, SelectionNarrowsToTheElementAndOneUndoRestores) {
    const std::string page = "texte <APPLET CODE=\"a.class\" WIDTH=100 HEIGHT=50></APPLET> suite";
    Load(page);
    // The whole page is selected; preparing must narrow the selection to the element, which starts
    // at 6, just after "texte ", and replace the old tagText.
    Select(0, static_cast<int>(page.size()));
    std::string tagText = "old";
    ASSERT_TRUE(PrepareAppletSelection(buffer, tagText));
    EXPECT_EQ(tagText, "<APPLET CODE=\"a.class\" WIDTH=100 HEIGHT=50></APPLET>");
    EXPECT_EQ(buffer.SelStart(), 6);
    // Writing puts a line end after the start tag and after the end tag; one Undo restores the
    // page and leaves nothing to undo, so the replacement and the write form a single undo step.
    WriteParameterElement(doc, AppletLines(ReadApplet(tagText)), true);
    EXPECT_EQ(Text(), "texte <APPLET CODE=\"a.class\" WIDTH=100 HEIGHT=50>\r\n</APPLET>\r\n suite");
    doc.Undo();
    EXPECT_EQ(Text(), page);
    EXPECT_FALSE(doc.UndoPossible());

    // Only a start tag: nothing is re-read and the selection collapses.
    Load("a <OBJECT CLASSID=x> b");
    // With only a start tag, preparing fails, empties tagText and collapses the selection to
    // length 0.
    Select(0, 10);
    EXPECT_FALSE(PrepareObjectSelection(buffer, tagText));
    EXPECT_EQ(tagText, "");
    EXPECT_EQ(buffer.SelLength(), 0);

    // A re-edited element followed by its line end gets no second one.
    const std::string object = "<OBJECT CLASSID=\"c\" WIDTH=320 HEIGHT=240>\r\n</OBJECT>";
    // The element is already followed by CR LF, so writing it back must not add a second one, and
    // the text stays the same.
    Load("x\r\n" + object + "\r\ny");
    Select(0, static_cast<int>(Text().size()));
    ASSERT_TRUE(PrepareObjectSelection(buffer, tagText));
    WriteParameterElement(doc, ObjectLines(ReadActiveObject(tagText)), true);
    EXPECT_EQ(Text(), "x\r\n" + object + "\r\ny");
}

} // namespace qm
