/*
 * Writes a CssSheet out as text: a STYLE element, inline declarations, a plain CSS file, or a
 * preview page. Rules walks the records and keeps those with at least one set property. GroupLines
 * walks CssProperties in writing order and builds one indented line per group. BuildStyleText and
 * PlainStyleSheetText wrap those lines and end each with CR LF. FlattenStyleText and
 * WithCrLfLineBreaks then reshape that text for a STYLE attribute or for the document buffer.
 */
#include "dialogs/css/style_text.h"

#include <vector>

namespace qm {

namespace {

using Lines = std::vector<std::string>;

// One line per group with at least one set property.
Lines GroupLines(const RBalise& record) {
    // Depends on CssProperties being sorted by group: every group change closes the current line.
    // Groups start at 1, so the first property always opens a fresh, empty line. Example:
    // margin-top "2" in cm set and margin-bottom empty gives "    margin-top:2cm; ".
    Lines lines;
    std::string line;
    int group = 0;
    for (const CssProperty& property : CssProperties()) {
        if (property.group != group) {
            if (!line.empty())
                lines.push_back("    " + line);
            line.clear();
            group = property.group;
        }
        const CssSetting& setting = record[property.id];
        if (IsSet(property, setting))
            line += std::string(property.cssName) + ":" + PropertyValue(property, setting) + "; ";
    }
    if (!line.empty())
        lines.push_back("    " + line);
    return lines;
}

// Example: tag "P" with class "note" gives "P.note"; record 0 with class "note" gives ".note".
std::string Selector(const RBalise& record, int index) {
    if (index == kClassRecord)
        return record.className.empty() ? std::string() : "." + record.className;
    return record.className.empty() ? record.tag : record.tag + "." + record.className;
}

Lines Rules(const CssSheet& sheet, bool bare) {
    Lines rules;
    // In inline mode only record 0 is walked; the tag records are ignored.
    const int last = sheet.inlineStyle ? kClassRecord : kRuleRecordCount - 1;
    for (int index = 0; index <= last; ++index) {
        const RBalise& record = sheet.rules[static_cast<std::size_t>(index)];
        // The spare record has no tag: it is never a rule.
        if (index != kClassRecord && record.tag.empty())
            continue;
        const Lines groups = GroupLines(record);
        if (groups.empty())
            continue;
        // Bare output carries declarations only, with no selector or braces, as a STYLE attribute
        // needs.
        if (!bare)
            rules.push_back(Selector(record, index) + " {");
        rules.insert(rules.end(), groups.begin(), groups.end());
        if (!bare)
            rules.push_back("}");
    }
    return rules;
}

std::string SourceFileLine(const std::string& file) {
    // The separator is LF then CR; WithCrLfLineBreaks later turns each one into a single CR LF.
    const std::string separator = "\n\r";
    return "<STYLE TYPE=\"text/css\" SRC=\"" + file + "\">" + separator + "<!--" + separator +
           "@import url(" + file + ");" + separator + "-->" + separator + "</STYLE>";
}

} // namespace

std::string BuildStyleText(const CssSheet& sheet, bool forInsertion) {
    // Bare only when inline and inserting; in that case the source-file element is left out, since
    // an attribute cannot hold it.
    const bool bare = sheet.inlineStyle && forInsertion;
    const Lines rules = Rules(sheet, bare);
    Lines lines;
    if (!bare && !sheet.sourceFile.empty())
        lines.push_back(SourceFileLine(sheet.sourceFile));
    // With nothing set, the text is only the source-file element or empty; the callers treat empty
    // as nothing to insert or save.
    if (!rules.empty()) {
        if (bare) {
            lines.insert(lines.end(), rules.begin(), rules.end());
        } else if (sheet.inlineStyle) {
            lines.push_back("<SPAN STYLE=\"");
            lines.insert(lines.end(), rules.begin(), rules.end());
        } else {
            lines.push_back("<STYLE TYPE=\"text/css\">");
            lines.push_back("<!--");
            lines.insert(lines.end(), rules.begin(), rules.end());
            lines.push_back("-->");
            lines.push_back("</STYLE>");
        }
    }
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

std::string PlainStyleSheetText(const CssSheet& sheet) {
    Lines lines;
    // A plain CSS file gets an @import line in place of the STYLE SRC element.
    if (!sheet.sourceFile.empty())
        lines.push_back("@import url(" + sheet.sourceFile + ");");
    const Lines rules = Rules(sheet, false);
    lines.insert(lines.end(), rules.begin(), rules.end());
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// Example: "    color:#FF0000; \r\n" becomes " color:#FF0000; ": CR and LF are dropped and runs of
// spaces shrink to one. Tabs are kept.
std::string FlattenStyleText(std::string_view text) {
    std::string flat;
    for (char c : text) {
        if (c == '\n' || c == '\r')
            continue;
        if (c == ' ' && !flat.empty() && flat.back() == ' ')
            continue;
        flat += c;
    }
    return flat;
}

std::string WithCrLfLineBreaks(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            result += c;
            continue;
        }
        // A pair of different breaks is one line break.
        if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') &&
            text[i + 1] != c)
            ++i;
        result += "\r\n";
    }
    return result;
}

std::string StylePreviewPage(std::string_view styleText, bool inlineStyle,
                             std::string_view documentText, std::string_view selectedText) {
    // Here styleText is the SPAN start tag, and the SPAN is closed around the selection.
    if (inlineStyle)
        return "<HTML><BODY>" + std::string(styleText) + std::string(selectedText) +
               "</SPAN></BODY></HTML>";
    // The search is case-sensitive, so only an upper-case "<HEAD>" is found; 6 is its length. When
    // none is found, the page opens HTML and HEAD itself, then appends the whole document.
    const std::size_t head = documentText.find("<HEAD>");
    if (head == std::string_view::npos)
        return "<HTML><HEAD>" + std::string(styleText) + std::string(documentText);
    const std::size_t after = head + 6;
    return std::string(documentText.substr(0, after)) + std::string(styleText) +
           std::string(documentText.substr(after));
}

} // namespace qm
