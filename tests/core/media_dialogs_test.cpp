// The embedded module, background sound and scrolling text elements: their
// tags, the rules of their number fields, the source check and the motion
// of the banner's sketch.

#include "dialogs/media/background_sound_model.h"
#include "dialogs/media/embed_model.h"
#include "dialogs/media/marquee_model.h"
#include "dialogs/media/marquee_motion.h"
#include "dialogs/media/media_numbers.h"
#include "dialogs/media/media_source_check.h"
#include "dialogs/source_file_check.h"
#include "fake_platform.h"
#include "temp_folder.h"
#include "text/attribute_readers.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Builds an EmbedModel with only its source set; every other field keeps its default.
EmbedModel Embed(const char* source) {
    EmbedModel m;
    m.source = source;
    return m;
}

// Rules shown by these tags: the default WIDTH=145 HEIGHT=60 is written, and empty width and
// height drop out. BORDER and VOLUME come right after SRC, and ALIGN follows the sizes. An empty
// volume is left out, while 250 is capped at 100. Quotes and ">" in the source are written as
// entities.
TEST(EmbedModel, Tags) {
    EmbedModel loud = Embed("son.mid");
    loud.volume = "80";
    loud.border = "2";
    EmbedModel every = Embed("film.avi");
    every.border = "0";
    every.volume = "0";
    every.width = "";
    every.height = "";
    every.align = EmbedAlign::Top;
    every.loop = every.autoStart = every.hidden = every.smallConsole = true;
    every.events = " onClick=\"go()\"";
    EmbedModel quoted = Embed("a\"b>.mid");
    quoted.volume = "";
    EmbedModel middle = Embed("x.wav");
    middle.volume = "250"; // corrected to the maximum
    middle.align = EmbedAlign::Middle;
    struct Case {
        const char* name;
        EmbedModel model;
        const char* tag;
    } cases[] = {
        {"defaults", Embed("son.mid"), "<EMBED SRC=\"son.mid\" WIDTH=145 HEIGHT=60>"},
        {"volume after border", loud,
         "<EMBED SRC=\"son.mid\" BORDER=2 VOLUME=80 WIDTH=145 HEIGHT=60>"},
        {"every field", every,
         "<EMBED SRC=\"film.avi\" BORDER=0 VOLUME=0 ALIGN=\"top\" LOOP=true AUTOSTART=true "
         "HIDDEN=true CONTROLS=SMALLCONSOLE onClick=\"go()\">"},
        {"quote in source, empty volume", quoted,
         "<EMBED SRC=\"a&quot;b&gt;.mid\" WIDTH=145 HEIGHT=60>"},
        {"volume capped, middle", middle,
         "<EMBED SRC=\"x.wav\" VOLUME=100 WIDTH=145 HEIGHT=60 ALIGN=\"middle\">"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EmbedTag(c.model), c.tag) << c.name;
    // The height for the small-console control is 16, otherwise 60.
    EXPECT_EQ(SmallConsoleHeight(true), "16");
    EXPECT_EQ(SmallConsoleHeight(false), "60");
}

TEST(BackgroundSoundModel, Tags) {
    struct Case {
        const char* loop;
        const char* tag;
    } cases[] = {
        {"1", "<BGSOUND SRC=\"son.wav\" LOOP=1>"}, {"-1", "<BGSOUND SRC=\"son.wav\" LOOP=-1>"},
        {"", "<BGSOUND SRC=\"son.wav\">"},         {"0", "<BGSOUND SRC=\"son.wav\">"},
        {"x", "<BGSOUND SRC=\"son.wav\">"},
    };
    // LOOP is written only for a positive count or -1; an empty, zero or non-numeric loop leaves
    // the attribute out.
    for (const Case& c : cases)
        EXPECT_EQ(BackgroundSoundTag({"son.wav", c.loop}), c.tag) << c.loop;
}

// Worked rules: NonNegativeNumberText keeps any all-digit text, however long, and drops signs and
// letters. PositiveNumberText also needs 1 to kMediaNumberMax, so 0 and 10000 become empty.
// RepetitionText accepts the same range plus -1. VolumeText clamps any number into 0 to 100, so -7
// gives 0 and the twenty-digit number gives 100; non-numbers give "".
TEST(MediaNumbers, FieldRules) {
    struct Case {
        const char* text;
        const char* nonNegative;
        const char* positive; // up to 9999
        const char* repetition;
        const char* volume;
    } cases[] = {
        {"", "", "", "", ""},
        {"0", "0", "", "", "0"},
        {"6", "6", "6", "6", "6"},
        {"-1", "", "", "-1", "0"},
        {"-7", "", "", "", "0"},
        {"9999", "9999", "9999", "9999", "100"},
        {"10000", "10000", "", "", "100"},
        {"12a", "", "", "", ""},
        {"-", "", "", "", ""},
        {"99999999999999999999", "99999999999999999999", "", "", "100"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NonNegativeNumberText(c.text), c.nonNegative) << c.text;
        EXPECT_EQ(PositiveNumberText(c.text, kMediaNumberMax), c.positive) << c.text;
        EXPECT_EQ(RepetitionText(c.text), c.repetition) << c.text;
        EXPECT_EQ(VolumeText(c.text), c.volume) << c.text;
    }
    // With the percent box ticked a size above 100 is refused; ticking the box turns 640 into 100
    // and leaves 40 and "" as they are.
    EXPECT_EQ(MarqueeSizeText("100", true), "100");
    EXPECT_EQ(MarqueeSizeText("101", true), "");
    EXPECT_EQ(MarqueeSizeText("101", false), "101");
    EXPECT_EQ(MarqueeSizeOnPercentTicked("640"), "100");
    EXPECT_EQ(MarqueeSizeOnPercentTicked("40"), "40");
    EXPECT_EQ(MarqueeSizeOnPercentTicked(""), "");
}

// The video extension page asks question 75 for an empty source too.
TEST(MediaSourceCheck, VideoSourceAsksForEmptyAndMissingFiles) {
    // page.htm sits in the same folder as film.avi, and "film.avi" is accepted without a question,
    // so the check resolves the source against the page's folder. Each queued answer decides the
    // result of the one question.
    test::TempFolder folder;
    folder.Write("film.avi", "RIFF");
    const std::string document = folder.Path("page.htm");
    const struct {
        const char* source;
        std::vector<Answer> answers;
        bool accepted;
        std::size_t questions;
    } cases[] = {
        {"film.avi", {}, true, 0},
        {"", {Answer::No}, false, 1},
        {"", {Answer::Yes}, true, 1},
        {"nexiste.avi", {Answer::No}, false, 1},
        {"nexiste.avi", {Answer::Yes}, true, 1},
    };
    for (const auto& c : cases) {
        test::FakePrompt prompt;
        for (const Answer answer : c.answers)
            prompt.QueueAnswer(answer);
        EXPECT_EQ(ConfirmVideoSource(prompt, document, c.source), c.accepted) << c.source;
        ASSERT_EQ(prompt.shown.size(), c.questions) << c.source;
        if (c.questions > 0) {
            EXPECT_EQ(prompt.shown[0].first, kMissingSourceQuestion);
        }
    }
}

// An empty source gets an information message and is refused without asking. A present file passes
// silently. A missing file asks kMissingSourceQuestion, and the answer decides.
TEST(MediaSourceCheck, EmptyMissingAndPresentSources) {
    test::TempFolder folder;
    folder.Write("son.mid", "MThd");
    const std::string document = folder.Path("page.htm");

    test::FakePrompt prompt;
    EXPECT_FALSE(ConfirmMediaSource(prompt, document, ""));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].first, "Veuillez sp\xe9"
                                     "cifier un chemin d'acc\xe8s \xe0 votre fichier source");
    EXPECT_EQ(prompt.shown[0].second, MessageIcon::Information);

    test::FakePrompt present;
    EXPECT_TRUE(ConfirmMediaSource(present, document, "son.mid"));
    EXPECT_TRUE(present.shown.empty());

    test::FakePrompt refused;
    refused.QueueAnswer(Answer::No);
    EXPECT_FALSE(ConfirmMediaSource(refused, document, "absent.wav"));
    ASSERT_EQ(refused.shown.size(), 1u);
    EXPECT_EQ(refused.shown[0].first, kMissingSourceQuestion);

    test::FakePrompt accepted;
    accepted.QueueAnswer(Answer::Yes);
    EXPECT_TRUE(ConfirmMediaSource(accepted, document, "absent.wav"));
}

