#pragma once

#include "base/document_encoding.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// What a page check found at one place of a page. Positions are those of
// the text as checked: 1-based lines (a CR LF, a lone LF or a lone CR ends
// one) and 1-based columns counted in characters, a tab counting one.
enum class CheckLevel { Error, Warning };

struct CheckFinding {
    CheckLevel level = CheckLevel::Warning;
    int line = 0;   // 0: the page as a whole
    int column = 0; // 0: the whole line
    std::string message; // UTF-8, one line
    // Set (lower case) when the finding is about an element that has no
    // HTML5 form, which a page may hold on purpose: "frame", "marquee"...
    std::string noHtml5Element;
    bool operator==(const CheckFinding&) const = default;
};

// "erreur" or "avertissement".
std::string_view CheckLevelWord(CheckLevel level);

// "FILE:LINE:COLUMN: erreur: MESSAGE", the report line of a finding; `file`
// is shown as it is given.
std::string CheckReportLine(std::string_view file, const CheckFinding& finding);

bool HasCheckError(const std::vector<CheckFinding>& findings);

// The elements HTML5 dropped without a replacement of the same kind, which
// the writers still write when asked for them.
bool HasNoHtml5Form(std::string_view elementName);
// The element without an HTML5 form that `message` names as "<name>", or "".
std::string NoHtml5ElementNamedIn(std::string_view message);

// The byte position in `text` (the buffer's bytes in `encoding`) of a
// finding's line and column; a column past the line's end gives the end of
// the line, a line past the text's end the end of the text.
int PositionOfLineColumn(std::string_view text, TextEncoding encoding, int line, int column);

} // namespace qm
