#include "base/unicode_letters.h"

#include "base/utf8.h"

namespace qm {

namespace {

// Pairs laid out as upper, lower, upper, lower... from `first` to `last`:
// `upperEven` says whether the upper case sits on the even code points.
struct AlternatingPairs {
    char32_t first;
    char32_t last;
    bool upperEven;
};

constexpr AlternatingPairs kAlternating[] = {
    // Latin Extended-A.
    {0x0100, 0x012F, true},
    {0x0132, 0x0137, true},
    {0x0139, 0x0148, false},
    {0x014A, 0x0177, true},
    {0x0179, 0x017E, false},
    // Latin Extended-B: the regular runs (pinyin tones, Livonian, Romanian...).
    {0x01CD, 0x01DC, false},
    {0x01DE, 0x01EF, true},
    {0x01F4, 0x01F5, true},
    {0x01F8, 0x021F, true},
    {0x0222, 0x0233, true},
    {0x0246, 0x024F, true},
    // Cyrillic.
    {0x0460, 0x0481, true},
    {0x048A, 0x04BF, true},
    {0x04C1, 0x04CE, false},
    {0x04D0, 0x052F, true},
    // Latin Extended Additional (Vietnamese, Welsh...).
    {0x1E00, 0x1E95, true},
    {0x1EA0, 0x1EFF, true},
};

// Lower-case ranges that sit at a fixed distance from their upper case.
struct ShiftedRange {
    char32_t first;
    char32_t last;
    char32_t shift;
};

constexpr ShiftedRange kShifted[] = {
    {0x00E0, 0x00F6, 0x20}, {0x00F8, 0x00FE, 0x20}, // Latin-1 but the division sign
    {0x03B1, 0x03C1, 0x20}, {0x03C3, 0x03CB, 0x20}, // Greek alpha..rho, sigma..upsilon with dialytika
    {0x03AD, 0x03AF, 0x25}, {0x03CD, 0x03CE, 0x3F}, // Greek with tonos
    {0x0430, 0x044F, 0x20}, {0x0450, 0x045F, 0x50}, // Cyrillic
};

struct Single {
    char32_t lower;
    char32_t upper;
};

constexpr Single kSingles[] = {
    {0x00B5, 0x039C},
    {0x00FF, 0x0178},
    {0x03AC, 0x0386},
    {0x03C2, 0x03A3},
    {0x03CC, 0x038C},
    {0x04CF, 0x04C0},
    // Latin Extended-B outside the regular runs, and the IPA letters whose
    // capitals live there (African alphabets: ɓ Ɓ, ɗ Ɗ, ɛ Ɛ, ŋ...).
    {0x0180, 0x0243},
    {0x0183, 0x0182},
    {0x0185, 0x0184},
    {0x0188, 0x0187},
    {0x018C, 0x018B},
    {0x0192, 0x0191},
    {0x0195, 0x01F6},
    {0x0199, 0x0198},
    {0x019A, 0x023D},
    {0x019E, 0x0220},
    {0x01A1, 0x01A0},
    {0x01A3, 0x01A2},
    {0x01A5, 0x01A4},
    {0x01A8, 0x01A7},
    {0x01AD, 0x01AC},
    {0x01B0, 0x01AF},
    {0x01B4, 0x01B3},
    {0x01B6, 0x01B5},
    {0x01B9, 0x01B8},
    {0x01BD, 0x01BC},
    {0x01BF, 0x01F7},
    {0x01DD, 0x018E},
    {0x023C, 0x023B},
    {0x0242, 0x0241},
    {0x0253, 0x0181},
    {0x0254, 0x0186},
    {0x0256, 0x0189},
    {0x0257, 0x018A},
    {0x0259, 0x018F},
    {0x025B, 0x0190},
    {0x0260, 0x0193},
    {0x0263, 0x0194},
    {0x0268, 0x0197},
    {0x0269, 0x0196},
    {0x026F, 0x019C},
    {0x0272, 0x019D},
    {0x0275, 0x019F},
    {0x0280, 0x01A6},
    {0x0283, 0x01A9},
    {0x0288, 0x01AE},
    {0x0289, 0x0244},
    {0x028A, 0x01B1},
    {0x028B, 0x01B2},
    {0x028C, 0x0245},
    {0x0292, 0x01B7},
    // The digraphs: the title case (ǅ) and the small one (ǆ) fold to the capital.
    {0x01C5, 0x01C4},
    {0x01C6, 0x01C4},
    {0x01C8, 0x01C7},
    {0x01C9, 0x01C7},
    {0x01CB, 0x01CA},
    {0x01CC, 0x01CA},
    {0x01F2, 0x01F1},
    {0x01F3, 0x01F1},
};

struct LetterRange {
    char32_t first;
    char32_t last;
};

constexpr LetterRange kLetters[] = {
    {0x00AA, 0x00AA}, {0x00B5, 0x00B5}, {0x00BA, 0x00BA}, {0x00C0, 0x00D6},
    {0x00D8, 0x00F6}, {0x00F8, 0x02AF}, {0x0300, 0x036F}, {0x0370, 0x0373},
    {0x0376, 0x037D}, {0x037F, 0x037F}, {0x0386, 0x0386}, {0x0388, 0x03FF},
    {0x0400, 0x0481}, {0x0483, 0x052F}, {0x0531, 0x0587}, {0x05D0, 0x05EA},
    {0x0620, 0x064A}, {0x1E00, 0x1FFF}, {0x3041, 0x30FF}, {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
};

} // namespace

char32_t SimpleUpperCase(char32_t code) {
    if (code < 0x80) return code >= 'a' && code <= 'z' ? code - 0x20 : code;
    for (const ShiftedRange& r : kShifted)
        if (code >= r.first && code <= r.last) return code - r.shift;
    for (const Single& s : kSingles)
        if (code == s.lower) return s.upper;
    for (const AlternatingPairs& p : kAlternating)
        if (code >= p.first && code <= p.last) {
            const bool even = code % 2 == 0;
            // The upper case comes first in each pair.
            return even == p.upperEven ? code : code - 1;
        }
    return code;
}

bool IsUnicodeLetter(char32_t code) {
    for (const LetterRange& r : kLetters)
        if (code >= r.first && code <= r.last) return true;
    return false;
}

std::string Utf8SearchFold(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size();) {
        const auto byte = static_cast<unsigned char>(out[i]);
        if (byte < 0x80) {
            if (byte >= 'a' && byte <= 'z') out[i] = static_cast<char>(byte - 0x20);
            ++i;
            continue;
        }
        char32_t code = 0;
        const int length = DecodeUtf8(out, i, code);
        if (length == 0) {
            ++i;
            continue;
        }
        const char32_t upper = SimpleUpperCase(code);
        if (upper != code) {
            std::string encoded;
            AppendUtf8(encoded, upper);
            if (encoded.size() == static_cast<std::size_t>(length))
                out.replace(i, encoded.size(), encoded);
        }
        i += static_cast<std::size_t>(length);
    }
    return out;
}

} // namespace qm
