#include "tidy_page_check.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>

namespace qm {

namespace {

// Tidy's language is the whole process's: chosen once, before the first check.
void ChooseFrenchOnce() {
    static const bool chosen = tidySetLanguage("fr") == yes;
    (void)chosen;
}

std::optional<CheckLevel> LevelOf(TidyReportLevel level) {
    switch (level) {
    case TidyWarning:
    case TidyAccess: return CheckLevel::Warning;
    case TidyError:
    case TidyBadDocument:
    case TidyFatal: return CheckLevel::Error;
    default: return std::nullopt; // notes, configuration, the summary
    }
}

// A message on one line, without the line end Tidy ends some with.
std::string OneLine(const char* message) {
    std::string line = message ? message : "";
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::replace(line.begin(), line.end(), '\r', ' ');
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

Bool TIDY_CALL CollectFinding(TidyMessage message) {
    auto* findings =
        static_cast<std::vector<CheckFinding>*>(tidyGetAppData(tidyGetMessageDoc(message)));
    if (const auto level = LevelOf(tidyGetMessageLevel(message))) {
        CheckFinding finding;
        finding.level = *level;
        finding.line = tidyGetMessageLine(message);
        finding.column = tidyGetMessageColumn(message);
        finding.message = OneLine(tidyGetMessage(message));
        finding.noHtml5Element = NoHtml5ElementNamedIn(finding.message);
        findings->push_back(std::move(finding));
    }
    return no; // nothing for Tidy's own output
}

} // namespace

std::vector<CheckFinding> CheckPageText(std::string_view text, TextEncoding encoding) {
    ChooseFrenchOnce();
    std::vector<CheckFinding> findings;
    TidyDoc doc = tidyCreate();
    tidySetAppData(doc, &findings);
    tidySetMessageCallback(doc, CollectFinding);
    tidySetInCharEncoding(doc, encoding == TextEncoding::Utf8 ? "utf8" : "win1252");
    // Every finding, and columns in characters: a tab counts one.
    tidyOptSetInt(doc, TidyShowErrors, INT_MAX);
    tidyOptSetInt(doc, TidyTabSize, 1);
    tidyOptSetBool(doc, TidyShowInfo, no);
    // The messages go to the callback, never to the terminal.
    TidyBuffer silenced;
    tidyBufInit(&silenced);
    tidySetErrorBuffer(doc, &silenced);

    // Tidy reads its own copy; a NUL byte in the page does not end it.
    std::string copy(text);
    TidyBuffer input;
    tidyBufInit(&input);
    tidyBufAttach(&input, reinterpret_cast<byte*>(copy.data()), static_cast<uint>(copy.size()));
    if (tidyParseBuffer(doc, &input) >= 0) {
        // The HTML5 findings (obsolete elements and attributes) come from
        // the diagnostics, which run on Tidy's tree, never on the page.
        tidyCleanAndRepair(doc);
        tidyRunDiagnostics(doc);
    }
    tidyBufDetach(&input);
    tidyBufFree(&silenced);
    tidyRelease(doc);

    std::stable_sort(findings.begin(), findings.end(),
                     [](const CheckFinding& a, const CheckFinding& b) {
                         return a.line != b.line ? a.line < b.line : a.column < b.column;
                     });
    findings.erase(std::unique(findings.begin(), findings.end()), findings.end());
    return findings;
}

} // namespace qm
