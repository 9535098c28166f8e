// The HTML of the link dialogs, the re-reading of a link and the
// destinations found in documents.

#include "dialogs/link_model.h"
#include "document_fixture.h"
#include "random_text.h"
#include "scripting/script_events.h"
#include "temp_folder.h"
#include "text/entities.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

ExternalLinkModel EveryField();

// A link model with the fields a case needs (the rest empty).
ExternalLinkModel Link(std::string address, std::string title = {}, std::string target = {},
                       std::string name = {}) {
    ExternalLinkModel m;
    m.address = std::move(address);
    m.title = std::move(title);
    m.target = std::move(target);
    m.name = std::move(name);
    return m;
}

ExternalLinkModel WithType(ExternalLinkModel m, LinkType type) {
    m.type = type;
    return m;
}

ExternalLinkModel WithDestination(ExternalLinkModel m, std::string destination) {
    m.destination = std::move(destination);
    return m;
}

ExternalLinkModel WithEvents(ExternalLinkModel m, std::string events) {
    m.events = std::move(events);
    return m;
}

ExternalLinkModel WithOthers(ExternalLinkModel m, std::string others) {
    m.otherAttributes = std::move(others);
    return m;
}

ExternalLinkModel EveryField() {
    ExternalLinkModel m = Link("a.htm", "Mon titre", "mon cadre", "\xe9t\xe9 1");
    m.destination = "fin";
    m.events = " onClick=\"go()\"";
    return m;
}

