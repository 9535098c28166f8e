/*
 * Builds the starting text of a new HTML document and finds where its caret goes. NewDocumentText
 * appends CR LF-ended lines through AddLine in a fixed order: an optional DOCTYPE, an optional
 * creation comment, then either a lower-case HTML5 skeleton or an upper-case classic one. Both
 * skeletons end with two empty body lines followed by the closing body and html lines.
 * NewDocumentCaretLine counts four lines back from the end to reach the first empty body line, and
 * LineStartPosition turns that line number into a text offset.
 */
#include "text/new_document.h"

#include "base/writing_style.h"

#include <utility>

namespace qm {

namespace {

void AddLine(std::string& text, std::string_view line) {
    text += line;
    text += "\r\n";
}

} // namespace

std::string MetaLine(std::string_view name, std::string_view content) {
    return "<META NAME=\"" + std::string(name) + "\" CONTENT=\"" + std::string(content) + "\">";
}

std::string NewDocumentText(const HeadFields& fields, bool prolog, bool comment,
                            std::string_view shortDate, WritingStyle style) {
    // HTML5 always writes its own DOCTYPE, so prolog matters only for the classic style.
    const bool html5 = style == WritingStyle::Html5;
    std::string text;
    if (html5)
        AddLine(text, "<!DOCTYPE html>");
    else if (prolog)
        AddLine(text, "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">");
    if (comment) {
        // Creation and last-modification dates are the same date.
        const std::string date(shortDate);
        AddLine(text, "<!-- *************************************************");
        AddLine(text, "        EDITEUR QUILLMARK");
        AddLine(text, "        DATE DE CREATION: " + date);
        AddLine(text, "        DERNIERE MODIFICATION: " + date);
        AddLine(text, "************************************************** -->");
    }
    if (html5) {
        AddLine(text, "<html lang=\"fr\">");
        AddLine(text, "<head>");
        AddLine(text, "<meta charset=\"utf-8\">");
        AddLine(text, "<title>" + fields.title + "</title>");
        // Pointers to the fields avoid copies. Only these meta values are escaped; the title goes
        // in as typed in both styles.
        for (const auto& [name, content] : {std::pair{"author", &fields.author},
                                            std::pair{"description", &fields.description},
                                            std::pair{"keywords", &fields.keywords}})
            AddLine(text, "<meta name=\"" + std::string(name) + "\" content=\"" +
                              EscapedAttributeValue(*content) + "\">");
        // The two empty strings are the empty body lines that NewDocumentCaretLine counts back to.
        for (const char* line : {"</head>", "<body>", "", "", "</body>", "</html>"}) AddLine(text, line);
        return text;
    }
    AddLine(text, "<HTML>");
    AddLine(text, "<HEAD>");
    AddLine(text, "<TITLE>" + fields.title + "</TITLE>");
    AddLine(text, MetaLine("Author", fields.author));
    AddLine(text, MetaLine("Description", fields.description));
    AddLine(text, MetaLine("Keywords", fields.keywords));
    AddLine(text, "</HEAD>");
    AddLine(text, "<BODY>");
    AddLine(text, "");
    AddLine(text, "");
    AddLine(text, "</BODY>");
    AddLine(text, "</HTML>");
    return text;
}

int NewDocumentCaretLine(std::string_view text) {
    // Counts the line ends plus one, then drops the empty line after a final CR LF. A classic text
    // with no prolog and no comment has 12 CR LF-ended lines: 13 - 1 = 12 lines, and the caret
    // line is 12 - 4 = 8, the first empty body line, counting from 0.
    int lines = 1;
    for (std::size_t pos = text.find("\r\n"); pos != std::string_view::npos;
         pos = text.find("\r\n", pos + 2))
        ++lines;
    if (text.empty() || text.ends_with("\r\n"))
        --lines;
    return lines > 4 ? lines - 4 : 0;
}

int LineStartPosition(std::string_view text, int line) {
    std::size_t pos = 0;
    for (int i = 0; i < line; ++i) {
        const std::size_t end = text.find("\r\n", pos);
        // A line past the last line end gives the text's length, not an error.
        if (end == std::string_view::npos)
            return static_cast<int>(text.size());
        pos = end + 2;
    }
    return static_cast<int>(pos);
}

} // namespace qm
