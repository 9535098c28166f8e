#include "text/entities.h"

#include "platform/progress.h"
#include "base/cp1252.h"
#include "text/document_search.h"
#include "base/utf8.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace qm {

namespace {

// Names of the Latin-1 letters 192..255; the multiplication (215) and
// division (247) signs have no entry.
constexpr std::array<std::string_view, 64> kLetterNames = {
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig", "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc", "Iuml",
    "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",  "",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN", "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig", "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc", "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",  "",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn", "yuml",
};

bool HasNumericEntity(unsigned code) {
    return code == 153 || (code >= 161 && code <= 168) || code == 170 || code == 171 ||
           (code >= 176 && code <= 191);
}

// The forward table, built once: entity text per byte, empty when none.
struct ForwardTable {
    std::array<std::string, 256> entity;
    ForwardTable() {
        for (unsigned code = 192; code <= 255; ++code) {
            const std::string_view name = kLetterNames[code - 192];
            if (!name.empty()) entity[code] = "&" + std::string(name) + ";";
        }
        entity[169] = "&copy;";
        entity[174] = "&reg;";
        for (unsigned code = 128; code < 256; ++code)
            if (HasNumericEntity(code)) entity[code] = "&#" + std::to_string(code) + ";";
    }
};

const ForwardTable& Forward() {
    static const ForwardTable table;
    return table;
}

bool StartsWith(std::string_view text, std::size_t at, std::string_view what) {
    return text.size() >= at + what.size() && text.compare(at, what.size(), what) == 0;
}

constexpr std::size_t kProgressStride = 4096;

// Steps the progress at most once per stride; false when asked to stop.
class ProgressTicker {
public:
    explicit ProgressTicker(Progress* progress) : progress_(progress) {}
    bool Tick(std::size_t position) {
        if (!progress_ || position < next_) return true;
        next_ = position + kProgressStride;
        return progress_->Step(static_cast<long long>(position));
    }

private:
    Progress* progress_;
    std::size_t next_ = kProgressStride;
};

// The reverse table without "&amp" (handled apart because its result can
// start another entity): the name after "&" and the character it stands for.
struct ReverseEntry {
    std::string_view name;
    char character;
};

struct ReverseTable {
    // Entries grouped by the first character of their name so that a lookup
    // at an "&" only tries the few names that can match there.
    std::array<std::vector<ReverseEntry>, 128> byFirst;
    // Storage of the numeric names ("#153"), indexed by code.
    std::array<std::string, 256> numericNames;
    ReverseTable() {
        auto add = [this](std::string_view name, unsigned code) {
            byFirst[static_cast<unsigned char>(name[0])].push_back({name, static_cast<char>(code)});
        };
        for (unsigned code = 192; code <= 255; ++code) {
            const std::string_view name = kLetterNames[code - 192];
            if (!name.empty() && name != "Ccedil") add(name, code);
        }
        add("reg", 174);
        add("copy", 169);
        for (unsigned code = 145; code <= 148; ++code) {
            numericNames[code] = "#" + std::to_string(code);
            add(numericNames[code], code <= 146 ? '\'' : '"');
        }
        for (unsigned code = 128; code < 256; ++code) {
            if (!HasNumericEntity(code)) continue;
            numericNames[code] = "#" + std::to_string(code);
            add(numericNames[code], code);
        }
    }
};

const ReverseTable& Reverse() {
    static const ReverseTable table;
    return table;
}

// The entry whose name starts at `at`, or null. No name of the table is the
// start of another, so at most one can match.
const ReverseEntry* MatchEntity(std::string_view text, std::size_t at) {
    if (at >= text.size()) return nullptr;
    const auto first = static_cast<unsigned char>(text[at]);
    if (first >= 128) return nullptr;
    for (const ReverseEntry& entry : Reverse().byFirst[first])
        if (StartsWith(text, at, entry.name)) return &entry;
    return nullptr;
}

} // namespace

std::string_view EntityForChar(char c) {
    return Forward().entity[static_cast<unsigned char>(c)];
}

