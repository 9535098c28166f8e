#pragma once

#include "text/new_document.h"

#include <string>
#include <string_view>

namespace qm {

class EditBuffer;
class EditorDocument;

// The title command (`TitleClick`): the page's TITLE and its Author,
// Description and Keywords META lines, read into the head-properties dialog
// (`TEtiquetteFrm`) and written back in place.

// The four texts as the page has them (program text); empty for what it
// lacks. A META line's text is its CONTENT value, cut before the first
// double quote followed by ">".
HeadFields ReadTitleFields(const EditorDocument& document);

// The page's text with the four texts written in (`text` and `fields` in
// the same encoding): the old TITLE element and META lines replaced, the
// missing ones inserted: the title just after "<HEAD>" (at `caret` when the
// page has no "<HEAD>"), each missing META line just after "</TITLE>", so
// that they end up in the order title, keywords, description, author. An
// old element is replaced only when no other tag starts inside it, so that
// a line without its ">" never takes the text after it along.
std::string RewriteTitleFields(std::string_view text, int caret, const HeadFields& fields);

// Writes the four texts into the page as one undo step: the stretch that
// changed is replaced; the caret and selection stay on the same text.
void WriteTitleFields(EditorDocument& document, const HeadFields& fields);

} // namespace qm