// A text colour wraps the marquee in a FONT tag, both opening and closing. Values equal to the
// defaults, 6 and 16, are left out. The width is a percentage unless heightPercent-like flags say
// otherwise, so "50" is written as 50%. In the corrected model, amount 0, an empty delay, loop 0,
// width 150 with a percent and hspace 0 all drop out.
TEST(MarqueeModel, Texts) {
    MarqueeModel red;
    red.textColour = HtmlColorToColor("#FF0000");
    MarqueeModel defaultsTyped;
    defaultsTyped.amount = "6";
    defaultsTyped.delay = "16";
    MarqueeModel every;
    every.background = HtmlColorToColor("#FFFF00");
    every.behavior = MarqueeBehavior::Alternate;
    every.direction = MarqueeDirection::Right;
    every.align = MarqueeAlign::Center;
    every.amount = "10";
    every.delay = "85";
    every.loop = "-1";
    every.width = "50";
    every.height = "40";
    every.heightPercent = false;
    every.hspace = "3";
    every.vspace = "4";
    every.events = " onClick=\"f()\"";
    MarqueeModel corrected;
    corrected.behavior = MarqueeBehavior::Slide;
    corrected.align = MarqueeAlign::Bottom;
    corrected.amount = "0";
    corrected.delay = "";
    corrected.loop = "0";
    corrected.width = "150"; // above 100 with "%"
    corrected.hspace = "0";
    struct Case {
        const char* name;
        MarqueeModel model;
        MarqueeTexts texts;
    } cases[] = {
        {"defaults", MarqueeModel{}, {"<MARQUEE>", "</MARQUEE>"}},
        {"red text", red, {"<FONT COLOR=\"#FF0000\"><MARQUEE>", "</MARQUEE></FONT>"}},
        {"default amount and delay", defaultsTyped, {"<MARQUEE>", "</MARQUEE>"}},
        {"every field",
         every,
         {"<MARQUEE BGCOLOR=\"#FFFF00\" BEHAVIOR=ALTERNATE DIRECTION=RIGHT ALIGN=center "
          "SCROLLAMOUNT=10 SCROLLDELAY=85 LOOP=-1 WIDTH=50% HEIGHT=40 HSPACE=3 VSPACE=4 "
          "onClick=\"f()\">",
          "</MARQUEE>"}},
        {"corrected numbers", corrected, {"<MARQUEE BEHAVIOR=SLIDE ALIGN=bottom>", "</MARQUEE>"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WriteMarquee(c.model), c.texts) << c.name;
}

// Each motion is a pair (offset, step sign), advanced by one tick across a box 100 wide for a text
// 30 wide. An amount of 400 is capped to a step of 50.
TEST(MarqueeMotion, ScrollSlideAndAlternate) {
    MarqueeModel m; // 6 pixels every 80 ms, to the left
    EXPECT_EQ(MarqueeTickInterval(m), 80);
    EXPECT_EQ(MarqueeStepSize(m), 6);
    m.amount = "400";
    EXPECT_EQ(MarqueeStepSize(m), 50);
    m.amount = "10";

    // Scrolling left enters from the right and starts again once gone.
    MarqueeMotion motion = NextMarqueeMotion({}, m, 100, 30);
    EXPECT_EQ(motion, (MarqueeMotion{100, -1}));
    // Moving left from -25 by 10 gives -35, past -30 where the text is fully gone, so it restarts
    // at 100.
    motion = NextMarqueeMotion({-25, -1}, m, 100, 30);
    EXPECT_EQ(motion, (MarqueeMotion{100, -1}));

    // Sliding right stops against the right side.
    m.behavior = MarqueeBehavior::Slide;
    m.direction = MarqueeDirection::Right;
    // Sliding right starts just outside the left side at -30. From 65, one step gives 75, beyond
    // 100 - 30 = 70, so it stops at 70 and further ticks leave it there.
    motion = NextMarqueeMotion({}, m, 100, 30);
    EXPECT_EQ(motion, (MarqueeMotion{-30, 1}));
    motion = NextMarqueeMotion({65, 1}, m, 100, 30);
    EXPECT_EQ(motion, (MarqueeMotion{70, 1}));
    EXPECT_EQ(NextMarqueeMotion(motion, m, 100, 30), motion);

    // Alternating turns at both sides.
    m.behavior = MarqueeBehavior::Alternate;
    // Alternating clamps in the same way but flips the sign: 65 becomes 70 and turns left, and 5 -
    // 10 becomes 0 and turns right.
    EXPECT_EQ(NextMarqueeMotion({65, 1}, m, 100, 30), (MarqueeMotion{70, -1}));
    EXPECT_EQ(NextMarqueeMotion({5, -1}, m, 100, 30), (MarqueeMotion{0, 1}));
}

} // namespace
} // namespace qm
