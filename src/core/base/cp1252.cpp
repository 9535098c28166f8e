/*
 * Converts between Windows-1252 bytes and Unicode code points one byte or character at a time, and
 * builds whole-text UTF-8 conversions and a per-byte UTF-8 length on that. Only bytes 0x80..0x9F
 * go through the table; every other byte is its own code point.
 */
#include "base/cp1252.h"

#include "base/utf8.h"

#include <array>

namespace qm {

namespace {

// Unicode code points of the bytes 0x80..0x9F.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
    return byte;
}

std::optional<unsigned char> UnicodeToCp1252(char32_t code) {
    // Codes below 0x80 and in 0xA0..0xFF are their own byte. Anything else gets a linear scan of
    // the 32 table entries, and a match returns 0x80 plus its index.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<unsigned char>(code);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == code) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const int length = DecodeUtf8(text, i, code);
        // A zero length marks a malformed byte: it is copied as it stands and the scan moves on by
        // one.
        if (length == 0) {
            out += text[i++];
            continue;
        }
        i += static_cast<std::size_t>(length);
        if (auto byte = UnicodeToCp1252(code)) out += static_cast<char>(*byte);
        else out += "&#" + std::to_string(static_cast<unsigned long>(code)) + ";";
    }
    return out;
}

int Utf8LengthOfCp1252(unsigned char byte) {
    const char32_t code = Cp1252ToUnicode(byte);
    // Example: byte 0xE9 is code point 0xE9, which is below 0x800, so it takes 2 bytes.
    return code < 0x80 ? 1 : code < 0x800 ? 2 : 3;
}

} // namespace qm
