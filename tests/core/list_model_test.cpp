// The list dialog's element: its start tags and lines, the field rules, the
// re-reading of lists (also malformed ones) and the round trip of all four
// kinds.

#include "dialogs/lists/list_markup.h"
#include "dialogs/lists/list_reader.h"
#include "dialogs/lists/list_writer.h"
#include "random_text.h"
#include "base/ansi_case.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace qm {

// Lets gtest print a ListModel in a failure message as the list text it would write, rather than
// as raw bytes.
void PrintTo(const ListModel& m, std::ostream* os) {
    *os << JoinElementLines(ListLines(m));
}

namespace {

// Events are stored in a flat array indexed by ScriptEventNumber minus one, so event numbers start
// at 1. The name must be one that ScriptEventNumber knows.
std::string& Event(ListModel& m, const char* name) {
    return m.events[static_cast<std::size_t>(ScriptEventNumber(name) - 1)];
}

// Starts from NewListModel(OL) so the page is the numbers page; the start is stored as typed text,
// not yet normalised.
ListModel Numbered(NumberStyle style, const char* start) {
    ListModel m = NewListModel(ListName::OL);
    m.number = style;
    m.start = start;
    return m;
}

// A default ListModel already writes as a disc UL, so only the bullet and compact flag need
// setting.
ListModel Bulleted(BulletStyle style, bool compact) {
    ListModel m;
    m.bullet = style;
    m.compact = compact;
    return m;
}

// Joins the lines from ListLines into the one text that the page would receive.
std::string Written(const ListModel& m) {
    return JoinElementLines(ListLines(m));
}

// The rules these cases pin down: START is left out whenever it normalises to 1, so "0" and "-"
// vanish while "-12" stays. COMPACT is dropped on OL and MENU but kept on UL and DL. Events come
// out in a fixed order rather than the order of assignment: onClick precedes onMouseOver although
// it was set second.
TEST(ListModel, StartTags) {
    struct Case {
        const char* name;
        ListModel model;
        const char* tag;
    };
    ListModel compactDefinitions = NewListModel(ListName::DL);
    compactDefinitions.compact = true;
    ListModel compactNumbers = Numbered(NumberStyle::Numbers, "1");
    compactNumbers.compact = true;
    ListModel withEvents = Bulleted(BulletStyle::Square, false);
    Event(withEvents, "onMouseOver") = "montre()";
    Event(withEvents, "onClick") = "go()";
    const Case cases[] = {
        {"bullets by default", ListModel{}, "<UL TYPE=DISC>"},
        {"circle, compact", Bulleted(BulletStyle::Circle, true), "<UL COMPACT TYPE=CIRCLE>"},
        {"square", Bulleted(BulletStyle::Square, false), "<UL TYPE=SQUARE>"},
        {"menu ignores compact", Bulleted(BulletStyle::Menu, true), "<MENU>"},
        {"numbers from 1", Numbered(NumberStyle::Numbers, "1"), "<OL>"},
        {"roman capitals from 1", Numbered(NumberStyle::UpperRoman, "1"), "<OL TYPE=I>"},
        {"roman capitals from 5", Numbered(NumberStyle::UpperRoman, "5"), "<OL TYPE=I START=5>"},
        {"letters", Numbered(NumberStyle::LowerLetters, "3"), "<OL TYPE=a START=3>"},
        {"capital letters", Numbered(NumberStyle::UpperLetters, "1"), "<OL TYPE=A>"},
        {"small roman", Numbered(NumberStyle::LowerRoman, "1"), "<OL TYPE=i>"},
        {"negative start", Numbered(NumberStyle::Numbers, "-12"), "<OL START=-12>"},
        {"start 0 reads as 1", Numbered(NumberStyle::Numbers, "0"), "<OL>"},
        {"lone minus reads as 1", Numbered(NumberStyle::Numbers, "-"), "<OL>"},
        {"no compact on numbers", compactNumbers, "<OL>"},
        {"definitions", NewListModel(ListName::DL), "<DL>"},
        {"compact definitions", compactDefinitions, "<DL COMPACT>"},
        {"events in output order", withEvents,
         "<UL TYPE=SQUARE onClick=\"go()\" onMouseOver=\"montre()\">"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListStartTag(c.model), c.tag) << c.name;
}

// Items each sit on their own line, indented by two blanks; a DL writes DT and DD on one line,
// even when both are empty; the end tag has no line end after it.
TEST(ListModel, WholeLists) {
    ListModel bullets;
    bullets.items = {{"un", ""}, {"deux <B>gras</B>", ""}};
    EXPECT_EQ(Written(bullets), "<UL TYPE=DISC>\r\n  <LI>un\r\n  <LI>deux <B>gras</B>\r\n</UL>");
    ListModel definitions = NewListModel(ListName::DL);
    definitions.items = {{"terme", "sa d\xe9"
                                   "finition"},
                         {"", ""}};
    EXPECT_EQ(Written(definitions), "<DL>\r\n  <DT>terme<DD>sa d\xe9"
                                    "finition\r\n  <DT><DD>\r\n</DL>");
    // The defaults of each command: one empty item.
    EXPECT_EQ(Written(NewListModel(ListName::OL)), "<OL>\r\n  <LI>\r\n</OL>");
    EXPECT_EQ(Written(NewListModel(ListName::MENU)), "<MENU>\r\n  <LI>\r\n</MENU>");
    // The start tag opens the undo step on its own line.
    EXPECT_EQ(ListLines(bullets).front(), "<UL TYPE=DISC>\r\n");
}

// NormalizeListStart keeps an optional minus followed by digits and strips leading zeros ("007"
// becomes "7"). Anything that is zero ("0", "-0"), empty, signed with "+" or mixed with letters
// falls back to "1".
TEST(ListModel, FieldRules) {
    const std::pair<const char*, const char*> starts[] = {
        {"1", "1"},   {"7", "7"},  {"-3", "-3"}, {"0", "1"},         {"-", "1"},   {"", "1"},
        {"abc", "1"}, {"4x", "1"}, {"+2", "1"},  {"-9999", "-9999"}, {"007", "7"}, {"-0", "1"},
    };
    for (const auto& [typed, kept] : starts)
        EXPECT_EQ(NormalizeListStart(typed), kept) << typed;

    // SetItemCount grows the list to the given count; asking for 0 still leaves one item, and the
    // first item's text survives the shrink.
    ListModel m;
    SetItemCount(m, 3);
    EXPECT_EQ(m.items.size(), 3u);
    m.items[0].text = "gard\xe9";
    SetItemCount(m, 0);
    ASSERT_EQ(m.items.size(), 1u);
    EXPECT_EQ(m.items[0].text, "gard\xe9");

    // NewListModel chooses the dialog page from the list name, and MENU gets the Menu bullet.
    // START is enabled only on the numbers page, and COMPACT is off there but on for definitions.
    EXPECT_EQ(NewListModel(ListName::UL).page, ListPage::Bullets);
    EXPECT_EQ(NewListModel(ListName::OL).page, ListPage::Numbers);
    EXPECT_EQ(NewListModel(ListName::DL).page, ListPage::Definitions);
    EXPECT_EQ(NewListModel(ListName::MENU).bullet, BulletStyle::Menu);
    EXPECT_TRUE(StartEnabled(ListPage::Numbers));
    EXPECT_FALSE(StartEnabled(ListPage::Bullets));
    EXPECT_FALSE(CompactEnabled(ListPage::Numbers));
    EXPECT_TRUE(CompactEnabled(ListPage::Definitions));
}

// Flattens items for comparison: a non-empty definition is joined to its term with "|", so a term
// without a definition shows as the term alone.
std::vector<std::string> ItemTexts(const ListModel& m) {
    std::vector<std::string> texts;
    for (const ListItem& item : m.items)
        texts.push_back(item.definition.empty() ? item.text : item.text + "|" + item.definition);
    return texts;
}

// Cases to note: attribute names match in any case, but the TYPE value's case chooses capital or
// small roman numerals and letters. Blanks around "=" and quoted values are accepted. A
// non-numeric START reads as "1". MENU never reads as compact. The lines of an item are joined, so
// "un\r\nmot\r\n  suite  \r\n" gives "un mot  suite". A list with no items still yields one empty
// item.
TEST(ListReader, PagesStylesAndItems) {
    struct Case {
        const char* name;
        const char* text;
        ListPage page;
        BulletStyle bullet;
        NumberStyle number;
        const char* start;
        bool compact;
        std::vector<std::string> items;
    };
    using B = BulletStyle;
    using N = NumberStyle;
    const ListPage bullets = ListPage::Bullets;
    const ListPage numbers = ListPage::Numbers;
    const ListPage definitions = ListPage::Definitions;
    const Case cases[] = {
        {"letters from 3, two items",
         "<OL TYPE=a START=3>\r\n  <LI>un\r\n  <LI>deux\r\n</OL>",
         numbers,
         B::Disc,
         N::LowerLetters,
         "3",
         false,
         {"un", "deux"}},
        {"roman capitals",
         "<ol type=I><li>x</ol>",
         numbers,
         B::Disc,
         N::UpperRoman,
         "1",
         false,
         {"x"}},
        {"the value's case matters",
         "<OL TYPE=i>",
         numbers,
         B::Disc,
         N::LowerRoman,
         "1",
         false,
         {""}},
        {"blanks and quotes",
         "<OL TYPE = \"A\" START = \"12\">",
         numbers,
         B::Disc,
         N::UpperLetters,
         "12",
         false,
         {""}},
        {"negative start",
         "<OL START=-4><LI>a</OL>",
         numbers,
         B::Disc,
         N::Numbers,
         "-4",
         false,
         {"a"}},
        {"start 0 or text",
         "<OL START=zero><LI>a</OL>",
         numbers,
         B::Disc,
         N::Numbers,
         "1",
         false,
         {"a"}},
        {"circle in any case, compact",
         "<ul compact type=circle><li>a</ul>",
         bullets,
         B::Circle,
         N::Numbers,
         "1",
         true,
         {"a"}},
        {"attributes over lines",
         "<UL\r\nTYPE=\"square\"\r\nCOMPACT\r\n><LI>a</UL>",
         bullets,
         B::Square,
         N::Numbers,
         "1",
         true,
         {"a"}},
        {"compact inside a script is no attribute",
         "<UL onClick=\"compact()\"><LI>a</UL>",
         bullets,
         B::Disc,
         N::Numbers,
         "1",
         false,
         {"a"}},
        {"menu",
         "<MENU COMPACT>\r\n  <LI>a\r\n</MENU>",
         bullets,
         B::Menu,
         N::Numbers,
         "1",
         false,
         {"a"}},
        {"definition pairs",
         "<DL COMPACT>\r\n  <DT>t1<DD>d1\r\n  <DT>t2\r\n  <DD>d2\r\n</DL>",
         definitions,
         B::Disc,
         N::Numbers,
         "1",
         true,
         {"t1|d1", "t2|d2"}},
        {"term without definition",
         "<DL><DT>seul</DL>",
         definitions,
         B::Disc,
         N::Numbers,
         "1",
         false,
         {"seul"}},
        {"a second DD stays in the definition",
         "<DL><DT>t<DD>a<DD>b</DL>",
         definitions,
         B::Disc,
         N::Numbers,
         "1",
         false,
         {"t|a<DD>b"}},
        {"lines of an item joined by a blank",
         "<UL><LI>un\r\nmot\r\n  suite  \r\n</UL>",
         bullets,
         B::Disc,
         N::Numbers,
         "1",
         false,
         {"un mot  suite"}},
        {"first list decides",
         "x <OL><LI>a</OL> <UL><LI>b</UL>",
         numbers,
         B::Disc,
         N::Numbers,
         "1",
         false,
         {"a"}},
    };
    for (const Case& c : cases) {
        const ListModel m = ReadList(c.text);
        EXPECT_EQ(m.page, c.page) << c.name;
        EXPECT_EQ(m.bullet, c.bullet) << c.name;
        EXPECT_EQ(m.number, c.number) << c.name;
        EXPECT_EQ(m.start, c.start) << c.name;
        EXPECT_EQ(m.compact, c.compact) << c.name;
        EXPECT_EQ(ItemTexts(m), c.items) << c.name;
    }
}

// Events are taken only from the list's own start tag, whatever the case of the attribute name
// (ONCLICK). An onClick inside an item's anchor stays part of that item's text.
TEST(ListReader, EventsFromTheStartTagOnly) {
    const ListModel m = ReadList(
        "<UL onMouseOver=\"a('x y')\" ONCLICK=\"go()\"><LI><A onClick=\"no()\">l</A></UL>");
    ListModel expected;
    Event(expected, "onMouseOver") = "a('x y')";
    Event(expected, "onClick") = "go()";
    EXPECT_EQ(m.events, expected.events);
    EXPECT_EQ(ItemTexts(m), std::vector<std::string>{"<A onClick=\"no()\">l</A>"});
}

// Nested lists stay inside their item, whatever their kind; the outer list
// ends at its own end tag.
TEST(ListReader, NestedListsStayInTheirItem) {
    // Item "a" keeps the nested UL from the next line, and "b" keeps its nested OL; only "c" is
    // plain. The DL case shows a nested DL's DT and DD staying inside the outer definition.
    const ListModel m =
        ReadList("<UL>\r\n  <LI>a\r\n  <UL><LI>a1<LI>a2</UL>\r\n  <LI>b<OL><LI>b1</OL>"
                 "\r\n  <LI>c\r\n</UL>");
    EXPECT_EQ(ItemTexts(m),
              (std::vector<std::string>{"a  <UL><LI>a1<LI>a2</UL>", "b<OL><LI>b1</OL>", "c"}));
    const ListModel dl = ReadList("<DL><DT>t<DD><DL><DT>u<DD>v</DL><DT>w<DD>x</DL>");
    EXPECT_EQ(ItemTexts(dl), (std::vector<std::string>{"t|<DL><DT>u<DD>v</DL>", "w|x"}));
}

// Re-editing a list twice changes nothing the second time, however its
// items are nested: a second re-edit must not grow the page.
TEST(ListReader, SecondReeditChangesNothing) {
    // Each list is read, written, read again and written again; both the second model and the
    // second text must equal the first ones. The odd inputs check that tags inside the start tag,
    // cut-short tags and open quotes neither add nor lose text.
    const char* const lists[] = {
        "<DL><DT>a<UL><LI>x<DD>b</DL>",
        "<DL><DT>a<OL><LI>x</DL>",
        "<DL><DT>t<DD><DL><DT>u<DD>v<DT>w<DD>x</DL>",
        "<UL><LI>a<UL><LI>b</UL>",
        "<OL><LI>a<DL><DT>x<DD>y</OL>",
        // A "<UL" inside the start tag opens no list.
        "<UL TYPE=x=<UL TYPE=y>\r\n<LI>a\r\n</UL>b\r\n<LI>c\r\n</UL>",
        // A quoted value holding an item is the tag's own while items follow.
        "<UL onClick=\"a>b\" title=\"<LI>\">\r\n<LI>c\r\n</UL>",
        // A list tag cut short at an item's end is text, also before a line end.
        "<UL><LI>a<UL<LI>b</UL>",
        // A quote left open in a nested tag does not hide the list's end.
        "<UL>\r\n<LI>a <UL TITLE='x</UL>b\r\n</UL>",
        "<UL>\r\n<LI>a <UL TITLE='x\r\n<LI>b\r\n</UL>",
        "<DL><DT>a<UL s=x<DD>b</DL>",
        // The list's own tag is written again with its values quoted.
        "<UL onClick=f</UL>\r\n<LI>c\r\n</UL>",
    };
    for (const char* list : lists) {
        const ListModel read = ReadList(list);
        const std::string once = JoinElementLines(ListLines(read));
        EXPECT_EQ(ReadList(once), read) << list;
        const std::string twice = JoinElementLines(ListLines(ReadList(once)));
        EXPECT_EQ(twice, once) << list;
    }
}

// Malformed lists keep all their text.
TEST(ListReader, MalformedLists) {
    // Text that fits no item is still kept: text before the first LI becomes an item of its own,
    // an LI with attributes keeps its whole tag in the item text, and stray </LI> tags stay in the
    // text. Input with no list at all, even empty input, gives one empty item.
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"no end tag", "<UL><LI>a<LI>b", {"a", "b"}},
        {"no items", "<UL></UL>", {""}},
        {"text before the first item", "<UL>\r\n intro\r\n<LI>a</UL>", {"intro", "a"}},
        {"items with attributes", "<OL><LI VALUE=3>a</OL>", {"<LI VALUE=3>a"}},
        {"start tag without its >", "<UL TYPE=DISC", {""}},
        {"unclosed quote in the start tag",
         "<UL TYPE=\"disc>\r\n<LI>a\r\n<LI>\"b\"</UL>",
         {"a", "\"b\""}},
        // The one end tag closes the outer list, as a plain search finds it.
        {"nested list without its end", "<UL><LI>a<UL><LI>b</UL>", {"a<UL><LI>b"}},
        {"end tags of items", "<UL><LI>a</LI>\r\n<LI>b</LI></UL>", {"a</LI>", "b</LI>"}},
        {"no list at all", "plain text", {""}},
        {"empty", "", {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemTexts(ReadList(c.text)), c.items) << c.name;
}

// Generated models of all four kinds come back field for field and write
// the same text again. Item texts hold no line ends, no trailing blanks and
// no list or item tags (the format cannot carry them); START is kept as the
// writer normalises it; OL carries no COMPACT, MENU neither.
TEST(ListModel, RoundTrip) {
    // A fixed seed, so every run draws the same 400 models. Each model is shaped to what the
    // format can carry before writing: OL draws a start from kStarts, OL and MENU lose COMPACT,
    // and bullet and number styles off their own page are reset to Disc and Numbers, which are the
    // values the reader returns for them.
    test::RandomText random(1707);
    static const char* const kWords[] = {"un",     "deux mots", "<B>gras</B>", "\xe9t\xe9",
                                         "&#955;", "a  b",      "x=\"y\"",     ""};
    static const char* const kStarts[] = {"1", "2", "-7", "9999", "-9999", "40"};
    static const char* const kEvents[] = {"onClick", "onHelp", "onMouseOut", "onDblClick"};
    for (int round = 0; round < 400; ++round) {
        ListModel m;
        // The casts rely on the enum orders matching the counts 3, 4 and 5 used here.
        m.page = static_cast<ListPage>(random.Below(3));
        m.bullet = static_cast<BulletStyle>(random.Below(4));
        m.number = static_cast<NumberStyle>(random.Below(5));
        m.compact = random.Chance(50);
        // The name depends on the page and, on the bullets page, on the bullet style, so it is
        // computed before the fields it governs are adjusted.
        const ListName name = ListNameOf(m);
        if (name == ListName::OL)
            m.start = kStarts[random.Below(6)];
        if (name == ListName::OL || name == ListName::MENU)
            m.compact = false;
        if (m.page != ListPage::Bullets)
            m.bullet = BulletStyle::Disc;
        if (m.page != ListPage::Numbers)
            m.number = NumberStyle::Numbers;
        // Between one and five items; only DL items get a definition.
        SetItemCount(m, 1 + random.Below(5));
        for (ListItem& item : m.items) {
            item.text = kWords[random.Below(8)];
            if (name == ListName::DL)
                item.definition = kWords[random.Below(8)];
        }
        if (random.Chance(30))
            Event(m, kEvents[random.Below(4)]) = "f(this, 'a b')";
        const std::string written = Written(m);
        // Both halves of the round trip are checked: the read model equals the generated one, and
        // writing it again reproduces the same text.
        EXPECT_EQ(ReadList(written), m) << written;
        EXPECT_EQ(Written(ReadList(written)), written);
    }
}

// Random pieces of lists never make the reader fail, and every letter of
// the content comes back in the items.
TEST(ListReader, RandomListsKeepTheirText) {
    // Builds each list from one of the four open tags, up to 29 random pieces, and in 80 of 100
    // rounds the matching end tag. The reader must always return at least one item, and it must
    // keep every 'a' and 'b' of the list.
    test::RandomText random(4242);
    static const char* const kPieces[] = {"<LI>",  "<DT>", "<DD>",  "<UL>", "</UL>", "<OL>",
                                          "</OL>", "<DL>", "</DL>", "\r\n", "  ",    "\"",
                                          ">",     "<",    "a",     "b"};
    const auto letters = [](std::string_view text) {
        return std::count_if(text.begin(), text.end(), [](char c) { return c == 'a' || c == 'b'; });
    };
    for (int round = 0; round < 500; ++round) {
        const char* const opens[] = {"<UL>", "<OL>", "<DL>", "<MENU>"};
        const char* const ends[] = {"</UL>", "</OL>", "</DL>", "</MENU>"};
        const int kind = random.Below(4);
        std::string content;
        for (int i = random.Below(30); i > 0; --i)
            content += kPieces[random.Below(16)];
        // The open tag always sits at offset 0, which is why FindListStart below can be
        // dereferenced without a check.
        const std::string text =
            std::string(opens[kind]) + content + (random.Chance(80) ? ends[kind] : "");
        const ListModel m = ReadList(text);
        ASSERT_FALSE(m.items.empty()) << text;
        std::string read;
        for (const ListItem& item : m.items)
            read += item.text + item.definition;
        // Letters after the list's own end are not part of it.
        const std::string upper = AnsiUpperCase(text);
        // ListEndOf works on the upper-cased text from the start FindListStart found; letters
        // after that end are excluded from the count because the reader does not take them.
        const std::size_t end = ListEndOf(upper, *FindListStart(upper));
        EXPECT_EQ(letters(read), letters(text.substr(0, end))) << text;
    }
}

} // namespace
} // namespace qm
