// The internal link: its start tag, the re-reading of a link to a place in
// the same document, OK's checks, and the anchor and link written into the
// document as one undo step.

#include "dialogs/internal_link_model.h"
#include "document_fixture.h"
#include "random_text.h"
#include "text/entities.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

InternalLinkModel Existing(std::string destination, std::string identifier = {}) {
    InternalLinkModel m;
    m.destination = std::move(destination);
    m.identifier = std::move(identifier);
    return m;
}

InternalLinkModel New(std::string name, int line) {
    InternalLinkModel m;
    m.newName = std::move(name);
    m.line = line;
    return m;
}

InternalLinkModel WithEvent(InternalLinkModel m, std::string_view event, std::string text) {
    m.events.Entry(ScriptEventNumber(event)) = std::move(text);
    return m;
}

TEST(InternalLink, StartTags) {
    struct Case {
        const char* name;
        InternalLinkModel model;
        std::string tag;
    };
    const Case cases[] = {
        {"existing", Existing("fin"), "<A HREF=\"#fin\">"},
        {"identifier filtered", Existing("fin", "\xe9t\xe9 1"), "<A HREF=\"#fin\" NAME=\"ete1\">"},
        {"existing: every event in output order",
         WithEvent(WithEvent(Existing("fin"), "onMouseOver", "montre()"), "onDblClick", "d()"),
         "<A HREF=\"#fin\" onDblClick=\"d()\" onMouseOver=\"montre()\">"},
        {"new: its name as an identifier", New("mon haut", 2), "<A HREF=\"#monhaut\">"},
        {"new: only three events, over, out, click",
         WithEvent(
             WithEvent(WithEvent(WithEvent(New("haut", 0), "onClick", "c()"), "onMouseOut", "o()"),
                       "onMouseOver", "v()"),
             "onDblClick", "d()"),
         "<A HREF=\"#haut\" onMouseOver=\"v()\" onMouseOut=\"o()\" onClick=\"c()\">"},
        {"new wins over a chosen destination",
         [] {
             InternalLinkModel m = New("haut", 0);
             m.destination = "fin";
             return m;
         }(),
         "<A HREF=\"#haut\">"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InternalLinkStartTag(c.model), c.tag) << c.name;
    EXPECT_EQ(InternalLinkAddress(New("mon haut", 1)), "#monhaut");
    EXPECT_EQ(InternalLinkAddress(Existing("fin")), "#fin");
}

TEST(InternalLink, Checks) {
    const std::vector<std::string> listed = {"Fin", "mon haut"};
    struct Case {
        const char* name;
        InternalLinkModel model;
        const char* message; // nullptr: OK closes
    };
    const Case cases[] = {
        {"new name listed, other case", New("FIN", 3), kDestinationExists},
        {"new name listed as typed", New("mon haut", 3), kDestinationExists},
        {"new name without a line", New("haut", -1), kChooseDestinationLine},
        {"new name with a line", New("haut", 0), nullptr},
        {"nothing chosen", Existing(""), kChooseDestination},
        {"a name of signs only is no new name", New("!?", 2), kChooseDestination},
        {"existing chosen", Existing("Fin"), nullptr},
    };
    for (const Case& c : cases) {
        const LinkProblem* problem = CheckInternalLink(c.model, listed);
        EXPECT_EQ(problem ? problem->message : nullptr, c.message) << c.name;
    }
}

TEST(InternalLink, Reading) {
    EXPECT_TRUE(IsInternalLinkElement("<a\r\nhref=#fin>x</a>"));
    EXPECT_FALSE(IsInternalLinkElement("<A HREF=\"page.htm#fin\">x</A>"));
    EXPECT_FALSE(IsInternalLinkElement("<A NAME=\"fin\">x</A>"));
    EXPECT_EQ(ReadInternalLink(
                  "<a href=\"#fin\"\r\nname=id onClick=\"if(a>b)f()\">x <B NAME=y>z</B></a>"),
              WithEvent(Existing("fin", "id"), "onClick", "if(a>b)f()"));
    EXPECT_EQ(ReadInternalLink("<A HREF=\"#"), Existing(""));
    // What the dialog has no field for comes back after its own attributes.
    const InternalLinkModel read =
        ReadInternalLink("<a class=nav href='#fin' id=\"h\" onLoad=\"f()\">x</a>");
    EXPECT_EQ(read.destination, "fin");
    EXPECT_EQ(InternalLinkStartTag(read), "<A HREF=\"#fin\" class=nav id=\"h\" onLoad=\"f()\">");
    // A destination holding a double quote is written in quotes that keep it.
    const InternalLinkModel quoted = ReadInternalLink("<A HREF=#a\"b id=x>y</A>");
    EXPECT_EQ(InternalLinkStartTag(quoted), "<A HREF='#a\"b' id=x>");
    EXPECT_EQ(ReadInternalLink(InternalLinkStartTag(quoted)), quoted);
}

// Written and read back, an internal link to an existing destination gives
// its fields again; the identifier comes back as written (through
// MakeIdentifier). Events the link does not offer are carried as written.
TEST(InternalLink, SeededRoundTrip) {
    test::RandomText random(1313);
    const auto word = [&random](bool blanks) {
        static const char kLetters[] = "abcXYZ09_-./:()>";
        std::string text;
        const int length = 1 + random.Below(8);
        for (int i = 0; i < length; ++i)
            text += blanks && random.Chance(15) ? ' ' : kLetters[random.Below(sizeof kLetters - 1)];
        return text;
    };
    for (int round = 0; round < 300; ++round) {
        InternalLinkModel m = Existing(MakeIdentifier(word(false)) + "d");
        if (random.Chance(50))
            m.identifier = MakeIdentifier(word(false));
        for (std::string_view name : LinkEventNames())
            if (random.Chance(10))
                m.events.Entry(ScriptEventNumber(name)) = word(true);
        const std::string tag = InternalLinkStartTag(m);
        EXPECT_TRUE(IsInternalLinkElement(tag + "x</A>")) << tag;
        EXPECT_EQ(ReadInternalLink(tag + "x</A>"), m) << tag;
    }
}

TEST(InternalLink, FollowingTheChosenLine) {
    const std::vector<std::string> before = {"<HEAD>", "</HEAD>", "a", "b"};
    const std::vector<std::string> after = {"<HEAD>",  "<SCRIPT>", "f", "</SCRIPT>",
                                            "</HEAD>", "a",        "b"};
    EXPECT_EQ(FollowChosenLine(before, after, 0), 0);
    EXPECT_EQ(FollowChosenLine(before, after, 3), 6);
    EXPECT_EQ(FollowChosenLine(before, after, -1), -1);
    EXPECT_EQ(FollowChosenLine(before, {"<HEAD>", "x"}, 3), -1);
}

class InternalLinkWriting : public test::DocumentFixture {};

// "haut" on line 3 (index 2) with a word selected on line 4: the line gets
// the anchor, the word the link, the selection stays on the word, and one
// undo takes both back.
TEST_F(InternalLinkWriting, NewDestinationAndLinkAreOneStep) {
    const std::string page = "un\r\ndeux\r\ntrois\r\nvoir quatre";
    Load(page);
    Select(22, 6); // "quatre"
    WriteInternalLink(doc, New("haut", 2), false, true);
    EXPECT_EQ(Text(),
              "un\r\ndeux\r\n<A NAME=\"haut\">trois</A>\r\nvoir <A HREF=\"#haut\">quatre</A>");
    EXPECT_EQ(buffer.SelectedText(), "quatre");
    doc.Undo();
    EXPECT_EQ(Text(), page);
    EXPECT_FALSE(doc.UndoPossible());
    EXPECT_EQ(buffer.SelStart(), 22);
}

// "Répéter dernière commande" replays the link only: repeating the anchor
// too would nest a second "<A NAME=...>" around the next selection.
TEST_F(InternalLinkWriting, OnlyTheLinkIsRememberedForRepetition) {
    struct Case {
        const char* name;
        std::string page;
        int selStart, selLength;
        bool reedit;
        std::vector<std::string> starts, ends;
    };
    const Case cases[] = {
        {"new link", "un\r\ndeux\r\ntrois", 0, 2, false, {"<A HREF=\"#h\">"}, {"</A>"}},
        {"re-edited link", "<A HREF=\"#a\">un</A>\r\ndeux\r\ntrois", 0, 19, true,
         {"<A HREF=\"#h\">un</A>"}, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.page);
        shared.lastCommand.Add("<B>", "</B>", TextEncoding::Windows1252);
        Select(c.selStart, c.selLength);
        WriteInternalLink(doc, New("h", 2), c.reedit, true);
        EXPECT_EQ(shared.lastCommand.starts, c.starts);
        EXPECT_EQ(shared.lastCommand.ends, c.ends);
    }
}

// The selection before the chosen line, inside it, or the line of the link
// itself: the text lands where the user meant in each case.
TEST_F(InternalLinkWriting, SelectionAroundTheChosenLine) {
    struct Case {
        const char* name;
        int selStart, selLength, line;
        const char* text;
    };
    const Case cases[] = {
        {"link before the line", 0, 2, 1, "<A HREF=\"#h\">un</A>\r\n<A NAME=\"h\">deux</A>\r\n"},
        {"link inside the line", 5, 2, 1, "un\r\n<A NAME=\"h\">d<A HREF=\"#h\">eu</A>x</A>\r\n"},
        {"caret at the line's start stays before the anchor", 4, 0, 1,
         "un\r\n<A HREF=\"#h\"></A><A NAME=\"h\">deux</A>\r\n"},
        {"empty line", 0, 2, 2, "<A HREF=\"#h\">un</A>\r\ndeux\r\n<A NAME=\"h\"></A>"},
    };
    for (const Case& c : cases) {
        Load("un\r\ndeux\r\n");
        Select(c.selStart, c.selLength);
        WriteInternalLink(doc, New("h", c.line), false, true);
        EXPECT_EQ(Text(), c.text) << c.name;
        doc.Undo();
        EXPECT_FALSE(doc.UndoPossible()) << c.name;
    }
}

// Re-editing: the old link (its start tag on two lines) is replaced, its
// content kept, and a new destination after it lands on the right line.
TEST_F(InternalLinkWriting, ReeditReplacesTheOldLinkAndKeepsItsContent) {
    const std::string page = "<A HREF=\"#a\"\r\nNAME=\"x\">voir <B>ici</B></A>\r\nun\r\ndeux";
    Load(page);
    Select(0, static_cast<int>(page.find("\r\nun")));
    // "deux", line 4 when chosen, moves up one line with the old start tag's break.
    InternalLinkModel m = New("d", 3);
    m.identifier = "x";
    WriteInternalLink(doc, m, true, true);
    EXPECT_EQ(Text(),
              "<A HREF=\"#d\" NAME=\"x\">voir <B>ici</B></A>\r\nun\r\n<A NAME=\"d\">deux</A>");
    doc.Undo();
    EXPECT_EQ(Text(), page);
}

// The other modes write only the anchor, as its own step.
TEST_F(InternalLinkWriting, StartTagModeWritesOnlyTheAnchor) {
    Load("un\r\ndeux");
    Select(5, 2);
    WriteInternalLink(doc, New("h", 0), false, false);
    EXPECT_EQ(Text(), "<A NAME=\"h\">un</A>\r\ndeux");
    EXPECT_EQ(buffer.SelectedText(), "eu");
    WriteInternalLink(doc, Existing("h"), false, false);
    EXPECT_EQ(Text(), "<A NAME=\"h\">un</A>\r\ndeux");
}

} // namespace
} // namespace qm
