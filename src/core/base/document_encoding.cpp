/*
 * Decides how a document's bytes are encoded and keeps its HTML charset declaration in line with
 * that. One scanner, MetaCharsetNames, serves GuessEncoding's check of the first 4096 bytes and
 * the rewriting and inserting of declarations. ProgramTextIn turns the numeric references of
 * Windows-1252 program text back into characters for UTF-8 documents.
 */
#include "base/document_encoding.h"

#include "base/cp1252.h"
#include "base/utf8.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace qm {

namespace {

constexpr std::size_t kCharsetWindow = 4096;

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Only the text side is lowered, so `word` must be given in lower case. A word that would run past
// the end never matches.
bool StartsWithNoCase(std::string_view text, std::size_t pos, std::string_view word) {
    if (pos + word.size() > text.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (Lower(text[pos + i]) != word[i]) return false;
    return true;
}

bool IsCharsetNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' ||
           c == ':';
}

// Where a charset name stands in a text.
struct CharsetName {
    std::size_t pos;
    std::size_t length;
};

// The charset names of the meta tags in `window`. Both forms name the
// charset after the word "charset": the short form as an attribute, the long
// one inside the content attribute; blanks, "=" and quotes come between.
std::vector<CharsetName> MetaCharsetNames(std::string_view window) {
    std::vector<CharsetName> names;
    for (std::size_t open = window.find('<'); open != std::string_view::npos;
         open = window.find('<', open + 1)) {
        if (!StartsWithNoCase(window, open + 1, "meta")) continue;
        const std::size_t close = std::min(window.find('>', open), window.size());
        // The scan stops at the tag's '>' (or the window end when there is none), so a charset
        // outside the meta tag is never taken. Example: for <meta charset="UTF-8"> the name is the
        // five bytes UTF-8.
        for (std::size_t at = open; at + 7 <= close; ++at) {
            if (!StartsWithNoCase(window, at, "charset")) continue;
            std::size_t pos = at + 7;
            while (pos < close && std::isspace(static_cast<unsigned char>(window[pos]))) ++pos;
            if (pos >= close || window[pos] != '=') continue;
            ++pos;
            // Only spaces and quotes are skipped after '='. The name then runs over letters,
            // digits and - _ . : and stops at a closing quote or ';'.
            while (pos < close && (window[pos] == ' ' || window[pos] == '"' || window[pos] == '\''))
                ++pos;
            std::size_t end = pos;
            while (end < close && IsCharsetNameChar(window[end])) ++end;
            if (end > pos) names.push_back({pos, end - pos});
            at = end;
        }
    }
    return names;
}

// Accepts names of at most five characters that start with utf-8 or utf8 in any case, so a longer
// name beginning with utf-8 is refused.
bool IsUtf8Name(std::string_view name) {
    return name.size() <= 5 &&
           (StartsWithNoCase(name, 0, "utf-8") || StartsWithNoCase(name, 0, "utf8"));
}

} // namespace

bool DeclaresUtf8Charset(std::string_view bytes) {
    const std::string_view window = bytes.substr(0, std::min(bytes.size(), kCharsetWindow));
    for (const CharsetName& name : MetaCharsetNames(window))
        if (IsUtf8Name(window.substr(name.pos, name.length))) return true;
    return false;
}

std::string WithMetaCharset(std::string_view text, TextEncoding encoding) {
    // The head, or the part of the text where detection looks for a claim.
    std::size_t headEnd = std::string_view::npos;
    // The head ends at the first </head followed by a non-alphanumeric byte or by the text's end.
    // Without one, the window falls back to the first 4096 bytes.
    for (std::size_t at = text.find("</"); at != std::string_view::npos; at = text.find("</", at + 2))
        if (StartsWithNoCase(text, at + 2, "head") &&
            (at + 6 >= text.size() || !std::isalnum(static_cast<unsigned char>(text[at + 6])))) {
            headEnd = at;
            break;
        }
    const std::string_view window =
        text.substr(0, headEnd != std::string_view::npos ? headEnd : std::min(text.size(), kCharsetWindow));
    std::string out;
    std::size_t copied = 0;
    for (const CharsetName& name : MetaCharsetNames(window)) {
        const std::string_view value = window.substr(name.pos, name.length);
        // A UTF-8 page names utf-8 and nothing else; a Windows-1252 page no
        // longer names utf-8 (another 8-bit name is left as the author wrote it).
        const bool utf8 = IsUtf8Name(value);
        // Names that already agree are kept: a utf-8 name on a UTF-8 page, or any other name on a
        // Windows-1252 page. Example: iso-8859-1 is replaced on a UTF-8 page and stays on a
        // Windows-1252 page.
        if (encoding == TextEncoding::Utf8 ? utf8 : !utf8) continue;
        std::string replacement = encoding == TextEncoding::Utf8 ? "utf-8" : "windows-1252";
        // A name with no lower-case letter gets an upper-case replacement, so UTF-8 on a
        // Windows-1252 page becomes WINDOWS-1252.
        if (std::none_of(value.begin(), value.end(),
                         [](char c) { return std::islower(static_cast<unsigned char>(c)); }))
            for (char& c : replacement) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        out.append(text, copied, name.pos - copied);
        out += replacement;
        copied = name.pos + name.length;
    }
    out.append(text, copied);
    return out;
}

