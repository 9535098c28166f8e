#pragma once

#include "dialogs/css/rule_table.h"

#include <string>
#include <string_view>

namespace qm {

// What the style sheet editor writes from: its rules, the inline option
// ("Feuille de style intraligne (SPAN)": record 0 alone, as the style of a
// SPAN) and the external sheet ("Fichier source:").
struct CssSheet {
    RuleTable rules = EmptyRuleTable();
    bool inlineStyle = false;
    std::string sourceFile;
    bool operator==(const CssSheet&) const = default;
};

// The text of the sheet (`BuildStyleText`), every line ended by CR LF:
// - each record with set properties (record 0 only in inline mode) becomes a
//   rule: its selector and " {", one line per group of set properties (four
//   blanks, then "name:value; " for each), "}". Record 0's selector is "."
//   and its class; a tag record's is the tag, then "." and its class.
// - `forInsertion` in inline mode: the group lines alone, for OK to flatten
//   into a SPAN's STYLE.
// - otherwise the rules go inside `<STYLE TYPE="text/css">`, "<!--", ...,
//   "-->", "</STYLE>", or after a first line `<SPAN STYLE="` in inline mode.
// - a source file adds, in front, one line holding a STYLE element that
//   imports it, whose pieces are separated by LF CR (not CR LF).
// Empty when nothing is set and there is no source file.
std::string BuildStyleText(const CssSheet& sheet, bool forInsertion);

// The sheet as a ".css" file holds it: the same rules as BuildStyleText
// (the class record's alone in inline mode), preceded by an "@import" of the
// source file, with no STYLE or SPAN wrapper and no comment marks, which
// belong to a sheet inside a page (a browser would drop the first rule of a
// linked sheet that starts with them). Every line ended by CR LF; empty when
// nothing is set and there is no source file.
std::string PlainStyleSheetText(const CssSheet& sheet);

// `FlattenStyleText`: every line feed and carriage return deleted, then each
// run of blanks collapsed to one blank.
std::string FlattenStyleText(std::string_view text);

// Every line break (CR LF, LF CR, a lone LF or CR) as CR LF: the form in
// which a saved sheet is written.
std::string WithCrLfLineBreaks(std::string_view text);

// The page the preview shows (program text for the style, the document's
// own text around it): in inline mode "<HTML><BODY>", the SPAN start tag
// (PreviewStyleText), the selected text and "</SPAN></BODY></HTML>";
// otherwise the document
// with the sheet's text right after its first "<HEAD>" (exact case), or
// "<HTML><HEAD>", the sheet's text and the document when it has none.
std::string StylePreviewPage(std::string_view styleText, bool inlineStyle,
                             std::string_view documentText, std::string_view selectedText);

} // namespace qm