TEST(LinkModel, ExternalStartTags) {
    struct Case {
        const char* name;
        ExternalLinkModel model;
        std::string tag;
    };
    const Case cases[] = {
        {"address only", Link("page.htm"), "<A HREF=\"page.htm\">"},
        {"every field", EveryField(),
         "<A HREF=\"a.htm#fin\" TITLE=\"Mon titre\" NAME=\"ete1\" TARGET=\"moncadre\" "
         "onClick=\"go()\">"},
        {"mail subject, no title", WithType(Link("mailto:a@b.fr", "Infos"), LinkType::Mail),
         "<A HREF=\"mailto:a@b.fr?subject=Infos\">"},
        {"mail without subject", WithType(Link("mailto:a@b.fr"), LinkType::Mail),
         "<A HREF=\"mailto:a@b.fr\">"},
        {"predefined target", Link("a.htm", "", "_top"),
         "<A HREF=\"a.htm\" TARGET=\"_top\">"},
        // A re-read "page.htm#haut" with "haut" chosen again keeps one fragment.
        {"chosen destination replaces the address's",
         WithDestination(Link("page.htm#haut"), "haut"), "<A HREF=\"page.htm#haut\">"},
        {"chosen destination after a character reference",
         WithDestination(Link("caf&#955;.htm#bas"), "haut"),
         "<A HREF=\"caf&#955;.htm#haut\">"},
        {"fragment kept without a chosen destination", Link("page.htm#bas"),
         "<A HREF=\"page.htm#bas\">"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExternalLinkStartTag(c.model), c.tag) << c.name;
}

TEST(LinkModel, ReadingLinks) {
    struct Case {
        const char* name;
        const char* element;
        ExternalLinkModel model;
    };
    const Case cases[] = {
        {"plain", "<A HREF=\"a.htm\">x</A>", Link("a.htm")},
        {"unquoted, lower case", "<a href=a.htm target=_top name=n1>x</a>",
         Link("a.htm", "", "_top", "n1")},
        {"mail subject: an e-mail link, its TITLE carried",
         "<A HREF=\"mailto:a@b.fr?subject=Infos\" TITLE=\"t\">x</A>",
         WithOthers(WithType(Link("mailto:a@b.fr", "Infos"), LinkType::Mail), " TITLE=\"t\"")},
        {"subject in a web address is no mail",
         "<A HREF=\"http://x.fr/?a=mailto:b?subject=c\">x</A>",
         Link("http://x.fr/?a=mailto:b?subject=c")},
        {"title only at an attribute name",
         "<A HREF=\"index.php?title=Accueil&action=edit\" TITLE=\"Modifier\">x</A>",
         Link("index.php?title=Accueil&action=edit", "Modifier")},
        {"target only at an attribute name", "<A HREF=\"go.php?target=x\">y</A>",
         Link("go.php?target=x")},
        {"single quotes, blanks around =", "<A HREF = 'a b.htm' TITLE='dit \"oui\"'>x</A>",
         Link("a b.htm", "dit \"oui\"")},
        {"title with blanks", "<A HREF=\"a.htm\" TITLE=\"Mon titre\">x</A>",
         Link("a.htm", "Mon titre")},
        {"attributes over lines", "<A\r\nHREF=\"a.htm\"\r\nNAME=\"n\"\tTARGET=\"t\">x</A>",
         Link("a.htm", "", "t", "n")},
        // The words after an unclosed quote belong to its value, up to ">".
        {"missing quote", "<A HREF=\"a.htm TITLE=x>y</A>", Link("a.htm TITLE=x")},
        {"unknown attributes carried as written",
         "<A CLASS=\"c\" HREF=\"a.htm\" REL=x data-n='1' aria-label=\"l\" onLoad=\"f()\">y</A>",
         WithOthers(Link("a.htm"),
                    " CLASS=\"c\" REL=x data-n='1' aria-label=\"l\" onLoad=\"f()\"")},
        {"no end", "<A HREF=", Link("")},
        {"events of the start tag only, a \">\" inside a script kept",
         "<A onMouseOver=\"if(a>b)m()\" HREF=\"a.htm\"\r\nonclick=go()>x <B "
         "onBlur=\"b()\">y</B></A>",
         WithEvents(Link("a.htm"), " onClick=\"go()\" onMouseOver=\"if(a>b)m()\"")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadExternalLink(c.element), c.model) << c.name;
    EXPECT_EQ(PredefinedTargetIndex("_TOP"), 4);
    EXPECT_EQ(PredefinedTargetIndex("cadre"), 0);
}

// Written and read back, a link gives its fields again, except those the
// element cannot carry apart: the link type (read as Direct but for an
// e-mail subject) and the destination (read as part of the address).
TEST(LinkModel, SeededRoundTrip) {
    test::RandomText random(1305);
    const auto word = [&random](bool blanks) {
        static const char kLetters[] = "abcXYZ09_-./:";
        std::string text;
        const int length = random.Below(8);
        for (int i = 0; i < length; ++i)
            text += blanks && random.Chance(15) ? ' ' : kLetters[random.Below(sizeof kLetters - 1)];
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        while (!text.empty() && text.front() == ' ')
            text.erase(0, 1);
        return text;
    };
    for (int round = 0; round < 300; ++round) {
        ExternalLinkModel m;
        m.address = word(false);
        m.title = word(true);
        m.target = MakeIdentifier(word(false));
        m.name = MakeIdentifier(word(false));
        EventsModel events;
        for (std::string_view name : LinkEventNames())
            if (random.Chance(10))
                events.Entry(ScriptEventNumber(name)) =
                    word(true) + (random.Chance(30) ? "(a>b)" : "");
        m.events = EventAttributes(events);
        const ExternalLinkModel back = ReadExternalLink(ExternalLinkStartTag(m) + "x</A>");
        EXPECT_EQ(back, m) << ExternalLinkStartTag(m);
    }
}

TEST(LinkModel, ReplacedLinkKeepsItsContent) {
    EXPECT_EQ(ReplacedLinkText("<A HREF=\"a.htm\" TARGET=\"_top\">x <B>y</B></A>",
                               "<A HREF=\"b.htm\" TARGET=\"_top\">"),
              "<A HREF=\"b.htm\" TARGET=\"_top\">x <B>y</B></A>");
    EXPECT_EQ(ReplacedLinkText("<a href=a.htm>x</a >", "<A HREF=\"b.htm\">"),
              "<A HREF=\"b.htm\">x</A>");
    // The link's end is "</A" followed by a blank or ">", never "</ABBR>".
    EXPECT_EQ(ReplacedLinkText("<A HREF=\"a.htm\"><ABBR>HTML</ABBR></A>", "<A HREF=\"b.htm\">"),
              "<A HREF=\"b.htm\"><ABBR>HTML</ABBR></A>");
    EXPECT_EQ(ReplacedLinkText("<A HREF=\"a.htm\"><ADDRESS>x</ADDRESS></A\r\n>", "<A HREF=\"b\">"),
              "<A HREF=\"b\"><ADDRESS>x</ADDRESS></A>");
    EXPECT_EQ(ReplacedLinkText("<A HREF=\"a.htm\" onClick=\"if(a>b)f()\">x</A>",
                               "<A HREF=\"a.htm\" onClick=\"if(a>b)f()\">"),
              "<A HREF=\"a.htm\" onClick=\"if(a>b)f()\">x</A>");
}

// Re-read and written without a change, a link found on any page keeps
// every attribute and its content; a second re-edit changes nothing.
TEST(LinkModel, UnchangedReeditKeepsEveryAttribute) {
    struct Case {
        const char* element;
        const char* written;
    } cases[] = {
        {"<a id=top href=\"a.htm\" class='c d' style=\"color:red\" lang=fr>x</a>",
         "<A HREF=\"a.htm\" id=top class='c d' style=\"color:red\" lang=fr>x</A>"},
        {"<A HREF=\"mailto:a@b.fr?subject=Bonjour\">m</A>",
         "<A HREF=\"mailto:a@b.fr?subject=Bonjour\">m</A>"},
        {"<A HREF=\"a.htm\" onClick='alert(\"hi\")'><ABBR>HTML</ABBR></A>",
         "<A HREF=\"a.htm\" onClick='alert(\"hi\")'><ABBR>HTML</ABBR></A>"},
        {"<A HREF=a.htm onDragDrop=\"d()\" HREF=b.htm>x</A>",
         "<A HREF=\"a.htm\" onDragDrop=\"d()\">x</A>"},
        // Values holding a double quote are written in quotes that keep them whole.
        {"<A HREF=<\"a TITLE='dit \"oui\"'>x</A>",
         "<A HREF='<\"a' TITLE='dit \"oui\"'>x</A>"},
        {"<A HREF=a.htm \"x\">y</A>", "<A HREF=\"a.htm\" \"x\">y</A>"},
        {"<A HREF=\"mailto:a@b.fr?subject=\">m</A>", "<A HREF=\"mailto:a@b.fr?subject=\">m</A>"},
        // An end tag cut short is text, never the link's end.
        {"<A HREF=a.htm>x</A y</A>", "<A HREF=\"a.htm\">x</A y</A>"},
    };
    for (const auto& c : cases) {
        const ExternalLinkModel read = ReadExternalLink(c.element);
        const std::string once = ReplacedLinkText(c.element, ExternalLinkStartTag(read));
        EXPECT_EQ(once, c.written) << c.element;
        const ExternalLinkModel again = ReadExternalLink(once);
        EXPECT_EQ(again, read) << c.element;
        EXPECT_EQ(ReplacedLinkText(once, ExternalLinkStartTag(again)), once) << c.element;
    }
}

TEST(LinkModel, Destinations) {
    EXPECT_EQ(DocumentDestinations("<P><A  NAME=\"fin\">x</A><a name=\"haut\"></a><A HREF=\"#q\">"),
              (std::vector<std::string>{"fin", "haut"}));
    EXPECT_EQ(DocumentDestinations("<A NAME=\"cut"), std::vector<std::string>{});
    EXPECT_EQ(TargetFileDestinations("<a  name = \"Mon Haut\">x</a>\r\n<A NAME=\"b\">"),
              (std::vector<std::string>{"Mon Haut", "b"}));
    EXPECT_TRUE(DestinationListed({"Fin"}, "FIN"));
    EXPECT_FALSE(DestinationListed({"Fin"}, "Fins"));
    EXPECT_EQ(InternalLinkStartTag("haut", "", ""), "<A HREF=\"#haut\">");
    EXPECT_EQ(InternalLinkStartTag("haut", "\xe9t\xe9 1", " onClick=\"f()\""),
              "<A HREF=\"#haut\" NAME=\"ete1\" onClick=\"f()\">");
    EXPECT_EQ(DestinationAnchorStart("haut"), "<A NAME=\"haut\">");
    EXPECT_EQ(LinkTargetFile(WithType(Link("news://comp/a.htm"), LinkType::News)), "comp/a.htm");
    EXPECT_EQ(LinkTargetFile(WithType(Link("http://x/"), LinkType::Http)), "");
    // A place in the same document names no file to ask question 75 about.
    EXPECT_EQ(LinkTargetFile(Link("#haut")), "");
    EXPECT_EQ(LinkTargetFile(Link("b.htm#haut")), "b.htm#haut");
    // Addresses with a scheme name no file to look for (no question 75).
    for (const char* address : {"http://exemple.fr/", "mailto:a@b.fr?subject=x", "news:fr.comp"})
        EXPECT_EQ(LinkTargetFile(Link(address)), "") << address;
    EXPECT_EQ(LinkTargetFile(WithType(Link("news:fr.comp.infosystemes.www"), LinkType::News)),
              "");
    EXPECT_EQ(LinkTargetFile(Link("C:/pages/b.htm")), "C:/pages/b.htm");
}

TEST(LinkModel, ReturnModeAddress) {
    ExternalLinkModel m = EveryField();
    EXPECT_EQ(ExternalLinkAddress(m), (LinkAddress{"a.htm#fin", "moncadre"}));
    EXPECT_EQ(ExternalLinkAddress(Link("b.htm")), (LinkAddress{"b.htm", ""}));
    EXPECT_EQ(ExternalLinkAddress(WithDestination(Link("b.htm#bas"), "haut")),
              (LinkAddress{"b.htm#haut", ""}));
}

} // namespace
} // namespace qm

