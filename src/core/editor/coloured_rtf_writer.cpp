#include "editor/class_scanner.h"
#include "editor/coloured_rtf.h"
#include "platform/progress.h"
#include "base/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace qm {

namespace {

std::string ColourEntry(ColourValue c) {
    return "\\red" + std::to_string(RedOf(c)) + "\\green" + std::to_string(GreenOf(c)) +
           "\\blue" + std::to_string(BlueOf(c)) + ";";
}

// Bytes that end a plain run in each class: the characters that are escaped
// or dropped in every class, plus the ones that may change the class.
struct StopTables {
    std::array<std::array<bool, 256>, 3> stops{};
    StopTables() {
        for (auto& table : stops)
            for (unsigned char c : {'\r', '\n', '\\', '{', '}'}) table[c] = true;
        stops[int(CharClass::Text)]['<'] = true;
        stops[int(CharClass::Tag)]['<'] = true;
        stops[int(CharClass::Tag)]['>'] = true;
        stops[int(CharClass::Comment)]['-'] = true;
    }
};

const StopTables kStops;

// Appends a name as RTF text: a "\", "{" or "}" would otherwise start a
// control word or a group, and a brace in a font name made the reader take
// the rest of the page for part of the font table.
void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        if (c == '\\' || c == '{' || c == '}') out += '\\';
        out += c;
    }
}

// UTF-8 text as RTF: ASCII as it is, every other character as \uN? (N the
// signed 16-bit code unit, a character beyond U+FFFF as its two
// surrogates), a malformed byte as \'hh.
void AppendUtf8AsRtf(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++i;
            continue;
        }
        char32_t code = 0;
        const int length = DecodeUtf8(text, i, code);
        if (length == 0) {
            out += "\\'";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
            ++i;
            continue;
        }
        const auto unit = [&out](char32_t u) {
            out += "\\u" + std::to_string(static_cast<std::int16_t>(static_cast<std::uint16_t>(u))) + "?";
        };
        if (code > 0xFFFF) {
            unit(0xD800 + ((code - 0x10000) >> 10));
            unit(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            unit(code);
        }
        i += static_cast<std::size_t>(length);
    }
}

std::string StyleSuffix(ClassStyle style) {
    std::string s;
    if (style.bold) s += "\\b ";
    if (style.italic) s += "\\i ";
    return s.empty() ? " " : s;
}

} // namespace

std::string SizeProgressCaption(long long bytes) {
    return "  " + std::to_string(bytes) + " octets.";
}

std::string RtfRunHeader(CharClass cls, const DisplayStyles& styles) {
    const std::string start = "\\plain\\f2\\fs" + std::to_string(styles.fontSize * 2);
    switch (cls) {
    case CharClass::Tag: return start + "\\cf2" + StyleSuffix(styles.tagStyle);
    case CharClass::Comment: return start + "\\cf1" + StyleSuffix(styles.commentStyle);
    default: return start + "\\cf0 ";
    }
}

std::optional<ColouredRtf> BuildColouredRtf(std::string_view text, CharClass start,
                                            const DisplayStyles& styles, Progress* progress,
                                            TextEncoding encoding) {
    const bool utf8 = encoding == TextEncoding::Utf8;
    const std::string textHeader = RtfRunHeader(CharClass::Text, styles);
    const std::string tagHeader = RtfRunHeader(CharClass::Tag, styles);
    const std::string commentHeader = RtfRunHeader(CharClass::Comment, styles);
    auto headerOf = [&](CharClass cls) -> const std::string& {
        return cls == CharClass::Tag ? tagHeader
               : cls == CharClass::Comment ? commentHeader
                                           : textHeader;
    };

    ColouredRtf result;
    std::string& out = result.rtf;
    const auto appendText = [&](std::size_t from, std::size_t length) {
        if (utf8)
            AppendUtf8AsRtf(out, text.substr(from, length));
        else
            out.append(text.data() + from, length);
    };
    // Markup-rich pages come out about two and a half times their size.
    out.reserve(text.size() * 3 + 512);
    out += "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}"
           "{\\f1\\froman\\fcharset2 Symbol;}{\\f2\\fmodern ";
    AppendEscaped(out, styles.fontName);
    out += ";}{\\f3\\fswiss\\fcharset1 Arial;}}{\\colortbl";
    out += ColourEntry(styles.textColour);
    out += ColourEntry(styles.commentColour);
    out += ColourEntry(styles.tagColour);
    out += "}\\pard";
    result.endClass = start;
    if (text.empty()) return result;

    // The opening header names the class of the first run; a text that
    // starts in class text with "<" therefore gets its header twice.
    if (start == CharClass::Text && !text.empty() && text[0] == '<') {
        out += text.size() < 4                ? tagHeader
               : text.substr(0, 4) == "<!--" ? commentHeader
                                              : tagHeader;
    } else {
        out += headerOf(start);
    }

    const long long length = static_cast<long long>(text.size());
    if (progress) progress->Begin(SizeProgressCaption(length), length);
    long long nextStep = 1024;

    CharClass state = start;
    std::size_t i = 0;
    while (i < text.size()) {
        if (progress && static_cast<long long>(i) >= nextStep) {
            nextStep = static_cast<long long>(i) + 1024;
            if (!progress->Step(static_cast<long long>(i))) {
                progress->End();
                return std::nullopt;
            }
        }
        // Copy the plain run up to the next byte that needs attention.
        const auto& stop = kStops.stops[int(state)];
        std::size_t limit =
            progress ? std::min(text.size(), static_cast<std::size_t>(nextStep)) : text.size();
        // A UTF-8 character is never cut in two by a progress step.
        while (utf8 && limit < text.size() && !IsUtf8Boundary(text, limit)) ++limit;
        std::size_t j = i;
        while (j < limit && !stop[static_cast<unsigned char>(text[j])]) ++j;
        appendText(i, j - i);
        i = j;
        if (i >= text.size()) break;
        if (i == limit && limit < text.size()) continue;

        switch (text[i]) {
        case '\r': ++i; continue;
        case '\n': out += "\\par "; ++i; continue;
        case '\\': out += "\\\\"; ++i; continue;
        case '{': out += "\\{"; ++i; continue;
        case '}': out += "\\}"; ++i; continue;
        default: break;
        }
        const ScanToken token = ScanTokenAt(text, i, state);
        if (token.cls != state) out += headerOf(token.cls);
        appendText(i, token.length);
        if (token.after != token.cls) out += headerOf(token.after);
        i += token.length;
        state = token.after;
    }
    out += textHeader;
    out += "}";
    result.endClass = state;
    if (progress) progress->End();
    return result;
}

} // namespace qm
