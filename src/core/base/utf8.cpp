/*
 * Decodes, encodes and steps over UTF-8 by byte offset, with DecodeUtf8 as the one validator that
 * the stepping and checking functions build on. A malformed byte makes DecodeUtf8 return 0, and
 * each caller then treats that byte as one character.
 */
#include "base/utf8.h"

#include "base/byte_words.h"

namespace qm {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

} // namespace

int DecodeUtf8(std::string_view text, std::size_t pos, char32_t& code) {
    if (pos >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[pos]);
    int length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    if (pos + static_cast<std::size_t>(length) > text.size()) return 0;
    for (int k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(k)]);
        if (!IsContinuation(byte)) return 0;
        value = (value << 6) | (byte & 0x3F);
    }
    // Indexed by length, each entry is the least value that length may carry. So E0 80 80, which
    // decodes to 0, is rejected as overlong.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    code = value;
    return length;
}

// Example: U+00E9 is below 0x800, so it becomes two bytes, 0xC3 (0xC0|0x03) and 0xA9 (0x80|0x29).
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::size_t NextUtf8Boundary(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return text.size();
    char32_t code = 0;
    const int length = DecodeUtf8(text, pos, code);
    return pos + static_cast<std::size_t>(length > 0 ? length : 1);
}

std::size_t PreviousUtf8Boundary(std::string_view text, std::size_t pos) {
    if (pos == 0) return 0;
    if (pos > text.size()) pos = text.size();
    // A sequence is at most four bytes: look back for the lead whose
    // sequence ends exactly here.
    for (std::size_t back = 2; back <= 4 && back <= pos; ++back) {
        char32_t code = 0;
        if (DecodeUtf8(text, pos - back, code) == static_cast<int>(back)) return pos - back;
    }
    return pos - 1;
}

std::size_t Utf8CharacterStart(std::string_view text, std::size_t pos) {
    if (pos == 0 || pos >= text.size()) return pos;
    // pos lies inside a sequence when one that starts 1 to 3 bytes earlier is longer than that
    // distance. A length equal to the distance ends exactly at pos, so pos is already a start.
    for (std::size_t back = 1; back <= 3 && back <= pos; ++back) {
        char32_t code = 0;
        if (DecodeUtf8(text, pos - back, code) > static_cast<int>(back)) return pos - back;
    }
    return pos;
}

bool IsUtf8Boundary(std::string_view text, std::size_t pos) {
    return Utf8CharacterStart(text, pos) == pos;
}

Utf8Check CheckUtf8(std::string_view text) {
    Utf8Check check;
    for (std::size_t i = 0; i < text.size();) {
        if constexpr (byte_words::kUsable) {
            // Runs of ASCII, most of a page, are passed eight bytes at a time.
            if (i + 8 <= text.size() &&
                (byte_words::Load(text.data() + i) & byte_words::kHighBits) == 0) {
                i += 8;
                continue;
            }
        }
        // When the eight-byte test fails, the bytes are taken one at a time, so a non-ASCII byte
        // among those eight is still decoded.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t code = 0;
        const int length = DecodeUtf8(text, i, code);
        // Stops at the first malformed sequence, so hasMultiByte reports only what came before it.
        if (length == 0) {
            check.valid = false;
            return check;
        }
        check.hasMultiByte = true;
        i += static_cast<std::size_t>(length);
    }
    return check;
}

} // namespace qm