namespace qm {
namespace {

class LinkPreparation : public test::DocumentFixture {};

TEST_F(LinkPreparation, SelectedLinkIsTakenAndOtherSelectionsStay) {
    std::string tagText = "old";
    Load("x <a href=\"a.htm\">y</a> z", 0);
    Select(0, 25);
    EXPECT_TRUE(PrepareExternalLink(buffer, tagText));
    EXPECT_EQ(tagText, "<a href=\"a.htm\">y</a>");
    EXPECT_EQ(buffer.SelStart(), 2);
    EXPECT_EQ(buffer.SelectedText(), tagText);
    // The link's own end, not that of an element inside it.
    Load("<A HREF=\"a.htm\"><ABBR>HTML</ABBR></A> z", 0);
    Select(0, 39);
    EXPECT_TRUE(PrepareExternalLink(buffer, tagText));
    EXPECT_EQ(tagText, "<A HREF=\"a.htm\"><ABBR>HTML</ABBR></A>");
    // A link without its end, or plain text: the selection stays to be wrapped.
    Load("x <A HREF=\"a.htm\">y", 0);
    Select(0, 19);
    EXPECT_FALSE(PrepareExternalLink(buffer, tagText));
    EXPECT_EQ(tagText, "");
    EXPECT_EQ(buffer.SelLength(), 19);
}

TEST(LinkPreview, TextFilesShowTheirDestinationsOthersANotice) {
    test::TempFolder folder;
    folder.Write("cible.htm", "<A  NAME=\"haut\">h</A>\r\n<a name=\"bas\">");
    folder.Write("image.gif", "GIF89a");
    const std::string document = folder.Path("page.htm");
    ExternalLinkModel m = Link("cible.htm");
    LinkTargetPreview preview = PreviewLinkTarget(document, m);
    EXPECT_TRUE(preview.shown);
    EXPECT_EQ(preview.destinations, (std::vector<std::string>{"haut", "bas"}));
    m.address = "image.gif";
    preview = PreviewLinkTarget(document, m);
    EXPECT_TRUE(preview.shown);
    EXPECT_EQ(preview.text, "Fichier graphique ou de type inconnu.");
    EXPECT_TRUE(preview.destinations.empty());
    m.address = "manque.htm";
    EXPECT_FALSE(PreviewLinkTarget(document, m).shown);
    m = WithType(Link("http://cible.htm"), LinkType::Http);
    EXPECT_FALSE(PreviewLinkTarget(document, m).shown);
}

// A target named with an accent or a Greek letter: the field holds
// Windows-1252 text with "&#955;" (whose "#" is no fragment), the file on
// disk a UTF-8 name; its preview, destinations and write-back all reach it.
TEST(LinkPreview, TargetsWithAccentedOrForeignNamesAreRead) {
    test::TempFolder folder;
    folder.Write("\xc3\xa9t\xc3\xa9.htm", "<A NAME=\"haut\">h</A>\n");
    folder.Write("page \xce\xbb.html", "<P>un</P>\n");
    const std::string document = folder.Path("page.htm");
    LinkTargetPreview preview = PreviewLinkTarget(document, Link("\xe9t\xe9.htm#haut"));
    EXPECT_EQ(preview.destinations, (std::vector<std::string>{"haut"}));
    preview = PreviewLinkTarget(document, Link("page &#955;.html"));
    ASSERT_EQ(TextLines(preview.text).front(), "<P>un</P>");
    test::FakePrompt prompt;
    ASSERT_TRUE(AddTargetDestination(preview, 0, "un", prompt));
    EXPECT_TRUE(SaveLinkTarget(preview, prompt));
    EXPECT_EQ(folder.Read("page \xce\xbb.html"), "<A NAME=\"un\"><P>un</P></A>\n");
}

} // namespace
} // namespace qm

