// The horizontal rule's tag, its re-reading and field rules, and the
// spacer's tag and check.

#include "dialogs/text/rule_model.h"
#include "dialogs/text/spacer_model.h"
#include "fake_platform.h"
#include "random_text.h"
#include "text/attribute_readers.h"

#include <gtest/gtest.h>

namespace qm {

// Declared in qm so gtest finds it by argument-dependent lookup. A failed comparison of RuleModel
// then prints the tag plus the width and size text, which the tag may leave out.
void PrintTo(const RuleModel& m, std::ostream* os) {
    *os << RuleTag(m) << " [width \"" << m.width << "\", size \"" << m.size << "\"]";
}

namespace {

// Only width, percent and alignment are set, and every other field keeps its default.
RuleModel Rule(const char* width, bool percent, RuleAlign align = RuleAlign::Center) {
    RuleModel m;
    m.width = width;
    m.percent = percent;
    m.align = align;
    return m;
}

TEST(RuleModel, Tags) {
    struct Case {
        const char* name;
        RuleModel model;
        const char* tag;
    };
    RuleModel every = Rule("80", true, RuleAlign::Right);
    every.size = "10";
    every.shaded = false;
    every.colour = HtmlColorToColor("#FF0000");
    // The events array is indexed by event number minus one, since the numbers start at 1.
    every.events[static_cast<std::size_t>(ScriptEventNumber("onClick") - 1)] = "f()";
    RuleModel thin = Rule("100", true);
    thin.size = "1";
    RuleModel notANumber = Rule("100", true);
    notANumber.size = "x";
    RuleModel outOfRange = Rule("100", true);
    outOfRange.size = "11";
    // Attributes at their defaults are left out: 100 percent, center, size 2 and shading. 100
    // pixels is not the default and is written. A size that is not a number or lies outside 1 to
    // 10 is also left out.
    const Case cases[] = {
        {"defaults", RuleModel{}, "<HR>"},
        {"half, left", Rule("50", true, RuleAlign::Left), "<HR WIDTH=50% ALIGN=left>"},
        {"pixels", Rule("300", false), "<HR WIDTH=300>"},
        {"100 pixels", Rule("100", false), "<HR WIDTH=100>"},
        {"empty width", Rule("", false), "<HR>"},
        {"every field", every,
         "<HR WIDTH=80% ALIGN=right SIZE=10 NOSHADE COLOR=\"#FF0000\" onClick=\"f()\">"},
        {"size 1", thin, "<HR SIZE=1>"},
        {"size not a number counts as 2", notANumber, "<HR>"},
        {"size out of range", outOfRange, "<HR>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RuleTag(c.model), c.tag) << c.name;
}

TEST(RuleModel, FieldRules) {
    struct Case {
        const char* text;
        const char* percentWidth;
        const char* pixelWidth;
        const char* size;
    };
    // Widths accept 1 to 100 in percent and 1 to 9999 in pixels, with a trailing % allowed, and
    // anything else gives an empty string. Sizes keep 1 to 10. Any other number, such as 0, 101 or
    // 10000, becomes 1, while an empty field, a non-number or -5 becomes 2.
    const Case cases[] = {
        {"", "", "", "2"},          {"0", "", "", "1"},       {"1", "1", "1", "1"},
        {"100", "100", "100", "1"}, {"101", "", "101", "1"},  {"9999", "", "9999", "1"},
        {"10000", "", "", "1"},     {"50%", "50", "50", "2"}, {"-5", "", "", "2"},
        {"abc", "", "", "2"},       {"10", "10", "10", "10"}, {"3", "3", "3", "3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NormalizeRuleWidth(c.text, true), c.percentWidth) << c.text;
        EXPECT_EQ(NormalizeRuleWidth(c.text, false), c.pixelWidth) << c.text;
        EXPECT_EQ(NormalizeRuleSize(c.text), c.size) << c.text;
    }
}

TEST(RuleModel, Reading) {
    struct Case {
        const char* name;
        const char* tag;
        const char* width;
        bool percent;
        const char* size;
        RuleAlign align;
        bool shaded;
        const char* colour;
    };
    // Missing attributes read as 100 percent, size 2, centred, shaded and black. Names and values
    // match whatever their case, quoted or not, across line breaks and without a closing >. A bad
    // width gives an empty width, and percent stays set only when a % was there. Names are matched
    // whole, so onResize, VALIGN and BGCOLOR are ignored, and colour names are resolved to hex.
    const Case cases[] = {
        {"bare", "<HR>", "100", true, "2", RuleAlign::Center, true, "#000000"},
        {"pixels", "<hr width=300 align=LEFT noshade>", "300", false, "2", RuleAlign::Left, false,
         "#000000"},
        {"quoted percent", "<HR WIDTH=\"50%\" ALIGN=\"right\" SIZE=4 COLOR=\"#00ff00\">", "50",
         true, "4", RuleAlign::Right, true, "#00FF00"},
        {"over lines", "<HR\r\nWIDTH=20%\r\n\tALIGN=center\r\nSIZE=7>", "20", true, "7",
         RuleAlign::Center, true, "#000000"},
        {"unknown alignment and size", "<HR ALIGN=justify SIZE=x>", "100", true, "2",
         RuleAlign::Center, true, "#000000"},
        {"too wide in percent", "<HR WIDTH=150%>", "", true, "2", RuleAlign::Center, true,
         "#000000"},
        {"width not a number", "<HR WIDTH=abc>", "", false, "2", RuleAlign::Center, true,
         "#000000"},
        {"no >", "<HR SIZE=3", "100", true, "3", RuleAlign::Center, true, "#000000"},
        {"names inside other names", "<HR onResize=\"5\" VALIGN=left BGCOLOR=#FF0000>", "100", true,
         "2", RuleAlign::Center, true, "#000000"},
        {"colour name", "<HR COLOR=red>", "100", true, "2", RuleAlign::Center, true, "#FF0000"},
        {"empty", "", "100", true, "2", RuleAlign::Center, true, "#000000"},
    };
    for (const Case& c : cases) {
        const RuleModel m = ReadRule(c.tag);
        EXPECT_EQ(m.width, c.width) << c.name;
        EXPECT_EQ(m.percent, c.percent) << c.name;
        EXPECT_EQ(m.size, c.size) << c.name;
        EXPECT_EQ(m.align, c.align) << c.name;
        EXPECT_EQ(m.shaded, c.shaded) << c.name;
        EXPECT_EQ(ColorToHtml(m.colour), c.colour) << c.name;
    }
}

// Generated models as the boxes keep them. What the tag cannot carry is
// left out: an empty width reads back as 100 %, the default size 2 as "2".
TEST(RuleModel, RoundTrip) {
    // The fixed seed makes the 400 rounds repeat. The handler text contains attribute-like words
    // inside quotes that ReadRule must not take as attributes. Each round checks model to tag to
    // model and tag to model to tag.
    test::RandomText random(4711);
    for (int round = 0; round < 400; ++round) {
        RuleModel m;
        m.percent = random.Chance(50);
        m.width = std::to_string(1 + random.Below(m.percent ? 100 : 9999));
        m.size = std::to_string(1 + random.Below(10));
        m.align = static_cast<RuleAlign>(random.Below(3));
        m.shaded = random.Chance(50);
        if (random.Chance(50))
            m.colour = static_cast<ColourValue>(random.Below(0x1000000));
        if (random.Chance(30))
            m.events[static_cast<std::size_t>(ScriptEventNumber("onMouseOut") - 1)] =
                "f('WIDTH=5 NOSHADE')";
        const std::string tag = RuleTag(m);
        EXPECT_EQ(ReadRule(tag), m) << tag;
        EXPECT_EQ(RuleTag(ReadRule(tag)), tag);
    }
}

TEST(SpacerModel, TagsAndCheck) {
    // The model's fields are width, height and an alignment number. A zero width or height is left
    // out of the tag. In the cases shown, alignment 0 gives bottom, 1 middle, 6 absmiddle and 8
    // baseline.
    const std::pair<SpacerModel, const char*> cases[] = {
        {{20, 0, 0}, "<SPACER TYPE=block WIDTH=20 ALIGN=bottom>"},
        {{0, 15, 1}, "<SPACER TYPE=block HEIGHT=15 ALIGN=middle>"},
        {{9999, 9999, 8}, "<SPACER TYPE=block WIDTH=9999 HEIGHT=9999 ALIGN=baseline>"},
        {{5, 5, 6}, "<SPACER TYPE=block WIDTH=5 HEIGHT=5 ALIGN=absmiddle>"},
    };
    for (const auto& [model, tag] : cases)
        EXPECT_EQ(SpacerStartTag(model), tag);

    test::FakePrompt prompt;
    EXPECT_TRUE(CheckSpacer({0, 1, 0}, prompt));
    EXPECT_TRUE(prompt.shown.empty());
    // Only a spacer with both dimensions at zero is rejected, with a warning.
    EXPECT_FALSE(CheckSpacer({0, 0, 3}, prompt));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].first, "Veuillez sp\xe9"
                                     "cifier un espace \xe0 la vertical et/ou "
                                     "\xe0 l'horizontal diff\xe9rent de 0.");
    EXPECT_EQ(prompt.shown[0].second, MessageIcon::Warning);
}

} // namespace
} // namespace qm