std::optional<std::string> WithUtf8MetaAdded(std::string_view text) {
    // Any meta charset in the first 4096 bytes, whatever it names, means nothing is added.
    if (!MetaCharsetNames(text.substr(0, std::min(text.size(), kCharsetWindow))).empty())
        return std::nullopt;
    for (std::size_t open = text.find('<'); open != std::string_view::npos;
         open = text.find('<', open + 1)) {
        // A '<head' followed by a name character, as in <header, is skipped.
        if (!StartsWithNoCase(text, open + 1, "head") ||
            (open + 5 < text.size() && IsCharsetNameChar(text[open + 5])))
            continue;
        const std::size_t close = text.find('>', open);
        if (close == std::string_view::npos) return std::nullopt;
        std::string out(text.substr(0, close + 1));
        out += "\r\n<meta charset=\"utf-8\">";
        out.append(text.substr(close + 1));
        return out;
    }
    return std::nullopt;
}

EncodingGuess GuessEncoding(std::string_view bytes) {
    EncodingGuess guess;
    // A valid file with a mark is UTF-8 with byteOrderMark set. Pure ASCII with no claim stays
    // Windows-1252 because it has no multi-byte character. A claim over invalid bytes returns the
    // default guess with only invalidUtf8Claim set.
    const bool marked = bytes.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark;
    const bool claimed = marked || DeclaresUtf8Charset(bytes);
    const Utf8Check check = CheckUtf8(bytes);
    if (claimed && !check.valid) {
        guess.invalidUtf8Claim = true;
        return guess;
    }
    if (claimed || (check.valid && check.hasMultiByte)) {
        guess.encoding = TextEncoding::Utf8;
        guess.byteOrderMark = marked;
    }
    return guess;
}

LineEndStyle GuessLineEndStyle(std::string_view bytes) {
    // Any CR gives CR LF, so mixed and lone-CR files come out CR LF. Only LF with no CR at all
    // gives LF, and text with no line end defaults to CR LF.
    if (bytes.find('\r') != std::string_view::npos) return LineEndStyle::CrLf;
    return bytes.find('\n') != std::string_view::npos ? LineEndStyle::Lf : LineEndStyle::CrLf;
}

std::string ConvertEncoding(std::string_view text, TextEncoding from, TextEncoding to) {
    if (from == to) return std::string(text);
    return to == TextEncoding::Utf8 ? Cp1252ToUtf8(text) : Utf8ToCp1252(text);
}

std::string ProgramTextIn(std::string_view programText, TextEncoding encoding) {
    if (encoding == TextEncoding::Windows1252) return std::string(programText);
    const std::string utf8 = Cp1252ToUtf8(programText);
    std::string out;
    out.reserve(utf8.size());
    std::size_t copied = 0;
    for (std::size_t at = utf8.find("&#"); at != std::string::npos; at = utf8.find("&#", at + 1)) {
        std::size_t end = at + 2;
        char32_t code = 0;
        // At most seven digits and no leading zero: the form FromQ writes.
        while (end < utf8.size() && end - at < 9 && utf8[end] >= '0' && utf8[end] <= '9')
            code = code * 10 + static_cast<char32_t>(utf8[end++] - '0');
        // A reference is accepted only with at least one digit, no leading zero and a ';' right
        // after the digits. With seven digits at most, the code cannot overflow.
        const bool decimal = end > at + 2 && utf8[at + 2] != '0' && end < utf8.size() &&
                             utf8[end] == ';';
        // "&#128;" to "&#159;" name Windows-1252 characters in HTML, not the
        // C1 controls of those numbers: they stay references.
        const bool character = code >= 0xA0 && code <= 0x10FFFF &&
                               !(code >= 0xD800 && code <= 0xDFFF);
        // Characters that Windows-1252 has a byte for are skipped too, so &#233; stays as written.
        // Example: &#955; becomes the two-byte UTF-8 character 955, and copying resumes after its
        // ';'.
        if (!decimal || !character || UnicodeToCp1252(code)) continue;
        out.append(utf8, copied, at - copied);
        AppendUtf8(out, code);
        copied = end + 1;
    }
    out.append(utf8, copied);
    return out;
}

int CountCharactersWithoutCp1252(std::string_view utf8) {
    int count = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t code = 0;
        const int length = DecodeUtf8(utf8, i, code);
        // Only multi-byte characters are counted. Single bytes, including malformed ones stepped
        // over one at a time, keep their own byte in a Windows-1252 conversion.
        if (length > 1 && !UnicodeToCp1252(code)) ++count;
        i += static_cast<std::size_t>(length > 0 ? length : 1);
    }
    return count;
}

std::string_view EncodingName(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? "UTF-8" : "Windows-1252";
}

std::string_view LineEndStyleName(LineEndStyle style) {
    return style == LineEndStyle::Lf ? "LF" : "CR LF";
}

} // namespace qm