EntityConversion ConvertToEntities(std::string_view text, Progress* progress,
                                   TextEncoding encoding) {
    const bool utf8 = encoding == TextEncoding::Utf8;
    enum class Mode { Normal, Comment, Example };
    const ForwardTable& table = Forward();
    EntityConversion result;
    std::string& out = result.text;
    out.reserve(text.size() + text.size() / 8);
    ProgressTicker ticker(progress);
    Mode mode = Mode::Normal;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!ticker.Tick(i)) {
            result.stopped = true;
            return result;
        }
        const char c = text[i];
        // A comment or example block is entered only with at least four
        // characters after its "<", and a comment is left only when text
        // follows its "-->"; inside one, only its own end is looked for.
        if (mode == Mode::Normal && c == '<' && text.size() - i > 4) {
            const char* opener = StartsWith(text, i, "<!--")   ? "<!--"
                                 : StartsWith(text, i, "<XMP") ? "<XMP"
                                                               : nullptr;
            if (opener) {
                mode = opener[1] == '!' ? Mode::Comment : Mode::Example;
                out += opener;
                i += 4;
                continue;
            }
        } else if (mode == Mode::Comment && c == '-' && StartsWith(text, i, "-->") &&
                   text.size() - i > 3) {
            mode = Mode::Normal;
            out += "-->";
            i += 3;
            continue;
        } else if (mode == Mode::Example && c == '<' && StartsWith(text, i, "</XMP>")) {
            mode = Mode::Normal;
            out += "</XMP>";
            i += 6;
            continue;
        }
        // One character: a byte, or a whole UTF-8 sequence standing for
        // the Windows-1252 character of the same code.
        std::size_t length = 1;
        unsigned char byte = static_cast<unsigned char>(c);
        if (utf8 && byte >= 0x80) {
            byte = 0; // no entity unless Windows-1252 has the character
            char32_t code = 0;
            const int decoded = DecodeUtf8(text, i, code);
            if (decoded > 0) {
                length = static_cast<std::size_t>(decoded);
                if (const auto known = UnicodeToCp1252(code)) byte = *known;
            }
        }
        const std::string& entity = table.entity[byte];
        if (mode == Mode::Normal && !entity.empty()) {
            out += entity;
            ++result.count;
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return result;
}

EntityConversion ConvertFromEntities(std::string_view text, Progress* progress,
                                     TextEncoding encoding) {
    // Equals applying each pair in turn, always replacing the first
    // occurrence in the whole text and starting again: replacing "&amp" can
    // only form a new entity at its own "&", and every other replacement
    // puts a character that belongs to no entity, so one left-to-right pass
    // gives the same text and the same count.
    EntityConversion result;
    std::string& out = result.text;
    out.reserve(text.size());
    ProgressTicker ticker(progress);
    std::size_t i = 0;
    while (i < text.size()) {
        if (!ticker.Tick(i)) {
            result.stopped = true;
            return result;
        }
        // Copy up to the next "&", but no further than the next progress
        // step: the search itself stops there too, or a long text without
        // "&" would be searched to its end at every step.
        const std::size_t stop =
            progress ? std::min(text.size(), i + kProgressStride) : text.size();
        const char* amp = static_cast<const char*>(std::memchr(text.data() + i, '&', stop - i));
        const std::size_t at = amp ? static_cast<std::size_t>(amp - text.data()) : stop;
        out.append(text.data() + i, at - i);
        i = at;
        if (!amp) continue;

        std::size_t next = i + 1;
        while (StartsWith(text, next, "amp")) {
            next += 3;
            if (next < text.size() && text[next] == ';') ++next;
            ++result.count;
        }
        if (const ReverseEntry* entry = MatchEntity(text, next)) {
            next += entry->name.size();
            if (next < text.size() && text[next] == ';') ++next;
            if (encoding == TextEncoding::Utf8)
                AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(entry->character)));
            else
                out += entry->character;
            ++result.count;
        } else {
            out += '&';
        }
        i = next;
    }
    return result;
}

