#pragma once

#include "base/writing_style.h"

#include <string>
#include <string_view>

namespace qm {

// The four texts of the head-properties dialog of a new document.
struct HeadFields {
    std::string title, description, author, keywords;
};

// « <META NAME="NAME" CONTENT="TEXT">», the head line of the Author,
// Description and Keywords texts; TEXT goes in as typed.
std::string MetaLine(std::string_view name, std::string_view content);

// The text of a new document, every line ending with CR LF: the optional
// DOCTYPE line (`prolog`), the optional five-line creation comment with
// `shortDate` as creation and last-modification date (`comment`), then the
// HTML skeleton with TITLE and the Author, Description and Keywords META
// lines. Field texts go in as typed.
//
// The HTML5 style always starts with "<!DOCTYPE html>", which HTML5 pages
// need, and writes the skeleton in lower case with `<html lang="fr">` and
// `<meta charset="utf-8">`, the texts as attribute values escaped. Its text
// is still program text: the caller converts it for a UTF-8 document.
std::string NewDocumentText(const HeadFields& fields, bool prolog, bool comment,
                            std::string_view shortDate,
                            WritingStyle style = WritingStyle::Classic);

// The line the caret starts on: the first of the two empty lines of the body,
// the line count minus 4 (a final empty line after the last line end does not
// count); never negative.
int NewDocumentCaretLine(std::string_view text);

// The position where 0-based line `line` starts (CR LF line ends); the text
// length when the text has fewer lines.
int LineStartPosition(std::string_view text, int line);

} // namespace qm
