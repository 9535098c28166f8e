/*
 * Tests how a document's bytes become editor text and back. It covers guessing UTF-8 or
 * Windows-1252 from raw bytes, stepping over UTF-8 sequences, converting between the two
 * encodings, and moving dialog text into and out of a document. The round-trip tests read a file
 * with ReadDocumentFile and keep the format it reports. They then hand that same format to
 * SaveDocumentText, so what a save writes depends on what the read detected. Each table-driven
 * loop streams the case name into its expectations, so a failure names its row.
 */
#include "editor/document_file.h"
#include "temp_folder.h"
#include "base/document_encoding.h"
#include "base/mixed_line_ends.h"
#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

using test::TempFolder;

// The rows show which rule wins. A byte order mark or a UTF-8 meta claim picks UTF-8 only when the
// remaining bytes decode as UTF-8; otherwise the guess falls back to Windows-1252, reports no mark
// and sets invalidUtf8Claim. Valid multi-byte sequences alone also pick UTF-8, while pure ASCII
// without a claim, and a claim naming another charset, give Windows-1252. A meta tag beginning
// after the first 4096 bytes is not seen.
TEST(GuessEncoding, FirstRuleThatAppliesWins) {
    const struct {
        const char* name;
        std::string bytes;
        TextEncoding encoding;
        bool mark;
        // Expected to be true only for the two rows whose mark or meta claims UTF-8 while the
        // bytes that follow are not valid UTF-8.
        bool invalidClaim;
    } cases[] = {
        {"mark", "\xEF\xBB\xBFplain", TextEncoding::Utf8, true, false},
        {"meta charset, ascii only", "<META Charset=\"UTF-8\">plain", TextEncoding::Utf8, false,
         false},
        {"http-equiv form", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">",
         TextEncoding::Utf8, false, false},
        {"other charset, ascii", "<meta charset=\"iso-8859-1\">plain", TextEncoding::Windows1252,
         false, false},
        {"valid multi-byte", "caf\xc3\xa9 \xce\xb1 \xe4\xb8\xad", TextEncoding::Utf8, false, false},
        {"ascii only", "<p>plain</p>", TextEncoding::Windows1252, false, false},
        {"cp1252 high bytes", "\x80\x93\xe9t\xe9", TextEncoding::Windows1252, false, false},
        {"overlong is not utf-8", "\xc0\xaf", TextEncoding::Windows1252, false, false},
        {"surrogate is not utf-8", "\xed\xa0\x80", TextEncoding::Windows1252, false, false},
        {"mark but invalid", "\xEF\xBB\xBF\xe9t\xe9", TextEncoding::Windows1252, false, true},
        {"meta but invalid", "<meta charset=utf-8>\xe9", TextEncoding::Windows1252, false, true},
        {"meta after 4 KB ignored", std::string(4096, ' ') + "<meta charset=utf-8>",
         TextEncoding::Windows1252, false, false},
    };
    for (const auto& c : cases) {
        const EncodingGuess guess = GuessEncoding(c.bytes);
        EXPECT_EQ(guess.encoding, c.encoding) << c.name;
        EXPECT_EQ(guess.byteOrderMark, c.mark) << c.name;
        EXPECT_EQ(guess.invalidUtf8Claim, c.invalidClaim) << c.name;
    }
}

TEST(Utf8Steps, StepOverWholeSequencesAndSingleBadBytes) {
    // a, é (2), α... CJK (3), emoji (4), a stray continuation byte, b
    const std::string text = "a\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80\x80" "b";
    // Start offset of each character: 0 for the one-byte a, then 1 (two bytes), 3 (three bytes), 6
    // (four bytes), 10 for the stray byte taken as a one-byte step, 11 for b and 12 for the end of
    // the text.
    const std::vector<std::size_t> boundaries = {0, 1, 3, 6, 10, 11, 12};
    // Each adjacent pair is checked in both directions, so Next and Previous must agree on the
    // stray byte: a single step from 10 to 11 and back.
    for (std::size_t i = 0; i + 1 < boundaries.size(); ++i) {
        EXPECT_EQ(NextUtf8Boundary(text, boundaries[i]), boundaries[i + 1]) << i;
        EXPECT_EQ(PreviousUtf8Boundary(text, boundaries[i + 1]), boundaries[i]) << i;
    }
    // Every offset up to and including text.size() is checked, so offsets inside a sequence, such
    // as 2, 4, 5, 7, 8 and 9, must report false.
    for (std::size_t pos = 0; pos <= text.size(); ++pos) {
        const bool listed =
            std::find(boundaries.begin(), boundaries.end(), pos) != boundaries.end();
        EXPECT_EQ(IsUtf8Boundary(text, pos), listed || pos == text.size()) << pos;
    }
    // One code point per encoded length, from one to four bytes; DecodeUtf8 must return the number
    // of bytes it consumed, which is exactly what AppendUtf8 wrote.
    for (char32_t code : {U'a', U'\u00e9', U'\u4e2d', U'\U0001F600'}) {
        std::string encoded;
        AppendUtf8(encoded, code);
        char32_t decoded = 0;
        EXPECT_EQ(DecodeUtf8(encoded, 0, decoded), static_cast<int>(encoded.size()));
        EXPECT_EQ(decoded, code);
    }
}