namespace qm {
namespace {

// The preview's new destination: the chosen line of the target file is
// wrapped in an anchor and OK writes the file back, line ends and encoding
// as they were; a file that cannot be written gives message 80.
TEST(LinkPreview, NewDestinationIsWrittenIntoTheTargetFile) {
    test::TempFolder folder;
    folder.Write("cible.htm", "<P>un</P>\n<A NAME=\"bas\">deux</A>\n");
    test::FakePrompt prompt;
    LinkTargetPreview preview = PreviewLinkTarget(folder.Path("page.htm"), Link("cible.htm"));
    ASSERT_EQ(TextLines(preview.text).size(), 3u);
    EXPECT_FALSE(AddTargetDestination(preview, 0, "BAS", prompt));
    EXPECT_EQ(prompt.shown.back().first, std::string(kDestinationExists));
    EXPECT_FALSE(AddTargetDestination(preview, 0, " ", prompt));
    EXPECT_FALSE(AddTargetDestination(preview, 7, "haut", prompt));
    EXPECT_FALSE(preview.modified);
    EXPECT_TRUE(AddTargetDestination(preview, 0, "le haut", prompt));
    EXPECT_EQ(preview.destinations, (std::vector<std::string>{"bas", "lehaut"}));
    EXPECT_TRUE(SaveLinkTarget(preview, prompt));
    EXPECT_EQ(folder.Read("cible.htm"),
              "<A NAME=\"lehaut\"><P>un</P></A>\n<A NAME=\"bas\">deux</A>\n");
    EXPECT_EQ(prompt.shown.size(), 1u);

    std::filesystem::remove(folder.Path("cible.htm"));
    std::filesystem::create_directory(folder.Path("cible.htm")); // cannot be written over
    EXPECT_FALSE(SaveLinkTarget(preview, prompt));
    EXPECT_EQ(
        prompt.shown.back(),
        std::make_pair(std::string(kDiskFullWriting) + preview.path + "]", MessageIcon::Error));
}

} // namespace
} // namespace qm
