/*
 * Tests the entity conversions. ConvertToEntities replaces characters by named or numeric entities
 * outside comments and upper-case XMP blocks, and ConvertFromEntities turns entities back into
 * characters. Each result carries the text, a count of replacements and a stopped flag. A simple
 * model of the reverse conversion is compared with the real one on random texts, and a round trip
 * over every byte shows what cannot come back. Further tests check progress steps and stopping,
 * and a guarded memory region shows how far a stopped conversion read. MakeIdentifier and the
 * special-character table are checked last.
 */
#include "text/entities.h"

#include "fake_platform.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

namespace qm {
namespace {

TEST(EntityConversion, Utf8TextsConvertWholeCharacters) {
    // In UTF-8 mode whole multibyte characters are replaced, and text inside the comment is left
    // as it is. Two characters have entities, so the count is 2.
    const auto to = ConvertToEntities("caf\xc3\xa9 \xce\xb1\xe2\x84\xa2 <!--\xc3\xa9-->x", nullptr,
                                      TextEncoding::Utf8);
    EXPECT_EQ(to.text, "caf&eacute; \xce\xb1&#153; <!--\xc3\xa9-->x"); // α has no entity
    EXPECT_EQ(to.count, 2);
    // Entities come back as UTF-8 sequences, and "&#146;" becomes a straight apostrophe.
    const auto back = ConvertFromEntities("&eacute;&copy;&#146;&#153;", nullptr, TextEncoding::Utf8);
    EXPECT_EQ(back.text, "\xc3\xa9\xc2\xa9'\xe2\x84\xa2");
    EXPECT_EQ(ConvertFromEntities(to.text, nullptr, TextEncoding::Utf8).text,
              "caf\xc3\xa9 \xce\xb1\xe2\x84\xa2 <!--\xc3\xa9-->x");
    // Accented letters keep their base letter, while the blank and the Greek letter are dropped;
    // the underscore and digit stay.
    EXPECT_EQ(MakeIdentifier("\xc3\xa9t\xc3\xa9 \xce\xb1_1", TextEncoding::Utf8), "ete_1");
}

TEST(EntityConversion, ConvertsBothWaysAsTheTablesSay) {
    constexpr bool kBack = true;
    // Rows marked back run the reverse conversion. In the reverse rows, each "&amp" that is
    // replaced can form a new entity with what follows, so "&amp;amp;amp;" collapses in three
    // replacements. "&#1760" matches "&#176" and leaves the 0 behind.
    const struct {
        const char* name;
        bool back;
        std::string input;
        std::string expected;
        int count;
    } cases[] = {
        {"comment skipped", !kBack, "\xe9<!--\xe9-->\xe9", "&eacute;<!--\xe9-->&eacute;", 2},
        {"upper XMP protects", !kBack, "\xe9<XMP>\xe9</XMP>\xe9", "&eacute;<XMP>\xe9</XMP>&eacute;",
         2},
        {"lower xmp does not", !kBack, "<xmp>\xe9</xmp>", "<xmp>&eacute;</xmp>", 1},
        {"unclosed comment runs to the end", !kBack, "<!-- \xe9\r\n\xe9", "<!-- \xe9\r\n\xe9", 0},
        {"XMP inside a comment is commented out", !kBack, "<!--<XMP>-->\xe9",
         "<!--<XMP>-->&eacute;", 1},
        {"comment end inside XMP is text", !kBack, "<XMP>-->\xe9</XMP>", "<XMP>-->\xe9</XMP>", 0},
        {"signs never converted", !kBack, "\xd7\xf7\xad\xac\xaf\xa0\x80\x98<>&\"",
         "\xd7\xf7\xad\xac\xaf\xa0\x80\x98<>&\"", 0},
        {"copyright and plus-minus", !kBack, "\xa9\xb1", "&copy;&#177;", 2},
        {"letters and numeric forms", !kBack, "\xc6\xde\xdf\xff\x99\xa1\xbf",
         "&AElig;&THORN;&szlig;&yuml;&#153;&#161;&#191;", 7},
        {"line ends kept", !kBack, "\xe0\r\n\xe8", "&agrave;\r\n&egrave;", 2},

        {"with and without semicolon", kBack, "&eacute;&eacute", "\xe9\xe9", 2},
        {"upper-case form stays", kBack, "&EACUTE;", "&EACUTE;", 0},
        {"no reverse pair", kBack, "&Ccedil;&lt;&gt;&quot;&#160;", "&Ccedil;&lt;&gt;&quot;&#160;",
         0},
        {"curly quotes become straight", kBack, "&#145;&#146;&#147;&#148;", "''\"\"", 4},
        {"nested ampersands collapse", kBack, "&amp;amp;amp;", "&", 3},
        {"escaped entity collapses", kBack, "&amp;eacute;", "\xe9", 2},
        {"escaped Ccedil stays an entity", kBack, "&amp;Ccedil;", "&Ccedil;", 1},
        {"longer digit run", kBack, "&#1760", std::string{'\xb0', '0'}, 1},
        {"named and numeric", kBack, "&copy;&reg&#153;&#191;&yuml;", "\xa9\xae\x99\xbf\xff", 5},
        {"lone ampersands", kBack, "a & b &; &#", "a & b &; &#", 0},
    };
    for (const auto& c : cases) {
        const EntityConversion result =
            c.back ? ConvertFromEntities(c.input) : ConvertToEntities(c.input);
        EXPECT_EQ(result.text, c.expected) << c.name;
        EXPECT_EQ(result.count, c.count) << c.name;
    }
}

// The reverse conversion as it is described: each pair in turn, always the
// first occurrence in the whole text, starting again after each change.
EntityConversion RestartingReverse(std::string text) {
    // Pairs are tried in this order: "&amp", then named entities for codes 192 to 255 except
    // Ccedil, then reg and copy, then the curly quotes as straight ones, then numeric forms. None
    // of them includes the semicolon, which is optional.
    std::vector<std::pair<std::string, char>> pairs = {{"&amp", '&'}};
    for (int code = 192; code <= 255; ++code) {
        const std::string entity(EntityForChar(static_cast<char>(code)));
        if (!entity.empty() && entity != "&Ccedil;")
            pairs.emplace_back(entity.substr(0, entity.size() - 1), static_cast<char>(code));
    }
    pairs.emplace_back("&reg", '\xae');
    pairs.emplace_back("&copy", '\xa9');
    pairs.insert(pairs.end(), {{"&#145", '\''}, {"&#146", '\''}, {"&#147", '"'}, {"&#148", '"'}});
    for (int code = 128; code <= 255; ++code) {
        const std::string entity(EntityForChar(static_cast<char>(code)));
        if (entity.rfind("&#", 0) == 0)
            pairs.emplace_back(entity.substr(0, entity.size() - 1), static_cast<char>(code));
    }
    EntityConversion result;
    for (const auto& [entity, character] : pairs) {
        // The search always starts from the beginning of the whole text, so a replacement that
        // forms a new match before itself is found on the next pass.
        for (std::size_t at; (at = text.find(entity)) != std::string::npos;) {
            std::size_t length = entity.size();
            // A following semicolon is taken only if present, so "&eacute" and "&eacute;" both
            // become one character.
            if (at + length < text.size() && text[at + length] == ';') ++length;
            text.replace(at, length, 1, character);
            ++result.count;
        }
    }
    result.text = std::move(text);
    return result;
}

TEST(ConvertFromEntities, EqualsRestartingFromTheBeginningAfterEachReplacement) {
    const char* const pieces[] = {"&",    "&",   "amp",  ";",  "eacute", "Ccedil",
                                  "#14",  "6",   "#153", "#1", "76",     "AElig",
                                  "copy", "reg", "x",    " ",  "\xe9",   "ETH"};
    // The fixed seed makes the 3000 texts the same on every run. The pieces split entities and
    // digit runs across neighbours and stack ampersands.
    std::mt19937 engine(20261212);
    std::uniform_int_distribution<int> pick(0, std::size(pieces) - 1);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int i = 0; i < 24; ++i) text += pieces[pick(engine)];
        const EntityConversion expected = RestartingReverse(text);
        const EntityConversion actual = ConvertFromEntities(text);
        ASSERT_EQ(actual.text, expected.text) << text;
        ASSERT_EQ(actual.count, expected.count) << text;
    }
}