namespace {

// Windows-1252 bytes as identifier characters: accented letters become plain
// ones, "_", letters and digits stay.
std::string IdentifierOfBytes(std::string_view bytes) {
    // Plain letters for 192..255, indexed from 192; a blank marks the two
    // signs that are dropped.
    static constexpr std::string_view kPlain = "AAAAAAACEEEEIIIIDNOOOOO OUUUUYDb"
                                               "aaaaaaaceeeeiiiienooooo ouuuuyby";
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 192) {
            if (kPlain[code - 192] != ' ') out += kPlain[code - 192];
        } else if (c == '_' || (c >= '0' && c <= '9') || IsAnsiLetter(c)) {
            out += c;
        }
    }
    return out;
}

// Each character of a UTF-8 text that Windows-1252 has, as its byte; the
// others go.
std::string Cp1252BytesOf(std::string_view utf8) {
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t code = 0;
        const int length = DecodeUtf8(utf8, i, code);
        const auto byte = length > 0 ? UnicodeToCp1252(code) : std::nullopt;
        if (byte) bytes += static_cast<char>(*byte);
        i += static_cast<std::size_t>(length > 0 ? length : 1);
    }
    return bytes;
}

} // namespace

std::string MakeIdentifier(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8)
        return IdentifierOfBytes(Cp1252BytesOf(text));
    // A dialog field writes a character Windows-1252 lacks as "&#N;": that is
    // one character to drop, not the digits N to keep.
    if (text.find("&#") != std::string_view::npos)
        return IdentifierOfBytes(Cp1252BytesOf(ProgramTextIn(text, TextEncoding::Utf8)));
    return IdentifierOfBytes(text);
}

const std::array<SpecialCharacter, kSpecialCharacterCount>& SpecialCharacters() {
    static const std::array<SpecialCharacter, kSpecialCharacterCount> cells = [] {
        // The letters and signs after the five markup characters and before
        // the "tm" cell, then those after it.
        static constexpr std::string_view kBefore =
            "\xc1\xc2\xc0\xc5\xc3\xc4\xc7\xd0\xc9\xca\xc8\xcb\xcd\xce\xcc\xcf\xd1\xd3\xd4\xd2"
            "\xd8\xd5\xd6\xde\xda\xdb\xd9\xdc\xdd\xe1\xe2\xe6\xe0\xe5\xe3\xe4\xe7\xe9\xea\xe8"
            "\xf0\xeb\xed\xee\xec\xef\xf1\xf3\xf4\xf2\xf8\xf5\xf6\xdf\xfe\xfa\xfb\xf9\xfc\xfd"
            "\xff\xc6\xae\xa9";
        static constexpr std::string_view kAfter =
            "\xa3\xab\xbb\xb1\xb0\xa2\xa4\xa5\xba\xb9\xb2\xb3\xaa\xa7\xbc\xbd\xbe\xb5\xb6\xa6"
            "\xa1\xbf\xb7\xa8\xb4\xb8";
        std::array<SpecialCharacter, kSpecialCharacterCount> all{};
        std::size_t n = 0;
        all[n++] = {" ", "&#160;"};
        all[n++] = {"<", "&lt;"};
        all[n++] = {">", "&gt;"};
        all[n++] = {"&", "&amp;"};
        all[n++] = {"\"", "&quot;"};
        for (std::size_t k = 0; k < kBefore.size(); ++k)
            all[n++] = {kBefore.substr(k, 1), EntityForChar(kBefore[k])};
        all[n++] = {"tm", "&#153;"};
        for (std::size_t k = 0; k < kAfter.size(); ++k)
            all[n++] = {kAfter.substr(k, 1), EntityForChar(kAfter[k])};
        return all;
    }();
    return cells;
}

std::string MagnifierText(const SpecialCharacter& cell) {
    return cell.shown == "&" ? std::string("&&") : std::string(cell.shown);
}

} // namespace qm