// Each file is read, its detected format is compared, and the unchanged text is saved with that
// format. The result must match the original byte for byte, even though the buffer holds CR LF
// line ends and no mark. In the invalid-claim row the mark flag is false, so the mark bytes are
// kept as ordinary Windows-1252 text. Mixed line ends and a file with no line end both report
// CrLf, yet both still come back unchanged.
TEST(DocumentFileFormat, OpenedAndSavedUnchangedIsByteIdentical) {
    const struct {
        const char* name;
        std::string bytes;
        std::string saved; // empty: the same bytes
        DocumentFormat format;
    } cases[] = {
        {"utf-8 with mark, crlf", "\xEF\xBB\xBF<p>caf\xc3\xa9</p>\r\n", "",
         {TextEncoding::Utf8, true, LineEndStyle::CrLf}},
        {"utf-8 without mark, lf", "<p>\xce\xb1\xce\xb2 \xe4\xb8\xad</p>\n<p>x</p>\n", "",
         {TextEncoding::Utf8, false, LineEndStyle::Lf}},
        {"meta charset, ascii, lf", "<meta charset=\"utf-8\">\n<p>x</p>\n", "",
         {TextEncoding::Utf8, false, LineEndStyle::Lf}},
        {"cp1252 lf", "\xe9t\xe9\n", "", {TextEncoding::Windows1252, false, LineEndStyle::Lf}},
        {"cp1252 with 0x80-0x9f, crlf", "\x80\x85\x93\x9f\r\n\xe9", "",
         {TextEncoding::Windows1252, false, LineEndStyle::CrLf}},
        {"invalid utf-8 claim keeps every byte", "\xEF\xBB\xBF<meta charset=utf-8>\xe9\r\n", "",
         {TextEncoding::Windows1252, false, LineEndStyle::CrLf}},
        {"mixed line ends", "a\r\nb\nc\rd\n", "",
         {TextEncoding::Windows1252, false, LineEndStyle::CrLf}},
        {"no line end", "x", "", {TextEncoding::Windows1252, false, LineEndStyle::CrLf}},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        const std::string path = folder.Write("page.html", c.bytes);
        const auto content = ReadDocumentFile(path);
        ASSERT_TRUE(content) << c.name;
        EXPECT_EQ(content->format, c.format) << c.name;
        // false asks for no backup, so only page.html is rewritten for each row.
        ASSERT_TRUE(SaveDocumentText(path, content->text, false, content->format).ok) << c.name;
        EXPECT_EQ(folder.Read("page.html"), c.saved.empty() ? c.bytes : c.saved) << c.name;
    }
}

// The file has a mark and LF line ends, but the buffer holds CR LF and no mark. After one
// character is replaced by a two-byte sequence, the save must restore the mark and the LF ends and
// differ from the original only in the edited bytes.
TEST(DocumentFileFormat, OneEditChangesOnlyTheEditedBytes) {
    TempFolder folder;
    const std::string bytes = "\xEF\xBB\xBF<p>\xc3\xa9t\xc3\xa9</p>\n<p>\xe4\xb8\xad</p>\n";
    const std::string path = folder.Write("page.html", bytes);
    auto content = ReadDocumentFile(path);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->text, "<p>\xc3\xa9t\xc3\xa9</p>\r\n<p>\xe4\xb8\xad</p>\r\n");
    // The first 't' lies inside the first paragraph, because nothing before it in the buffer
    // contains that letter.
    content->text.replace(content->text.find("t"), 1, "\xce\xb1");
    ASSERT_TRUE(SaveDocumentText(path, content->text, false, content->format).ok);
    EXPECT_EQ(folder.Read("page.html"),
              "\xEF\xBB\xBF<p>\xc3\xa9\xce\xb1\xc3\xa9</p>\n<p>\xe4\xb8\xad</p>\n");
}

