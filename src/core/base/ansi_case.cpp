/*
 * Changes letter case byte by byte in Windows-1252 text. In UTF-8 text it decodes each character,
 * maps it into Windows-1252, changes it there with the same byte functions and encodes it back.
 * The two Document functions pick between these paths from the document's encoding.
 */
#include "base/ansi_case.h"

#include "base/cp1252.h"
#include "base/utf8.h"

namespace qm {

char AnsiUpperChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
    // Accented lower-case bytes sit exactly 32 above their capitals, as ASCII letters do: 0xE0
    // becomes 0xC0. 0xF7 is excluded and kept as it is.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
    switch (u) {
    case 0x9A: return '\x8A';
    case 0x9C: return '\x8C';
    case 0x9E: return '\x8E';
    // 0xFF lies outside the shifted range, so its capital comes from this case table instead.
    case 0xFF: return '\x9F';
    default: return c;
    }
}

char AnsiLowerChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);
    switch (u) {
    case 0x8A: return '\x9A';
    case 0x8C: return '\x9C';
    case 0x8E: return '\x9E';
    case 0x9F: return '\xFF';
    default: return c;
    }
}

std::string AnsiUpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = AnsiUpperChar(c);
    return out;
}

std::string AnsiLowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = AnsiLowerChar(c);
    return out;
}

namespace {

// `change` is one of the two byte functions above, so both encodings follow the same case rules.
std::string Utf8CaseChange(std::string_view text, char (*change)(char)) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const int length = DecodeUtf8(text, i, code);
        const std::optional<unsigned char> byte =
            length > 0 ? UnicodeToCp1252(code) : std::nullopt;
        if (!byte) {
            // Not a Windows-1252 character (or a stray byte): kept as it is.
            const std::size_t next = length > 0 ? i + static_cast<std::size_t>(length) : i + 1;
            out.append(text.substr(i, next - i));
            i = next;
            continue;
        }
        const char changed = change(static_cast<char>(*byte));
        // Re-encodes the character of the changed byte. The loop then advances by the input
        // sequence's length, not by what was appended.
        AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(changed)));
        i += static_cast<std::size_t>(length);
    }
    return out;
}

} // namespace

std::string DocumentUpperCase(std::string_view text, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? Utf8CaseChange(text, AnsiUpperChar)
                                          : AnsiUpperCase(text);
}

std::string DocumentLowerCase(std::string_view text, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? Utf8CaseChange(text, AnsiLowerChar)
                                          : AnsiLowerCase(text);
}

} // namespace qm