TEST(EntityRoundTrip, RestoresTheTextExceptTheKnownCases) {
    std::string everyByte;
    // Every byte from 1 to 255 is included, byte 0 being left out. The C cedilla is expected back
    // as "&Ccedil;" because it has no reverse pair.
    for (int code = 1; code <= 255; ++code) everyByte += static_cast<char>(code);
    std::string expected = everyByte;
    expected.replace(expected.find('\xc7'), 1, "&Ccedil;");

    const struct {
        const char* name;
        std::string text;
        std::string restored;
    } cases[] = {
        {"every byte (C cedilla stays an entity)", everyByte, expected},
        {"written entities collapse", "&amp; &#145;x&#148; &eacute;", "& 'x\" \xe9"},
    };
    // Entities already written in the text come back collapsed too, since the forward pass leaves
    // "&" alone.
    for (const auto& c : cases) {
        const EntityConversion there = ConvertToEntities(c.text);
        EXPECT_EQ(ConvertFromEntities(there.text).text, c.restored) << c.name;
    }
}

TEST(EntityConversion, StepsProgressEveryFewKilobytesAndStopsOnRequest) {
    const std::string text(100000, '\xe9');
    for (const bool reverse : {false, true}) {
        // For the reverse direction, the input is the forward result of 100000 converted bytes.
        // More than 5 steps and fewer than one per thousand input bytes means each step covers
        // over a kilobyte.
        const std::string input = reverse ? ConvertToEntities(text).text : text;
        test::FakeProgress progress;
        const EntityConversion done =
            reverse ? ConvertFromEntities(input, &progress) : ConvertToEntities(input, &progress);
        EXPECT_FALSE(done.stopped);
        EXPECT_GT(progress.steps, 5);
        EXPECT_LT(progress.steps, static_cast<int>(input.size() / 1000));

        // This sink stops at its third step: the conversion reports stopped and makes no further
        // step.
        test::FakeProgress stopping(3);
        const EntityConversion stopped =
            reverse ? ConvertFromEntities(input, &stopping) : ConvertToEntities(input, &stopping);
        EXPECT_TRUE(stopped.stopped);
        EXPECT_EQ(stopping.steps, 3);
    }
}

