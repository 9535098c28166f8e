/*
 * Formats and classifies page-check findings, recognises elements HTML5 dropped, and turns a
 * finding's line and column into a byte position in the checked text.
 */
#include "check/page_check.h"

#include "base/utf8.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace qm {

namespace {

constexpr std::array<std::string_view, 7> kElementsWithoutHtml5Form = {
    "frame", "frameset", "applet", "marquee", "bgsound", "blink", "multicol"};

// The lengths must match first. Each byte pair is then compared after std::tolower, with the bytes
// taken as unsigned char as tolower requires.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::string_view CheckLevelWord(CheckLevel level) {
    return level == CheckLevel::Error ? "erreur" : "avertissement";
}

std::string CheckReportLine(std::string_view file, const CheckFinding& finding) {
    std::string line(file);
    line += ':' + std::to_string(finding.line) + ':' + std::to_string(finding.column) + ": ";
    line += CheckLevelWord(finding.level);
    line += ": " + finding.message;
    return line;
}

bool HasCheckError(const std::vector<CheckFinding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const CheckFinding& f) { return f.level == CheckLevel::Error; });
}

bool HasNoHtml5Form(std::string_view elementName) {
    return std::any_of(kElementsWithoutHtml5Form.begin(), kElementsWithoutHtml5Form.end(),
                       [&](std::string_view name) { return EqualsIgnoringCase(name, elementName); });
}

std::string NoHtml5ElementNamedIn(std::string_view message) {
    for (std::size_t open = message.find('<'); open != std::string_view::npos;
         open = message.find('<', open + 1)) {
        const std::size_t close = message.find('>', open);
        if (close == std::string_view::npos) break;
        // The name is everything between a '<' and the next '>', so "<frame>" matches while
        // "</frame>" or "<frame src>" do not.
        const std::string_view name = message.substr(open + 1, close - open - 1);
        if (HasNoHtml5Form(name)) {
            std::string lower(name);
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return lower;
        }
    }
    return {};
}

int PositionOfLineColumn(std::string_view text, TextEncoding encoding, int line, int column) {
    std::size_t pos = 0;
    // pos moves past each byte, so once the count reaches line it rests just after the line end. A
    // CR followed by LF is not counted; the LF after it is.
    for (int current = 1; current < line && pos < text.size(); ++pos) {
        if (text[pos] == '\n' || (text[pos] == '\r' && (pos + 1 >= text.size() || text[pos + 1] != '\n')))
            ++current;
    }
    for (int current = 1; current < column && pos < text.size(); ++current) {
        if (text[pos] == '\r' || text[pos] == '\n') break;
        pos = encoding == TextEncoding::Utf8 ? NextUtf8Boundary(text, pos) : pos + 1;
    }
    return static_cast<int>(std::min(pos, text.size()));
}

} // namespace qm
