/*
 * Maps the word under the caret to a help page and resolves that page against the data folder.
 * WordForHelp takes the word around the caret in upper case. HelpOnWord looks it up in the tag
 * reference table; failing that it treats the word as a JavaScript keyword, and an empty word
 * opens the finder. HelpPageFor turns a HelpTarget into a relative page path. ResolveHelpPage
 * checks that the file exists, searches the keyword page for JavaScript words, and falls back to
 * the contents page, with a notice when a reference page is missing.
 */
#include "app/help_topics.h"

#include "editor/edit_buffer.h"
#include "base/ansi_case.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace qm {

namespace {

// The reference topics by name, searched in this order; the first equal name
// wins.
constexpr std::array<ReferenceTopic, 104> kReferenceTopics = {{
    {"ADDRESS", 33},   {"APPLET", 16},    {"B", 36},       {"BASEFONT", 239},  {"BASE", 236},
    {"BGSOUND", 242},  {"BIG", 39},       {"BLINK", 42},   {"BLOCKQUOTE", 45}, {"BODY", 149},
    {"BR", 151},       {"CAPTION", 119},  {"CENTER", 154}, {"CITE", 48},       {"CODE", 51},
    {"COL", 138},      {"COLGROUP", 140}, {"COMMENT", 23}, {"DD", 212},        {"DFN", 56},
    {"DIR", 215},      {"DIV", 54},       {"DL", 218},     {"DT", 221},        {"EM", 59},
    {"EMBED", 5},      {"FONT", 62},      {"FORM", 175},   {"FRAME", 11},      {"H1", 64},
    {"H2", 64},        {"H3", 64},        {"H4", 64},      {"H5", 64},         {"H6", 64},
    {"HEAD", 244},     {"HR", 157},       {"HREF", 143},   {"I", 66},          {"IFRAME", 262},
    {"IMG", 159},      {"CHECKBOX", 179}, {"FILE", 182},   {"HIDDEN", 185},    {"IMAGE", 188},
    {"PASSWORD", 191}, {"RADIO", 194},    {"RESET", 197},  {"SUBMIT", 200},    {"TEXT", 203},
    {"ISINDEX", 247},  {"KBD", 69},       {"LI", 224},     {"LINK", 250},      {"LISTING", 72},
    {"MAP", 162},      {"MARQUEE", 75},   {"MENU", 227},   {"META", 253},      {"MULTICOL", 7},
    {"NAME", 146},     {"NEXTID", 256},   {"NOBR", 164},   {"NOFRAMES", 14},   {"NOSCRIPT", 21},
    {"OL", 230},       {"OBJECT", 26},    {"P", 167},      {"PLAINTEXT", 77},  {"PRE", 80},
    {"S", 92},         {"SAMP", 86},      {"SCRIPT", 18},  {"SELECT", 206},    {"SMALL", 89},
    {"SPACER", 9},     {"SPAN", 31},      {"STRIKE", 92},  {"STRONG", 95},     {"STYLE", 28},
    {"SUB", 98},       {"SUP", 101},      {"TABLE", 116},  {"TBODY", 133},     {"TD", 122},
    {"TEXTAREA", 209}, {"TFOOT", 135},    {"TH", 125},     {"THEAD", 131},     {"TITLE", 258},
    {"TR", 128},       {"TT", 104},       {"U", 107},      {"UL", 233},        {"VAR", 110},
    {"WBR", 170},      {"XMP", 113},      {"LAYER", 261},  {"DOCTYPE", 285},   {"HTML", 264},
    {"BUTTON", 271},   {"LABEL", 272},    {"PARAM", 273},  {"AREA", 281},
}};

// Relative to the data folder; every target that resolves to no file ends here.
constexpr std::string_view kContentsPage = "aide/index.html";

// Each entry gives a menu item name, its caption with & before the access key, and a page name.
// The caption literals are split after hex escapes because a following hex letter such as d would
// otherwise extend the escape.
constexpr HelpMenuPage kHelpMenuPages[] = {
    {"MnuNouveautes", "&Nouveaut\xe9s de Quillmark", "nouveautes"},
    {"MnuQuestions", "&Questions fr\xe9quentes", "questions-frequentes"},
    {"MnuCommentaires", "&Commentaires et suggestions", "commentaires"},
    {"MnuOrvanne",
     "Orvanne, l'\xe9"
     "diteur du &logiciel",
     "orvanne"},
    {"MnuTovarine", "&Tovarine, le transfert de fichiers", "tovarine"},
    {"MnuAssistance", "A&ssistance technique", "assistance"},
};

// WindowHelpPage searches these pairs in order; an unknown window name gives an empty view.
constexpr std::pair<std::string_view, std::string_view> kWindowPages[] = {
    {"TFileManFrm", "gestionnaire-fichiers"}, {"TGestionFrm", "gestionnaire-projet"},
    {"TcharsetFrm", "caracteres-speciaux"},   {"TTagFrm", "commandes-html"},
    {"TScriptFrm", "reference-javascript"},   {"TMacroPropFrm", "349"},
    {"TPreferenceFrm", "preferences"},
};

// Letters of Windows-1252 (accented ones included) and digits.
bool IsWordChar(char c) {
    // ASCII letters and digits pass at once, and every other byte below 0x80 is rejected.
    const auto u = static_cast<unsigned char>(c);
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
        return true;
    if (u < 0x80)
        return false;
    // Above 0x80, a byte counts when either ANSI case function changes it, and the five listed
    // byte values count as well.
    return AnsiUpperChar(c) != c || AnsiLowerChar(c) != c || u == 0x83 || u == 0xAA || u == 0xB5 ||
           u == 0xBA || u == 0xDF;
}

// A word as a URL fragment: ASCII as it is, other bytes (Latin letters of
// Windows-1252) as percent-encoded UTF-8.
std::string FragmentOf(std::string_view word) {
    // Each byte of 0x80 or more has its value written as a two-byte UTF-8 sequence, each byte as
    // %XX. For example 0xE9 gives 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9, so the output is %C3%A9.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : word) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80) {
            out += c;
            continue;
        }
        for (const unsigned char byte : {static_cast<unsigned char>(0xC0 | (u >> 6)),
                                         static_cast<unsigned char>(0x80 | (u & 0x3F))}) {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

} // namespace

std::string WordForHelp(const EditBuffer& buffer, int caret) {
    // A caret outside 0..Length gives an empty word; a caret at the very end is allowed.
    if (caret < 0 || caret > buffer.Length())
        return {};
    // Extends left and right over word characters. With caret 3 in "<table>", start stops at 1 and
    // end at 6, giving "TABLE". A caret between two non-word characters gives an empty word.
    int start = caret;
    while (start > 0 && IsWordChar(buffer.CharAt(start - 1)))
        --start;
    int end = caret;
    while (end < buffer.Length() && IsWordChar(buffer.CharAt(end)))
        ++end;
    return AnsiUpperCase(buffer.TextRange(start, end - start));
}

std::span<const ReferenceTopic> ReferenceTopics() {
    return kReferenceTopics;
}

int ReferenceContextFor(std::string_view name) {
    // An exact, case-sensitive search; lowercase tags match only because WordForHelp upper-cases
    // them. No entry has context 0, so 0 means not found.
    for (const ReferenceTopic& topic : kReferenceTopics) {
        if (topic.name == name)
            return topic.context;
    }
    return 0;
}

HelpTarget HelpOnWord(std::string_view word) {
    HelpTarget target;
    // A name in the table wins. Any other non-empty word goes to the JavaScript keyword page, and
    // an empty word opens the finder.
    if (const int context = ReferenceContextFor(word); context != 0) {
        target.kind = HelpTarget::Kind::ReferenceContext;
        target.file = "refer";
        target.context = context;
        target.keyword = std::string(word);
    } else if (!word.empty()) {
        target.kind = HelpTarget::Kind::JavaScriptKeyword;
        target.file = "javascr";
        target.keyword = std::string(word);
    } else {
        target.kind = HelpTarget::Kind::Finder;
        target.file = "Qmark";
    }
    return target;
}

std::span<const HelpMenuPage> HelpMenuPages() {
    return kHelpMenuPages;
}

std::string_view WindowHelpPage(std::string_view windowName) {
    for (const auto& [window, page] : kWindowPages)
        if (window == windowName)
            return page;
    return {};
}

HelpTarget HelpContents() {
    return {HelpTarget::Kind::Contents, "Qmark", 0, {}};
}

std::string HelpPageFor(const HelpTarget& target) {
    switch (target.kind) {
    case HelpTarget::Kind::ReferenceContext:
        // For example, context 116 gives aide/refer/116.html.
        return "aide/refer/" + std::to_string(target.context) + ".html";
    case HelpTarget::Kind::JavaScriptKeyword:
        return "aide/javascr/index.html#" + FragmentOf(target.keyword);
    case HelpTarget::Kind::DialogTopic: {
        // A topic may carry an anchor after '#': "a#b" gives aide/qmark/a.html#b. Without a '#',
        // substr(0, npos) keeps the whole topic and the anchor stays empty.
        const std::size_t hash = target.keyword.find('#');
        const std::string anchor = hash == std::string::npos ? "" : target.keyword.substr(hash);
        return "aide/qmark/" + target.keyword.substr(0, hash) + ".html" + anchor;
    }
    case HelpTarget::Kind::Contents:
    case HelpTarget::Kind::Finder:
        break;
    }
    // Contents and Finder both open the contents page.
    return std::string(kContentsPage);
}

HelpTarget DialogHelp(std::string_view topic) {
    return {HelpTarget::Kind::DialogTopic, "Qmark", 0, std::string(topic)};
}

std::string MissingReferenceNotice(std::string_view tagName) {
    // The literal is split after the hex escape because the following f would otherwise be read as
    // part of it.
    return "Aucune page de r\xe9" "f\xe9rence n'existe encore pour la balise " +
           std::string(tagName) + ".";
}

namespace {

std::string ReadWholeFile(const std::string& path) {
    // Binary mode keeps the bytes as stored; a file that fails to open gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The keyword page holds an entry per name; a word that is not one of them
// gets the entries containing it, or the whole page with a line saying so.
ResolvedHelp ResolveKeyword(const std::string& keyword, const std::string& pagePath) {
    // An exact entry gives the page anchored at that entry's id. Otherwise the result is the page
    // with the containing entries, a notice and the keyword, or the page with its notice alone.
    const std::vector<KeywordEntry> entries = ReadKeywordEntries(ReadWholeFile(pagePath));
    KeywordSearch search = SearchKeyword(entries, keyword);
    if (search.exact)
        return {pagePath + "#" + search.exact->id, {}, {}, {}};
    if (!search.containing.empty())
        return {pagePath, PartialMatchesNotice(keyword), std::move(search.containing), keyword};
    return {pagePath, NoKeywordNotice(keyword), {}, {}};
}

} // namespace

ResolvedHelp ResolveHelpPage(const HelpTarget& target, const std::string& dataFolder) {
    std::string folder = dataFolder;
    // A separator is added only when the folder does not already end in / or \; an empty folder
    // stays empty, so the path stays relative.
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
        folder += '/';
    const std::string page = HelpPageFor(target);
    // The existence check uses only the part before '#'. Without a '#', find gives npos and the
    // whole page is kept.
    const std::string file = page.substr(0, page.find('#'));
    std::error_code ec;
    if (std::filesystem::is_regular_file(std::filesystem::path(folder + file), ec)) {
        // Only JavaScript keywords are searched within the page; every other kind returns the page
        // with its anchor as is.
        if (target.kind == HelpTarget::Kind::JavaScriptKeyword)
            return ResolveKeyword(target.keyword, folder + file);
        return {folder + page, {}, {}, {}};
    }
    // A missing file falls back to the contents page. For a reference page, the notice names the
    // tag that HelpOnWord stored in keyword.
    ResolvedHelp contents{folder + std::string(kContentsPage), {}, {}, {}};
    if (target.kind == HelpTarget::Kind::ReferenceContext)
        contents.notice = MissingReferenceNotice(target.keyword);
    return contents;
}

} // namespace qm