// A text whose bytes past the first `readable` cannot be read: touching them
// ends the process. Shows how far a conversion looked.
class GuardedText {
public:
    GuardedText(std::size_t readable, char fill) {
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        // Rounds up to whole pages, so 64 KB on 4096-byte pages stays 65536. Sixteen more pages
        // follow and are made unreadable after the fill.
        readable_ = (readable + page - 1) / page * page;
        size_ = readable_ + 16 * page;
        void* memory =
            mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // If the mapping fails, data_ stays null and ok() reports false.
        if (memory == MAP_FAILED) return;
        data_ = static_cast<char*>(memory);
        std::fill(data_, data_ + size_, fill);
        mprotect(data_ + readable_, size_ - readable_, PROT_NONE);
    }
    ~GuardedText() {
        if (data_) munmap(data_, size_);
    }
    GuardedText(const GuardedText&) = delete;
    GuardedText& operator=(const GuardedText&) = delete;
    bool ok() const { return data_ != nullptr; }
    // The view spans the protected pages too, so any read past readable_ faults.
    std::string_view text() const { return {data_, size_}; }

private:
    char* data_ = nullptr;
    std::size_t readable_ = 0, size_ = 0;
};

// With a progress sink each step covers a few kilobytes: the conversion must
// not look further ahead than that (a search for "&" to the end of the text
// at every step made 20 MB without "&" quadratic). Stopped at its first
// step, it may only have read the start of the text.
TEST(EntityConversionDeathTest, ProgressStepsLookOnlyAStepAhead) {
    // The threadsafe style runs the child by re-executing the test binary.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The 'a' fill holds no ampersand at all; the '&' fill makes every byte one.
    for (const char fill : {'a', '&'}) {
        // Exit code 2 marks a failed mapping and 3 a conversion that did not stop. A read of a
        // protected byte kills the child by a signal. Only exit code 0 passes.
        EXPECT_EXIT(
            {
                GuardedText guarded(64 * 1024, fill);
                if (!guarded.ok()) std::exit(2);
                for (const bool reverse : {false, true}) {
                    test::FakeProgress stopAtFirstStep(1);
                    const EntityConversion done =
                        reverse ? ConvertFromEntities(guarded.text(), &stopAtFirstStep)
                                : ConvertToEntities(guarded.text(), &stopAtFirstStep);
                    if (!done.stopped) std::exit(3);
                }
                std::exit(0);
            },
            testing::ExitedWithCode(0), "")
            << "fill " << fill;
    }
}

TEST(MakeIdentifier, DropsAccentsBlanksAndPunctuation) {
    // Each pair maps a field's text to the identifier expected from it.
    const std::pair<std::string, std::string> cases[] = {
        {"\xc9t\xe9 2000 / No\xebl", "Ete2000Noel"},
        {"top_frame-1", "top_frame1"},
        {"\xc6\xdf\xfe\xd0\xff\xd7\xf7", "AbbDy"},
        {"&#955; \xe9t\xe9&#26085;2", "ete2"}, // a field's Greek and CJK letters go whole
        {"&#233;&#x3BB;", "233x3BB"},          // references a user typed stay as text
        {"", ""},
    };
    for (const auto& [text, identifier] : cases) EXPECT_EQ(MakeIdentifier(text), identifier);
}

TEST(SpecialCharacters, EachCellInsertsAnEntityThatReadsBackAsItsCharacter) {
    const auto& cells = SpecialCharacters();
    // Cell 3 holds "&amp;", which the magnifier shows as "&&".
    EXPECT_EQ(cells[0].entity, "&#160;");
    EXPECT_EQ(cells[3].entity, "&amp;");
    EXPECT_EQ(MagnifierText(cells[3]), "&&");
    std::set<std::string_view> entities;
    for (const SpecialCharacter& cell : cells) {
        entities.insert(cell.entity);
        // The "tm" cell shows two characters, so it is checked apart from the single-character
        // cells.
        if (cell.shown == "tm") {
            EXPECT_EQ(cell.entity, "&#153;");
            continue;
        }
        ASSERT_EQ(cell.shown.size(), 1u);
        const char c = cell.shown[0];
        // The blank, "<", ">", the double quote and the C cedilla have no
        // reverse pair; every other cell converts back to what it shows.
        if (std::string_view(" <>\"\xc7").find(c) != std::string_view::npos) continue;
        EXPECT_EQ(ConvertFromEntities(cell.entity).text, cell.shown) << cell.entity;
    }
    // Equal sizes mean no entity appears in two cells.
    EXPECT_EQ(entities.size(), cells.size()); // no cell twice
}

} // namespace
} // namespace qm
