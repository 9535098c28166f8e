#pragma once

#include <string>
#include <string_view>

namespace qm {

class EditBuffer;
class EditorDocument;
class Prompt;
struct BodyModel;

// Where the body dialog finds the page's BODY start tag and how its new tag
// takes the old one's place.

// Question 36, asked before an existing body tag is replaced.
extern const char* const kReplaceBodyQuestion;
// Message 37: the old body tag has no ">", so the new one goes in at the caret.
extern const char* const kBodyWithoutEnd;

// The first "<BODY" start tag (any case) up to its ">": the first ">" that
// stands outside a quoted value (double or single quotes), so that a ">"
// inside an event's script does not cut the tag; a quote left open runs to
// the next ">".
// Start -1 when the page has no "<BODY" or the tag has no ">".
struct BodyTagSpan {
    int start = -1;
    int length = 0;
};
BodyTagSpan FindBodyTag(const EditBuffer& buffer);

// The text the dialog reads: the body tag with its line ends as blanks,
// as program text; empty (the dialog's defaults) when the page has no
// tag with attributes (no "<BODY", or a bare "<BODY>").
std::string BodyTagText(const EditorDocument& document);

// The questions of "OK": question 75 for a background picture that is not
// there, then question 36 when the page already has a body tag. False
// (the dialog stays open) on No.
bool ConfirmBody(Prompt& prompt, std::string_view documentName, const EditBuffer& buffer,
                 const BodyModel& model);

// Writes the body tag as one undo step: in place of the old tag
// (UndoReplaceTag), or at the caret when there is none, or, after message
// 37, when the old one has no ">" (UndoInsert).
void WriteBody(EditorDocument& document, Prompt& prompt, const BodyModel& model);

} // namespace qm
