/*
 * Reads the entries of the JavaScript reference page, searches them for a word, and builds the
 * notices and the HTML result page shown when a word has no entry of its own. ReadKeywordEntries
 * yields the list that SearchKeyword looks in. The word is Windows-1252: it goes into the notices
 * unchanged and into the UTF-8 result page through HtmlText.
 */
#include "app/javascript_keywords.h"

#include "base/cp1252.h"

#include <algorithm>

namespace qm {

namespace {

// The word as HTML text: UTF-8 with the characters that would be read as markup escaped.
std::string HtmlText(std::string_view cp1252) {
    std::string out;
    // Escaping is done on the UTF-8 text byte by byte; the four escaped characters are ASCII, and
    // UTF-8 multi-byte sequences hold only bytes of 0x80 and above, so no character is split.
    for (const char c : Cp1252ToUtf8(cp1252)) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

std::vector<KeywordEntry> ReadKeywordEntries(std::string_view pageText) {
    static constexpr std::string_view kStart = "<dt id=\"";
    std::vector<KeywordEntry> entries;
    for (std::size_t at = pageText.find(kStart); at != std::string_view::npos;
         at = pageText.find(kStart, at + 1)) {
        const std::size_t idStart = at + kStart.size();
        const std::size_t idEnd = pageText.find("\">", idStart);
        const std::size_t labelEnd = pageText.find("</dt>", idStart);
        // A start tag with no closing `">` before its `</dt>`, or with no `</dt>` at all, ends the
        // scan, so entries after it are not read.
        if (idEnd == std::string_view::npos || labelEnd == std::string_view::npos ||
            idEnd > labelEnd)
            break;
        // The label runs from after the two bytes of `">` to `</dt>`: `<dt id="FOR">for</dt>`
        // gives id "FOR" and label "for".
        entries.push_back({std::string(pageText.substr(idStart, idEnd - idStart)),
                           std::string(pageText.substr(idEnd + 2, labelEnd - idEnd - 2))});
    }
    return entries;
}

KeywordSearch SearchKeyword(const std::vector<KeywordEntry>& entries, std::string_view word) {
    KeywordSearch search;
    if (word.empty())
        return search;
    for (const KeywordEntry& entry : entries) {
        // An exact match wins outright and drops the partial matches collected from earlier
        // entries, so containing is empty whenever exact is set.
        if (entry.id == word) {
            search.exact = &entry;
            search.containing.clear();
            return search;
        }
        if (entry.id.find(word) != std::string::npos)
            search.containing.push_back(entry);
    }
    // Matches are gathered in page order, and stable_sort keeps that order among entries with
    // equal ids.
    std::stable_sort(search.containing.begin(), search.containing.end(),
                     [](const KeywordEntry& a, const KeywordEntry& b) { return a.id < b.id; });
    return search;
}

// The reference's name in the notices (Windows-1252) and on the result page (UTF-8).
constexpr std::string_view kNoEntry = "Aucune entr\xe9"
                                      "e de la r\xe9"
                                      "f\xe9rence JavaScript ne ";
constexpr std::string_view kReferenceUtf8 = "r\xc3\xa9"
                                            "f\xc3\xa9rence JavaScript";

std::string PartialMatchesNotice(std::string_view word) {
    return std::string(kNoEntry) + "s'appelle \xab " + std::string(word) +
           " \xbb ; voici celles dont le nom le contient.";
}

std::string NoKeywordNotice(std::string_view word) {
    return std::string(kNoEntry) + "contient \xab " + std::string(word) +
           " \xbb ; voici l'index complet.";
}

std::string KeywordResultsPage(std::string_view word, const std::vector<KeywordEntry>& found,
                               std::string_view referenceUrl) {
    const std::string shown = HtmlText(word);
    const std::string reference(referenceUrl);
    std::string page = "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n";
    // The help's one style sheet, beside the reference's folder.
    const std::string folder = reference.substr(0, reference.rfind('/') + 1);
    page += "<title>Recherche de " + shown +
            "</title>\n<link rel=\"stylesheet\" type=\"text/css\" href=\"" + folder +
            "../qmark/aide.css\">\n</head>\n<body>\n";
    page += "<h1>Recherche de \xc2\xab " + shown + " \xc2\xbb</h1>\n";
    // The singular ending is used only for exactly one entry, so zero entries are written in the
    // plural.
    page +=
        "<p>" + std::to_string(found.size()) + " entr\xc3\xa9" + (found.size() == 1 ? "e" : "es");
    page += " de la " + std::string(kReferenceUtf8) + " :</p>\n<ul>\n";
    for (const KeywordEntry& entry : found)
        page += "<li><a href=\"" + reference + "#" + entry.id + "\">" + entry.label + "</a></li>\n";
    page += "</ul>\n<p><a href=\"" + reference + "\">Toute la " + std::string(kReferenceUtf8) +
            "</a></p>\n</body>\n</html>\n";
    return page;
}

} // namespace qm