// A file with mixed line ends: unchanged lines keep their own line end,
// an edit inside a line changes only its bytes, new lines get CR LF.
TEST(DocumentFileFormat, MixedLineEndsStayOnUnchangedLines) {
    // A mark followed by CR LF, LF, a lone CR, LF and a last line with no line end.
    const std::string bytes = "\xEF\xBB\xBFone\r\ntwo\nthree\rfour\nfive";
    const struct {
        const char* name;
        std::string from, to; // one edit of the buffer's text
        std::string saved;
    } cases[] = {
        {"edit inside a line", "two", "2", "\xEF\xBB\xBFone\r\n2\nthree\rfour\nfive"},
        {"edit of the first and last lines", "one\r\ntwo\r\nthree\r\nfour\r\nfive",
         "1\r\ntwo\r\nthree\r\nfour\r\n5", "\xEF\xBB\xBF" "1\r\ntwo\nthree\rfour\n5"},
        {"new line", "three\r\n", "three\r\nnew\r\n",
         "\xEF\xBB\xBFone\r\ntwo\nthree\rnew\r\nfour\nfive"},
        {"line removed", "two\r\n", "", "\xEF\xBB\xBFone\r\nthree\rfour\nfive"},
        {"line end added at the end", "five", "five\r\n",
         "\xEF\xBB\xBFone\r\ntwo\nthree\rfour\nfive\r\n"},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        const std::string path = folder.Write("mixed.html", bytes);
        auto content = ReadDocumentFile(path);
        ASSERT_TRUE(content) << c.name;
        // c.from is searched for in the buffer text, where every line end is CR LF. The second row
        // therefore replaces the whole text, yet the saved file still keeps the middle lines' own
        // ends: LF, CR, LF. The "new line" row shows the inserted line taking CR LF while "three"
        // keeps its lone CR.
        const std::size_t at = content->text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.name;
        content->text.replace(at, c.from.size(), c.to);
        ASSERT_TRUE(SaveDocumentText(path, content->text, false, content->format).ok) << c.name;
        EXPECT_EQ(folder.Read("mixed.html"), c.saved) << c.name;
    }
    // Uniform CR LF or uniform LF is not mixed; one CR and one LF in the same text is.
    EXPECT_FALSE(HasMixedLineEnds("a\r\nb\r\n"));
    EXPECT_FALSE(HasMixedLineEnds("a\nb\n"));
    EXPECT_TRUE(HasMixedLineEnds("a\rb\n"));
}

// Windows-1252 to UTF-8 maps every byte, including 0x80 from the 0x80–0x9F range, to a multi-byte
// sequence. The reverse direction writes a decimal "&#N;" reference for a character Windows-1252
// lacks. Of the four characters in the last call, two have no Windows-1252 byte, so the count is
// 2.
TEST(ConvertEncoding, BothWaysWithReferencesForMissingCharacters) {
    EXPECT_EQ(ConvertEncoding("\x80\xe9", TextEncoding::Windows1252, TextEncoding::Utf8),
              "\xe2\x82\xac\xc3\xa9");
    EXPECT_EQ(ConvertEncoding("\xe2\x82\xac\xc3\xa9\xce\xb1", TextEncoding::Utf8,
                              TextEncoding::Windows1252),
              "\x80\xe9&#945;");
    EXPECT_EQ(CountCharactersWithoutCp1252("\xe2\x82\xac\xc3\xa9\xce\xb1\xe4\xb8\xad"), 2);
}

// Dialog text (Windows-1252, "&#N;" for what it lacks) entering a document:
// unchanged in a Windows-1252 one; in a UTF-8 one the references a field made
// become characters and nothing else changes.
TEST(ProgramText, EntersEachEncodingAsTyped) {
    // The Windows-1252 target always returns the dialog text unchanged. For UTF-8, only a
    // well-formed decimal reference to a character that Windows-1252 lacks becomes that character.
    // References to Windows-1252 or ASCII characters stay, as do the 128–159 range, hex, leading
    // zeros, a missing or empty number, and out-of-range or surrogate values. A bare '&' just
    // before a reference does not stop that reference from being turned into a character.
    const struct {
        const char* name;
        std::string program;
        std::string utf8;
    } cases[] = {
        {"Windows-1252 letters", "\xe9t\xe9 \x80", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac"},
        {"references of missing characters", "&#955;&#20013;&#128512;",
         "\xce\xbb\xe4\xb8\xad\xf0\x9f\x98\x80"},
        {"a Windows-1252 character's reference stays", "&#233;&#8364;", "&#233;&#8364;"},
        {"markup and ASCII references stay", "&#60;&#38;&lt;", "&#60;&#38;&lt;"},
        {"128 to 159 name Windows-1252 characters", "&#153;&#157;", "&#153;&#157;"},
        {"other forms stay", "&#x3BB;&#0955;&#955 &#;&#9999999;&#55296;",
         "&#x3BB;&#0955;&#955 &#;&#9999999;&#55296;"},
        {"reference at the end and amp before", "&&#955;", "&\xce\xbb"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProgramTextIn(c.program, TextEncoding::Windows1252), c.program) << c.name;
        EXPECT_EQ(ProgramTextIn(c.program, TextEncoding::Utf8), c.utf8) << c.name;
    }
    // A UTF-8 document's text read for a dialog and written back is the same.
    const std::string page = "<A TITLE=\"\xc3\xa9\xce\xbb\xe4\xb8\xad\">x</A>";
    // ProgramTextOf is the reverse direction: a UTF-8 document's text becomes Windows-1252 bytes
    // plus references for what Windows-1252 lacks, and feeding that back through ProgramTextIn
    // restores the page.
    EXPECT_EQ(ProgramTextOf(page, TextEncoding::Utf8), "<A TITLE=\"\xe9&#955;&#20013;\">x</A>");
    EXPECT_EQ(ProgramTextIn(ProgramTextOf(page, TextEncoding::Utf8), TextEncoding::Utf8), page);
}

} // namespace
} // namespace qm
